// The tracker's command layer: one command line out, one answer line back.
// Every catalogue operation is a few lines on the exchange helpers below.
#pragma once

#include "answerform.h"
#include "answerscan.h"
#include "fields.h"
#include "serialport.h"
#include "setlimits.h"
#include "settingline.h"
#include "textdest.h"

#include <QLoggingCategory>
#include <QStringList>

#include <atomic>
#include <deque>
#include <cstdarg>
#include <functional>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcProtocol)
Q_DECLARE_LOGGING_CATEGORY(lcDlg)

class CProtocol : public CSerialPort
{
public:
    static constexpr int kBufSize = 100;  // tx_buf and rx_buf
    static constexpr int kMaxLine = 99;   // a formatted command line, CR LF included
    static constexpr int kMaxRaw = 98;    // a raw line before the appended CR LF

    CProtocol();
    ~CProtocol();

    int OpenPort(const char *port_name, int baud_rate);
    void ClosePort();
    int IsPortOpen() const { return m_portOpen; }

    // Collects one answer: bytes before the start character are dropped, the
    // end character closes it. Keeps at most cap - 1 bytes; the rest of an
    // over-long line is read and dropped so the next exchange stays in step.
    int ReceiveAnswer(char *buf, int cap, int timeout_s, char start = '#', char end = '\r');
    // The answer a command line asks for: "#" and the family code ("#B14"
    // for "#B14,5" and for "#C04,B14"; "#C02" for "#C02"). Empty when the
    // line is no command of that form (then any answer line is taken).
    // Every exchange takes only a line that starts with it followed by ","
    // or CR; other lines are the tracker's own and are skipped. A line
    // that never gets its CR counts as no answer.
    static QByteArray ExpectedAnswer(const char *line, int length);
    // A read request for one entry of an indexed family ("#C04,B19,3")
    // takes only an answer that repeats its index ("#B19,3,..."; for the
    // server, "#B00,0" too, the tracker's "no server"): a line with another
    // index is skipped like any line of the tracker's own. false when the
    // line is no such request.
    static bool ExpectedIndex(const char *line, int length, int *index);
    // Sends text + CR LF as it stands; 1 when an answer came. Refuses (0,
    // nothing sent) an empty text or one longer than kMaxRaw.
    // answer, when given, receives the answer line (without its line end).
    int SendRawCommand(const char *text, int length, QByteArray *answer = nullptr);

    // Exchange statistics, so callers can tell "sent" from "answered".
    struct Stats {
        int exchanges = 0;      // lines written and waited for
        int unanswered = 0;     // of those, the ones that got no byte back
        int formatRefused = 0;  // Format lines refused: too long, no room, or a line break inside
    };
    // The Format lines refused since the last call, with why: lets an export
    // name the value that keeps it from writing the file.
    struct FormatRefusal {
        QByteArray line;  // as formatted (cut at the command line's size)
        LineFault fault;
    };
    std::vector<FormatRefusal> TakeFormatRefusals();
    Stats GetStats() const { return m_stats; }
    // The entries whose exchange got no answer since snap, oldest first,
    // named by the answer they waited for: "B36", "B19,3" for an indexed
    // read ("#C04,B19,3"), "S02". Lets a caller tell which family's values
    // did not come from the tracker. The most recent kKeptUnanswered are
    // kept; older ones are no longer listed.
    static constexpr int kKeptUnanswered = 256;
    QStringList UnansweredSince(const Stats &snap) const;
    // Called after every exchange with the stored byte count (0: no answer).
    void SetExchangeObserver(std::function<void(int)> observer) { m_observer = std::move(observer); }
    // A cancelled protocol sends nothing and waits for nothing: every
    // exchange ends at once as unanswered until ResetCancel. Lets a batch
    // run stop in the middle of a page's sequence.
    void Cancel() { m_cancelled = true; }
    void ResetCancel() { m_cancelled = false; }
    bool IsCancelled() const { return m_cancelled; }

    // Answer text safe for a trace or a screen: the secret fields
    // (secretfields.h) up to the line end are replaced by asterisks; an
    // empty secret and the line end stay.
    static QByteArray MaskSecrets(const char *text, int length);

    // ---- shared exchange helpers -------------------------------------
    enum class Trace { Answer, Secret };

    // What a read takes from its answer: called with the complete answer
    // line of the expected code (and index), it says whether the line holds
    // the family's fields in their form and values its destinations can
    // hold. It only looks; the read writes its destinations once the
    // exchange has taken the answer. Holds a reference to the callable.
    class AnswerParse
    {
    public:
        template <class F>
        AnswerParse(const F &f)
            : m_obj(&f),
              m_call([](const void *o, const AnswerFields &a) { return bool((*static_cast<const F *>(o))(a)); })
        {}
        bool operator()(const AnswerFields &a) const { return m_call(m_obj, a); }

    private:
        const void *m_obj;
        bool (*m_call)(const void *, const AnswerFields &);
    };

    // One set command as its family writes it (printf rules into a 100-byte
    // tx_buf), built once for the family's Set to send and its Format to
    // write. length is what the formatting asked for: negative or above
    // kMaxLine when the line did not fit, text then holds its cut start.
    struct CommandLine {
        char text[kBufSize] = {};
        int length = -1;
    };
    static CommandLine MakeLine(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

    // Formats a line (printf rules) into a 100-byte tx_buf, purges, writes,
    // zero-fills rx and receives. Returns the stored count, or -1 when the
    // line did not fit and nothing was sent. rx must hold kBufSize bytes.
    int Request(char *rx, int timeout_s, const char *fmt, ...) __attribute__((format(printf, 4, 5)));
    // The Read pattern: Request, and the answer must pass parse. An answer
    // that does not (traced "Unparsed"), one longer than rx holds, and one
    // with a second line of its code (and index) already behind it, asked
    // once more and still two ("Ambiguous"), count as no answer: rx
    // zero-filled, 0 returned, unanswered in the stats, as for silence.
    int Query(char *rx, int timeout_s, AnswerParse parse, const char *fmt, ...) __attribute__((format(printf, 5, 6)));
    // A Query whose answer is count numbers from field 1 on, every one a
    // number; values[0..count) holds them when the answer came (result > 0).
    int QueryNumbers(char *rx, int timeout_s, int *values, int count, const char *fmt, ...)
        __attribute__((format(printf, 6, 7)));
    // The Set pattern: Request, then the trace line "<trace_fmt>" with count
    // and answer. 0 when the line did not fit, else 1.
    int SetCommand(int timeout_s, const char *trace_fmt, Trace mode, const char *fmt, ...)
        __attribute__((format(printf, 5, 6)));
    // The same for a family's built line (the one its Format writes).
    int SetCommand(int timeout_s, const char *trace_fmt, Trace mode, const CommandLine &line);
    // Writes one trace line made of trace_fmt ("...[%d]:%s") with count and
    // answer text (empty text for Trace::Secret).
    void TraceAnswer(const char *trace_fmt, int count, const char *rx, Trace mode = Trace::Answer);
    // The Format pattern: the line into buf, or nothing (0) when it does not
    // fit cap (with its terminator) or the command line.
    // Counts refusals, so an export can tell that a line is missing.
    int FormatLine(char *buf, int cap, const char *fmt, ...) __attribute__((format(printf, 4, 5)));
    // The same for a family's built line (the one its Set sends).
    int FormatLine(char *buf, int cap, const CommandLine &line);
    // Copies a text into a destination, cut to its room, zero-terminated.
    static void CopyText(TextDest dest, const char *src, int length);
    // Pause without CPU on the port's line; the window keeps painting.
    void PauseMs(int ms) { Pause(ms); }

    // ---- the command families -------------------------------------------
    // Which families there are, their pages and entries: families.h.
    //
    // What a Read or Get returns is the tracker interface's, kept as it is:
    // 1 once its request went out, also when no answer came (silence leaves
    // the destinations as they were); 0 for an absent destination, a line
    // that cannot be formed, or where a row below says so. Three reads
    // return 0 for silence instead: GetSOSInterval (B73), ReadLicenseType
    // (F02) and ReadBuzCtrl (F01); and ReadLEDCtrl (B94) writes its 0. So a
    // caller tells silence by the exchange statistics (GetStats,
    // UnansweredSince), never by the result.
    //
    // Trace texts are the interface's own too, also where they do not
    // follow the function's name: ReadBatteryInfo traces "ReadSysInfoEcho",
    // ReadParkingTime "ReadParkingEcho", ReadIdlingTime "ReadIdlingEcho",
    // ReadSPD "ReadSpdEcho", ReadBuzCtrl under the LED's "ReadLEDCtrlEcho".
    // The family tests hold each function to its text.

    // ---- device and system commands ----------------------------------
    // C02 identity: fields imei, sn, fw, hw by position, all four required;
    // any destination may be absent.
    int ReadSysInfo(TextDest fw, TextDest hw, TextDest imei, TextDest sn);
    // C03 battery: volts (tenths), percent (at most 100), charging text (at most 20 chars).
    // 0 (traced as unparsed) when the first or second field is missing.
    int ReadBatteryInfo(int *bat_pwr, int *per, TextDest charging);
    int SetDefault();                           // B91 factory defaults, 6 s
    int SetCSV(int gprs_blind, int sms_blind);  // B17 blind-data mask: a flag counts only when == 1
    // Tracker ID: read as S02 (200 ms pause, 2 s), written as B09.
    int ReadGID(TextDest gid);
    int SetGID(const char *gid);
    // ---- network and reporting commands -------------------------------
    // B00 server: number 1 or 2; no address sends the no-server line.
    int SetSVR(int num, const char *svr, int port);
    int ReadSVR(int num, TextDest svr, int *port);
    // Writes the no-server line for an address of one character or less.
    int FormatSVR(char *buf, int cap, int num, const char *svr, int port);
    // B01 access point; traces never show the answer (it holds the password).
    int SetAPN(const char *apn, const char *apn_name, const char *apn_pwd);
    int ReadAPN(TextDest apn, TextDest apn_name, TextDest apn_pwd);
    int FormatAPN(char *buf, int cap, const char *apn, const char *apn_name, const char *apn_pwd);
    // B02 transport: 1 UDP, 0 TCP.
    int SetNetMode(int mode);
    int ReadNetMode(int *mode);
    int FormatNetMode(char *buf, int cap, int mode);
    // B03 report intervals in seconds: moving, stop.
    int SetGTI(int moving, int stop);
    int ReadGTI(int *moving, int *stop);
    int FormatGTI(char *buf, int cap, int moving, int stop);
    // ---- main-parameter commands --------------------------------------
    // B10 SMS password; a read delivers exactly its first 6 characters
    // (zero-padded); traces never show the answer.
    int SetPWD(const char *pwd);
    int ReadPWD(TextDest pwd);
    int FormatPWD(char *buf, int cap, const char *pwd);
    // B14 time zone in hours; the Set refuses values outside -12..12.
    int SetZone(int zone);
    int ReadZone(int *zone);
    int FormatZone(char *buf, int cap, int zone);
    // B70 key functions, flags sent and read as 0/1; Get destinations optional.
    int SetKeyFunc(int hangup, int pwroff, int long_v);
    int GetKeyFunc(int *hangup, int *pwroff, int *long_v);
    int FormatKeyFunc(char *buf, int cap, int hangup, int pwroff, int long_v);
    // B71 positioning order 0..3.
    int SetGPSWIFISeq(int gps_wifi_seq);
    int GetGPSWIFISeq(int *gps_wifi_seq);
    int FormatGPSWIFISeq(char *buf, int cap, int gps_wifi_seq);
    // B29 motion sensitivity: move/stop, reset-on-motion.
    int SetAccLevel(int move_stop, int reset_motion);
    int GetAccLevel(int *move_stop, int *reset_motion);
    int FormatAccLevel(char *buf, int cap, int move_stop, int reset_motion);
    // ---- phone commands -----------------------------------------------
    // B11 SOS numbers. The Read takes the first two up to their comma (at most
    // kMaxSosNumber characters, else no answer) and the third as far as its
    // digits go; 0 (traced as unparsed) when a comma is missing. The Format
    // keeps only leading digits.
    static constexpr int kMaxSosNumber = ReadLimits::kSosNumber;
    int SetSOS(const char *sos1, const char *sos2, const char *sos3);
    int ReadSOS(TextDest sos1, TextDest sos2, TextDest sos3);
    int FormatSOS(char *buf, int cap, const char *sos1, const char *sos2, const char *sos3);
    // B31 what SOS number 1..3 may do: record of three ints two_way, monitor,
    // pos_sms. Set sends 1 only for a flag equal to 1; Format sends as given.
    int SetSOSFlag(int index, const int *record);
    int ReadSOSFlag(int index, int *record);
    int FormatSOSFlag(char *buf, int cap, int index, const int *record);
    // B72 incoming-call reminder type 0..3 and the all-numbers flag (optional on read).
    int SetCallReminder(int type, int all_in);
    int GetCallReminder(int *type, int *all_in);
    int FormatCallReminder(char *buf, int cap, int type, int all_in);
    // B73 SOS dial interval in seconds. The Get returns 0 when no answer came
    // and traces only that case.
    int SetSOSInterval(int seconds);
    int GetSOSInterval(int *seconds);
    int FormatSOSInterval(char *buf, int cap, int seconds);
    // B74 auto answer flag.
    int SetAutoPick(int pick);
    int ReadAutoPick(int *pick);
    int FormatAutoPick(char *buf, int cap, int pick);
    // B75 favourite caller; read up to the first white space.
    int SetFavCaller(const char *favcaller);
    int ReadFavCaller(TextDest favcaller);
    int FormatFavCaller(char *buf, int cap, const char *favcaller);
    // B32 self-defined volume in percent; fix is a flag (optional on read).
    int SetVol(int speaker, int mic, int fix);
    int GetVol(int *speaker, int *mic, int *fix);
    int FormatVol(char *buf, int cap, int speaker, int mic, int fix);
    // ---- motion, alarm, header and fence commands -----------------------
    // B36 fall down. Read destinations optional; pre_a and alm_t read as 0
    // while the detector is off.
    int SetFallDown(int en, int pre_a, int alm_t, int rom, int acc, int pre_delay);
    int GetFallDown(int *en, int *pre_a, int *alm_t, int *rom, int *acc, int *pre_delay);
    int FormatFallDown(char *buf, int cap, int en, int pre_a, int alm_t, int rom, int acc, int pre_delay);
    // B35 tilt; rom carries bit 0 reset-on-motion, bit 1 reset-on-angle.
    int SetTilt(int en, int angle, int pre_a, int alm_t, int rom, int rstcog, int pre_delay);
    int GetTilt(int *en, int *angle, int *pre_a, int *alm_t, int *rom, int *rstcog, int *pre_delay);
    int FormatTilt(char *buf, int cap, int en, int angle, int pre_a, int alm_t, int rom, int rstcog, int pre_delay);
    // B76 no movement: two windows (time, "hh:mm" start and end), weekday mask
    // (bit d = weekday digit d, -1 every day), pre-alarm duration and delay.
    int SetNoMovement(int time1, const char *nm1_start, const char *nm1_end, int time2, const char *nm2_start,
                      const char *nm2_end, int wday, int pre_dur, int pre_delay);
    int ReadNoMovement(int *time1, TextDest nm1_start, TextDest nm1_end, int *time2, TextDest nm2_start,
                       TextDest nm2_end, int *wday, int *pre_dur, int *pre_delay);
    int FormatNoMovement(char *buf, int cap, int time1, const char *nm1_start, const char *nm1_end, int time2,
                         const char *nm2_start, const char *nm2_end, int wday, int pre_dur, int pre_delay);
    // B23 actions of one alarm code: record of ten ints (GPRS, then SMS,
    // two-way, monitor for SOS numbers 1, 2, 3). Code 0 or no record sends
    // the short lines; the Read gives SOS #2 and #3 the actions of #1 when
    // the answer omits their groups.
    int SetSAL(int code, const int *record);
    int ReadSAL(int code, int *record);
    int FormatSAL(char *buf, int cap, int code, const int *record);
    // B26 SMS header of one alarm code; the header runs to the line end and
    // may hold commas.
    int SetSMSTip(int code, const char *header);
    int ReadSMSTip(int code, TextDest header);
    int FormatSMSTip(char *buf, int cap, int code, const char *header);
    // B19 geo-fence: centre latlng as "lat,lng"; no radius or no flag clears
    // the fence. An EMPTY fence reads as 0 / 0 / 0 / "0.0,0.0".
    int SetGoc(int fence, int radius, int enter, int exit, const char *latlng);
    int GetGoc(int fence, int *radius, int *enter, int *exit, TextDest latlng);
    int FormatGoc(char *buf, int cap, int fence, int radius, int enter, int exit, const char *latlng);
    // ---- further command families --------------------------------------
    // B04, B05, B07, B22, B33: one value each. SetCog refuses a course above
    // 360; FormatCog writes any value.
    int SetRoamGTI(int value);
    int ReadRoamGTI(int *value);
    int FormatRoamGTI(char *buf, int cap, int value);
    int SetDST(int value);
    int ReadDST(int *value);
    int FormatDST(char *buf, int cap, int value);
    int SetCog(int value);
    int ReadCog(int *value);
    int FormatCog(char *buf, int cap, int value);
    int SetParkingTime(int value);
    int ReadParkingTime(int *value);
    int FormatParkingTime(char *buf, int cap, int value);
    int SetIdlingTime(int value);
    int ReadIdlingTime(int *value);
    int FormatIdlingTime(char *buf, int cap, int value);
    // B06: arguments and destinations in the reverse of the wire order
    // (second field first).
    int SetMLA(int second, int first);
    int ReadMLA(int *second, int *first);
    // B08: buz is a flag; its Read destination is optional.
    int SetSPD(int value, int buz);
    int ReadSPD(int *value, int *buz);
    int FormatSPD(char *buf, int cap, int value, int buz);
    // B15: Set refuses a first value above 2.
    int SetSLP(int value1, int value2);
    int ReadSLP(int *value1, int *value2);
    int FormatSLP(char *buf, int cap, int value1, int value2);
    // B16
    int SetSOD(int value1, int value2);
    int ReadSOD(int *value1, int *value2);
    // B18: indexed by input; an answer for another input is skipped.
    int SetInputMode(int input, int mode);
    int ReadInputMode(int input, int *mode);
    int FormatInputMode(char *buf, int cap, int input, int mode);
    // B21
    int SetFDA(int value1, int value2);
    int ReadFDA(int *value1, int *value2);
    int FormatFDA(char *buf, int cap, int value1, int value2);
    // B24: entries 1 to 6; the text is read up to the first white space.
    int SetAN(int entry, const char *text);
    int ReadAN(int entry, TextDest text);
    // B27, B28: Read destinations optional.
    int SetHDA(int spd, int chktmr);
    int ReadHDA(int *spd, int *chktmr);
    int FormatHDA(char *buf, int cap, int spd, int chktmr);
    int SetHDB(int spd, int chktmr);
    int ReadHDB(int *spd, int *chktmr);
    int FormatHDB(char *buf, int cap, int spd, int chktmr);
    // B94: a flag sent as 1 only for the value 1. The Read always writes its
    // destination: 0 when no answer came.
    int SetLEDCtrl(int value);
    int ReadLEDCtrl(int *value);
    int FormatLEDCtrl(char *buf, int cap, int value);
    // F02: a comma-separated list of licence type codes, sent as given
    // (absent or length 0: an empty list). The Read returns 0 when no answer
    // came.
    int SetLicenseType(const char *list, int length);
    int ReadLicenseType(TextDest list);
    int FormatLicenseType(char *buf, int cap, const char *list, int length);
    // F01: buz_flag travels inverted (wire buz_internal = 0 when it is 1).
    // Read destinations optional; the Read returns 0 when no answer came.
    int SetBuzCtrl(int enable, int accon_tmr, int accoff_tmr, int buz_flag);
    int ReadBuzCtrl(int *enable, int *accon_tmr, int *accoff_tmr, int *buz_flag);
    int FormatBuzCtrl(char *buf, int cap, int enable, int accon_tmr, int accoff_tmr, int buz_flag);
    // ---- binary frames --------------------------------------------------
    // Frame out: 55 AA, length (high, low), command, data, 00. Answers start
    // AA 55 with the command in byte 4 (and a status in byte 5 for writes).
    static constexpr int kMaxBlock = 1024;  // data bytes of one C0 block
    void SendFrame(uint8_t cmd, const uint8_t *data, int length);
    // The first AA 55 with at least 6 bytes from it to the end; *remaining
    // gets that count. nullptr when there is none.
    static const uint8_t *FindFrame(const uint8_t *bytes, int count, int *remaining = nullptr);
    // A0: 1 when answered, 0 after 3 attempts.
    int BinPing();
    // A1: two 16-byte texts (cut to their destinations, optional) around a
    // 16-bit value (required). 1 when answered, 0 after 3 attempts.
    int BinQuery(TextDest first, int *value, TextDest second);
    // A2: sent, no answer awaited.
    void BinSignal();
    // A3: 16 bytes into dest (at most cap of them, no terminator; dest may
    // be absent). 1 when answered, 0 after 3 attempts.
    int BinRead16(uint8_t *dest, int cap);
    // C0: one attempt; 1 when acknowledged with status 0. Refuses (0, nothing
    // sent) a length above kMaxBlock or data missing for a non-zero length.
    int BinWriteBlock(int block, const uint8_t *data, int length);
    // C1: 16 bytes (padded with 16 zero bytes on the wire). 0 when data is
    // absent or after 3 attempts; 1 when acknowledged with status 0.
    int BinWrite16(const uint8_t *data);
    // Resets the tracker's line: 9600, "#RST3", then 115200. Returns the
    // result of the last rate change.
    int SendRST3();

private:
    // The answer a request line waits for: its code and, for an indexed
    // read request, the index.
    struct Expectation {
        QByteArray code;
        bool indexed = false;
        int index = 0;
    };
    int receive(char *buf, int cap, int timeout_s, char start, char end, const Expectation *expect, bool *complete,
                bool *overlong);
    // Whether a second answer line for expect, other than first (count
    // bytes), has already arrived.
    bool anotherAnswerArrived(const Expectation &expect, const char *first, int count);
    void noteUnanswered(const Expectation &expect);
    int Exchange(const char *line, int len, char *rx, int timeout_s, const AnswerParse *parse = nullptr);
    int RequestV(char *rx, int timeout_s, const AnswerParse *parse, const char *fmt, va_list ap);
    int Send(const CommandLine &line, char *rx, int timeout_s, const AnswerParse *parse);
    static CommandLine MakeLineV(const char *fmt, va_list ap);
    void traceRefused(const char *what, const char *rx, int count);

    int m_portOpen = 0;
    Stats m_stats;
    std::deque<QString> m_unansweredKeys;  // the last of them, see UnansweredSince
    int m_unansweredDropped = 0;           // older keys no longer kept
    std::vector<FormatRefusal> m_refusals;
    std::function<void(int)> m_observer;
    std::atomic<bool> m_cancelled{false};
};
