// Dialog templates as data. Every dialog of the tool (the main window and
// the eight pages) is one JSON file, res/dialogs/<id>.json, compiled in as
// the resource ":/vorn/dialogs/<id>.json". This reader needs only Qt Core;
// the widget builder (pages/widgets/dlgbuilder.h) turns a template into
// widgets.
//
// File format (positions and sizes in dialog units):
//   {
//     "id": 129,                       // the dialog resource id
//     "caption": "",                   // window caption ("" for pages)
//     "style": "child",                // "child" (page) or "popup" (window)
//     "w": 473, "h": 243,              // client size
//     "font": { "name": "宋体", "size": 9 },   // point size
//     "controls": [
//       { "id": 1019,                  // control id; -1 for statics and
//                                      // group boxes that have none
//         "kind": "button",            // see CtlKind below
//         "text": "Read",
//         "x": 58, "y": 172, "w": 38, "h": 14,
//         // optional flags:
//         "items": ["Close","TCP"],    // combo/list items, in this order
//         "readonly": true,            // edit
//         "multiline": true,           // edit
//         "number": true,              // edit: digits only may be typed
//         "password": true,            // edit
//         "tabstop": false,            // default: true except static/group
//         "disabled": true,            // created disabled
//         "align": "left"              // static: left | center | right
//       }
//     ]
//   }
// Kinds: "tab", "combo_dropdown_list" (pick only), "combo_dropdown"
// (editable), "button", "static", "edit", "check", "radio", "group",
// "list", "progress". For combo boxes h is the height with the list
// dropped, as in the dialog framework.
// Controls are created in file order; later ones lie on top. Group boxes are
// always put below their siblings, whatever their place in the file.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

enum class CtlKind {
    Tab,
    ComboDropDownList,
    ComboDropDown,
    Button,
    Static,
    Edit,
    Check,
    Radio,
    Group,
    List,
    Progress,
};

struct DlgControl {
    int id = -1;
    CtlKind kind = CtlKind::Static;
    QString text;
    int x = 0, y = 0, w = 0, h = 0;
    QStringList items;
    bool readonly = false;
    bool multiline = false;
    bool number = false;
    bool password = false;
    bool tabstop = true;
    bool disabled = false;
    QString align;  // "", "left", "center", "right"
};

struct DlgTemplate {
    int id = 0;
    QString caption;
    QString style;  // "child" or "popup"
    int w = 0, h = 0;
    QString fontName;
    int fontSize = 9;
    QList<DlgControl> controls;

    // The control with this id, or nullptr (also for -1).
    const DlgControl *Find(int ctl_id) const;
};

// Parses one template. False, with a reason in *error, when the text is not
// a template: bad JSON, a missing or mistyped field, an unknown kind, a
// negative size, or the same id twice.
bool ParseDlgTemplate(const QByteArray &json, DlgTemplate &out, QString *error = nullptr);
// Loads ":/vorn/dialogs/<id>.json", its texts translated (translations.h).
bool LoadDlgTemplate(int id, DlgTemplate &out, QString *error = nullptr);
// Kind name as written in the files ("combo_dropdown_list"), and back.
QString CtlKindName(CtlKind kind);
bool CtlKindFromName(const QString &name, CtlKind &kind);
