// The byte pipe to the tracker: one serial device, 8N1, blocking reads with a
// bounded wait. Framing and time-outs per command live in the protocol layer.
#pragma once

#include "serialbackend.h"

#include <QString>
#include <memory>

class CSerialPort
{
public:
    CSerialPort();
    ~CSerialPort();
    CSerialPort(const CSerialPort &) = delete;
    CSerialPort &operator=(const CSerialPort &) = delete;

    // Name as QSerialPortInfo lists it (ttyUSB0, COM3), a device path
    // (/dev/ttyUSB0, /dev/pts/4) or a line of this process (namedlines.h). Parity and stop bits are accepted and not
    // applied: the line is always 8N1. Returns 1 when opened, 0 otherwise.
    int Open(const char *port_name, int baud_rate, int byte_size, int parity, int stop_bits);
    // "COM%d" on Windows; elsewhere the platform's numbered name (ttyS%d, the
    // number counted from 1 as on Windows, so 1 is ttyS0).
    int OpenByNumber(int port_nr, int baud_rate, int byte_size, int parity, int stop_bits);
    // Takes a line of another kind as the open port (an in-memory line for
    // fuzzing). Returns 1; 0 for no line.
    int Attach(std::unique_ptr<CSerialBackend> line);
    int Write(const char *data, int length);
    // At most two reads: the first waits up to GetReadTimeout() ms for the
    // first byte and takes what has arrived; when that is not all, the
    // second waits up to GetReadTimeout() ms for the rest. Returns the bytes
    // placed in buf (0..length).
    int Read(char *buf, int length);
    // Takes only what has already arrived, without waiting (0..length).
    int ReadArrived(char *buf, int length);
    int Purge();
    // A pause of the protocol's, on the line's own clock (no CPU).
    void Pause(int ms);
    int SetBaudRate(int baud_rate);
    void Close();

    bool IsOpenHandle() const;
    // Why the last Open failed, in words (empty after a successful open).
    QString LastOpenError() const { return m_lastError; }
    // Whether the last failed Open was refused for lack of permission.
    bool LastOpenDenied() const { return m_lastDenied; }

    // The wait for the first byte of a read; 4000 ms unless a test shortens it.
    void SetReadTimeout(int ms) { m_readTimeoutMs = ms; }
    int GetReadTimeout() const { return m_readTimeoutMs; }
    // Write time-out in ms per byte, as derived from the rate at open (0: none).
    int WriteMultiplier() const { return m_writeMultiplier; }

    // While a read waits, the calling thread's non-input events are processed
    // so a window keeps painting; user input stays queued until the wait ends.
    static constexpr int kDefaultReadTimeoutMs = 4000;
    static constexpr int kQueueSize = 6553;

private:
    std::unique_ptr<CSerialBackend> m_port;
    int m_readTimeoutMs = kDefaultReadTimeoutMs;
    int m_writeMultiplier = 0;
    QString m_lastError;
    bool m_lastDenied = false;
};
