// Standard error sent to the null device for as long as the guard lives
// (every system): a loop of expected usage errors would bury a failure.
#pragma once

#include <cstdio>
#include <fcntl.h>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

class QuietStderr
{
public:
    QuietStderr()
    {
        std::fflush(stderr);
#if defined(_WIN32)
        m_saved = ::_dup(2);
        const int null = ::_open("NUL", _O_WRONLY);
        ::_dup2(null, 2);
        ::_close(null);
#else
        m_saved = ::dup(2);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 2);
        ::close(null);
#endif
    }
    ~QuietStderr()
    {
        std::fflush(stderr);
#if defined(_WIN32)
        ::_dup2(m_saved, 2);
        ::_close(m_saved);
#else
        ::dup2(m_saved, 2);
        ::close(m_saved);
#endif
    }
    QuietStderr(const QuietStderr &) = delete;
    QuietStderr &operator=(const QuietStderr &) = delete;

private:
    int m_saved;
};
