// Turns a dialog template (res/dlgtemplate.h) into widgets, positioned
// absolutely as the dialog framework did: no layouts.
//
// Dialog units: the horizontal base unit bx is the average character width
// of the template's font, the vertical base unit by its height;
// x_px = x*bx/4, y_px = y*by/8 (rounded). The fonts "宋体" and
// "MS Shell Dlg" are Windows dialog fonts; they, and a face that is not
// installed, become the system UI font (DialogFont()) at the template's point
// size, on every system.
//
// Every control gets its id as objectName ("1035"); controls without id
// (-1) get none. Find them with FindControl(host, id).
#pragma once

#include "dlgtemplate.h"

#include <QFont>
#include <QRect>

class QWidget;

struct DluMetrics {
    int bx = 8;   // pixels per 4 horizontal dialog units
    int by = 16;  // pixels per 8 vertical dialog units

    int X(int du) const;
    int Y(int du) const;
    QRect Rect(int x, int y, int w, int h) const { return QRect(X(x), Y(y), X(w), Y(h)); }
    static DluMetrics ForFont(const QFont &font);
};

// The application's font where its face is installed; else the system's
// general font, else an installed sans-serif face: never the font
// database's last resort, which may be a serif one.
QFont DialogFont();
// The font a template asks for, with the fallbacks above.
QFont TemplateFont(const DlgTemplate &t);

// Sets host's font, builds every control as a direct child of host and
// returns the metrics used. host is not resized.
DluMetrics BuildControls(const DlgTemplate &t, QWidget *host);
// One control, as a child of host.
QWidget *CreateControl(const DlgControl &c, const DluMetrics &m, QWidget *host);
// A direct child of host with this id, or nullptr.
QWidget *FindControl(const QWidget *host, int id);
