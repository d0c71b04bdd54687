// A look at a file before the replay sends it: does it hold setting lines
// at all? A picture or a document chosen by mistake would otherwise go to
// the tracker line by line, each "line" waiting for its answer.
#pragma once

#include <QByteArray>
#include <QString>

// A setting file is far smaller; a larger file is not looked at further.
inline constexpr qint64 kMaxCheckedFileSize = 1 << 20;

// True when every byte is printable text (bytes 0x80..0xFF count as text)
// or a CR or LF, and at least one line starts with '#'.
bool LooksLikeSettingFile(const QByteArray &bytes);

// The same for a file on disk: reads at most kMaxCheckedFileSize bytes; a
// larger file does not look like a setting file. A file that cannot be read
// counts as looking fine: opening it is the replay's own first check, with
// its own message.
bool FileLooksLikeSettingFile(const QString &path);
