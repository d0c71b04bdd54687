/*
 * Keeps the seven alarm header texts in step between the page, the tracker and an export buffer.
 * Each table entry ties an alarm code to a pointer to the member holding its text, so reading,
 * saving, exporting and listing requests are loops over the same entries in one of two orders.
 * Saving takes the controls' contents first, while an export asks the tracker first and then
 * formats what the members hold.
 */
#include "smsheaderlogic.h"

#include <QStringList>

namespace {
constexpr CSMSHeaderLogic::Kind kSos = {2, &CSMSHeaderLogic::sos};
constexpr CSMSHeaderLogic::Kind kLow = {17, &CSMSHeaderLogic::low_battery};
constexpr CSMSHeaderLogic::Kind kNoMove = {22, &CSMSHeaderLogic::no_movement};
constexpr CSMSHeaderLogic::Kind kTilt = {25, &CSMSHeaderLogic::tilt};
constexpr CSMSHeaderLogic::Kind kFall = {31, &CSMSHeaderLogic::fall_down};
constexpr CSMSHeaderLogic::Kind kExit = {33, &CSMSHeaderLogic::exit_fence};
constexpr CSMSHeaderLogic::Kind kEnter = {34, &CSMSHeaderLogic::enter_fence};
// Every member stands for a kind the catalogue knows.
static_assert(AlarmKindName(kSos.code) && AlarmKindName(kLow.code) && AlarmKindName(kNoMove.code)
              && AlarmKindName(kTilt.code) && AlarmKindName(kFall.code) && AlarmKindName(kExit.code)
              && AlarmKindName(kEnter.code));
}  // namespace

const CSMSHeaderLogic::Kind CSMSHeaderLogic::kReadOrder[7] = {kSos, kLow, kNoMove, kTilt, kFall, kExit, kEnter};
const CSMSHeaderLogic::Kind CSMSHeaderLogic::kSaveOrder[7] = {kSos, kLow, kNoMove, kTilt, kFall, kEnter, kExit};

void CSMSHeaderLogic::Read()
{
    const CProtocol::Stats snap = Snapshot();
    for (const Kind &k : kReadOrder)
        ReadHeader(k);
    fb.UpdateData(false);
    ReportRead(snap);
}

void CSMSHeaderLogic::ReadHeader(const Kind &k)
{
    // Room for the longest header an answer line can carry, so none is cut.
    char tip[CProtocol::kBufSize] = {};
    proto.ReadSMSTip(k.code, tip);
    // The buffer starts zeroed, so a call that writes nothing leaves an empty header here, not the
    // previous text.
    this->*k.text = QString::fromLatin1(tip);
}

int CSMSHeaderLogic::FormatHeader(const Kind &k, char *buf, int cap) const
{
    const QByteArray text = (this->*k.text).toLatin1();
    // A header no line can carry is refused by the Format, and the export
    // then writes no file and names it.
    return proto.FormatSMSTip(buf, cap, k.code, text.constData());
}

void CSMSHeaderLogic::Save()
{
    fb.UpdateData(true);
    const CProtocol::Stats snap = Snapshot();
    QStringList not_sent;
    // A refused header is only noted, so the kinds after it are still sent and ShowDone gets the
    // whole list at the end.
    for (const Kind &k : kSaveOrder) {
        fb.ShowTip(QStringLiteral("Saving SMS Header for \"%1\"").arg(k.Label()));
        const QByteArray text = (this->*k.text).toLatin1();
        const QString why = UnsendableText(QStringLiteral("SMS Header for \"%1\"").arg(k.Label()), text);
        if (!why.isEmpty())
            not_sent << why;
        else if (!proto.SetSMSTip(k.code, text.constData()))
            not_sent << QStringLiteral("SMS Header for \"%1\" too long - not sent").arg(k.Label());
    }
    ShowDone(snap, QStringLiteral("All SMS Headers Saved"), not_sent);
}

int CSMSHeaderLogic::ExportSettings(char *buf, int cap)
{
    if (!buf || cap <= 0)
        return 0;
    Read();
    int used = 0;
    // Lines are packed end to end: after one of 40 bytes in a 1000-byte buffer the next gets buf +
    // 40 and 960. A refused line returns 0, so the next one takes its place.
    for (const Kind &k : kSaveOrder)
        used += FormatHeader(k, buf + used, cap - used);
    return used;
}

QList<CPageLogic::RequestFill> CSMSHeaderLogic::ReadFills() const
{
    QList<RequestFill> fills;
    // Pairs a request such as "B26,2" with the address of the member it fills, here sos; the
    // addresses point into this object and are valid only while it lives.
    for (const Kind &k : kReadOrder)
        fills.append({QStringLiteral("B26,%1").arg(k.code), {&(this->*k.text)}});
    return fills;
}
