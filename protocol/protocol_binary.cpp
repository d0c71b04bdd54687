// Binary frame exchanges on the same port as the text lines, and the reset
// that moves the tracker's line to 115200.
#include "protocol.h"

#include <cstring>
#include <vector>

namespace {
constexpr uint8_t kCmdPing = 0xA0;
constexpr uint8_t kCmdQuery = 0xA1;
constexpr uint8_t kCmdSignal = 0xA2;
constexpr uint8_t kCmdRead16 = 0xA3;
constexpr uint8_t kCmdWriteBlock = 0xC0;
constexpr uint8_t kCmdWrite16 = 0xC1;

constexpr int kAttempts = 3;  // a silent tracker must not hold the caller forever
constexpr int kPolls = 10;
constexpr int kMinAnswer = 6;  // up to the command (and status) byte

// Polls up to kPolls times for the answer to a frame just sent: an optional
// pause, then one read of up to want bytes; the first poll that brings
// anything ends it. Returns the bytes received.
int Poll(CProtocol &port, uint8_t *buf, int want, int pause_ms)
{
    for (int poll = 0; poll < kPolls; ++poll) {
        port.PauseMs(pause_ms);
        const int got = port.Read(reinterpret_cast<char *>(buf), want);
        if (got > 0)
            return got;
    }
    return 0;
}

// The answer frame for cmd with at least need bytes from its start, or
// nullptr. A short read or another command's answer is no answer.
const uint8_t *Answer(const uint8_t *buf, int got, int need)
{
    if (got < kMinAnswer)
        return nullptr;
    int remaining = 0;
    const uint8_t *frame = CProtocol::FindFrame(buf, got, &remaining);
    return frame && remaining >= need ? frame : nullptr;
}

// A write is acknowledged by its command byte and a zero status.
bool Acknowledged(const uint8_t *buf, int got, uint8_t cmd)
{
    const uint8_t *frame = Answer(buf, got, kMinAnswer);
    return frame && frame[4] == cmd && frame[5] == 0;
}
}  // namespace

void CProtocol::SendFrame(uint8_t cmd, const uint8_t *data, int length)
{
    // The length travels in 16 bits; anything else is not a frame.
    if (length < 0 || length > 0xFFFF)
        return;
    std::vector<uint8_t> frame(std::size_t(length) + 6, 0);
    frame[0] = 0x55;
    frame[1] = 0xAA;
    frame[2] = uint8_t(length >> 8);
    frame[3] = uint8_t(length & 0xFF);
    frame[4] = cmd;
    if (data && length > 0)
        memcpy(frame.data() + 5, data, std::size_t(length));
    Purge();
    Write(reinterpret_cast<const char *>(frame.data()), int(frame.size()));
}

const uint8_t *CProtocol::FindFrame(const uint8_t *bytes, int count, int *remaining)
{
    if (!bytes)
        return nullptr;
    for (int i = 0; i + 1 < count; ++i) {
        if (bytes[i] == 0xAA && bytes[i + 1] == 0x55) {
            if (count - i < kMinAnswer)
                return nullptr;
            if (remaining)
                *remaining = count - i;
            return bytes + i;
        }
    }
    return nullptr;
}

int CProtocol::BinPing()
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        SendFrame(kCmdPing, nullptr, 0);
        uint8_t buf[7];
        const int got = Poll(*this, buf, sizeof buf, 200);
        const uint8_t *frame = Answer(buf, got, kMinAnswer);
        if (frame && frame[4] == kCmdPing)
            return 1;
    }
    return 0;
}

int CProtocol::BinQuery(TextDest first, int *value, TextDest second)
{
    if (!value)
        return 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        SendFrame(kCmdQuery, nullptr, 0);
        uint8_t buf[40];
        const int got = Poll(*this, buf, sizeof buf, 0);
        // The answer's command byte is not compared, but its fields must all
        // have arrived: bytes 5 to 38.
        const uint8_t *frame = Answer(buf, got, 39);
        if (!frame)
            continue;
        CopyText(first, reinterpret_cast<const char *>(frame + 5), 16);
        *value = frame[21] * 256 + frame[22];
        CopyText(second, reinterpret_cast<const char *>(frame + 23), 16);
        return 1;
    }
    return 0;
}

void CProtocol::BinSignal() { SendFrame(kCmdSignal, nullptr, 0); }

int CProtocol::BinRead16(uint8_t *dest, int cap)
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        SendFrame(kCmdRead16, nullptr, 0);
        uint8_t buf[22];
        const int got = Poll(*this, buf, sizeof buf, 200);
        const uint8_t *frame = Answer(buf, got, 21);
        if (!frame || frame[4] != kCmdRead16)
            continue;
        if (dest && cap > 0)
            memcpy(dest, frame + 5, std::size_t(cap < 16 ? cap : 16));
        return 1;
    }
    return 0;
}

int CProtocol::BinWriteBlock(int block, const uint8_t *data, int length)
{
    if (length < 0 || length > kMaxBlock || (!data && length > 0))
        return 0;
    uint8_t payload[2 + kMaxBlock];
    payload[0] = uint8_t((block >> 8) & 0xFF);
    payload[1] = uint8_t(block & 0xFF);
    if (length > 0)
        memcpy(payload + 2, data, std::size_t(length));
    SendFrame(kCmdWriteBlock, payload, 2 + length);
    uint8_t buf[7];
    const int got = Poll(*this, buf, sizeof buf, 100);
    return Acknowledged(buf, got, kCmdWriteBlock) ? 1 : 0;
}

int CProtocol::BinWrite16(const uint8_t *data)
{
    if (!data)
        return 0;
    uint8_t payload[32] = {};
    memcpy(payload, data, 16);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        SendFrame(kCmdWrite16, payload, sizeof payload);
        uint8_t buf[7];
        const int got = Poll(*this, buf, sizeof buf, 200);
        if (Acknowledged(buf, got, kCmdWrite16))
            return 1;
    }
    return 0;
}

int CProtocol::SendRST3()
{
    // The tracker listens for the reset at 9600 and comes back at 115200.
    SetBaudRate(9600);
    PauseMs(500);
    Write("#RST3\r\n", 7);
    PauseMs(500);
    return SetBaudRate(115200);
}
