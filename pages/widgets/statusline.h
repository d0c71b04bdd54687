// The application's one status line: control 1035 of the main window. Any
// part writes it through ShowStatus; a new text replaces the old one.
#pragma once

#include <QString>

class QLabel;
class QProgressBar;

// The main window registers its label; nullptr unregisters.
void SetStatusLine(QLabel *label);
// Sets the text of the registered label, as StatusLineText gives it.
// Without one (a page tested on its own) that text is only kept, so
// StatusText() still reports it.
void ShowStatus(const QString &text);
QString StatusText();
// Counts the texts shown so far: a handler can tell whether anything wrote
// the line while it ran (the same text again included).
int StatusSerial();

// The status line is one line: a text as the label shows it. Line breaks
// (CR, LF, CR LF) at the end are dropped and inside become one space, so
// nothing after a line end is hidden ("Command-1: #B14,8\r\n" shows as
// "Command-1: #B14,8").
QString StatusLineText(const QString &text);

// The progress bar beside the status line; nullptr unregisters.
void SetStatusProgress(QProgressBar *bar);

// Shows (done of total) on the registered bar while alive; hides it at the
// end. A done beyond total raises the total.
class CProgressScope
{
public:
    CProgressScope() = default;
    ~CProgressScope();
    CProgressScope(const CProgressScope &) = delete;
    CProgressScope &operator=(const CProgressScope &) = delete;
    void Show(int done, int total);
};
