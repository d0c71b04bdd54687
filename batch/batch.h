// The two batch functions, shared by the main window and vornctl:
//
//  * export: the seven exporting pages refresh themselves from the tracker
//    and append their set commands; the bytes become a setting file;
//  * replay: the lines of a setting file are sent to the tracker one by one.
//
// Nothing here uses Qt Widgets, keeps global state or touches a global
// protocol object: every call gets its CProtocol and its feedback, so one
// process may run several ports at once (one thread per port).
//
// Setting file: command lines, each ending in CR LF, bytes taken as they are;
// no header, no blank lines, no terminating zero.
//
// Typical export (what CvornDlg::Wr2File and vornctl do):
//
//     CBatchPages pages(proto, feedback);            // vornctl; the GUI passes
//     ExportOutcome r = RunExport(proto, feedback,   // its pages' own logics
//                                 pages.Pages(), BatchSettingFileName(path), progress);
//
// Typical replay:
//
//     ReplayResult r = RunReplay(proto, feedback, path, progress);
#pragma once

#include "families.h"
#include "pagefeedback.h"
#include "protocol.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class CPageLogic;
class CGPRSParaLogic;
class CSysParaLogic;
class CPhoneCallLogic;
class CMotionParaLogic;
class CSMSHeaderLogic;
class CGeoFenceLogic;
class CAlarmLogic;

// (done, total): export counts requests to the tracker, replay counts lines.
// Called on the calling thread; total may change once during an export (a
// model without server support makes fewer requests). May be empty.
using BatchProgress = std::function<void(int done, int total)>;

// ---------------------------------------------------------------------------
// Export
// ---------------------------------------------------------------------------

// One page's share of the export.
struct ExportPage {
    QString statusText;  // written before the page runs: "Reading GPRS and Timing Setting..."
    QString name;        // names the page in questions: "GPRS"
    // Refreshes from the tracker and appends the page's lines at buf (cap
    // bytes free, its terminating zero included); returns the characters
    // appended. Usually CPageLogic::ExportSettings or CPage::ExportSettings.
    // A negative result says a line could not be formed (a value too long
    // for a command line): the export then writes no file (overflow).
    std::function<int(char *buf, int cap)> contribute;
    int expectedRequests = 0;  // for the progress total only
};

// The seven exporting pages in file order, with their status texts, names
// and request counts. Any entry whose logic is null is left out, so a caller
// may pass pages of its own (the GUI passes its widgets' ExportSettings via
// the overload below).
std::vector<ExportPage> ExportPageList(CGPRSParaLogic *gprs, CSysParaLogic *sys, CPhoneCallLogic *phone,
                                       CMotionParaLogic *motion, CSMSHeaderLogic *header, CGeoFenceLogic *fence,
                                       CAlarmLogic *alarm);
// Same order and texts, each contribution given as a function (index 0 GPRS
// ... 6 Alarm Action). Seven functions or the result is empty.
std::vector<ExportPage> ExportPageList(const std::vector<std::function<int(char *, int)>> &contributions);

// The file order, the texts and the request counts are the page table's
// (families.h): kPages[0 .. kExportPageCount).

// Owns the seven page logics for one protocol and one feedback (vornctl,
// tests). The GUI does not use it: its pages own their logics.
class CBatchPages
{
public:
    CBatchPages(CProtocol &proto, IPageFeedback &fb);
    ~CBatchPages();
    CBatchPages(const CBatchPages &) = delete;
    CBatchPages &operator=(const CBatchPages &) = delete;

    CGPRSParaLogic &Gprs() { return *m_gprs; }
    CSysParaLogic &Sys() { return *m_sys; }
    CPhoneCallLogic &Phone() { return *m_phone; }
    CMotionParaLogic &Motion() { return *m_motion; }
    CSMSHeaderLogic &Header() { return *m_header; }
    CGeoFenceLogic &Fence() { return *m_fence; }
    CAlarmLogic &Alarm() { return *m_alarm; }

    // The seven pages in export order, ready for ExportSettings/RunExport.
    std::vector<ExportPage> Pages();

private:
    std::unique_ptr<CGPRSParaLogic> m_gprs;
    std::unique_ptr<CSysParaLogic> m_sys;
    std::unique_ptr<CPhoneCallLogic> m_phone;
    std::unique_ptr<CMotionParaLogic> m_motion;
    std::unique_ptr<CSMSHeaderLogic> m_header;
    std::unique_ptr<CGeoFenceLogic> m_fence;
    std::unique_ptr<CAlarmLogic> m_alarm;
};

// Room for the export: every line is at most CProtocol::kMaxLine (99)
// characters and there are at most MaxExportLines() of them, so this never
// runs short with what a tracker can deliver.
inline constexpr int kExportCapacity = 8192;
static_assert(kExportCapacity > MaxExportLines() * CProtocol::kMaxLine, "an export always fits its buffer");

struct ExportResult {
    QByteArray bytes;             // the file contents (empty when stopped)
    bool trackerSilent = false;   // the first request got no answer: stopped there, bytes empty
    QStringList unansweredPages;  // names of the pages with at least one unanswered request
    bool overflow = false;        // the buffer ran short or a value was too long for its line: do not write
    QStringList refused;          // the values no line could carry: "SMS Header for \"SOS\" holds a line break"
    int requests = 0;             // requests sent (exchanges)
    int unanswered = 0;           // of those, without answer
    // The entries whose read got no answer ("B36", "B19,3"), in file order:
    // their lines would carry the pages' initial values, not the tracker's,
    // so they are left out of bytes.
    QStringList notRead;
};

// The reading half of the export. For each page in order: fb.ShowTip(its
// status text), then its contribution at the current end of a zeroed buffer
// of `capacity` bytes with the remaining room. Writes no file and no other
// status text.
//
// When the first request of the run gets no answer, the protocol is
// cancelled for the rest of that page (its remaining exchanges end at once),
// no further page runs, and trackerSilent is set. The protocol's cancel flag
// is reset on entry and on return.
//
// Uses the protocol's exchange observer while it runs and clears it
// (SetExchangeObserver({})) before returning.
ExportResult ExportSettings(CProtocol &proto, IPageFeedback &fb, const std::vector<ExportPage> &pages,
                            const BatchProgress &progress = {}, int capacity = kExportCapacity);

enum class ExportOutcome {
    Written,        // file written; status "Read and Save All Settings Done..."
    Cancelled,      // the user declined the question; no file
    TrackerSilent,  // no file; status kTextTrackerSilent
    Overflow,       // no file; message box kTextOverflow
    WriteFailed,    // old file untouched; message box with the reason; status stays "Writing Setting File..."
};

// The whole export after the file was chosen (path already passed through
// BatchSettingFileName):
//  1. ExportSettings(...);
//  2. tracker silent: fb.ShowTip(kTextTrackerSilent), stop;
//  3. overflow: fb.Message(OverflowText(refused)) and the same status text, stop;
//  4. unanswered pages: fb.Question(UnansweredQuestion(pages), kExportCaption);
//     Cancel: fb.ShowTip(kTextExportCancelled), stop;
//  5. fb.ShowTip("Writing Setting File...");
//  6. WriteSettingFile; on failure trace "Wr2File: Cannot open File" (lcDlg)
//     and fb.Message(kTextWriteFailed + reason);
//  7. fb.ShowTip("Read and Save All Settings Done..."), followed by
//     NotReadText(notRead) when entries were left out.
// `result`, when given, receives the export's details.
ExportOutcome RunExport(CProtocol &proto, IPageFeedback &fb, const std::vector<ExportPage> &pages, const QString &path,
                        const BatchProgress &progress = {}, ExportResult *result = nullptr,
                        int capacity = kExportCapacity);

inline constexpr const char kExportCaption[] = "Export Setting";
inline constexpr const char kTextTrackerSilent[] = "The tracker does not answer - no setting file written";
inline constexpr const char kTextOverflow[] = "The settings do not fit into the setting file - no file written";
inline constexpr const char kTextExportCancelled[] = "Export cancelled - no setting file written";
inline constexpr const char kTextWriteFailed[] = "Cannot write the setting file: ";

// Where an export's bytes go once every decision is made: a file (written
// atomically), or anything else that takes the whole file at once (vornctl's
// "export -" hands it to standard output).
struct SettingFileWriter {
    // Takes the complete file; false with the reason in *error (never null).
    std::function<bool(const QByteArray &bytes, QString *error)> write;
    // What the message says before the reason when write fails.
    QString failureText = QString::fromLatin1(kTextWriteFailed);

    // WriteSettingFile(path, ...); a failure is also traced as
    // "Wr2File: Cannot open File" (lcDlg).
    static SettingFileWriter File(const QString &path);
};

// The same export into any writer: step 6 becomes writer.write, and a
// failure says fb.Message(writer.failureText + reason). Nothing reaches the
// writer unless the export gets to step 6.
ExportOutcome RunExport(CProtocol &proto, IPageFeedback &fb, const std::vector<ExportPage> &pages,
                        const SettingFileWriter &writer, const BatchProgress &progress = {},
                        ExportResult *result = nullptr, int capacity = kExportCapacity);

// kTextOverflow, followed by ": " and the values no line could carry when
// they are known ("...: SMS Header for \"SOS\" holds a line break").
QString OverflowText(const QStringList &refused);

// "No answer from the tracker to some requests of these pages: GPRS, Phone
// Call.\nTheir settings are left out of the file. Write the setting file anyway?"
QString UnansweredQuestion(const QStringList &pages);

// " - not read from the tracker, left out of the file: B36, B19,3" (empty
// for none): what a written file lacks, after the completion text.
QString NotReadText(const QStringList &notRead);

// The name rule of the export dialog: a file name without extension (also
// one ending in a full stop) gets ".txt" appended; "plan.cfg" stays.
// Empty stays empty.
QString BatchSettingFileName(const QString &path);

// Writes bytes atomically (QSaveFile): the file is either the complete new
// contents or, on any failure, the old file unchanged. On POSIX a new file
// is readable and writable by its owner only (it holds passwords); an
// existing file's permissions are narrowed to the same. false with a reason
// in *error (the system's text) on failure.
bool WriteSettingFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// ---------------------------------------------------------------------------
// Replay
// ---------------------------------------------------------------------------

inline constexpr int kReplayLineSize = 100;  // read_buf
inline constexpr int kReplayPauseMs = 100;   // after every line sent

// The line reader. Reads fp byte by byte into buf, at most size bytes:
//  - no byte (end of file or a read error): returns 0 at once; an unfinished
//    line is dropped (*read_error, when given, tells the two apart);
//  - a line feed at position 0 (a lone LF): returns 0;
//  - a line feed elsewhere: returns its position + 1 (CR is not special);
//  - size bytes without a line feed: returns size; the next call continues
//    with the following byte.
// No buf, no fp or size < 1: returns 0. Never writes beyond size; does not
// terminate the text (the caller zero-fills buf). *consumed, when given,
// gets the bytes taken from fp (a dropped unfinished line or a lone LF too).
int ReadSettingLine(QIODevice *fp, char *buf, int size, bool *read_error = nullptr, int *consumed = nullptr);

// What the replay's reader finds next in a setting file.
enum class ReplayStep {
    End,           // end of the file or a read error: nothing more
    LoneLineFeed,  // a line feed alone: the replay ends there
    Unterminated,  // a last line without line feed (CR-only files too): dropped, the replay ends
    Skip,          // a line of one or two bytes: neither sent nor counted
    Line,          // a line to send, with its own line end
    TooLong,       // longer than CProtocol::kMaxRaw: counted, never sent (its rest is consumed)
};

// The replay's reader: turns a setting file into the steps above by
// ReadSettingLine, kReplayLineSize bytes at a time. Whatever shows what a
// replay would send (a dry run) reads with it, so it cannot drift from the
// replay. Reads from the device's current position.
class CReplayReader
{
public:
    explicit CReplayReader(QIODevice &fp) : m_fp(fp) {}

    // The next step; End, LoneLineFeed and Unterminated end the file for a
    // replay (calling on is harmless).
    ReplayStep Next();
    // The bytes of the last Line or TooLong step (at most kReplayLineSize,
    // the line end included), zero-terminated.
    const char *Text() const { return m_buf; }
    int Length() const { return m_length; }
    // The file could not be read to its end.
    bool ReadError() const { return m_readError; }
    // Line feeds passed so far: where the reader stands, for reports.
    int LineFeeds() const { return m_lineFeeds; }

private:
    void passed(const char *buf, int len);

    QIODevice &m_fp;
    char m_buf[kReplayLineSize + 1] = {};
    int m_length = 0;
    bool m_readError = false;
    int m_lineFeeds = 0;
};

// A line the tracker answered with another line than the one sent.
struct ReplayEcho {
    int line = 0;  // its number in the file
    QString text;  // EchoDiffersText, passwords masked
};

// "the tracker answered #B14,6 to #B14,5" (line ends left out, passwords
// masked).
QString EchoDiffersText(const QByteArray &echo, const QByteArray &sent);

struct ReplayResult {
    bool opened = false;     // false: nothing sent ("Please Select Setting File First")
    int answered = 0;        // lines the tracker answered
    int sent = 0;            // lines counted as sent (over-long ones included)
    int tooLong = 0;         // of those, lines not sent because the command line cannot carry them
    bool readError = false;  // the file could not be read to its end; replay stopped there
    // Lines the reader rules leave unsent, by their line number in the file
    // (0: none). A lone LF with more of the file after it ends the replay;
    // a last line without LF (a CR-only file is one such line) is dropped.
    int stoppedAtLine = 0;
    int unterminatedLine = 0;
    // Answered lines whose echo is not the line sent: counted as set (the
    // echo is the tracker's own form), but worth a word.
    QList<ReplayEcho> echoDiffers;
};

// The batch Save of a setting file:
//  - cannot open path: trace "PrintFile: Cannot open\r\n" (lcDlg),
//    fb.Message("Please Select Setting File First"), nothing sent;
//  - per line (ReadSettingLine, 100 bytes): length < 1 ends the replay;
//    length < 3 is skipped (no count, no pause); otherwise
//    proto.SendRawCommand(line, length) - the line keeps its own CR LF, so
//    the tracker sees it followed by CR LF twice; answered: status and trace
//    (lcDlg) "Command-%d: %s" with the answered count and the line (B01/B10
//    passwords masked); sent += 1; PauseMs(100);
//  - a line longer than CProtocol::kMaxRaw (98 bytes with its line end) is
//    not sent, not split: the rest of it up to its line feed is skipped, it
//    counts as sent and not answered, no pause, status "Command line %d too
//    long - not sent";
//  - at the end "%d out of %d Command Strings Set" (answered, sent);
//  - a read error: status "Setting file read error - replay stopped: %d out
//    of %d Command Strings Set".
// progress gets (lines done, total lines to send) - the file is counted
// first; lines done includes over-long ones.
ReplayResult RunReplay(CProtocol &proto, IPageFeedback &fb, const QString &path, const BatchProgress &progress = {});
// The same on an open device (read from its current position). The total
// for progress is counted only when the device is not sequential.
ReplayResult RunReplay(CProtocol &proto, IPageFeedback &fb, QIODevice &fp, const BatchProgress &progress = {});

// "Command-%d: %s" as the status line and the trace show it.
QString ReplayCommandText(int number, const char *line, int length);
