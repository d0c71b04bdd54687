// vornctl's argument parsing and checks over arbitrary argument lists: no
// crash, an exit status of 0, 1 or 2. Parsing stops before any command
// runs, so nothing touches a port or a file.
#include "vornctl.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Arguments separated by zero bytes, as the kernel hands them over.
    QStringList args{QStringLiteral("vornctl")};
    QByteArray current;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args << QString::fromLocal8Bit(current);
            current.clear();
        } else {
            current += char(data[i]);
        }
    }
    if (!current.isEmpty())
        args << QString::fromLocal8Bit(current);
    if (args.size() > 1 && (args[1] == QLatin1String("station") || args[1] == QLatin1String("records")))
        return 0;  // their own parser; nothing here reaches it
    const int status = RunVornctl(args, true);
    if (status < 0 || status > 2) {
        fprintf(stderr, "exit status %d\n", status);
        abort();
    }
    return 0;
}
