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
// entries. The page objects hold the values between the read and the line,
// so an unanswered read leaves what the export would leave.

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
    int Count(const char *code, std::initializer_list<int> indexes) const
    {
        int n = 0;
        for (int i : indexes)
            n += Has(code, i) ? 1 : 0;
        return n;
    }

private:
    QStringList m_keys;
};

constexpr std::initializer_list<int> kSosIndexes = {1, 2, 3};
constexpr std::initializer_list<int> kFences = {1, 2, 3, 4};
constexpr std::initializer_list<int> kAlarmKinds = {2, 17, 22, 25, 31, 33, 34};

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
    if (serverModel && server)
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
    // The transport as the tracker answers it; the page shows "Close" for a
    // tracker without a server, which is not what the tracker holds.
    if (serverModel && mode)
        out.add(proto.FormatNetMode(out.at(), out.room(), net == 1 ? 1 : 0));
    if (serverModel && server)
        out.add(proto.FormatSVR(out.at(), out.room(), 1, svr_buf, svr_port));
    if (want.Has("B01"))
        out.add(proto.FormatAPN(out.at(), out.room(), apn, apn_name, apn_pwd));
    if (want.Has("B03"))
        out.add(proto.FormatGTI(out.at(), out.room(), g.moving, g.stop));
    return out.used;
}

int sys(CBatchPages &pages, CProtocol &proto, const Wanted &want, char *buf, int cap)
{
    if (!buf || cap <= 0)
        return 0;
    buf[0] = 0;
    CSysParaLogic &s = pages.Sys();
    if (want.Has("B14"))
        proto.ReadZone(&s.zone);
    if (want.Has("B71")) {
        // Without an answer the order stays as it was.
        proto.GetGPSWIFISeq(&s.gps_wifi_seq);
        s.gps_wifi_seq = CSysParaLogic::OrderOrNone(s.gps_wifi_seq);
    }
    if (want.Has("B70"))
        proto.GetKeyFunc(&s.hangup, &s.pwroff, &s.long_v);
    if (want.Has("B29"))
        proto.GetAccLevel(&s.move_stop, &s.reset_motion);
    char pwd[20] = {};
    if (want.Has("B10"))
        proto.ReadPWD(pwd);

    Lines out{buf, cap};
    if (want.Has("B14"))
        out.add(proto.FormatZone(out.at(), out.room(), s.zone));
    if (want.Has("B10") && CPageLogic::UnsendableText(QStringLiteral("SMS Password"), pwd).isEmpty())
        out.add(proto.FormatPWD(out.at(), out.room(), pwd));
    if (want.Has("B70"))
        out.add(proto.FormatKeyFunc(out.at(), out.room(), s.hangup, s.pwroff, s.long_v));
    if (want.Has("B71"))
        out.add(proto.FormatGPSWIFISeq(out.at(), out.room(), s.gps_wifi_seq));
    if (want.Has("B29"))
        out.add(proto.FormatAccLevel(out.at(), out.room(), s.move_stop, s.reset_motion));
    return out.used;
}

int phone(CBatchPages &pages, CProtocol &proto, const Wanted &want, char *buf, int cap)
{
    if (!buf || cap <= 0)
        return 0;
    buf[0] = 0;
    CPhoneCallLogic &p = pages.Phone();
    if (want.Has("B74"))
        proto.ReadAutoPick(&p.pick);
    if (want.Has("B73"))
        proto.GetSOSInterval(&p.interval);
    if (want.Has("B72"))
        proto.GetCallReminder(&p.reminder_type, &p.all_in);
    char fav[kTextSize] = {};
    if (want.Has("B75"))
        proto.ReadFavCaller(fav);
    if (want.Has("B32"))
        proto.GetVol(&p.speaker, &p.mic, &p.fix);
    char sos1[kTextSize] = {}, sos2[kTextSize] = {}, sos3[kTextSize] = {};
    if (want.Has("B11"))
        proto.ReadSOS(sos1, sos2, sos3);
    for (int i : kSosIndexes) {
        if (!want.Has("B31", i))
            continue;
        // Each number starts from its own flags.
        int flag[3] = {p.two_way[i - 1], p.monitor[i - 1], p.pos_sms[i - 1]};
        proto.ReadSOSFlag(i, flag);
        p.two_way[i - 1] = flag[0];
        p.monitor[i - 1] = flag[1];
        p.pos_sms[i - 1] = flag[2];
    }

    Lines out{buf, cap};
    if (want.Has("B11"))
        out.add(proto.FormatSOS(out.at(), out.room(), sos1, sos2, sos3));
    for (int i : kSosIndexes) {
        if (!want.Has("B31", i))
            continue;
        const int flag[3] = {p.two_way[i - 1], p.monitor[i - 1], p.pos_sms[i - 1]};
        out.add(proto.FormatSOSFlag(out.at(), out.room(), i, flag));
    }
    if (want.Has("B75"))
        out.add(proto.FormatFavCaller(out.at(), out.room(), fav));
    if (want.Has("B73"))
        out.add(proto.FormatSOSInterval(out.at(), out.room(), p.interval));
    if (want.Has("B74"))
        out.add(proto.FormatAutoPick(out.at(), out.room(), p.pick));
    if (want.Has("B72"))
        out.add(proto.FormatCallReminder(out.at(), out.room(), p.reminder_type, p.all_in));
    if (want.Has("B32"))
        out.add(proto.FormatVol(out.at(), out.room(), p.speaker, p.mic, p.fix));
    return out.used;
}

int motion(CBatchPages &pages, CProtocol &proto, const Wanted &want, char *buf, int cap)
{
    if (!buf || cap <= 0)
        return 0;
    buf[0] = 0;
    CMotionParaLogic &m = pages.Motion();
    if (want.Has("B36")) {
        m.fall_pre_delay = 0;
        proto.GetFallDown(&m.fall_en, &m.fall_pre_dur, &m.fall_alm_t, &m.fall_rom, &m.fall_acc, &m.fall_pre_delay);
        if (m.fall_en == 0) {
            // A switched-off detector shows the defaults, not the tracker's values.
            m.fall_pre_dur = 30;
            m.fall_pre_delay = 0;
            m.fall_alm_t = 30;
            m.fall_acc = 55;
            m.fall_rom = 1;
        }
    }
    if (want.Has("B35")) {
        int rom = m.TiltFlags();
        proto.GetTilt(&m.tilt_en, &m.tilt_angle, &m.tilt_pre_dur, &m.tilt_alm_t, &rom, &m.tilt_rstcog,
                      &m.tilt_pre_delay);
        m.tilt_rom = (rom & 1) ? 1 : 0;
        m.tilt_roa = (rom & 2) ? 1 : 0;
        if (m.tilt_en == 0) {
            m.tilt_angle = 30;
            m.tilt_pre_dur = 30;
            m.tilt_pre_delay = 0;
            m.tilt_alm_t = 30;
            m.tilt_rom = 1;
            m.tilt_roa = 1;
            m.tilt_rstcog = 15;
        }
    }
    if (want.Has("B76")) {
        m.nm_pre_delay = 0;
        char s1[kTextSize] = {}, e1[kTextSize] = {}, s2[kTextSize] = {}, e2[kTextSize] = {};
        int wday = m.WeekDayMask();
        proto.ReadNoMovement(&m.nm1_time, s1, e1, &m.nm2_time, s2, e2, &wday, &m.nm_pre_dur, &m.nm_pre_delay);
        m.nm1_start_text = QString::fromLatin1(s1);
        m.nm1_end_text = QString::fromLatin1(e1);
        m.nm2_start_text = QString::fromLatin1(s2);
        m.nm2_end_text = QString::fromLatin1(e2);
        m.SetWeekDays(wday);
    }

    Lines out{buf, cap};
    if (want.Has("B36"))
        out.add(proto.FormatFallDown(out.at(), out.room(), m.fall_en, m.fall_pre_dur, m.fall_alm_t, m.fall_rom,
                                     m.fall_acc, m.fall_pre_delay));
    if (want.Has("B35"))
        out.add(proto.FormatTilt(out.at(), out.room(), m.tilt_en, m.tilt_angle, m.tilt_pre_dur, m.tilt_alm_t,
                                 m.TiltFlags(), m.tilt_rstcog, m.tilt_pre_delay));
    if (want.Has("B76")) {
        const QByteArray s1 = m.nm1_start_text.toLatin1(), e1 = m.nm1_end_text.toLatin1();
        const QByteArray s2 = m.nm2_start_text.toLatin1(), e2 = m.nm2_end_text.toLatin1();
        out.add(proto.FormatNoMovement(out.at(), out.room(), m.nm1_time, s1.constData(), e1.constData(), m.nm2_time,
                                       s2.constData(), e2.constData(), m.WeekDayMask(), m.nm_pre_dur,
                                       m.nm_pre_delay));
    }
    return out.used;
}

int headers(CBatchPages &pages, CProtocol &proto, const Wanted &want, char *buf, int cap)
{
    if (!buf || cap <= 0)
        return 0;
    buf[0] = 0;
    CSMSHeaderLogic &h = pages.Header();
    for (const CSMSHeaderLogic::Kind &k : CSMSHeaderLogic::kReadOrder) {
        if (!want.Has("B26", k.code))
            continue;
        char tip[kTextSize] = {};
        proto.ReadSMSTip(k.code, tip);
        h.*k.text = QString::fromLatin1(tip);
    }
    Lines out{buf, cap};
    for (const CSMSHeaderLogic::Kind &k : CSMSHeaderLogic::kSaveOrder) {
        if (!want.Has("B26", k.code))
            continue;
        const QByteArray text = (h.*k.text).toLatin1();
        out.add(proto.FormatSMSTip(out.at(), out.room(), k.code, text.constData()));
    }
    return out.used;
}

int fences(CBatchPages &pages, CProtocol &proto, const Wanted &want, char *buf, int cap)
{
    if (!buf || cap <= 0)
        return 0;
    buf[0] = 0;
    CGeoFenceLogic &g = pages.Fence();
    for (int i : kFences) {
        if (!want.Has("B19", i))
            continue;
        CGeoFenceLogic::Fence &f = g.fence[i - 1];
        char latlng[kTextSize] = {};
        const CProtocol::Stats before = proto.GetStats();
        proto.GetGoc(i, &f.radius, &f.enter, &f.exit, latlng);
        // Without an answer the numbers stayed as they were; the text must too.
        if (proto.GetStats().unanswered == before.unanswered)
            f.latlng = QString::fromLatin1(latlng);
    }
    int used = 0;
    for (int i : kFences) {
        if (!want.Has("B19", i))
            continue;
        const CGeoFenceLogic::Fence &f = g.fence[i - 1];
        const QByteArray latlng = f.latlng.toLatin1();
        char line[kTextSize];
        const int n = proto.FormatGoc(line, int(sizeof line), i, f.radius, f.enter, f.exit, latlng.constData());
        if (n <= 0)
            continue;  // no line can carry this centre: the export names it
        if (n >= cap - used)
            break;
        memcpy(buf + used, line, size_t(n) + 1);
        used += n;
    }
    return used;
}

int alarms(CBatchPages &pages, CProtocol &proto, const Wanted &want, char *buf, int cap)
{
    if (!buf || cap <= 0)
        return 0;
    buf[0] = 0;
    CAlarmLogic &a = pages.Alarm();
    for (int k = 0; k < CAlarmLogic::kKinds; ++k) {
        if (!want.Has("B23", CAlarmLogic::kCodes[k]))
            continue;
        const CProtocol::Stats before = proto.GetStats();
        // ReadSAL also returns 1 for a silent tracker, with the record untouched.
        if (proto.ReadSAL(CAlarmLogic::kCodes[k], a.record[k]) && proto.GetStats().unanswered == before.unanswered)
            a.known[k] = true;
        if (a.known[k])
            memcpy(a.check[k], a.record[k], sizeof a.check[k]);
    }
    Lines out{buf, cap};
    for (int k = 0; k < CAlarmLogic::kKinds; ++k) {
        if (!want.Has("B23", CAlarmLogic::kCodes[k]) || !a.known[k])
            continue;
        const int n = proto.FormatSAL(out.at(), out.room(), CAlarmLogic::kCodes[k], a.record[k]);
        if (n <= 0)
            break;
        out.add(n);
    }
    return out.used;
}

} // namespace

ReadBackResult ReadBack(CProtocol &proto, IPageFeedback &fb, const QStringList &keys, const BatchProgress &progress)
{
    const Wanted want(keys);
    CBatchPages pages(proto, fb);
    QStringList notExported;
    const bool serverReads = want.Has("B00") || want.Has("B02");
    // Requests per page; the model check is one more for the server lines.
    const int requests[kExportPageCount] = {
        (serverReads ? 1 : 0) + want.Count({"B00", "B02", "B01", "B03"}),
        want.Count({"B14", "B71", "B70", "B29", "B10"}),
        want.Count({"B74", "B73", "B72", "B75", "B32", "B11"}) + want.Count("B31", kSosIndexes),
        want.Count({"B36", "B35", "B76"}),
        want.Count("B26", kAlarmKinds),
        want.Count("B19", kFences),
        want.Count("B23", kAlarmKinds),
    };
    const std::vector<std::function<int(char *, int)>> shares = {
        [&](char *b, int n) { return gprs(pages, proto, want, &notExported, b, n); },
        [&](char *b, int n) { return sys(pages, proto, want, b, n); },
        [&](char *b, int n) { return phone(pages, proto, want, b, n); },
        [&](char *b, int n) { return motion(pages, proto, want, b, n); },
        [&](char *b, int n) { return headers(pages, proto, want, b, n); },
        [&](char *b, int n) { return fences(pages, proto, want, b, n); },
        [&](char *b, int n) { return alarms(pages, proto, want, b, n); },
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
