// vornctl's tools around the tracker, run as a process against real
// pseudo-terminals: ports, doctor in situations the test builds (a device
// the user may not open, a port held by another program, a tracker at
// another rate), JSON for scripts, and replay's dry run and backup.
#include "clirun.h"
#include "ptypeer.h"
#include "trackersim.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Every line of out as a JSON object (a line that is not one fails).
QList<QJsonObject> jsonLines(const QByteArray &out)
{
    QList<QJsonObject> objects;
    for (const QByteArray &line : out.split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
        EXPECT_TRUE(doc.isObject()) << line.toStdString() << " " << error.errorString().toStdString();
        objects << doc.object();
    }
    return objects;
}

// doctor's verdict on one check.
QJsonObject doctorCheck(const Result &r, const QString &name)
{
    const QList<QJsonObject> docs = jsonLines(r.rawOut);
    if (docs.size() != 1)
        return {};
    for (const QJsonValue &c : docs[0].value(QStringLiteral("checks")).toArray())
        if (c.toObject().value(QStringLiteral("check")).toString() == name)
            return c.toObject();
    return {};
}

// The tracker and the folder of the other vornctl tests.
class CliTools : public Cli
{
};

TEST(CliToolsPlain, PortsListsTheDocumentedFields)
{
    const Result r = vornctl({QStringLiteral("ports"), QStringLiteral("--format"), QStringLiteral("json")});
    EXPECT_EQ(r.status, 0);
    const QList<QJsonObject> docs = jsonLines(r.rawOut);
    ASSERT_EQ(docs.size(), 1);
    ASSERT_TRUE(docs[0].value(QStringLiteral("ports")).isArray());
    for (const QJsonValue &p : docs[0].value(QStringLiteral("ports")).toArray())
        for (const char *field : {"device", "stable_name", "vid_pid", "serial_number", "manufacturer", "description",
                                  "busy", "holders"})
            EXPECT_TRUE(p.toObject().contains(QLatin1String(field))) << field;
    const Result bad = vornctl({QStringLiteral("ports"), QStringLiteral("--format"), QStringLiteral("xml")});
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("unknown format 'xml'")));
}

TEST_F(CliTools, DoctorOnAHealthyTracker)
{
    const Result r = vornctl({QStringLiteral("doctor"), QStringLiteral("-p"), port(), QStringLiteral("--format"),
                       QStringLiteral("json")});
    for (const char *check : {"device", "access", "holders", "answer"})
        EXPECT_TRUE(doctorCheck(r, QLatin1String(check)).value(QStringLiteral("ok")).toBool())
            << check << r.out.toStdString();
    const Result missing = vornctl({QStringLiteral("doctor"), QStringLiteral("-p"), QStringLiteral("/dev/vorn-gone")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.rawOut.contains("PROBLEM  there is no device /dev/vorn-gone")) << missing.out.toStdString();
}

TEST_F(CliTools, DoctorNamesTheGroupTheUserLacks)
{
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (::geteuid() != 0 || setpriv.isEmpty())
        GTEST_SKIP() << "needs root and setpriv to run the check as an unprivileged user";
    // Joining a group is the fix only where the group may read and write;
    // a device root keeps to itself needs the udev rule or another mode.
    struct Case {
        gid_t group;
        mode_t mode;
        const char *text;
        QString fix;
    };
    const Case cases[] = {
        {20, 0660, "group dialout, mode 0660", QStringLiteral("sudo usermod -aG dialout nobody, then log out and in again")},
        {0, 0600, "group root, mode 0600",
         QStringLiteral("install the udev rule of the vorn package (60-vorn.rules gives the logged-in user USB serial "
                        "adapters) and plug the adapter in again, or change the mode: sudo chmod 0666 %1 (until it "
                        "is plugged in again)")
             .arg(port())},
        {0, 0660, "group root, mode 0660", QString()},  // never "join group root"
    };
    const QByteArray dev = port().toLocal8Bit();
    for (const Case &c : cases) {
        ASSERT_EQ(::chown(dev.constData(), 0, c.group), 0);  // 20: group dialout on Debian
        ASSERT_EQ(::chmod(dev.constData(), c.mode), 0);
        const Result r = vornctl({QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                  QStringLiteral("--clear-groups"), QStringLiteral(VORNCTL_PATH), QStringLiteral("doctor"),
                                  QStringLiteral("-p"), port(), QStringLiteral("--format"), QStringLiteral("json")},
                                 {}, {}, {}, false, setpriv);
        EXPECT_EQ(r.status, 1) << r.err.toStdString();
        const QJsonObject access = doctorCheck(r, QStringLiteral("access"));
        EXPECT_FALSE(access.value(QStringLiteral("ok")).toBool(true)) << r.out.toStdString();
        const QString fix = access.value(QStringLiteral("fix")).toString();
        EXPECT_TRUE(access.value(QStringLiteral("text")).toString().contains(QLatin1String(c.text))) << c.text;
        if (!c.fix.isEmpty())
            EXPECT_EQ(fix, c.fix) << c.text;
        else
            EXPECT_TRUE(fix.startsWith(QLatin1String("install the udev rule"))) << fix.toStdString();
        EXPECT_FALSE(fix.contains(QLatin1String("usermod -aG root"))) << c.text;
    }
}

TEST_F(CliTools, DoctorNamesTheProgramHoldingThePort)
{
    sim.SetSilent(true);
    QProcess holder;
    ASSERT_TRUE(HoldPort(holder, port()));
    sim.WaitLines(1, 10000);
    const Result r = vornctl({QStringLiteral("doctor"), QStringLiteral("-p"), port()});
    const qint64 pid = holder.processId();
    holder.kill();
    holder.waitForFinished();
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.rawOut.contains(QStringLiteral("PROBLEM  %1 is held by vornctl (PID %2)").arg(port()).arg(pid).toUtf8()))
        << r.out.toStdString();
}

TEST(CliToolsPlain, DoctorFindsTheRateThatAnswers)
{
    // A tracker that answers only when the line runs at 115200 baud.
    PtyPeer peer;
    ASSERT_TRUE(peer.Open());
    const int slave = ::open(peer.SlavePath().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0);
    peer.Serve([slave](const std::string &line) -> std::string {
        termios t{};
        if (::tcgetattr(slave, &t) != 0 || cfgetospeed(&t) != B115200)
            return {};
        return line == "#C02" ? "#C02,861234050012345,ZN1,R5-ZN-V1.9.3,HW-2.1\r" : "";
    });
    const Result r = vornctl({QStringLiteral("doctor"), QStringLiteral("-p"), QString::fromStdString(peer.SlavePath())});
    peer.Stop();
    ::close(slave);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.rawOut.contains("PROBLEM  no answer at 9600 baud; the tracker answers at 115200 baud")) << r.out.toStdString();
    EXPECT_TRUE(r.rawOut.contains("fix:   use --baud 115200"));
}

TEST_F(CliTools, JsonOutputsCarryTheDocumentedFields)
{
    const QStringList json = {QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("-p"), port()};
    const Result info = vornctl(QStringList{QStringLiteral("info")} + json);
    EXPECT_EQ(info.status, 0);
    const QJsonObject i = jsonLines(info.rawOut).last();
    EXPECT_EQ(i.value(QStringLiteral("firmware")).toString(), "R5-ZN-V1.9.3");
    EXPECT_EQ(i.value(QStringLiteral("imei")).toString(), "861234050012345");
    EXPECT_TRUE(i.value(QStringLiteral("answered")).toBool());

    const Result exp = vornctl(QStringList{QStringLiteral("export"), path("e.txt")} + json);
    EXPECT_EQ(exp.status, 0);
    const QJsonObject e = jsonLines(exp.rawOut).last();
    EXPECT_EQ(e.value(QStringLiteral("event")).toString(), "result");
    EXPECT_EQ(e.value(QStringLiteral("outcome")).toString(), "written");
    EXPECT_EQ(e.value(QStringLiteral("unanswered")).toInt(-1), 0);

    sim.SetValue("B14", "", "5");
    const Result ver = vornctl(QStringList{QStringLiteral("verify"), path("e.txt")} + json);
    EXPECT_EQ(ver.status, 1);
    const QJsonArray diff = jsonLines(ver.rawOut).last().value(QStringLiteral("differences")).toArray();
    ASSERT_EQ(diff.size(), 1);
    EXPECT_TRUE(diff[0].toString().contains(QStringLiteral("SMS Timezone"))) << diff[0].toString().toStdString();
    EXPECT_TRUE(diff[0].toString().endsWith(QStringLiteral("5"))) << diff[0].toString().toStdString();

    QFile f(path("r.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#B14,3\r\n#B71,2\r\n");
    f.close();
    const Result rep = vornctl(QStringList{QStringLiteral("replay"), path("r.txt")} + json);
    EXPECT_EQ(rep.status, 0);
    // Results on standard output; the status events narrate on standard error.
    const QList<QJsonObject> events = jsonLines(rep.rawOut);
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events.last().value(QStringLiteral("answered")).toInt(), 2);
    EXPECT_EQ(events.last().value(QStringLiteral("sent")).toInt(), 2);
    QStringList texts;
    for (const QJsonObject &o : jsonLines(rep.err.toUtf8()))
        if (o.value(QStringLiteral("event")).toString() == "status")
            texts << o.value(QStringLiteral("text")).toString();
    EXPECT_EQ(texts, QStringList({"Command-1: #B14,3", "Command-2: #B71,2", "2 out of 2 Command Strings Set"}));
}

// Every command that speaks JSON writes one JSON object per line on
// standard output, the fields its result needs.
TEST_F(CliTools, EveryJsonOutputIsOneObjectPerLine)
{
    QFile f(path("a.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#B14,3\r\n#B71,2\r\n#B14,13\r\n");
    f.close();
    QFile g(path("b.txt"));
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("#B14,4\r\n#B71,2\r\n");
    g.close();
    struct Case {
        QStringList args;
        int status;         // -1: any
        int objects;        // lines on standard output
        const char *field;  // in the last object
        QJsonValue value;
    };
    const QString p = port();
    const Case cases[] = {
        {{"ports"}, 0, 1, "ports", QJsonValue()},
        {{"doctor", "-p", p}, -1, 1, "problems", QJsonValue()},  // what it finds depends on the machine
        {{"info", "-p", p}, 0, 1, "answered", true},
        {{"export", path("e.txt"), "-p", p}, 0, 1, "outcome", "written"},
        {{"verify", path("b.txt"), "-p", p}, 1, 1, "status", 1},
        {{"replay", path("b.txt"), "-p", p}, 0, 1, "sent", 2},
        {{"replay", path("b.txt"), "--dry-run"}, 0, 2, "text", "#B71,2"},
        {{"show", path("a.txt")}, 1, 3, "key", "B14"},
        {{"check", path("a.txt")}, 1, 1, "setting_lines", 3},
        {{"diff", path("a.txt"), path("b.txt")}, 1, 1, "status", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Result r = vornctl(c.args + QStringList{QStringLiteral("--format"), QStringLiteral("json")});
        if (c.status >= 0) {
            EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        }
        const QList<QJsonObject> objects = jsonLines(r.rawOut);
        ASSERT_EQ(objects.size(), c.objects) << r.out.toStdString();
        EXPECT_TRUE(objects.last().contains(QLatin1String(c.field))) << r.out.toStdString();
        if (!c.value.isNull()) {
            EXPECT_EQ(objects.last().value(QLatin1String(c.field)), c.value) << r.out.toStdString();
        }
        // Whatever narrates on standard error is JSON too.
        for (const QString &line : r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            EXPECT_TRUE(line.startsWith(QLatin1Char('{'))) << line.toStdString();
    }
    // check names its problems, diff its differences.
    const Result check = vornctl({QStringLiteral("check"), path("a.txt"), QStringLiteral("--format"), QStringLiteral("json")});
    const QJsonArray problems = jsonLines(check.rawOut).value(0).value(QStringLiteral("problems")).toArray();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].toString().contains(QStringLiteral("13 out of range"))) << problems[0].toString().toStdString();
    const Result diff = vornctl({QStringLiteral("diff"), path("a.txt"), path("b.txt"), QStringLiteral("--format"), QStringLiteral("json")});
    const QJsonArray differences = jsonLines(diff.rawOut).value(0).value(QStringLiteral("differences")).toArray();
    EXPECT_FALSE(differences.isEmpty()) << diff.out.toStdString();
}

TEST_F(CliTools, ReplayDryRunAndBackup)
{
    QFile f(path("r.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#B14,3\r\n\r\n#B10,654321\r\n");
    f.close();
    // The blank line is a problem of the file: forced past the check.
    const Result dry = vornctl({QStringLiteral("replay"), path("r.txt"), QStringLiteral("--dry-run"), QStringLiteral("--force")});
    EXPECT_EQ(dry.status, 0);
    EXPECT_EQ(dry.out, "1: #B14,3\n2: #B10,***\n");
    EXPECT_TRUE(sim.Lines().empty());

    sim.SetValue("B14", "", "7");
    const Result backed = vornctl({QStringLiteral("replay"), path("r.txt"), QStringLiteral("-p"), port(),
                            QStringLiteral("--backup"), path("old.txt"), QStringLiteral("--force")});
    EXPECT_EQ(backed.status, 0) << backed.err.toStdString();
    EXPECT_TRUE(QFile(path("old.txt")).open(QIODevice::ReadOnly));
    QFile old(path("old.txt"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_TRUE(old.readAll().contains("#B14,7\r\n"));
    EXPECT_EQ(QFileInfo(path("old.txt")).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    EXPECT_EQ(sim.Value("B14"), "3");

    // No backup, no replay.
    sim.SetSilentCodes({"C02"});
    const std::size_t before = sim.Lines().size();
    const Result failed = vornctl({QStringLiteral("replay"), path("r.txt"), QStringLiteral("-p"), port(),
                            QStringLiteral("--backup"), path("none.txt"), QStringLiteral("--force")});
    EXPECT_EQ(failed.status, 1);
    EXPECT_TRUE(failed.err.contains(QStringLiteral("nothing replayed"))) << failed.err.toStdString();
    EXPECT_EQ(sim.Lines().size(), before + 1) << "only the backup's first request";
    EXPECT_FALSE(QFile::exists(path("none.txt")));
}

} // namespace
