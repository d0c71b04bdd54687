/*
 * Shows the lines of a setting file as an editable tree, saves them, and compares them with a
 * second file or with a tracker. The document is m_lines; the tree is a picture of it. An edit
 * builds a whole new list and goes through change() onto the undo stack, whose command calls
 * ApplyLines, and from there rebuild, refreshComparison and updateTitle follow. Opening a file
 * clears the stack and calls ApplyLines directly. Rows of the two panes find each other by a key
 * kept in the row, and m_syncing stops the linked panes from answering each other's signals.
 */
#include "filewindow.h"

#include "batch.h"
#include "busy.h"
#include "readback.h"
#include "catalogue.h"
#include "compare.h"
#include "fieldeditor.h"
#include "headlessfeedback.h"
#include "msgbox.h"
#include "protocol.h"
#include "settingfiledialog.h"
#include "secretfields.h"
#include "settingline.h"
#include "windowfit.h"
#include "windowplace.h"

#include <QAbstractItemView>
#include <QBrush>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeWidget>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Also read back as a mark: refreshComparison looks at a row's background to tell whether it has a
// problem, so no other row state may use this same colour.
const QColor kProblem(255, 205, 205);
const QColor kWarning(255, 240, 200);  // shown, never blocking
// Laid over a row after fillTree has coloured it: it replaces kWarning but leaves kProblem
// standing.
const QColor kDiffers(255, 240, 170);

// One undo step, holding the complete list before and after instead of the single edit, so undo
// and redo need no index arithmetic. QList shares its data until written to, which keeps the
// copies cheap.
class CLinesCommand : public QUndoCommand
{
public:
    CLinesCommand(CSettingFileWindow *w, QList<QByteArray> before, QList<QByteArray> after, const QString &text)
        : QUndoCommand(text), m_w(w), m_before(std::move(before)), m_after(std::move(after))
    {}
    // QUndoStack::push calls redo() at once, so pushing the command is what applies the change the
    // first time.
    void redo() override { m_w->ApplyLines(m_after); }
    void undo() override { m_w->ApplyLines(m_before); }

private:
    // Not owned. The window deletes the stack, and with it the commands, in its destructor, so the
    // pointer holds as long as a command lives.
    CSettingFileWindow *m_w;
    QList<QByteArray> m_before, m_after;
};

// The lines of a file as the window holds them: cut at LF, the CR of the
// line end dropped.
QList<QByteArray> splitLines(const QByteArray &bytes)
{
    // "a\r\nb\r\n" splits into "a\r", "b\r" and an empty piece after the last LF. The piece is
    // dropped and the CRs are cut, which leaves "a" and "b".
    QList<QByteArray> lines = bytes.split('\n');
    // Just one empty piece goes: "a\n\n" keeps its blank second line. Empty input splits into a
    // single empty piece and so ends as no lines at all.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    return lines;
}

// Puts CR LF after each line, the last one included, so a file read with bare LF or without a
// final line end is written back with CR LF throughout. No lines give empty bytes.
QByteArray joinLines(const QList<QByteArray> &lines)
{
    QByteArray out;
    for (const QByteArray &l : lines)
        out += l + "\r\n";
    return out;
}

// The key a line is compared by; whole text for lines the catalogue does
// not know.
QString keyOf(const DecodedLine &d)
{
    // Latin-1 turns each byte into one character, so two unknown lines share a key just when their
    // bytes are equal. A line "abc" gets the key "=abc".
    return d.key.isEmpty() ? QStringLiteral("=") + QString::fromLatin1(d.line) : d.key;
}

QPushButton *button(const QString &text, QWidget *parent, QLayout *row, const char *name)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
}

// The line as the Text column shows it: a secret masked, but an empty one
// stays empty, as the file holds it.
QString shownLine(const QByteArray &line)
{
    // An offset equal to the line's size means that nothing follows it: in a line of 10 bytes,
    // offset 10 is an empty secret, while offset 7 leaves 3 bytes to mask.
    const qsizetype secret = SecretOffset(line);
    if (secret >= 0 && secret == line.size())
        return QString::fromLatin1(line);
    return MaskedLine(line);
}

// Where the window's place is kept.
constexpr char kPlaceName[] = "settingFile";

}  // namespace

// The order matters: the undo stack comes first because the title reads its clean state, linkPanes
// needs both trees and the difference list, and rebuild runs last because it touches nearly all of
// these widgets.
CSettingFileWindow::CSettingFileWindow(CProtocol &proto, QWidget *parent) : QWidget(parent, Qt::Window), m_proto(proto)
{
    m_undo = new QUndoStack(this);
    auto *layout = new QVBoxLayout(this);

    auto *tools = new QHBoxLayout;
    connect(button(tr("&Open..."), this, tools, "open"), &QPushButton::clicked, this, &CSettingFileWindow::OnOpen);
    connect(button(tr("&Save"), this, tools, "save"), &QPushButton::clicked, this, &CSettingFileWindow::OnSave);
    connect(button(tr("Save &As..."), this, tools, "saveAs"), &QPushButton::clicked, this,
            &CSettingFileWindow::OnSaveAs);
    // Undo and Redo have the usual shortcuts instead of mnemonics.
    QPushButton *undo = button(tr("Undo"), this, tools, "undo");
    QPushButton *redo = button(tr("Redo"), this, tools, "redo");
    undo->setShortcut(QKeySequence::Undo);
    redo->setShortcut(QKeySequence::Redo);
    connect(undo, &QPushButton::clicked, m_undo, &QUndoStack::undo);
    connect(redo, &QPushButton::clicked, m_undo, &QUndoStack::redo);
    connect(m_undo, &QUndoStack::canUndoChanged, undo, &QWidget::setEnabled);
    connect(m_undo, &QUndoStack::canRedoChanged, redo, &QWidget::setEnabled);
    // The stack signals changes of canUndo and canRedo, not their first value. It starts empty, so
    // both buttons are switched off by hand.
    undo->setEnabled(false);
    redo->setEnabled(false);
    // The compare buttons share the row when the screen has the width,
    // else they get a row of their own: nothing scrolls sideways.
    auto *compare = new QHBoxLayout;
    connect(button(tr("Compare with &File..."), this, compare, "compareFile"), &QPushButton::clicked, this,
            &CSettingFileWindow::OnCompareFile);
    connect(button(tr("Compare with &Tracker"), this, compare, "compareTracker"), &QPushButton::clicked, this,
            &CSettingFileWindow::OnCompareTracker);
    compare->addStretch();
    // The width left for a row inside the layout's margins. The button texts are translated, so
    // whether both groups fit is measured instead of assumed.
    const int room =
        WindowRoomOnScreen(this).width() - layout->contentsMargins().left() - layout->contentsMargins().right();
    layout->addLayout(tools);
    // With 480 for the tools and 300 for the compare buttons the row needs 792; a room of 791
    // already sends the compare buttons to a second row.
    if (tools->sizeHint().width() + 12 + compare->sizeHint().width() <= room) {
        tools->addSpacing(12);
        tools->addLayout(compare);
    } else {
        tools->addStretch();
        layout->addLayout(compare);
    }

    auto *edits = new QHBoxLayout;
    m_families = new QComboBox(this);
    for (const FamilyDef &f : Families())
        m_families->addItem(FamilyListLabel(f), f.code);
    // As wide as the row allows, not as the longest entry; the list that
    // drops down shows the entries whole.
    m_families->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_families->setMinimumContentsLength(16);
    m_families->view()->setMinimumWidth(m_families->view()->sizeHintForColumn(0) + 24);
    edits->addWidget(m_families, 1);
    connect(button(tr("A&dd Line"), this, edits, "addLine"), &QPushButton::clicked, this, &CSettingFileWindow::OnAdd);
    connect(button(tr("&Remove"), this, edits, "remove"), &QPushButton::clicked, this, &CSettingFileWindow::OnRemove);
    connect(button(tr("U&p"), this, edits, "up"), &QPushButton::clicked, this, &CSettingFileWindow::OnUp);
    connect(button(tr("Do&wn"), this, edits, "down"), &QPushButton::clicked, this, &CSettingFileWindow::OnDown);
    layout->addLayout(edits);
    // The add list under a label of its own, reached by its mnemonic.
    auto *familyLabel = new QLabel(tr("&New line:"), this);
    familyLabel->setBuddy(m_families);
    // Index 0 puts the label to the left of the combo box, which is already in the row.
    edits->insertWidget(0, familyLabel);

    auto *split = new QSplitter(this);
    // Each pane under a title line, so the rows of both sides line up.
    auto *mineBox = new QWidget(split);
    auto *mineLayout = new QVBoxLayout(mineBox);
    mineLayout->setContentsMargins(0, 0, 0, 0);
    m_mineTitle = new QLabel(mineBox);
    m_mineTitle->hide();
    m_tree = new QTreeWidget(mineBox);
    mineLayout->addWidget(m_mineTitle);
    mineLayout->addWidget(m_tree);
    auto *otherBox = new QWidget(split);
    auto *otherLayout = new QVBoxLayout(otherBox);
    otherLayout->setContentsMargins(0, 0, 0, 0);
    m_otherTitle = new QLabel(otherBox);
    m_other = new QTreeWidget(otherBox);
    otherLayout->addWidget(m_otherTitle);
    otherLayout->addWidget(m_other);
    otherBox->hide();
    for (QTreeWidget *t : {m_tree, m_other}) {
        t->setColumnCount(ColCount);
        t->setHeaderLabels({tr("Line"), tr("Parameter"), tr("Value"), tr("Text"), tr("Problem")});
        t->header()->setSectionResizeMode(QHeaderView::Interactive);
        t->setAlternatingRowColors(false);
    }
    m_tree->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::SelectedClicked);
    // The compared pane is read-only in two ways: no edit triggers here, and fillTree does not set
    // the editable flag on its items.
    m_other->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CFieldDelegate::Host host;
    // The index comes out of item data, so one outside the list yields an empty line instead of
    // reading past the end.
    host.lineAt = [this](int i) { return i >= 0 && i < m_lines.size() ? m_lines[i] : QByteArray(); };
    // The tree is rebuilt after a change; not while the view still commits.
    host.commit = [this](int i, const QByteArray &line) {
        // The line is captured by value because it has to outlast the editor that produced it.
        // With `this` as context, Qt drops the queued call if the window is gone by then.
        QMetaObject::invokeMethod(
            this, [this, i, line] { SetLine(i, line); }, Qt::QueuedConnection);
    };
    // setItemDelegate does not take ownership; the tree as parent is what deletes the delegate.
    m_tree->setItemDelegate(new CFieldDelegate(host, m_tree));
    layout->addWidget(split, 1);

    m_diffList = new QListWidget(this);
    // A few lines, so the panes keep the room on a small screen.
    m_diffList->setMaximumHeight(5 * m_diffList->fontMetrics().height() + 8);
    m_diffList->hide();
    layout->addWidget(m_diffList);

    auto *statusRow = new QHBoxLayout;
    m_status = new QLabel(this);
    m_status->setTextFormat(Qt::PlainText);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusRow->addWidget(m_status, 1);
    // Reading a tracker takes seconds: the bar shows how far it got.
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setTextVisible(false);
    m_progress->setMaximumWidth(20 * fontMetrics().averageCharWidth());
    m_progress->hide();
    statusRow->addWidget(m_progress);
    layout->addLayout(statusRow);
    // Connects signals of m_tree, m_other and m_diffList, so all three must exist by now.
    linkPanes();

    m_tree->setAccessibleName(tr("Lines"));
    m_other->setAccessibleName(tr("Compared lines"));
    m_diffList->setAccessibleName(tr("Differences"));

    connect(m_undo, &QUndoStack::cleanChanged, this, &CSettingFileWindow::updateTitle);
    // The default size comes before the remembered place, so that a stored place can override it.
    FitWindowToScreen(this, 0.75, 0.7);
    RestoreWindowPlace(this, kPlaceName);
    rebuild();
}

CSettingFileWindow::~CSettingFileWindow()
{
    // The stack says "clean" once more while it dies; this window is half
    // gone by the time QObject deletes its children.
    delete m_undo;
}

QByteArray CSettingFileWindow::Bytes() const { return joinLines(m_lines); }

// Replaces the document without asking about unsaved changes; OnOpen asks first. If the file
// cannot be opened, it returns before anything is touched, so the old document, its undo steps and
// the comparison stay.
bool CSettingFileWindow::OpenFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        AppMessage(this, tr("Cannot read %1: %2").arg(path, f.errorString()));
        return false;
    }
    const QByteArray bytes = f.readAll();
    // Made absolute, so a later Save reaches the same file even if the working directory has
    // changed. It is set before ApplyLines, which puts the name in the title.
    m_path = QFileInfo(path).absoluteFilePath();
    // The old steps hold whole line lists of the previous file; undoing one would bring that
    // file's lines back under the new name. A cleared stack also counts as clean.
    m_undo->clear();
    // The comparison was with the file before this one.
    m_comparing = false;
    m_otherLines.clear();
    m_differences.clear();
    m_status->setText(tr("Opened %1").arg(m_path));
    ApplyLines(splitLines(bytes));
    updateTitle();
    return true;
}

// Checks the lines first and writes afterwards, so one faulty line stops the save with the file on
// disk untouched. The result is false for a faulty line as well as for a failed write.
bool CSettingFileWindow::SaveFile(const QString &path)
{
    for (int i = 0; i < m_lines.size(); ++i) {
        const LineFault fault = CheckSettingLine(m_lines[i], false);
        // A template may be longer than a line until its values are in.
        if (fault == LineFault::None || (fault == LineFault::TooLong && HasPlaceholder(m_lines[i])))
            continue;
        // The last two texts go in through one arg() call, which fills both places in a single
        // pass; a "%3" inside the fault text is not mistaken for the place of the line. The line
        // is masked, so the message shows no secret.
        AppMessage(this, tr("Line %1 cannot be saved: %2\n%3 - nothing written")
                             .arg(i + 1)
                             .arg(LineFaultText(fault), MaskedLine(m_lines[i])));
        return false;
    }
    QString error;
    if (!WriteSettingFile(path, Bytes(), &error)) {
        AppMessage(this, QString::fromLatin1(kTextWriteFailed) + error);
        return false;
    }
    // Path and clean mark change after the write has succeeded. A failed Save As keeps the old
    // name, and the stack stays unclean, which MaySetFileAside relies on.
    m_path = QFileInfo(path).absoluteFilePath();
    m_undo->setClean();
    updateTitle();
    m_status->setText(tr("Saved %1 (%2 lines)").arg(m_path).arg(m_lines.size()));
    return true;
}

// The common way in for the edits. An unchanged list is not pushed, so closing an editor without a
// change adds no undo step and does not mark the file as modified. When it returns, the tree has
// been rebuilt and earlier item pointers are invalid.
void CSettingFileWindow::change(const QList<QByteArray> &after, const QString &what)
{
    if (after != m_lines)
        m_undo->push(new CLinesCommand(this, m_lines, after, what));
}

void CSettingFileWindow::SetLine(int index, const QByteArray &line)
{
    // Checked again here because an edit from the delegate arrives queued, and the list may have
    // become shorter in between.
    if (index < 0 || index >= m_lines.size())
        return;
    QList<QByteArray> after = m_lines;
    after[index] = line;
    change(after, tr("Edit line %1").arg(index + 1));
}

// Inserts the family's sample line below the current line and selects it; an unknown code does
// nothing.
void CSettingFileWindow::AddLine(const QString &code)
{
    const FamilyDef *family = FindFamily(code);
    if (!family)
        return;
    QList<QByteArray> after = m_lines;
    // With 5 lines and line index 1 current, the new line goes to index 2; with no current line it
    // goes to index 5, the end.
    const int at = CurrentLine() < 0 ? int(after.size()) : CurrentLine() + 1;
    after.insert(at, SampleLine(*family));
    change(after, tr("Add %1").arg(code));
    // change() has rebuilt the tree, so the row at this index is the new line. rebuild had put the
    // selection back on the old index.
    if (QTreeWidgetItem *item = m_tree->topLevelItem(at))
        m_tree->setCurrentItem(item);
}

void CSettingFileWindow::RemoveLine(int index)
{
    // OnRemove passes -1 when no row is current, and that ends here.
    if (index < 0 || index >= m_lines.size())
        return;
    QList<QByteArray> after = m_lines;
    after.removeAt(index);
    change(after, tr("Remove line %1").arg(index + 1));
}

// Moves a line and takes the selection along. With {a, b, c}, from 1 to 2 gives {a, c, b}. Two
// equal neighbours give an unchanged list, so no undo step is made, yet the selection still moves.
void CSettingFileWindow::MoveLine(int from, int to)
{
    // These bounds also serve the buttons: Up on the first line asks for index -1 and Down on the
    // last for the size of the list, and both do nothing.
    if (from < 0 || from >= m_lines.size() || to < 0 || to >= m_lines.size() || from == to)
        return;
    QList<QByteArray> after = m_lines;
    after.move(from, to);
    change(after, tr("Move line %1").arg(from + 1));
    if (QTreeWidgetItem *item = m_tree->topLevelItem(to))
        m_tree->setCurrentItem(item);
}

// A field row counts as its line: the loop climbs to the top-level row, whose index is the index
// in m_lines. -1 means no row is current.
int CSettingFileWindow::CurrentLine() const
{
    QTreeWidgetItem *item = m_tree->currentItem();
    while (item && item->parent())
        item = item->parent();
    return item ? m_tree->indexOfTopLevelItem(item) : -1;
}

// Sets the document without recording an undo step, because the undo commands themselves call it.
// An edit must go through change() instead, or the steps on the stack no longer fit the lines.
void CSettingFileWindow::ApplyLines(const QList<QByteArray> &lines)
{
    m_lines = lines;
    rebuild();
}

void CSettingFileWindow::rebuild()
{
    // Taken before fillTree clears the tree and the selection with it. If a field row was current,
    // its line is selected afterwards; an index beyond the new end is not restored.
    const int current = CurrentLine();
    fillTree(m_tree, m_lines, true);
    if (current >= 0 && current < m_tree->topLevelItemCount())
        m_tree->setCurrentItem(m_tree->topLevelItem(current));
    // Comes after fillTree, since the comparison reads keys and colours from the rows just made.
    refreshComparison();
    updateTitle();
}

// Makes one top-level row per line, blank and unknown ones too, with the fields as children. Row i
// therefore stands for lines[i], and CurrentLine, selection and comparison depend on that.
void CSettingFileWindow::fillTree(QTreeWidget *tree, const QList<QByteArray> &lines, bool editable)
{
    tree->clear();
    for (int i = 0; i < lines.size(); ++i) {
        const DecodedLine d = Decode(lines[i]);
        auto *row = new QTreeWidgetItem(tree);
        row->setText(ColLine, QString::number(i + 1));
        row->setText(ColParameter, d.code.isEmpty() ? QString() : LineLabel(d));
        row->setText(ColValue, d.meaning.isEmpty() ? ShownValues(d) : d.meaning);
        row->setText(ColText, shownLine(lines[i]));
        // The line and field roles sit on the column where the row is edited: Text for a whole
        // line, marked by field -1, and Value for field j of a line.
        row->setData(ColText, kLineRole, i);
        row->setData(ColText, kFieldRole, -1);
        // The key by which the panes and the comparison find matching rows. It is stored under
        // Qt::UserRole, apart from the delegate's two roles.
        row->setData(ColLine, Qt::UserRole, keyOf(d));
        if (editable)
            row->setFlags(row->flags() | Qt::ItemIsEditable);
        if (!d.problems.isEmpty() || !d.warnings.isEmpty()) {
            QStringList tips = d.problems;
            for (const QString &w : d.warnings)
                tips << tr("warning: ") + w;
            row->setText(ColProblem, tips.join(QStringLiteral("; ")));
            for (int c = 0; c < ColCount; ++c) {
                // One problem outweighs any number of warnings for the colour, while the tooltip
                // lists both kinds, problems first.
                row->setBackground(c, d.problems.isEmpty() ? kWarning : kProblem);
                row->setToolTip(c, tips.join(QLatin1Char('\n')));
            }
        }
        for (int j = 0; j < int(d.fields.size()); ++j) {
            const DecodedField &f = d.fields[std::size_t(j)];
            auto *child = new QTreeWidgetItem(row);
            child->setText(ColParameter, f.guessed ? f.name + QLatin1Char(' ') + QLatin1String(kGuessedMark) : f.name);
            // An empty secret is no secret: shown empty, as the file has it.
            child->setText(ColValue, f.raw.isEmpty() && f.kind == KindName(FieldKind::Password) ? QString() : f.shown);
            child->setText(ColText, f.kind);
            child->setData(ColValue, kLineRole, i);
            child->setData(ColValue, kFieldRole, j);
            if (editable)
                child->setFlags(child->flags() | Qt::ItemIsEditable);
            for (const QString &w : d.warnings) {
                // A message belongs to a field when it starts with the field's name, a colon and a
                // space. The colon matters: "AB: ..." marks field AB but not a field named A.
                if (w.startsWith(f.name + QStringLiteral(": "))) {
                    child->setBackground(ColValue, kWarning);
                    child->setToolTip(ColValue, tr("warning: ") + w);
                }
            }
            // Runs after the warnings so that a problem replaces the colour and tooltip of a
            // warning on the same field. Among several problems the last one stays.
            for (const QString &p : d.problems) {
                if (p.startsWith(f.name + QStringLiteral(": "))) {
                    child->setBackground(ColValue, kProblem);
                    child->setToolTip(ColValue, p);
                }
            }
        }
    }
    // Expanded before the columns are sized, because resizeColumnToContents does not measure
    // children of collapsed rows.
    tree->expandAll();
    for (int c = 0; c < ColCount; ++c)
        tree->resizeColumnToContents(c);
}

void CSettingFileWindow::updateTitle()
{
    const QString name = m_path.isEmpty() ? tr("Untitled") : QFileInfo(m_path).fileName();
    // The star follows the undo stack, so undoing back to the saved state removes it again.
    setWindowTitle(tr("Setting File - %1%2").arg(name, m_undo->isClean() ? QString() : QStringLiteral(" *")));
}

QString CSettingFileWindow::StatusText() const { return m_status->text(); }

QString CSettingFileWindow::FamilyListLabel(const FamilyDef &f)
{
    // The form with the most fields supplies the names; of equally long forms the first one wins.
    // A family without forms leaves this null.
    const FormDef *longest = nullptr;
    for (const FormDef &form : f.forms)
        if (!longest || form.fields.size() > longest->fields.size())
            longest = &form;
    // "%1" stands for the entry a line is about: named by its field.
    QString parameter = f.parameter;
    if (parameter.contains(QLatin1String("%1"))) {
        QString index = QStringLiteral("n");
        // A negative or too large index field falls back to "n". A parameter of just "%1" then
        // reads "per n", or "per X" if the index field is named X, while "Zone %1" becomes "Zone
        // n" in either case.
        if (longest && f.indexField >= 0 && std::size_t(f.indexField) < longest->fields.size())
            index = longest->fields[std::size_t(f.indexField)].name;
        parameter = parameter == QLatin1String("%1")
                        ? tr("per %1").arg(index)
                        : QString(parameter).replace(QLatin1String("%1"), QStringLiteral("n"));
    }
    QString label = QStringLiteral("%1 · %2 (%3)").arg(f.page, parameter, f.code);
    if (f.guessed) {
        QStringList fields;
        if (longest)
            for (const FieldDef &field : longest->fields)
                fields << field.name;
        label +=
            tr(" - name guessed; fields: %1").arg(fields.isEmpty() ? tr("none") : fields.join(QStringLiteral(", ")));
    }
    return label;
}

void CSettingFileWindow::linkPanes()
{
    // Scrolling one pane scrolls the other by as much.
    auto follow = [this](QTreeWidget *from, QTreeWidget *to) {
        connect(from->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, to](int value) {
            // Without the guard the panes would fight: if the first scrolls to 80 and the second
            // ends at 50, the second's own signal would pull the first back to 50.
            if (m_syncing || !m_comparing)
                return;
            m_syncing = true;
            to->verticalScrollBar()->setValue(value);
            m_syncing = false;
        });
        // The current row of one side selects the row of its key on the other.
        connect(from, &QTreeWidget::currentItemChanged, this, [this, to](QTreeWidgetItem *item) {
            // The item is null when a tree is cleared for refilling; the other pane then keeps its
            // selection.
            if (m_syncing || !m_comparing || !item)
                return;
            while (item->parent())
                item = item->parent();
            // selectKeyIn changes the current row and the scroll position of the other tree, and
            // both would come back here as signals.
            m_syncing = true;
            selectKeyIn(to, item->data(ColLine, Qt::UserRole).toString());
            m_syncing = false;
        });
    };
    follow(m_tree, m_other);
    follow(m_other, m_tree);
    connect(m_diffList, &QListWidget::currentRowChanged, this, &CSettingFileWindow::SelectDifference);
}

// Selects the first row with the key. If there is none, the selection is removed, so the pane does
// not point at a row that has nothing to do with the other side. Callers hold m_syncing around it.
void CSettingFileWindow::selectKeyIn(QTreeWidget *tree, const QString &key)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = tree->topLevelItem(i);
        if (row->data(ColLine, Qt::UserRole).toString() == key) {
            tree->setCurrentItem(row);
            tree->scrollToItem(row);
            return;
        }
    }
    tree->setCurrentItem(nullptr);
    tree->clearSelection();
}

void CSettingFileWindow::SelectDifference(int index)
{
    // Clearing the list reports row -1, which ends here.
    if (index < 0 || index >= m_diffList->count())
        return;
    // A difference names its parameter as the rows do ("Page · Parameter:
    // ..."); the longest row label it holds is its row.
    const QString text = m_diffList->item(index)->text();
    QString key;
    // A text about "Zone 12" also contains the label "Zone 1"; the longer label wins. Starting at
    // 0 leaves out rows with an empty label, which any text would contain.
    int best = 0;
    for (QTreeWidget *tree : {m_tree, m_other})
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *row = tree->topLevelItem(i);
            const QString label = row->text(ColParameter);
            if (label.size() > best && text.contains(label)) {
                best = int(label.size());
                key = row->data(ColLine, Qt::UserRole).toString();
            }
        }
    if (key.isEmpty())
        return;
    m_syncing = true;
    selectKeyIn(m_tree, key);
    selectKeyIn(m_other, key);
    m_syncing = false;
}

// ---- comparing ------------------------------------------------------------------------

void CSettingFileWindow::CompareWithFile(const QString &path)
{
    // A file that cannot be opened leaves an earlier comparison as it was.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        AppMessage(this, tr("Cannot read %1: %2").arg(path, f.errorString()));
        return;
    }
    m_otherLines = splitLines(f.readAll());
    m_otherName = QFileInfo(path).fileName();
    m_otherIsTracker = false;
    // Both lists belong to a tracker comparison; leftovers would otherwise be passed to
    // CompareSettings for this file.
    m_otherNotRead.clear();
    m_otherUnanswered.clear();
    m_comparing = true;
    refreshComparison();
}

// Reads the tracker and shows the result as the other pane. If the tracker is silent or the result
// overflows, it returns false and m_comparing stays false, so no partial result is shown.
bool CSettingFileWindow::CompareWithTracker(CProtocol &proto)
{
    // The result of an earlier comparison goes at once: while the tracker
    // is read, nothing stale is on show.
    m_comparing = false;
    m_otherLines.clear();
    m_differences.clear();
    refreshComparison();
    CBusyScope busy;
    // The page texts of the read ("Reading ...") show on this window's line.
    CHeadlessFeedback fb;
    fb.onTip = [this](const QString &text) {
        m_status->setText(text);
        // Draws the text now; a plain update would wait until control is back in the event loop.
        m_status->repaint();
    };
    fb.ShowTip(tr("Reading the tracker..."));
    // A range of 0 to 0 makes the bar show activity without a share, until the first progress call
    // brings a total.
    m_progress->setRange(0, 0);
    m_progress->show();
    const ReadBackResult r = ReadTracker(proto, fb, [this](int done, int total) {
        // If done runs ahead of total, say 12 of 10, the range grows to 12 and the bar is full
        // instead of getting a value outside its range.
        m_progress->setRange(0, std::max(total, done));
        m_progress->setValue(done);
        m_progress->repaint();
    });
    m_progress->hide();
    if (r.trackerSilent || r.overflow) {
        m_status->setText(QString());
        AppMessage(this,
                   r.trackerSilent ? QString::fromLatin1(kTextTrackerSilent) : QString::fromLatin1(kTextOverflow));
        return false;
    }
    m_otherLines = splitLines(r.bytes);
    m_otherName = tr("tracker");
    m_otherIsTracker = true;
    // The names cross here: notExported of the result goes to m_otherNotRead, and its notRead goes
    // to m_otherUnanswered.
    m_otherNotRead = r.notExported;
    m_otherUnanswered = r.notRead;
    m_comparing = true;
    refreshComparison();
    // Set after refreshComparison, which fills the m_differences counted here.
    m_status->setText(tr("Compared with the tracker: %n difference(s)", nullptr, int(m_differences.size())));
    return true;
}

// Fills the other pane, the titles and the difference list, then colours the differing rows on
// both sides. It runs after each change of the document too, so the comparison follows the edits.
void CSettingFileWindow::refreshComparison()
{
    QWidget *otherBox = m_other->parentWidget();
    if (!m_comparing) {
        otherBox->hide();
        m_diffList->hide();
        m_mineTitle->hide();
        return;
    }
    fillTree(m_other, m_otherLines, false);
    const QString mine = m_path.isEmpty() ? tr("this file") : QFileInfo(m_path).fileName();
    // Both sides go in as file bytes with CR LF, built from the lines in memory, so unsaved edits
    // take part in the comparison.
    const CompareResult r = CompareSettings(Bytes(), joinLines(m_otherLines),
                                            m_otherIsTracker ? CompareScope::Tracker : CompareScope::Files, mine,
                                            m_otherName, m_otherNotRead, m_otherUnanswered);
    m_differences = r.differences;
    m_mineTitle->setText(mine);
    m_mineTitle->show();
    m_otherTitle->setText(r.same ? tr("%1: no difference").arg(m_otherName)
                                 : tr("%1: %2 difference(s)").arg(m_otherName).arg(r.differences.size()));
    m_diffList->clear();
    m_diffList->addItems(r.differences);
    for (const QString &n : r.notVerifiable)
        m_diffList->addItem(tr("not verifiable: %1").arg(n));
    for (const QString &n : r.notRead)
        m_diffList->addItem(tr("not read: %1").arg(n));

    // A row differs when the other side has no line of its key, or one
    // that the comparison does not find equal.
    auto lastByKey = [](QTreeWidget *tree, const QList<QByteArray> &lines) {
        QHash<QString, QByteArray> map;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            map.insert(tree->topLevelItem(i)->data(ColLine, Qt::UserRole).toString(), lines[i]);
        return map;
    };
    const QHash<QString, QByteArray> left = lastByKey(m_tree, m_lines), right = lastByKey(m_other, m_otherLines);
    // A line whose entry the tracker did not answer is not read, not different.
    const QStringList unanswered = m_otherIsTracker ? m_otherUnanswered : QStringList();
    auto unread = [&unanswered](const QByteArray &line) {
        // Without unanswered entries, as in a comparison of files, no line needs decoding here.
        if (unanswered.isEmpty())
            return false;
        const DecodedLine d = Decode(line);
        return std::any_of(unanswered.begin(), unanswered.end(), [&](const QString &e) { return LineSetsEntry(d, e); });
    };
    auto mark = [&unread](QTreeWidget *tree, const QHash<QString, QByteArray> &other, const QList<QByteArray> &lines) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem *row = tree->topLevelItem(i);
            if (unread(lines[i]))
                continue;
            const auto it = other.constFind(row->data(ColLine, Qt::UserRole).toString());
            // Each line is compared as a small file of its own, hence the line end. The test
            // against constEnd() comes first because `*it` must not be read when the key is
            // missing.
            const bool same =
                it != other.constEnd() && CompareSettings(lines[i] + "\r\n", *it + "\r\n", CompareScope::Files).same;
            // The Line column can speak for the row because fillTree colours the columns of a
            // problem row alike. A row with a warning does turn to the difference colour.
            if (!same && row->background(ColLine).color() != kProblem) {
                for (int c = 0; c < ColCount; ++c)
                    row->setBackground(c, kDiffers);
            }
        }
    };
    mark(m_tree, right, m_lines);
    mark(m_other, left, m_otherLines);
    otherBox->show();
    m_diffList->show();
}

// True when the document may be replaced or closed. Discard drops nothing by itself: if the file
// dialog in OnOpen is cancelled afterwards, the edits and their undo steps are still there.
bool CSettingFileWindow::MaySetFileAside()
{
    if (m_undo->isClean())
        return true;
    const QString name = m_path.isEmpty() ? tr("Untitled") : QFileInfo(m_path).fileName();
    switch (AppSaveQuestion(this, tr("Save the changes to %1?").arg(name), tr("Setting File"))) {
    case SaveAnswer::Save:
        // OnSave returns no result, so the clean state tells whether the file was written.
        OnSave();
        // A save that was cancelled or failed keeps the file open.
        return m_undo->isClean();
    case SaveAnswer::Discard: return true;
    case SaveAnswer::Cancel: break;
    }
    return false;
}

void CSettingFileWindow::closeEvent(QCloseEvent *e)
{
    // An ignored event keeps the window open, and its place is then not stored.
    if (!MaySetFileAside()) {
        e->ignore();
        return;
    }
    RememberWindowPlace(this, kPlaceName);
    QWidget::closeEvent(e);
}

// ---- buttons ---------------------------------------------------------------------------

void CSettingFileWindow::OnOpen()
{
    // Asked before the file dialog opens, so a cancelled question ends the action at once.
    if (!MaySetFileAside())
        return;
    const QString path = AskSettingFile(this, false);
    if (!path.isEmpty())
        OpenFile(path);
}

void CSettingFileWindow::OnSave()
{
    // A document without a path has never been opened from or saved to a file, so the user chooses
    // a name first.
    if (m_path.isEmpty())
        OnSaveAs();
    else
        SaveFile(m_path);
}

void CSettingFileWindow::OnSaveAs()
{
    const QString path = AskSettingFile(this, true);
    // The name written is the one BatchSettingFileName returns for the choice, and SaveFile keeps
    // that one as the document's path.
    if (!path.isEmpty())
        SaveFile(BatchSettingFileName(path));
}

// The item data holds the family code set in the constructor; the visible label is made for
// reading and is not looked up.
void CSettingFileWindow::OnAdd() { AddLine(m_families->currentData().toString()); }

void CSettingFileWindow::OnRemove() { RemoveLine(CurrentLine()); }

void CSettingFileWindow::OnUp() { MoveLine(CurrentLine(), CurrentLine() - 1); }

void CSettingFileWindow::OnDown() { MoveLine(CurrentLine(), CurrentLine() + 1); }

void CSettingFileWindow::OnCompareFile()
{
    const QString path = AskSettingFile(this, false);
    if (!path.isEmpty())
        CompareWithFile(path);
}

void CSettingFileWindow::OnCompareTracker()
{
    // Checked here and not in CompareWithTracker, so a direct caller of that method has to see to
    // an open port itself.
    if (!m_proto.IsPortOpen()) {
        AppMessage(this, tr("Open the tracker's port in the main window first"));
        return;
    }
    CompareWithTracker(m_proto);
}

// Opens a window, empty and untitled if the path is empty. The window deletes itself when closed,
// so the returned pointer must not be used after that.
CSettingFileWindow *OpenSettingFileWindow(CProtocol &proto, const QString &path, QWidget *parent)
{
    auto *w = new CSettingFileWindow(proto, parent);
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (!path.isEmpty() && !w->OpenFile(path)) {
        // The window has not been shown, so no close will delete it; it is deleted here and the
        // caller gets nullptr. OpenFile has already told the user why.
        delete w;
        return nullptr;
    }
    w->show();
    return w;
}
