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

// The recorder alive, for its answer to save questions.
CBoxRecorder *&recorder()
{
    static CBoxRecorder *r = nullptr;
    return r;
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
}  // namespace

void SetMessageBoxHook(MessageBoxHook h) { hook() = std::move(h); }

void AppMessage(QWidget *parent, const QString &text)
{
    show(parent, {false, text, QCoreApplication::applicationName(), false});
}

bool AppQuestion(QWidget *parent, const QString &text, const QString &caption)
{
    return show(parent, {true, text, caption, false});
}

SaveAnswer AppSaveQuestion(QWidget *parent, const QString &text, const QString &caption)
{
    const CNormalCursorScope cursor;
    const MessageBoxRecord box{true, text, caption, true};
    if (hook()) {
        const bool yes = hook()(box);
        if (recorder() && recorder()->saveAnswer)
            return *recorder()->saveAnswer;
        return yes ? SaveAnswer::Discard : SaveAnswer::Cancel;
    }
    QMessageBox mb(QMessageBox::Question, caption, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                   parent);
    mb.setDefaultButton(QMessageBox::Save);
    mb.setEscapeButton(QMessageBox::Cancel);
    switch (mb.exec()) {
    case QMessageBox::Save: return SaveAnswer::Save;
    case QMessageBox::Discard: return SaveAnswer::Discard;
    default: return SaveAnswer::Cancel;
    }
}

CBoxRecorder::CBoxRecorder(bool answer) : answer(answer)
{
    recorder() = this;
    SetMessageBoxHook([this](const MessageBoxRecord &box) {
        boxes << box;
        return box.question ? this->answer : true;
    });
}

CBoxRecorder::~CBoxRecorder()
{
    if (recorder() == this)
        recorder() = nullptr;
    SetMessageBoxHook({});
}

QStringList CBoxRecorder::Texts() const
{
    QStringList t;
    for (const MessageBoxRecord &b : boxes)
        t << b.text;
    return t;
}
