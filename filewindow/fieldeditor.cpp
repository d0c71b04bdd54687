/*
 * Edits one value of a setting line in place, with a widget that suits the kind of value. The
 * index carries just a line number and a field number; the text is fetched from the host at each
 * step, and a changed line goes back through the host's commit, not through the model. Qt calls
 * createEditor, then setEditorData, then setModelData. The last two tell the value's form from the
 * widget's class, so a new kind of widget needs a branch in both. A negative field number stands
 * for the whole line as text.
 */
#include "fieldeditor.h"

#include "settingline.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTime>
#include <QTimeEdit>

#include <climits>

namespace {

// A row of check boxes: flag sets ("1011") and week days ("1357").
class CChecksEditor : public QWidget
{
public:
    // The boxes are children of this widget and are deleted with it. The class has no Q_OBJECT
    // macro, which is why the delegate finds it with dynamic_cast and not qobject_cast.
    CChecksEditor(const QStringList &labels, QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("checks"));
        // The editor lies on top of the cell; without a filled background the cell's own text
        // would show between the boxes.
        setAutoFillBackground(true);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(2, 0, 2, 0);
        for (const QString &label : labels) {
            auto *box = new QCheckBox(label, this);
            row->addWidget(box);
            boxes << box;
        }
        row->addStretch();
    }
    // In label order. The position is the meaning: box i stands for character i of a flag set or
    // for the day digit '1' + i.
    QList<QCheckBox *> boxes;
};

// Monday must stay first, as the digit of a day is its place here plus one. The macro only marks
// the words for translation; names() looks them up at each call, so the language in use then
// applies.
const char *const kDays[] = {
    QT_TRANSLATE_NOOP("CFieldDelegate", "Mon"), QT_TRANSLATE_NOOP("CFieldDelegate", "Tue"),
    QT_TRANSLATE_NOOP("CFieldDelegate", "Wed"), QT_TRANSLATE_NOOP("CFieldDelegate", "Thu"),
    QT_TRANSLATE_NOOP("CFieldDelegate", "Fri"), QT_TRANSLATE_NOOP("CFieldDelegate", "Sat"),
    QT_TRANSLATE_NOOP("CFieldDelegate", "Sun"),
};

// For a flag set the number of choices also decides how many boxes there are, and so how many
// digits are written back.
QStringList names(const FieldDef &f)
{
    if (f.kind == FieldKind::WeekDays) {
        QStringList days;
        for (const char *day : kDays)
            days << QCoreApplication::translate("CFieldDelegate", day);
        return days;
    }
    QStringList out;
    for (const auto &c : f.choices)
        out << c.second;
    return out;
}

}  // namespace

CFieldDelegate::CFieldDelegate(Host host, QObject *parent) : QStyledItemDelegate(parent), m_host(std::move(host)) {}

// The number of fields in the line picks the form within its family, so the same code can have
// different definitions at the same position. Gives null for an unknown code, for a count that
// fits no form, and for an index outside the form or the line.
const FieldDef *CFieldDelegate::DefOf(const QByteArray &line, int field)
{
    const DecodedLine d = Decode(line);
    const FamilyDef *family = FindFamily(d.code);
    const FormDef *form = family ? MatchForm(*family, int(d.fields.size())) : nullptr;
    if (!form || field < 0 || field >= int(form->fields.size()) || field >= int(d.fields.size()))
        return nullptr;
    return &form->fields[std::size_t(field)];
}

// Takes the line apart, swaps one raw value and composes it again; the other values pass through
// as raw text. If the line has no code or no such field it comes back unchanged, which
// setModelData reads as nothing to commit.
QByteArray CFieldDelegate::WithField(const QByteArray &line, int field, const QByteArray &raw)
{
    const DecodedLine d = Decode(line);
    if (d.code.isEmpty() || field < 0 || field >= int(d.fields.size()))
        return line;
    QList<QByteArray> raws;
    for (const DecodedField &f : d.fields)
        raws << f.raw;
    raws[field] = raw;
    return ComposeLine(d.code, raws);
}

QWidget *CFieldDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const int lineIndex = index.data(kLineRole).toInt();
    const int fieldIndex = index.data(kFieldRole).toInt();
    const QByteArray line = m_host.lineAt(lineIndex);
    if (fieldIndex < 0) {
        // The whole line as text, for lines the catalogue cannot take apart.
        auto *edit = new QLineEdit(parent);
        // The 2 leaves room for the CR LF that ends a line.
        edit->setMaxLength(kMaxSettingLine - 2);
        return edit;
    }
    const FieldDef *def = DefOf(line, fieldIndex);
    // Without an editor Qt does not open the cell for editing.
    if (!def)
        return nullptr;
    const QByteArray raw = Decode(line).fields[std::size_t(fieldIndex)].raw;
    // Room the line leaves for this value: the line may not outgrow its
    // 98 bytes with CR LF.
    const int room = std::max<int>(0, kMaxSettingLine - 2 - int(line.size() - raw.size()));
    // Text with a placeholder would not fit a spin box, a list or a time field, so it is edited as
    // plain text whatever the kind. The limit is never below the present length, or setText would
    // cut the value.
    if (HasPlaceholder(raw)) {
        auto *edit = new QLineEdit(parent);
        edit->setMaxLength(std::max<int>(room, int(raw.size())));
        return edit;
    }
    switch (def->kind) {
    case FieldKind::Integer: {
        auto *spin = new QSpinBox(parent);
        // The definition holds 64-bit limits and the spin box takes int, so limits beyond int are
        // cut to its ends.
        spin->setRange(int(std::max<qint64>(def->min, INT_MIN)), int(std::min<qint64>(def->max, INT_MAX)));
        if (!def->unit.isEmpty())
            spin->setSuffix(QLatin1Char(' ') + def->unit);
        return spin;
    }
    case FieldKind::Choice: {
        // The entry shows the label and carries the raw value as its data; loading and saving both
        // go by that data, never by the label.
        auto *combo = new QComboBox(parent);
        for (const auto &c : def->choices)
            combo->addItem(c.second, c.first);
        return combo;
    }
    case FieldKind::Flag: return new QCheckBox(def->name, parent);
    case FieldKind::FlagSet:
    case FieldKind::WeekDays: return new CChecksEditor(names(*def), parent);
    case FieldKind::Time: {
        auto *time = new QTimeEdit(parent);
        time->setDisplayFormat(QStringLiteral("HH:mm"));
        return time;
    }
    case FieldKind::Decimal:
    case FieldKind::Phone:
    case FieldKind::Text:
    case FieldKind::Password: {
        auto *edit = new QLineEdit(parent);
        // A maxLength of 0 means the definition sets no limit. Otherwise the smaller one counts:
        // maxLength 20 with room for 12 gives 12.
        const int limit = def->maxLength > 0 ? std::min(def->maxLength, room) : room;
        edit->setMaxLength(std::max(limit, 0));
        // An optional plus sign, then digits only; an empty number is accepted too.
        if (def->kind == FieldKind::Phone)
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\+?[0-9]*")), edit));
        // Up to three digits before the point and ten after it, with an optional minus sign, as in
        // -12.5.
        if (def->kind == FieldKind::Decimal)
            edit->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("-?[0-9]{0,3}(\\.[0-9]{0,10})?")), edit));
        if (def->kind == FieldKind::Password)
            edit->setEchoMode(QLineEdit::PasswordEchoOnEdit);
        return edit;
    }
    }
    return nullptr;
}

void CFieldDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const int lineIndex = index.data(kLineRole).toInt();
    const int fieldIndex = index.data(kFieldRole).toInt();
    const QByteArray line = m_host.lineAt(lineIndex);
    if (fieldIndex < 0) {
        if (auto *edit = qobject_cast<QLineEdit *>(editor))
            edit->setText(QString::fromLatin1(line));
        return;
    }
    const DecodedLine d = Decode(line);
    // The line is read anew here and may have fewer fields than the index expects.
    if (fieldIndex >= int(d.fields.size()))
        return;
    const QByteArray raw = d.fields[std::size_t(fieldIndex)].raw;
    if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
        spin->setValue(raw.toInt());
    } else if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        combo->setCurrentIndex(std::max(0, combo->findData(raw)));
    } else if (auto *box = qobject_cast<QCheckBox *>(editor)) {
        box->setChecked(raw == "1");
    } else if (auto *time = qobject_cast<QTimeEdit *>(editor)) {
        // "H:mm" reads both 7:05 and 07:05; saving writes two digits for the hour.
        time->setTime(QTime::fromString(QString::fromLatin1(raw), QStringLiteral("H:mm")));
    } else if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        edit->setText(QString::fromLatin1(raw));
    } else if (auto *checks = dynamic_cast<CChecksEditor *>(editor)) {
        const FieldDef *def = DefOf(line, fieldIndex);
        // Week days go by content, flag sets by position: "135" ticks Mon, Wed and Fri, while
        // "1011" ticks the first, third and fourth box. Boxes past the end of a short flag set
        // stay off.
        for (int i = 0; i < checks->boxes.size(); ++i) {
            const bool on = def && def->kind == FieldKind::WeekDays ? raw.contains(char('1' + i))
                                                                    : (i < raw.size() && raw[i] == '1');
            checks->boxes[i]->setChecked(on);
        }
    }
}

void CFieldDelegate::setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const
{
    const int lineIndex = index.data(kLineRole).toInt();
    const int fieldIndex = index.data(kFieldRole).toInt();
    const QByteArray line = m_host.lineAt(lineIndex);
    if (fieldIndex < 0) {
        // Commits only a text that differs, so opening and closing the editor does not count as a
        // change.
        if (auto *edit = qobject_cast<QLineEdit *>(editor); edit && edit->text().toLatin1() != line)
            m_host.commit(lineIndex, edit->text().toLatin1());
        return;
    }
    QByteArray raw;
    if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
        raw = QByteArray::number(spin->value());
    } else if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        raw = combo->currentData().toByteArray();
    } else if (auto *box = qobject_cast<QCheckBox *>(editor)) {
        raw = box->isChecked() ? "1" : "0";
    } else if (auto *time = qobject_cast<QTimeEdit *>(editor)) {
        raw = time->time().toString(QStringLiteral("HH:mm")).toLatin1();
    } else if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        raw = edit->text().toLatin1();
    } else if (auto *checks = dynamic_cast<CChecksEditor *>(editor)) {
        // Must mirror the reading in setEditorData. Ticked days are written in ascending order,
        // and none ticked gives an empty value.
        const FieldDef *def = DefOf(line, fieldIndex);
        for (int i = 0; i < checks->boxes.size(); ++i) {
            if (def && def->kind == FieldKind::WeekDays) {
                if (checks->boxes[i]->isChecked())
                    raw += char('1' + i);
            } else {
                // A flag set gets one digit for each box, ticked or not, so its length is the
                // number of boxes.
                raw += checks->boxes[i]->isChecked() ? '1' : '0';
            }
        }
    }
    // An editor that was left as it was, or a field that is no longer there, gives back an equal
    // line and nothing is committed.
    const QByteArray changed = WithField(line, fieldIndex, raw);
    if (changed != line)
        m_host.commit(lineIndex, changed);
}
