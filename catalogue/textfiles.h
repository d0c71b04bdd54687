// Reading the files a user names (setting files, plans, values) and writing
// CSV, the same way everywhere.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A setting file or a values file is a few kilobytes; anything near this is
// not one (and an endless source such as /dev/zero must not fill the memory).
inline constexpr qint64 kMaxTextFile = 1 << 20;

// Reads the whole file at path, at most kMaxTextFile bytes. A regular file
// (or a link to one) is read, and so is a pipe or FIFO (/dev/stdin, <(...)),
// opened without blocking: one without a writer ends at once, as an error,
// instead of hanging the open. A device, socket or folder is refused. The
// kind is checked on the open handle, so nothing swapped in meanwhile gets
// through. false with the reason in *error ("it is a device, not a file",
// "over ...").
bool ReadRegularFile(const QString &path, QByteArray *bytes, QString *error);

// One CSV field (RFC 4180 quoting). A cell beginning with = + - @ (or a tab
// or CR) gets a leading ' so a spreadsheet shows the text instead of running
// it as a formula; a lone "-" stays as it is.
QString CsvField(const QString &text);
// The same, appended to out, for a text given as UTF-8 bytes.
void AppendCsvField(QByteArray &out, QByteArrayView utf8);
// A whole CSV line of fields, without its line end.
QString CsvLine(const QStringList &fields);
