// What ships beside the programs: the man pages render without warnings and
// name every command and option of vornctl's table, the help and the bash
// completion offer each command its own options and formats, vorn answers
// --help without a display, and an install puts every file in place.
#include "clitable.h"
#include "processrun.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Output = ProcessRun;

Output runProgram(const QString &program, const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    p.setProcessEnvironment(env);
    p.start(program, args);
    return FinishProcess(p);
}

TEST(Docs, ManPagesRenderAndNameEveryOption)
{
    if (QStandardPaths::findExecutable(QStringLiteral("man")).isEmpty())
        GTEST_SKIP() << "man-db is not installed";
    QString vornctlPage;
    for (const char *page : {"vorn", "vornctl", "vorn-sim"}) {
        const Output o = runProgram(QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-l"),
                                                             QStringLiteral("-P"), QStringLiteral("cat"),
                                                             QStringLiteral(VORN_BUILD_DIR "/doc/%1.1").arg(QLatin1String(page))});
        EXPECT_EQ(o.status, 0) << page;
        EXPECT_TRUE(o.err.isEmpty()) << page << ": " << o.err.toStdString();
        for (const char *section : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "SEE ALSO"})
            EXPECT_TRUE(o.out.contains(QLatin1String(section))) << page << " " << section;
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
        if (*optionTable[i].shortName) {
            EXPECT_TRUE(vornctlPage.contains(QStringLiteral("-%1, ").arg(QLatin1String(optionTable[i].shortName))))
                << optionTable[i].shortName;
        }
    }
    for (std::size_t i = 0; i < commands; ++i) {
        const QString heading = QStringLiteral("\n       %1").arg(QLatin1String(commandTable[i].name));
        EXPECT_TRUE(vornctlPage.contains(QRegularExpression(heading + QStringLiteral("\\b"))))
            << commandTable[i].name;
    }
    EXPECT_TRUE(vornctlPage.contains(QLatin1String("EXIT STATUS")));
}

TEST(Docs, CompletionOffersCommandsOptionsAndValues)
{
    struct Case {
        const char *words;  // the command line so far; the last word is completed
        QStringList offered;
    };
    const Case cases[] = {
        {"vornctl ''", {"check", "diff", "doctor", "export", "info", "ports", "records", "replay", "send", "show", "station", "verify"}},
        {"vornctl --fo", {"--force", "--format"}},
        {"vornctl --d", {"--db", "--demo", "--dry-run"}},
        {"vornctl show x --format ''", {"csv", "json", "table", "text"}},
        {"vornctl records --format ''", {"csv", "json", "table"}},
        {"vornctl -p /dev/ttyUSB0 --baud 1", {"115200", "14400", "19200"}},
        {"vornctl info --format ''", {"json", "text"}},
        {"vornctl -p x re", {"records", "replay"}},
    };
    for (const Case &c : cases) {
        const QString script = QStringLiteral("source '" VORN_SOURCE_DIR "/doc/vornctl.bash-completion'; "
                                              "complete -p vornctl >/dev/null || exit 3; "
                                              "COMP_WORDS=(%1); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); "
                                              "_vornctl; printf '%s\\n' \"${COMPREPLY[@]}\" | sort")
                                   .arg(QLatin1String(c.words));
        const Output o = runProgram(QStringLiteral("bash"), {QStringLiteral("-c"), script});
        EXPECT_EQ(o.status, 0) << c.words << o.err.toStdString();
        EXPECT_EQ(o.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), c.offered) << c.words;
    }
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Each command's help and its completion offer exactly the options of its
// row in the table, and the completion its formats.
TEST(Docs, HelpAndCompletionOfferEachCommandItsOwnOptions)
{
    const QRegularExpression option(QStringLiteral("(?<![\\w-])--[a-z][a-z-]+"));
    std::size_t commands = 0, options = 0;
    const CliCommandDef *commandTable = CliCommandTable(&commands);
    const CliOptionDef *optionTable = CliOptionTable(&options);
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
        QStringList own{QStringLiteral("--help")};
        for (std::size_t oi = 0; oi < options; ++oi)
            if (CliTakes(c, optionTable[oi].id))
                own << QStringLiteral("--") + QLatin1String(optionTable[oi].longName);
        own = sorted(own);

        const Output help = runProgram(QStringLiteral(VORN_BUILD_DIR "/cli/vornctl"),
                                       {QLatin1String(c.name), QStringLiteral("--help")});
        ASSERT_EQ(help.status, 0);
        QStringList listed;
        const QString optionsPart = help.out.mid(help.out.indexOf(QLatin1String("\nOptions:")));
        for (auto it = option.globalMatch(optionsPart); it.hasNext();) {
            const QString name = it.next().captured();
            if (!listed.contains(name))
                listed << name;
        }
        EXPECT_EQ(sorted(listed), own) << help.out.toStdString();

        EXPECT_EQ(complete(QStringLiteral("vornctl %1 --").arg(QLatin1String(c.name))), own);
        if (c.formats) {
            EXPECT_EQ(complete(QStringLiteral("vornctl %1 --format ''").arg(QLatin1String(c.name))), sorted(CliFormats(c)));
        }
    }
}

// The general help names every command on its COMMAND line and in its list.
TEST(Docs, HelpNamesEveryCommand)
{
    const Output help = runProgram(QStringLiteral(VORN_BUILD_DIR "/cli/vornctl"), {QStringLiteral("--help")});
    ASSERT_EQ(help.status, 0);
    const QString commandLine = help.out.section(QLatin1String("  COMMAND"), 1).section(QLatin1String("ARGUMENT"), 0, 0);
    std::size_t commands = 0;
    const CliCommandDef *commandTable = CliCommandTable(&commands);
    for (std::size_t i = 0; i < commands; ++i) {
        const QString name = QLatin1String(commandTable[i].name);
        EXPECT_TRUE(commandLine.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(name)))) << commandLine.toStdString();
        EXPECT_TRUE(help.out.contains(QRegularExpression(QStringLiteral("\\n  %1\\b").arg(name)))) << name.toStdString();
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
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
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
    const Output o = runProgram(QStringLiteral(CMAKE_COMMAND_PATH),
                                {QStringLiteral("--install"), QStringLiteral(VORN_BUILD_DIR), QStringLiteral("--prefix"),
                                 prefix.path()});
    ASSERT_EQ(o.status, 0) << o.err.toStdString();
    QStringList files;
    for (QDirIterator it(prefix.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << QDir(prefix.path()).relativeFilePath(it.next());
    for (const char *want :
         {"bin/vorn", "bin/vornctl", "bin/vorn-sim", "share/man/man1/vorn.1.gz", "share/man/man1/vornctl.1.gz",
          "share/man/man1/vorn-sim.1.gz", "share/bash-completion/completions/vornctl", "lib/udev/rules.d/60-vorn.rules",
          "share/applications/vorn.desktop", "share/icons/hicolor/16x16/apps/vorn.png",
          "share/icons/hicolor/32x32/apps/vorn.png", "share/icons/hicolor/64x64/apps/vorn.png",
          "share/doc/vorn/copyright", "share/doc/vorn/changelog.gz"})
        EXPECT_TRUE(files.contains(QLatin1String(want))) << want << "\n" << files.join('\n').toStdString();
}

} // namespace
