/*
 * Turns a JSON dialog description into a DlgTemplate, checking it on the way. LoadDlgTemplate
 * registers the compiled-in resources, reads the file for an id, hands its bytes to
 * ParseDlgTemplate, and translates the texts once the id inside has been found to match. The
 * parser stops at the first fault; its field helpers report through fail, so the reason and the
 * false result travel up together. One table links kinds and their names in both directions.
 */
#include "dlgtemplate.h"

#include "translations.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <iterator>

// Outside any namespace: pulls the compiled-in resources of this static
// library into every binary that reads a template.
static void initResources()
{
    // A function-local static is initialised once, even with concurrent callers, so later calls
    // cost almost nothing.
    static const bool done = [] {
        Q_INIT_RESOURCE(vorn);
        return true;
    }();
    (void)done;
}

namespace {

struct KindName {
    CtlKind kind;
    const char *name;
};
// Both lookups below walk this table. A kind without a row would get an empty name and be refused
// by the parser as unknown.
constexpr KindName kKinds[] = {
    {CtlKind::Tab, "tab"},
    {CtlKind::ComboDropDownList, "combo_dropdown_list"},
    {CtlKind::ComboDropDown, "combo_dropdown"},
    {CtlKind::Button, "button"},
    {CtlKind::Static, "static"},
    {CtlKind::Edit, "edit"},
    {CtlKind::Check, "check"},
    {CtlKind::Radio, "radio"},
    {CtlKind::Group, "group"},
    {CtlKind::List, "list"},
    {CtlKind::Progress, "progress"},
};

// Returns false in every case, so a caller can report and leave in one statement; a null error
// just drops the text.
bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

// An integer field that must be present; JSON numbers are doubles, so a
// fraction or a value beyond int is refused rather than truncated.
bool intField(const QJsonObject &o, const char *key, int &out, QString *error, const QString &where)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble())
        return fail(error, QStringLiteral("%1: \"%2\" missing or not a number").arg(where, QLatin1String(key)));
    const double d = v.toDouble();
    if (d != double(int(d)) || d < -1e9 || d > 1e9)
        return fail(error, QStringLiteral("%1: \"%2\" is not an integer").arg(where, QLatin1String(key)));
    out = int(d);
    return true;
}

// An absent flag succeeds and leaves out as it was, so the caller's preset value is the default. A
// JSON null is present but not a bool, so it is refused.
bool boolFlag(const QJsonObject &o, const char *key, bool &out, QString *error, const QString &where)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        return true;
    if (!v.isBool())
        return fail(error, QStringLiteral("%1: \"%2\" is not true/false").arg(where, QLatin1String(key)));
    out = v.toBool();
    return true;
}

}  // namespace

const DlgControl *DlgTemplate::Find(int ctl_id) const
{
    // Several controls may share -1, so a match on it would pick an arbitrary one.
    if (ctl_id == -1)
        return nullptr;
    for (const DlgControl &c : controls)
        if (c.id == ctl_id)
            return &c;
    return nullptr;
}

QString CtlKindName(CtlKind kind)
{
    for (const KindName &k : kKinds)
        if (k.kind == kind)
            return QLatin1String(k.name);
    return QString();
}

// The match is exact, case included; on failure kind keeps its old value.
bool CtlKindFromName(const QString &name, CtlKind &kind)
{
    for (const KindName &k : kKinds)
        if (name == QLatin1String(k.name)) {
            kind = k.kind;
            return true;
        }
    return false;
}

// Everything is gathered in a local template and moved to out at the very end, so a failed parse
// leaves the caller's template untouched.
bool ParseDlgTemplate(const QByteArray &json, DlgTemplate &out, QString *error)
{
    QJsonParseError perr;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &perr);
    if (doc.isNull())
        return fail(error, perr.errorString());
    if (!doc.isObject())
        return fail(error, QStringLiteral("template is not an object"));
    const QJsonObject root = doc.object();

    DlgTemplate t;
    const QString top = QStringLiteral("template");
    if (!intField(root, "id", t.id, error, top) || !intField(root, "w", t.w, error, top)
        || !intField(root, "h", t.h, error, top))
        return false;
    if (t.w < 0 || t.h < 0)
        return fail(error, QStringLiteral("template: negative size"));
    // Text fields are read leniently: a missing caption or font name becomes empty, and a missing
    // style becomes "child".
    t.caption = root.value(QLatin1String("caption")).toString();
    t.style = root.value(QLatin1String("style")).toString(QStringLiteral("child"));
    const QJsonObject font = root.value(QLatin1String("font")).toObject();
    t.fontName = font.value(QLatin1String("name")).toString();
    // Without a size the struct's default of 9 stays, and it passes the range check below.
    if (font.contains(QLatin1String("size")) && !intField(font, "size", t.fontSize, error, QStringLiteral("font")))
        return false;
    if (t.fontSize <= 0 || t.fontSize > 72)
        return fail(error, QStringLiteral("font: size out of range"));

    const QJsonValue ctlsValue = root.value(QLatin1String("controls"));
    // A template with no "controls" key is valid and yields an empty list; a value of another
    // type, null included, is refused.
    if (!ctlsValue.isArray() && !ctlsValue.isUndefined())
        return fail(error, QStringLiteral("template: \"controls\" is not an array"));
    QSet<int> seen;
    int index = 0;
    for (const QJsonValue &cv : ctlsValue.toArray()) {
        // Messages count controls from 0, in file order.
        const QString where = QStringLiteral("control #%1").arg(index++);
        if (!cv.isObject())
            return fail(error, where + QStringLiteral(": not an object"));
        const QJsonObject o = cv.toObject();
        DlgControl c;
        if (!intField(o, "id", c.id, error, where) || !intField(o, "x", c.x, error, where)
            || !intField(o, "y", c.y, error, where) || !intField(o, "w", c.w, error, where)
            || !intField(o, "h", c.h, error, where))
            return false;
        if (c.w < 0 || c.h < 0)
            return fail(error, where + QStringLiteral(": negative size"));
        // Only -1 may repeat. Other ids must be non-negative and unique, since Find returns the
        // first match and would never reach a second.
        if (c.id != -1) {
            if (c.id < 0 || seen.contains(c.id))
                return fail(error, where + QStringLiteral(": id %1 invalid or used twice").arg(c.id));
            seen.insert(c.id);
        }
        const QString kind = o.value(QLatin1String("kind")).toString();
        if (!CtlKindFromName(kind, c.kind))
            return fail(error, where + QStringLiteral(": unknown kind \"%1\"").arg(kind));
        c.text = o.value(QLatin1String("text")).toString();
        // An item that is not a string becomes an empty entry, which keeps the positions of those
        // after it.
        for (const QJsonValue &item : o.value(QLatin1String("items")).toArray())
            c.items << item.toString();
        // The default depends on the kind, so it must be set before boolFlag reads "tabstop": a
        // static without the key gets false, an edit true. Progress bars are left out of the tab
        // order as well.
        c.tabstop = c.kind != CtlKind::Static && c.kind != CtlKind::Group && c.kind != CtlKind::Progress;
        if (!boolFlag(o, "readonly", c.readonly, error, where) || !boolFlag(o, "multiline", c.multiline, error, where)
            || !boolFlag(o, "number", c.number, error, where) || !boolFlag(o, "password", c.password, error, where)
            || !boolFlag(o, "tabstop", c.tabstop, error, where) || !boolFlag(o, "disabled", c.disabled, error, where))
            return false;
        c.align = o.value(QLatin1String("align")).toString();
        t.controls << c;
    }
    out = std::move(t);
    return true;
}

// If the file cannot be opened or parsed, out is unchanged. On an id mismatch it already holds the
// parsed, untranslated template, so use out only after a true result.
bool LoadDlgTemplate(int id, DlgTemplate &out, QString *error)
{
    initResources();
    QFile f(QStringLiteral(":/vorn/dialogs/%1.json").arg(id));
    if (!f.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("no dialog template %1").arg(id));
    if (!ParseDlgTemplate(f.readAll(), out, error))
        return false;
    // Checked before translating because id also selects the translation context.
    if (out.id != id)
        return fail(error, QStringLiteral("dialog template %1 says it is %2").arg(id).arg(out.id));
    // The texts as the user reads them: each template is a translation
    // context of its own ("dialog 129"), so one word may read differently
    // on two pages.
    out.caption = TemplateText(id, out.caption);
    for (DlgControl &c : out.controls) {
        c.text = TemplateText(id, c.text);
        for (QString &item : c.items)
            item = TemplateText(id, item);
    }
    return true;
}
