#include "msgbox.h"

#include "busy.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {
MessageBoxHook &hook()
{
    static MessageBoxHook h;
    return h;
}

bool show(QWidget *parent, const MessageBoxRecord &box)
{
    const CNormalCursorScope cursor;
    if (hook())
        return hook()(box);
    QMessageBox mb(box.question ? QMessageBox::NoIcon : QMessageBox::Warning, box.caption, box.text,
                   box.question ? (QMessageBox::Ok | QMessageBox::Cancel) : QMessageBox::Ok, parent);
    // Esc gives Cancel (OK in a box that has only OK). The questions ask
    // before something that cannot be undone, so Enter or Space on the
    // focused default must not confirm them by accident.
    if (box.question)
        mb.setDefaultButton(QMessageBox::Cancel);
    return mb.exec() == QMessageBox::Ok;
}
} // namespace

void SetMessageBoxHook(MessageBoxHook h)
{
    hook() = std::move(h);
}

void AppMessage(QWidget *parent, const QString &text)
{
    show(parent, {false, text, QCoreApplication::applicationName()});
}

bool AppQuestion(QWidget *parent, const QString &text, const QString &caption)
{
    return show(parent, {true, text, caption});
}

CBoxRecorder::CBoxRecorder(bool answer) : answer(answer)
{
    SetMessageBoxHook([this](const MessageBoxRecord &box) {
        boxes << box;
        return box.question ? this->answer : true;
    });
}

CBoxRecorder::~CBoxRecorder()
{
    SetMessageBoxHook({});
}

QStringList CBoxRecorder::Texts() const
{
    QStringList t;
    for (const MessageBoxRecord &b : boxes)
        t << b.text;
    return t;
}
