// What happened to a run of exchanges with the tracker, in one form above
// the protocol: the export, the read-back and the replay give it, and the
// GUI, vornctl and the station decide what it means for them (an exit
// status, a record's verdict) and say it in the words below. A caller adds
// only its own consequence ("no file written", "nothing compared").
#pragma once

#include "batch.h"
#include "protocol.h"

#include <QString>
#include <QStringList>

enum class Happened {
    Answered,    // every request answered
    Unanswered,  // some requests (or lines) got no answer
    Silent,      // the tracker answered none: the run stopped at its first request
    Refused,     // a value no line can carry: nothing written (reason)
    Failed,      // ours failed: a file, a store (reason)
};

struct RunOutcome {
    Happened what = Happened::Answered;
    int asked = 0;       // requests sent (a replay: lines counted as sent)
    int unanswered = 0;  // of those, without answer
    QStringList where;   // Unanswered: the pages concerned, when known
    bool lines = false;  // counted in setting-file lines, not requests
    QString reason;      // Refused, Failed: in words

    bool Answered() const { return what == Happened::Answered; }
};

// An export or a read-back (ReadBackResult is one): Silent, Refused
// (overflow, reason OverflowText), Unanswered or Answered.
RunOutcome OutcomeOf(const ExportResult &r);
// A replay: Failed when the file could not be opened or read to its end,
// else Unanswered or Answered over the lines (a replay sends every line:
// it never stops at a silent first one).
RunOutcome OutcomeOf(const ReplayResult &r);
// The exchanges between two of the protocol's counts: Silent when there were
// some and none was answered.
RunOutcome OutcomeOf(const CProtocol::Stats &before, const CProtocol::Stats &after);

// The one wording of each event, without a consequence:
//   Answered    "every request answered" ("every line answered")
//   Unanswered  "3 of 41 requests unanswered (GPRS, Phone Call)",
//               "2 of 39 lines unanswered"
//   Silent      "the tracker does not answer"
//   Refused, Failed  the reason
QString OutcomeText(const RunOutcome &o);
