// The GPRS page without widgets: server settings (transport, server, APN,
// tracker ID) and the timing upload, read from and written to the tracker.
// Two models take no transport, server or tracker ID; they are told by the
// first five characters of their firmware version.
#pragma once

#include "pagelogic.h"

#include <QString>

class CGPRSParaLogic : public CPageLogic
{
public:
    // Only the first five characters count, but the identity reads only
    // when the whole version fits.
    static constexpr int kVerSize = 100;

    CGPRSParaLogic(CProtocol &proto, IPageFeedback &fb);

    // Exchanged with the controls.
    // 1002 transport, as the box's selection: 0 "Close" (no server), 1
    // "TCP", 2 "UDP"; -1 (no selection) until read or chosen, and for a
    // transport the tracker reports that is neither.
    int transport = -1;
    QString svr;         // 1005 server address
    int port = 0;        // 1004
    QString apn;         // 1006
    QString apn_name;    // 1007
    QString apn_pwd;     // 1008
    QString tracker_id;  // 1009, shown only
    int moving = 0;      // 1011 moving interval, s
    int stop = 0;        // 1014 stop interval, s

    // 1 when the tracker takes transport, server and tracker ID; set by the
    // model check at the start of every server Read, server Save and export.
    int svr_support = 1;

    // Reads the firmware version and sets svr_support.
    void ModelCheck();
    // True for a firmware version naming a model without server support.
    static bool IsModelWithoutServer(const char *ver);

    void ServerRead();  // 1019
    void ServerSave();  // 1015
    void TimingRead();  // 1020
    void TimingSave();  // 1021

    // B02, B00 (server models only), B01 and B03 lines as just read.
    int ExportSettings(char *buf, int cap) override;

private:
    bool PortCheck();
};
