/*
 * Holds the main parameters as plain members and moves them family by family, each family being
 * one command code. ReadFamily fills the members of a code and FormatFamily writes that code's
 * line, so whole reads, exports and partial read-backs share the same branches. Save goes its own
 * way: it takes the controls' values, sends each setting and gathers the refusals for one closing
 * report. The password starts from the user's settings, or from the built-in default.
 */
#include "sysparalogic.h"

#include <QSettings>

#include <string_view>

namespace {
// Five characters of prefix and two of line end are taken off the longest line, which leaves 92
// for the password.
constexpr int kMaxPwd = CProtocol::kMaxLine - 7;  // "#B10," + CR LF

bool printableAscii(const QString &s)
{
    // An empty text passes this loop, so the caller has to test for emptiness itself.
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    return true;
}
}  // namespace

QString CSysParaLogic::ConfiguredPassword()
{
    const QSettings settings;
    // Lists and other odd values read as an empty text and are ignored.
    const QString s = settings.value(QLatin1String(kPasswordKey)).toString();
    if (!s.isEmpty() && s.size() <= kMaxPwd && printableAscii(s))
        return s;
    return QString::fromLatin1(kDefaultPassword);
}

int CSysParaLogic::OrderOrNone(int mode) { return mode >= 0 && mode <= 3 ? mode : -1; }

CSysParaLogic::CSysParaLogic(CProtocol &proto, IPageFeedback &fb) : CPageLogic(proto, fb), pwd(ConfiguredPassword()) {}

void CSysParaLogic::FirstShow()
{
    // Only the first showing fills in mode 0. Later, a -1 left by reading an unlisted order stays,
    // and the box shows no selection.
    if (first_show && gps_wifi_seq < 0)
        gps_wifi_seq = 0;
    first_show = 0;
}

void CSysParaLogic::Read()
{
    const CProtocol::Stats snap = Snapshot();
    for (const char *code : kReadCodes)
        ReadFamily(code);
    fb.UpdateData(false);
    ReportRead(snap);
}

void CSysParaLogic::ReadFamily(const char *code)
{
    // The view makes == compare characters; comparing two const char pointers would compare
    // addresses.
    const std::string_view c(code);
    if (c == "B14") {
        proto.ReadZone(&zone);
    } else if (c == "B71") {
        // Without an answer the order stays as it was.
        proto.GetGPSWIFISeq(&gps_wifi_seq);
        // A mode outside the list, say 7, becomes -1 here, so the member never holds an order the
        // box cannot show after a read.
        gps_wifi_seq = OrderOrNone(gps_wifi_seq);
    } else if (c == "B70") {
        proto.GetKeyFunc(&hangup, &pwroff, &long_v);
    } else if (c == "B29") {
        proto.GetAccLevel(&move_stop, &reset_motion);
    } else if (c == "B10") {
        char buf[20] = {};
        proto.ReadPWD(buf);
        pwd = QString::fromLatin1(buf);
    }
}

int CSysParaLogic::FormatFamily(const char *code, char *buf, int cap) const
{
    const std::string_view c(code);
    if (c == "B14")
        return proto.FormatZone(buf, cap, zone);
    if (c == "B10") {
        // A password the line cannot carry is refused by the Format, by
        // name, like every other text: never silently left out.
        const QByteArray bytes = pwd.toLatin1();
        return proto.FormatPWD(buf, cap, bytes.constData());
    }
    if (c == "B70")
        return proto.FormatKeyFunc(buf, cap, hangup, pwroff, long_v);
    if (c == "B71")
        return proto.FormatGPSWIFISeq(buf, cap, gps_wifi_seq);
    if (c == "B29")
        return proto.FormatAccLevel(buf, cap, move_stop, reset_motion);
    // An unknown code adds no bytes, so a caller summing the results is not thrown off.
    return 0;
}

QByteArray CSysParaLogic::wirePassword(QString *why) const
{
    const QByteArray bytes = pwd.toLatin1();
    *why = UnsendableText(QStringLiteral("SMS Password"), bytes);
    if (!why->isEmpty())
        return {};
    return bytes;
}

void CSysParaLogic::Save()
{
    fb.UpdateData(true);
    const CProtocol::Stats snap = Snapshot();
    fb.ShowTip(QLatin1String(kSaving));
    QStringList refused;

    proto.SetGPSWIFISeq(gps_wifi_seq);
    if (!proto.SetZone(zone))
        refused << QStringLiteral("SMS Timezone out of range - not sent");

    QString why;
    // The text in why decides, not the returned bytes: an empty password would give an empty array
    // too.
    const QByteArray wire = wirePassword(&why);
    if (!why.isEmpty())
        refused << why;
    else if (!proto.SetPWD(wire.constData()))
        refused << QStringLiteral("SMS Password too long - not sent");

    proto.SetKeyFunc(hangup, pwroff, long_v);
    proto.SetAccLevel(move_stop, reset_motion);

    ShowDone(snap, QLatin1String(kSaved), refused);
}

int CSysParaLogic::ExportSettings(char *buf, int cap)
{
    if (!buf || cap <= 0)
        return 0;
    // Replaces the members with the tracker's answers before formatting, so edits not yet saved do
    // not reach the export.
    Read();

    // A line that does not fit the rest of the buffer is left out; the next,
    // shorter ones may still fit.
    buf[0] = 0;
    int used = 0;
    // Each line starts where the last one ended; a result of 0 leaves used unchanged and the next
    // line is written at the same place.
    for (const char *code : kExportCodes)
        used += FormatFamily(code, buf + used, cap - used);
    return used;
}

QList<CPageLogic::RequestFill> CSysParaLogic::ReadFills() const
{
    return {
        {QStringLiteral("B14"), {&zone}},
        {QStringLiteral("B71"), {&gps_wifi_seq}},
        {QStringLiteral("B70"), {&hangup, &pwroff, &long_v}},
        {QStringLiteral("B29"), {&move_stop, &reset_motion}},
        {QStringLiteral("B10"), {&pwd}},
    };
}
