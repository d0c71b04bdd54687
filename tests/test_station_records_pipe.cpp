// `vornctl records` and `vornctl show` stop at once when their reader goes
// (a shell pipe into head, a standard output closed before the start): POSIX
// shells and pipes.
#include "clirun.h"
#include "recordsatsize.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST_F(RecordsAtSize, AReaderThatGoesEndsTheStreamAtOnce)
{
    fill(20000);
    for (const char *format : {"table", "csv", "json"}) {
        // head takes one line and leaves; vornctl meets the closed pipe.
        const Result r =
            vornctl({QStringLiteral("-c"),
                     QStringLiteral("\"$0\" records --db \"$1\" --format \"$2\" | head -n 1; exit ${PIPESTATUS[0]}"),
                     QStringLiteral(VORNCTL_PATH), db, QString::fromLatin1(format)},
                    {}, {}, {}, false, QStringLiteral("/bin/bash"));
        EXPECT_EQ(r.status, 2) << format;
        EXPECT_EQ(r.out.count(QLatin1Char('\n')), 1) << format;
        // A reader that stopped is no error to report.
        EXPECT_EQ(r.err, QString()) << format;
    }
    // Standard output closed before the first byte.
    const Result closed = vornctl({QStringLiteral("records"), QStringLiteral("--db"), db}, {}, {}, {}, true);
    EXPECT_EQ(closed.status, 2);

    // show stops the same way on a long setting file.
    const QString file = tmp.filePath(QStringLiteral("long.txt"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (int i = 0; i < 20000; ++i)
            f.write("#B14,6\r\n");
    }
    for (const char *format : {"table", "csv"}) {
        const Result r =
            vornctl({QStringLiteral("-c"),
                     QStringLiteral("\"$0\" show \"$1\" --format \"$2\" | head -n 1; exit ${PIPESTATUS[0]}"),
                     QStringLiteral(VORNCTL_PATH), file, QString::fromLatin1(format)},
                    {}, {}, {}, false, QStringLiteral("/bin/bash"));
        EXPECT_EQ(r.status, 2) << format;
    }
}
