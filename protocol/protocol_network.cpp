// Network and reporting commands: server (B00), access point (B01),
// transport (B02) and report timing (B03).
#include "familyutil.h"
#include "protocol.h"
#include "setlimits.h"

#include <algorithm>
#include <cstring>

// ---- B00 server ------------------------------------------------------------

int CProtocol::SetSVR(int num, const char *svr, int port)
{
    if (num < SetLimits::kServerMin || num > SetLimits::kServerMax)
        return 0;
    // No address: the line the tracker itself uses for "no server".
    if (!svr)
        return SetCommand(1, "SetSVREcho[%d]:%s", Trace::Answer, "#B00,0\r\n");
    return SetCommand(1, "SetSVREcho[%d]:%s", Trace::Answer, "#B00,%d,%s,%d\r\n", num, svr, port);
}

int CProtocol::ReadSVR(int num, TextDest svr, int *port)
{
    if (!svr || !port)
        return 0;
    char rx_buf[kBufSize];
    const int n = Request(rx_buf, 1, "#C04,B00,%d\r\n", num);
    if (n < 0)
        return 0;
    if (n > 0) {
        const int len = AnswerLength(rx_buf, n);
        int pos = 0;
        // A server number of 0 (or none) means the tracker has no server.
        const bool has_server = FindSeparator(rx_buf, ',', 1, len, &pos)
            && ReadDecField(rx_buf + pos + 1, std::min(2, len - pos - 1), ',') != 0;
        if (has_server) {
            if (FindSeparator(rx_buf, ',', 2, len, &pos)) {
                // The address ends at the next comma or at the line end.
                const char *text = rx_buf + pos + 1;
                const int rest = len - pos - 1;
                int k = 0;
                while (k < rest && text[k] != ',' && text[k] != '\r')
                    ++k;
                CopyText(svr, text, k);
            }
            if (FindSeparator(rx_buf, ',', 3, len, &pos))
                *port = ReadDecField(rx_buf + pos + 1, len - pos - 1, ',');
        }
    }
    TraceAnswer("ReadSVREcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatSVR(char *buf, int cap, int num, const char *svr, int port)
{
    if (!buf || !svr)
        return 0;
    // The export treats an address of one character or less as no server.
    if (svr[0] && svr[1])
        return FormatLine(buf, cap, "#B00,%d,%s,%d\r\n", num, svr, port);
    return FormatLine(buf, cap, "#B00,0\r\n");
}

// ---- B01 access point ------------------------------------------------------

int CProtocol::SetAPN(const char *apn, const char *apn_name, const char *apn_pwd)
{
    if (!apn || !apn_name || !apn_pwd)
        return 0;
    return SetCommand(1, "APNEcho[%d]:%s", Trace::Secret, "#B01,%s,%s,%s\r\n", apn, apn_name, apn_pwd);
}

int CProtocol::ReadAPN(TextDest apn, TextDest apn_name, TextDest apn_pwd)
{
    if (!apn || !apn_name || !apn_pwd)
        return 0;
    char rx_buf[kBufSize];
    const int n = Request(rx_buf, 1, "#C04,B01\r\n");
    if (n < 0)
        return 0;
    if (n > 0)
        ScanAnswer(rx_buf, n, "#B01,%[^,],%[^,],%s", {apn, apn_name, apn_pwd});
    TraceAnswer("ReadAPN[%d]:%s\r\n", n, rx_buf, Trace::Secret);
    return 1;
}

int CProtocol::FormatAPN(char *buf, int cap, const char *apn, const char *apn_name, const char *apn_pwd)
{
    if (!buf || !apn || !apn_name || !apn_pwd)
        return 0;
    return FormatLine(buf, cap, "#B01,%s,%s,%s\r\n", apn, apn_name, apn_pwd);
}

// ---- B02 transport ---------------------------------------------------------

int CProtocol::SetNetMode(int mode)
{
    return SetCommand(1, "SetNetEcho[%d]:%s", Trace::Answer, "#B02,%s\r\n", mode == 1 ? "UDP" : "TCP");
}

int CProtocol::ReadNetMode(int *mode)
{
    if (!mode)
        return 0;
    char rx_buf[kBufSize];
    const int n = Request(rx_buf, 1, "#C04,B02\r\n");
    if (n < 0)
        return 0;
    if (n > 0) {
        // Any answer decides: whatever does not read as UDP counts as TCP.
        char scratch[kBufSize] = {};
        ScanAnswer(rx_buf, n, "#B02,%s", {scratch});
        *mode = scratch[0] == 'U' ? 1 : 0;
    }
    TraceAnswer("ReadModeEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatNetMode(char *buf, int cap, int mode)
{
    return FormatLine(buf, cap, "#B02,%s\r\n", mode != 0 ? "UDP" : "TCP");
}

// ---- B03 report timing -----------------------------------------------------

int CProtocol::SetGTI(int moving, int stop)
{
    return SetCommand(1, "SetGTIEcho[%d]:%s", Trace::Answer, "#B03,%d,%d\r\n", moving, stop);
}

int CProtocol::ReadGTI(int *moving, int *stop)
{
    if (!moving || !stop)
        return 0;
    char rx_buf[kBufSize];
    const int n = Request(rx_buf, 1, "#C04,B03\r\n");
    if (n < 0)
        return 0;
    if (n > 0)
        ScanAnswer(rx_buf, n, "#B03,%d,%d", {moving, stop});
    TraceAnswer("ReadGTIEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatGTI(char *buf, int cap, int moving, int stop)
{
    return FormatLine(buf, cap, "#B03,%d,%d\r\n", moving, stop);
}
