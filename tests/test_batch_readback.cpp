// The read-back of a plan's entries against the simulator: every entry is
// read with the export's own request and comes back as the export's line,
// only the wanted requests go out, in the export's order, and a silent
// tracker or a model without server lines is told apart.
#include "batch.h"
#include "compare.h"
#include "exportpreset.h"
#include "headlessfeedback.h"
#include "readback.h"
#include "simline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Every entry the export reads, as read-back keys.
QStringList allKeys()
{
    QStringList keys = {"B02", "B00", "B01", "B03", "B14", "B71", "B70", "B29", "B10",
                        "B74", "B73", "B72", "B75", "B32", "B11", "B36", "B35", "B76"};
    for (int i = 1; i <= 3; ++i)
        keys << QStringLiteral("B31,%1").arg(i);
    for (int i = 1; i <= 4; ++i)
        keys << QStringLiteral("B19,%1").arg(i);
    for (int code : exportpreset::kAlarmCodes)
        keys << QStringLiteral("B26,%1").arg(code) << QStringLiteral("B23,%1").arg(code);
    return keys;
}

// "#C04,B31,2" for "B31,2": the request that reads an entry.
std::string request(const QString &key) { return "#C04," + key.toStdString(); }

// The lines of bytes that belong to key ("#B31,2,..." for "B31,2").
QByteArray linesOf(const QByteArray &bytes, const QString &key)
{
    const QByteArray prefix = '#' + key.toLatin1();
    QByteArray out;
    for (const QByteArray &line : bytes.split('\n'))
        if (line.startsWith(prefix + ',') || line == prefix + '\r')
            out += line + '\n';
    return out;
}

class ReadBackSim : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(line.Open(proto, sim, 300)); }

    // The whole export of the tracker as it stands, and the requests it made.
    QByteArray exportAll(Lines *requests = nullptr)
    {
        sim.ClearReceived();
        const std::size_t before = sim.Lines().size();
        CHeadlessFeedback fb;
        CBatchPages pages(proto, fb);
        const ExportResult r = ExportSettings(proto, fb, pages.Pages());
        EXPECT_EQ(r.unanswered, 0);
        if (requests) {
            const Lines all = sim.Lines();
            requests->assign(all.begin() + std::ptrdiff_t(before), all.end());
        }
        return r.bytes;
    }

    ReadBackResult readBack(const QStringList &keys, Lines *requests)
    {
        const std::size_t before = sim.Lines().size();
        CHeadlessFeedback fb;
        const ReadBackResult r = ReadBack(proto, fb, keys);
        const Lines all = sim.Lines();
        requests->assign(all.begin() + std::ptrdiff_t(before), all.end());
        tips = fb.tips;
        return r;
    }

    TrackerSim sim;
    SimLine line;
    CProtocol proto;
    QStringList tips;
};

}  // namespace

TEST_F(ReadBackSim, EachEntryReadsAndFormsAsTheExportDoes)
{
    struct State {
        const char *name;
        bool preset;
        std::string firmware;
    };
    const State states[] = {
        {"factory values", false, exportpreset::kServerModel},
        {"every value changed", true, exportpreset::kServerModel},
    };
    for (const State &state : states) {
        SCOPED_TRACE(state.name);
        sim.RestoreDefaults();
        if (state.preset)
            exportpreset::presetNonDefaults(sim);
        // Fall, tilt and the week days as a read leaves them switched off
        // or every day, on one of the runs.
        if (!state.preset)
            sim.SetValue("B76", "", "0,08:00,20:00,0,00:00,00:00,,30,10");
        sim.SetFirmware(state.firmware);
        Lines exportRequests;
        const QByteArray whole = exportAll(&exportRequests);
        ASSERT_FALSE(whole.isEmpty());

        for (const QString &key : allKeys()) {
            SCOPED_TRACE(key.toStdString());
            Lines requests;
            const ReadBackResult r = readBack({key}, &requests);
            EXPECT_EQ(r.bytes, linesOf(whole, key));
            EXPECT_EQ(r.unanswered, 0);
            EXPECT_FALSE(r.trackerSilent);
            // The server lines need the model first, as in the export.
            Lines expected;
            if (key == QLatin1String("B00") || key == QLatin1String("B02"))
                expected.push_back("#C02");
            // The transport line as the export writes it needs the server.
            if (key == QLatin1String("B02"))
                expected.push_back("#C04,B00,1");
            expected.push_back(key == QLatin1String("B00") ? "#C04,B00,1" : request(key));
            EXPECT_EQ(requests, expected);
            EXPECT_EQ(r.requests, int(expected.size()));
        }

        // All entries at once: the export's file, and its requests but the
        // tracker ID's, which makes no line.
        Lines requests;
        const ReadBackResult r = readBack(allKeys(), &requests);
        EXPECT_EQ(r.bytes, whole);
        Lines expected = exportRequests;
        expected.erase(std::remove(expected.begin(), expected.end(), "#C04,S02"), expected.end());
        EXPECT_EQ(requests, expected);
        EXPECT_EQ(tips.mid(0, 7), QStringList({"Reading GPRS and Timing Setting...",
                                               "Reading Main Parameters Setting...", "Reading Phone Call Setting...",
                                               "Reading Motion Alarm Setting...", "Reading All SMS Header...",
                                               "Reading All Geo Fence...", "Reading Alarm Action Setting..."}));
    }
}

TEST_F(ReadBackSim, OnlyThePlansEntriesInTheExportsOrder)
{
    exportpreset::presetNonDefaults(sim);
    Lines requests;
    // Given in another order than the export reads them.
    const ReadBackResult r = readBack({"B23,31", "B11", "B14", "B31,2", "B26,17", "B01", "B19,3", "B76"}, &requests);
    EXPECT_EQ(requests, Lines({"#C04,B01", "#C04,B14", "#C04,B11", "#C04,B31,2", "#C04,B76", "#C04,B26,17",
                               "#C04,B19,3", "#C04,B23,31"}));
    EXPECT_EQ(r.bytes.count('\n'), 8);
    // Only the pages that read say so.
    EXPECT_EQ(tips, QStringList({"Reading GPRS and Timing Setting...", "Reading Main Parameters Setting...",
                                 "Reading Phone Call Setting...", "Reading Motion Alarm Setting...",
                                 "Reading All SMS Header...", "Reading All Geo Fence...",
                                 "Reading Alarm Action Setting..."}));

    // Nothing the export reads: nothing on the wire.
    const ReadBackResult none = readBack({"B91", "B31,7"}, &requests);
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(none.bytes.isEmpty());
    EXPECT_FALSE(none.trackerSilent);
}

TEST_F(ReadBackSim, ModelWithoutServerAndSilentTracker)
{
    exportpreset::presetNonDefaults(sim);
    sim.SetFirmware("R7-ZN-V1.0.0");
    Lines requests;
    ReadBackResult r = readBack({"B02", "B00", "B14"}, &requests);
    EXPECT_EQ(requests, Lines({"#C02", "#C04,B14"}));
    EXPECT_EQ(r.notExported, QStringList({"B02", "B00"}));
    EXPECT_EQ(r.bytes, QByteArray("#B14,8\r\n"));

    // The transport as the export writes it: TCP with no server set (the
    // GPRS page shows "Close" then), whatever the tracker holds; so a verify
    // of the file exported from this tracker is clean.
    sim.SetFirmware(exportpreset::kServerModel);
    sim.SetValue("B00", "1", "0");
    r = readBack({"B02"}, &requests);
    EXPECT_EQ(r.bytes, QByteArray("#B02,TCP\r\n"));
    EXPECT_EQ(requests, Lines({"#C02", "#C04,B00,1", "#C04,B02"}));
    Lines exported;
    const QByteArray file = exportAll(&exported);
    EXPECT_TRUE(file.contains("#B02,TCP\r\n")) << file.constData();
    EXPECT_TRUE(CompareSettings(file, readBack(ReadBackKeys(file), &requests).bytes).same);

    // A silent first request stops the read-back as it stops an export.
    sim.SetSilentCodes({"B14"});
    r = readBack({"B14", "B71", "B11"}, &requests);
    EXPECT_TRUE(r.trackerSilent);
    EXPECT_EQ(requests, Lines({"#C04,B14"}));
    // Later silence is counted, the rest still read.
    sim.SetSilentCodes({"B71"});
    r = readBack({"B71", "B14", "B11"}, &requests);
    EXPECT_FALSE(r.trackerSilent);
    EXPECT_EQ(r.unanswered, 1);
    EXPECT_EQ(r.unansweredPages, QStringList({"Main Parameter"}));
    EXPECT_EQ(requests, Lines({"#C04,B14", "#C04,B71", "#C04,B11"}));
}
