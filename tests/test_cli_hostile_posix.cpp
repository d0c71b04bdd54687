// vornctl given what an attacker or a bad day gives it: FIFOs and devices
// where a file belongs, endless and oversized files, lines that cannot be
// sent, a silent tracker, a full disk, a file-size limit, links to nowhere,
// control characters meant for the terminal. Every case ends, with the
// status and the message that say what happened, and touches no tracker it
// must not. Here what only POSIX systems have (FIFOs, /dev/zero and
// /dev/full, file-size limits, permissions, lock files) with the tracker on
// a pseudo-terminal; the rest is in test_cli_hostile.cpp.
#include "clipty.h"
#include "trackersim.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A lock file the serial layer left for the pseudo-terminal behind.
bool lockLeft(const QString &device)
{
    QString name = device.mid(5);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QFile::exists(QStringLiteral("/run/lock/LCK..") + name)
           || QFile::exists(QStringLiteral("/var/lock/LCK..") + name);
}

class CliHostile : public CliPty
{
protected:
    void SetUp() override
    {
        CliPty::SetUp();
        writeFile(path("plan.txt"), "#B14,${TZ}\r\n");
        writeFile(path("fixed.txt"), "#B14,3\r\n#B11,5551001,,\r\n");
        writeFile(path("many.txt"), QByteArray("#B14,3\r\n").repeated(40));
        writeFile(path("values.csv"), "imei,TZ\r\n861000000000001,2\r\n");
        ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
        QByteArray big(2 * 1024 * 1024, 'x');
        writeFile(path("big.csv"), "imei,TZ\r\n" + big);
        ASSERT_TRUE(QFile::link(path("nowhere/x.txt"), path("dangling.txt")));
    }
};

}  // namespace

TEST_F(CliHostile, EveryCaseEndsWithTheStatusAndMessageThatSayWhatHappened)
{
    const QString sh = QStringLiteral("/bin/sh");
    const QString ctl = QStringLiteral(VORNCTL_PATH);
    const QString fifo = path("fifo");
    const QString journal = path("journal.sqlite");
    struct Case {
        const char *name;
        QStringList args;
        int status;
        const char *err;              // in standard error
        bool program = false;         // args run by /bin/sh -c, vornctl's path as $0
        bool touchesTracker = false;  // the tracker may be read
    };
    // clang-format off
    const QList<Case> cases = {
        // Files that are no files: refused at once, never a hang.
        {"check FIFO", {QStringLiteral("check"), fifo}, 2, "nothing was written to it"},
        {"show FIFO", {QStringLiteral("show"), fifo}, 2, "nothing was written to it"},
        {"dry-run FIFO", {QStringLiteral("replay"), fifo, QStringLiteral("--dry-run")}, 2, "nothing was written to it"},
        {"values FIFO", {QStringLiteral("replay"), path("plan.txt"), QStringLiteral("--values"), fifo, QStringLiteral("--dry-run")},
         2, "nothing was written to it"},
        {"station plan FIFO",
         {QStringLiteral("station"), fifo, QStringLiteral("--watch"), path("rig/*"), QStringLiteral("--db"), path("r.sqlite"),
          QStringLiteral("--journal"), journal},
         2, "nothing was written to it"},
        {"values device", {QStringLiteral("replay"), path("plan.txt"), QStringLiteral("--values"), QStringLiteral("/dev/zero"),
                           QStringLiteral("-p"), port()},
         2, "it is a device, not a file"},
        {"station values device",
         {QStringLiteral("station"), path("plan.txt"), QStringLiteral("--values"), QStringLiteral("/dev/zero"),
          QStringLiteral("--watch"), path("rig/*"), QStringLiteral("--db"), path("r.sqlite"), QStringLiteral("--journal"), journal},
         2, "it is a device, not a file"},
        {"values too large", {QStringLiteral("replay"), path("plan.txt"), QStringLiteral("--values"), path("big.csv"),
                              QStringLiteral("-p"), port()},
         2, "over 1048576 bytes"},
        {"station values too large",
         {QStringLiteral("station"), path("plan.txt"), QStringLiteral("--values"), path("big.csv"), QStringLiteral("--watch"),
          path("rig/*"), QStringLiteral("--db"), path("r.sqlite"), QStringLiteral("--journal"), journal},
         2, "over 1048576 bytes"},
        // Export targets that fail only after the tracker was read.
        {"export dangling link", {QStringLiteral("export"), path("dangling.txt"), QStringLiteral("-p"), port()}, 2,
         "which does not exist"},
        {"backup dangling link",
         {QStringLiteral("replay"), path("fixed.txt"), QStringLiteral("--backup"), path("dangling.txt"), QStringLiteral("-p"), port()},
         2, "which does not exist"},
        // What was wrong, said as it is.
        {"send control byte", {QStringLiteral("send"), QStringLiteral("#C04\x01"), QStringLiteral("-p"), port()}, 2, "not sent: "},
        {"station once no port",
         {QStringLiteral("station"), path("fixed.txt"), QStringLiteral("--once"), QStringLiteral("--watch"), path("rig/*"),
          QStringLiteral("--db"), path("r.sqlite"), QStringLiteral("--journal"), journal},
         1, "no port was present at start"},
        {"records cannot open", {QStringLiteral("records"), QStringLiteral("--db"), path("no/folder/r.sqlite")}, 2,
         "no record database at"},
        {"export to a full disk", {QStringLiteral("exec \"$0\" export - -p \"$1\" > /dev/full"), ctl, port()}, 2,
         "no space left on the device", true, true},
        {"show to a full disk", {QStringLiteral("exec \"$0\" show \"$1\" > /dev/full"), ctl, path("fixed.txt")}, 2,
         "no space left on the device", true},
        // JSON lines beyond the 1 KiB the shell allows (export's events go to
        // standard error now; show's lines are results).
        {"file-size limit", {QStringLiteral("ulimit -f 1; exec \"$0\" show \"$1\" --format json > \"$2\""), ctl,
                             path("many.txt"), path("lines.json")},
         2, "the file size limit was reached", true},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = sim.Lines().size();
        const Result r =
            c.program ? vornctl(QStringList{QStringLiteral("-c")} + c.args, {}, {}, {}, false, sh) : vornctl(c.args);
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.err))) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QLatin1String("removeDatabase"))) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QLatin1String("standard output was closed"))) << r.err.toStdString();
        if (!c.touchesTracker) {
            EXPECT_EQ(sim.Lines().size(), before);
        }
        EXPECT_FALSE(lockLeft(port()));
    }
    // The failed database open is one line.
    const Result failed = vornctl({QStringLiteral("records"), QStringLiteral("--db"), path("no/folder/r.sqlite")});
    EXPECT_EQ(failed.err.count(QLatin1Char('\n')), 1) << failed.err.toStdString();
    // The file-size limit left no file and no temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("out.txt*")}, QDir::Files | QDir::Hidden), QStringList());
}

// A folder the user cannot write is refused before the tracker is read.
TEST_F(CliHostile, ExportIntoAnUnwritableFolderIsRefusedBeforeTheTrackerIsRead)
{
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (::geteuid() != 0 || setpriv.isEmpty())
        GTEST_SKIP() << "needs root and setpriv to run as an unprivileged user";
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ro")));
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path("ro")).constData(), 0555), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(port()).constData(), 0666), 0);
    const Result r = vornctl({QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                              QStringLiteral("--clear-groups"), QStringLiteral(VORNCTL_PATH), QStringLiteral("export"),
                              path("ro/x.txt"), QStringLiteral("-p"), port()},
                             {}, {}, {}, false, setpriv);
    EXPECT_EQ(r.status, 2) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QLatin1String("is not writable"))) << r.err.toStdString();
    EXPECT_TRUE(sim.Lines().empty());
}
