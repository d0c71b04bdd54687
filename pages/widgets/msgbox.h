// Every message box of the tool goes through these two functions, so a test
// can intercept them all: with a hook installed no box is shown, the hook
// sees the box and gives the answer.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

struct MessageBoxRecord {
    bool question = false;  // false: single OK; true: OK and Cancel
    QString text;
    QString caption;
    bool saveQuestion = false;  // Save, Discard and Cancel (AppSaveQuestion)
};

// The answer to a question about unsaved changes.
enum class SaveAnswer { Save, Discard, Cancel };

// Returns the button pressed: true for OK.
using MessageBoxHook = std::function<bool(const MessageBoxRecord &)>;

// Process-wide; an empty function shows real boxes again.
void SetMessageBoxHook(MessageBoxHook hook);

// An error or reminder: single OK, caption the executable's name without
// extension (QCoreApplication::applicationName()).
void AppMessage(QWidget *parent, const QString &text);
// OK/Cancel with its own caption, Cancel the default button; true for OK.
bool AppQuestion(QWidget *parent, const QString &text, const QString &caption);
// Save, Discard and Cancel with its own caption, Save the default button
// and Esc for Cancel. A hook's true counts as Discard and false as Cancel,
// unless a CBoxRecorder says otherwise (saveAnswer).
SaveAnswer AppSaveQuestion(QWidget *parent, const QString &text, const QString &caption);

// Test helper: while alive, records every box instead of showing it and
// answers questions with `answer`.
class CBoxRecorder
{
public:
    explicit CBoxRecorder(bool answer = true);
    ~CBoxRecorder();
    CBoxRecorder(const CBoxRecorder &) = delete;
    CBoxRecorder &operator=(const CBoxRecorder &) = delete;

    QList<MessageBoxRecord> boxes;
    bool answer;
    // The answer to save questions; none: Discard when `answer`, else Cancel.
    std::optional<SaveAnswer> saveAnswer;
    QStringList Texts() const;
};
