#include "sysinfologic.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace {
// Room for any field of a 99-byte answer line, so no identity text is cut.
constexpr int kIdSize = CProtocol::kBufSize;
constexpr int kChargingSize = 32;
// Marks a battery figure the tracker did not deliver.
constexpr int kUnset = INT_MIN;
}  // namespace

CSysInfoLogic::CSysInfoLogic(CProtocol &proto, IPageFeedback &fb) : CPageLogic(proto, fb) {}

QString CSysInfoLogic::BatteryText(int bat_pwr, int per, const char *charging)
{
    const char *state = charging && strlen(charging) >= 2 ? charging : "Not Charging";
    // Split the magnitude so a (nonsensical) negative voltage keeps its sign
    // in front instead of inside the decimals; 64-bit for INT_MIN.
    const long long v = bat_pwr;
    const long long mag = v < 0 ? -v : v;
    return QStringLiteral("%1%2.%3V, %4%, %5")
        .arg(v < 0 ? QStringLiteral("-") : QString())
        .arg(mag / 10)
        .arg(mag % 10)
        .arg(per)
        .arg(QString::fromLatin1(state));
}

void CSysInfoLogic::Read()
{
    const CProtocol::Stats snap = Snapshot();

    char fw_buf[kIdSize] = {}, hw_buf[kIdSize] = {}, imei_buf[kIdSize] = {}, sn_buf[kIdSize] = {};
    proto.ReadSysInfo(fw_buf, hw_buf, imei_buf, sn_buf);
    fw = QString::fromLatin1(fw_buf);
    hw = QString::fromLatin1(hw_buf);
    imei = QString::fromLatin1(imei_buf);
    sn = QString::fromLatin1(sn_buf);

    char charging[kChargingSize] = {};
    battery.clear();
    int bat_pwr = kUnset, per = kUnset;
    proto.ReadBatteryInfo(&bat_pwr, &per, charging);
    // Without both figures there is nothing true to show.
    if (bat_pwr != kUnset && per != kUnset)
        battery = BatteryText(bat_pwr, per, charging);

    ReportRead(snap);
    fb.UpdateData(false);
}

void CSysInfoLogic::Clear()
{
    fb.UpdateData(true);
    const CProtocol::Stats snap = Snapshot();
    proto.SetCSV(gprs_blind, sms_blind);
    // Silent when the tracker echoed; a missing echo is worth saying.
    ShowDone(snap, QString());
}

void CSysInfoLogic::FactoryDefault()
{
    if (!fb.Question(
            QStringLiteral(
                "Reset All Parameters to Factory Default? Click OK to Continue. \r\n\r\n"
                "Note the Factory Default Parameters Can't Refresh Automatically, Click \"Read\" to Check Them."),
            QStringLiteral("Factory Setting")))
        return;
    const CProtocol::Stats snap = Snapshot();
    proto.SetDefault();
    ShowDone(snap, QStringLiteral("All Device Parameters Have Been Set to Factory Mode"));
}
