/*
 * Moves the settings of three alarms between the members, the page's controls and the tracker. A
 * read asks the tracker for each line in turn, unpacks its flag masks into single 0/1 members and
 * then fills the controls. A save goes the other way: it takes the controls first, sends fall-down
 * and tilt, and sends the no-movement line only when its four time texts pass the check. The
 * export starts with a full read, so its lines come from the refreshed members and not from
 * unsaved edits. Read and Save take a counter snapshot before their first exchange, which the
 * closing report needs.
 */
#include "motionparalogic.h"

namespace {
const QString kSaving = QStringLiteral("Setting Motion Detection Setting...");
const QString kSaved = QStringLiteral("Setting Motion Detection Setting...Done");
const QString kTimezoneReminder =
    QStringLiteral("\"No Movement\" Specified, Please Set \"SMS Timezone\" in \"Main Parameter\" Page");

// Time texts travel as the tracker's bytes; reading keeps the whole field
// (an answer line is never longer than a tx/rx buffer), so nothing is cut.
using TimeBuf = char[CProtocol::kBufSize];

QString fromWire(const char *text) { return QString::fromLatin1(text); }
}  // namespace

// Both boxes checked give 1 + 2 = 3. Any nonzero member counts as checked.
int CMotionParaLogic::TiltFlags() const { return (tilt_rom ? 1 : 0) | (tilt_roa ? 2 : 0); }

int CMotionParaLogic::WeekDayMask() const
{
    // Bit 0 is not used. Monday to Friday give 2 + 4 + 8 + 16 + 32 = 62, and all seven days give
    // 254.
    return (mon ? 2 : 0) | (tue ? 4 : 0) | (wed ? 8 : 0) | (thu ? 16 : 0) | (fri ? 32 : 0) | (sat ? 64 : 0)
           | (sun ? 128 : 0);
}

void CMotionParaLogic::SetWeekDays(int wday)
{
    // The reverse of WeekDayMask: 62 sets Monday to Friday and clears Saturday and Sunday. Bits
    // outside these seven are dropped.
    mon = (wday & 2) ? 1 : 0;
    tue = (wday & 4) ? 1 : 0;
    wed = (wday & 8) ? 1 : 0;
    thu = (wday & 16) ? 1 : 0;
    fri = (wday & 32) ? 1 : 0;
    sat = (wday & 64) ? 1 : 0;
    sun = (wday & 128) ? 1 : 0;
}

// " 23 : 59" comes out as "23:59", and a text that is empty or all blanks comes out empty with Ok.
// A wrong character ends the loop at once, so Invalid wins over TooLong and out then holds just
// the part before that character.
CMotionParaLogic::TimeCheck CMotionParaLogic::CleanTime(const QString &text, QByteArray &out)
{
    out.clear();
    for (QChar c : text) {
        if (c == u' ')
            continue;
        if ((c < u'0' || c > u'9') && c != u':')
            return TimeCheck::Invalid;
        // Only ASCII digits and colons get this far, so the narrowing cast loses nothing.
        out.append(char(c.unicode()));
    }
    return out.size() > kMaxTimeText ? TimeCheck::TooLong : TimeCheck::Ok;
}

void CMotionParaLogic::ReadFallDown()
{
    // Unlike the other fields, this one starts from 0 and not from its previous value, so 0
    // remains when the call stores nothing here.
    fall_pre_delay = 0;
    proto.GetFallDown(&fall_en, &fall_pre_dur, &fall_alm_t, &fall_rom, &fall_acc, &fall_pre_delay);
    // The export formats these same members after a read, so a switched-off detector is also
    // exported with the defaults.
    if (fall_en == 0) {
        // A switched-off detector shows the defaults, not the tracker's values.
        fall_pre_dur = 30;
        fall_pre_delay = 0;
        fall_alm_t = 30;
        fall_acc = 55;
        fall_rom = 1;
    }
}

void CMotionParaLogic::ReadTilt()
{
    // Seeded from the check boxes so an unanswered read leaves them alone.
    int rom = TiltFlags();
    proto.GetTilt(&tilt_en, &tilt_angle, &tilt_pre_dur, &tilt_alm_t, &rom, &tilt_rstcog, &tilt_pre_delay);
    // One tracker value carries both reset flags: 2 clears tilt_rom and sets tilt_roa, 3 sets
    // both.
    tilt_rom = (rom & 1) ? 1 : 0;
    tilt_roa = (rom & 2) ? 1 : 0;
    if (tilt_en == 0) {
        tilt_angle = 30;
        tilt_pre_dur = 30;
        tilt_pre_delay = 0;
        tilt_alm_t = 30;
        tilt_rom = 1;
        tilt_roa = 1;
        tilt_rstcog = 15;
    }
}

void CMotionParaLogic::ReadNoMovement()
{
    nm_pre_delay = 0;
    // The buffers start zeroed, so a time the answer does not fill becomes an empty text; the
    // previous text is not kept.
    TimeBuf nm1_start = {}, nm1_end = {}, nm2_start = {}, nm2_end = {};
    // The read delivers no mask when the tracker is silent; the days then
    // stay as they are.
    int wday = WeekDayMask();
    proto.ReadNoMovement(&nm1_time, nm1_start, nm1_end, &nm2_time, nm2_start, nm2_end, &wday, &nm_pre_dur,
                         &nm_pre_delay);
    nm1_start_text = fromWire(nm1_start);
    nm2_start_text = fromWire(nm2_start);
    nm1_end_text = fromWire(nm1_end);
    nm2_end_text = fromWire(nm2_end);
    SetWeekDays(wday);
}

void CMotionParaLogic::Read()
{
    const CProtocol::Stats snap = Snapshot();
    ReadFallDown();
    ReadTilt();
    ReadNoMovement();
    // The controls are filled even when some requests went unanswered; ReportRead then tells how
    // many.
    fb.UpdateData(false);
    ReportRead(snap);
}

void CMotionParaLogic::Save()
{
    const CProtocol::Stats snap = Snapshot();
    fb.ShowTip(kSaving);
    // Must come before the first set command, or the members would still hold the values from
    // before the user's edits.
    fb.UpdateData(true);

    proto.SetFallDown(fall_en, fall_pre_dur, fall_alm_t, fall_rom, fall_acc, fall_pre_delay);
    proto.SetTilt(tilt_en, tilt_angle, tilt_pre_dur, tilt_alm_t, TiltFlags(), tilt_rstcog, tilt_pre_delay);

    QByteArray nm1_start, nm2_start, nm1_end, nm2_end;
    // The references tie each source text to the local array that receives its cleaned form, so
    // the loop below fills the arrays that SetNoMovement takes.
    struct Field {
        const QString &text;
        QByteArray &out;
        const char *name;
        const char *invalid;
    };
    // The order decides which text is reported first: both start times, then both ending times.
    const Field fields[] = {
        {nm1_start_text, nm1_start, "Start Time of \"No Movement #1\"",
         "Start Time of \"No Movement #1\" Invalid (24hr format, e.g.: 23:59)"},
        {nm2_start_text, nm2_start, "Start Time of \"No Movement #2\"",
         "Start Time of \"No Movement #2\" Invalid (24hr format, e.g.: 23:59)"},
        {nm1_end_text, nm1_end, "Ending Time of \"No Movement #1\"",
         "Ending Time of \"No Movement #1\" Invalid (24hr format, e.g.: 23:59)"},
        {nm2_end_text, nm2_end, "Ending Time of \"No Movement #2\"",
         "Ending Time of \"No Movement #2\" Invalid (24hr format, e.g.: 23:59)"},
    };
    const char *too_long = nullptr;
    for (const Field &f : fields) {
        switch (CleanTime(f.text, f.out)) {
        case TimeCheck::Invalid:
            // Fall-down and tilt are already on the tracker; nothing claims
            // completion.
            fb.Message(QString::fromLatin1(f.invalid));
            return;
        // Just the first overlong field is remembered, and the loop goes on because a later field
        // may still be invalid, which ends the save with its own message.
        case TimeCheck::TooLong:
            if (!too_long)
                too_long = f.name;
            break;
        case TimeCheck::Ok: break;
        }
    }

    QStringList not_sent;
    // The length limit per text does not guarantee a line that fits: four texts of 19 characters
    // take 76 of the 99, leaving 23 for everything else. Hence the second test on the result of
    // SetNoMovement.
    if (too_long)
        not_sent << QString::fromLatin1(too_long) + QStringLiteral(" too long - not sent");
    else if (!proto.SetNoMovement(nm1_time, nm1_start.constData(), nm1_end.constData(), nm2_time, nm2_start.constData(),
                                  nm2_end.constData(), WeekDayMask(), nm_pre_dur, nm_pre_delay))
        not_sent << QStringLiteral("No Movement times too long - not sent");  // the whole line is over 99

    ShowDone(snap, kSaved, not_sent);
    if (!not_sent.isEmpty())
        return;  // the windows never reached the tracker
    // The tracker times the windows by its own clock.
    if (nm1_time != 0)
        fb.Message(kTimezoneReminder);
}

int CMotionParaLogic::FormatFallDown(char *buf, int cap) const
{
    return proto.FormatFallDown(buf, cap, fall_en, fall_pre_dur, fall_alm_t, fall_rom, fall_acc, fall_pre_delay);
}

int CMotionParaLogic::FormatTilt(char *buf, int cap) const
{
    return proto.FormatTilt(buf, cap, tilt_en, tilt_angle, tilt_pre_dur, tilt_alm_t, TiltFlags(), tilt_rstcog,
                            tilt_pre_delay);
}

int CMotionParaLogic::FormatNoMovement(char *buf, int cap) const
{
    // The texts go out as stored, without CleanTime. The named arrays keep the pointers valid
    // until the call returns.
    const QByteArray s1 = nm1_start_text.toLatin1(), e1 = nm1_end_text.toLatin1();
    const QByteArray s2 = nm2_start_text.toLatin1(), e2 = nm2_end_text.toLatin1();
    return proto.FormatNoMovement(buf, cap, nm1_time, s1.constData(), e1.constData(), nm2_time, s2.constData(),
                                  e2.constData(), WeekDayMask(), nm_pre_dur, nm_pre_delay);
}

int CMotionParaLogic::ExportSettings(char *buf, int cap)
{
    if (!buf || cap <= 0)
        return 0;
    // Every line from the tracker's current state, as the page's Read shows it.
    Read();
    // A line that does not fit what is left is left out; the next may fit.
    int used = FormatFallDown(buf, cap);
    // Each call gets the room left by the ones before: with cap 200 and a first line of 40
    // characters, this one writes at buf + 40 with 160 bytes free. A line left out adds 0, so the
    // next starts at the same place.
    used += FormatTilt(buf + used, cap - used);
    used += FormatNoMovement(buf + used, cap - used);
    return used;
}

QList<CPageLogic::RequestFill> CMotionParaLogic::ReadFills() const
{
    // Keep these lists in step with the three read methods: a member left out here would not be
    // marked when its request gets no answer. The pointers lead into this object and are valid
    // only while it lives.
    return {
        {QStringLiteral("B36"), {&fall_en, &fall_pre_dur, &fall_alm_t, &fall_acc, &fall_rom, &fall_pre_delay}},
        {QStringLiteral("B35"),
         {&tilt_en, &tilt_angle, &tilt_pre_dur, &tilt_alm_t, &tilt_roa, &tilt_rstcog, &tilt_rom, &tilt_pre_delay}},
        {QStringLiteral("B76"),
         {&nm1_time, &nm2_time, &nm1_start_text, &nm2_start_text, &nm1_end_text, &nm2_end_text, &sun, &mon, &tue, &wed,
          &thu, &fri, &sat, &nm_pre_dur, &nm_pre_delay}},
    };
}
