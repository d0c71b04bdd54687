// What the tracker does for each alarm kind (the "Alarm Action" tab): read,
// save and the page's share of the batch export. No widgets; the page maps
// its seventy check boxes to check[][] below.
#pragma once

#include "alarmkinds.h"
#include "pagelogic.h"

#include <array>

class CAlarmLogic : public CPageLogic
{
public:
    static constexpr int kKinds = kAlarmKindCount;
    static constexpr int kFlags = 10;
    // Alarm numbers in the order of every read, save and export: number order.
    static constexpr std::array<int, kKinds> kCodes = AlarmKindCodes();

    // Flag order, also the digit order on the wire.
    enum Flag { GPRS, SMS1, TwoWay1, M1, SMS2, TwoWay2, M2, SMS3, TwoWay3, M3 };

    CAlarmLogic(CProtocol &proto, IPageFeedback &fb) : CPageLogic(proto, fb) {}

    // The boxes as shown, by kind (kCodes order) and flag. All unchecked at
    // first.
    int check[kKinds][kFlags] = {};
    // The values last exchanged with the tracker for each kind, and whether
    // there are any: until a kind was read or saved successfully its record
    // holds nothing the tracker said.
    int record[kKinds][kFlags] = {};
    bool known[kKinds] = {};

    // Index of an alarm number in kCodes, -1 for none.
    static int KindIndex(int code);

    // Reads every kind and shows its record; a kind that got no usable
    // answer shows its last known record, or keeps its boxes when it has
    // none yet.
    void Read();
    // Sends every kind as its boxes stand, all-unchecked kinds included.
    void Save();
    // Read, then one line per kind. A kind whose actions were never learnt
    // is left out rather than exported as "no action": replaying that would
    // switch off the target's alarms. Stops at the first line that does not
    // fit cap.
    int ExportSettings(char *buf, int cap) override;
    QList<RequestFill> ReadFills() const override;

    // One kind at a time (index into kCodes), as Read and the export take
    // them (a read-back asks for some only): ReadKind asks the tracker for
    // its record and shows it when known; FormatKind writes its set line at
    // buf (cap bytes free) and returns the characters written (0: no room),
    // or -1 for a kind never learnt, which has no line.
    void ReadKind(int k);
    int FormatKind(int k, char *buf, int cap) const;
};
