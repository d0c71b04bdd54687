// Main-parameter commands: SMS password (B10), time zone (B14), key
// functions (B70), positioning order (B71) and motion sensitivity (B29).
#include "protocol.h"
#include "setlimits.h"

#include <cstring>

namespace {
using Line = CProtocol::CommandLine;

// The set command of each family, shared by its Set and its Format.
Line pwdLine(const char *pwd) { return CProtocol::MakeLine("#B10,%s\r\n", pwd); }
Line zoneLine(int zone) { return CProtocol::MakeLine("#B14,%d\r\n", zone); }
Line keyFuncLine(int hangup, int pwroff, int long_v)
{
    // Each comparison yields 0 or 1, so any non-zero setting is sent as 1: keyFuncLine(5, 0, 1)
    // gives "#B70,1,0,1". GetKeyFunc applies the same reduction to what it reads.
    return CProtocol::MakeLine("#B70,%d,%d,%d\r\n", hangup != 0, pwroff != 0, long_v != 0);
}
Line gpsWifiSeqLine(int gps_wifi_seq) { return CProtocol::MakeLine("#B71,%d\r\n", gps_wifi_seq); }
Line accLevelLine(int move_stop, int reset_motion)
{
    return CProtocol::MakeLine("#B29,%d,%d\r\n", move_stop, reset_motion);
}
}  // namespace

// ---- B10 SMS password ------------------------------------------------------

int CProtocol::SetPWD(const char *pwd)
{
    if (!pwd)
        return 0;
    // The command contains the password, so it is marked Secret, as is the answer in ReadPWD. The
    // two marks belong together; the other families in this file use Trace::Answer.
    return SetCommand(1, "SetPWDEcho[%d]:%s", Trace::Secret, pwdLine(pwd));
}

int CProtocol::ReadPWD(TextDest pwd)
{
    if (!pwd)
        return 0;
    PauseMs(200);
    char rx_buf[kBufSize];
    // The password is exactly six characters: a shorter one arrives
    // zero-padded, a longer one cut; an empty word reads as empty.
    AnswerSpan word;
    const int n = Query(
        rx_buf, 1,
        [&](const AnswerFields &a) {
            if (a.Count() < 1)
                return false;
            word = a.Word(1);
            // The cut to six has to come before ValueFits, or a longer word would be judged by its
            // full length. "12345678" is reduced to six characters and "1234" keeps its four.
            word.length = ValueLength(word) < 6 ? ValueLength(word) : 6;
            return ValueFits(pwd, word);
        },
        "#C04,B10\r\n");
    if (n < 0)
        return 0;
    if (n > 0) {
        // The clearing covers up to six characters plus the terminator, less if the destination is
        // smaller: a room of 10 clears 7 bytes, a room of 4 clears 5. It must precede TakeValue,
        // or it would wipe the password just stored. After "1234" the bytes 4 to 6 are zero.
        const int pad = pwd.room() < 6 ? pwd.room() : 6;
        memset(pwd.data, 0, std::size_t(pad) + 1);
        TakeValue(pwd, word);
    }
    TraceAnswer("ReadPWDEcho[%d]:%s", n, rx_buf, Trace::Secret);
    return 1;
}

int CProtocol::FormatPWD(char *buf, int cap, const char *pwd)
{
    // pwd is tested here because pwdLine prints it with %s, which must not be given a null
    // pointer.
    if (!buf || !pwd)
        return 0;
    return FormatLine(buf, cap, pwdLine(pwd));
}

// ---- B14 time zone ---------------------------------------------------------

int CProtocol::SetZone(int zone)
{
    // Both limits are themselves valid zones. FormatZone does not apply them, so it also writes a
    // zone that this function would refuse.
    if (zone < SetLimits::kZoneMin || zone > SetLimits::kZoneMax)
        return 0;
    return SetCommand(1, "SetZoneEcho[%d]:%s", Trace::Answer, zoneLine(zone));
}

int CProtocol::ReadZone(int *zone)
{
    if (!zone)
        return 0;
    char rx_buf[kBufSize];
    const int n = QueryNumbers(rx_buf, 1, zone, 1, "#C04,B14\r\n");
    if (n < 0)
        return 0;
    TraceAnswer("ReadZoneEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatZone(char *buf, int cap, int zone) { return FormatLine(buf, cap, zoneLine(zone)); }

// ---- B70 key functions -----------------------------------------------------

int CProtocol::SetKeyFunc(int hangup, int pwroff, int long_v)
{
    return SetCommand(1, "SetKeyFunc[%d]:%s", Trace::Answer, keyFuncLine(hangup, pwroff, long_v));
}

int CProtocol::GetKeyFunc(int *hangup, int *pwroff, int *long_v)
{
    char rx_buf[kBufSize];
    int values[3] = {};
    const int n = QueryNumbers(rx_buf, 1, values, 3, "#C04,B70\r\n");
    if (n < 0)
        return 0;
    if (n > 0) {
        // The order of this table must match the wire order in keyFuncLine, since values[i] is
        // stored through dests[i]. A null entry is skipped, so the caller may ask for just some of
        // the three.
        int *dests[3] = {hangup, pwroff, long_v};
        for (int i = 0; i < 3; ++i) {
            if (dests[i])
                *dests[i] = values[i] != 0;
        }
    }
    TraceAnswer("GetKeyFunc[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatKeyFunc(char *buf, int cap, int hangup, int pwroff, int long_v)
{
    return FormatLine(buf, cap, keyFuncLine(hangup, pwroff, long_v));
}

// ---- B71 positioning order -------------------------------------------------

int CProtocol::SetGPSWIFISeq(int gps_wifi_seq)
{
    return SetCommand(1, "SetGPSWIFISeq[%d]:%s", Trace::Answer, gpsWifiSeqLine(gps_wifi_seq));
}

int CProtocol::GetGPSWIFISeq(int *gps_wifi_seq)
{
    if (!gps_wifi_seq)
        return 0;
    char rx_buf[kBufSize];
    const int n = QueryNumbers(rx_buf, 1, gps_wifi_seq, 1, "#C04,B71\r\n");
    if (n < 0)
        return 0;
    TraceAnswer("GetGPSWIFISeq[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatGPSWIFISeq(char *buf, int cap, int gps_wifi_seq)
{
    return FormatLine(buf, cap, gpsWifiSeqLine(gps_wifi_seq));
}

// ---- B29 motion sensitivity ------------------------------------------------

int CProtocol::SetAccLevel(int move_stop, int reset_motion)
{
    return SetCommand(1, "SetAccLevel[%d]:%s", Trace::Answer, accLevelLine(move_stop, reset_motion));
}

int CProtocol::GetAccLevel(int *move_stop, int *reset_motion)
{
    // Both pointers are required even though the answer may bring one value, because it is not
    // known before the query whether the second will come.
    if (!move_stop || !reset_motion)
        return 0;
    PauseMs(200);
    char rx_buf[kBufSize];
    // The reset-on-motion value may be missing; the move/stop one may not.
    int v[2] = {};
    bool both = false;
    const int n = Query(
        rx_buf, 1,
        [&](const AnswerFields &a) {
            both = a.Count() >= 2;
            // A lone first number is accepted, but a second field that is present and not a number
            // rejects the whole answer. An answer of 3 sets v[0] to 3 and leaves both false.
            return a.Number(1, &v[0]) && (!both || a.Number(2, &v[1]));
        },
        "#C04,B29\r\n");
    if (n < 0)
        return 0;
    if (n > 0) {
        *move_stop = v[0];
        // Without a second field the caller's *reset_motion is kept. Copying v[1] regardless would
        // replace it with the initial 0, which could not be told from a real 0.
        if (both)
            *reset_motion = v[1];
    }
    TraceAnswer("GetAccLevel[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatAccLevel(char *buf, int cap, int move_stop, int reset_motion)
{
    return FormatLine(buf, cap, accLevelLine(move_stop, reset_motion));
}
