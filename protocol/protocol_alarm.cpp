// Motion, alarm, header and fence commands: fall-down and tilt detectors,
// the no-movement watch, the actions and SMS header of each alarm, and the
// geo-fences.
#include "familyutil.h"
#include "protocol.h"

#include <cstring>
#include <initializer_list>

namespace {

// Optional trailing number: field k, when the answer has it, must be a
// number; *present tells whether it was there.
bool trailingNumber(const AnswerFields &a, int k, int *value, bool *present)
{
    *present = a.Count() >= k;
    return !*present || a.Number(k, value);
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

// One action flag of a B23 answer, i places after a group's start: only a
// '0' clears it; the end of the line counts as set.
int actionFlag(AnswerSpan group, int i) { return i < group.length && group.data[i] == '0' ? 0 : 1; }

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

using Line = CProtocol::CommandLine;

// The set command of each family, shared by its Set and its Format.
Line fallDownLine(int en, int pre_a, int alm_t, int rom, int acc, int pre_delay)
{
    return CProtocol::MakeLine("#B36,%d,%d,%d,%d,%d,%d\r\n", WireFlag(en), pre_a, alm_t, WireFlag(rom), acc, pre_delay);
}
Line tiltLine(int en, int angle, int pre_a, int alm_t, int rom, int rstcog, int pre_delay)
{
    return CProtocol::MakeLine("#B35,%d,%d,%d,%d,%d,%d,%d\r\n", WireFlag(en), angle, pre_a, alm_t, rom, rstcog,
                               pre_delay);
}
Line noMovementLine(int time1, const char *nm1_start, const char *nm1_end, int time2, const char *nm2_start,
                    const char *nm2_end, int wday, int pre_dur, int pre_delay)
{
    char days[8];
    weekdayText(wday, days);
    return CProtocol::MakeLine("#B76,%d,%s,%s,%d,%s,%s,%s,%d,%d\r\n", time1, OrEmpty(nm1_start), OrEmpty(nm1_end),
                               time2, OrEmpty(nm2_start), OrEmpty(nm2_end), days, pre_dur, pre_delay);
}
// No record: the short line that names only the code.
Line actionsLine(int code, const int *record)
{
    if (!record)
        return CProtocol::MakeLine("#B23,%d\r\n", code);
    const int *r = record;
    return CProtocol::MakeLine("#B23,%d,%d%d%d%d,%d%d%d,%d%d%d\r\n", code, WireFlag(r[0]), WireFlag(r[1]),
                               WireFlag(r[2]), WireFlag(r[3]), WireFlag(r[4]), WireFlag(r[5]), WireFlag(r[6]),
                               WireFlag(r[7]), WireFlag(r[8]), WireFlag(r[9]));
}
// Code 0 is the bare family; no header, the short line that names only the code.
Line smsTipLine(int code, const char *header)
{
    if (code == 0)
        return CProtocol::MakeLine("#B26\r\n");
    if (!header)
        return CProtocol::MakeLine("#B26,%d\r\n", code);
    return CProtocol::MakeLine("#B26,%d,%s\r\n", code, header);
}
// No radius or no direction to watch: the fence is cleared.
Line fenceLine(int fence, int radius, int enter, int exit, const char *latlng)
{
    if (radius == 0 || (!enter && !exit))
        return CProtocol::MakeLine("#B19,%d\r\n", fence);
    return CProtocol::MakeLine("#B19,%d,%d,%d,%s\r\n", fence, fenceMode(enter, exit), radius, latlng);
}
}  // namespace

// ---- B36 fall down -----------------------------------------------------------

int CProtocol::SetFallDown(int en, int pre_a, int alm_t, int rom, int acc, int pre_delay)
{
    return SetCommand(1, "SetFallDown[%d]:%s", Trace::Answer, fallDownLine(en, pre_a, alm_t, rom, acc, pre_delay));
}

int CProtocol::GetFallDown(int *en, int *pre_a, int *alm_t, int *rom, int *acc, int *pre_delay)
{
    char rx_buf[kBufSize];
    int v[6] = {};
    bool has_delay = false;
    const int n = Query(
        rx_buf, 1,
        [&](const AnswerFields &a) {
            return a.Numbers(1, {&v[0], &v[1], &v[2], &v[3], &v[4]}) && trailingNumber(a, 6, &v[5], &has_delay);
        },
        "#C04,B36\r\n");
    if (n < 0)
        return 0;
    if (n > 0) {
        storeDetector(
            v, 5,
            {{en, Take::Flag}, {pre_a, Take::Delay}, {alm_t, Take::Delay}, {rom, Take::Flag}, {acc, Take::Value}});
        if (has_delay && pre_delay)
            *pre_delay = v[5];
    }
    TraceAnswer("GetFallDown[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatFallDown(char *buf, int cap, int en, int pre_a, int alm_t, int rom, int acc, int pre_delay)
{
    return FormatLine(buf, cap, fallDownLine(en, pre_a, alm_t, rom, acc, pre_delay));
}

// ---- B35 tilt ----------------------------------------------------------------

int CProtocol::SetTilt(int en, int angle, int pre_a, int alm_t, int rom, int rstcog, int pre_delay)
{
    return SetCommand(1, "SetTilt[%d]:%s", Trace::Answer, tiltLine(en, angle, pre_a, alm_t, rom, rstcog, pre_delay));
}

int CProtocol::GetTilt(int *en, int *angle, int *pre_a, int *alm_t, int *rom, int *rstcog, int *pre_delay)
{
    char rx_buf[kBufSize];
    int v[7] = {};
    bool has_delay = false;
    const int n = Query(
        rx_buf, 1,
        [&](const AnswerFields &a) {
            return a.Numbers(1, {&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]}) && trailingNumber(a, 7, &v[6], &has_delay);
        },
        "#C04,B35\r\n");
    if (n < 0)
        return 0;
    if (n > 0) {
        // rom keeps both reset bits.
        storeDetector(v, 6,
                      {{en, Take::Flag},
                       {angle, Take::Value},
                       {pre_a, Take::Delay},
                       {alm_t, Take::Delay},
                       {rom, Take::Value},
                       {rstcog, Take::Value}});
        if (has_delay && pre_delay)
            *pre_delay = v[6];
    }
    TraceAnswer("GetTilt[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatTilt(char *buf, int cap, int en, int angle, int pre_a, int alm_t, int rom, int rstcog,
                          int pre_delay)
{
    return FormatLine(buf, cap, tiltLine(en, angle, pre_a, alm_t, rom, rstcog, pre_delay));
}

// ---- B76 no movement ---------------------------------------------------------

int CProtocol::SetNoMovement(int time1, const char *nm1_start, const char *nm1_end, int time2, const char *nm2_start,
                             const char *nm2_end, int wday, int pre_dur, int pre_delay)
{
    return SetCommand(1, "SetNoMovement[%d]:%s", Trace::Answer,
                      noMovementLine(time1, nm1_start, nm1_end, time2, nm2_start, nm2_end, wday, pre_dur, pre_delay));
}

int CProtocol::ReadNoMovement(int *time1, TextDest nm1_start, TextDest nm1_end, int *time2, TextDest nm2_start,
                              TextDest nm2_end, int *wday, int *pre_dur, int *pre_delay)
{
    PauseMs(200);
    char rx_buf[kBufSize];
    // time1, the first window, time2, the second window: always there. Then
    // the weekday digits, the pre-alarm duration and delay, which may be
    // missing. As with scanf, an empty time (or weekday field) ends the
    // taking of the fields before the delay there.
    int num[4] = {};  // time1, time2, pre_dur, pre_delay
    AnswerSpan times[4];
    const TextDest time_dests[4] = {nm1_start, nm1_end, nm2_start, nm2_end};
    AnswerSpan days;
    bool has_days = false, has_dur = false, has_delay = false;
    const int n = Query(
        rx_buf, 1,
        [&](const AnswerFields &a) {
            if (a.Count() < 6 || !a.Number(1, &num[0]) || !a.Number(4, &num[1]))
                return false;
            const int time_fields[4] = {2, 3, 5, 6};
            for (int i = 0; i < 4; ++i) {
                times[i] = a.Field(time_fields[i]);
                if (!ValueFits(time_dests[i], times[i]))
                    return false;
            }
            has_days = a.Count() >= 7;
            days = a.Field(7);
            has_dur = a.Count() >= 8;
            if (has_dur && !a.Number(8, &num[2]))
                return false;
            return trailingNumber(a, 9, &num[3], &has_delay);
        },
        "#C04,B76\r\n");
    if (n < 0)
        return 0;
    if (n > 0) {
        if (time1)
            *time1 = num[0];
        // The fields up to the first empty one, in the order of the line.
        bool go = true;
        for (int i = 0; i < 4 && go; ++i) {
            go = times[i].length > 0;
            if (go)
                TakeValue(time_dests[i], times[i]);
            if (i == 1 && go && time2)
                *time2 = num[1];
        }
        if (!go || !wday) {
            // An empty time took the rest with it.
        } else if (!has_days || days.length == 0) {
            // No weekday digits: the watch runs every day.
            *wday = -1;
        } else {
            *wday = 0;
            for (int i = 0; i < days.length; ++i)
                if (days.data[i] >= '0' && days.data[i] <= '9')  // junk sets no day
                    *wday |= 1 << (days.data[i] - '0');
        }
        if (go && has_days && days.length > 0 && has_dur && pre_dur)
            *pre_dur = num[2];
        if (has_delay && pre_delay)
            *pre_delay = num[3];
    }
    TraceAnswer("ReadNoMovement[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatNoMovement(char *buf, int cap, int time1, const char *nm1_start, const char *nm1_end, int time2,
                                const char *nm2_start, const char *nm2_end, int wday, int pre_dur, int pre_delay)
{
    return FormatLine(buf, cap,
                      noMovementLine(time1, nm1_start, nm1_end, time2, nm2_start, nm2_end, wday, pre_dur, pre_delay));
}

// ---- B23 alarm actions -------------------------------------------------------

int CProtocol::SetSAL(int code, const int *record)
{
    // Code 0 sends the bare family (the export writes the full line).
    if (code == 0)
        return SetCommand(6, "SetSALEcho[%d]:%s", Trace::Answer, "#B23\r\n");
    return SetCommand(6, "SetSALEcho[%d]:%s", Trace::Answer, actionsLine(code, record));
}

int CProtocol::ReadSAL(int code, int *record)
{
    if (code == 0 || !record)
        return 0;
    char rx_buf[kBufSize];
    int f[10];
    bool missing = false;
    const int n = Query(
        rx_buf, 3,
        [&](const AnswerFields &a) {
            missing = a.Count() < 2;
            if (missing || !a.Number(1, nullptr))
                return false;
            // A group's flags are read from its place in the line on.
            const AnswerSpan groups[3] = {a.Rest(2), a.Rest(3), a.Rest(4)};
            for (int i = 0; i < 4; ++i)
                f[i] = actionFlag(groups[0], i);
            // SOS numbers 2 and 3 do what number 1 does unless told otherwise.
            for (int i = 0; i < 3; ++i)
                f[4 + i] = f[7 + i] = f[1 + i];
            if (a.Count() >= 3) {
                for (int i = 0; i < 3; ++i)
                    f[4 + i] = actionFlag(groups[1], i);
                if (a.Count() >= 4)
                    for (int i = 0; i < 3; ++i)
                        f[7 + i] = actionFlag(groups[2], i);
            }
            return true;
        },
        "#C04,B23,%d\r\n", code);
    if (n < 0)
        return 0;
    if (n == 0 && missing)
        return 0;
    if (n > 0)
        memcpy(record, f, sizeof f);
    TraceAnswer("ReadSALEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatSAL(char *buf, int cap, int code, const int *record)
{
    if (!buf || !record)
        return 0;
    return FormatLine(buf, cap, actionsLine(code, record));
}

// ---- B26 SMS headers ---------------------------------------------------------

int CProtocol::SetSMSTip(int code, const char *header)
{
    return SetCommand(6, "SetSMSTipEcho[%d]:%s", Trace::Answer, smsTipLine(code, header));
}

int CProtocol::ReadSMSTip(int code, TextDest header)
{
    if (code == 0 || !header)
        return 0;
    char rx_buf[kBufSize];
    // The header runs to the line end and may hold commas.
    AnswerSpan text;
    bool missing = false;
    const int n = Query(
        rx_buf, 3,
        [&](const AnswerFields &a) {
            missing = a.Count() < 2;
            text = a.Rest(2);
            return !missing && a.Number(1, nullptr) && ValueFits(header, text);
        },
        "#C04,B26,%d\r\n", code);
    if (n < 0)
        return 0;
    if (n == 0 && missing)
        return 0;
    if (n > 0)
        TakeValue(header, text);
    TraceAnswer("ReadSMSTipEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatSMSTip(char *buf, int cap, int code, const char *header)
{
    if (!buf || !header)
        return 0;
    // The same line the Set would send for this code.
    return FormatLine(buf, cap, smsTipLine(code, header));
}

// ---- B19 geo-fences ----------------------------------------------------------

int CProtocol::SetGoc(int fence, int radius, int enter, int exit, const char *latlng)
{
    if (!latlng)
        return 0;
    return SetCommand(5, "SetGoc[%d]:%s", Trace::Answer, fenceLine(fence, radius, enter, exit, latlng));
}

int CProtocol::GetGoc(int fence, int *radius, int *enter, int *exit, TextDest latlng)
{
    if (!latlng)
        return 0;
    PauseMs(200);
    char rx_buf[kBufSize];
    // "EMPTY" after the fence number, or the mode, the radius and the
    // centre up to the line end.
    bool empty = false;
    int v[3] = {};
    AnswerSpan centre;
    const int n = Query(
        rx_buf, 1,
        [&](const AnswerFields &a) {
            if (!a.Number(1, nullptr))
                return false;
            const AnswerSpan word = a.Word(2);
            empty = word.length >= 5 && strncmp(word.data, "EMPTY", 5) == 0;
            if (empty)
                return latlng.room() >= 7;  // room for the whole "0.0,0.0"
            centre = a.Rest(4);
            return a.Count() >= 4 && a.Numbers(2, {&v[1], &v[2]}) && ValueFits(latlng, centre);
        },
        "#C04,B19,%d\r\n", fence);
    if (n < 0)
        return 0;
    if (n > 0 && empty) {
        for (int *dest : {radius, enter, exit})
            if (dest)
                *dest = 0;
        CopyText(latlng, "0.0,0.0", 7);
    } else if (n > 0) {
        if (enter)
            *enter = (v[1] >> 1) & 1;
        if (exit)
            *exit = v[1] & 1;
        if (radius)
            *radius = v[2];
        if (centre.length > 0)
            TakeValue(latlng, centre);
    }
    TraceAnswer("GetGoc[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatGoc(char *buf, int cap, int fence, int radius, int enter, int exit, const char *latlng)
{
    if (!buf || !latlng)
        return 0;
    return FormatLine(buf, cap, fenceLine(fence, radius, enter, exit, latlng));
}
