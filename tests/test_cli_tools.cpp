// vornctl's tools and machine-readable outputs: ports, the JSON of every
// command, replay's dry run and backup, with the tracker on the in-memory
// line. doctor, whose subject is the port itself, is in
// test_cli_tools_pty.cpp.
#include "clirun.h"
#include "trackersim.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// The tracker and the folder of the other vornctl tests.
class CliTools : public Cli
{};

// Runs without the tracker fixture, since listing ports talks to no device. The field checks run
// once for each port the machine has, so on a machine without serial ports the loop body never
// runs and just the exit status and the shape of the object are tested.
TEST(CliToolsPlain, PortsListsTheDocumentedFields)
{
    const Result r = vornctl({QStringLiteral("ports"), QStringLiteral("--format"), QStringLiteral("json")});
    EXPECT_EQ(r.status, 0);
    const QList<QJsonObject> docs = jsonLines(r.rawOut);
    ASSERT_EQ(docs.size(), 1);
    ASSERT_TRUE(docs[0].value(QStringLiteral("ports")).isArray());
    for (const QJsonValue &p : docs[0].value(QStringLiteral("ports")).toArray())
        for (const char *field :
             {"device", "stable_name", "vid_pid", "serial_number", "manufacturer", "description", "busy", "holders"})
            EXPECT_TRUE(p.toObject().contains(QLatin1String(field))) << field;
    // An unknown format is a usage error with status 2, distinct from the status 1 that verify,
    // check and diff give below when they find something.
    const Result bad = vornctl({QStringLiteral("ports"), QStringLiteral("--format"), QStringLiteral("xml")});
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("unknown format 'xml'")));
}

// The steps share one simulated tracker and one folder, so their order matters: export writes
// e.txt from the untouched tracker, the tracker is then changed, and verify compares it with that
// same file.
TEST_F(CliTools, JsonOutputsCarryTheDocumentedFields)
{
    const QStringList json = {QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("-p"), port()};
    const Result info = vornctl(QStringList{QStringLiteral("info")} + json);
    EXPECT_EQ(info.status, 0);
    // last() needs a non-empty list, so at least one JSON line must have been printed here.
    const QJsonObject i = jsonLines(info.rawOut).last();
    EXPECT_EQ(i.value(QStringLiteral("firmware")).toString(), "R5-ZN-V1.9.3");
    EXPECT_EQ(i.value(QStringLiteral("imei")).toString(), "861234050012345");
    EXPECT_TRUE(i.value(QStringLiteral("answered")).toBool());

    const Result exp = vornctl(QStringList{QStringLiteral("export"), path("e.txt")} + json);
    EXPECT_EQ(exp.status, 0);
    const QJsonObject e = jsonLines(exp.rawOut).last();
    EXPECT_EQ(e.value(QStringLiteral("event")).toString(), "result");
    EXPECT_EQ(e.value(QStringLiteral("outcome")).toString(), "written");
    // The default of -1 makes a missing field fail, where a plain toInt() would return 0 and pass
    // as "nothing unanswered".
    EXPECT_EQ(e.value(QStringLiteral("unanswered")).toInt(-1), 0);

    // Changing one value after the export leaves exactly one setting that differs from e.txt,
    // which is why verify ends with 1 and lists a single difference.
    sim.SetValue("B14", "", "5");
    const Result ver = vornctl(QStringList{QStringLiteral("verify"), path("e.txt")} + json);
    EXPECT_EQ(ver.status, 1);
    const QJsonArray diff = jsonLines(ver.rawOut).last().value(QStringLiteral("differences")).toArray();
    ASSERT_EQ(diff.size(), 1);
    // The difference names the setting in words, not by its code B14, and ends with the value the
    // tracker holds now, 5.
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
    // Two commands were replayed, yet standard output holds one object: the summary, with both
    // counts at 2.
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events.last().value(QStringLiteral("answered")).toInt(), 2);
    EXPECT_EQ(events.last().value(QStringLiteral("sent")).toInt(), 2);
    QStringList texts;
    for (const QJsonObject &o : jsonLines(rep.err.toUtf8()))
        if (o.value(QStringLiteral("event")).toString() == "status")
            texts << o.value(QStringLiteral("text")).toString();
    // The whole list is compared, so the order counts too: one text for each command in file
    // order, then the total.
    EXPECT_EQ(texts, QStringList({"Command-1: #B14,3", "Command-2: #B71,2", "2 out of 2 Command Strings Set"}));
}

// Every command that speaks JSON writes one JSON object per line on
// standard output, the fields its result needs.
TEST_F(CliTools, EveryJsonOutputIsOneObjectPerLine)
{
    // a.txt is faulty on purpose: B14 appears twice and its second value, 13, is out of range.
    // That gives show its three objects and check its status 1 with three setting lines. b.txt is
    // a valid file that differs from it in B14.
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
        // A null value means that just the presence of the field is checked, for results that
        // depend on the machine or are lists.
        QJsonValue value;
    };
    const QString p = port();
    // The rows run in this order against one tracker. verify of b.txt must come before its replay,
    // because the replay puts the file's values into the tracker and could leave verify nothing to
    // report. The dry run takes no port and gives one object per command, so its last object is
    // the file's second line.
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
        // A negative status skips this comparison, but the row's output still has to pass the
        // checks below.
        if (c.status >= 0) {
            EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        }
        const QList<QJsonObject> objects = jsonLines(r.rawOut);
        // This has to be an ASSERT: last() on an empty list is not allowed, and the checks below
        // call it.
        ASSERT_EQ(objects.size(), c.objects) << r.out.toStdString();
        EXPECT_TRUE(objects.last().contains(QLatin1String(c.field))) << r.out.toStdString();
        if (!c.value.isNull()) {
            // QJsonValue compares the type as well as the content, so a number written as a
            // string, or true written as 1, fails here.
            EXPECT_EQ(objects.last().value(QLatin1String(c.field)), c.value) << r.out.toStdString();
        }
        // Whatever narrates on standard error is JSON too.
        for (const QString &line : r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            EXPECT_TRUE(line.startsWith(QLatin1Char('{'))) << line.toStdString();
    }
    // check names its problems, diff its differences.
    const Result check =
        vornctl({QStringLiteral("check"), path("a.txt"), QStringLiteral("--format"), QStringLiteral("json")});
    // value(0) returns an empty object when there was no output, so the size check below fails in
    // the ordinary way where indexing an empty list would abort.
    const QJsonArray problems = jsonLines(check.rawOut).value(0).value(QStringLiteral("problems")).toArray();
    // Just the value 13 is listed; the repeated B14 adds no entry of its own.
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].toString().contains(QStringLiteral("13 out of range")))
        << problems[0].toString().toStdString();
    const Result diff = vornctl(
        {QStringLiteral("diff"), path("a.txt"), path("b.txt"), QStringLiteral("--format"), QStringLiteral("json")});
    const QJsonArray differences = jsonLines(diff.rawOut).value(0).value(QStringLiteral("differences")).toArray();
    EXPECT_FALSE(differences.isEmpty()) << diff.out.toStdString();
}

// The dry run comes first, while the simulator has received nothing, so an empty list of lines
// shows that it sent nothing. The real replay with a backup follows, then one whose backup cannot
// be made.
TEST_F(CliTools, ReplayDryRunAndBackup)
{
    QFile f(path("r.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#B14,3\r\n\r\n#B10,654321\r\n");
    f.close();
    // The blank line is a problem of the file: forced past the check.
    const Result dry =
        vornctl({QStringLiteral("replay"), path("r.txt"), QStringLiteral("--dry-run"), QStringLiteral("--force")});
    EXPECT_EQ(dry.status, 0);
    // Numbers count commands, not file lines: B10 is on the third line of the file but is printed
    // as 2, because the blank line is passed over. The value of B10 is masked, so 654321 must not
    // appear in the output.
    EXPECT_EQ(dry.out, "1: #B14,3\n2: #B10,***\n");
    EXPECT_TRUE(sim.Lines().empty());

    // The tracker gets 7 where r.txt has 3, so the two states can be told apart afterwards.
    sim.SetValue("B14", "", "7");
    const Result backed = vornctl({QStringLiteral("replay"), path("r.txt"), QStringLiteral("-p"), port(),
                                   QStringLiteral("--backup"), path("old.txt"), QStringLiteral("--force")});
    EXPECT_EQ(backed.status, 0) << backed.err.toStdString();
    EXPECT_TRUE(QFile(path("old.txt")).open(QIODevice::ReadOnly));
    QFile old(path("old.txt"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // Finding the old 7 in the backup shows that the tracker was read before the replay wrote 3 to
    // it.
    EXPECT_TRUE(old.readAll().contains("#B14,7\r\n"));
#if !defined(_WIN32)
    // Owner-only (Windows files carry no group and other bits).
    EXPECT_EQ(QFileInfo(path("old.txt")).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
#endif
    EXPECT_EQ(sim.Value("B14"), "3");

    // No backup, no replay.
    sim.SetSilentCodes({"C02"});
    // The simulator keeps the lines of the earlier replay, so the failed run is measured by how
    // many it adds.
    const std::size_t before = sim.Lines().size();
    const Result failed = vornctl({QStringLiteral("replay"), path("r.txt"), QStringLiteral("-p"), port(),
                                   QStringLiteral("--backup"), path("none.txt"), QStringLiteral("--force")});
    EXPECT_EQ(failed.status, 1);
    EXPECT_TRUE(failed.err.contains(QStringLiteral("nothing replayed"))) << failed.err.toStdString();
    // One added line means that the backup gave up at its first unanswered request and that no
    // command of r.txt followed it.
    EXPECT_EQ(sim.Lines().size(), before + 1) << "only the backup's first request";
    // A failed backup must not leave a file behind that could be mistaken for a complete one.
    EXPECT_FALSE(QFile::exists(path("none.txt")));
}

}  // namespace
