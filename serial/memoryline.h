// A serial line in memory: whatever is written goes to a responder, whose
// reply becomes the bytes to read. No time passes: waits and pauses return
// at once. Made for fuzzing the protocol and the batch functions with
// arbitrary tracker answers; the programs and the tests use real ports.
#pragma once

#include "serialbackend.h"

#include <QByteArray>

#include <functional>

class CMemoryLine : public CSerialBackend
{
public:
    using Responder = std::function<QByteArray(const QByteArray &written)>;
    explicit CMemoryLine(Responder responder) : m_responder(std::move(responder)) {}

    qint64 Write(const char *data, qint64 length, int) override
    {
        if (!data || length <= 0)
            return 0;
        if (m_responder)
            m_pending += m_responder(QByteArray(data, int(length)));
        return length;
    }
    qint64 Read(char *buf, qint64 length) override
    {
        const qint64 n = qMin<qint64>(length, m_pending.size());
        if (n <= 0)
            return 0;
        memcpy(buf, m_pending.constData(), size_t(n));
        m_pending.remove(0, int(n));
        return n;
    }
    qint64 Available() override { return m_pending.size(); }
    // Nothing arrives but in answer to a write.
    bool WaitForMore(int) override { return false; }
    // The answer to a command is made when the command is written, after
    // the purge that precedes it; a purge must not drop it.
    bool Clear() override { return true; }
    bool SetBaudRate(int) override { return true; }
    bool Failed() override { return false; }
    void Pause(int) override {}

private:
    Responder m_responder;
    QByteArray m_pending;
};
