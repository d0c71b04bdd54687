// Phone commands: SOS numbers and what each may do, the incoming-call
// reminder, the SOS dial interval, auto answer, the favourite caller and the
// self-defined volume.
#include "familyutil.h"
#include "protocol.h"
#include "setlimits.h"

#include <cstring>

namespace {
// Leading digits (with an optional plus sign) of a number the user typed;
// the export line keeps only these.
int leadingDigits(const char *text) { return text ? CountDigits(text, int(strnlen(text, 32))) : 0; }
} // namespace

// ---- B11 SOS numbers -------------------------------------------------------

int CProtocol::SetSOS(const char *sos1, const char *sos2, const char *sos3)
{
    if (!sos1 || !sos2 || !sos3)
        return 0;
    return SetCommand(1, "SetSOSEcho[%d]:%s", Trace::Answer, "#B11,%s,%s,%s\r\n", sos1, sos2, sos3);
}

int CProtocol::ReadSOS(TextDest sos1, TextDest sos2, TextDest sos3)
{
    if (!sos1 || !sos2 || !sos3)
        return 0;
    char rx_buf[kBufSize];
    // The first two numbers run to the next comma, at most 16 characters;
    // the last one only as far as its digits go, so the line end stays out.
    constexpr int kMaxFirst = 16;
    const TextDest dests[] = {sos1, sos2, sos3};
    AnswerSpan numbers[3];
    bool missing = false;
    const int n = Query(rx_buf, 1, [&](const AnswerFields &a) {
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
    }, "#C04,B11\r\n");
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
    return FormatLine(buf, cap, "#B11,%.*s,%.*s,%.*s\r\n", leadingDigits(sos1), OrEmpty(sos1), leadingDigits(sos2),
                      OrEmpty(sos2), leadingDigits(sos3), OrEmpty(sos3));
}

// ---- B31 SOS flags -----------------------------------------------------------

int CProtocol::SetSOSFlag(int index, const int *record)
{
    if (index < SetLimits::kSosIndexMin || index > SetLimits::kSosIndexMax || !record)
        return 0;
    // Only an exact 1 grants a right; anything else is taken as "no".
    return SetCommand(6, "SetSOSFlagEcho[%d]:%s", Trace::Answer, "#B31,%d,%d,%d,%d\r\n", index, WireFlagExact(record[0]),
                      WireFlagExact(record[1]), WireFlagExact(record[2]));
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
    return FormatLine(buf, cap, "#B31,%d,%d,%d,%d\r\n", index, record[0], record[1], record[2]);
}

// ---- B72 call reminder -------------------------------------------------------

int CProtocol::SetCallReminder(int type, int all_in)
{
    return SetCommand(1, "SetCallReminder[%d]:%s", Trace::Answer, "#B72,%d,%d\r\n", type, WireFlag(all_in));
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
    return FormatLine(buf, cap, "#B72,%d,%d\r\n", type, WireFlag(all_in));
}

// ---- B73 SOS dial interval ---------------------------------------------------

int CProtocol::SetSOSInterval(int seconds)
{
    return SetCommand(1, "SetSOSInterval[%d]:%s", Trace::Answer, "#B73,%d\r\n", seconds);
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
    return FormatLine(buf, cap, "#B73,%d\r\n", seconds);
}

// ---- B74 auto answer ---------------------------------------------------------

int CProtocol::SetAutoPick(int pick)
{
    return SetCommand(1, "SetAutoPick[%d]:%s", Trace::Answer, "#B74,%d\r\n", WireFlag(pick));
}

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

int CProtocol::FormatAutoPick(char *buf, int cap, int pick)
{
    return FormatLine(buf, cap, "#B74,%d\r\n", WireFlag(pick));
}

// ---- B75 favourite caller ----------------------------------------------------

int CProtocol::SetFavCaller(const char *favcaller)
{
    if (!favcaller)
        return 0;
    return SetCommand(1, "SetFavCaller[%d]:%s", Trace::Answer, "#B75,%s\r\n", favcaller);
}

int CProtocol::ReadFavCaller(TextDest favcaller)
{
    if (!favcaller)
        return 0;
    PauseMs(200);
    char rx_buf[kBufSize];
    // The number up to the first white space; none is an empty one.
    AnswerSpan word;
    const int n = Query(rx_buf, 1, [&](const AnswerFields &a) {
        word = a.Word(1);
        return a.Count() >= 1 && ValueFits(favcaller, word);
    }, "#C04,B75\r\n");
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
    return FormatLine(buf, cap, "#B75,%s\r\n", favcaller);
}

// ---- B32 volume --------------------------------------------------------------

int CProtocol::SetVol(int speaker, int mic, int fix)
{
    return SetCommand(1, "SetVol[%d]:%s", Trace::Answer, "#B32,%d,%d,%d\r\n", speaker, mic, WireFlag(fix));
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
    return FormatLine(buf, cap, "#B32,%d,%d,%d\r\n", speaker, mic, WireFlag(fix));
}
