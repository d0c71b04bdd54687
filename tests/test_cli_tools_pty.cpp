// vornctl doctor, run as a process against real pseudo-terminals, in
// situations the test builds: a healthy tracker, a device the user may not
// open, a port held by another program, a tracker at another rate.
#include "clipty.h"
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

// doctor's verdict on one check.
QJsonObject doctorCheck(const Result &r, const QString &name)
{
    const QList<QJsonObject> docs = jsonLines(r.rawOut);
    // Anything but exactly one JSON object yields an empty result, just as a check that is not in
    // the list does. Callers see no "ok" field in it, so they must choose the default that makes
    // their own expectation fail.
    if (docs.size() != 1)
        return {};
    for (const QJsonValue &c : docs[0].value(QStringLiteral("checks")).toArray())
        if (c.toObject().value(QStringLiteral("check")).toString() == name)
            return c.toObject();
    return {};
}

// A tracker on a pseudo-terminal: doctor looks at the device itself.
class CliTools : public CliPty
{};

// Four checks are asked for by name and the exit status is not compared, so other findings about
// the machine do not fail the test. A check missing from the output reads as false and does fail
// it.
TEST_F(CliTools, DoctorOnAHealthyTracker)
{
    const Result r = vornctl(
        {QStringLiteral("doctor"), QStringLiteral("-p"), port(), QStringLiteral("--format"), QStringLiteral("json")});
    for (const char *check : {"device", "access", "holders", "answer"})
        EXPECT_TRUE(doctorCheck(r, QLatin1String(check)).value(QStringLiteral("ok")).toBool())
            << check << r.out.toStdString();
    const Result missing = vornctl({QStringLiteral("doctor"), QStringLiteral("-p"), QStringLiteral("/dev/vorn-gone")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.rawOut.contains("PROBLEM  there is no device /dev/vorn-gone")) << missing.out.toStdString();
}

// Each case gives the pseudo-terminal another group and mode, runs doctor as user 65534 and
// compares the advice. Changing the owner and dropping privileges both need root, hence the skip.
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
        // Empty means that the exact text is not compared, just that the advice starts with the
        // udev rule.
        QString fix;
    };
    const Case cases[] = {
        {20, 0660, "group dialout, mode 0660",
         QStringLiteral("sudo usermod -aG dialout nobody, then log out and in again")},
        {0, 0600, "group root, mode 0600",
         QStringLiteral("install the udev rule of the vorn package (60-vorn.rules gives the logged-in user USB serial "
                        "adapters) and plug the adapter in again, or change the mode: sudo chmod 0666 %1 (until it "
                        "is plugged in again)")
             .arg(port())},
        {0, 0660, "group root, mode 0660", QString()},  // never "join group root"
    };
    const QByteArray dev = port().toLocal8Bit();
    for (const Case &c : cases) {
        // The owner stays root and neither mode grants others anything, so user 65534 without
        // extra groups is refused in each case.
        ASSERT_EQ(::chown(dev.constData(), 0, c.group), 0);  // 20: group dialout on Debian
        ASSERT_EQ(::chmod(dev.constData(), c.mode), 0);
        // setpriv is the program started here, so the path of vornctl stands among its arguments.
        // Clearing the groups matters: supplementary groups inherited from root could otherwise
        // still open the device.
        const Result r =
            vornctl({QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                     QStringLiteral(VORNCTL_PATH), QStringLiteral("doctor"), QStringLiteral("-p"), port(),
                     QStringLiteral("--format"), QStringLiteral("json")},
                    {}, {}, {}, false, setpriv);
        EXPECT_EQ(r.status, 1) << r.err.toStdString();
        const QJsonObject access = doctorCheck(r, QStringLiteral("access"));
        // The default is true so that a missing check or field fails the test; with false it would
        // pass for a denied access.
        EXPECT_FALSE(access.value(QStringLiteral("ok")).toBool(true)) << r.out.toStdString();
        const QString fix = access.value(QStringLiteral("fix")).toString();
        EXPECT_TRUE(access.value(QStringLiteral("text")).toString().contains(QLatin1String(c.text))) << c.text;
        if (!c.fix.isEmpty())
            EXPECT_EQ(fix, c.fix) << c.text;
        else
            EXPECT_TRUE(fix.startsWith(QLatin1String("install the udev rule"))) << fix.toStdString();
        // Checked for each row, including those whose device belongs to group root, where joining
        // the group would hand out far more than a serial port.
        EXPECT_FALSE(fix.contains(QLatin1String("usermod -aG root"))) << c.text;
    }
}

TEST_F(CliTools, DoctorNamesTheProgramHoldingThePort)
{
    // The simulator still records what it receives but does not answer the holder.
    sim.SetSilent(true);
    QProcess holder;
    ASSERT_TRUE(HoldPort(holder, port()));
    // The first line to reach the tracker proves that the holder has opened the port. Without this
    // wait doctor could run too early and find the port free.
    sim.WaitLines(1, 10000);
    const Result r = vornctl({QStringLiteral("doctor"), QStringLiteral("-p"), port()});
    // Must be read before the process ends, because QProcess returns 0 as the ID once it is no
    // longer running.
    const qint64 pid = holder.processId();
    holder.kill();
    holder.waitForFinished();
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(
        r.rawOut.contains(QStringLiteral("PROBLEM  %1 is held by vornctl (PID %2)").arg(port()).arg(pid).toUtf8()))
        << r.out.toStdString();
}

TEST(CliToolsPlain, DoctorFindsTheRateThatAnswers)
{
    // A tracker that answers only when the line runs at 115200 baud.
    PtyPeer peer;
    ASSERT_TRUE(peer.Open());
    // The test keeps its own descriptor on the slave side. Terminal settings belong to the device
    // and not to a descriptor, so the rate doctor sets through its own one can be read here.
    // O_NOCTTY keeps the terminal from becoming the controlling one of the test process.
    const int slave = ::open(peer.SlavePath().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0);
    peer.Serve([slave](const std::string &line) -> std::string {
        termios t{};
        // The rate is looked up anew for each line received, so requests at 9600 or any other rate
        // go unanswered until doctor tries 115200.
        if (::tcgetattr(slave, &t) != 0 || cfgetospeed(&t) != B115200)
            return {};
        return line == "#C02" ? "#C02,861234050012345,ZN1,R5-ZN-V1.9.3,HW-2.1\r" : "";
    });
    const Result r =
        vornctl({QStringLiteral("doctor"), QStringLiteral("-p"), QString::fromStdString(peer.SlavePath())});
    // Serving has to stop before the descriptor is closed, since the answering function still uses
    // it.
    peer.Stop();
    ::close(slave);
    // Finding the tracker at another rate still counts as a problem, so the status is 1 although
    // an answer came.
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.rawOut.contains("PROBLEM  no answer at 9600 baud; the tracker answers at 115200 baud"))
        << r.out.toStdString();
    EXPECT_TRUE(r.rawOut.contains("fix:   use --baud 115200"));
}

}  // namespace
