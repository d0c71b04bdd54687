// Writing the setting file where the outcome rests on POSIX parts: a new
// file is the owner's only, a full disk (a file size limit) and a read-only
// folder (permissions) leave the old file. The rest of the export core is in
// test_batch_export.
#include "batch.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace {

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class WriteFile : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
};

TEST_F(WriteFile, NewFileOwnerOnlyAndExactBytes)
{
    const QString path = dir.filePath("plan.txt");
    const QByteArray bytes("#B14,8\r\n#B71,2\r\n");
    QString error;
    ASSERT_TRUE(WriteSettingFile(path, bytes, &error)) << qPrintable(error);
    EXPECT_EQ(readAll(path), bytes);
    EXPECT_EQ(QFileInfo(path).permissions(),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    // Replacing a longer file leaves nothing of it; an empty export gives an empty file.
    ASSERT_TRUE(WriteSettingFile(path, "#B1\r\n"));
    EXPECT_EQ(readAll(path), "#B1\r\n");
    ASSERT_TRUE(WriteSettingFile(path, {}));
    EXPECT_EQ(readAll(path), "");
}

TEST_F(WriteFile, FullDiskLeavesTheOldFile)
{
    // A file size limit fails the write the way a full disk does, also for root.
    const QString path = dir.filePath("plan.txt");
    writeAll(path, "#OLD\r\n");
    struct rlimit old;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool ok = WriteSettingFile(path, QByteArray(200, 'x'), &error);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(ok);
    // The cause in the system's words, not Qt's "Unknown error".
    EXPECT_EQ(error, QString::fromLocal8Bit(strerror(EFBIG)));
    EXPECT_EQ(readAll(path), "#OLD\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"plan.txt"}) << "no temporary left behind";
}

TEST_F(WriteFile, ReadOnlyFolderLeavesTheOldFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes anywhere";
    const QString sub = dir.filePath("ro");
    ASSERT_TRUE(QDir(dir.path()).mkdir("ro"));
    const QString path = sub + "/plan.txt";
    writeAll(path, "#OLD\r\n");
    QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QString error;
    EXPECT_FALSE(WriteSettingFile(path, "#NEW\r\n", &error));
    QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(readAll(path), "#OLD\r\n");
}

}  // namespace
