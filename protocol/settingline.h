// The rules every line of a setting file keeps, in one place: the export
// writes only such lines, the replay sends them whole, the file tools and
// the station check against them.
//
//   #<code>[,field...]<CR><LF>
//
// - at most kMaxSettingLine bytes, CR LF included (the replay's raw path
//   holds no more, so a longer line would never reach a tracker whole);
// - starts with '#';
// - no CR, LF, NUL or other control byte before the closing CR LF (a line
//   break inside would make a replay send two commands).
// Bytes 0x80..0xFF are text (tracker texts travel as Latin-1).
#pragma once

#include <QByteArray>
#include <QString>

inline constexpr int kMaxSettingLine = 98;

enum class LineFault {
    None,
    Empty,        // nothing but the line end
    NoHash,       // does not start with '#'
    TooLong,      // over kMaxSettingLine bytes with its CR LF
    LineBreak,    // a CR or LF inside the command
    ControlByte,  // NUL or another control byte inside the command
};

// Checks one line. With hasLineEnd the line must end in CR LF (as read from
// a file or formatted for one); without, the text is the command alone and
// its CR LF is counted as if appended.
LineFault CheckSettingLine(const char *line, int length, bool hasLineEnd);
inline LineFault CheckSettingLine(const QByteArray &line, bool hasLineEnd)
{
    return CheckSettingLine(line.constData(), int(line.size()), hasLineEnd);
}

// "line break", "control byte", "longer than 98 bytes" ... for messages.
QString LineFaultText(LineFault fault);

// Whether a value typed or read may travel inside a command line: no CR,
// LF, NUL or other control byte. The length is checked elsewhere.
bool IsLineSafeText(const QByteArray &text);
// Whether a text holds a CR or LF.
bool HasLineBreak(const QByteArray &text);
