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
    ExpectedLines,  // does B hold what A sets? (a plan names only what it changes)
    BothSides,      // two files: lines only in B are differences too
};

// expected = plan / file A, actual = tracker export / file B. Lines are
// matched by parameter (code and index), not by position; of repeated
// lines the last counts, as on the tracker.
CompareResult CompareSettings(const QByteArray &expected, const QByteArray &actual,
                              CompareScope scope = CompareScope::ExpectedLines);
