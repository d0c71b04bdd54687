// Command families that no page offers a control for. They follow the
// Set/Read/Format patterns of the core; only their quirks are spelled out.
#include "familyutil.h"
#include "protocol.h"
#include "setlimits.h"

namespace {
using Line = CProtocol::CommandLine;

// Families of one value or two differ only in their code.
Line oneValueLine(const char *code, int value) { return CProtocol::MakeLine("#%s,%d\r\n", code, value); }
// The values go out in argument order, so twoValueLine("B08", 80, 1) gives "#B08,80,1" and the
// line end. A family whose caller order differs from the wire order has to swap before the call,
// as SetMLA does.
Line twoValueLine(const char *code, int value1, int value2)
{
    return CProtocol::MakeLine("#%s,%d,%d\r\n", code, value1, value2);
}

// The set command of each family, shared by its Set and its Format.
Line roamGtiLine(int value) { return oneValueLine("B04", value); }
Line dstLine(int value) { return oneValueLine("B05", value); }
Line cogLine(int value) { return oneValueLine("B07", value); }
Line parkingTimeLine(int value) { return oneValueLine("B22", value); }
Line idlingTimeLine(int value) { return oneValueLine("B33", value); }
// The flag is printed as it arrives. SetSPD and FormatSPD convert it with different helpers, so
// moving the conversion in here would change the output of one of them.
Line spdLine(int value, int buz) { return twoValueLine("B08", value, buz); }
Line slpLine(int value1, int value2) { return twoValueLine("B15", value1, value2); }
Line inputModeLine(int input, int mode) { return twoValueLine("B18", input, mode); }
Line fdaLine(int value1, int value2) { return twoValueLine("B21", value1, value2); }
Line hdaLine(int spd, int chktmr) { return twoValueLine("B27", spd, chktmr); }
Line hdbLine(int spd, int chktmr) { return twoValueLine("B28", spd, chktmr); }
// The conversion sits inside the line function, so SetLEDCtrl and FormatLEDCtrl produce the same
// flag for the same value, unlike the B08 pair.
Line ledCtrlLine(int value) { return oneValueLine("B94", WireFlagExact(value)); }
// An absent list is an empty one; the bytes go out as given.
Line licenseLine(const char *list, int length)
{
    // The precision bounds the copy, so the list needs no terminator within length bytes, though a
    // zero byte before that ends it early. With "1,2,3" and length 3 the line is "#F02,1,2"; a
    // null list gives "#F02," with nothing after the comma.
    return CProtocol::MakeLine("#F02,%.*s\r\n", list ? length : 0, list ? list : "");
}
// Off: the short line. The wire's buz_internal is the opposite of the
// caller's flag.
Line buzCtrlLine(int enable, int accon_tmr, int accoff_tmr, int buz_flag)
{
    // Any non-zero enable goes on to the long line and is sent as 1. When off, the timers and the
    // buzzer flag are dropped, so they cannot be recovered from the text.
    if (!enable)
        return CProtocol::MakeLine("#F01,0\r\n");
    // Exactly 1 becomes 0 on the wire and every other flag becomes 1: buzCtrlLine(1, 30, 60, 1)
    // gives "#F01,1,30,60,0". ReadBuzCtrl undoes this inversion, so the two must change together.
    return CProtocol::MakeLine("#F01,1,%d,%d,%d\r\n", accon_tmr, accoff_tmr, buz_flag == 1 ? 0 : 1);
}
}  // namespace

// ---- one value: B04, B05, B07, B22, B33 ------------------------------------

int CProtocol::SetRoamGTI(int value)
{
    return SetCommand(1, "SetRoamGTIEcho[%d]:%s", Trace::Answer, roamGtiLine(value));
}

int CProtocol::ReadRoamGTI(int *value)
{
    // The null test comes before the query, so a call without a destination sends nothing to the
    // tracker.
    if (!value)
        return 0;
    char rx_buf[kBufSize];
    const int n = QueryNumbers(rx_buf, 1, value, 1, "#C04,B04\r\n");
    // Just a negative result counts as failure here. A result of 0 is still traced and returns 1,
    // so the caller cannot take the 1 as proof that a value arrived. Most of the reads below
    // follow the same rule; ReadLicenseType and ReadBuzCtrl are stricter.
    if (n < 0)
        return 0;
    TraceAnswer("ReadRoamGTIEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatRoamGTI(char *buf, int cap, int value) { return FormatLine(buf, cap, roamGtiLine(value)); }

int CProtocol::SetDST(int value) { return SetCommand(1, "SetDSTEcho[%d]:%s", Trace::Answer, dstLine(value)); }

int CProtocol::ReadDST(int *value)
{
    if (!value)
        return 0;
    char rx_buf[kBufSize];
    const int n = QueryNumbers(rx_buf, 1, value, 1, "#C04,B05\r\n");
    if (n < 0)
        return 0;
    TraceAnswer("ReadDSTEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatDST(char *buf, int cap, int value) { return FormatLine(buf, cap, dstLine(value)); }

int CProtocol::SetCog(int value)
{
    // The limit itself is still accepted; a larger value returns 0 before anything is sent.
    // FormatCog deliberately has no such test, so both functions share cogLine but not the check.
    if (value > SetLimits::kCogMax)
        return 0;
    return SetCommand(1, "SetCogEcho[%d]:%s", Trace::Answer, cogLine(value));
}

int CProtocol::ReadCog(int *value)
{
    if (!value)
        return 0;
    char rx_buf[kBufSize];
    const int n = QueryNumbers(rx_buf, 1, value, 1, "#C04,B07\r\n");
    if (n < 0)
        return 0;
    TraceAnswer("ReadCogEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatCog(char *buf, int cap, int value)
{
    // The export writes what it read, checked or not.
    return FormatLine(buf, cap, cogLine(value));
}

int CProtocol::SetParkingTime(int value)
{
    return SetCommand(1, "SetParkingTimeEcho[%d]:%s", Trace::Answer, parkingTimeLine(value));
}

int CProtocol::ReadParkingTime(int *value)
{
    if (!value)
        return 0;
    char rx_buf[kBufSize];
    const int n = QueryNumbers(rx_buf, 1, value, 1, "#C04,B22\r\n");
    if (n < 0)
        return 0;
    // The trace label is shorter than the method name, here and in ReadIdlingTime, while the
    // matching Set functions keep "Time" in theirs. A search of the trace output has to allow for
    // that.
    TraceAnswer("ReadParkingEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatParkingTime(char *buf, int cap, int value) { return FormatLine(buf, cap, parkingTimeLine(value)); }

int CProtocol::SetIdlingTime(int value)
{
    return SetCommand(1, "SetIdlingTimeEcho[%d]:%s", Trace::Answer, idlingTimeLine(value));
}

int CProtocol::ReadIdlingTime(int *value)
{
    if (!value)
        return 0;
    char rx_buf[kBufSize];
    const int n = QueryNumbers(rx_buf, 1, value, 1, "#C04,B33\r\n");
    if (n < 0)
        return 0;
    TraceAnswer("ReadIdlingEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatIdlingTime(char *buf, int cap, int value) { return FormatLine(buf, cap, idlingTimeLine(value)); }

// ---- B06: arguments in the reverse of the wire order -----------------------

int CProtocol::SetMLA(int second, int first)
{
    // The parameters are declared second before first, but the wire wants first before second.
    // SetMLA(5, 9) therefore sends "#B06,9,5"; passing the arguments straight through would
    // exchange the two settings.
    return SetCommand(1, "SetMLAEcho[%d]:%s", Trace::Answer, twoValueLine("B06", first, second));
}

int CProtocol::ReadMLA(int *second, int *first)
{
    if (!second || !first)
        return 0;
    char rx_buf[kBufSize];
    int v[2] = {};
    const int n = QueryNumbers(rx_buf, 1, v, 2, "#C04,B06\r\n");
    if (n < 0)
        return 0;
    // v holds the fields in wire order, so an answer of 9,5 gives *first = 9 and *second = 5,
    // which matches the argument order of SetMLA. Without an accepted answer the zeros in v are
    // not copied and the caller's values stay as they were.
    if (n > 0) {
        *second = v[1];
        *first = v[0];
    }
    TraceAnswer("ReadMLAEcho[%d]:%s", n, rx_buf);
    return 1;
}

// ---- B08: a value and a flag -------------------------------------------------

int CProtocol::SetSPD(int value, int buz)
{
    return SetCommand(1, "SetSPDEcho[%d]:%s", Trace::Answer, spdLine(value, WireFlag(buz)));
}

int CProtocol::ReadSPD(int *value, int *buz)
{
    // The value is required but the flag is optional: a null buz is tolerated and skipped below.
    // The query still asks for both numbers, because they arrive together in one answer.
    if (!value)
        return 0;
    char rx_buf[kBufSize];
    int v[2] = {};
    const int n = QueryNumbers(rx_buf, 1, v, 2, "#C04,B08\r\n");
    if (n < 0)
        return 0;
    if (n > 0) {
        *value = v[0];
        // The flag is normalised on the way in with the same helper that SetSPD uses on the way
        // out.
        if (buz)
            *buz = WireFlag(v[1]);
    }
    TraceAnswer("ReadSpdEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatSPD(char *buf, int cap, int value, int buz)
{
    // The setting file keeps the flag only when it is exactly 1.
    return FormatLine(buf, cap, spdLine(value, WireFlagExact(buz)));
}

// ---- two plain values: B15, B16, B21 -----------------------------------------

int CProtocol::SetSLP(int value1, int value2)
{
    // The upper limit applies to the first value alone; the second goes out as given. A refusal
    // returns 0 without any traffic on the port.
    if (value1 > SetLimits::kSlpFirstMax)
        return 0;
    return SetCommand(1, "SetSLPEcho[%d]:%s", Trace::Answer, slpLine(value1, value2));
}

int CProtocol::ReadSLP(int *value1, int *value2)
{
    if (!value1 || !value2)
        return 0;
    char rx_buf[kBufSize];
    int v[2] = {};
    const int n = QueryNumbers(rx_buf, 1, v, 2, "#C04,B15\r\n");
    if (n < 0)
        return 0;
    if (n > 0) {
        *value1 = v[0];
        *value2 = v[1];
    }
    TraceAnswer("ReadSLPEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatSLP(char *buf, int cap, int value1, int value2)
{
    // No limit is applied here, so a first value that SetSLP would refuse is still written to the
    // text.
    return FormatLine(buf, cap, slpLine(value1, value2));
}

int CProtocol::SetSOD(int value1, int value2)
{
    return SetCommand(1, "SetSODEcho[%d]:%s", Trace::Answer, twoValueLine("B16", value1, value2));
}

int CProtocol::ReadSOD(int *value1, int *value2)
{
    if (!value1 || !value2)
        return 0;
    char rx_buf[kBufSize];
    int v[2] = {};
    const int n = QueryNumbers(rx_buf, 1, v, 2, "#C04,B16\r\n");
    if (n < 0)
        return 0;
    // Both destinations are written together or not at all. Going through v instead of handing
    // over the caller's pointers is what allows two separate variables to be filled from one
    // array.
    if (n > 0) {
        *value1 = v[0];
        *value2 = v[1];
    }
    TraceAnswer("ReadSODEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::SetFDA(int value1, int value2)
{
    return SetCommand(1, "SetFDAEcho[%d]:%s", Trace::Answer, fdaLine(value1, value2));
}

int CProtocol::ReadFDA(int *value1, int *value2)
{
    if (!value1 || !value2)
        return 0;
    char rx_buf[kBufSize];
    int v[2] = {};
    const int n = QueryNumbers(rx_buf, 1, v, 2, "#C04,B21\r\n");
    if (n < 0)
        return 0;
    if (n > 0) {
        *value1 = v[0];
        *value2 = v[1];
    }
    TraceAnswer("ReadFDAEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatFDA(char *buf, int cap, int value1, int value2)
{
    return FormatLine(buf, cap, fdaLine(value1, value2));
}

// ---- B18: indexed by input -----------------------------------------------------

int CProtocol::SetInputMode(int input, int mode)
{
    // The input number selects which setting is changed and comes first on the wire:
    // SetInputMode(2, 1) sends "#B18,2,1".
    return SetCommand(1, "SetInputModeEcho[%d]:%s", Trace::Answer, inputModeLine(input, mode));
}

int CProtocol::ReadInputMode(int input, int *mode)
{
    if (!mode)
        return 0;
    char rx_buf[kBufSize];
    // The repeated input number, then the mode.
    int v[2] = {};
    // The query itself carries the index, so input 2 asks "#C04,B18,2". The answer repeats it, and
    // an answer of 2,1 leaves 2 in v[0] and the mode 1 in v[1]; asking for one number would return
    // the index in place of the mode.
    const int n = QueryNumbers(rx_buf, 1, v, 2, "#C04,B18,%d\r\n", input);
    if (n < 0)
        return 0;
    if (n > 0)
        *mode = v[1];
    TraceAnswer("ReadInputModeEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatInputMode(char *buf, int cap, int input, int mode)
{
    return FormatLine(buf, cap, inputModeLine(input, mode));
}

// ---- B24: six texts ------------------------------------------------------------

int CProtocol::SetAN(int entry, const char *text)
{
    // Both ends of the entry range are accepted. The null test matters because the text is printed
    // with %s, which must not be given a null pointer.
    if (entry < SetLimits::kAnEntryMin || entry > SetLimits::kAnEntryMax || !text)
        return 0;
    return SetCommand(1, "SetANEcho[%d]:%s", Trace::Answer, "#B24,%d,%s\r\n", entry, text);
}

int CProtocol::ReadAN(int entry, TextDest text)
{
    if (entry < SetLimits::kAnEntryMin || entry > SetLimits::kAnEntryMax || !text)
        return 0;
    char rx_buf[kBufSize];
    // The repeated entry, then the text up to the first white space.
    AnswerSpan word;
    const int n = Query(
        rx_buf, 1,
        [&](const AnswerFields &a) {
            // The callback just records and checks the word; the caller's text is written after
            // Query has returned. An answer that is turned down therefore leaves the destination
            // untouched.
            word = a.Word(2);
            // The null pointer asks for a check without a result: field 1 must be a number, but
            // its value is not kept. A text too long for the destination makes the callback reject
            // the answer instead of being cut.
            return a.Count() >= 2 && a.Number(1, nullptr) && ValueFits(text, word);
        },
        "#C04,B24,%d\r\n", entry);
    if (n < 0)
        return 0;
    // An entry with an empty text still returns 1, but the destination keeps what it held. A
    // caller that wants to see an empty string has to clear it beforehand.
    if (n > 0 && word.length > 0)
        TakeValue(text, word);
    TraceAnswer("ReadANEcho[%d]:%s", n, rx_buf);
    return 1;
}

// ---- B27, B28: optional destinations -------------------------------------------

int CProtocol::SetHDA(int spd, int chktmr)
{
    return SetCommand(1, "SetHDAEcho[%d]:%s", Trace::Answer, hdaLine(spd, chktmr));
}

int CProtocol::ReadHDA(int *spd, int *chktmr)
{
    char rx_buf[kBufSize];
    int v[2] = {};
    // The numbers land in a local array because either caller pointer may be null. Both fields are
    // requested whichever destination is given, as the second can only be found by its place after
    // the first.
    const int n = QueryNumbers(rx_buf, 1, v, 2, "#C04,B27\r\n");
    if (n < 0)
        return 0;
    // Each destination is tested on its own, so a caller may ask for one value and pass null for
    // the other. With both null the exchange still takes place and is traced.
    if (n > 0 && spd)
        *spd = v[0];
    if (n > 0 && chktmr)
        *chktmr = v[1];
    TraceAnswer("ReadHDAEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatHDA(char *buf, int cap, int spd, int chktmr) { return FormatLine(buf, cap, hdaLine(spd, chktmr)); }

int CProtocol::SetHDB(int spd, int chktmr)
{
    return SetCommand(1, "SetHDBEcho[%d]:%s", Trace::Answer, hdbLine(spd, chktmr));
}

int CProtocol::ReadHDB(int *spd, int *chktmr)
{
    char rx_buf[kBufSize];
    int v[2] = {};
    const int n = QueryNumbers(rx_buf, 1, v, 2, "#C04,B28\r\n");
    if (n < 0)
        return 0;
    // Same rule as ReadHDA: a null pointer skips that value, and a result of 0 skips both while
    // the function still returns 1.
    if (n > 0 && spd)
        *spd = v[0];
    if (n > 0 && chktmr)
        *chktmr = v[1];
    TraceAnswer("ReadHDBEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatHDB(char *buf, int cap, int spd, int chktmr) { return FormatLine(buf, cap, hdbLine(spd, chktmr)); }

// ---- B94: LED flag -------------------------------------------------------------

int CProtocol::SetLEDCtrl(int value)
{
    return SetCommand(6, "SetLEDCtrlEcho[%d]:%s", Trace::Answer, ledCtrlLine(value));
}

int CProtocol::ReadLEDCtrl(int *value)
{
    if (!value)
        return 0;
    char rx_buf[kBufSize];
    // No answer reads as off.
    int led = 0;
    const int n = QueryNumbers(rx_buf, 1, &led, 1, "#C04,B94\r\n");
    // A negative result returns before *value is touched. A result of 0 does write, storing 0,
    // whereas the two-value reads above leave their destinations alone in that case.
    if (n < 0)
        return 0;
    *value = n > 0 ? WireFlag(led) : 0;
    TraceAnswer("ReadLEDCtrlEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatLEDCtrl(char *buf, int cap, int value) { return FormatLine(buf, cap, ledCtrlLine(value)); }

// ---- F02: licence type list ----------------------------------------------------

int CProtocol::SetLicenseType(const char *list, int length)
{
    // A negative length must not reach licenseLine: printf formatting treats a negative precision
    // as if none were given, so %.*s would run on to the terminator instead of stopping at length.
    if (length < 0)
        return 0;
    // A list that would overrun the command line is refused by SetCommand.
    return SetCommand(6, "SetLicense[%d]:%s", Trace::Answer, licenseLine(list, length));
}

int CProtocol::ReadLicenseType(TextDest list)
{
    if (!list)
        return 0;
    char rx_buf[kBufSize];
    // The list as one word, commas included; none is an empty list.
    AnswerSpan word;
    const int n = Query(
        rx_buf, 1,
        [&](const AnswerFields &a) {
            word = a.Word(1);
            return a.Count() >= 1 && ValueFits(list, word);
        },
        "#C04,F02\r\n");
    // Stricter than the other text reads: a result of 0 is also a failure, and it returns before
    // the trace. Here a return of 1 does mean that an answer was accepted.
    if (n <= 0)
        return 0;
    if (word.length > 0)
        TakeValue(list, word);
    TraceAnswer("ReadLicenseType[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatLicenseType(char *buf, int cap, const char *list, int length)
{
    // The same guard as in SetLicenseType, needed again because this path builds the line without
    // going through the Set.
    if (length < 0)
        return 0;
    return FormatLine(buf, cap, licenseLine(list, length));
}

// ---- F01: buzzer control ---------------------------------------------------------

int CProtocol::SetBuzCtrl(int enable, int accon_tmr, int accoff_tmr, int buz_flag)
{
    return SetCommand(6, "SetBuzCtrlEcho[%d]:%s", Trace::Answer, buzCtrlLine(enable, accon_tmr, accoff_tmr, buz_flag));
}

int CProtocol::ReadBuzCtrl(int *enable, int *accon_tmr, int *accoff_tmr, int *buz_flag)
{
    char rx_buf[kBufSize];
    int v[4] = {};  // enable, on timer, off timer, buz_internal
    const int n = QueryNumbers(rx_buf, 1, v, 4, "#C04,F01\r\n");
    // As with the licence list, a result of 0 returns 0 and leaves all four destinations
    // unwritten. Past this point v is filled, so the tests below are about null pointers alone.
    if (n <= 0)
        return 0;
    if (enable)
        *enable = WireFlag(v[0]);
    if (accon_tmr)
        *accon_tmr = v[1];
    if (accoff_tmr)
        *accoff_tmr = v[2];
    // Reverses the inversion in buzCtrlLine: a wire 0 reads as 1 and anything else as 0. A
    // caller's 1 is thus sent as 0 and comes back as 1.
    if (buz_flag)
        *buz_flag = v[3] == 0 ? 1 : 0;
    // This family traces under the LED read's name.
    TraceAnswer("ReadLEDCtrlEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatBuzCtrl(char *buf, int cap, int enable, int accon_tmr, int accoff_tmr, int buz_flag)
{
    // With enable at 0 the result is the short "#F01,0", whatever the timers and the flag hold,
    // exactly as SetBuzCtrl would send it.
    return FormatLine(buf, cap, buzCtrlLine(enable, accon_tmr, accoff_tmr, buz_flag));
}
