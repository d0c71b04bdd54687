#include "dlgbuilder.h"

#include "tabctrl.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <vector>

namespace {
// a*b/c rounded half away from zero, as the dialog framework's MulDiv.
int mulDiv(int a, int b, int c)
{
    const long long p = (long long)a * b;
    const long long r = p >= 0 ? (p + c / 2) / c : (p - c / 2) / c;
    return int(r);
}

Qt::Alignment alignment(const QString &align)
{
    if (align == QLatin1String("center"))
        return Qt::AlignHCenter | Qt::AlignVCenter;
    if (align == QLatin1String("right"))
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}
QStyle *titleOnFrameStyle()
{
    static QPointer<QStyle> style = [] {
        QStyle *st = QStyleFactory::create(QStringLiteral("Windows"));
        if (st)
            st->setParent(qApp);
        return QPointer<QStyle>(st);
    }();
    return style;
}

bool carriesText(const DlgControl &c)
{
    switch (c.kind) {
    case CtlKind::Button:
    case CtlKind::Static:
    case CtlKind::Check:
    case CtlKind::Radio:
    case CtlKind::Group: return !c.text.isEmpty();
    default: return false;
    }
}

// The template was laid out for one Windows font; with another a text may
// need more room than its control has. Such a control grows to its text and
// keeps its place: its left edge (its right edge when right-aligned, its
// middle when centred) and its vertical middle.
QRect roomForText(QRect r, const QWidget *w, const QString &align)
{
    int need_w = w->sizeHint().width();
    // Height: the line of text (a style's preferred height is no reason to
    // run into the next row).
    int need_h = qobject_cast<const QGroupBox *>(w) ? 0 : w->fontMetrics().height();
    // A text needs itself and at least a character's room on each side,
    // whatever the font: the style's margins alone are too narrow for a
    // font with wide characters.
    if (const auto *g = qobject_cast<const QGroupBox *>(w)) {
        const QFontMetrics fm(g->font());
        need_w = std::max(w->minimumSizeHint().width(), fm.horizontalAdvance(g->title()) + 2 * fm.averageCharWidth());
    } else if (const auto *b = qobject_cast<const QPushButton *>(w)) {
        // The text and the button's margins; a style's preferred minimum
        // width is no reason to move a button.
        const QStyle *st = b->style();
        const QFontMetrics fm(b->font());
        const int frame = st->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        const int margin =
            std::max(st->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) + frame, fm.averageCharWidth());
        need_w = fm.horizontalAdvance(b->text()) + 2 * margin;
        need_h += 2 * frame;
    }
    if (need_w > r.width()) {
        const int grow = need_w - r.width();
        if (align == QLatin1String("right"))
            r.setLeft(r.left() - grow);
        else if (align == QLatin1String("center"))
            r.setLeft(r.left() - grow / 2);
        r.setWidth(need_w);
    }
    if (need_h > r.height()) {
        const int grow = need_h - r.height();
        r.setTop(r.top() - grow / 2);
        r.setHeight(need_h);
    }
    return r;
}
}  // namespace

int DluMetrics::X(int du) const { return mulDiv(du, bx, 4); }
int DluMetrics::Y(int du) const { return mulDiv(du, by, 8); }

DluMetrics DluMetrics::ForFont(const QFont &font)
{
    const QFontMetrics fm(font);
    DluMetrics m;
    const int width = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m.bx = qMax(1, (width / 26 + 1) / 2);
    m.by = qMax(1, fm.height());
    return m;
}

namespace {
// A face that is there and is drawn as itself. Wine lists "MS Shell Dlg" among
// its families but draws it with whichever face its database holds first (a
// serif one, "C059"), so being listed is not enough.
bool installed(const QString &family)
{
    if (family.isEmpty() || !QFontDatabase::families().contains(family, Qt::CaseInsensitive))
        return false;
    return QFontInfo(QFont(family)).family().compare(family, Qt::CaseInsensitive) == 0;
}
}  // namespace

QFont DialogFont()
{
    QFont f = QApplication::font();
    if (installed(f.family()))
        return f;
    const QFont general = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (installed(general.family())) {
        f.setFamily(general.family());
        return f;
    }
    // The system names a face it does not draw as itself (wine: "MS Shell
    // Dlg", meant as Tahoma, which it may lack), and such a face ends on
    // whatever comes first, often a serif one. The first dialog-like
    // sans-serif face that is there instead.
    static const char *const faces[] = {"Segoe UI",  "Tahoma",          "Microsoft Sans Serif",
                                        "Arial",     "Liberation Sans", "DejaVu Sans",
                                        "Noto Sans", "Nimbus Sans",     "Helvetica"};
    for (const char *face : faces) {
        if (installed(QString::fromLatin1(face))) {
            f.setFamily(QString::fromLatin1(face));
            return f;
        }
    }
    f.setStyleHint(QFont::SansSerif);
    return f;
}

QFont TemplateFont(const DlgTemplate &t)
{
    QFont f = DialogFont();
    const bool windowsDialogFont = t.fontName.isEmpty() || t.fontName == QStringLiteral("宋体")
                                   || t.fontName.compare(QLatin1String("MS Shell Dlg"), Qt::CaseInsensitive) == 0
                                   || t.fontName.compare(QLatin1String("MS Shell Dlg 2"), Qt::CaseInsensitive) == 0;
    if (!windowsDialogFont && installed(t.fontName))
        f.setFamily(t.fontName);
    f.setPointSize(t.fontSize);
    return f;
}

QWidget *CreateControl(const DlgControl &c, const DluMetrics &m, QWidget *host)
{
    QWidget *w = nullptr;
    QRect r = m.Rect(c.x, c.y, c.w, c.h);
    switch (c.kind) {
    case CtlKind::Tab: w = new CTabCtrl(host); break;
    case CtlKind::ComboDropDownList:
    case CtlKind::ComboDropDown: {
        auto *cb = new QComboBox(host);
        cb->setEditable(c.kind == CtlKind::ComboDropDown);
        cb->addItems(c.items);
        cb->setCurrentIndex(-1);
        // The template's height includes the dropped list; the closed box
        // keeps its natural height and the list shows what fits the rest.
        const int closed = qMin(r.height(), cb->sizeHint().height());
        const int item = qMax(1, QFontMetrics(host->font()).height() + 2);
        cb->setMaxVisibleItems(qMax(1, (r.height() - closed) / item));
        r.setHeight(closed);
        w = cb;
        break;
    }
    case CtlKind::Button: w = new QPushButton(c.text, host); break;
    case CtlKind::Static: {
        auto *l = new QLabel(c.text, host);
        l->setAlignment(alignment(c.align));
        w = l;
        break;
    }
    case CtlKind::Edit:
        if (c.multiline) {
            auto *e = new QPlainTextEdit(c.text, host);
            e->setReadOnly(c.readonly);
            w = e;
        } else {
            auto *e = new QLineEdit(c.text, host);
            e->setReadOnly(c.readonly);
            if (c.password)
                e->setEchoMode(QLineEdit::Password);
            if (c.number)
                e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
            w = e;
        }
        break;
    case CtlKind::Check: w = new QCheckBox(c.text, host); break;
    case CtlKind::Radio: w = new QRadioButton(c.text, host); break;
    case CtlKind::Group:
        w = new QGroupBox(c.text, host);
        // The title sits on the frame's top line, which runs through its
        // middle, as the template was laid out for; some styles put it above.
        if (QStyle *framed = titleOnFrameStyle())
            w->setStyle(framed);
        break;
    case CtlKind::List: {
        auto *l = new QListWidget(host);
        l->addItems(c.items);
        w = l;
        break;
    }
    case CtlKind::Progress: w = new QProgressBar(host); break;
    }
    if (c.id != -1)
        w->setObjectName(QString::number(c.id));
    if (carriesText(c))
        r = roomForText(r, w, c.align);
    w->setGeometry(r);
    if (!c.tabstop)
        w->setFocusPolicy(w->focusPolicy() == Qt::NoFocus ? Qt::NoFocus : Qt::ClickFocus);
    if (c.disabled)
        w->setEnabled(false);
    return w;
}

namespace {
// The least room kept between a grown control and the next one.
constexpr int kSpacing = 4;

struct Placed {
    QWidget *w;
    QRect planned;  // the template's rectangle in pixels
};

bool sameRow(const QRect &a, const QRect &b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); }

void moveRight(QWidget *w, int by) { w->move(w->x() + by, w->y()); }

// Where a control grew to its text and now runs under (or up to) the next
// control of its row, that one moves right, and so on along the row. Then a
// group grows to frame its members again, and a group it now runs into
// moves right with its members. Controls with room to spare stay put.
void makeRoom(const std::vector<Placed> &controls, const std::vector<Placed> &groups)
{
    std::vector<Placed> byX = controls;
    std::sort(byX.begin(), byX.end(),
              [](const Placed &a, const Placed &b) { return a.planned.left() < b.planned.left(); });
    for (const Placed &a : byX)
        for (const Placed &b : byX) {
            if (b.planned.left() <= a.planned.right() || !sameRow(a.w->geometry(), b.w->geometry()))
                continue;
            const int gap = std::min(b.planned.left() - a.planned.right(), kSpacing);
            const int need = a.w->geometry().right() + gap - b.w->x();
            if (need > 0)
                moveRight(b.w, need);
        }

    auto members = [&](const Placed &g) {
        std::vector<QWidget *> in;
        for (const Placed &c : controls)
            if (g.planned.contains(c.planned))
                in.push_back(c.w);
        return in;
    };
    for (const Placed &g : groups) {
        int planned_right = g.planned.left();
        int right = g.w->geometry().left();
        for (const Placed &c : controls)
            if (g.planned.contains(c.planned)) {
                planned_right = std::max(planned_right, c.planned.right());
                right = std::max(right, c.w->geometry().right());
            }
        const int need = right + std::min(g.planned.right() - planned_right, 2 * kSpacing) - g.w->geometry().right();
        if (need > 0)
            g.w->resize(g.w->width() + need, g.w->height());
    }
    std::vector<Placed> gx = groups;
    std::sort(gx.begin(), gx.end(),
              [](const Placed &a, const Placed &b) { return a.planned.left() < b.planned.left(); });
    for (const Placed &a : gx)
        for (const Placed &b : gx) {
            if (b.planned.left() <= a.planned.right() || !sameRow(a.planned, b.planned))
                continue;
            const int gap = std::min(b.planned.left() - a.planned.right(), kSpacing);
            const int need = a.w->geometry().right() + gap - b.w->x();
            if (need <= 0)
                continue;
            for (QWidget *m : members(b))
                moveRight(m, need);
            moveRight(b.w, need);
        }
}
}  // namespace

namespace {
// A static text sharing a template row with an edit or a combo box sits
// centred on the nearest such box to its right: the templates put texts a
// little higher than the boxes they name, which shows once the boxes take
// their natural height.
void centreLabelsOnBoxes(const std::vector<Placed> &controls)
{
    for (const Placed &l : controls) {
        auto *label = qobject_cast<QLabel *>(l.w);
        if (!label)
            continue;
        const Placed *box = nullptr;
        for (const Placed &b : controls) {
            if (!qobject_cast<QLineEdit *>(b.w) && !qobject_cast<QComboBox *>(b.w))
                continue;
            // Same row: the text's planned middle lies on the closed box.
            const QRect g = b.w->geometry();
            const int middle = l.planned.center().y();
            if (b.planned.left() < l.planned.right() || middle < g.top() || middle > g.bottom())
                continue;
            if (!box || b.planned.left() < box->planned.left())
                box = &b;
        }
        if (!box)
            continue;
        const QRect g = box->w->geometry();
        label->move(label->x(), g.top() + (g.height() - label->height()) / 2);
        label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    }
}
}  // namespace

namespace {
// A text that can name a box: a word, not a unit ("s", "%") or a sign ("~").
bool namesSomething(const QString &text)
{
    int letters = 0;
    for (const QChar c : text)
        letters += c.isLetter() ? 1 : 0;
    return letters >= 2;
}

QString withoutColon(QString text)
{
    text = text.trimmed();
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text;
}

bool isInput(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)
           || qobject_cast<const QComboBox *>(w) || qobject_cast<const QListWidget *>(w);
}

QString namingText(const QWidget *w)
{
    if (const auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (const auto *b = qobject_cast<const QCheckBox *>(w))
        return b->text();
    return {};
}

// Every box gets a name a screen reader can say: the text to its left on its
// row (a label becomes the box's buddy; a check box's text names the box
// after it), else the title of the group box around it. A label naming
// several boxes ("pre-alm Delay/Duration", "Time Period: [ ] ~ [ ]") names
// each one: by its part of the label, or as start and end of a range. Boxes
// and check boxes in a group box are described by the group's title.
void nameInputs(const std::vector<Placed> &controls, const std::vector<Placed> &groups)
{
    auto groupOf = [&](const QRect &planned) -> const Placed * {
        for (const Placed &g : groups)
            if (g.planned.contains(planned))
                return &g;
        return nullptr;
    };
    // Label -> the boxes it names, left to right.
    std::vector<std::pair<const Placed *, std::vector<const Placed *>>> named;
    for (const Placed &box : controls) {
        if (!isInput(box.w))
            continue;
        const Placed *best = nullptr;
        for (const Placed &l : controls) {
            if (!namesSomething(namingText(l.w)))
                continue;
            const int middle = l.planned.center().y();
            if (middle < box.planned.top() || middle > box.planned.bottom() || l.planned.left() >= box.planned.left())
                continue;
            if (groupOf(l.planned) != groupOf(box.planned))
                continue;
            if (!best || l.planned.left() > best->planned.left())
                best = &l;
        }
        if (best) {
            auto it = std::find_if(named.begin(), named.end(), [&](const auto &e) { return e.first == best; });
            if (it == named.end())
                named.push_back({best, {&box}});
            else
                it->second.push_back(&box);
        } else if (const Placed *g = groupOf(box.planned)) {
            box.w->setAccessibleName(static_cast<QGroupBox *>(g->w)->title());
        }
    }
    for (const auto &[label, boxes] : named) {
        const QString text = namingText(label->w);
        auto *asLabel = qobject_cast<QLabel *>(label->w);
        if (boxes.size() == 1) {
            if (asLabel)
                asLabel->setBuddy(boxes[0]->w);
            else
                boxes[0]->w->setAccessibleName(withoutColon(text));
            continue;
        }
        // "pre-alm Delay/Duration": "pre-alm Delay", "pre-alm Duration".
        const QStringList parts = withoutColon(text).split(QLatin1Char('/'));
        const qsizetype space = parts.first().lastIndexOf(QLatin1Char(' '));
        const QString common = space > 0 ? parts.first().left(space + 1) : QString();
        // "Time Period: [ ] ~ [ ]": a range.
        bool range = false;
        for (const Placed &c : controls)
            if (qobject_cast<QLabel *>(c.w) && static_cast<QLabel *>(c.w)->text().trimmed() == QLatin1String("~")
                && c.planned.center().y() >= boxes[0]->planned.top()
                && c.planned.center().y() <= boxes[0]->planned.bottom()
                && c.planned.left() >= boxes[0]->planned.right())
                range = true;
        const QString base = withoutColon(text);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            QString name;
            if (parts.size() == qsizetype(boxes.size()))
                name = i == 0 ? parts[0] : common + parts[qsizetype(i)];
            else if (range && boxes.size() == 2)
                name = i == 0 ? QCoreApplication::translate("DlgBuilder", "%1 start").arg(base)
                              : QCoreApplication::translate("DlgBuilder", "%1 end").arg(base);
            else
                name =
                    QCoreApplication::translate("DlgBuilder", "%1 (%2 of %3)").arg(base).arg(i + 1).arg(boxes.size());
            boxes[i]->w->setAccessibleName(name);
        }
        if (asLabel)
            asLabel->setBuddy(boxes[0]->w);
    }
    // What group a box or check box belongs to.
    for (const Placed &c : controls)
        if (isInput(c.w) || qobject_cast<QCheckBox *>(c.w) || qobject_cast<QRadioButton *>(c.w))
            if (const Placed *g = groupOf(c.planned); g && c.w->accessibleName().isEmpty())
                c.w->setAccessibleDescription(static_cast<QGroupBox *>(g->w)->title());
}
}  // namespace

DluMetrics BuildControls(const DlgTemplate &t, QWidget *host)
{
    host->setFont(TemplateFont(t));
    const DluMetrics m = DluMetrics::ForFont(host->font());
    QList<QWidget *> groups;
    std::vector<Placed> placedControls, placedGroups;
    for (const DlgControl &c : t.controls) {
        QWidget *w = CreateControl(c, m, host);
        const Placed p{w, m.Rect(c.x, c.y, c.w, c.h)};
        if (c.kind == CtlKind::Group) {
            groups << w;
            placedGroups.push_back(p);
        } else if (c.kind != CtlKind::Tab) {
            placedControls.push_back(p);
        }
    }
    makeRoom(placedControls, placedGroups);
    centreLabelsOnBoxes(placedControls);
    nameInputs(placedControls, placedGroups);
    // A group box only frames its neighbours; below them it cannot take
    // their clicks.
    for (QWidget *g : groups) {
        g->lower();
        g->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    return m;
}

QWidget *FindControl(const QWidget *host, int id)
{
    if (!host || id == -1)
        return nullptr;
    return host->findChild<QWidget *>(QString::number(id), Qt::FindDirectChildrenOnly);
}
