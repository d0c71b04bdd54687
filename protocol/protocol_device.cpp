// Device and system commands: identity, battery, blind data, factory
// defaults and the tracker ID.
#include "familyutil.h"
#include "protocol.h"

#include <cstring>

namespace {
// The text after the k-th comma, up to the next comma or the closing
// carriage return (the carriage return is framing, never part of a value).
// nullptr when that comma is missing; *length receives the field's length.
const char *fieldAfterComma(const char *answer, int len, int k, int *length)
{
    int pos = 0;
    if (!FindSeparator(answer, ',', k, len, &pos))
        return nullptr;
    const char *field = answer + pos + 1;
    const int rest = len - pos - 1;
    int n = 0;
    while (n < rest && field[n] != ',' && field[n] != '\r')
        ++n;
    *length = n;
    return field;
}
} // namespace

int CProtocol::ReadSysInfo(TextDest fw, TextDest hw, TextDest imei, TextDest sn)
{
    char rx_buf[kBufSize];
    const int n = Request(rx_buf, 1, "#C02\r\n");
    if (n < 0)
        return 0;
    if (n > 0) {
        const int len = AnswerLength(rx_buf, n);
        // Field order on the wire: imei, sn, fw, hw.
        const TextDest dests[] = {imei, sn, fw, hw};
        for (int k = 0; k < 4; ++k) {
            int flen = 0;
            const char *field = dests[k] ? fieldAfterComma(rx_buf, len, k + 1, &flen) : nullptr;
            if (field)
                CopyText(dests[k], field, flen);
        }
    }
    TraceAnswer("ReadSysInfoEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::ReadBatteryInfo(int *bat_pwr, int *per, TextDest charging)
{
    char rx_buf[kBufSize];
    const int n = Request(rx_buf, 1, "#C03\r\n");
    if (n < 0)
        return 0;
    if (n > 0) {
        const int len = AnswerLength(rx_buf, n);
        int pos = 0;
        // Without its first two commas the answer is not a battery report;
        // the caller learns that from the 0, so no trace line.
        if (!FindSeparator(rx_buf, ',', 1, len, &pos))
            return 0;
        const int volts = ReadFixedField(rx_buf + pos + 1, len - pos - 1, ',', nullptr, 1);
        if (bat_pwr)
            *bat_pwr = volts;
        if (!FindSeparator(rx_buf, ',', 2, len, &pos))
            return 0;
        const int percent = ReadDecField(rx_buf + pos + 1, len - pos - 1, ',');
        if (per)
            *per = percent > 100 ? 100 : percent;
        if (charging && FindSeparator(rx_buf, ',', 3, len, &pos)) {
            // The tracker's own words, at most 20 characters, up to the line end.
            const char *text = rx_buf + pos + 1;
            const int rest = len - pos - 1;
            int k = 0;
            while (k < 20 && k < rest && text[k] != '\r')
                ++k;
            CopyText(charging, text, k);
        }
    }
    TraceAnswer("ReadSysInfoEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::SetDefault()
{
    return SetCommand(6, "SetDefaultEcho[%d]:%s", Trace::Answer, "#B91\r\n");
}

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
    const int n = Request(rx_buf, 2, "#C04,S02\r\n");
    if (n < 0)
        return 0;
    if (n > 0)
        ScanAnswer(rx_buf, n, "#S02,%s", {gid});
    TraceAnswer("ReadGIDEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::SetGID(const char *gid)
{
    if (!gid)
        return 0;
    return SetCommand(1, "SetGIDEcho[%d]:%s", Trace::Answer, "#B09,%s\r\n", gid);
}
