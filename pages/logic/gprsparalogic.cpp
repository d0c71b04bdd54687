#include "gprsparalogic.h"

#include <QStringList>

#include <cstring>

namespace {
// Texts go to the tracker byte for byte as they were read: Latin-1 keeps
// every byte of an answer through a read, an edit and a save.
QString fromBuf(const char *buf) { return QString::fromLatin1(buf); }

// Room for any field of a 99-byte answer line, so nothing read is cut.
constexpr int kTextSize = CProtocol::kBufSize;

const QString kDone = QStringLiteral("Writing... Done");
const QString kIntervalDone = QStringLiteral("Writing Interval... Done");
}  // namespace

CGPRSParaLogic::CGPRSParaLogic(CProtocol &proto, IPageFeedback &fb) : CPageLogic(proto, fb) {}

bool CGPRSParaLogic::IsModelWithoutServer(const char *ver)
{
    // Byte for byte and case-sensitive; a shorter version never matches.
    return ver && (strncmp(ver, "R7-ZN", 5) == 0 || strncmp(ver, "R8-ZN", 5) == 0);
}

void CGPRSParaLogic::ModelCheck()
{
    char ver[kVerSize] = {};
    proto.ReadSysInfo(ver, nullptr, nullptr, nullptr);
    // No answer leaves ver empty: such a tracker counts as taking the server.
    svr_support = IsModelWithoutServer(ver) ? 0 : 1;
}

bool CGPRSParaLogic::PortCheck()
{
    if (proto.IsPortOpen())
        return true;
    fb.Message(QStringLiteral("Open COM First!!"));
    return false;
}

void CGPRSParaLogic::ServerRead()
{
    const CProtocol::Stats snap = Snapshot();
    ModelCheck();
    if (svr_support == 1) {
        char gid[kTextSize] = {};
        proto.ReadGID(gid);
        tracker_id = fromBuf(gid);

        char svr_buf[kTextSize] = {};
        int svr_port = 0;
        proto.ReadSVR(1, svr_buf, &svr_port);
        svr = fromBuf(svr_buf);
        port = svr_port;

        // -1 until an answer says TCP or UDP.
        int mode = -1;
        proto.ReadNetMode(&mode);
        if (strlen(svr_buf) < 2)
            transport = 0;
        else
            // An unknown transport shows no selection rather than a guess.
            transport = mode == 0 || mode == 1 ? mode + 1 : -1;
    } else {
        fb.ShowTip(QStringLiteral("Device doesn't Support IP/Port/Tracker ID Reading"));
    }

    apn.clear();
    apn_name.clear();
    apn_pwd.clear();
    char apn_buf[kTextSize] = {};
    char name_buf[kTextSize] = {};
    char pwd_buf[kTextSize] = {};
    proto.ReadAPN(apn_buf, name_buf, pwd_buf);
    apn = fromBuf(apn_buf);
    apn_name = fromBuf(name_buf);
    apn_pwd = fromBuf(pwd_buf);

    ReportRead(snap);
    fb.UpdateData(false);
}

void CGPRSParaLogic::ServerSave()
{
    const CProtocol::Stats snap = Snapshot();
    ModelCheck();
    if (svr_support == 0)
        fb.ShowTip(QStringLiteral("Target Device doesn't Support GPRS Parameters"));
    fb.UpdateData(true);

    // A line that cannot carry its texts is not sent; the others still go.
    QStringList refused;
    QStringList not_sent;
    if (svr_support == 1) {
        proto.SetNetMode(transport == 2 ? 1 : 0);
        if (transport == 0) {
            proto.SetSVR(1, nullptr, 0);
        } else {
            const QByteArray address = svr.toLatin1();
            const QString why = UnsendableText(QStringLiteral("IP"), address);
            if (!why.isEmpty())
                not_sent << why;
            else if (!proto.SetSVR(1, address.constData(), port))
                refused << QStringLiteral("IP");
        }
    }
    const QByteArray a = apn.toLatin1(), n = apn_name.toLatin1(), p = apn_pwd.toLatin1();
    QStringList apn_why;
    for (const auto &[field, text] : {std::pair{QStringLiteral("APN"), a}, std::pair{QStringLiteral("APN Username"), n},
                                      std::pair{QStringLiteral("APN Password"), p}}) {
        const QString why = UnsendableText(field, text);
        if (!why.isEmpty())
            apn_why << why;
    }
    if (!apn_why.isEmpty())
        not_sent << apn_why;
    else if (!proto.SetAPN(a.constData(), n.constData(), p.constData()))
        refused << QStringLiteral("APN");

    // One text names every field held back ("IP and APN too long - not sent").
    if (!refused.isEmpty())
        not_sent.prepend(refused.join(QStringLiteral(" and ")) + QStringLiteral(" too long - not sent"));
    ShowDone(snap, kDone, not_sent);
}

void CGPRSParaLogic::TimingRead()
{
    if (!PortCheck())
        return;
    const CProtocol::Stats snap = Snapshot();
    // Without a valid answer the members keep their values.
    proto.ReadGTI(&moving, &stop);
    ReportRead(snap);
    fb.UpdateData(false);
}

void CGPRSParaLogic::TimingSave()
{
    if (!PortCheck())
        return;
    const CProtocol::Stats snap = Snapshot();
    fb.UpdateData(true);
    proto.SetGTI(moving, stop);
    ShowDone(snap, kIntervalDone);
}

int CGPRSParaLogic::ExportSettings(char *buf, int cap)
{
    if (!buf || cap <= 0)
        return 0;
    buf[0] = 0;
    ServerRead();

    // A line that does not fit the remaining room is left out; the later,
    // shorter ones may still fit.
    int len = 0;
    auto append = [&](int written) { len += written; };
    if (svr_support == 1) {
        append(proto.FormatNetMode(buf + len, cap - len, transport == 2 ? 1 : 0));
        const QByteArray s = svr.toLatin1();
        append(proto.FormatSVR(buf + len, cap - len, 1, s.constData(), port));
    }
    // The access point goes out for every model: Save writes it to all.
    const QByteArray a = apn.toLatin1(), n = apn_name.toLatin1(), p = apn_pwd.toLatin1();
    append(proto.FormatAPN(buf + len, cap - len, a.constData(), n.constData(), p.constData()));

    TimingRead();
    append(proto.FormatGTI(buf + len, cap - len, moving, stop));
    return len;
}
