// Phone Call page without widgets: incoming-call reminder and who may call
// in, auto answer, SOS dial interval, volumes, the favourite contact and the
// three SOS numbers with their rights (B72, B73, B74, B75, B32, B11, B31).
#pragma once

#include "families.h"
#include "pagelogic.h"

#include <QString>

class CPhoneCallLogic : public CPageLogic
{
public:
    // Bytes of a number buffer on Save: at most 31 dialable characters.
    static constexpr int kNumberBuf = 32;

    static constexpr const char *kSaving = "Wrting All Phone Call Parameters...";
    static constexpr const char *kSaved = "Wrting All Phone Call Parameters... Done";

    CPhoneCallLogic(CProtocol &proto, IPageFeedback &fb) : CPageLogic(proto, fb) {}

    // The dialable part of a typed number: leading blanks skipped, one "+"
    // kept, then digits up to the first other character; the rest dropped.
    // buf (cap bytes, zero-filled by the caller) receives it terminated.
    // Returns its length, or -1 when it needs more than cap - 1 bytes (buf
    // then holds nothing usable and must not be sent).
    static int FilterNumber(const char *text, int length, char *buf, int cap);

    // Set by a Read from the tracker and by a Save from reminder_sel; -1
    // (nothing selected) until then. An export writes it as read, also a
    // type outside the list.
    int reminder_type = -1;
    // Exchanged with the page's controls.
    int reminder_sel = -1;  // 1070 reminder type as the box's selection, -1: none
    QString favcaller;      // 1055
    int all_in = 0;         // 1037 "All Number Can Call in"
    int pick = 0;           // 1038 "Auto Answer Incomming Call"
    int interval = 0;       // 1054 SOS dial interval, seconds
    int speaker = 0;        // 1057 %
    int mic = 0;            // 1058 %
    int fix = 0;            // 1059 "Fixed Use of self-define Volume"
    QString sos[3];         // 1051, 1052, 1053
    int two_way[3] = {};    // 1039, 1042, 1046 "Tow-way Answer"
    int monitor[3] = {};    // 1040, 1044, 1047 "Monitor Answer"
    int pos_sms[3] = {};    // 1041, 1045, 1049 "Position SMS"

    void Read();
    void Save();
    int ExportSettings(char *buf, int cap) override;
    QList<RequestFill> ReadFills() const override;

    // The rights of SOS number 1 to 3, as Read and the export take them (a
    // read-back asks for some only): ReadSOSFlags asks the tracker, starting
    // from the number's own flags; FormatSOSFlags writes its set line at buf
    // (cap bytes free) and returns the characters written.
    void ReadSOSFlags(int number);
    int FormatSOSFlags(int number, char *buf, int cap) const;

    // The page's families one at a time, by code: Read goes through
    // kReadCodes, the export then formats kExportCodes; a read-back takes
    // only the codes it wants, in the same orders. "B31" stands for the
    // rights of all three numbers (ReadSOSFlags/FormatSOSFlags take one).
    static constexpr auto kReadCodes = ReadCodes<PageId::PhoneCall>();  // families.h
    static constexpr const char *kExportCodes[] = {"B11", "B31", "B75", "B73", "B74", "B72", "B32"};
    void ReadFamily(const char *code);
    int FormatFamily(const char *code, char *buf, int cap) const;
};
