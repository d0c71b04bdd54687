/*
 * Reduces an export result, a replay result or the difference of two protocol counts to one
 * RunOutcome, which starts as Answered and changes only when a check finds otherwise, and puts
 * that outcome into words.
 */
#include "outcome.h"

RunOutcome OutcomeOf(const ExportResult &r)
{
    RunOutcome o;
    o.asked = r.requests;
    o.unanswered = r.unanswered;
    o.where = r.unansweredPages;
    // The order ranks the events: silence hides an overflow, and an overflow hides unanswered
    // requests, though the counts and pages are kept in each case.
    if (r.trackerSilent)
        o.what = Happened::Silent;
    else if (r.overflow) {
        o.what = Happened::Refused;
        o.reason = OverflowText(r.refused);
    } else if (r.unanswered > 0)
        o.what = Happened::Unanswered;
    return o;
}

RunOutcome OutcomeOf(const ReplayResult &r)
{
    RunOutcome o;
    o.lines = true;
    o.asked = r.sent;
    // Counted even when the file fails, but a file failure takes precedence over unanswered lines.
    o.unanswered = r.sent - r.answered;
    if (!r.opened) {
        o.what = Happened::Failed;
        o.reason = QStringLiteral("the setting file cannot be opened");
    } else if (r.readError) {
        o.what = Happened::Failed;
        o.reason = QStringLiteral("the setting file cannot be read to its end");
    } else if (o.unanswered > 0)
        o.what = Happened::Unanswered;
    return o;
}

RunOutcome OutcomeOf(const CProtocol::Stats &before, const CProtocol::Stats &after)
{
    RunOutcome o;
    o.asked = after.exchanges - before.exchanges;
    o.unanswered = after.unanswered - before.unanswered;
    // Without exchanges both differences are 0 and the run stays Answered; 5 asked with 5
    // unanswered is Silent, with 2 it is Unanswered.
    if (o.asked > 0 && o.unanswered == o.asked)
        o.what = Happened::Silent;
    else if (o.unanswered > 0)
        o.what = Happened::Unanswered;
    return o;
}

QString OutcomeText(const RunOutcome &o)
{
    const QString unit = o.lines ? QStringLiteral("lines") : QStringLiteral("requests");
    switch (o.what) {
    case Happened::Answered:
        return o.lines ? QStringLiteral("every line answered") : QStringLiteral("every request answered");
    case Happened::Unanswered: {
        QString text = QStringLiteral("%1 of %2 %3 unanswered").arg(o.unanswered).arg(o.asked).arg(unit);
        // Only the export overload fills the pages, so the other outcomes end without parentheses.
        if (!o.where.isEmpty())
            text += QStringLiteral(" (%1)").arg(o.where.join(QStringLiteral(", ")));
        return text;
    }
    case Happened::Silent: return QStringLiteral("the tracker does not answer");
    case Happened::Refused:
    case Happened::Failed: return o.reason;
    }
    return QString();
}
