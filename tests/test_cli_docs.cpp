// What ships beside the programs: the man pages render without warnings and
// name every option vornctl has, the bash completion offers the commands,
// options and values, and an install puts every file in place.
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
    // Every long option of vornctl --help is in its page, and every command.
    const Output help = runProgram(QStringLiteral(VORN_BUILD_DIR "/cli/vornctl"), {QStringLiteral("--help")});
    const QRegularExpression option(QStringLiteral("--[a-z-]+"));
    int options = 0;
    for (auto it = option.globalMatch(help.out); it.hasNext(); ++options) {
        const QString name = it.next().captured();
        EXPECT_TRUE(vornctlPage.contains(name)) << name.toStdString();
    }
    EXPECT_GE(options, 8);
    for (const char *command : {"ports", "doctor", "info", "export", "replay", "verify", "send", "EXIT STATUS"})
        EXPECT_TRUE(vornctlPage.contains(QLatin1String(command))) << command;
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
        {"vornctl --d", {"--demo", "--dry-run"}},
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

// The completion offers each command's own options: every long option its
// --help lists.
TEST(Docs, CompletionOffersEveryOptionOfEachCommand)
{
    const QRegularExpression option(QStringLiteral("(?<![\\w-])--[a-z][a-z-]+"));
    for (const char *command : {"", "station", "records"}) {
        QStringList args;
        if (*command)
            args << QLatin1String(command);
        const Output help = runProgram(QStringLiteral(VORN_BUILD_DIR "/cli/vornctl"), args << QStringLiteral("--help"));
        ASSERT_EQ(help.status, 0) << command;
        const QString script = QStringLiteral("source '" VORN_SOURCE_DIR "/doc/vornctl.bash-completion'; "
                                              "COMP_WORDS=(vornctl %1 --); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); "
                                              "_vornctl; printf '%s\\n' \"${COMPREPLY[@]}\"")
                                   .arg(QLatin1String(command));
        const Output o = runProgram(QStringLiteral("bash"), {QStringLiteral("-c"), script});
        const QStringList offered = o.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        int listed = 0;
        for (auto it = option.globalMatch(help.out); it.hasNext(); ++listed) {
            const QString name = it.next().captured();
            if (name != QLatin1String("--help-all")) {
                EXPECT_TRUE(offered.contains(name)) << command << ": " << name.toStdString();
            }
        }
        EXPECT_GE(listed, 5) << command;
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
