/*
 * Keeps the status text, its counter and the registered label and progress bar in file-level
 * variables, which the free functions and CProgressScope share. Text is flattened to one line
 * before it is stored or shown.
 */
#include "statusline.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>

#include <algorithm>

namespace {
// A QPointer becomes null when its widget is destroyed, so the checks below also cover a window
// that is already gone.
QPointer<QLabel> g_label;
QPointer<QProgressBar> g_progress;
QString g_text;
int g_serial = 0;
}  // namespace

void SetStatusLine(QLabel *label) { g_label = label; }

void ShowStatus(const QString &text)
{
    g_text = StatusLineText(text);
    ++g_serial;
    if (g_label)
        g_label->setText(g_text);
}

QString StatusText() { return g_label ? g_label->text() : g_text; }

int StatusSerial() { return g_serial; }

QString StatusLineText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    bool pendingBreak = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            pendingBreak = true;
            continue;
        }
        // The space is written only when a character follows, so "a\r\nb" gives "a b" and breaks
        // at either end add nothing.
        if (pendingBreak && !out.isEmpty())
            out += QLatin1Char(' ');
        pendingBreak = false;
        out += c;
    }
    return out;
}

void SetStatusProgress(QProgressBar *bar) { g_progress = bar; }

CProgressScope::~CProgressScope()
{
    if (g_progress)
        g_progress->hide();
}

void CProgressScope::Show(int done, int total)
{
    if (!g_progress)
        return;
    // At least 1, because a range of 0 to 0 makes Qt show a busy bar; 7 of 5 gives a range of 0 to
    // 7.
    const int top = std::max({total, done, 1});
    g_progress->show();
    g_progress->setRange(0, top);
    g_progress->setValue(std::max(done, 0));
}
