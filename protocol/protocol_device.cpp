// Device and system commands: identity, battery, blind data, factory
// defaults and the tracker ID.
#include "protocol.h"

int CProtocol::ReadSysInfo(TextDest fw, TextDest hw, TextDest imei, TextDest sn)
{
    char rx_buf[kBufSize];
    // Field order on the wire: imei, sn, fw, hw, each up to its comma; all
    // four belong to an identity.
    const TextDest dests[] = {imei, sn, fw, hw};
    AnswerSpan fields[4];
    const int n = Query(
        rx_buf, 1,
        [&](const AnswerFields &a) {
            if (a.Count() < 4)
                return false;
            for (int k = 0; k < 4; ++k) {
                fields[k] = a.Field(k + 1);
                if (!ValueFits(dests[k], fields[k]))
                    return false;
            }
            return true;
        },
        "#C02\r\n");
    if (n < 0)
        return 0;
    for (int k = 0; n > 0 && k < 4; ++k)
        TakeValue(dests[k], fields[k]);
    TraceAnswer("ReadSysInfoEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::ReadBatteryInfo(int *bat_pwr, int *per, TextDest charging)
{
    char rx_buf[kBufSize];
    // Volts with a decimal fraction, percent, and the tracker's own words
    // for the charging state (at most 20 characters, up to the line end;
    // the field may be missing).
    constexpr int kMaxCharging = 20;
    int volts = 0;
    int percent = 0;
    AnswerSpan words;
    bool has_words = false;
    bool no_report = false;
    const int n = Query(
        rx_buf, 1,
        [&](const AnswerFields &a) {
            no_report = a.Count() < 2;
            if (no_report || !ParseFixedField(a.Field(1), 1, &volts) || !a.Number(2, &percent))
                return false;
            has_words = a.Count() >= 3;
            words = a.Rest(3);
            return !has_words || (ValueLength(words) <= kMaxCharging && ValueFits(charging, words));
        },
        "#C03\r\n");
    if (n < 0)
        return 0;
    // Without its first two fields the answer is not a battery report; the
    // caller learns that from the 0.
    if (n == 0 && no_report)
        return 0;
    if (n > 0) {
        if (bat_pwr)
            *bat_pwr = volts;
        if (per)
            *per = percent > 100 ? 100 : percent;
        if (has_words)
            TakeValue(charging, words);
    }
    TraceAnswer("ReadSysInfoEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::SetDefault() { return SetCommand(6, "SetDefaultEcho[%d]:%s", Trace::Answer, "#B91\r\n"); }

int CProtocol::SetCSV(int gprs_blind, int sms_blind)
{
    // Only the value 1 sets a store's bit; a check box's other states do not.
    const int mask = (gprs_blind == 1 ? 1 : 0) | (sms_blind == 1 ? 2 : 0);
    return SetCommand(1, "CSVEcho[%d]:%s", Trace::Answer, "#B17,%d\r\n", mask);
}

int CProtocol::ReadGID(TextDest gid)
{
    if (!gid)
        return 0;
    PauseMs(200);
    char rx_buf[kBufSize];
    // The identifier up to the first white space.
    AnswerSpan word;
    const int n = Query(
        rx_buf, 2,
        [&](const AnswerFields &a) {
            word = a.Word(1);
            return a.Count() >= 1 && ValueFits(gid, word);
        },
        "#C04,S02\r\n");
    if (n < 0)
        return 0;
    if (n > 0 && word.length > 0)
        TakeValue(gid, word);
    TraceAnswer("ReadGIDEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::SetGID(const char *gid)
{
    if (!gid)
        return 0;
    return SetCommand(1, "SetGIDEcho[%d]:%s", Trace::Answer, "#B09,%s\r\n", gid);
}
