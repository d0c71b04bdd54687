/*
 * Turns the growth of the protocol's exchange counters since a snapshot into the closing status
 * text of a read or save. Both endings share the subtraction and the no-answer wording, but a save
 * may also list refused fields or a completion text. The snapshot must be taken before the first
 * exchange, or earlier ones go uncounted.
 */
#include "pagelogic.h"

namespace {
// Counters only grow, but a protocol object that was replaced or reset must
// not produce negative counts.
void delta(const CProtocol::Stats &snap, const CProtocol::Stats &now, int &total, int &unanswered)
{
    total = now.exchanges - snap.exchanges;
    unanswered = now.unanswered - snap.unanswered;
    if (total < 0)
        total = 0;
    if (unanswered < 0)
        unanswered = 0;
    if (unanswered > total)
        unanswered = total;
}
}  // namespace

QString CPageLogic::UnsendableText(const QString &field, const QByteArray &text)
{
    // Tested first so that a line break, itself a control character, gets the more exact wording.
    if (HasLineBreak(text))
        return field + QStringLiteral(" holds a line break - not sent");
    if (!IsLineSafeText(text))
        return field + QStringLiteral(" holds a control character - not sent");
    return {};
}

QString CPageLogic::NoAnswerText(int unanswered, int total, const QString &what)
{
    return QStringLiteral("No answer from the tracker to %1 of %2 %3").arg(unanswered).arg(total).arg(what);
}

void CPageLogic::ShowDone(const CProtocol::Stats &snap, const QString &done_text, QStringList refused)
{
    int total, unanswered;
    delta(snap, proto.GetStats(), total, unanswered);
    // One refused field and 2 of 5 commands unanswered give "<field text>; No answer from the
    // tracker to 2 of 5 commands".
    if (unanswered > 0)
        refused << NoAnswerText(unanswered, total, QStringLiteral("commands"));
    else if (refused.isEmpty() && !done_text.isNull())
        refused << done_text;
    if (!refused.isEmpty())
        fb.ShowTip(refused.join(QStringLiteral("; ")));
}

bool CPageLogic::ReportRead(const CProtocol::Stats &snap)
{
    int total, unanswered;
    delta(snap, proto.GetStats(), total, unanswered);
    if (unanswered == 0)
        return true;
    fb.ShowTip(NoAnswerText(unanswered, total, QStringLiteral("requests")));
    return false;
}
