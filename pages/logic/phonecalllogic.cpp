/*
 * Moves the call settings between members, controls and tracker, one command family at a time.
 * Read and the export walk fixed lists of family codes through ReadFamily and FormatFamily, so one
 * family can also be handled alone. Save does not use those lists: it takes the controls, filters
 * the typed numbers and sends each setting, holding back the ones whose number is too long. The
 * export reads from the tracker first and so replaces unsaved edits in the members.
 */
#include "phonecalllogic.h"

#include <string_view>

#include <QStringList>

namespace {
// Read buffers hold a whole answer line, so a number the tracker reports is
// shown in full, never cut to what a Save can send.
constexpr int kReadBuf = CProtocol::kBufSize;

QString tooLong(const QString &field) { return field + QStringLiteral(" too long - not sent"); }
}  // namespace

// "  +4915-22" gives "+4915" and returns 5, since the hyphen ends the digits. A text with no
// dialable part gives an empty string and 0, which is not a failure. A null text or negative
// length counts as empty.
int CPhoneCallLogic::FilterNumber(const char *text, int length, char *buf, int cap)
{
    if (!buf || cap <= 0)
        return -1;
    if (!text || length < 0)
        length = 0;
    int i = 0;
    int out = 0;
    while (i < length && text[i] == ' ')
        ++i;
    // Keeps one byte for the terminator: with cap 32 the 31st character still fits and the 32nd
    // fails.
    auto put = [&](char c) {
        if (out >= cap - 1)
            return false;
        buf[out++] = c;
        return true;
    };
    if (i < length && text[i] == '+') {
        if (!put('+'))
            return -1;
        ++i;
    }
    for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i)
        if (!put(text[i]))
            return -1;
    buf[out] = 0;
    return out;
}

void CPhoneCallLogic::Read()
{
    const CProtocol::Stats snap = Snapshot();
    for (const char *code : kReadCodes)
        ReadFamily(code);
    fb.UpdateData(false);
    ReportRead(snap);
}

// The code is compared by its characters, not by its pointer, and must not be null. An unknown
// code reads nothing.
void CPhoneCallLogic::ReadFamily(const char *code)
{
    const std::string_view c(code);
    if (c == "B74") {
        proto.ReadAutoPick(&pick);
    } else if (c == "B73") {
        proto.GetSOSInterval(&interval);
    } else if (c == "B72") {
        proto.GetCallReminder(&reminder_type, &all_in);
        // A type outside 0 to 3 has no entry to select, so the box shows none while reminder_type
        // keeps the value for the export. A 7 gives reminder_sel -1 and reminder_type 7.
        reminder_sel = reminder_type >= 0 && reminder_type <= 3 ? reminder_type : -1;
    } else if (c == "B75") {
        char fav[kReadBuf] = {};
        proto.ReadFavCaller(fav);
        favcaller = QString::fromLatin1(fav);
    } else if (c == "B32") {
        proto.GetVol(&speaker, &mic, &fix);
    } else if (c == "B11") {
        char sos1[kReadBuf] = {}, sos2[kReadBuf] = {}, sos3[kReadBuf] = {};
        proto.ReadSOS(sos1, sos2, sos3);
        sos[0] = QString::fromLatin1(sos1);
        sos[1] = QString::fromLatin1(sos2);
        sos[2] = QString::fromLatin1(sos3);
    } else if (c == "B31") {
        for (int i = 0; i < 3; ++i)
            ReadSOSFlags(i + 1);
    }
}

// Formats from the members as they stand and asks the tracker nothing, so the matching read has to
// come first. An unknown code writes nothing and returns 0.
int CPhoneCallLogic::FormatFamily(const char *code, char *buf, int cap) const
{
    const std::string_view c(code);
    if (c == "B11") {
        // The texts go out as read; FormatSOS keeps the dialable part itself.
        const QByteArray s1 = sos[0].toLatin1(), s2 = sos[1].toLatin1(), s3 = sos[2].toLatin1();
        return proto.FormatSOS(buf, cap, s1.constData(), s2.constData(), s3.constData());
    }
    if (c == "B31") {
        int used = 0;
        // Each number has its own line, placed right behind the one before; a line that returns 0
        // leaves its place to the next.
        for (int i = 0; i < 3; ++i)
            used += FormatSOSFlags(i + 1, buf + used, cap - used);
        return used;
    }
    // The temporary byte array lives until the whole return expression is done, so its pointer
    // stays valid during the call.
    if (c == "B75")
        return proto.FormatFavCaller(buf, cap, favcaller.toLatin1().constData());
    if (c == "B73")
        return proto.FormatSOSInterval(buf, cap, interval);
    if (c == "B74")
        return proto.FormatAutoPick(buf, cap, pick);
    if (c == "B72")
        return proto.FormatCallReminder(buf, cap, reminder_type, all_in);
    if (c == "B32")
        return proto.FormatVol(buf, cap, speaker, mic, fix);
    return 0;
}

void CPhoneCallLogic::ReadSOSFlags(int number)
{
    // Numbers count from 1 and the arrays from 0; anything else would index outside them.
    if (number < 1 || number > 3)
        return;
    const int i = number - 1;
    // Each number starts from its own flags, so one that gets no answer
    // keeps them instead of taking another number's rights.
    int flag[3] = {two_way[i], monitor[i], pos_sms[i]};
    proto.ReadSOSFlag(number, flag);
    two_way[i] = flag[0];
    monitor[i] = flag[1];
    pos_sms[i] = flag[2];
}

int CPhoneCallLogic::FormatSOSFlags(int number, char *buf, int cap) const
{
    if (number < 1 || number > 3)
        return 0;
    const int i = number - 1;
    // The order two-way, monitor, position SMS must match ReadSOSFlags and Save, or the rights
    // would change places.
    const int flag[3] = {two_way[i], monitor[i], pos_sms[i]};
    return proto.FormatSOSFlag(buf, cap, number, flag);
}

void CPhoneCallLogic::Save()
{
    fb.UpdateData(true);
    const CProtocol::Stats snap = Snapshot();
    fb.ShowTip(QLatin1String(kSaving));
    QStringList refused;

    // The box's selection replaces a type read earlier, so a later format without a new read
    // writes what was sent here.
    reminder_type = reminder_sel;
    proto.SetCallReminder(reminder_type, all_in);

    {
        char sos1[kNumberBuf] = {};
        const QByteArray typed = favcaller.toLatin1();
        // A number that is too long holds back this one command; the other settings still go out.
        if (FilterNumber(typed.constData(), int(typed.size()), sos1, sizeof sos1) < 0)
            refused << tooLong(QStringLiteral("Favorite Contact"));
        else
            proto.SetFavCaller(sos1);
    }

    proto.SetSOSInterval(interval);
    proto.SetAutoPick(pick);
    proto.SetVol(speaker, mic, fix);

    {
        char bufs[3][kNumberBuf] = {};
        bool fits = true;
        // The loop goes on after a failure so that each overlong number is named, not just the
        // first.
        for (int i = 0; i < 3; ++i) {
            const QByteArray typed = sos[i].toLatin1();
            if (FilterNumber(typed.constData(), int(typed.size()), bufs[i], kNumberBuf) < 0) {
                refused << tooLong(QStringLiteral("SOS #%1").arg(i + 1));
                fits = false;
            }
        }
        // One line carries all three numbers: it goes out whole or not at all.
        if (fits && !proto.SetSOS(bufs[0], bufs[1], bufs[2]))
            refused << tooLong(QStringLiteral("SOS numbers"));
    }

    // The rights are sent even when the numbers were held back, as they travel in lines of their
    // own.
    for (int i = 0; i < 3; ++i) {
        const int flag[3] = {two_way[i], monitor[i], pos_sms[i]};
        proto.SetSOSFlag(i + 1, flag);
    }

    ShowDone(snap, QLatin1String(kSaved), refused);
}

int CPhoneCallLogic::ExportSettings(char *buf, int cap)
{
    if (!buf || cap <= 0)
        return 0;
    // This is the page's full read: it also refreshes the controls and may put a no-answer text on
    // the status line.
    Read();

    // A line that does not fit the rest of the buffer is left out.
    buf[0] = 0;
    int used = 0;
    for (const char *code : kExportCodes)
        used += FormatFamily(code, buf + used, cap - used);
    return used;
}

QList<CPageLogic::RequestFill> CPhoneCallLogic::ReadFills() const
{
    // B72 lists reminder_sel because that is the member the page shows; reminder_type has no
    // control of its own.
    QList<RequestFill> fills = {
        {QStringLiteral("B72"), {&reminder_sel, &all_in}},
        {QStringLiteral("B73"), {&interval}},
        {QStringLiteral("B74"), {&pick}},
        {QStringLiteral("B75"), {&favcaller}},
        {QStringLiteral("B32"), {&speaker, &mic, &fix}},
        {QStringLiteral("B11"), {&sos[0], &sos[1], &sos[2]}},
    };
    // The rights are asked for per number, so each gets its own entry, "B31,1" to "B31,3", and one
    // missing answer marks only that number's three flags.
    for (int i = 0; i < 3; ++i)
        fills.append({QStringLiteral("B31,%1").arg(i + 1), {&two_way[i], &monitor[i], &pos_sms[i]}});
    return fills;
}
