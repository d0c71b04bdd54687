// Two sets of settings compared parameter by parameter: a plan or file A
// against a tracker's export or file B.
#pragma once

#include <QByteArray>
#include <QStringList>

struct CompareResult {
    // Readable: "Main Parameter · SMS Timezone: 8 → -5", "only in A: ...";
    // passwords masked.
    QStringList differences;
    // Lines of A that an export cannot produce (commands that are not
    // settings an export writes): left out of the comparison.
    QStringList notVerifiable;
    bool same = true;
};

enum class CompareScope {
    // Does B hold what plan A sets? A names only what it changes, so lines
    // only in B are no difference; lines of A an export cannot produce are
    // listed in notVerifiable.
    Plan,
    // A file against a tracker's export: as Plan, and lines only in the
    // tracker's export are differences too.
    Tracker,
    // Two files: every line counts, whatever its family.
    Files,
};

// expected = plan / file A, actual = tracker export / file B. Lines are
// matched by parameter (code and index), not by position; of repeated
// lines the last counts, as on the tracker. nameA/nameB name the sides in
// "only in A: ...".
CompareResult CompareSettings(const QByteArray &expected, const QByteArray &actual,
                              CompareScope scope = CompareScope::Plan, const QString &nameA = QStringLiteral("A"),
                              const QString &nameB = QStringLiteral("B"));
