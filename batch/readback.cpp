#include "readback.h"

#include "alarmlogic.h"
#include "geofencelogic.h"
#include "gprsparalogic.h"
#include "motionparalogic.h"
#include "phonecalllogic.h"
#include "smsheaderlogic.h"
#include "sysparalogic.h"

#include <cstring>

// Each page's share below reads and forms its lines as the page's
// ExportSettings does, request for request, but only for the wanted
// entries, through the page's own steps for one family or entry. GPRS alone
// is read here: its read-back takes the transport from the answer and
// skips the model's identity, which the page's read does not. The page
// objects hold the values between the read and the line, so an unanswered
// read leaves what the export would leave.

namespace {

constexpr int kTextSize = CProtocol::kBufSize;  // any field of an answer line

class Wanted
{
public:
    explicit Wanted(const QStringList &keys) : m_keys(keys) {}
    bool Has(const char *code) const { return m_keys.contains(QLatin1String(code)); }
    bool Has(const char *code, int index) const
    {
        return Has(code) || m_keys.contains(QStringLiteral("%1,%2").arg(QLatin1String(code)).arg(index));
    }
    // How many of these reads are wanted.
    int Count(std::initializer_list<const char *> codes) const
    {
        int n = 0;
        for (const char *c : codes)
            n += Has(c) ? 1 : 0;
        return n;
    }
    template <class Indexes> int Count(const char *code, const Indexes &indexes) const
    {
        int n = 0;
        for (int i : indexes)
            n += Has(code, i) ? 1 : 0;
        return n;
    }

private:
    QStringList m_keys;
};

constexpr const auto &kSosIndexes = kSosEntries;
constexpr const auto &kFences = kFenceEntries;

// Appends a formatted line; Format returns 0 for a line it refuses.
struct Lines {
    char *buf;
    int cap;
    int used = 0;
    char *at() { return buf + used; }
    int room() const { return cap - used; }
    void add(int n) { used += n; }
};

int gprs(CBatchPages &pages, CProtocol &proto, const Wanted &want, QStringList *notExported, char *buf, int cap)
{
    if (!buf || cap <= 0)
        return 0;
    buf[0] = 0;
    CGPRSParaLogic &g = pages.Gprs();
    const bool server = want.Has("B00"), mode = want.Has("B02");
    if (server || mode) {
        // Which model: two take no server settings, and their export has
        // no such lines.
        g.ModelCheck();
        if (g.svr_support != 1) {
            if (mode)
                *notExported << QStringLiteral("B02");
            if (server)
                *notExported << QStringLiteral("B00");
        }
    }
    const bool serverModel = g.svr_support == 1;
    char svr_buf[kTextSize] = {};
    int svr_port = 0;
    // The transport line depends on the server as well: the export writes
    // TCP for a tracker without a server, whatever it answers.
    if (serverModel && (server || mode))
        proto.ReadSVR(1, svr_buf, &svr_port);
    // -1 until an answer says TCP or UDP.
    int net = -1;
    if (serverModel && mode)
        proto.ReadNetMode(&net);
    char apn[kTextSize] = {}, apn_name[kTextSize] = {}, apn_pwd[kTextSize] = {};
    if (want.Has("B01"))
        proto.ReadAPN(apn, apn_name, apn_pwd);
    if (want.Has("B03"))
        proto.ReadGTI(&g.moving, &g.stop);

    Lines out{buf, cap};
    // The transport as the export writes it: as the tracker answers it, but
    // TCP without a server (the page shows "Close" then).
    const bool noServer = strlen(svr_buf) < 2;
    if (serverModel && mode)
        out.add(proto.FormatNetMode(out.at(), out.room(), net == 1 && !noServer ? 1 : 0));
    if (serverModel && server)
        out.add(proto.FormatSVR(out.at(), out.room(), 1, svr_buf, svr_port));
    if (want.Has("B01"))
        out.add(proto.FormatAPN(out.at(), out.room(), apn, apn_name, apn_pwd));
    if (want.Has("B03"))
        out.add(proto.FormatGTI(out.at(), out.room(), g.moving, g.stop));
    return out.used;
}

int sys(CBatchPages &pages, const Wanted &want, char *buf, int cap)
{
    if (!buf || cap <= 0)
        return 0;
    buf[0] = 0;
    CSysParaLogic &s = pages.Sys();
    for (const char *code : CSysParaLogic::kReadCodes)
        if (want.Has(code))
            s.ReadFamily(code);
    Lines out{buf, cap};
    for (const char *code : CSysParaLogic::kExportCodes)
        if (want.Has(code))
            out.add(s.FormatFamily(code, out.at(), out.room()));
    return out.used;
}

int phone(CBatchPages &pages, const Wanted &want, char *buf, int cap)
{
    if (!buf || cap <= 0)
        return 0;
    buf[0] = 0;
    CPhoneCallLogic &p = pages.Phone();
    // The rights go number by number: a read-back may want only some.
    for (const char *code : CPhoneCallLogic::kReadCodes) {
        if (QLatin1String(code) == QLatin1String("B31")) {
            for (int i : kSosIndexes)
                if (want.Has("B31", i))
                    p.ReadSOSFlags(i);
        } else if (want.Has(code)) {
            p.ReadFamily(code);
        }
    }
    Lines out{buf, cap};
    for (const char *code : CPhoneCallLogic::kExportCodes) {
        if (QLatin1String(code) == QLatin1String("B31")) {
            for (int i : kSosIndexes)
                if (want.Has("B31", i))
                    out.add(p.FormatSOSFlags(i, out.at(), out.room()));
        } else if (want.Has(code)) {
            out.add(p.FormatFamily(code, out.at(), out.room()));
        }
    }
    return out.used;
}

int motion(CBatchPages &pages, const Wanted &want, char *buf, int cap)
{
    if (!buf || cap <= 0)
        return 0;
    buf[0] = 0;
    CMotionParaLogic &m = pages.Motion();
    if (want.Has("B36"))
        m.ReadFallDown();
    if (want.Has("B35"))
        m.ReadTilt();
    if (want.Has("B76"))
        m.ReadNoMovement();

    Lines out{buf, cap};
    if (want.Has("B36"))
        out.add(m.FormatFallDown(out.at(), out.room()));
    if (want.Has("B35"))
        out.add(m.FormatTilt(out.at(), out.room()));
    if (want.Has("B76"))
        out.add(m.FormatNoMovement(out.at(), out.room()));
    return out.used;
}

int headers(CBatchPages &pages, const Wanted &want, char *buf, int cap)
{
    if (!buf || cap <= 0)
        return 0;
    buf[0] = 0;
    CSMSHeaderLogic &h = pages.Header();
    for (const CSMSHeaderLogic::Kind &k : CSMSHeaderLogic::kReadOrder)
        if (want.Has("B26", k.code))
            h.ReadHeader(k);
    Lines out{buf, cap};
    for (const CSMSHeaderLogic::Kind &k : CSMSHeaderLogic::kSaveOrder)
        if (want.Has("B26", k.code))
            out.add(h.FormatHeader(k, out.at(), out.room()));
    return out.used;
}

int fences(CBatchPages &pages, const Wanted &want, char *buf, int cap)
{
    if (!buf || cap <= 0)
        return 0;
    buf[0] = 0;
    CGeoFenceLogic &g = pages.Fence();
    for (int i : kFences)
        if (want.Has("B19", i))
            g.ReadFence(i);
    Lines out{buf, cap};
    for (int i : kFences) {
        if (!want.Has("B19", i))
            continue;
        const int n = g.FormatFence(i, out.at(), out.room());
        if (n < 0)
            break;
        out.add(n);
    }
    return out.used;
}

int alarms(CBatchPages &pages, const Wanted &want, char *buf, int cap)
{
    if (!buf || cap <= 0)
        return 0;
    buf[0] = 0;
    CAlarmLogic &a = pages.Alarm();
    for (int k = 0; k < CAlarmLogic::kKinds; ++k)
        if (want.Has("B23", CAlarmLogic::kCodes[k]))
            a.ReadKind(k);
    Lines out{buf, cap};
    for (int k = 0; k < CAlarmLogic::kKinds; ++k) {
        if (!want.Has("B23", CAlarmLogic::kCodes[k]))
            continue;
        const int n = a.FormatKind(k, out.at(), out.room());
        if (n < 0)
            continue;
        if (n == 0)
            break;
        out.add(n);
    }
    return out.used;
}

}  // namespace

ReadBackResult ReadTracker(CProtocol &proto, IPageFeedback &fb, const BatchProgress &progress)
{
    CBatchPages pages(proto, fb);
    ReadBackResult r;
    static_cast<ExportResult &>(r) = ExportSettings(proto, fb, pages.Pages(), progress);
    if (pages.Gprs().svr_support != 1)
        r.notExported << QStringLiteral("B00") << QStringLiteral("B02");
    return r;
}

ReadBackResult ReadBack(CProtocol &proto, IPageFeedback &fb, const QStringList &keys, const BatchProgress &progress)
{
    const Wanted want(keys);
    CBatchPages pages(proto, fb);
    QStringList notExported;
    const bool serverReads = want.Has("B00") || want.Has("B02");
    // Requests per page: one per wanted entry the export writes; for the
    // server lines the model check and the server read (the transport needs
    // it too) come on top.
    int requests[kExportPageCount] = {};
    for (const FamilyRow &f : kFamilies)
        if (f.exported)
            requests[int(f.page)] += f.indexed ? want.Count(f.setCode, f.entries) : want.Count({f.setCode});
    if (serverReads)
        requests[int(PageId::Gprs)] += 1 + (want.Has("B00") ? 0 : 1);
    const std::vector<std::function<int(char *, int)>> shares = {
        [&](char *b, int n) { return gprs(pages, proto, want, &notExported, b, n); },
        [&](char *b, int n) { return sys(pages, want, b, n); },
        [&](char *b, int n) { return phone(pages, want, b, n); },
        [&](char *b, int n) { return motion(pages, want, b, n); },
        [&](char *b, int n) { return headers(pages, want, b, n); },
        [&](char *b, int n) { return fences(pages, want, b, n); },
        [&](char *b, int n) { return alarms(pages, want, b, n); },
    };
    // The export's pages, their texts and order, without those that read nothing.
    std::vector<ExportPage> run;
    std::vector<ExportPage> all = ExportPageList(shares);
    for (int i = 0; i < kExportPageCount; ++i) {
        if (requests[i] == 0)
            continue;
        all[std::size_t(i)].expectedRequests = requests[i];
        run.push_back(all[std::size_t(i)]);
    }
    ReadBackResult r;
    static_cast<ExportResult &>(r) = ExportSettings(proto, fb, run, progress);
    r.notExported = notExported;
    return r;
}
