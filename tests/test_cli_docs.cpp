// What ships beside the programs: the man pages render without warnings and
// name every command and option of vornctl's table, the help and the bash
// completion offer each command its own options and formats, vorn answers
// --help without a display, and an install puts every file in place.
#include "clitable.h"
#include "processrun.h"

#include <QDir>
#include <QFile>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Output = ProcessRun;

// Runs a program to its end and returns what FinishProcess collects. The child inherits the
// caller's environment except for three variables, pinned so that its text output can be compared
// word for word on every machine.
Output runProgram(const QString &program, const QStringList &args, int timeoutMs = 60000)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    // LC_ALL overrides LANG and the single LC_ variables, so an inherited locale can't translate
    // messages or change the byte order that sort uses in the completion test.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    // A fixed width keeps man's line breaks and indentation the same whatever terminal the tests
    // run in; the searches in the rendered page depend on that layout.
    env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    p.setProcessEnvironment(env);
    p.start(program, args);
    return FinishProcess(p, timeoutMs);
}

TEST(Docs, ManPagesRenderAndNameEveryOption)
{
    if (QStandardPaths::findExecutable(QStringLiteral("man")).isEmpty())
        GTEST_SKIP() << "man-db is not installed";
    QString vornctlPage;
    for (const char *page : {"vorn", "vornctl", "vorn-sim"}) {
        // -l reads the named file instead of searching the installed manual, so the freshly built
        // page is the one tested, and -P cat keeps a pager from waiting for a key. The %1.1
        // pattern is the page name plus section: vorn-sim gives /doc/vorn-sim.1.
        const Output o =
            runProgram(QStringLiteral("man"),
                       {QStringLiteral("--warnings"), QStringLiteral("-l"), QStringLiteral("-P"), QStringLiteral("cat"),
                        QStringLiteral(VORN_BUILD_DIR "/doc/%1.1").arg(QLatin1String(page))});
        EXPECT_EQ(o.status, 0) << page;
        // Formatter warnings go to stderr and need not change the exit status, so stderr has to be
        // empty as well.
        EXPECT_TRUE(o.err.isEmpty()) << page << ": " << o.err.toStdString();
        for (const char *section : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "SEE ALSO"})
            EXPECT_TRUE(o.out.contains(QLatin1String(section))) << page << " " << section;
        // Kept for the table checks after the loop, which search this one page only.
        if (QLatin1String(page) == QLatin1String("vornctl"))
            vornctlPage = o.out;
    }
    // Every command and every option of vornctl's table is in its page.
    std::size_t commands = 0, options = 0;
    const CliCommandDef *commandTable = CliCommandTable(&commands);
    const CliOptionDef *optionTable = CliOptionTable(&options);
    for (std::size_t i = 0; i < options; ++i) {
        const QString name = QStringLiteral("--") + QLatin1String(optionTable[i].longName);
        EXPECT_TRUE(vornctlPage.contains(name)) << name.toStdString();
        // An option without a short form has an empty string here, not a null pointer, so reading
        // the first character is enough to tell.
        if (*optionTable[i].shortName) {
            // The trailing comma and space tie the match to an option's own entry: for p the text
            // sought is "-p, ", which the start of a longer word such as --ports can't satisfy.
            EXPECT_TRUE(vornctlPage.contains(QStringLiteral("-%1, ").arg(QLatin1String(optionTable[i].shortName))))
                << optionTable[i].shortName;
        }
    }
    for (std::size_t i = 0; i < commands; ++i) {
        // A command counts only where it opens a line at man's seven-column body indent, not where
        // running text mentions it. The word boundary added below stops a name from matching as
        // the beginning of a longer one. The name goes into the pattern unescaped, so it must hold
        // no regular expression characters.
        const QString heading = QStringLiteral("\n       %1").arg(QLatin1String(commandTable[i].name));
        EXPECT_TRUE(vornctlPage.contains(QRegularExpression(heading + QStringLiteral("\\b")))) << commandTable[i].name;
    }
    EXPECT_TRUE(vornctlPage.contains(QLatin1String("EXIT STATUS")));
}

TEST(Docs, CompletionOffersCommandsOptionsAndValues)
{
    struct Case {
        // Pasted as it stands into a bash array, so shell quoting applies: a final '' is an empty
        // word, meaning the cursor stands after a space with nothing typed yet.
        const char *words;  // the command line so far; the last word is completed
        // Must be written in sorted order, since the lists are compared element by element.
        // Numbers sort as text: 115200 comes before 14400, and that before 19200.
        QStringList offered;
    };
    const Case cases[] = {
        {"vornctl ''",
         {"check", "diff", "doctor", "export", "info", "ports", "records", "replay", "send", "show", "station",
          "verify"}},
        {"vornctl --fo", {"--force", "--format"}},
        {"vornctl --d", {"--db", "--demo", "--dry-run"}},
        {"vornctl show x --format ''", {"csv", "json", "table", "text"}},
        {"vornctl records --format ''", {"csv", "json", "table"}},
        {"vornctl -p /dev/ttyUSB0 --baud 1", {"115200", "14400", "19200"}},
        {"vornctl info --format ''", {"json", "text"}},
        {"vornctl -p x re", {"records", "replay"}},
    };
    for (const Case &c : cases) {
        // Plays the part of bash's completion machinery: it fills the variables a completion
        // function reads, calls the function, and prints its replies one per line. COMP_CWORD is
        // the index of the last word, so "vornctl --fo" makes two words and index 1. Exit status 3
        // means that sourcing the file registered no completion for vornctl.
        const QString script = QStringLiteral("source '" VORN_SOURCE_DIR "/doc/vornctl.bash-completion'; "
                                              "complete -p vornctl >/dev/null || exit 3; "
                                              "COMP_WORDS=(%1); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); "
                                              "_vornctl; printf '%s\\n' \"${COMPREPLY[@]}\" | sort")
                                   .arg(QLatin1String(c.words));
        const Output o = runProgram(QStringLiteral("bash"), {QStringLiteral("-c"), script});
        EXPECT_EQ(o.status, 0) << c.words << o.err.toStdString();
        // With no replies printf still prints one blank line; skipping empty parts turns that into
        // an empty list.
        EXPECT_EQ(o.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), c.offered) << c.words;
    }
}

// Works on its own copy, so the caller's list keeps its order. Duplicates stay in, which lets a
// comparison catch an option offered twice.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Each command's help and its completion offer exactly the options of its
// row in the table, and the completion its formats.
TEST(Docs, HelpAndCompletionOfferEachCommandItsOwnOptions)
{
    // The lookbehind accepts the two hyphens only where no word character or hyphen precedes them,
    // so a match starts at the real beginning of an option. Hyphens inside are allowed, so
    // --dry-run is taken whole, while a space, comma or equals sign ends the name.
    const QRegularExpression option(QStringLiteral("(?<![\\w-])--[a-z][a-z-]+"));
    std::size_t commands = 0, options = 0;
    const CliCommandDef *commandTable = CliCommandTable(&commands);
    const CliOptionDef *optionTable = CliOptionTable(&options);
    // Returns the sorted replies for a command line. A script that fails to produce any gives an
    // empty list, which can't equal the expected one, as that holds at least --help.
    auto complete = [](const QString &words) {
        const QString script = QStringLiteral("source '" VORN_SOURCE_DIR "/doc/vornctl.bash-completion'; "
                                              "COMP_WORDS=(%1); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); "
                                              "_vornctl; printf '%s\\n' \"${COMPREPLY[@]}\"")
                                   .arg(words);
        const Output o = runProgram(QStringLiteral("bash"), {QStringLiteral("-c"), script});
        return sorted(o.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    };
    for (std::size_t ci = 0; ci < commands; ++ci) {
        const CliCommandDef &c = commandTable[ci];
        SCOPED_TRACE(c.name);
        // Each command is expected to accept --help, which is added by hand here; the rest comes
        // from CliTakes, the table's own answer to which options a command has.
        QStringList own{QStringLiteral("--help")};
        for (std::size_t oi = 0; oi < options; ++oi)
            if (CliTakes(c, optionTable[oi].id))
                own << QStringLiteral("--") + QLatin1String(optionTable[oi].longName);
        own = sorted(own);

        const Output help = runProgram(QStringLiteral(VORN_BUILD_DIR "/cli/vornctl"),
                                       {QLatin1String(c.name), QStringLiteral("--help")});
        // A failure here ends the whole test, so the commands after this one go unchecked in that
        // run.
        ASSERT_EQ(help.status, 0);
        QStringList listed;
        // Starts at the Options heading, so that options named in the usage text above it don't
        // count as listed.
        const QString optionsPart = help.out.mid(help.out.indexOf(QLatin1String("\nOptions:")));
        for (auto it = option.globalMatch(optionsPart); it.hasNext();) {
            // A description may mention an option that has its own entry, so repeats are dropped
            // before comparing. It also means that a description naming another command's option
            // fails the test.
            const QString name = it.next().captured();
            if (!listed.contains(name))
                listed << name;
        }
        EXPECT_EQ(sorted(listed), own) << help.out.toStdString();

        EXPECT_EQ(complete(QStringLiteral("vornctl %1 --").arg(QLatin1String(c.name))), own);
        // CliFormats is asked only for commands that have formats; the others get no check of
        // --format values.
        if (c.formats) {
            EXPECT_EQ(complete(QStringLiteral("vornctl %1 --format ''").arg(QLatin1String(c.name))),
                      sorted(CliFormats(c)));
        }
    }
}

// vorn prints its help and version without a display (no window system is
// started for them).
TEST(Docs, WindowHelpAndVersionNeedNoDisplay)
{
    const struct {
        const char *arg;
        const char *shown;
    } cases[] = {{"--help", "--station"}, {"-h", "--station"}, {"--version", "vorn "}, {"-v", "vorn "}};
    for (const auto &c : cases) {
        // Started directly rather than through runProgram, because this test has to take variables
        // out of the environment, not add them.
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM goes too: an inherited value such as offscreen would let a window system
        // start without a display and hide the very failure this test looks for.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QLatin1String(name));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VORN_BUILD_DIR "/app/vorn"), {QLatin1String(c.arg)});
        const Output o = FinishProcess(p);
        EXPECT_EQ(o.status, 0) << c.arg << o.err.toStdString();
        EXPECT_TRUE(o.out.contains(QLatin1String(c.shown))) << c.arg << o.out.toStdString();
    }
}

TEST(Docs, InstallPutsEveryFileInPlace)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    // Installs from the existing build tree, so the programs and pages must have been built before
    // the test runs. The prefix keeps the files inside the temporary directory, which is deleted
    // at the end.
    const Output o =
        runProgram(QStringLiteral(CMAKE_COMMAND_PATH), {QStringLiteral("--install"), QStringLiteral(VORN_BUILD_DIR),
                                                        QStringLiteral("--prefix"), prefix.path()});
    ASSERT_EQ(o.status, 0) << o.err.toStdString();
    QStringList files;
    // Paths are taken relative to the prefix so they can be compared with the fixed list below.
    // Files beyond that list are not reported.
    for (QDirIterator it(prefix.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << QDir(prefix.path()).relativeFilePath(it.next());
    for (const char *want :
         {"bin/vorn", "bin/vornctl", "bin/vorn-sim", "share/man/man1/vorn.1.gz", "share/man/man1/vornctl.1.gz",
          "share/man/man1/vorn-sim.1.gz", "share/bash-completion/completions/vornctl", "lib/udev/rules.d/60-vorn.rules",
          "share/applications/vorn.desktop", "share/icons/hicolor/16x16/apps/vorn.png",
          "share/icons/hicolor/32x32/apps/vorn.png", "share/icons/hicolor/scalable/apps/vorn.svg",
          "share/mime/packages/vorn.xml", "share/doc/vorn/copyright", "share/doc/vorn/changelog.gz"})
        EXPECT_TRUE(files.contains(QLatin1String(want))) << want << "\n" << files.join('\n').toStdString();
    // No icon size is a scaled-up copy of the 32x32 drawing.
    for (const char *scaled : {"share/icons/hicolor/48x48/apps/vorn.png", "share/icons/hicolor/64x64/apps/vorn.png"})
        EXPECT_FALSE(files.contains(QLatin1String(scaled))) << scaled;
}

// Reads a file of the source tree. One that can't be opened comes back as an empty string, not as
// a test failure of its own.
QString sourceText(const char *path)
{
    QFile f(QStringLiteral(VORN_SOURCE_DIR "/") + QLatin1String(path));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The udev rule: every adapter kind the station watches gets the logged-in
// user's access; ModemManager leaves the bridges (never modems) alone, and
// keeps the modem class, which may be a real modem.
TEST(Docs, UdevRuleCoversEveryAdapterKind)
{
    QStringList uaccess, mmIgnore;
    const QRegularExpression drivers(QStringLiteral("ENV\\{ID_USB_DRIVER\\}==\"([^\"]+)\""));
    for (const QString &line : sourceText("res/60-vorn.rules").split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('#')) || line.trimmed().isEmpty())
            continue;
        // Each rule must stand complete on one line with this exact beginning; a rule continued
        // over several lines would fail here.
        EXPECT_TRUE(line.startsWith(QLatin1String("ACTION!=\"remove\", SUBSYSTEM==\"tty\", "))) << line.toStdString();
        const QRegularExpressionMatch m = drivers.match(line);
        ASSERT_TRUE(m.hasMatch()) << line.toStdString();
        // One rule may name several drivers, separated by bars: "ch341|cp210x" yields two names,
        // each recorded on its own.
        const QStringList names = m.captured(1).split(QLatin1Char('|'));
        // A rule is sorted by the assignment that ends its line, so each rule may do only one of
        // the two jobs, and trailing blanks would make it unexpected.
        if (line.endsWith(QLatin1String("TAG+=\"uaccess\"")))
            uaccess << names;
        else if (line.endsWith(QLatin1String("ENV{ID_MM_DEVICE_IGNORE}=\"1\"")))
            mmIgnore << names;
        else
            ADD_FAILURE() << "unexpected rule: " << line.toStdString();
    }
    struct Case {
        const char *driver;
        bool uaccess, mmIgnore;
    };
    const Case cases[] = {{"ch341", true, true},
                          {"cp210x", true, true},
                          {"ftdi_sio", true, true},
                          {"pl2303", true, true},
                          {"cdc_acm", true, false}};
    for (const Case &c : cases) {
        // Compared for equality, so a false in the table is checked too: cdc_acm must be absent
        // from the ignore list, not merely optional there.
        EXPECT_EQ(uaccess.contains(QLatin1String(c.driver)), c.uaccess) << c.driver;
        EXPECT_EQ(mmIgnore.contains(QLatin1String(c.driver)), c.mmIgnore) << c.driver;
    }
}

// The desktop entries validate; vorn claims its own setting-file type, never
// every text file; the type is matched by the pattern README names.
TEST(Docs, DesktopEntriesClaimOnlyTheirOwnType)
{
    // Empty when the tool isn't installed; the text checks still run then, unlike in the tests
    // that skip altogether.
    const QString validate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    for (const char *entry : {"res/vorn.desktop", "res/vorn-station.desktop"}) {
        if (!validate.isEmpty()) {
            const Output o = runProgram(validate, {QStringLiteral(VORN_SOURCE_DIR "/") + QLatin1String(entry)});
            EXPECT_EQ(o.status, 0) << entry << o.out.toStdString();
            // The validator can print warnings or hints and still exit with 0, so any output
            // counts as a failure.
            EXPECT_TRUE(o.out.isEmpty()) << entry << ": " << o.out.toStdString();
        }
        const QString text = sourceText(entry);
        EXPECT_FALSE(text.contains(QLatin1String("text/plain"))) << entry;
    }
    // The line breaks at both ends make this match the whole line, so a second type added to the
    // entry would fail.
    EXPECT_TRUE(sourceText("res/vorn.desktop").contains(QLatin1String("\nMimeType=application/x-vorn-settings;\n")));
    const QString mime = sourceText("res/vorn-mime.xml");
    EXPECT_TRUE(mime.contains(QLatin1String("<mime-type type=\"application/x-vorn-settings\">")));
    EXPECT_TRUE(mime.contains(QLatin1String("<glob pattern=\"*.vorn.txt\"/>")));
    // A single pattern in all: a broader one such as *.txt beside it would claim other programs'
    // files.
    EXPECT_EQ(mime.count(QLatin1String("<glob ")), 1);
    EXPECT_TRUE(sourceText("README.md").contains(QLatin1String("`*.vorn.txt`")));
    // With --noout xmllint checks that the files are well formed and prints only errors.
    if (!QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty()) {
        const Output o = runProgram(QStringLiteral("xmllint"),
                                    {QStringLiteral("--noout"), QStringLiteral(VORN_SOURCE_DIR "/res/vorn-mime.xml"),
                                     QStringLiteral(VORN_SOURCE_DIR "/res/icons/vorn.svg")});
        EXPECT_EQ(o.status, 0) << o.err.toStdString();
    }
}

// Packing and lintian each take a minute or more on a busy machine; the test's
// own ctest timeout is raised to match (tests/CMakeLists.txt).
constexpr int kPackagingTimeoutMs = 240000;

// The .deb as cpack builds it: lintian (every tag, pedantic ones included)
// finds no error or warning, and, built with the distribution's flags, no
// hardening tag; its version is the project's, as the programs say.
TEST(Docs, PackageIsLintianClean)
{
    for (const char *tool : {"cpack", "lintian", "dpkg-deb"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    }
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    // -B sends the package to the temporary directory, so a package left in the build tree by an
    // earlier run can't be picked up instead.
    const Output pack =
        runProgram(QStringLiteral("cpack"),
                   {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                    QStringLiteral(VORN_BUILD_DIR "/CPackConfig.cmake"), QStringLiteral("-B"), out.path()},
                   kPackagingTimeoutMs);
    ASSERT_EQ(pack.status, 0) << pack.out.toStdString() << pack.err.toStdString();
    const QStringList debs = QDir(out.path()).entryList({QStringLiteral("*.deb")});
    // Must stop the test on failure, since the next line takes the first element.
    ASSERT_EQ(debs.size(), 1);
    const QString deb = QDir(out.path()).filePath(debs[0]);

    const Output version =
        runProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Version")});
    EXPECT_EQ(version.out.trimmed(), QStringLiteral(VORN_PROJECT_VERSION));
    const Output vornctl = runProgram(QStringLiteral(VORN_BUILD_DIR "/cli/vornctl"), {QStringLiteral("--version")});
    EXPECT_EQ(vornctl.out.trimmed(), QStringLiteral("vornctl " VORN_PROJECT_VERSION));

    // A display limit of 0 means no limit; otherwise lintian cuts off a tag that repeats often.
    // The timeout applies to each process, so this run gets its full four minutes whatever cpack
    // used.
    const Output lint = runProgram(QStringLiteral("lintian"),
                                   {QStringLiteral("-E"), QStringLiteral("--pedantic"),
                                    QStringLiteral("--tag-display-limit"), QStringLiteral("0"), deb},
                                   kPackagingTimeoutMs);
    // The verdict is read from the printed lines, not the exit status. Lines of lower severity
    // pass, except for hardening tags in a build with the distribution's flags, which fail at any
    // severity.
    for (const QString &line : lint.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        EXPECT_FALSE(line.startsWith(QLatin1String("E:")) || line.startsWith(QLatin1String("W:")))
            << line.toStdString();
#ifdef VORN_DISTRO_FLAGS_APPLIED
        EXPECT_FALSE(line.contains(QLatin1String("hardening"))) << line.toStdString();
#endif
    }
    // Only lintian's own note about running as root may stand there.
    for (const QString &line : lint.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        EXPECT_TRUE(line.contains(QLatin1String("root privileges"))) << line.toStdString();
}

}  // namespace
