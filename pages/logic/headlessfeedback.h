// Feedback for page logic that runs without widgets (the command-line tool,
// tests): texts go to a callback, message boxes are recorded, questions get
// a fixed answer.
#pragma once

#include "pagefeedback.h"

#include <QStringList>

#include <functional>

class CHeadlessFeedback : public IPageFeedback
{
public:
    std::function<void(const QString &)> onTip;      // each status text
    std::function<void(const QString &)> onMessage;  // each message box text
    bool questionAnswer = true;

    QStringList tips;
    QStringList messages;
    QStringList questions;

    void ShowTip(const QString &text) override
    {
        tips << text;
        if (onTip)
            onTip(text);
    }
    void Message(const QString &text) override
    {
        messages << text;
        if (onMessage)
            onMessage(text);
    }
    bool Question(const QString &text, const QString &caption) override
    {
        questions << caption + QStringLiteral(": ") + text;
        return questionAnswer;
    }
    bool UpdateData(bool) override { return true; }
};
