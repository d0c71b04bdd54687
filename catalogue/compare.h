// Two sets of settings compared parameter by parameter: a plan or file A
// against a tracker's export or file B.
#pragma once

#include <QByteArray>
#include <QStringList>

struct CompareResult {
    // Readable: "Main Parameter · SMS Timezone: 8 → -5", "only in A: ...";
    // passwords masked.
    QStringList differences;
    // Lines of A that a read of the tracker cannot return (commands that
    // are not settings an export writes, families this model does not
    // export): left out of the comparison.
    QStringList notVerifiable;
    // Lines of A whose entry the tracker did not answer when it was read:
    // "Fall Down Setting: #B36,1,30,30,1,55,0". Neither a difference nor a
    // value of the tracker's; left out of the comparison.
    QStringList notRead;
    bool same = true;
};

enum class CompareScope {
    // Does the tracker hold what plan A sets? A names only what it changes,
    // so lines only in B are no difference; lines of A a read cannot return
    // are listed in notVerifiable. B is what a read of the tracker gave, so
    // values compare as a read returns them (below).
    Plan,
    // A file against a tracker's whole export: as Plan, and lines only in
    // the tracker's export are differences too.
    Tracker,
    // Two files: every line counts, whatever its family, and every field as
    // written.
    Files,
};

// expected = plan / file A, actual = tracker export / file B. Lines are
// matched by parameter (code and index, the index by value: "#B31,01" is
// "#B31,1"), not by position; of repeated lines the last counts, as on the
// tracker. nameA/nameB name the sides in "only in A: ...".
//
// Against a tracker (Plan, Tracker) a value counts as the tracker's read
// gives it back:
//  - a fall-down or tilt alarm switched off on either side compares only
//    its enable flag (a read of a switched-off alarm returns no values);
//  - an empty week-day field of the no-movement line is every day, and its
//    pre-alarm duration is then not compared (a read stops at the empty
//    field);
//  - lines of the families in notRead (the tracker's model does not export
//    them, e.g. "B00", "B02"), of server 2, and of indexed families without
//    their index, are not verifiable;
//  - lines of the entries in unanswered (ExportResult::notRead: the read
//    got no answer for them) are not read.
CompareResult CompareSettings(const QByteArray &expected, const QByteArray &actual,
                              CompareScope scope = CompareScope::Plan, const QString &nameA = QStringLiteral("A"),
                              const QString &nameB = QStringLiteral("B"), const QStringList &notRead = {},
                              const QStringList &unanswered = {});

struct DecodedLine;

// Whether line d sets the entry a read asks for as entry ("B36", "B19,3",
// "B00,1"; as CProtocol::UnansweredSince names it): the same family and,
// for a family with entries, the same entry by value. Server lines belong
// to the one server read whatever their number ("#B00,0" is no server).
bool LineSetsEntry(const DecodedLine &d, const QString &entry);

// The entries a read-back of plan needs, in the form the batch read-back
// takes them: the code ("B14"), with the index by value for indexed
// families ("B31,2", "B26,17"). Only the lines a read can verify count;
// each entry once, in the plan's order.
QStringList ReadBackKeys(const QByteArray &plan);
