// vornctl --demo on the in-memory line, as on a system without
// pseudo-terminals (VORN_DEMO_LINE=memory): a whole export, replay and
// verify, a file identical to the one exported over a pseudo-terminal, and
// setting files written with CR LF on every platform.
#include "demotracker.h"
#include "processrun.h"
#include "protocol.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// line: "memory" forces the in-memory line; empty leaves the choice to the
// system.
ProcessRun demo(const QStringList &args, const QString &cwd, const QString &line)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VORNCTL_READ_TIMEOUT_MS"), QStringLiteral("300"));
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    if (line.isEmpty())
        env.remove(QStringLiteral("VORN_DEMO_LINE"));
    else
        env.insert(QStringLiteral("VORN_DEMO_LINE"), line);
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(cwd);
    p.start(QStringLiteral(VORNCTL_PATH), QStringList{QStringLiteral("--demo")} + args);
    return FinishProcess(p);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString lastLine(const QString &text) { return text.trimmed().split(QLatin1Char('\n')).last().trimmed(); }

}  // namespace

TEST(CliDemoLine, ExportReplayVerifyWithoutPseudoTerminal)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString memory = QStringLiteral("memory");
    const ProcessRun e = demo({QStringLiteral("export"), QStringLiteral("demo.txt")}, dir.path(), memory);
    ASSERT_EQ(e.status, 0) << e.err.toStdString();
    // Status texts narrate on standard error, standard output being no terminal.
    EXPECT_EQ(lastLine(e.err), QStringLiteral("Read and Save All Settings Done...")) << e.err.toStdString();

    // Every line of the file ends in CR LF, whatever the platform's own line end.
    const QByteArray bytes = readFile(QDir(dir.path()).filePath(QStringLiteral("demo.txt")));
    ASSERT_FALSE(bytes.isEmpty());
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();  // after the last line's LF
    for (const QByteArray &l : lines) {
        EXPECT_TRUE(l.startsWith('#') && l.endsWith('\r')) << l.toStdString();
        EXPECT_EQ(l.count('\r'), 1) << l.toStdString();
    }

    const ProcessRun r = demo({QStringLiteral("replay"), QStringLiteral("demo.txt")}, dir.path(), memory);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(lastLine(r.err), QStringLiteral("%1 out of %1 Command Strings Set").arg(lines.size()));
    const ProcessRun v = demo({QStringLiteral("verify"), QStringLiteral("demo.txt")}, dir.path(), memory);
    EXPECT_EQ(v.status, 0) << v.out.toStdString() << v.err.toStdString();
    EXPECT_EQ(lastLine(v.out), QStringLiteral("No difference from demo.txt"));

    const ProcessRun i = demo({QStringLiteral("info")}, dir.path(), memory);
    EXPECT_EQ(i.status, 0) << i.err.toStdString();
    EXPECT_TRUE(i.out.contains(QStringLiteral("861234050012345"))) << i.out.toStdString();
}

// The in-memory line gives the very file the system's own line gives.
TEST(CliDemoLine, SameFileAsTheSystemsLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ProcessRun m =
        demo({QStringLiteral("export"), QStringLiteral("memory.txt")}, dir.path(), QStringLiteral("memory"));
    ASSERT_EQ(m.status, 0) << m.err.toStdString();
    const ProcessRun s = demo({QStringLiteral("export"), QStringLiteral("system.txt")}, dir.path(), QString());
    ASSERT_EQ(s.status, 0) << s.err.toStdString();
    const QByteArray a = readFile(QDir(dir.path()).filePath(QStringLiteral("memory.txt")));
    EXPECT_FALSE(a.isEmpty());
    EXPECT_EQ(a, readFile(QDir(dir.path()).filePath(QStringLiteral("system.txt"))));
}

// The demo tracker on the in-memory line is a port name the serial layer
// opens like a device, and only while the tracker runs.
TEST(CliDemoLine, InMemoryLineOpensByName)
{
    qputenv("VORN_DEMO_LINE", "memory");
    CDemoTracker demo;
    ASSERT_TRUE(demo.Start());
    qunsetenv("VORN_DEMO_LINE");
    ASSERT_TRUE(demo.InMemory());
    EXPECT_EQ(demo.PortName(), QString::fromLatin1(CDemoTracker::kDemoLineName));
    demo.Sim().SetValue("B14", "", "-5");

    const QByteArray name = demo.PortName().toLatin1();
    {
        CProtocol proto;
        ASSERT_TRUE(proto.OpenPort(name.constData(), 9600));
        char rx[CProtocol::kBufSize];
        const int n = proto.Request(rx, 5, "#C04,B14\r\n");
        EXPECT_EQ(QByteArray(rx, std::max(n, 0)), QByteArray("#B14,-5\r"));
        proto.ClosePort();
    }
    EXPECT_EQ(demo.Sim().Lines(), std::vector<std::string>{"#C04,B14"});

    demo.Stop();
    CProtocol after;
    EXPECT_FALSE(after.OpenPort(name.constData(), 9600));
}
