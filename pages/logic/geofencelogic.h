// The four circular geo-fences of the "Geo Fence" tab: read, save and the
// page's share of the batch export. No widgets; the page maps its controls
// to the members below.
#pragma once

#include "pagelogic.h"

#include <QString>

class CGeoFenceLogic : public CPageLogic
{
public:
    static constexpr int kFences = 4;
    // A cleaned lat/lng text travels through a 40-byte transfer buffer.
    static constexpr int kLatLngBuf = 40;

    struct Fence {
        QString latlng = QStringLiteral("0.0,0.0");  // as typed: latitude, comma, longitude
        int radius = 0;                              // metres
        int enter = 1;                               // alarm on entering
        int exit = 1;                                // alarm on leaving
    };

    CGeoFenceLogic(CProtocol &proto, IPageFeedback &fb) : CPageLogic(proto, fb) {}

    // fence[0] is "Geo #1".
    Fence fence[kFences];

    // Asks for fences 1 to 4 and shows them. A fence that got no answer
    // keeps its values. No status text unless requests went unanswered.
    void Read();
    // Sends the four fences as the controls hold them, spaces dropped from
    // the lat/lng texts.
    void Save();
    // Read, then one set line per fence. Stops at the first line that does
    // not fit cap, so the export never holds a later fence without an
    // earlier one.
    int ExportSettings(char *buf, int cap) override;
    QList<RequestFill> ReadFills() const override;

    // One fence at a time (number 1 to 4), as Read and the export take them
    // (a read-back asks for some only). ReadFence asks the tracker for it;
    // FormatFence writes its set line at buf (cap bytes free) and returns
    // the characters written, 0 when no line can carry its centre (the
    // Format's refusal names it), -1 with nothing written when the line
    // does not fit cap.
    void ReadFence(int number);
    int FormatFence(int number, char *buf, int cap) const;

    // The lat/lng text as Save sends it: every space dropped. False (and
    // out untouched) when the result does not fit the transfer buffer.
    static bool CleanLatLng(const QString &text, char (&out)[kLatLngBuf]);
};
