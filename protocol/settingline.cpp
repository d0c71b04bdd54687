/*
 * Judges whether a text can stand as one setting line and names the fault when it cannot.
 * CheckSettingLine sets a closing CR LF aside, then tests in a fixed order and reports the first
 * fault it meets, which LineFaultText words for messages. IsLineSafeText applies the same
 * control-byte rule to a single value.
 */
#include "settingline.h"

namespace {
bool isControl(unsigned char c) { return c < 0x20 || c == 0x7f; }
}  // namespace

LineFault CheckSettingLine(const char *line, int length, bool hasLineEnd)
{
    if (!line || length <= 0)
        return LineFault::Empty;
    int body = length;
    if (hasLineEnd) {
        // Only a full CR LF counts as the line end; anything else is kept
        // in the body and refused below as a line break.
        if (length >= 2 && line[length - 2] == '\r' && line[length - 1] == '\n')
            body = length - 2;
    }
    // A lone CR LF leaves no body; past this point line[0] is a byte of the command.
    if (body == 0)
        return LineFault::Empty;
    if (line[0] != '#')
        return LineFault::NoHash;
    for (int i = 0; i < body; ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        // CR and LF are control bytes too, so they must be tested first to get their own fault.
        if (c == '\r' || c == '\n')
            return LineFault::LineBreak;
        if (isControl(c))
            return LineFault::ControlByte;
    }
    // A body of 96 bytes just fits, 96 + 2 = 98; 97 is too long.
    if (body + 2 > kMaxSettingLine)
        return LineFault::TooLong;
    if (hasLineEnd && body == length)
        return LineFault::LineBreak;  // no CR LF at its end
    return LineFault::None;
}

QString LineFaultText(LineFault fault)
{
    switch (fault) {
    case LineFault::None: return {};
    case LineFault::Empty: return QStringLiteral("empty line");
    case LineFault::NoHash: return QStringLiteral("does not start with #");
    case LineFault::TooLong: return QStringLiteral("longer than %1 bytes").arg(kMaxSettingLine);
    case LineFault::LineBreak: return QStringLiteral("line break inside");
    case LineFault::ControlByte: return QStringLiteral("control byte inside");
    }
    return {};
}

bool IsLineSafeText(const QByteArray &text)
{
    for (char ch : text)
        if (isControl(static_cast<unsigned char>(ch)))
            return false;
    return true;
}

bool HasLineBreak(const QByteArray &text) { return text.contains('\r') || text.contains('\n'); }
