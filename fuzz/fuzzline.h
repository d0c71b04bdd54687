// A tracker played by fuzz input: the bytes are cut into answers, one per
// command line written, on an in-memory line (no time passes). Each answer
// is a length byte followed by that many bytes; what is left at the end is
// the last answer; after that the tracker is silent.
#pragma once

#include "memoryline.h"
#include "protocol.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <memory>

class FuzzAnswers
{
public:
    FuzzAnswers(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    QByteArray Next()
    {
        if (m_pos >= m_size)
            return {};
        size_t n = m_data[m_pos++];
        n = n < m_size - m_pos ? n : m_size - m_pos;
        QByteArray a(reinterpret_cast<const char *>(m_data + m_pos), int(n));
        m_pos += n;
        return a;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// Opens proto on a line whose answers come from answers.
inline void AttachFuzzLine(CProtocol &proto, FuzzAnswers &answers)
{
    proto.Attach(std::make_unique<CMemoryLine>([&answers](const QByteArray &) { return answers.Next(); }));
}

// A tracker that echoes every line up to its CR as a set command's answer.
inline void AttachEchoLine(CProtocol &proto, QByteArray *received = nullptr)
{
    proto.Attach(std::make_unique<CMemoryLine>([received](const QByteArray &written) {
        if (received)
            *received += written;
        const int cr = int(written.indexOf('\r'));
        return (cr < 0 ? written : written.left(cr)) + '\r';
    }));
}

// Stops the fuzzer with a report when a property does not hold.
#define FUZZ_CHECK(cond)                                                                                               \
    do {                                                                                                               \
        if (!(cond)) {                                                                                                 \
            fprintf(stderr, "property failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__);                               \
            abort();                                                                                                   \
        }                                                                                                              \
    } while (0)
