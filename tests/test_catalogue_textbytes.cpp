// Texts are bytes, shown as Latin-1: a text holding bytes outside printable
// ASCII (a file saved by a UTF-8 editor, a Latin-1 letter) is a warning that
// names the reading, in check, show and the Setting File window's Problem
// column; a secret is never quoted, and no byte of the warning can steer a
// terminal.
#include "catalogue.h"
#include "processrun.h"
#include "textbytes.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::string str(const QString &s) { return s.toStdString(); }

TEST(CatalogueTextBytes, NonAsciiTextsWarnNamingTheReading)
{
    const QString tail = QStringLiteral(": the tracker may not show them");
    struct Case {
        const char *what;
        QByteArray line;
        QString warning;  // empty: none
    };
    const Case cases[] = {
        {"UTF-8 editor", "#B26,2,Z\xC3\xBCrich",
         QStringLiteral("SMS Header: \"ZÃ¼rich\" holds 2 bytes outside printable ASCII "
                        "(read as Latin-1; as UTF-8 it is \"Zürich\")")
             + tail},
        {"Latin-1 letter", "#B26,2,Z\xFCrich",
         QStringLiteral("SMS Header: \"Zürich\" holds 1 byte outside printable ASCII (read as Latin-1)") + tail},
        {"secret not quoted", "#B10,p\xC3\xA4ss",
         QStringLiteral("SMS Password: holds 2 bytes outside printable ASCII (read as Latin-1)") + tail},
        {"APN password not quoted", "#B01,net,user,p\xC3\xA4ss",
         QStringLiteral("APN Password: holds 2 bytes outside printable ASCII (read as Latin-1)") + tail},
        {"C1 control shown escaped", "#B26,2,A\x9B[2J",
         QStringLiteral("SMS Header: \"A\\x9b[2J\" holds 1 byte outside printable ASCII (read as Latin-1)") + tail},
        {"printable ASCII", "#B26,2,Zurich ~!", QString()},
    };
    for (const Case &c : cases) {
        const DecodedLine d = Decode(c.line + "\r\n");
        EXPECT_TRUE(d.problems.isEmpty()) << c.what << ": " << str(d.problems.join('|'));
        if (c.warning.isEmpty())
            EXPECT_TRUE(d.warnings.isEmpty()) << c.what << ": " << str(d.warnings.join('|'));
        else
            EXPECT_EQ(d.warnings, QStringList{c.warning}) << c.what;
    }
    // Every text field is looked at, not only the last one.
    const DecodedLine apn = Decode("#B01,n\xE9t,\xE9,pw\r\n");
    EXPECT_EQ(apn.warnings.size(), 2) << str(apn.warnings.join('|'));
}

TEST(CatalogueTextBytes, CheckWarnsAndStillPasses)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("utf8.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#B14,1\r\n#B26,2,Z\xC3\xBCrich\r\n");
    f.close();

    const FileCheck check = CheckSettingFile("#B14,1\r\n#B26,2,Z\xC3\xBCrich\r\n");
    EXPECT_TRUE(check.problems.isEmpty());
    ASSERT_EQ(check.warnings.size(), 1);
    EXPECT_TRUE(check.warnings[0].startsWith(QStringLiteral("line 2: SMS Header: "))) << str(check.warnings[0]);

    QProcess p;
    p.start(QStringLiteral(VORNCTL_PATH), {QStringLiteral("check"), path});
    const ProcessRun r = FinishProcess(p);
    EXPECT_EQ(r.status, 0) << str(r.err);
    // Text lines end as the system ends them (CR LF on Windows).
    EXPECT_EQ(QString::fromUtf8(r.rawOut).replace(QLatin1String("\r\n"), QLatin1String("\n")),
              QStringLiteral("warning: line 2: SMS Header: \"ZÃ¼rich\" holds 2 bytes outside printable ASCII "
                             "(read as Latin-1; as UTF-8 it is \"Zürich\"): the tracker may not show them\n"
                             "utf8.txt: no problems in 2 setting line(s), 1 warning(s)\n"));
}

}  // namespace
