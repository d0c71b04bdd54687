// What the port needs of a line, so the one portable core in CSerialPort
// runs over any of them: the platform's serial device (QSerialPort, the
// only one the programs use) or an in-memory line that lets a fuzzer play
// the tracker at full speed.
#pragma once

#include <QtGlobal>

class CSerialBackend
{
public:
    virtual ~CSerialBackend() = default;
    // Queues and sends; waits at most timeout_ms for the bytes to leave.
    // Returns the bytes that left (0..length).
    virtual qint64 Write(const char *data, qint64 length, int timeout_ms) = 0;
    // Takes what has arrived, without waiting.
    virtual qint64 Read(char *buf, qint64 length) = 0;
    virtual qint64 Available() = 0;
    // Sleeps (no CPU) until new bytes arrive, the line fails or ms passed.
    // True when new bytes arrived.
    virtual bool WaitForMore(int ms) = 0;
    // Discards what is queued in both directions.
    virtual bool Clear() = 0;
    virtual bool SetBaudRate(int rate) = 0;
    // The device is gone (unplugged): waiting would only delay the caller.
    virtual bool Failed() = 0;
    // A pause the protocol asks for between exchanges.
    virtual void Pause(int ms) = 0;
};
