// The table of pages and families (families.h) against what the parts built
// on it do: the simulator keeps and answers every family the table gives a
// factory answer, each export page makes the requests the table counts for
// it (the progress total), a read-back counts what it then asks, and a full
// export writes as many lines as the table allows.
#include "batch.h"
#include "catalogue.h"
#include "exportpreset.h"
#include "families.h"
#include "headlessfeedback.h"
#include "logicsimfixture.h"
#include "pagelogic.h"
#include "readback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The entry a read of f asks for first ("" for a family without entries).
std::string firstEntry(const FamilyRow &f)
{
    if (!f.indexed)
        return {};
    return std::to_string(f.entries.empty() ? 1 : f.entries.front());
}

// The simulator on the in-memory line, with a protocol and feedback.
class FamiliesSim : public LogicSimFixture<CPageLogic>
{
protected:
    // Requests the simulator got while fn ran.
    template <class Fn> int requestsDuring(Fn fn)
    {
        const std::size_t before = sim.Lines().size();
        fn();
        return int(sim.Lines().size() - before);
    }
};

}  // namespace

TEST(Families, EveryFamilyHasOneRowAndACatalogueEntry)
{
    for (const FamilyRow &f : kFamilies) {
        SCOPED_TRACE(f.code);
        EXPECT_EQ(FamilyByCode(f.code), &f);
        EXPECT_EQ(FamilyBySetCode(f.setCode), &f);
        // The catalogue knows every family a setting file can hold: all
        // but the identity and battery reads.
        if (std::string_view(f.code) != "C02" && std::string_view(f.code) != "C03") {
            const FamilyDef *def = FindFamily(QString::fromLatin1(f.setCode));
            ASSERT_NE(def, nullptr);
            EXPECT_EQ(def->page, QString::fromLatin1(PageOf(f.page).name));
            EXPECT_EQ(def->exported, f.exported);
            // An indexed family's entries are told apart in the file too
            // (but for the server, whose file holds server 1 only).
            if (std::string_view(f.code) != "B00") {
                EXPECT_EQ(def->indexField >= 0, f.indexed);
            }
        }
    }
    // And the catalogue has no family the table lacks.
    for (const FamilyDef &def : Families())
        EXPECT_NE(FamilyBySetCode(def.code.toStdString()), nullptr) << def.code.toStdString();
}

TEST(Families, SimulatorAnswersEveryReadableFamilyWithItsFactoryValue)
{
    TrackerSim sim;
    sim.StartInMemory();
    for (const FamilyRow &f : kFamilies) {
        SCOPED_TRACE(f.code);
        const std::string entry = firstEntry(f);
        const std::string request = f.code[0] == 'C'
                                        ? std::string("#") + f.code
                                        : "#C04," + std::string(f.code) + (entry.empty() ? "" : "," + entry);
        const std::string answer = sim.Exchange(request + "\r\n");
        if (!f.readable) {
            EXPECT_EQ(answer, "");
            continue;
        }
        ASSERT_EQ(answer.rfind(std::string("#") + f.code + ",", 0), 0u) << answer;
        if (f.factory) {
            EXPECT_EQ(sim.Value(f.code, entry), answer.substr(5, answer.size() - 6));
            // The set line is kept and read back.
            const std::string payload = entry.empty() ? "7,8" : entry + ",7";
            sim.Exchange(std::string("#") + f.setCode + "," + payload + "\r\n");
            EXPECT_EQ(sim.Value(f.code, entry), payload);
        }
    }
}

TEST_F(FamiliesSim, EachExportPageMakesTheRequestsTheTableCounts)
{
    exportpreset::presetNonDefaults(sim);
    sim.SetFirmware(exportpreset::kServerModel);
    CBatchPages pages(proto, fb);
    const std::vector<ExportPage> list = pages.Pages();
    ASSERT_EQ(int(list.size()), kExportPageCount);
    int total = 0;
    for (int i = 0; i < kExportPageCount; ++i) {
        SCOPED_TRACE(kPages[i].name);
        EXPECT_EQ(list[std::size_t(i)].name, QString::fromLatin1(kPages[i].name));
        EXPECT_EQ(list[std::size_t(i)].expectedRequests, ExportRequests(kPages[i].id));
        char buf[kExportCapacity] = {};
        EXPECT_EQ(requestsDuring([&] { list[std::size_t(i)].contribute(buf, int(sizeof buf)); }),
                  ExportRequests(kPages[i].id));
        total += ExportRequests(kPages[i].id);
    }
    // The whole export: its progress ends at the total, and every line the
    // table allows is in the file.
    int lastDone = 0, lastTotal = 0;
    const ExportResult r = ExportSettings(proto, fb, pages.Pages(), [&](int done, int all) {
        lastDone = done;
        lastTotal = all;
    });
    EXPECT_EQ(r.requests, total);
    EXPECT_EQ(lastDone, total);
    EXPECT_EQ(lastTotal, total);
    EXPECT_EQ(int(r.bytes.count('\n')), MaxExportLines());
}

TEST_F(FamiliesSim, ReadBackCountsWhatItAsks)
{
    sim.SetFirmware(exportpreset::kServerModel);
    QStringList all;
    for (const FamilyRow &f : kFamilies) {
        if (!f.exported)
            continue;
        QStringList keys;
        if (f.indexed && std::string_view(f.code) != "B00")
            for (int entry : f.entries)
                keys << QStringLiteral("%1,%2").arg(QLatin1String(f.setCode)).arg(entry);
        else
            keys << QLatin1String(f.setCode);
        all << keys;
        // One entry, a whole family, and (below) everything at once.
        for (const QStringList &want : {QStringList{keys.front()}, keys}) {
            SCOPED_TRACE(want.join(' ').toStdString());
            int lastTotal = -1;
            ReadBackResult r;
            const int asked =
                requestsDuring([&] { r = ReadBack(proto, fb, want, [&](int, int total) { lastTotal = total; }); });
            EXPECT_EQ(r.requests, asked);
            EXPECT_EQ(lastTotal, asked);
        }
    }
    int lastTotal = -1;
    ReadBackResult r;
    const int asked = requestsDuring([&] { r = ReadBack(proto, fb, all, [&](int, int total) { lastTotal = total; }); });
    EXPECT_EQ(lastTotal, asked);
    // Everything the export writes, and the model check before the server
    // lines; not the tracker ID, which the export reads but does not write.
    EXPECT_EQ(asked, [] {
        int n = 1;
        for (const FamilyRow &f : kFamilies)
            n += f.exported ? ExportRequests(f) : 0;
        return n;
    }());
}
