// vornctl's parser against its own table: every command takes exactly the
// options its row names; any other is a usage error (2) before anything is
// touched. Run in this process through the parse-only path. And the help of
// the vornctl program names every command of the table.
#include "clirun.h"
#include "clitable.h"
#include "quietstderr.h"
#include "vornctl.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// A value each option accepts for every command that takes it.
QString valueFor(const CliOptionDef &o, const CliCommandDef &c)
{
    switch (o.id) {
    case CliOption::Baud: return QStringLiteral("19200");
    case CliOption::Format: return CliTakes(c, o.id) ? CliFormats(c).last() : QStringLiteral("json");
    case CliOption::Max: return QStringLiteral("3");
    case CliOption::Since: return QStringLiteral("2026-12-15");
    case CliOption::Result: return QStringLiteral("pass");
    default: return QStringLiteral("x.txt");
    }
}

QStringList commandLine(const CliCommandDef &c)
{
    QStringList args{QStringLiteral("vornctl"), QString::fromLatin1(c.name)};
    for (int i = 0; i < c.argumentCount; ++i)
        args << QStringLiteral("a%1.txt").arg(i);
    return args;
}

TEST(CliOptions, EveryCommandTakesExactlyTheOptionsOfItsRow)
{
    std::size_t commands = 0, options = 0;
    const CliCommandDef *commandTable = CliCommandTable(&commands);
    const CliOptionDef *optionTable = CliOptionTable(&options);
    QuietStderr quiet;
    for (std::size_t ci = 0; ci < commands; ++ci) {
        const CliCommandDef &c = commandTable[ci];
        EXPECT_EQ(RunVornctl(commandLine(c), true), 0) << c.name;
        for (std::size_t oi = 0; oi < options; ++oi) {
            const CliOptionDef &o = optionTable[oi];
            QStringList option{QStringLiteral("--") + QLatin1String(o.longName)};
            if (o.valueName)
                option << valueFor(o, c);
            const QStringList after = commandLine(c) + option;
            EXPECT_EQ(RunVornctl(after, true), CliTakes(c, o.id) ? 0 : 2) << after.join(' ').toStdString();
            // Before the command, the same.
            QStringList before = commandLine(c);
            for (int i = 0; i < option.size(); ++i)
                before.insert(1 + i, option[i]);
            EXPECT_EQ(RunVornctl(before, true), CliTakes(c, o.id) ? 0 : 2) << before.join(' ').toStdString();
        }
    }
}

TEST(CliOptions, ValuesAndCountsAreChecked)
{
    struct Case {
        QStringList args;
        int status;
    };
    const Case cases[] = {
        {{"send", "#C02", "--format", "json"}, 2},  // send answers in text only
        {{"check", "a.txt", "--format", "json"}, 0},
        {{"diff", "a.txt", "b.txt", "--format", "json"}, 0},
        {{"diff", "a.txt", "--format", "json"}, 2},
        {{"show", "a.txt", "--format", "csv"}, 0},
        {{"check", "a.txt", "--format", "csv"}, 2},
        {{"records", "--format", "text"}, 2},
        {{"info", "-q", "-v"}, 2},
        {{"info", "-qv"}, 2},
        {{"info", "--demo", "-q"}, 0},
        {{"info", "--demo", "-p", "x"}, 2},
        {{"info", "-b", "1234"}, 2},
        {{"replay", "a.txt", "--backup", ""}, 2},
        {{"station", "p.txt", "--once", "--new-only"}, 2},
        {{"station", "p.txt", "--max", "0"}, 2},
        {{"records", "--since", "yesterday"}, 2},
        {{"records", "--result", "maybe"}, 2},
    };
    QuietStderr quiet;
    for (const Case &c : cases) {
        EXPECT_EQ(RunVornctl(QStringList{QStringLiteral("vornctl")} + c.args, true), c.status)
            << c.args.join(' ').toStdString();
    }
}

// The general help names every command on its COMMAND line and in its list.
TEST(Docs, HelpNamesEveryCommand)
{
    const Result help = vornctl({QStringLiteral("--help")});
    ASSERT_EQ(help.status, 0);
    const QString commandLine =
        help.out.section(QLatin1String("  COMMAND"), 1).section(QLatin1String("ARGUMENT"), 0, 0);
    std::size_t commands = 0;
    const CliCommandDef *commandTable = CliCommandTable(&commands);
    for (std::size_t i = 0; i < commands; ++i) {
        const QString name = QLatin1String(commandTable[i].name);
        EXPECT_TRUE(commandLine.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(name))))
            << commandLine.toStdString();
        EXPECT_TRUE(help.out.contains(QRegularExpression(QStringLiteral("\\n  %1\\b").arg(name))))
            << name.toStdString();
    }
}

}  // namespace
