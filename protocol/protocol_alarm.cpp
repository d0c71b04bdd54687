// Motion, alarm, header and fence commands: fall-down and tilt detectors,
// the no-movement watch, the actions and SMS header of each alarm, and the
// geo-fences.
#include "familyutil.h"
#include "protocol.h"

#include <cstring>
#include <initializer_list>

namespace {

// Optional trailing number: the one after the k-th comma, when the answer
// has that comma. It ends at the first non-digit, normally the line end.
void readTrailingNumber(const char *rx, int len, int k, int *dest)
{
    int pos = 0;
    if (!dest || !FindSeparator(rx, ',', k, len, &pos))
        return;
    const int rest = len - pos - 1;
    *dest = ReadDecField(rx + pos + 1, rest < 10 ? rest : 10, 0);
}

// Weekday mask to the digits the tracker expects: bit d is the digit d.
void weekdayText(int mask, char (&text)[8])
{
    int n = 0;
    for (int d = 1; d <= 7; ++d)
        if (mask & (1 << d))
            text[n++] = char('0' + d);
    text[n] = 0;
}

// One action flag of a B23 answer: only a '0' clears it; the line end and
// the end of the answer count as set.
int actionFlag(const char *rx, int len, int i) { return i < len && rx[i] == '0' ? 0 : 1; }

// Enter and exit flags travel as one fence mode.
int fenceMode(int enter, int exit) { return WireFlag(enter) * 2 + WireFlag(exit); }

// How a detector answer's field reaches its destination.
enum class Take {
    Value,
    Flag,
    Delay,  // a switched-off detector (first field 0) shows no delays
};
struct DetectorField {
    int *dest;
    Take take;
};

// Stores the first `got` fields of v, in order, into the non-null
// destinations.
void storeDetector(const int *v, int got, std::initializer_list<DetectorField> fields)
{
    const bool on = v[0] != 0;
    int i = 0;
    for (const DetectorField &f : fields) {
        if (i >= got)
            break;
        if (f.dest)
            *f.dest = f.take == Take::Flag ? WireFlag(v[i]) : (f.take == Take::Delay && !on) ? 0 : v[i];
        ++i;
    }
}
} // namespace

// ---- B36 fall down -----------------------------------------------------------

int CProtocol::SetFallDown(int en, int pre_a, int alm_t, int rom, int acc, int pre_delay)
{
    return SetCommand(1, "SetFallDown[%d]:%s", Trace::Answer, "#B36,%d,%d,%d,%d,%d,%d\r\n", WireFlag(en), pre_a, alm_t,
                      WireFlag(rom), acc, pre_delay);
}

int CProtocol::GetFallDown(int *en, int *pre_a, int *alm_t, int *rom, int *acc, int *pre_delay)
{
    char rx_buf[kBufSize];
    const int n = Request(rx_buf, 1, "#C04,B36\r\n");
    if (n < 0)
        return 0;
    if (n > 0) {
        int v[5] = {};
        const int got = ScanAnswer(rx_buf, n, "#B36,%d,%d,%d,%d,%d", {&v[0], &v[1], &v[2], &v[3], &v[4]});
        storeDetector(v, got,
                      {{en, Take::Flag}, {pre_a, Take::Delay}, {alm_t, Take::Delay}, {rom, Take::Flag},
                       {acc, Take::Value}});
        readTrailingNumber(rx_buf, AnswerLength(rx_buf, n), 6, pre_delay);
    }
    TraceAnswer("GetFallDown[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatFallDown(char *buf, int cap, int en, int pre_a, int alm_t, int rom, int acc, int pre_delay)
{
    return FormatLine(buf, cap, "#B36,%d,%d,%d,%d,%d,%d\r\n", WireFlag(en), pre_a, alm_t, WireFlag(rom), acc, pre_delay);
}

// ---- B35 tilt ----------------------------------------------------------------

int CProtocol::SetTilt(int en, int angle, int pre_a, int alm_t, int rom, int rstcog, int pre_delay)
{
    return SetCommand(1, "SetTilt[%d]:%s", Trace::Answer, "#B35,%d,%d,%d,%d,%d,%d,%d\r\n", WireFlag(en), angle, pre_a,
                      alm_t, rom, rstcog, pre_delay);
}

int CProtocol::GetTilt(int *en, int *angle, int *pre_a, int *alm_t, int *rom, int *rstcog, int *pre_delay)
{
    char rx_buf[kBufSize];
    const int n = Request(rx_buf, 1, "#C04,B35\r\n");
    if (n < 0)
        return 0;
    if (n > 0) {
        int v[6] = {};
        const int got =
            ScanAnswer(rx_buf, n, "#B35,%d,%d,%d,%d,%d,%d", {&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]});
        // rom keeps both reset bits.
        storeDetector(v, got,
                      {{en, Take::Flag}, {angle, Take::Value}, {pre_a, Take::Delay}, {alm_t, Take::Delay},
                       {rom, Take::Value}, {rstcog, Take::Value}});
        readTrailingNumber(rx_buf, AnswerLength(rx_buf, n), 7, pre_delay);
    }
    TraceAnswer("GetTilt[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatTilt(char *buf, int cap, int en, int angle, int pre_a, int alm_t, int rom, int rstcog,
                          int pre_delay)
{
    return FormatLine(buf, cap, "#B35,%d,%d,%d,%d,%d,%d,%d\r\n", WireFlag(en), angle, pre_a, alm_t, rom, rstcog,
                      pre_delay);
}

// ---- B76 no movement ---------------------------------------------------------

int CProtocol::SetNoMovement(int time1, const char *nm1_start, const char *nm1_end, int time2, const char *nm2_start,
                             const char *nm2_end, int wday, int pre_dur, int pre_delay)
{
    char days[8];
    weekdayText(wday, days);
    return SetCommand(1, "SetNoMovement[%d]:%s", Trace::Answer, "#B76,%d,%s,%s,%d,%s,%s,%s,%d,%d\r\n", time1,
                      OrEmpty(nm1_start), OrEmpty(nm1_end), time2, OrEmpty(nm2_start), OrEmpty(nm2_end), days, pre_dur,
                      pre_delay);
}

int CProtocol::ReadNoMovement(int *time1, TextDest nm1_start, TextDest nm1_end, int *time2, TextDest nm2_start,
                              TextDest nm2_end, int *wday, int *pre_dur, int *pre_delay)
{
    PauseMs(200);
    char rx_buf[kBufSize];
    const int n = Request(rx_buf, 1, "#C04,B76\r\n");
    if (n < 0)
        return 0;
    if (n > 0) {
        char days[10] = {};
        const int got = ScanAnswer(rx_buf, n, "#B76,%d,%[^,],%[^,],%d,%[^,],%[^,],%[^,],%d",
                                   {time1, nm1_start, nm1_end, time2, nm2_start, nm2_end, TextDest(days), pre_dur});
        if (days[0]) {
            if (wday) {
                *wday = 0;
                for (const char *c = days; *c; ++c)
                    if (*c >= '0' && *c <= '9')  // the line end or junk sets no day
                        *wday |= 1 << (*c - '0');
            }
        } else if (got >= 6) {
            // No weekday field: the watch runs every day, and the second
            // window's end may have taken the line end with it.
            if (wday)
                *wday = -1;
            if (nm2_end) {
                char *c = nm2_end.data;
                int i = 0;
                while (i < nm2_end.room() && ((c[i] >= '0' && c[i] <= '9') || c[i] == ':'))
                    ++i;
                c[i] = 0;
            }
        }
        readTrailingNumber(rx_buf, AnswerLength(rx_buf, n), 9, pre_delay);
    }
    TraceAnswer("ReadNoMovement[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatNoMovement(char *buf, int cap, int time1, const char *nm1_start, const char *nm1_end, int time2,
                                const char *nm2_start, const char *nm2_end, int wday, int pre_dur, int pre_delay)
{
    char days[8];
    weekdayText(wday, days);
    return FormatLine(buf, cap, "#B76,%d,%s,%s,%d,%s,%s,%s,%d,%d\r\n", time1, OrEmpty(nm1_start), OrEmpty(nm1_end),
                      time2, OrEmpty(nm2_start), OrEmpty(nm2_end), days, pre_dur, pre_delay);
}

// ---- B23 alarm actions -------------------------------------------------------

int CProtocol::SetSAL(int code, const int *record)
{
    if (code == 0)
        return SetCommand(6, "SetSALEcho[%d]:%s", Trace::Answer, "#B23\r\n");
    if (!record)
        return SetCommand(6, "SetSALEcho[%d]:%s", Trace::Answer, "#B23,%d\r\n", code);
    const int *r = record;
    return SetCommand(6, "SetSALEcho[%d]:%s", Trace::Answer, "#B23,%d,%d%d%d%d,%d%d%d,%d%d%d\r\n", code, WireFlag(r[0]),
                      WireFlag(r[1]), WireFlag(r[2]), WireFlag(r[3]), WireFlag(r[4]), WireFlag(r[5]), WireFlag(r[6]), WireFlag(r[7]), WireFlag(r[8]),
                      WireFlag(r[9]));
}

int CProtocol::ReadSAL(int code, int *record)
{
    if (code == 0 || !record)
        return 0;
    char rx_buf[kBufSize];
    const int n = Request(rx_buf, 3, "#C04,B23,%d\r\n", code);
    if (n < 0)
        return 0;
    if (n > 0) {
        const int len = AnswerLength(rx_buf, n);
        int pos = 0;
        if (!FindSeparator(rx_buf, ',', 2, len, &pos))
            return 0;
        int f[10];
        for (int i = 0; i < 4; ++i)
            f[i] = actionFlag(rx_buf, len, pos + 1 + i);
        // SOS numbers 2 and 3 do what number 1 does unless told otherwise.
        for (int i = 0; i < 3; ++i)
            f[4 + i] = f[7 + i] = f[1 + i];
        if (FindSeparator(rx_buf, ',', 3, len, &pos)) {
            for (int i = 0; i < 3; ++i)
                f[4 + i] = actionFlag(rx_buf, len, pos + 1 + i);
            if (FindSeparator(rx_buf, ',', 4, len, &pos))
                for (int i = 0; i < 3; ++i)
                    f[7 + i] = actionFlag(rx_buf, len, pos + 1 + i);
        }
        memcpy(record, f, sizeof f);
    }
    TraceAnswer("ReadSALEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatSAL(char *buf, int cap, int code, const int *record)
{
    if (!buf || !record)
        return 0;
    const int *r = record;
    return FormatLine(buf, cap, "#B23,%d,%d%d%d%d,%d%d%d,%d%d%d\r\n", code, WireFlag(r[0]), WireFlag(r[1]), WireFlag(r[2]),
                      WireFlag(r[3]), WireFlag(r[4]), WireFlag(r[5]), WireFlag(r[6]), WireFlag(r[7]), WireFlag(r[8]), WireFlag(r[9]));
}

// ---- B26 SMS headers ---------------------------------------------------------

int CProtocol::SetSMSTip(int code, const char *header)
{
    if (code == 0)
        return SetCommand(6, "SetSMSTipEcho[%d]:%s", Trace::Answer, "#B26\r\n");
    if (!header)
        return SetCommand(6, "SetSMSTipEcho[%d]:%s", Trace::Answer, "#B26,%d\r\n", code);
    return SetCommand(6, "SetSMSTipEcho[%d]:%s", Trace::Answer, "#B26,%d,%s\r\n", code, header);
}

int CProtocol::ReadSMSTip(int code, TextDest header)
{
    if (code == 0 || !header)
        return 0;
    char rx_buf[kBufSize];
    const int n = Request(rx_buf, 3, "#C04,B26,%d\r\n", code);
    if (n < 0)
        return 0;
    if (n > 0) {
        const int len = AnswerLength(rx_buf, n);
        int pos = 0;
        if (!FindSeparator(rx_buf, ',', 2, len, &pos))
            return 0;
        // The header runs to the line end and may hold commas.
        const char *text = rx_buf + pos + 1;
        int count = 0;
        while (count < len - pos - 1 && text[count] != '\r')
            ++count;
        CopyText(header, text, count);
    }
    TraceAnswer("ReadSMSTipEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatSMSTip(char *buf, int cap, int code, const char *header)
{
    if (!buf || !header)
        return 0;
    // The same line the Set would send for this code.
    if (code == 0)
        return FormatLine(buf, cap, "#B26\r\n");
    return FormatLine(buf, cap, "#B26,%d,%s\r\n", code, header);
}

// ---- B19 geo-fences ----------------------------------------------------------

int CProtocol::SetGoc(int fence, int radius, int enter, int exit, const char *latlng)
{
    if (!latlng)
        return 0;
    // No radius or no direction to watch: the fence is cleared.
    if (radius == 0 || (!enter && !exit))
        return SetCommand(5, "SetGoc[%d]:%s", Trace::Answer, "#B19,%d\r\n", fence);
    return SetCommand(5, "SetGoc[%d]:%s", Trace::Answer, "#B19,%d,%d,%d,%s\r\n", fence, fenceMode(enter, exit), radius,
                      latlng);
}

int CProtocol::GetGoc(int fence, int *radius, int *enter, int *exit, TextDest latlng)
{
    if (!latlng)
        return 0;
    PauseMs(200);
    char rx_buf[kBufSize];
    const int n = Request(rx_buf, 1, "#C04,B19,%d\r\n", fence);
    if (n < 0)
        return 0;
    if (n > 0) {
        char tx_buf[kBufSize] = {};  // scratch for the text after the fence number
        int number = 0;
        ScanAnswer(rx_buf, n, "#B19,%d,%s", {&number, tx_buf});
        if (strncmp(tx_buf, "EMPTY", 5) == 0) {
            for (int *dest : {radius, enter, exit})
                if (dest)
                    *dest = 0;
            CopyText(latlng, "0.0,0.0", 7);
        } else {
            int mode = 0;
            int rad = 0;
            const int got = ScanAnswer(rx_buf, n, "#B19,%d,%d,%d,%[^\r]", {&number, &mode, &rad, latlng});
            if (got >= 2) {
                if (enter)
                    *enter = (mode >> 1) & 1;
                if (exit)
                    *exit = mode & 1;
            }
            if (got >= 3 && radius)
                *radius = rad;
        }
    }
    TraceAnswer("GetGoc[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatGoc(char *buf, int cap, int fence, int radius, int enter, int exit, const char *latlng)
{
    if (!buf || !latlng)
        return 0;
    if (radius == 0 || (!enter && !exit))
        return FormatLine(buf, cap, "#B19,%d\r\n", fence);
    return FormatLine(buf, cap, "#B19,%d,%d,%d,%s\r\n", fence, fenceMode(enter, exit), radius, latlng);
}
