// The application's one status line: control 1035 of the main window. Any
// part writes it through ShowStatus; a new text replaces the old one.
#pragma once

#include <QString>

class QLabel;

// The main window registers its label; nullptr unregisters.
void SetStatusLine(QLabel *label);
// Sets the text of the registered label. Without one (a page tested on its
// own) the text is only kept, so StatusText() still reports it.
void ShowStatus(const QString &text);
QString StatusText();
