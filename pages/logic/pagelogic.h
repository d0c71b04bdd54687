// Base of every page's logic: the protocol to talk through and the feedback
// to report to. One class per page derives from it (e.g. a GPRS logic with
// ServerRead/ServerSave), so the exchanges can be driven and tested without
// widgets; the widget page owns one and maps controls to its members.
#pragma once

#include "pagefeedback.h"
#include "protocol.h"

#include <QList>

// Texts travel to and from the tracker as Latin-1: every byte the tracker
// sends maps to one character and back, so a value read, shown, exported or
// saved again reaches the next tracker byte for byte.
class CPageLogic
{
public:
    CPageLogic(CProtocol &proto, IPageFeedback &fb) : proto(proto), fb(fb) {}
    virtual ~CPageLogic() = default;
    CPageLogic(const CPageLogic &) = delete;
    CPageLogic &operator=(const CPageLogic &) = delete;

    // The page's share of the batch export: refreshes from the tracker and
    // appends its set-command lines at buf (cap bytes free, terminator
    // included); returns the characters appended. 0 at once for a null buf
    // or cap <= 0; never writes beyond cap. Pages without export keep this.
    virtual int ExportSettings(char *buf, int cap)
    {
        (void)buf;
        (void)cap;
        return 0;
    }

    // Which members each request of the page's Read fills: the entry it
    // asks for, named as CProtocol::UnansweredSince names it ("B36",
    // "B31,2"), and the members its answer sets. A Read that leaves one
    // request unanswered then marks only that request's values as not read.
    // Empty (the default): the page cannot tell, every value counts.
    struct RequestFill {
        QString entry;
        QList<const void *> members;
    };
    virtual QList<RequestFill> ReadFills() const { return {}; }

    // "No answer from the tracker to <unanswered> of <total> <what>".
    static QString NoAnswerText(int unanswered, int total, const QString &what);

    // The one rule for texts inside a command line: a line break (or any
    // other control byte) would put the rest on the wire, or into a setting
    // file, as a command of its own, so such a text is never sent. Returns
    // "<field> holds a line break - not sent" (or "... a control character
    // ..."), or an empty text when the value may travel.
    static QString UnsendableText(const QString &field, const QByteArray &text);

protected:
    // Take at the start of a step (a Save, a Read, an export refresh).
    CProtocol::Stats Snapshot() const { return proto.GetStats(); }

    // End of a Save-like step: a completion text must not claim success the
    // tracker never confirmed. With nothing refused, shows done_text unchanged
    // when every exchange since snap got an answer (or none was made), else
    // "No answer from the tracker to N of M commands"; a null done_text means
    // the step already said all there is to say on success, so nothing is
    // shown then. Fields held back come first: the refused texts joined with
    // "; ", followed by the no-answer text when commands went unanswered.
    void ShowDone(const CProtocol::Stats &snap, const QString &done_text, QStringList refused = {});

    // End of a Read: writes "No answer from the tracker to N of M requests"
    // when some went unanswered; a fully answered Read writes nothing.
    // Returns true when all were answered.
    bool ReportRead(const CProtocol::Stats &snap);

    CProtocol &proto;
    IPageFeedback &fb;
};
