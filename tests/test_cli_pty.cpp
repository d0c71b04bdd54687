// vornctl where the subject is the real port: a simulated tracker on a
// pseudo-terminal, its device reached under a second name, device and FIFO
// paths as export targets, vornctl's own streams on a terminal, another
// program holding the port, a reader that went away before the start.
#include "clipty.h"
#include "platform.h"
#include "portinfo.h"
#include "trackersim.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

TEST_F(CliPty, DevicesFifosAndASecondNameExitTwo)
{
    struct Case {
        QStringList args;
        const char *err;  // expected in standard error
    };
    const QString p = port();
    // The tracker by a second name, and export targets that are no file.
    ASSERT_TRUE(sim.Link(path("tracker").toStdString()));
    ASSERT_EQ(::mkfifo(path("fifo").toLocal8Bit().constData(), 0600), 0);
    const std::vector<Case> cases = {
        {{"replay", "x", "-p", p, "-p", path("tracker")}, "the same port is named twice"},
        {{"export", path("fifo"), "-p", p}, "it is a device, FIFO or socket"},
        {{"export", p, "-p", p}, "it is a device, FIFO or socket"},
    };
    for (const Case &c : cases) {
        const Result r = vornctl(c.args);
        EXPECT_EQ(r.status, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.err))) << c.args.join(' ').toStdString() << "\n"
                                                              << r.err.toStdString();
    }
    // None of them reached the tracker.
    EXPECT_TRUE(sim.Lines().empty());
}

// A reader that closes the pipe early: status 2 and a message, and no
// temporary copy of the passwords left behind.
TEST_F(CliPty, ExportToAReaderThatWentAwaySaysSo)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const Result closed = vornctl({QStringLiteral("export"), QStringLiteral("-"), QStringLiteral("-p"), port()}, {}, {},
                                  tmp.path(), true);
    EXPECT_EQ(closed.status, 2);
    EXPECT_TRUE(closed.err.contains(QStringLiteral("standard output was closed"))) << closed.err.toStdString();
    EXPECT_TRUE(QDir(tmp.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
}

// ---- streams: narration, results, a terminal --------------------------------

// vornctl with one of its streams (1 standard output, 2 standard error) on
// a pseudo-terminal: what the terminal showed, and the other stream.
struct TerminalRun {
    int status = -1;
    std::string tty;
    QByteArray other;
};

TerminalRun onTerminal(const QStringList &args, int fd)
{
    TerminalRun run;
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        return run;
    const std::string slave = ptsname(master);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VORNCTL_READ_TIMEOUT_MS"), QString::fromLatin1(kShortWait));
    p.setProcessEnvironment(env);
    p.setChildProcessModifier([slave, fd]() {
        const int t = ::open(slave.c_str(), O_RDWR | O_NOCTTY);
        if (t >= 0) {
            ::dup2(t, fd);
            ::close(t);
        }
    });
    p.start(QStringLiteral(VORNCTL_PATH), args);
    if (!p.waitForFinished(30000))
        return run;
    run.status = p.exitCode();
    run.other = fd == 1 ? p.readAllStandardError() : p.readAllStandardOutput();
    char buf[512];
    pollfd pfd{master, POLLIN, 0};
    while (::poll(&pfd, 1, 200) > 0) {
        const ssize_t n = ::read(master, buf, sizeof buf);
        if (n <= 0)
            break;
        run.tty.append(buf, std::size_t(n));
    }
    ::close(master);
    return run;
}

TEST_F(CliPty, ProgressLineOnlyOnATerminal)
{
    writeFile(path("p.txt"), "#B14,1\r\n#B14,2\r\n#B14,3\r\n");
    const TerminalRun r = onTerminal({QStringLiteral("replay"), path("p.txt"), QStringLiteral("-p"), port()}, 2);
    EXPECT_EQ(r.status, 0);
    // Standard output is a pipe: the status texts went to the terminal too.
    EXPECT_TRUE(r.other.isEmpty()) << r.other.toStdString();
    EXPECT_NE(r.tty.find("3 of 3"), std::string::npos) << r.tty;
    EXPECT_NE(r.tty.find("1 of 3"), std::string::npos) << r.tty;
    EXPECT_NE(r.tty.find("3 out of 3 Command Strings Set"), std::string::npos) << r.tty;
}

// A person at a terminal reads the status texts with the results; a program
// reading standard output gets the results alone.
TEST_F(CliPty, StatusTextsOnStandardOutputOnlyAtATerminal)
{
    writeFile(path("p.txt"), "#B14,1\r\n");
    const TerminalRun r = onTerminal({QStringLiteral("replay"), path("p.txt"), QStringLiteral("-p"), port()}, 1);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.tty.find("Command-1: #B14,1"), std::string::npos) << r.tty;
    EXPECT_NE(r.tty.find("1 out of 1 Command Strings Set"), std::string::npos) << r.tty;
    EXPECT_TRUE(r.other.isEmpty()) << r.other.toStdString();

    // JSON asked for: the status events go to standard error, even at a terminal.
    const TerminalRun json = onTerminal({QStringLiteral("replay"), path("p.txt"), QStringLiteral("-p"), port(),
                                         QStringLiteral("--format"), QStringLiteral("json")},
                                        1);
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.tty.find("\"event\":\"status\""), std::string::npos) << json.tty;
    EXPECT_NE(json.tty.find("\"event\":\"result\""), std::string::npos) << json.tty;
    EXPECT_TRUE(json.other.contains("\"event\":\"status\"")) << json.other.toStdString();
}

// Another program with the port open reads the tracker's answers too: said
// with its name, and refused with --exclusive.
TEST_F(CliPty, APortHeldByAnotherProgramIsNamedOrRefused)
{
    if (!Platform::CanSeePortHolders())
        GTEST_SKIP() << "this system does not show who holds a port";
    QProcess holder;
    holder.setStandardInputFile(port());
    // Only the device: the simulator's side of the line, inherited, would
    // make it look like the terminal on the far side.
    holder.setChildProcessModifier([] {
        for (int fd = 3; fd < 1024; ++fd)
            ::close(fd);
    });
    holder.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(holder.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !PortHolders(port()).isEmpty(); }, 5000));
    const QString named = QStringLiteral("sleep (PID %1)").arg(holder.processId());

    const Result shared = vornctl({QStringLiteral("info"), QStringLiteral("-p"), port()});
    EXPECT_EQ(shared.status, 0) << shared.err.toStdString();
    EXPECT_TRUE(shared.err.contains(QStringLiteral("warning: %1 is also held by %2").arg(port(), named)))
        << shared.err.toStdString();
    EXPECT_TRUE(shared.out.contains(QStringLiteral("IMEI: 861234050012345")));

    const std::size_t before = sim.Lines().size();
    const Result refused =
        vornctl({QStringLiteral("info"), QStringLiteral("-p"), port(), QStringLiteral("--exclusive")});
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("cannot use %1: it is held by %2").arg(port(), named)))
        << refused.err.toStdString();
    EXPECT_EQ(sim.Lines().size(), before) << "nothing sent to a refused port";

    holder.kill();
    holder.waitForFinished();
    ASSERT_TRUE(QTest::qWaitFor([&] { return PortHolders(port()).isEmpty(); }, 5000));
    const Result alone = vornctl({QStringLiteral("info"), QStringLiteral("-p"), port(), QStringLiteral("--exclusive")});
    EXPECT_EQ(alone.status, 0);
    EXPECT_TRUE(alone.err.isEmpty()) << alone.err.toStdString();
}

}  // namespace
