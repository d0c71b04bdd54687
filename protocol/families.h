// The pages and the command families, one row each: the one place that
// says which families exist, which page reads and exports each one, how
// many requests that takes, and what a factory-fresh tracker answers.
// Derived from these rows, never written again elsewhere: the simulator's
// stored families and factory answers, the export's request count per page
// (its progress total), the read-back's counts, the number of lines an
// export can hold, the page order, names and status texts of the export,
// the catalogue's page names and the Main Parameter and Phone Call read
// orders.
//
// To add a family:
//  1. its protocol functions: Set, Read (or Get) and Format in the
//     protocol_*.cpp of its kind, declared in protocol.h with a line on
//     its wire form and its trace texts as the interface gives them;
//  2. its row below, with the simulator's factory answer;
//  3. its catalogue row (catalogue.cpp buildTable): field names, kinds and
//     ranges as its page shows them;
//  4. its page logic (pages/logic/): the read, the line it formats for the
//     export and, for a page with a read order of its own, that order;
// then the remaining steps:
//  5. the page widget's controls, data exchange and BindButton request
//     counts (pages/widgets/);
//  6. its read in fuzz/fuzz_answers.cpp's operation table (a static_assert
//     there asks for it);
//  7. where the simulator's answer does not simply repeat the set line, a
//     quirk in sim/trackersim.cpp;
//  8. tests: the family's protocol and logic tests; test_batch_families
//     holds this table to the simulator, the catalogue, the export and the
//     read-back, test_catalogue_templates the catalogue to the templates.
#pragma once

#include "alarmkinds.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

// ---------------------------------------------------------------------------
// Pages
// ---------------------------------------------------------------------------

// In the order of the main window's tabs; the first kExportPageCount are the
// pages of the export, in the order their lines stand in a setting file.
enum class PageId {
    Gprs,
    MainParameter,
    PhoneCall,
    FallDetection,
    SmsHeader,
    GeoFence,
    AlarmAction,
    SystemInfo,
    Further,  // families no page shows; the catalogue's name for them
};

struct PageRow {
    PageId id;
    const char *name;        // the tab's title and the catalogue's page name: "Main Parameter"
    const char *statusText;  // written while the export reads it; nullptr: not exported
    int dialog;              // its dialog template (res/dialogs/<id>.json); 0: none
};

inline constexpr PageRow kPages[] = {
    {PageId::Gprs, "GPRS", "Reading GPRS and Timing Setting...", 129},
    {PageId::MainParameter, "Main Parameter", "Reading Main Parameters Setting...", 130},
    {PageId::PhoneCall, "Phone Call", "Reading Phone Call Setting...", 145},
    {PageId::FallDetection, "Fall Detection", "Reading Motion Alarm Setting...", 144},
    {PageId::SmsHeader, "SMS Header", "Reading All SMS Header...", 147},
    {PageId::GeoFence, "Geo Fence", "Reading All Geo Fence...", 148},
    {PageId::AlarmAction, "Alarm Action", "Reading Alarm Action Setting...", 131},
    {PageId::SystemInfo, "System Info", nullptr, 134},
    {PageId::Further, "Further", nullptr, 0},
};
inline constexpr int kPageCount = int(std::size(kPages));
// The tabs of the main window: the pages with a dialog, leading the table.
inline constexpr int kTabCount = [] {
    int n = 0;
    while (n < kPageCount && kPages[n].dialog != 0)
        ++n;
    return n;
}();
// The exporting pages lead the table.
inline constexpr int kExportPageCount = 7;

constexpr const PageRow &PageOf(PageId id) { return kPages[int(id)]; }

// ---------------------------------------------------------------------------
// Families
// ---------------------------------------------------------------------------

// The entries an indexed family's page reads and exports, in order.
inline constexpr int kServerEntries[] = {1};  // the GPRS page uses server 1 only
inline constexpr int kSosEntries[] = {1, 2, 3};
inline constexpr int kFenceEntries[] = {1, 2, 3, 4};
inline constexpr std::array<int, kAlarmKindCount> kAlarmKindEntries = AlarmKindCodes();

struct FamilyRow {
    const char *code;     // read code and prefix of the answer line: "B14", "S02"
    const char *setCode;  // the set line's code (the catalogue's and the setting file's): "B14", "B09"
    PageId page;
    bool exportReads;              // the page's export reads it (once per entry)
    bool exported;                 // the export writes its line(s)
    bool indexed;                  // the first field tells entries apart ("#C04,B19,3")
    std::span<const int> entries;  // indexed: the entries the export reads
    // The simulator's factory answer after "#<code>,"; "{i}" stands for the
    // entry. nullptr: the simulator keeps no value (an identity, an action).
    const char *factory = nullptr;
    // Indexed: the answer after a set line with the entry alone.
    const char *cleared = nullptr;
    bool readable = true;  // false: set lines only (an action), no read request
};

// The export's pages list their families in the order their export reads
// them; the others in catalogue order.
inline constexpr FamilyRow kFamilies[] = {
    // ---- GPRS: the model check (C02) first, then the tracker ID.
    {"C02", "C02", PageId::Gprs, true, false, false, {}, nullptr},
    {"S02", "B09", PageId::Gprs, true, false, false, {}, "VT0000000001"},
    {"B00", "B00", PageId::Gprs, true, true, true, kServerEntries, "0", "0"},
    {"B02", "B02", PageId::Gprs, true, true, false, {}, "TCP"},
    {"B01", "B01", PageId::Gprs, true, true, false, {}, "internet,,"},
    {"B03", "B03", PageId::Gprs, true, true, false, {}, "60,600"},
    // ---- Main Parameter
    {"B14", "B14", PageId::MainParameter, true, true, false, {}, "0"},
    {"B71", "B71", PageId::MainParameter, true, true, false, {}, "1"},
    {"B70", "B70", PageId::MainParameter, true, true, false, {}, "0,0,0"},
    {"B29", "B29", PageId::MainParameter, true, true, false, {}, "50,50"},
    {"B10", "B10", PageId::MainParameter, true, true, false, {}, "123456"},
    // ---- Phone Call
    {"B74", "B74", PageId::PhoneCall, true, true, false, {}, "0"},
    {"B73", "B73", PageId::PhoneCall, true, true, false, {}, "30"},
    {"B72", "B72", PageId::PhoneCall, true, true, false, {}, "1,0"},
    {"B75", "B75", PageId::PhoneCall, true, true, false, {}, ""},
    {"B32", "B32", PageId::PhoneCall, true, true, false, {}, "80,60,0"},
    {"B11", "B11", PageId::PhoneCall, true, true, false, {}, ",,"},
    {"B31", "B31", PageId::PhoneCall, true, true, true, kSosEntries, "{i},1,0,1"},
    // ---- Fall Detection
    {"B36", "B36", PageId::FallDetection, true, true, false, {}, "0,10,20,1,50,5"},
    {"B35", "B35", PageId::FallDetection, true, true, false, {}, "0,45,10,20,0,30,5"},
    {"B76", "B76", PageId::FallDetection, true, true, false, {}, "0,08:00,20:00,0,00:00,00:00,1234567,30,10"},
    // ---- SMS Header, Geo Fence, Alarm Action
    {"B26", "B26", PageId::SmsHeader, true, true, true, kAlarmKindEntries, "{i},Alarm", "{i},"},
    {"B19", "B19", PageId::GeoFence, true, true, true, kFenceEntries, "{i},EMPTY", "{i},EMPTY"},
    {"B23", "B23", PageId::AlarmAction, true, true, true, kAlarmKindEntries, "{i},1100,100,100", "{i},0000,000,000"},
    // ---- System Info: identity, battery and actions
    {"C03", "C03", PageId::SystemInfo, false, false, false, {}, nullptr},
    {"B17", "B17", PageId::SystemInfo, false, false, false, {}, "0", nullptr, false},
    {"B91", "B91", PageId::SystemInfo, false, false, false, {}, nullptr, nullptr, false},
    // ---- Families no page shows
    {"B04", "B04", PageId::Further, false, false, false, {}, "0"},
    {"B05", "B05", PageId::Further, false, false, false, {}, "0"},
    {"B06", "B06", PageId::Further, false, false, false, {}, "10,20"},
    {"B07", "B07", PageId::Further, false, false, false, {}, "30"},
    {"B08", "B08", PageId::Further, false, false, false, {}, "120,1"},
    {"B15", "B15", PageId::Further, false, false, false, {}, "0,0"},
    {"B16", "B16", PageId::Further, false, false, false, {}, "0,0"},
    {"B18", "B18", PageId::Further, false, false, true, {}, "{i},0"},
    {"B21", "B21", PageId::Further, false, false, false, {}, "0,0"},
    {"B22", "B22", PageId::Further, false, false, false, {}, "0"},
    {"B24", "B24", PageId::Further, false, false, true, {}, "{i},"},
    {"B27", "B27", PageId::Further, false, false, false, {}, "0,0"},
    {"B28", "B28", PageId::Further, false, false, false, {}, "0,0"},
    {"B33", "B33", PageId::Further, false, false, false, {}, "0"},
    {"B94", "B94", PageId::Further, false, false, false, {}, "1"},
    {"F01", "F01", PageId::Further, false, false, false, {}, "0,10,20,1"},
    {"F02", "F02", PageId::Further, false, false, false, {}, ""},
};

// The row of a read code ("S02"), or nullptr.
constexpr const FamilyRow *FamilyByCode(std::string_view code)
{
    for (const FamilyRow &f : kFamilies)
        if (code == f.code)
            return &f;
    return nullptr;
}
// The row of a set code ("B09"), or nullptr.
constexpr const FamilyRow *FamilyBySetCode(std::string_view code)
{
    for (const FamilyRow &f : kFamilies)
        if (code == f.setCode)
            return &f;
    return nullptr;
}

// Requests the export makes for one family: one per entry it reads.
constexpr int ExportRequests(const FamilyRow &f)
{
    if (!f.exportReads)
        return 0;
    return f.indexed ? int(f.entries.size()) : 1;
}
// Lines the export writes for one family at the most.
constexpr int ExportLines(const FamilyRow &f)
{
    if (!f.exported)
        return 0;
    return f.indexed ? int(f.entries.size()) : 1;
}

// Requests one page's export makes when the tracker takes server settings
// (a model without them makes fewer).
constexpr int ExportRequests(PageId page)
{
    int n = 0;
    for (const FamilyRow &f : kFamilies)
        if (f.page == page)
            n += ExportRequests(f);
    return n;
}

// Lines one page's export writes at the most: what its Save sends.
constexpr int ExportLines(PageId page)
{
    int n = 0;
    for (const FamilyRow &f : kFamilies)
        if (f.page == page)
            n += ExportLines(f);
    return n;
}

// The set codes a page's export reads, in the order it reads them (an
// indexed family once, for all its entries).
template <PageId Page> constexpr auto ReadCodes()
{
    constexpr int n = [] {
        int count = 0;
        for (const FamilyRow &f : kFamilies)
            count += f.page == Page && f.exportReads ? 1 : 0;
        return count;
    }();
    std::array<const char *, n> codes{};
    int i = 0;
    for (const FamilyRow &f : kFamilies)
        if (f.page == Page && f.exportReads)
            codes[std::size_t(i++)] = f.setCode;
    return codes;
}

// Lines a whole export can hold.
constexpr int MaxExportLines()
{
    int n = 0;
    for (const FamilyRow &f : kFamilies)
        n += ExportLines(f);
    return n;
}

static_assert(kPages[kExportPageCount - 1].statusText && !kPages[kExportPageCount].statusText,
              "the exporting pages lead the page table");
static_assert(
    [] {
        for (int i = 0; i < kPageCount; ++i)
            if (int(kPages[i].id) != i)
                return false;
        return true;
    }(),
    "the page table is in PageId order");
