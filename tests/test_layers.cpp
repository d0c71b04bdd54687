// The program's folders are built in floors, and README's layout table is
// where the floors are written down. These tests hold every quoted include
// of the program's sources to that table: a folder includes only from lower
// floors, and no file reaches itself through includes.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <map>

namespace {

const QString kRoot = QStringLiteral(VORN_SOURCE_DIR);

// Folder (relative, no trailing slash) -> floor, from the README rows
// "| 3 | `catalogue/` | ...". Rows without a number are not program code.
std::map<QString, int> ReadFloors(QString *error)
{
    QFile readme(kRoot + QStringLiteral("/README.md"));
    if (!readme.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("README.md cannot be read");
        return {};
    }
    static const QRegularExpression row(QStringLiteral("^\\|\\s*(\\d+)\\s*\\|\\s*`([^`]+)/`\\s*\\|"));
    std::map<QString, int> floors;
    bool inLayout = false;
    QTextStream in(&readme);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QStringLiteral("## ")))
            inLayout = line == QStringLiteral("## Layout");
        if (!inLayout)
            continue;
        const auto m = row.match(line);
        if (m.hasMatch())
            floors[m.captured(2)] = m.captured(1).toInt();
    }
    if (floors.empty())
        *error = QStringLiteral("README.md has no layout table with floors");
    return floors;
}

struct Source {
    QString folder;        // the floor folder it belongs to
    QStringList includes;  // quoted includes, as written
};

// The folder of the table that holds `rel` (the longest one: pages/logic before pages).
QString FloorFolder(const std::map<QString, int> &floors, const QString &rel)
{
    QString best;
    for (const auto &[folder, floor] : floors) {
        (void)floor;
        if (rel.startsWith(folder + QLatin1Char('/')) && folder.size() > best.size())
            best = folder;
    }
    return best;
}

class Layers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        floors = ReadFloors(&error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""));
        for (const auto &[folder, floor] : floors) {
            (void)floor;
            QDirIterator it(kRoot + QLatin1Char('/') + folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                            QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                const QString rel = QDir(kRoot).relativeFilePath(path);
                if (sources.contains(rel))
                    continue;
                QFile f(path);
                ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << rel.toStdString();
                Source src{FloorFolder(floors, rel), {}};
                QTextStream in(&f);
                while (!in.atEnd()) {
                    const auto m = include.match(in.readLine());
                    if (m.hasMatch())
                        src.includes << m.captured(1);
                }
                sources.insert(rel, src);
            }
        }
    }

    // The program file a quoted include names: beside the includer first,
    // then by its name anywhere in the program (each library exports its
    // own folder). Empty: not a program file (a generated or system header).
    QString Resolve(const QString &includer, const QString &name, QString *ambiguity) const
    {
        const QString beside = QDir::cleanPath(QFileInfo(includer).path() + QLatin1Char('/') + name);
        if (sources.contains(beside))
            return beside;
        QStringList found;
        for (auto it = sources.cbegin(); it != sources.cend(); ++it)
            if (it.key() == name || it.key().endsWith(QLatin1Char('/') + name))
                found << it.key();
        if (found.size() > 1)
            *ambiguity = found.join(QStringLiteral(", "));
        return found.value(0);
    }

    std::map<QString, int> floors;
    QHash<QString, Source> sources;  // relative path -> source
};

TEST_F(Layers, EveryIncludeGoesToALowerFloor)
{
    ASSERT_FALSE(sources.isEmpty());
    QStringList faults;
    for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
        const int from = floors.at(it->folder);
        for (const QString &name : it->includes) {
            QString ambiguity;
            const QString target = Resolve(it.key(), name, &ambiguity);
            if (!ambiguity.isEmpty())
                faults << QStringLiteral("%1: \"%2\" could be any of %3").arg(it.key(), name, ambiguity);
            if (target.isEmpty())
                continue;
            const QString to = sources.value(target).folder;
            if (to != it->folder && floors.at(to) >= from)
                faults << QStringLiteral("%1 (floor %2) includes %3 (floor %4)")
                              .arg(it.key())
                              .arg(from)
                              .arg(target)
                              .arg(floors.at(to));
        }
    }
    faults.sort();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Layers, NoFileReachesItselfThroughIncludes)
{
    enum Mark { Unseen, Open, Done };
    QHash<QString, Mark> mark;
    QStringList path;
    QStringList circles;
    std::function<void(const QString &)> visit = [&](const QString &file) {
        mark[file] = Open;
        path << file;
        for (const QString &name : sources.value(file).includes) {
            QString ambiguity;
            const QString next = Resolve(file, name, &ambiguity);
            if (next.isEmpty())
                continue;
            const Mark m = mark.value(next, Unseen);
            if (m == Open)
                circles << (path.mid(path.indexOf(next)) << next).join(QStringLiteral(" -> "));
            else if (m == Unseen)
                visit(next);
        }
        path.removeLast();
        mark[file] = Done;
    };
    for (auto it = sources.cbegin(); it != sources.cend(); ++it)
        if (mark.value(it.key(), Unseen) == Unseen)
            visit(it.key());
    EXPECT_TRUE(circles.isEmpty()) << circles.join(QLatin1Char('\n')).toStdString();
}

// The audit itself must see a fault: a made-up upward include is one.
TEST_F(Layers, AnUpwardIncludeIsFound)
{
    ASSERT_TRUE(floors.count(QStringLiteral("protocol")) && floors.count(QStringLiteral("app")));
    ASSERT_LT(floors.at(QStringLiteral("protocol")), floors.at(QStringLiteral("app")));
    QString ambiguity;
    const QString target = Resolve(QStringLiteral("protocol/protocol.cpp"), QStringLiteral("vorndlg.h"), &ambiguity);
    EXPECT_EQ(target, QStringLiteral("app/vorndlg.h"));
    EXPECT_TRUE(ambiguity.isEmpty());
}

}  // namespace
