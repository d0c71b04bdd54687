// Network and reporting commands: server (B00), access point (B01),
// transport (B02) and report timing (B03).
#include "familyutil.h"
#include "protocol.h"
#include "setlimits.h"

#include <cstring>

namespace {
using Line = CProtocol::CommandLine;

// The set command of each family, shared by its Set and its Format.
Line serverLine(int num, const char *svr, int port)
{
    // No address: the line the tracker itself uses for "no server".
    if (!svr)
        return CProtocol::MakeLine("#B00,0\r\n");
    return CProtocol::MakeLine("#B00,%d,%s,%d\r\n", num, svr, port);
}
Line apnLine(const char *apn, const char *apn_name, const char *apn_pwd)
{
    return CProtocol::MakeLine("#B01,%s,%s,%s\r\n", apn, apn_name, apn_pwd);
}
Line netModeLine(bool udp) { return CProtocol::MakeLine("#B02,%s\r\n", udp ? "UDP" : "TCP"); }
Line gtiLine(int moving, int stop) { return CProtocol::MakeLine("#B03,%d,%d\r\n", moving, stop); }
}  // namespace

// ---- B00 server ------------------------------------------------------------

int CProtocol::SetSVR(int num, const char *svr, int port)
{
    if (num < SetLimits::kServerMin || num > SetLimits::kServerMax)
        return 0;
    return SetCommand(1, "SetSVREcho[%d]:%s", Trace::Answer, serverLine(num, svr, port));
}

int CProtocol::ReadSVR(int num, TextDest svr, int *port)
{
    if (!svr || !port)
        return 0;
    char rx_buf[kBufSize];
    // A server number of 0 means the tracker has no server; any other takes
    // the address (up to the next comma) and the port.
    int number = 0;
    int wire_port = 0;
    AnswerSpan address;
    const int n = Query(
        rx_buf, 1,
        [&](const AnswerFields &a) {
            if (!a.Number(1, &number))
                return false;
            if (number == 0)
                return true;
            address = a.Field(2);
            return a.Count() >= 3 && a.Number(3, &wire_port) && ValueFits(svr, address);
        },
        "#C04,B00,%d\r\n", num);
    if (n < 0)
        return 0;
    if (n > 0 && number != 0) {
        TakeValue(svr, address);
        *port = wire_port;
    }
    TraceAnswer("ReadSVREcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatSVR(char *buf, int cap, int num, const char *svr, int port)
{
    if (!buf || !svr)
        return 0;
    // The export treats an address of one character or less as no server.
    return FormatLine(buf, cap, serverLine(num, svr[0] && svr[1] ? svr : nullptr, port));
}

// ---- B01 access point ------------------------------------------------------

int CProtocol::SetAPN(const char *apn, const char *apn_name, const char *apn_pwd)
{
    if (!apn || !apn_name || !apn_pwd)
        return 0;
    return SetCommand(1, "APNEcho[%d]:%s", Trace::Secret, apnLine(apn, apn_name, apn_pwd));
}

int CProtocol::ReadAPN(TextDest apn, TextDest apn_name, TextDest apn_pwd)
{
    if (!apn || !apn_name || !apn_pwd)
        return 0;
    char rx_buf[kBufSize];
    // Name and user up to their commas, the password as one word to the
    // line end. As with scanf, an empty name or user ends the taking there:
    // the texts from it on keep what they held.
    AnswerSpan texts[3];
    const TextDest dests[3] = {apn, apn_name, apn_pwd};
    int taken = 0;
    const int n = Query(
        rx_buf, 1,
        [&](const AnswerFields &a) {
            if (a.Count() < 3)
                return false;
            texts[0] = a.Field(1);
            texts[1] = a.Field(2);
            texts[2] = a.Word(3);
            taken = 0;
            while (taken < 3 && texts[taken].length > 0) {
                if (!ValueFits(dests[taken], texts[taken]))
                    return false;
                ++taken;
            }
            return true;
        },
        "#C04,B01\r\n");
    if (n < 0)
        return 0;
    for (int i = 0; n > 0 && i < taken; ++i)
        TakeValue(dests[i], texts[i]);
    TraceAnswer("ReadAPN[%d]:%s\r\n", n, rx_buf, Trace::Secret);
    return 1;
}

int CProtocol::FormatAPN(char *buf, int cap, const char *apn, const char *apn_name, const char *apn_pwd)
{
    if (!buf || !apn || !apn_name || !apn_pwd)
        return 0;
    return FormatLine(buf, cap, apnLine(apn, apn_name, apn_pwd));
}

// ---- B02 transport ---------------------------------------------------------

int CProtocol::SetNetMode(int mode)
{
    // The Set sends UDP only for exactly 1; the export for any non-zero mode.
    return SetCommand(1, "SetNetEcho[%d]:%s", Trace::Answer, netModeLine(mode == 1));
}

int CProtocol::ReadNetMode(int *mode)
{
    if (!mode)
        return 0;
    char rx_buf[kBufSize];
    // The word decides: UDP for one that starts with U, else TCP. An answer
    // without a word tells neither.
    bool udp = false;
    const int n = Query(
        rx_buf, 1,
        [&](const AnswerFields &a) {
            const AnswerSpan word = a.Word(1);
            udp = word.length > 0 && word.data[0] == 'U';
            return word.length > 0;
        },
        "#C04,B02\r\n");
    if (n < 0)
        return 0;
    if (n > 0)
        *mode = udp ? 1 : 0;
    TraceAnswer("ReadModeEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatNetMode(char *buf, int cap, int mode) { return FormatLine(buf, cap, netModeLine(mode != 0)); }

// ---- B03 report timing -----------------------------------------------------

int CProtocol::SetGTI(int moving, int stop)
{
    return SetCommand(1, "SetGTIEcho[%d]:%s", Trace::Answer, gtiLine(moving, stop));
}

int CProtocol::ReadGTI(int *moving, int *stop)
{
    if (!moving || !stop)
        return 0;
    char rx_buf[kBufSize];
    int v[2] = {};
    const int n = Query(
        rx_buf, 1,
        [&](const AnswerFields &a) {
            return a.Numbers(1, {&v[0], &v[1]});
        },
        "#C04,B03\r\n");
    if (n < 0)
        return 0;
    if (n > 0) {
        *moving = v[0];
        *stop = v[1];
    }
    TraceAnswer("ReadGTIEcho[%d]:%s", n, rx_buf);
    return 1;
}

int CProtocol::FormatGTI(char *buf, int cap, int moving, int stop)
{
    return FormatLine(buf, cap, gtiLine(moving, stop));
}
