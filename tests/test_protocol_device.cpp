// Device and system commands against a scripted tracker:
// identity, battery, blind data, factory defaults and the tracker ID.
#include "cataloguefixture.h"
#include "simline.h"
#include "trackersim.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

namespace {

// Scripts a tracker reply with answer(), calls a CProtocol command on the shared proto, then
// checks the result, the bytes collected by wire(), the destinations and the lines held by
// TraceCapture. Destinations mostly start with a marker such as "keep" or -1, so an output left
// alone can be told from one that was written. wire() hands over what arrived since its last call,
// which lets the table loops expect a single request per pass. The last test does without the
// script and drives its own CProtocol against a TrackerSim over a SimLine.
class DeviceCommands : public PeerFixture
{};

TEST_F(DeviceCommands, SysInfoTakesFieldsByPosition)
{
    struct Case {
        const char *name;
        std::string answer;
        // Expected texts in wire order. "keep" means the destination was not written, while ""
        // means an empty field was stored.
        const char *imei, *sn, *fw, *hw;
    } cases[] = {
        {"complete", "#C02,861,SN01,R7-ZN-V1.2,HW2\r", "861", "SN01", "R7-ZN-V1.2", "HW2"},
        {"fewer fields are no identity", "#C02,861,SN01\r", "keep", "keep", "keep", "keep"},
        {"cut short", "#C02,861,SN0", "keep", "keep", "keep", "keep"},
        {"empty fields", "#C02,,,,\r", "", "", "", ""},
        {"no comma at all", "#C02\r", "keep", "keep", "keep", "keep"},
        {"a field longer than its buffer is no identity", "#C02," + std::string(60, '9') + ",S,F,H\r", "keep", "keep",
         "keep", "keep"},
        {"bytes above 127 pass as they are", "#C02,1,\xC3\xA9\xFF,F,H\r", "1", "\xC3\xA9\xFF", "F", "H"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        answer("#C02", c.answer);
        Guarded<32> imei("keep"), sn("keep"), fw("keep"), hw("keep");
        // The call takes fw and hw first, but the answer carries them last, so swapped arguments
        // would show here. The result is 1 for unusable answers too; the destinations tell the
        // cases apart.
        EXPECT_EQ(proto.ReadSysInfo(fw.dest(), hw.dest(), imei.dest(), sn.dest()), 1);
        EXPECT_EQ(wire(), "#C02\r\n");
        EXPECT_EQ(imei.text(), c.imei);
        EXPECT_EQ(sn.text(), c.sn);
        EXPECT_EQ(fw.text(), c.fw);
        EXPECT_EQ(hw.text(), c.hw);
        EXPECT_TRUE(imei.guardIntact() && sn.guardIntact() && fw.guardIntact() && hw.guardIntact());
    }
}

TEST_F(DeviceCommands, SysInfoModelCheckAndSilence)
{
    TraceCapture trace;
    answer("#C02", "#C02,861,SN01,R7-ZN-V1.2-LONG-FIRMWARE-NAME,HW2\r");
    Guarded<64> fw;
    EXPECT_EQ(proto.ReadSysInfo(fw.dest(), nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(fw.text(), "R7-ZN-V1.2-LONG-FIRMWARE-NAME");
    EXPECT_TRUE(fw.guardIntact());
    // The bracketed number includes the carriage return: 14 characters before the firmware field,
    // 29 for it, 4 for ",HW2" and 1 for the return make 48.
    EXPECT_EQ(trace.lines.value(0), "ReadSysInfoEcho[48]:#C02,861,SN01,R7-ZN-V1.2-LONG-FIRMWARE-NAME,HW2\r");

    answer("#C02", "");
    Guarded<32> imei("keep");
    // Null destinations are skipped, and silence still yields 1, so a caller must preset its
    // buffers to notice that nothing came.
    EXPECT_EQ(proto.ReadSysInfo(nullptr, nullptr, imei.dest(), nullptr), 1) << "silent tracker";
    EXPECT_EQ(imei.text(), "keep");
    EXPECT_EQ(trace.lines.value(1), "ReadSysInfoEcho[0]:");
}

TEST_F(DeviceCommands, BatteryInfo)
{
    struct Case {
        const char *name;
        std::string answer;
        // 0 is for a C03 line with fewer than two values; silence, another family and an overlong
        // charging text still give 1.
        int result;
        // The voltage is stored in tenths with further decimals dropped: 3.7 gives 37, 4.15 gives
        // 41 and 4 gives 40. -1 marks a value not written.
        int bat, per;
        const char *charging;
        bool traced;
        bool unparsed = false;  // traced "Unparsed" first, counts as no answer
    } cases[] = {
        {"no third field", "#C03,3.7,85\r", 1, 37, 85, "keep", true},
        {"percentage capped, second decimal ignored", "#C03,4.15,120,charging\r", 1, 41, 100, "charging", true},
        {"whole volts", "#C03,4,50,\r", 1, 40, 50, "", true},
        {"negative percentage passes", "#C03,3.8,-5,x\r", 1, 38, -5, "x", true},
        {"charging text over 20 characters is no answer", "#C03,3.7,50," + std::string(30, 'c') + "\r", 1, -1, -1,
         "keep", true, true},
        {"no comma", "#C03\r", 0, -1, -1, "keep", false, true},
        {"no second comma writes nothing", "#C03,3.9\r", 0, -1, -1, "keep", false, true},
        {"digit runs saturate", "#C03,99999999999999999999,99999999999999999\r", 1, INT_MAX, 100, "keep", true},
        {"another family", "#B14,8\r", 1, -1, -1, "keep", true},
        {"silent tracker", "", 1, -1, -1, "keep", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TraceCapture trace;
        answer("#C03", c.answer);
        int bat = -1, per = -1;
        Guarded<32> charging("keep");
        EXPECT_EQ(proto.ReadBatteryInfo(&bat, &per, charging.dest()), c.result);
        EXPECT_EQ(wire(), "#C03\r\n");
        EXPECT_EQ(bat, c.bat);
        EXPECT_EQ(per, c.per);
        EXPECT_EQ(charging.text(), c.charging);
        EXPECT_TRUE(charging.guardIntact());
        // A line of another family is traced as unsolicited before it.
        EXPECT_EQ(trace.lines.size(),
                  (c.unparsed ? 1 : 0) + (c.traced ? (c.answer.rfind("#C03", 0) == 0 || c.answer.empty() ? 1 : 2) : 0));
        // The echo must come last. An overlong charging text gives two lines, the unparsed notice
        // and then the echo, which uses the ReadSysInfoEcho name for battery reads too.
        if (c.traced) {
            EXPECT_TRUE(trace.lines.last().startsWith("ReadSysInfoEcho["));
        }
    }
}

TEST_F(DeviceCommands, BatteryInfoSmallAndAbsentDestinations)
{
    answer("#C03", "#C03,3.7,85,Charging full\r");
    // The 13 characters of the charging text do not fit here but stay below the 20 allowed in the
    // answer, so the call succeeds and only this text is emptied.
    Guarded<6> charging;
    EXPECT_EQ(proto.ReadBatteryInfo(nullptr, nullptr, charging.dest()), 1);
    EXPECT_EQ(charging.text(), "") << "a text longer than its room gives nothing";
    EXPECT_TRUE(charging.guardIntact());
    EXPECT_EQ(proto.ReadBatteryInfo(nullptr, nullptr, nullptr), 1);
}

TEST_F(DeviceCommands, SetCommandsWireAndTrace)
{
    struct Case {
        const char *name;
        // SetCSV packs its two arguments into one number, 1 for the first and 2 for the second,
        // each counted only when it is exactly 1: (0, 1) sends 2 and (2, -1) sends 0.
        std::function<int(CProtocol &)> call;
        int result;
        std::string wire;
        const char *trace;
    } cases[] = {
        {"factory default", [](CProtocol &p) { return p.SetDefault(); }, 1, "#B91\r\n", "SetDefaultEcho[7]:#B91,1\r"},
        {"both blind stores", [](CProtocol &p) { return p.SetCSV(1, 1); }, 1, "#B17,3\r\n", "CSVEcho[0]:"},
        {"SMS blind only", [](CProtocol &p) { return p.SetCSV(0, 1); }, 1, "#B17,2\r\n", "CSVEcho[0]:"},
        {"GPRS blind only", [](CProtocol &p) { return p.SetCSV(1, 0); }, 1, "#B17,1\r\n", "CSVEcho[0]:"},
        {"only the value 1 counts", [](CProtocol &p) { return p.SetCSV(2, -1); }, 1, "#B17,0\r\n", "CSVEcho[0]:"},
        {"tracker ID", [](CProtocol &p) { return p.SetGID("TRK-001"); }, 1, "#B09,TRK-001\r\n", "SetGIDEcho[0]:"},
        {"absent tracker ID", [](CProtocol &p) { return p.SetGID(nullptr); }, 0, "", nullptr},
        {"tracker ID too long for a line", [](CProtocol &p) { return p.SetGID(std::string(95, 'x').c_str()); }, 0, "",
         nullptr},
    };
    // Only this request gets a scripted reply. The other commands that are sent meet silence,
    // trace a length of 0 and still return 1.
    answer("#B91", "#B91,1\r");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TraceCapture trace;
        EXPECT_EQ(c.call(proto), c.result);
        // A refusal sends nothing; the short wait gives a stray line time to arrive before wire()
        // is compared with an empty text.
        if (c.wire.empty())
            peer.WaitLines(1, 100);
        EXPECT_EQ(wire(), c.wire);
        if (c.trace)
            EXPECT_EQ(trace.lines.value(0), c.trace);
        else
            EXPECT_TRUE(trace.lines.isEmpty());
    }
}

TEST_F(DeviceCommands, TrackerIdReadPausesFirstAndStopsAtWhiteSpace)
{
    struct Case {
        const char *name;
        std::string answer;
        const char *gid;
    } cases[] = {
        {"plain", "#S02,TRK001\r", "TRK001"},
        {"stops at a blank", "#S02,TRK 001\r", "TRK"},
        {"written under B09, read under S02", "#B09,TRK001\r", "keep"},
        {"empty field", "#S02,\r", "keep"},
        {"longer than the 50-byte buffer is no answer", "#S02," + std::string(80, 'A') + "\r", "keep"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TraceCapture trace;
        answer("#C04,S02", c.answer);
        Guarded<50> gid("keep");
        LineTimer t = peer.Timer();
        EXPECT_EQ(proto.ReadGID(gid.dest()), 1);
        EXPECT_GE(t.elapsed(), 190) << "a pause comes before the request";
        EXPECT_EQ(wire(), "#C04,S02\r\n");
        EXPECT_EQ(gid.text(), c.gid);
        EXPECT_TRUE(gid.guardIntact());
        // A line counts when it starts with #S02 and is under 50 bytes including its carriage
        // return. "#S02,\r" is therefore traced with length 6 although the destination keeps its
        // old text, while 80 letters make 86 bytes and are traced as length 0.
        const bool taken = c.answer.rfind("#S02", 0) == 0 && c.answer.size() < 50;
        EXPECT_EQ(trace.lines.last(),
                  taken ? QString("ReadGIDEcho[%1]:").arg(c.answer.size()) + QString::fromLatin1(c.answer.c_str())
                        : QString("ReadGIDEcho[0]:"));
    }
    EXPECT_EQ(proto.ReadGID(nullptr), 0);
    peer.WaitLines(1, 100);
    EXPECT_EQ(wire(), "");
}

TEST(DeviceRoundTrip, SimulatorIdentityBatteryAndTrackerId)
{
    // The simulator is built from these options, so they are set first. On reading, 4.05 volts
    // must become 40 and 130 percent must be capped to 100.
    SimOptions options;
    options.firmware = "R8-ZN-V2.0";
    options.voltage = "4.05";
    options.percent = 130;
    options.charging = "Charging";
    TrackerSim sim(options);
    SimLine line;
    CProtocol proto;
    ASSERT_TRUE(line.Open(proto, sim, 1000));

    char fw[20] = {}, hw[32] = {}, imei[32] = {}, sn[32] = {};
    EXPECT_EQ(proto.ReadSysInfo(fw, hw, imei, sn), 1);
    EXPECT_STREQ(fw, "R8-ZN-V2.0");
    EXPECT_STREQ(hw, options.hw.c_str());
    EXPECT_STREQ(imei, options.imei.c_str());
    EXPECT_STREQ(sn, options.sn.c_str());

    int bat = 0, per = 0;
    char charging[32] = {};
    EXPECT_EQ(proto.ReadBatteryInfo(&bat, &per, charging), 1);
    EXPECT_EQ(bat, 40);
    EXPECT_EQ(per, 100);
    EXPECT_STREQ(charging, "Charging");

    EXPECT_EQ(proto.SetGID("TRK42"), 1);
    char gid[50] = {};
    EXPECT_EQ(proto.ReadGID(gid), 1);
    EXPECT_STREQ(gid, "TRK42");

    EXPECT_EQ(proto.SetCSV(1, 1), 1);
    EXPECT_EQ(proto.SetDefault(), 1);
    // Nothing is read back for these two commands, so the simulator's own record is searched. Its
    // lines carry no CR LF.
    const auto lines = sim.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "#B17,3"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "#B91"), lines.end());
}

}  // namespace
