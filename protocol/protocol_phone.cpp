// Phone commands: SOS numbers and what each may do, the incoming-call
// reminder, the SOS dial interval, auto answer, the favourite caller and the
// self-defined volume.
#include "familyutil.h"
#include "protocol.h"
#include "setlimits.h"

#include <cstring>

namespace {
using Line = CProtocol::CommandLine;

// Leading digits (with an optional plus sign) of a number the user typed;
// the export line keeps only these.
int leadingDigits(const char *text) { return text ? CountDigits(text, int(strnlen(text, 32))) : 0; }

// The set command of each family, shared by its Set and its Format.
// Each SOS number goes out as its first keep[k] bytes; a negative count
// (printf's "no precision") sends it whole.
Line sosLine(const char *const sos[3], const int keep[3])
{
    return CProtocol::MakeLine("#B11,%.*s,%.*s,%.*s\r\n", keep[0], OrEmpty(sos[0]), keep[1], OrEmpty(sos[1]), keep[2],
                               OrEmpty(sos[2]));
}
Line sosFlagLine(int index, int two_way, int monitor, int pos_sms)
{
    return CProtocol::MakeLine("#B31,%d,%d,%d,%d\r\n", index, two_way, monitor, pos_sms);
}
Line callReminderLine(int type, int all_in) { return CProtocol::MakeLine("#B72,%d,%d\r\n", type, WireFlag(all_in)); }
Line sosIntervalLine(int seconds) { return CProtocol::MakeLine("#B73,%d\r\n", seconds); }
Line autoPickLine(int pick) { return CProtocol::MakeLine("#B74,%d\r\n", WireFlag(pick)); }
Line favCallerLine(const char *favcaller) { return CProtocol::MakeLine("#B75,%s\r\n", favcaller); }
Line volLine(int speaker, int mic, int fix)
{
    return CProtocol::MakeLine("#B32,%d,%d,%d\r\n", speaker, mic, WireFlag(fix));
}
}  // namespace

// ---- B11 SOS numbers -------------------------------------------------------

int CProtocol::SetSOS(const char *sos1, const char *sos2, const char *sos3)
{
    if (!sos1 || !sos2 || !sos3)
        return 0;
    const char *const sos[3] = {sos1, sos2, sos3};
    const int whole[3] = {-1, -1, -1};
    return SetCommand(1, "SetSOSEcho[%d]:%s", Trace::Answer, sosLine(sos, whole));
}

int CProtocol::ReadSOS(TextDest sos1, TextDest sos2, TextDest sos3)
{
    if (!sos1 || !sos2 || !sos3)
        return 0;
    char rx_buf[kBufSize];
    // The first two numbers run to the next comma, at most as long as the
    // page takes a number (an international number with its prefix is
    // longer than 16); the last one only as far as its digits go, so the
    // line end stays out.
    constexpr int kMaxFirst = kMaxSosNumber;
    const TextDest dests[] = {sos1, sos2, sos3};
    AnswerSpan numbers[3];
    bool missing = false;
    const int n = Query(
        rx_buf, 1,
        [&](const AnswerFields &a) {
            missing = a.Count() < 3;
            if (missing)
                return false;
            numbers[0] = a.Field(1);
            numbers[1] = a.Field(2);
            const AnswerSpan third = a.Field(3);
            numbers[2] = {third.data, CountDigits(third.data, third.length)};
            for (int k = 0; k < 3; ++k)
                if ((k < 2 && ValueLength(numbers[k]) > kMaxFirst) || !ValueFits(dests[k], numbers[k]))
                    return false;
            return true;
        },
        "#C04,B11\r\n");
    if (n < 0)
        return 0;
    if (n == 0 && missing)
        return 0;
    for (int k = 0; n > 0 && k < 3; ++k)
        TakeValue(dests[k], numbers[k]);
    TraceAnswer("ReadSOSEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatSOS(char *buf, int cap, const char *sos1, const char *sos2, const char *sos3)
{
    if (!buf || cap <= 0)
        return 0;
    const char *const sos[3] = {sos1, sos2, sos3};
    const int digits[3] = {leadingDigits(sos1), leadingDigits(sos2), leadingDigits(sos3)};
    return FormatLine(buf, cap, sosLine(sos, digits));
}

// ---- B31 SOS flags -----------------------------------------------------------

int CProtocol::SetSOSFlag(int index, const int *record)
{
    if (index < SetLimits::kSosIndexMin || index > SetLimits::kSosIndexMax || !record)
        return 0;
    // Only an exact 1 grants a right; anything else is taken as "no".
    return SetCommand(6, "SetSOSFlagEcho[%d]:%s", Trace::Answer,
                      sosFlagLine(index, WireFlagExact(record[0]), WireFlagExact(record[1]), WireFlagExact(record[2])));
}

int CProtocol::ReadSOSFlag(int index, int *record)
{
    if (index < SetLimits::kSosIndexMin || index > SetLimits::kSosIndexMax || !record)
        return 0;
    char rx_buf[kBufSize];
    // The repeated index, then the three flags.
    int v[4] = {};
    const int n = QueryNumbers(rx_buf, 2, v, 4, "#C04,B31,%d\r\n", index);
    if (n < 0)
        return 0;
    for (int i = 0; n > 0 && i < 3; ++i)
        record[i] = WireFlag(v[i + 1]);
    TraceAnswer("ReadSOSFlagEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatSOSFlag(char *buf, int cap, int index, const int *record)
{
    if (!buf || !record)
        return 0;
    return FormatLine(buf, cap, sosFlagLine(index, record[0], record[1], record[2]));
}

// ---- B72 call reminder -------------------------------------------------------

int CProtocol::SetCallReminder(int type, int all_in)
{
    return SetCommand(1, "SetCallReminder[%d]:%s", Trace::Answer, callReminderLine(type, all_in));
}

int CProtocol::GetCallReminder(int *type, int *all_in)
{
    if (!type)
        return 0;
    char rx_buf[kBufSize];
    int v[2] = {};
    const int n = QueryNumbers(rx_buf, 1, v, 2, "#C04,B72\r\n");
    if (n < 0)
        return 0;
    if (n > 0) {
        *type = v[0];
        if (all_in)
            *all_in = WireFlag(v[1]);
    }
    TraceAnswer("GetCallReminder[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatCallReminder(char *buf, int cap, int type, int all_in)
{
    return FormatLine(buf, cap, callReminderLine(type, all_in));
}

// ---- B73 SOS dial interval ---------------------------------------------------

int CProtocol::SetSOSInterval(int seconds)
{
    return SetCommand(1, "SetSOSInterval[%d]:%s", Trace::Answer, sosIntervalLine(seconds));
}

int CProtocol::GetSOSInterval(int *seconds)
{
    if (!seconds)
        return 0;
    char rx_buf[kBufSize];
    const int n = QueryNumbers(rx_buf, 1, seconds, 1, "#C04,B73\r\n");
    if (n < 0)
        return 0;
    // Only the unanswered request is worth a trace line here.
    if (n == 0) {
        TraceAnswer("GetSOSInterval[%d]:%s", n, rx_buf);
        return 0;
    }
    return 1;
}

int CProtocol::FormatSOSInterval(char *buf, int cap, int seconds)
{
    return FormatLine(buf, cap, sosIntervalLine(seconds));
}

// ---- B74 auto answer ---------------------------------------------------------

int CProtocol::SetAutoPick(int pick) { return SetCommand(1, "SetAutoPick[%d]:%s", Trace::Answer, autoPickLine(pick)); }

int CProtocol::ReadAutoPick(int *pick)
{
    if (!pick)
        return 0;
    PauseMs(200);
    char rx_buf[kBufSize];
    int value = 0;
    const int n = QueryNumbers(rx_buf, 1, &value, 1, "#C04,B74\r\n");
    if (n < 0)
        return 0;
    if (n > 0)
        *pick = WireFlag(value);
    TraceAnswer("ReadAutoPick[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatAutoPick(char *buf, int cap, int pick) { return FormatLine(buf, cap, autoPickLine(pick)); }

// ---- B75 favourite caller ----------------------------------------------------

int CProtocol::SetFavCaller(const char *favcaller)
{
    if (!favcaller)
        return 0;
    return SetCommand(1, "SetFavCaller[%d]:%s", Trace::Answer, favCallerLine(favcaller));
}

int CProtocol::ReadFavCaller(TextDest favcaller)
{
    if (!favcaller)
        return 0;
    PauseMs(200);
    char rx_buf[kBufSize];
    // The number up to the first white space; none is an empty one.
    AnswerSpan word;
    const int n = Query(
        rx_buf, 1,
        [&](const AnswerFields &a) {
            word = a.Word(1);
            return a.Count() >= 1 && ValueFits(favcaller, word);
        },
        "#C04,B75\r\n");
    if (n < 0)
        return 0;
    if (n > 0 && word.length > 0)
        TakeValue(favcaller, word);
    TraceAnswer("ReadFavCaller[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatFavCaller(char *buf, int cap, const char *favcaller)
{
    if (!favcaller)
        return 0;
    return FormatLine(buf, cap, favCallerLine(favcaller));
}

// ---- B32 volume --------------------------------------------------------------

int CProtocol::SetVol(int speaker, int mic, int fix)
{
    return SetCommand(1, "SetVol[%d]:%s", Trace::Answer, volLine(speaker, mic, fix));
}

int CProtocol::GetVol(int *speaker, int *mic, int *fix)
{
    if (!speaker || !mic)
        return 0;
    PauseMs(200);
    char rx_buf[kBufSize];
    int v[3] = {};
    const int n = QueryNumbers(rx_buf, 1, v, 3, "#C04,B32\r\n");
    if (n < 0)
        return 0;
    if (n > 0) {
        *speaker = v[0];
        *mic = v[1];
        if (fix)
            *fix = WireFlag(v[2]);
    }
    TraceAnswer("GetVol[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatVol(char *buf, int cap, int speaker, int mic, int fix)
{
    return FormatLine(buf, cap, volLine(speaker, mic, fix));
}
