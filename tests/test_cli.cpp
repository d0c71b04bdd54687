// vornctl as a user or a script meets it: run as a separate process against
// simulated trackers on the in-memory line; exit statuses, the texts on
// standard output and error, the files, and what each tracker received.
// What needs the real port (device names, terminals, other holders) is in
// test_cli_pty.cpp.
#include "clirun.h"
#include "trackersim.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QJsonDocument>
#include <QJsonArray>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

namespace {

// Splits at line feeds and drops empty parts, so the final line end gives no extra entry. A blank
// line in the output vanishes as well, so list comparisons made with this helper do not notice
// blank lines.
QStringList lines(const QString &text) { return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

// Turns file bytes into the form in which TrackerSim::Lines() is compared: no line feed and at
// most one trailing CR taken off. "#B14,3\r\n#B71,2\r\n" becomes {"#B14,3", "#B71,2"}. A line
// holding just CR LF is not dropped; it comes out as an empty string, because the CR keeps it from
// being empty when it is tested.
std::vector<std::string> fileLines(const QByteArray &bytes)
{
    std::vector<std::string> out;
    for (const QByteArray &l : bytes.split('\n'))
        if (!l.isEmpty())
            out.emplace_back(l.endsWith('\r') ? l.chopped(1).toStdString() : l.toStdString());
    return out;
}

// Compared as a whole list, so the order counts and one further line on standard error fails the
// export tests. The same nine texts must come whether the export goes to a file or to standard
// output.
const QStringList kExportTexts = {
    QStringLiteral("Reading GPRS and Timing Setting..."), QStringLiteral("Reading Main Parameters Setting..."),
    QStringLiteral("Reading Phone Call Setting..."),      QStringLiteral("Reading Motion Alarm Setting..."),
    QStringLiteral("Reading All SMS Header..."),          QStringLiteral("Reading All Geo Fence..."),
    QStringLiteral("Reading Alarm Action Setting..."),    QStringLiteral("Writing Setting File..."),
    QStringLiteral("Read and Save All Settings Done..."),
};

// A tracker with server support and values that differ from the factory
// ones, so a replay of its export visibly changes a fresh tracker.
void customise(TrackerSim &sim)
{
    sim.SetFirmware("GT900-V2.0.1");
    // An untouched tracker answers #B14,0 (see SendPrintsTheAnswerLine), so 8 can be told apart
    // from the factory value. VerifyPrintsTheDifferingParameters relies on it too, as the left
    // side of "8 → -5".
    sim.SetValue("B14", "", "8");
    sim.SetValue("B03", "", "30,300");
    // The payload repeats the index: the key picks header 2, and the text after the code must read
    // "2,Help me" for the export to hold "#B26,2,Help me".
    sim.SetValue("B26", "2", "2,Help me");
}

// ---- usage, rates, ports and files: status 2 ------------------------------

TEST_F(Cli, BadUsageAndUnusableResourcesExitTwo)
{
    // One refused command line; err is a part of the message and not the whole of it, so the
    // wording around it may change.
    struct Case {
        QStringList args;
        const char *err;  // expected in standard error
    };
    // A port that works, used in most cases on purpose: if a check were lost, the command would go
    // through to the tracker and the last assertion of this test would see its line.
    const QString p = port();
    // An export target that is no file (devices and FIFOs: test_cli_pty.cpp).
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    // Where a case breaks a rule about options, the files it names (x.txt, a.txt) are not created
    // here, so the expected text shows that the options are judged before a file is read. The 98
    // letters for send are the first length past the limit of 97.
    const std::vector<Case> cases = {
        {{}, "no command given"},
        {{"frobnicate"}, "unknown command 'frobnicate'"},
        {{"--frob", "info"}, "Unknown option 'frob'"},
        {{"export", "--demo"}, "export needs a FILE"},
        {{"send", "--demo"}, "send needs a LINE"},
        {{"info", "--demo", "extra"}, "too many arguments"},
        {{"info"}, "info needs a tracker"},
        {{"info", "--demo", "-p", p}, "--demo and --port exclude each other"},
        {{"info", "-p", p, "-p", "/dev/null"}, "info takes one --port"},
        {{"replay", "x", "-p", p, "-p", p}, "the same port is named twice"},
        {{"export", "", "-p", p}, "export needs a file name"},
        {{"export", path("folder"), "-p", p}, "it is a folder"},
        {{"info", "-b", "1234", "-p", p}, "unknown rate '1234'"},
        {{"info", "--baud", "fast", "-p", p}, "unknown rate 'fast'"},
        {{"info", "-p", "/dev/vorn-no-such-port"}, "cannot open /dev/vorn-no-such-port: no such port"},
        {{"replay", path("missing.txt"), "-p", p}, "cannot read "},
        {{"verify", path("missing.txt"), "-p", p}, "cannot read "},
        {{"export", path("no/such/folder/out.txt"), "-p", p}, "does not exist"},
        {{"send", QString(98, QLatin1Char('x')), "-p", p}, "at most 97"},
        {{"send", "", "-p", p}, "one non-empty command line"},
        // An option the command does not take; --format json where it has no JSON.
        {{"send", "#C02", "--format", "json", "-p", p}, "send does not take --format"},
        {{"info", "--all", "-p", p}, "info does not take --all"},
        {{"show", "x.txt", "--force"}, "show does not take --force"},
        {{"replay", "x.txt", "--watch", "x", "-p", p}, "replay does not take --watch"},
        {{"records", "--baud", "9600"}, "records does not take --baud"},
        {{"diff", "a.txt"}, "diff needs two files"},
        {{"check", "a.txt", "--format", "csv"}, "unknown format 'csv' for check: use text or json"},
        {{"info", "-q", "-v", "-p", p}, "--quiet and --verbose exclude each other"},
    };
    for (const Case &c : cases) {
        const Result r = vornctl(c.args);
        // EXPECT and not ASSERT, so one wrong case does not hide those after it; the arguments are
        // printed because the loop gives no other clue to which case failed.
        EXPECT_EQ(r.status, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.err))) << c.args.join(' ').toStdString() << "\n"
                                                              << r.err.toStdString();
    }
    // None of them reached the tracker.
    EXPECT_TRUE(sim.Lines().empty());
}

// Plain TEST without the Cli fixture: help, version and ports must work with no tracker and no
// port named.
TEST(CliPlain, HelpVersionAndPorts)
{
    const Result help = vornctl({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    for (const char *word : {"--port", "--baud", "--demo", "--trace", "--allow-partial", "-q, --quiet", "-v, --verbose",
                             "--exclusive", "ports", "info", "export FILE", "replay FILE", "verify FILE", "send LINE",
                             "diff A B", "station PLAN", "records"})
        EXPECT_TRUE(help.out.contains(QString::fromLatin1(word))) << word;

    // -v is --verbose; the version has its long name only.
    const Result version = vornctl({QStringLiteral("--version")});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("vornctl "))) << version.out.toStdString();

    const Result ports = vornctl({QStringLiteral("ports")});
    EXPECT_EQ(ports.status, 0);
    // Six tabs make seven columns, and an empty column keeps its tab, so a script can split by
    // position. On a machine without serial ports the loop has nothing to look at and just the
    // status is checked.
    for (const QString &l : lines(ports.out))
        EXPECT_EQ(l.count(QLatin1Char('\t')), 6) << l.toStdString();
}

// ---- info and send ---------------------------------------------------------

TEST_F(Cli, InfoPrintsWhatTheSystemInfoPageShows)
{
    // Options after the command as well as before it.
    const Result r = vornctl({QStringLiteral("info"), QStringLiteral("--port"), port()});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(lines(r.out), QStringList({"Firmware: R5-ZN-V1.9.3", "Hardware: HW-2.1", "IMEI: 861234050012345",
                                         "SN: ZN2301000042", "Battery: 3.9V, 85%, Charging"}));

    // The command makes two requests; silencing one leaves a half answer. That must give status 1
    // and still print what the other request brought, as the firmware line below shows.
    sim.SetSilentCodes({"C03"});
    const Result half = vornctl({QStringLiteral("-p"), port(), QStringLiteral("info")});
    EXPECT_EQ(half.status, 1);
    // The status text is narration: standard error, standard output being no terminal.
    EXPECT_TRUE(half.err.contains(QStringLiteral("No answer from the tracker to 1 of 2 requests")))
        << half.err.toStdString();
    EXPECT_TRUE(half.out.contains(QStringLiteral("Firmware: R5-ZN-V1.9.3")));
}

// The three parts share one tracker and build on each other: a normal answer, an answer with a
// control byte, then silence. Silence comes last because it is not switched off again.
TEST_F(Cli, SendPrintsTheAnswerLine)
{
    const Result r = vornctl({QStringLiteral("send"), QStringLiteral("#C04,B14"), QStringLiteral("-p"), port()});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("#B14,0\n"));
    // Compared whole and as raw bytes: send adds the CR LF itself and puts nothing else on the
    // line, no probe before it and no second try.
    EXPECT_EQ(sim.Received(), std::string("#C04,B14\r\n"));

    // Untrusted answer bytes reach the terminal escaped.
    sim.SetValue("B14", "", "1\x1b[2J");
    const Result esc = vornctl({QStringLiteral("send"), QStringLiteral("#C04,B14"), QStringLiteral("-p"), port()});
    // The escape byte 0x1b comes out as the four characters \x1b, while the printable [2J after it
    // stays as it is, so the terminal shows the sequence and does not clear its screen.
    EXPECT_EQ(esc.out, QStringLiteral("#B14,1\\x1b[2J\n"));

    sim.SetSilent(true);
    const Result silent = vornctl({QStringLiteral("send"), QStringLiteral("#C04,B14"), QStringLiteral("-p"), port()});
    EXPECT_EQ(silent.status, 1);
    // The failure is told on standard error alone, so a script that captures standard output gets
    // an empty answer and not an error text it could take for one.
    EXPECT_TRUE(silent.out.isEmpty());
    EXPECT_TRUE(silent.err.contains(QStringLiteral("no answer from the tracker")));
}

TEST_F(Cli, TraceOnlyWhenAskedAndOnStandardError)
{
    const QStringList args = {QStringLiteral("send"), QStringLiteral("#C04,B14"), QStringLiteral("-p"), port()};
    const Result quiet = vornctl(args);
    // Trace lines carry a category that begins with "vorn.", so looking for that prefix covers the
    // other categories too, not just the vorn.protocol line expected below.
    EXPECT_FALSE(quiet.err.contains(QStringLiteral("vorn.")));
    const Result traced = vornctl(QStringList(args) << QStringLiteral("--trace"));
    EXPECT_EQ(traced.status, 0);
    EXPECT_TRUE(traced.err.contains(QStringLiteral("vorn.protocol: Send[7]:#B14,0"))) << traced.err.toStdString();
    // The same output as without --trace: a script that reads the answer can have the trace
    // switched on without a change to its parsing.
    EXPECT_EQ(traced.out, QStringLiteral("#B14,0\n"));
}

// ---- export ----------------------------------------------------------------

TEST_F(Cli, ExportWritesTheFileAndTheStatusTexts)
{
    // Sets the tracker up before the export, so the values looked for in the file (8, Help me)
    // must have been read from it and cannot be factory values.
    customise(sim);
    const Result r = vornctl({QStringLiteral("export"), path("plan.txt"), QStringLiteral("-p"), port()});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // Standard output is no terminal: the status texts go to standard error
    // (without a progress line, standard error being no terminal either).
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    EXPECT_EQ(lines(r.err), kExportTexts);
    const QByteArray file = readAll(path("plan.txt"));
    const auto got = fileLines(file);
    ASSERT_EQ(got.size(), 39u);
    // The leading CR LF ties the match to the start of a line and shows that the server line is
    // not the first. The next check likewise fixes the order: the B10 line follows B14 directly.
    EXPECT_TRUE(file.contains("\r\n#B00,1,"));
    EXPECT_TRUE(file.contains("#B14,8\r\n#B10,"));
    EXPECT_TRUE(file.contains("#B26,2,Help me\r\n"));
#if !defined(_WIN32)
    // Owner-only (Windows files carry no group and other bits).
    EXPECT_EQ(QFileInfo(path("plan.txt")).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
#endif

    // "-": the same bytes on standard output, the texts on standard error.
    const Result out = vornctl({QStringLiteral("-p"), port(), QStringLiteral("export"), QStringLiteral("-")});
    EXPECT_EQ(out.status, 0);
    // rawOut holds the bytes, whereas out is decoded text. The comparison with the file covers the
    // CR LF ends as well, so a setting file made through a pipe replays like one written by name.
    EXPECT_EQ(out.rawOut, file);
    EXPECT_EQ(lines(out.err), kExportTexts);

    // A target that cannot be written (a read-only folder is no bar to
    // root, so a name under a file): status 2, the reason on standard
    // error, the old file elsewhere untouched.
    const Result bad =
        vornctl({QStringLiteral("export"), path("plan.txt") + QStringLiteral("/x.txt"), QStringLiteral("-p"), port()});
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("cannot write"))) << bad.err.toStdString();
    EXPECT_EQ(readAll(path("plan.txt")), file);
    // A reader that closes the pipe early: test_cli_pty.cpp.
}

// One tracker goes through both kinds of silence. SetSilentCodes replaces the earlier list and
// does not add to it, so C02 answers again once B14 is silenced; otherwise the later exports would
// stop at the first request.
TEST_F(Cli, ExportWithUnansweredRequests)
{
    // The first request unanswered: the export stops, no file, status 1.
    sim.SetSilentCodes({"C02"});
    const Result silent = vornctl({QStringLiteral("export"), path("a.txt"), QStringLiteral("-p"), port()});
    EXPECT_EQ(silent.status, 1);
    EXPECT_FALSE(QFile::exists(path("a.txt")));
    EXPECT_TRUE(silent.err.contains(QStringLiteral("The tracker does not answer - no setting file written")));
    // Not the same text as the line above: the match is case-sensitive, so the status text with
    // its capital T cannot satisfy it. The command's own error message must be there too.
    EXPECT_TRUE(silent.err.contains(QStringLiteral("the tracker does not answer")));

    // A later request unanswered: no file unless --allow-partial, status 1
    // either way; nothing on standard output for "-".
    sim.SetSilentCodes({"B14"});
    const Result refused = vornctl({QStringLiteral("export"), path("b.txt"), QStringLiteral("-p"), port()});
    EXPECT_EQ(refused.status, 1);
    EXPECT_FALSE(QFile::exists(path("b.txt")));
    // vornctl's own refusal, not a cancel by anyone.
    EXPECT_FALSE((refused.out + refused.err).contains(QStringLiteral("cancel"), Qt::CaseInsensitive));
    EXPECT_TRUE(refused.err.contains(QStringLiteral("Main Parameter"))) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains(QStringLiteral("--allow-partial")));

    const Result toStdout = vornctl({QStringLiteral("export"), QStringLiteral("-"), QStringLiteral("-p"), port()});
    EXPECT_EQ(toStdout.status, 1);
    // A program reading the pipe would have taken in half a setting file before it could see the
    // status, so the bytes are held back until it is known that they are whole.
    EXPECT_TRUE(toStdout.rawOut.isEmpty());

    const Result partial = vornctl(
        {QStringLiteral("export"), path("c.txt"), QStringLiteral("--allow-partial"), QStringLiteral("-p"), port()});
    // Status 1 although the file was asked for and written: --allow-partial permits an incomplete
    // file but does not report it as complete.
    EXPECT_EQ(partial.status, 1);
    EXPECT_TRUE(QFile::exists(path("c.txt")));
    // What the tracker did not answer is left out of the file, and said.
    EXPECT_EQ(
        lines(partial.err).filter(QStringLiteral("Done")),
        QStringList({"Read and Save All Settings Done... - not read from the tracker, left out of the file: B14"}));
    // The line is left out and not filled with a default, so a later replay of this file leaves
    // the tracker's time zone as it is.
    EXPECT_FALSE(readAll(path("c.txt")).contains("#B14"));
}

TEST_F(Cli, ExportThatDoesNotFitSaysSoOnce)
{
    // An APN that the read takes (the answer line is 99 bytes) but that
    // makes the set command one byte too long for its line.
    sim.SetValue("B01", "", std::string(85, 'a') + ",user,pw");
    for (const char *target : {"big.txt", "-"}) {
        // "-" has to be passed as it stands; run through path() it would name a file called "-" in
        // the temporary folder.
        const Result r =
            vornctl({QStringLiteral("export"), target[0] == '-' ? QString::fromLatin1(target) : path(target),
                     QStringLiteral("-p"), port()});
        EXPECT_EQ(r.status, 2) << target;
        // Both streams are counted together, because the status text and the error message could
        // each report the overflow and the user would then read it twice.
        EXPECT_EQ((r.out + r.err).count(QStringLiteral("do not fit")), 1) << target << "\n"
                                                                          << (r.out + r.err).toStdString();
        // The second half is true for big.txt, so the demand for empty output applies to "-"
        // alone.
        EXPECT_TRUE(r.rawOut.isEmpty() || target[0] != '-');
    }
    EXPECT_FALSE(QFile::exists(path("big.txt")));
}

// ---- replay and verify -----------------------------------------------------

TEST_F(Cli, ReplaySaysWhichLinesTheReaderLeftUnsent)
{
    // sent is what must reach the tracker in this case alone, without the lines of earlier cases.
    struct Case {
        QByteArray file;
        int status;
        std::vector<std::string> sent;
        const char *err;  // expected in standard error; nullptr: none
    };
    const std::vector<Case> cases = {
        {"#B14,3\r\n\n#B71,2\r\n", 1, {"#B14,3"}, "line 2 is a lone line feed"},
        {"#B14,3\r\n#B71,2", 1, {"#B14,3"}, "line 2 has no line feed at its end and was not sent"},
        {"#B14,3\r#B71,2\r",
         1,
         {},
         "line 1 has no line feed at its end and was not sent (the file's lines end in CR only)"},
        // A lone LF at the very end loses nothing.
        {"#B14,3\r\n\n", 0, {"#B14,3"}, nullptr},
    };
    for (const Case &c : cases) {
        writeFile(path("r.txt"), c.file);
        // The tracker keeps the lines of all cases, so the count is taken before the run and the
        // comparison starts from it. In the second case before is 1 and just the entry at index 1
        // is looked at.
        const std::size_t before = sim.Lines().size();
        // Forced past the file check, which names these lines too: the
        // reader's own rules decide what goes out.
        const Result r =
            vornctl({QStringLiteral("replay"), path("r.txt"), QStringLiteral("-p"), port(), QStringLiteral("--force")});
        EXPECT_EQ(r.status, c.status) << c.file.toStdString();
        const std::vector<std::string> all = sim.Lines();
        EXPECT_EQ(std::vector<std::string>(all.begin() + std::ptrdiff_t(before), all.end()), c.sent)
            << c.file.toStdString();
        if (c.err)
            EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.err))) << r.err.toStdString();
        else
            EXPECT_FALSE(r.err.contains(QStringLiteral("not sent")) || r.err.contains(QStringLiteral("lone line feed")))
                << r.err.toStdString();
    }
}

TEST_F(Cli, ReplayAndTraceEscapeControlBytes)
{
    writeFile(path("esc.txt"), "#B26,2,a\x1b[31mb\x07\r\n");
    const Result r = vornctl({QStringLiteral("replay"), path("esc.txt"), QStringLiteral("-p"), port(),
                              QStringLiteral("--trace"), QStringLiteral("--force")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // Trace and narration share standard error here; the pattern anchored at "Command-1" picks out
    // the narration line, and the raw-byte checks below then cover both.
    EXPECT_EQ(lines(r.err).filter(QRegularExpression(QStringLiteral("^Command-1"))),
              QStringList({QStringLiteral("Command-1: #B26,2,a\\x1b[31mb\\x07")}));
    EXPECT_FALSE(r.out.contains(QLatin1Char('\x1b')));
    EXPECT_FALSE(r.err.contains(QLatin1Char('\x1b'))) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QLatin1Char('\x07')));
    EXPECT_TRUE(r.err.contains(QStringLiteral("\\x1b[31m"))) << r.err.toStdString();
}

TEST_F(Cli, ReplayNamesAnEchoOtherThanTheLine)
{
    writeFile(path("echo.txt"), "#B71,2\r\n#B14,5\r\n");
    // The tracker takes the second command but answers with another value. The line still counts
    // as answered, so the summary says 2 out of 2 with status 0 and the difference is just a
    // warning.
    sim.SetEchoAs({{"#B14,5", "#B14,6"}});
    const Result text = vornctl({QStringLiteral("replay"), path("echo.txt"), QStringLiteral("-p"), port()});
    EXPECT_EQ(text.status, 0) << "set, in the tracker's own form";
    // Narration goes to standard error when standard output is no terminal.
    EXPECT_TRUE(lines(text.err).contains(QStringLiteral("2 out of 2 Command Strings Set"))) << text.err.toStdString();
    EXPECT_TRUE(text.err.contains(QStringLiteral("warning: line 2: the tracker answered #B14,6 to #B14,5")))
        << text.err.toStdString();

    const Result json = vornctl({QStringLiteral("replay"), path("echo.txt"), QStringLiteral("-p"), port(),
                                 QStringLiteral("--format"), QStringLiteral("json")});
    // The JSON form prints one object per line and the result comes last, so the last line is
    // parsed and the ones before it are ignored.
    const QJsonObject result = QJsonDocument::fromJson(lines(json.out).last().toUtf8()).object();
    const QJsonArray echoes = result.value(QStringLiteral("echo_differs")).toArray();
    // ASSERT, because the lines below index the first entry, which an empty array does not have.
    ASSERT_EQ(echoes.size(), 1) << json.out.toStdString();
    EXPECT_EQ(echoes[0].toObject().value(QStringLiteral("line")).toInt(), 2);
    EXPECT_EQ(echoes[0].toObject().value(QStringLiteral("text")).toString(),
              QStringLiteral("the tracker answered #B14,6 to #B14,5"));
}

TEST_F(Cli, ExportRefusesAControlByteInTheSmsPasswordByName)
{
    // The literal is split because a hex escape takes in all hex digits that follow: in one piece,
    // \x01cd would be read as a single number and not as byte 1 followed by "cd".
    sim.SetValue("B10", "",
                 "ab\x01"
                 "cd");
    const Result r = vornctl({QStringLiteral("export"), path("pw.txt"), QStringLiteral("-p"), port()});
    EXPECT_EQ(r.status, 2);
    EXPECT_FALSE(QFile::exists(path("pw.txt")));
    EXPECT_TRUE((r.out + r.err).contains(QStringLiteral("SMS Password holds a control character")))
        << r.out.toStdString() << r.err.toStdString();
}

TEST_F(Cli, ReplayTextsStatusesAndWire)
{
    writeFile(path("s.txt"), "#B14,3\r\n#B71,2\r\n#B03,10,20\r\n");
    const Result r = vornctl({QStringLiteral("replay"), path("s.txt"), QStringLiteral("-p"), port()});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    // Compared whole: one numbered text for each answered line in file order, then the summary,
    // and no warning in between.
    EXPECT_EQ(lines(r.err), QStringList({"Command-1: #B14,3", "Command-2: #B71,2", "Command-3: #B03,10,20",
                                         "3 out of 3 Command Strings Set"}));
    EXPECT_EQ(sim.Lines(), (std::vector<std::string>{"#B14,3", "#B71,2", "#B03,10,20"}));
    EXPECT_EQ(sim.Value("B14"), "3");

    // The number in "Command-n" counts answered lines, not lines of the file: with B71 silent, the
    // third line of the file is reported as Command-2. The silent line does not stop the replay
    // either.
    sim.SetSilentCodes({"B71"});
    const Result some = vornctl({QStringLiteral("replay"), path("s.txt"), QStringLiteral("-p"), port()});
    EXPECT_EQ(some.status, 1);
    EXPECT_EQ(lines(some.err).filter(QStringLiteral("Command")),
              QStringList({"Command-1: #B14,3", "Command-2: #B03,10,20", "2 out of 3 Command Strings Set"}));

    sim.SetSilent(true);
    const Result none = vornctl({QStringLiteral("replay"), path("s.txt"), QStringLiteral("-p"), port()});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(lines(none.err).filter(QStringLiteral("Command")), QStringList({"0 out of 3 Command Strings Set"}));
}

TEST_F(Cli, VerifyPrintsTheDifferingParameters)
{
    customise(sim);
    // ASSERT, since the file written here is the yardstick for the rest of the test.
    ASSERT_EQ(vornctl({QStringLiteral("export"), path("e.txt"), QStringLiteral("-p"), port()}).status, 0);

    const Result same = vornctl({QStringLiteral("verify"), path("e.txt"), QStringLiteral("-p"), port()});
    EXPECT_EQ(same.status, 0) << same.out.toStdString();
    EXPECT_EQ(lines(same.out).last(), QStringLiteral("No difference from e.txt"));

    // Both values are changed after the export, one plain and one secret, to show the two ways a
    // difference is printed.
    sim.SetValue("B14", "", "-5");
    sim.SetValue("B10", "", "999999");
    const Result diff = vornctl({QStringLiteral("verify"), path("e.txt"), QStringLiteral("-p"), port()});
    EXPECT_EQ(diff.status, 1);
    const QStringList d = lines(diff.out).filter(QStringLiteral(" → "));
    ASSERT_EQ(d.size(), 2) << diff.out.toStdString();
    EXPECT_EQ(d[0], QStringLiteral("Main Parameter · SMS Timezone: 8 → -5"));
    // Passwords are reported masked.
    EXPECT_EQ(d[1], QStringLiteral("Main Parameter · SMS Password: *** → *** (changed)"));
    // Masking the one line is not enough: the new password must not turn up in any other part of
    // the output either.
    EXPECT_FALSE(diff.out.contains(QStringLiteral("999999")));
    EXPECT_EQ(lines(diff.out).last(), QStringLiteral("2 difference(s) from e.txt"));

    // A file with a line fewer: the tracker's extra line is no difference
    // from what the file sets; --all reports it.
    QByteArray shorter = readAll(path("e.txt"));
    // Drops the last line and keeps the line end before it. "A\r\nB\r\n" loses its final line
    // feed, the last one left is at index 2, and truncating to 3 leaves "A\r\n". Without the chop
    // the search would find the final line feed and nothing would be cut.
    shorter.chop(1);
    shorter.truncate(shorter.lastIndexOf('\n') + 1);
    writeFile(path("short.txt"), shorter);
    // Puts back the two values the file holds, so the line cut from the file is the one thing left
    // that could differ.
    sim.SetValue("B14", "", "8");
    sim.SetValue("B10", "", "123456");
    const Result set = vornctl({QStringLiteral("verify"), path("short.txt"), QStringLiteral("-p"), port()});
    EXPECT_EQ(set.status, 0) << set.out.toStdString();
    const Result extra =
        vornctl({QStringLiteral("verify"), path("short.txt"), QStringLiteral("-p"), port(), QStringLiteral("--all")});
    EXPECT_EQ(extra.status, 1);
    EXPECT_TRUE(extra.out.contains(QStringLiteral("only in tracker: "))) << extra.out.toStdString();
}

TEST_F(Cli, VerifyListsUnansweredFamiliesAsNotRead)
{
    customise(sim);
    ASSERT_EQ(vornctl({QStringLiteral("export"), path("e.txt"), QStringLiteral("-p"), port()}).status, 0);
    // A real difference alongside the silent family, to show that the two are kept apart: B14 is a
    // difference, B36 is merely not read.
    sim.SetValue("B14", "", "-5");
    sim.SetSilentCodes({"B36"});
    const QString notRead =
        QStringLiteral("not read (the tracker did not answer): Fall Detection · Fall Down Setting: #B36,");
    // An unanswered family must look the same with and without --all; with it, B36 could otherwise
    // slip in as a line the tracker does not have.
    for (bool all : {false, true}) {
        SCOPED_TRACE(all);
        QStringList args = {QStringLiteral("verify"), path("e.txt"), QStringLiteral("-p"), port()};
        if (all)
            args << QStringLiteral("--all");
        const Result text = vornctl(args);
        EXPECT_EQ(text.status, 1);
        EXPECT_EQ(lines(text.out).filter(QStringLiteral(" → ")), QStringList({"Main Parameter · SMS Timezone: 8 → -5"}))
            << text.out.toStdString();
        // Exactly one line names the family, so it is not reported a second time as a difference.
        EXPECT_EQ(lines(text.out).filter(QStringLiteral("Fall Down")).size(), 1) << text.out.toStdString();
        EXPECT_TRUE(text.out.contains(notRead)) << text.out.toStdString();

        const Result json = vornctl(args + QStringList{QStringLiteral("--format"), QStringLiteral("json")});
        const QJsonObject result = QJsonDocument::fromJson(lines(json.out).last().toUtf8()).object();
        const QJsonArray unread = result.value(QStringLiteral("not_read")).toArray();
        ASSERT_EQ(unread.size(), 1) << json.out.toStdString();
        EXPECT_TRUE(unread[0].toString().startsWith(QStringLiteral("Fall Detection · Fall Down Setting: #B36,")));
        EXPECT_EQ(result.value(QStringLiteral("differences")).toArray().size(), 1);
    }
}

TEST(CliDemo, ExportReplayVerifyRoundTrip)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The second argument is the working folder, so the bare name demo.txt is found by all three
    // runs and comes back unchanged in verify's last line.
    const Result e =
        vornctl({QStringLiteral("--demo"), QStringLiteral("export"), QStringLiteral("demo.txt")}, dir.path());
    ASSERT_EQ(e.status, 0) << e.err.toStdString();
    const Result r =
        vornctl({QStringLiteral("replay"), QStringLiteral("demo.txt"), QStringLiteral("--demo")}, dir.path());
    EXPECT_EQ(r.status, 0);
    const int n = int(fileLines(readAll(dir.filePath(QStringLiteral("demo.txt")))).size());
    // One arg() call fills both places, because it replaces each occurrence of the lowest-numbered
    // marker: 39 gives "39 out of 39".
    EXPECT_EQ(lines(r.err).last(), QStringLiteral("%1 out of %1 Command Strings Set").arg(n));
    const Result v =
        vornctl({QStringLiteral("verify"), QStringLiteral("demo.txt"), QStringLiteral("--demo")}, dir.path());
    EXPECT_EQ(v.status, 0) << v.out.toStdString();
    EXPECT_EQ(lines(v.out).last(), QStringLiteral("No difference from demo.txt"));
}

// ---- several trackers at once -----------------------------------------------

// Several simulated trackers on in-memory lines named tracker-1, tracker-2...
class Fleet
{
public:
    // Indexes start at 0 but names at 1, so sim(2) is the tracker called tracker-3.
    explicit Fleet(int count)
    {
        for (int i = 0; i < count; ++i) {
            sims.push_back(std::make_unique<TrackerSim>());
            sims.back()->StartInMemory();
            lines.emplace_back(QStringLiteral("tracker-%1").arg(i + 1), sims.back().get());
        }
    }
    QString port(int i) const { return lines[std::size_t(i)].first; }
    TrackerSim &sim(int i) { return *sims[std::size_t(i)]; }

    // Held by pointer because lines keeps the raw addresses: the vector may move its entries as it
    // grows, but the trackers stay where they are. The Fleet must outlive each run that uses its
    // lines.
    std::vector<std::unique_ptr<TrackerSim>> sims;
    linerelay::Server::Lines lines;
};

TEST(CliParallel, ReplayGivesEveryTrackerEveryLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Fleet source(1);
    customise(source.sim(0));
    const QString file = dir.filePath(QStringLiteral("fleet.txt"));
    ASSERT_EQ(
        VornctlOnLines(source.lines, {QStringLiteral("export"), file, QStringLiteral("-p"), source.port(0)}).status, 0);
    // Taken from the file itself, so the test follows along when the export gains or loses lines.
    const std::vector<std::string> expected = fileLines(readAll(file));

    constexpr int kTrackers = 4;
    Fleet fleet(kTrackers);
    QStringList args = {QStringLiteral("replay"), file};
    for (int i = 0; i < kTrackers; ++i)
        args << QStringLiteral("--port") << fleet.port(i);
    // One tracker silent on one family: its own status and summary only.
    fleet.sim(2).SetSilentCodes({"B14"});

    const Result r = VornctlOnLines(fleet.lines, args);
    EXPECT_EQ(r.status, 1) << r.err.toStdString();
    const int n = int(expected.size());
    // The status texts, on standard error as standard output is no terminal.
    const QStringList out = lines(r.err).filter(QStringLiteral("Command"));
    for (int i = 0; i < kTrackers; ++i) {
        const QString p = fleet.port(i);
        // Every line of the file arrived, in order, at every tracker.
        EXPECT_EQ(fleet.sim(i).Lines(), expected) << i;
        const QStringList mine =
            out.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(p) + QStringLiteral(": ")));
        // The silent tracker still receives the whole file, as the comparison of its lines above
        // shows; it has one answer fewer, so one Command text fewer and a lower first number in
        // its summary. The extra 1 in the size below is that summary.
        const int answered = i == 2 ? n - 1 : n;
        ASSERT_EQ(mine.size(), answered + 1) << i;
        EXPECT_EQ(mine.first(), p + QStringLiteral(": Command-1: ") + QString::fromStdString(expected.front()));
        EXPECT_EQ(mine.last(), p + QStringLiteral(": %1 out of %2 Command Strings Set").arg(answered).arg(n));
    }
    // Whole lines only: every line carries exactly one port prefix.
    EXPECT_EQ(out.size(), 4 * (n + 1) - 1);
    const QRegularExpression whole(
        QStringLiteral("^tracker-\\d+: (Command-\\d+: #B\\d\\d,.*|\\d+ out of \\d+ Command Strings Set)$"));
    for (const QString &l : out) {
        // The pattern alone is not enough: its ".*" would also accept a second tracker's text
        // glued to the end of a line. Counting the prefix below catches that case.
        EXPECT_TRUE(whole.match(l).hasMatch()) << l.toStdString();
        EXPECT_EQ(l.count(QStringLiteral("tracker-")), 1) << l.toStdString();
    }
}

TEST(CliParallel, ReplayFromAPipeReachesEveryPort)
{
    Fleet fleet(2);
    TrackerSim &a = fleet.sim(0);
    TrackerSim &b = fleet.sim(1);
    std::vector<std::string> expected;
#if defined(_WIN32)
    const char *const sources[] = {"-"};
#else
    // /dev/stdin looks like a file name but is a pipe here and can be read just once, so the
    // content has to be shared between the ports and not read again for each.
    const char *const sources[] = {"/dev/stdin", "-"};
#endif
    for (const char *source : sources) {
        const Result r = VornctlOnLines(fleet.lines,
                                        {QStringLiteral("replay"), QString::fromLatin1(source), QStringLiteral("-p"),
                                         fleet.port(0), QStringLiteral("-p"), fleet.port(1)},
                                        {}, "#B14,3\r\n#B71,2\r\n");
        EXPECT_EQ(r.status, 0) << source << r.err.toStdString();
        EXPECT_EQ(r.err.count(QStringLiteral(": 2 out of 2 Command Strings Set")), 2) << r.err.toStdString();
        // The trackers keep their lines from one source to the next, so the expected list grows
        // with each run and is compared once after the loop.
        expected.insert(expected.end(), {"#B14,3", "#B71,2"});
    }
    EXPECT_EQ(a.Lines(), expected);
    EXPECT_EQ(b.Lines(), a.Lines());
}

TEST(CliParallel, AnUnopenablePortDoesNotStopTheOthers)
{
    QTemporaryDir dir;
    Fleet fleet(1);
    TrackerSim &sim = fleet.sim(0);
    const QString file = dir.filePath(QStringLiteral("one.txt"));
    writeFile(file, "#B14,2\r\n");
    const Result r = VornctlOnLines(fleet.lines, {QStringLiteral("replay"), file, QStringLiteral("-p"), fleet.port(0),
                                                  QStringLiteral("-p"), QStringLiteral("/dev/vorn-gone")});
    // The port that cannot be opened decides the status although the other replay succeeded, so a
    // script notices that one tracker was left out.
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("cannot open /dev/vorn-gone: no such port")));
    EXPECT_EQ(sim.Lines(), (std::vector<std::string>{"#B14,2"}));
    // The port prefix stays even though just one port could be opened; it depends on how many were
    // named.
    EXPECT_TRUE(r.err.contains(fleet.port(0) + QStringLiteral(": 1 out of 1 Command Strings Set")));
}

TEST_F(Cli, QuietGivesResultsOnlyAndVerboseTheTraceSummary)
{
    customise(sim);
    ASSERT_EQ(vornctl({QStringLiteral("export"), path("e.txt"), QStringLiteral("-p"), port()}).status, 0);
    writeFile(path("r.txt"), "#B14,8\r\n#B71,2\r\n");
    writeFile(path("bad.txt"), "#B14,13\r\n");
    // Set after the export, so verify finds exactly one difference. The order of the cases below
    // depends on it: verify must run before the replays, which set B14 back to 8, and the later
    // send expects that 8.
    sim.SetValue("B14", "", "-5");
    struct Case {
        QStringList args;
        int status;
        // Compared whole, so under -q a summary such as "1 difference(s)" or a narration text
        // would fail the case.
        QString out;      // standard output, whole
        const char *err;  // in standard error; "" nothing at all
    };
    const QString p = port();
    // The expected JSON is one exact string with its keys in alphabetical order, the order in
    // which QJsonObject keeps them. The -v texts begin with a colon because the port name is put
    // in front when they are checked.
    const Case cases[] = {
        {{"export", path("q.txt"), "-p", p, "-q"}, 0, "", ""},
        {{"verify", path("e.txt"), "-p", p, "-q"}, 1, "Main Parameter · SMS Timezone: 8 → -5\n", ""},
        {{"check", path("bad.txt"), "-q"}, 1, "line 1: SMS Timezone: 13 out of range -12..12\n", ""},
        {{"diff", path("e.txt"), path("e.txt"), "-q"}, 0, "", ""},
        {{"replay", path("r.txt"), "-p", p, "-q"}, 0, "", ""},
        {{"replay", path("r.txt"), "-p", p, "-q", "--format", "json"},
         0,
         QStringLiteral(
             "{\"answered\":2,\"echo_differs\":[],\"event\":\"result\",\"port\":\"%1\",\"sent\":2,\"status\":0,"
             "\"stopped_at_line\":0,\"too_long\":0,\"unterminated_line\":0}\n")
             .arg(p),
         ""},
        {{"send", "#C04,B14", "-p", p, "-v"}, 0, "#B14,8\n", ": 9600 baud, 1 request(s), 1 answered, 0 unanswered, "},
        {{"replay", path("r.txt"), "-p", p, "-v", "-b", "9600"},
         0,
         "",
         ": 9600 baud, 2 request(s), 2 answered, 0 unanswered, "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Result r = vornctl(c.args);
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        EXPECT_EQ(r.out, c.out);
        // Tests the first character: an empty text demands that standard error is empty too, and
        // is not merely a case without a check.
        if (*c.err) {
            EXPECT_TRUE(r.err.contains(p + QString::fromUtf8(c.err))) << r.err.toStdString();
        } else {
            EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        }
    }
    // The quiet export printed nothing, so the file itself is the proof that it did its work.
    EXPECT_TRUE(QFile::exists(path("q.txt")));
}

}  // namespace
