#include "statusline.h"

#include <QLabel>
#include <QPointer>

namespace {
QPointer<QLabel> g_label;
QString g_text;
} // namespace

void SetStatusLine(QLabel *label)
{
    g_label = label;
}

void ShowStatus(const QString &text)
{
    g_text = text;
    if (g_label)
        g_label->setText(text);
}

QString StatusText()
{
    return g_label ? g_label->text() : g_text;
}
