/*
 * Splits the bytes at line feeds and applies the setting-line rules to each piece: one unsafe line
 * rejects the file, and at least one command line must be found.
 */
#include "filecheck.h"

#include "settingline.h"

#include <QFile>

bool LooksLikeSettingFile(const QByteArray &bytes)
{
    bool commandLine = false;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArray line = bytes.mid(start, end - start);
        start = end + 1;
        // CR is allowed anywhere; the line rules judge the rest.
        line.replace('\r', QByteArray());
        if (!IsLineSafeText(line))
            return false;
        // A command with some other fault still counts as a command line.
        const LineFault fault = CheckSettingLine(line, false);
        if (fault != LineFault::Empty && fault != LineFault::NoHash)
            commandLine = true;
    }
    return commandLine;
}

bool FileLooksLikeSettingFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return true;
    // The extra byte tells a file over the limit from one of exactly 1048576 bytes.
    const QByteArray bytes = f.read(kMaxCheckedFileSize + 1);
    if (bytes.size() > kMaxCheckedFileSize)
        return false;
    return LooksLikeSettingFile(bytes);
}
