// In-place editors for the values of a setting line, one per kind of field:
// a spin box within the page's range, a combo box for choices, check boxes
// for flags, flag sets and week days, a time editor, and a text field held
// to the field's length.
#pragma once

#include "catalogue.h"

#include <QStyledItemDelegate>

#include <functional>

// Item data the delegate reads from a field's cell.
inline constexpr int kLineRole = Qt::UserRole + 1;   // line index (int)
inline constexpr int kFieldRole = Qt::UserRole + 2;  // field index (int); -1: the whole line's text

class CFieldDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // Where the delegate finds a line and hands a changed one back.
    struct Host {
        std::function<QByteArray(int line)> lineAt;
        std::function<void(int line, const QByteArray &newLine)> commit;
    };
    CFieldDelegate(Host host, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    // The def of field `field` of a line (nullptr: no known family or form).
    static const FieldDef *DefOf(const QByteArray &line, int field);
    // The line with one field replaced.
    static QByteArray WithField(const QByteArray &line, int field, const QByteArray &raw);

private:
    Host m_host;
};
