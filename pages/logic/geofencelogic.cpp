#include "geofencelogic.h"

#include <QStringList>

#include <cstring>

bool CGeoFenceLogic::CleanLatLng(const QString &text, char (&out)[kLatLngBuf])
{
    QByteArray bytes = text.toLatin1();
    bytes.replace(' ', QByteArray());
    if (bytes.size() >= kLatLngBuf)
        return false;
    memset(out, 0, sizeof out);
    memcpy(out, bytes.constData(), size_t(bytes.size()));
    return true;
}

void CGeoFenceLogic::Read()
{
    const CProtocol::Stats snap = Snapshot();
    for (int i = 0; i < kFences; ++i)
        ReadFence(i + 1);
    fb.UpdateData(false);
    ReportRead(snap);
}

void CGeoFenceLogic::ReadFence(int number)
{
    if (number < 1 || number > kFences)
        return;
    Fence &f = fence[number - 1];
    // An answer line holds at most 99 bytes, so this holds any centre the
    // tracker can send.
    char latlng[CProtocol::kBufSize] = {};
    const CProtocol::Stats before = Snapshot();
    proto.GetGoc(number, &f.radius, &f.enter, &f.exit, latlng);
    // Without an answer the numbers stayed as they were; the text must too.
    if (proto.GetStats().unanswered == before.unanswered)
        f.latlng = QString::fromLatin1(latlng);
}

int CGeoFenceLogic::FormatFence(int number, char *buf, int cap) const
{
    if (number < 1 || number > kFences)
        return -1;
    const Fence &f = fence[number - 1];
    const QByteArray latlng = f.latlng.toLatin1();
    // Formed apart first: a refused centre and a full buffer mean different
    // things to the export.
    char line[CProtocol::kBufSize];
    const int n = proto.FormatGoc(line, int(sizeof line), number, f.radius, f.enter, f.exit, latlng.constData());
    if (n <= 0)
        return 0;
    if (!buf || n >= cap)
        return -1;
    memcpy(buf, line, size_t(n) + 1);
    return n;
}

void CGeoFenceLogic::Save()
{
    fb.ShowTip(QStringLiteral("Saving All Geo..."));
    fb.UpdateData(true);

    const CProtocol::Stats snap = Snapshot();
    QStringList refused;
    for (int i = 0; i < kFences; ++i) {
        const Fence &f = fence[i];
        const QString name = QStringLiteral("Geo #%1").arg(i + 1);
        char latlng[kLatLngBuf] = {};
        // The short form carries no centre, so only a fence that would send
        // its text is held back by an over-long one.
        const bool short_form = f.radius == 0 || (!f.enter && !f.exit);
        const QString why =
            short_form ? QString() : UnsendableText(name + QStringLiteral(" Lat/Lng"), f.latlng.toLatin1());
        if (!why.isEmpty()) {
            refused << why;
            fb.ShowTip(why);
            continue;
        }
        if (!CleanLatLng(f.latlng, latlng) && !short_form) {
            const QString text = name + QStringLiteral(" Lat/Lng too long - not sent");
            refused << text;
            fb.ShowTip(text);
            continue;
        }
        const CProtocol::Stats one = Snapshot();
        proto.SetGoc(i + 1, f.radius, f.enter, f.exit, latlng);
        ShowDone(one, name + QStringLiteral(" Saved..."));
    }

    // The last fence's text must not hide what went wrong with an earlier
    // one; when all went well each fence has already said so.
    ShowDone(snap, QString(), refused);
}

int CGeoFenceLogic::ExportSettings(char *buf, int cap)
{
    if (!buf || cap <= 0)
        return 0;
    Read();
    int used = 0;
    for (int i = 0; i < kFences; ++i) {
        // A centre no line can carry adds nothing: the export names it and
        // writes no file.
        const int n = FormatFence(i + 1, buf + used, cap - used);
        if (n < 0)
            break;
        used += n;
    }
    return used;
}

QList<CPageLogic::RequestFill> CGeoFenceLogic::ReadFills() const
{
    QList<RequestFill> fills;
    for (int i = 0; i < kFences; ++i) {
        const Fence &f = fence[i];
        fills.append({QStringLiteral("B19,%1").arg(i + 1), {&f.latlng, &f.radius, &f.enter, &f.exit}});
    }
    return fills;
}
