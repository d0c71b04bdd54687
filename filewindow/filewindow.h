// The Setting File window: a setting file shown line by line in words,
// edited in place, checked against the catalogue, saved by the export's
// rules, and compared side by side with a second file or the tracker.
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QWidget>

class CProtocol;
struct FamilyDef;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QTreeWidget;
class QUndoStack;

class CSettingFileWindow : public QWidget
{
    Q_OBJECT
public:
    enum Column { ColLine, ColParameter, ColValue, ColText, ColProblem, ColCount };

    // proto: the tracker "Compare with tracker" reads (the main window's
    // protocol object); it outlives the window.
    explicit CSettingFileWindow(CProtocol &proto, QWidget *parent = nullptr);
    ~CSettingFileWindow() override;

    // false, with a message box, when the file cannot be read.
    bool OpenFile(const QString &path);
    // The export's rules: CR LF after every line, written atomically, owner
    // only; a line that breaks the line rules refuses the whole save and is
    // named in a message box.
    bool SaveFile(const QString &path);
    QString FilePath() const { return m_path; }

    QList<QByteArray> Lines() const { return m_lines; }
    QByteArray Bytes() const;  // as Save writes them

    // Edits, each one step of the undo stack.
    void SetLine(int index, const QByteArray &line);
    void AddLine(const QString &code);  // the family's sample line, after the current one
    void RemoveLine(int index);
    void MoveLine(int from, int to);
    QUndoStack *UndoStack() const { return m_undo; }

    // Side by side: the other settings on the right, differing rows
    // highlighted on both sides, the differences in words below.
    void CompareWithFile(const QString &path);
    // Reads the tracker as an export does (false when it does not answer).
    bool CompareWithTracker(CProtocol &proto);
    QStringList Differences() const { return m_differences; }
    bool Comparing() const { return m_comparing; }
    // Selects the rows of the difference at this index of the list below
    // the panes, on both sides (as a click on it does).
    void SelectDifference(int index);
    QListWidget *DifferenceList() const { return m_diffList; }
    // The window's status line ("Saved ...").
    QString StatusText() const;
    // How the add list names a family: page and parameter in words, the
    // code, and for a family no page shows, its fields and that the name is
    // guessed.
    static QString FamilyListLabel(const FamilyDef &family);
    QComboBox *FamilyList() const { return m_families; }
    // Beside the status line while the tracker is read.
    QProgressBar *Progress() const { return m_progress; }

    QTreeWidget *Tree() const { return m_tree; }
    QTreeWidget *OtherTree() const { return m_other; }
    // The current line (top-level row), or -1.
    int CurrentLine() const;

    // Replaces the lines without an undo step (the undo commands use it).
    void ApplyLines(const QList<QByteArray> &lines);

public slots:
    void OnOpen();
    void OnSave();
    void OnSaveAs();
    void OnAdd();
    void OnRemove();
    void OnUp();
    void OnDown();
    void OnCompareFile();
    void OnCompareTracker();

protected:
    void closeEvent(QCloseEvent *e) override;
    // With unsaved changes: asks to save them (naming the file) and does
    // what the user chose; false when the file is to stay as it is.
    bool MaySetFileAside();

private:
    void change(const QList<QByteArray> &after, const QString &what);
    void rebuild();
    void fillTree(QTreeWidget *tree, const QList<QByteArray> &lines, bool editable);
    void refreshComparison();
    void updateTitle();
    // Rows of the same key on both sides scroll and select together.
    void linkPanes();
    void selectKeyIn(QTreeWidget *tree, const QString &key);

    CProtocol &m_proto;
    QList<QByteArray> m_lines;
    QString m_path;
    QTreeWidget *m_tree = nullptr;
    QTreeWidget *m_other = nullptr;
    QListWidget *m_diffList = nullptr;
    QLabel *m_otherTitle = nullptr;
    QLabel *m_mineTitle = nullptr;
    QLabel *m_status = nullptr;
    QProgressBar *m_progress = nullptr;
    bool m_syncing = false;
    QComboBox *m_families = nullptr;
    QUndoStack *m_undo = nullptr;
    // The compared side: its lines and whether it is a tracker's export.
    bool m_comparing = false;
    bool m_otherIsTracker = false;
    // Families the tracker's model does not export: a read cannot show them.
    QStringList m_otherNotRead;
    QStringList m_otherUnanswered;  // entries the tracker did not answer when read
    QList<QByteArray> m_otherLines;
    QString m_otherName;
    QStringList m_differences;
};

// Opens a Setting File window on path (empty: an empty window) as a
// top-level window owned by parent, comparing with the tracker behind
// proto; it deletes itself when closed.
CSettingFileWindow *OpenSettingFileWindow(CProtocol &proto, const QString &path, QWidget *parent = nullptr);
