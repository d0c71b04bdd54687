// The System Info page without widgets: identity and battery of the
// tracker, clearing its blind data, restoring its factory defaults.
#pragma once

#include "pagelogic.h"

#include <QString>

class CSysInfoLogic : public CPageLogic
{
public:
    CSysInfoLogic(CProtocol &proto, IPageFeedback &fb);

    // Exchanged with the controls, in this order.
    QString fw;          // 1050 firmware version
    QString hw;          // 1044 hardware version
    QString imei;        // 1045
    QString sn;          // 1046 serial number
    QString battery;     // 1054, e.g. "3.7V, 85%, Not Charging"; empty when not reported
    int gprs_blind = 0;  // 1055
    int sms_blind = 0;   // 1056

    // The battery text for a voltage in tenths of a volt, a percentage and
    // the tracker's charging words.
    static QString BatteryText(int bat_pwr, int per, const char *charging);

    void Read();            // 1010
    void Clear();           // 1014 clear blind data
    void FactoryDefault();  // 1011
};
