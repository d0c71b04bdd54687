// Main Parameter page without widgets: SMS time zone and password, the
// GPS/WiFi order, three button behaviours and the motion-sensor
// sensitivities (B14, B10, B71, B70, B29).
#pragma once

#include "families.h"
#include "pagelogic.h"

#include <QString>

class CSysParaLogic : public CPageLogic
{
public:
    // The SMS password a fresh page shows comes from the user's settings
    // under this key (QSettings of the application); without a usable value
    // it is kDefaultPassword.
    static constexpr const char *kPasswordKey = "sms/defaultPassword";
    static constexpr const char *kDefaultPassword = "482916";
    // A configured value is used when it is 1 to 92 printable ASCII
    // characters (what one B10 line carries); anything else is ignored.
    static QString ConfiguredPassword();
    // An order as the page keeps it: a mode of the list (0 to 3), or -1 for
    // anything else, which selects nothing.
    static int OrderOrNone(int mode);

    static constexpr const char *kSaving = "Wrting All Main Parameters...";
    static constexpr const char *kSaved = "Wrting All Main Parameters... Done";

    CSysParaLogic(CProtocol &proto, IPageFeedback &fb);

    // Exchanged with the page's controls.
    int zone = 0;          // 1020 SMS time zone, hours
    QString pwd;           // 1025 SMS password
    int hangup = 0;        // 1038 "Hang Up by SOS Button"
    int pwroff = 0;        // 1039 "Disable Shut Down By PWR Button"
    int long_v = 0;        // 1037 "Ring for Long-press SOS/CAL Button"
    int move_stop = 0;     // 1043 move/stop sensitivity
    int reset_motion = 0;  // 1051 reset-on-motion sensitivity
    // 1042 GPS/WiFi order: the mode, 0 to 3, as the order box's selection;
    // -1 (no selection) until chosen or read, and for an order outside the list.
    int gps_wifi_seq = -1;

    // 1 until the page has been shown once.
    int first_show = 1;

    // Each time the page is shown: the first time, an order that is still
    // unset becomes "Mode 0: GPS Only", so a Save never sends an order
    // nobody chose. An order already set (by an export that read the
    // tracker) is left alone.
    void FirstShow();

    void Read();
    void Save();
    int ExportSettings(char *buf, int cap) override;
    QList<RequestFill> ReadFills() const override;

    // The page's families one at a time, by code: Read goes through
    // kReadCodes, the export then formats kExportCodes; a read-back takes
    // only the codes it wants, in the same orders.
    static constexpr auto kReadCodes = ReadCodes<PageId::MainParameter>();  // families.h
    static constexpr const char *kExportCodes[] = {"B14", "B10", "B70", "B71", "B29"};
    void ReadFamily(const char *code);
    int FormatFamily(const char *code, char *buf, int cap) const;

private:
    // The password as it goes on the wire, or empty with *why set when it
    // cannot go (a line break would split the command line).
    QByteArray wirePassword(QString *why) const;
};
