// What a page's logic may tell the user. The widget page implements it
// (status line, message boxes); tests and the command-line tool give their
// own. Kept free of Qt Widgets.
#pragma once

#include <QString>

class IPageFeedback
{
public:
    virtual ~IPageFeedback() = default;
    // Replaces the status-line text.
    virtual void ShowTip(const QString &text) = 0;
    // An error or reminder with a single OK button, captioned with the
    // executable's name.
    virtual void Message(const QString &text) = 0;
    // OK/Cancel with its own caption; true for OK.
    virtual bool Question(const QString &text, const QString &caption) = 0;

    // The page's controls as its logic sees them. A widget page moves its
    // controls and members (true: controls -> members), combo-box
    // selections included; without widgets the members are all there is
    // and the exchange is a no-op.
    virtual bool UpdateData(bool save) = 0;
};
