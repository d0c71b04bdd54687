// SMS Header: the text the tracker puts at the head of each alarm's SMS
// (B26), one per alarm kind.
#pragma once

#include "alarmkinds.h"
#include "pagelogic.h"

#include <QString>

class CSMSHeaderLogic : public CPageLogic
{
public:
    CSMSHeaderLogic(CProtocol &proto, IPageFeedback &fb) : CPageLogic(proto, fb) {}

    QString sos;
    QString low_battery;
    QString no_movement;
    QString tilt;
    QString fall_down;
    QString enter_fence;
    QString exit_fence;

    // One alarm kind: its number on the wire and its member; its name is
    // the alarm kind's own.
    struct Kind {
        int code;
        QString CSMSHeaderLogic::*text;
        QString Label() const { return QString::fromLatin1(AlarmKindName(code)); }
    };
    // Read asks in number order; Save and the export go top to bottom on
    // the page, so Enter Fence (34) comes before Exit Fence (33).
    static const Kind kReadOrder[7];
    static const Kind kSaveOrder[7];

    void Read();
    void Save();
    int ExportSettings(char *buf, int cap) override;
    QList<RequestFill> ReadFills() const override;

    // One kind at a time, as Read and the export take them (a read-back
    // asks for some only): asks the tracker for its header, or forms its set
    // line from the member at buf (cap bytes free; 0 when the Format refuses).
    void ReadHeader(const Kind &k);
    int FormatHeader(const Kind &k, char *buf, int cap) const;
};
