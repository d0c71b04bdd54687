// Every read operation of the catalogue fed arbitrary answers: no crash, no
// write beyond a destination (ASan), numbers within their documented
// bounds, texts terminated inside their room, and nothing taken from an
// answer that counted as none.
#include "families.h"
#include "fuzzline.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string_view>

namespace {
constexpr int kGuard = 8;

// A text destination with guard bytes after it: a write past its room
// changes them.
struct Guarded {
    char buf[32 + kGuard];
    Guarded()
    {
        memset(buf, 0x5A, sizeof buf);
        buf[0] = 0;
    }
    bool untouched() const { return buf[0] == 0 && static_cast<unsigned char>(buf[1]) == 0x5A; }
    TextDest dest(int room) { return TextDest(buf, room + 1); }
    void check(int room) const
    {
        FUZZ_CHECK(memchr(buf, 0, size_t(room) + 1) != nullptr);
        for (size_t i = size_t(room) + 1; i < sizeof buf; ++i)
            FUZZ_CHECK(buf[i] == 0x5A);
    }
};

// What one run hands its operation: the protocol on the fuzzed line, the
// entry to ask for and destinations that start at 7.
struct Run {
    Run(CProtocol &proto, int entry) : p(proto), index(entry % 8), code(entry) {}
    CProtocol &p;
    int index;  // data[1] % 8
    int code;   // data[1]: an alarm code
    int a = 7, b = 7, c = 7, d = 7, e = 7, f = 7, g = 7;
    int rec[10] = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
    Guarded t1, t2, t3, t4, t5;
};
constexpr int R = 20;

// One operation per read: the family it reads (its read code; nullptr for
// the binary frames and the raw line). data[0] picks one; the seed corpus
// relies on the order, so new ones go at the end. zeroOnSilence: the read
// writes its documented 0 when no answer came.
struct Op {
    const char *family;
    void (*run)(Run &);
    bool zeroOnSilence = false;
};

constexpr Op kOps[] = {
    {"C02", [](Run &r) { r.p.ReadSysInfo(r.t1.dest(R), r.t2.dest(R), r.t3.dest(R), r.t4.dest(R)); }},
    {"C03",
     [](Run &r) {
         r.p.ReadBatteryInfo(&r.a, &r.b, r.t1.dest(R));
         FUZZ_CHECK(r.b <= 100);
     }},
    {"S02", [](Run &r) { r.p.ReadGID(r.t1.dest(R)); }},
    {"B00", [](Run &r) { r.p.ReadSVR(r.index, r.t1.dest(R), &r.a); }},
    {"B01", [](Run &r) { r.p.ReadAPN(r.t1.dest(R), r.t2.dest(R), r.t3.dest(R)); }},
    {"B02", [](Run &r) { r.p.ReadNetMode(&r.a); }},
    {"B03", [](Run &r) { r.p.ReadGTI(&r.a, &r.b); }},
    {"B10", [](Run &r) { r.p.ReadPWD(r.t1.dest(R)); }},
    {"B14", [](Run &r) { r.p.ReadZone(&r.a); }},
    {"B70", [](Run &r) { r.p.GetKeyFunc(&r.a, &r.b, &r.c); }},
    {"B71", [](Run &r) { r.p.GetGPSWIFISeq(&r.a); }},
    {"B29", [](Run &r) { r.p.GetAccLevel(&r.a, &r.b); }},
    {"B11", [](Run &r) { r.p.ReadSOS(r.t1.dest(R), r.t2.dest(R), r.t3.dest(R)); }},
    {"B31", [](Run &r) { r.p.ReadSOSFlag(r.index, r.rec); }},
    {"B72", [](Run &r) { r.p.GetCallReminder(&r.a, &r.b); }},
    {"B73", [](Run &r) { r.p.GetSOSInterval(&r.a); }},
    {"B74", [](Run &r) { r.p.ReadAutoPick(&r.a); }},
    {"B75", [](Run &r) { r.p.ReadFavCaller(r.t1.dest(R)); }},
    {"B32", [](Run &r) { r.p.GetVol(&r.a, &r.b, &r.c); }},
    {"B36", [](Run &r) { r.p.GetFallDown(&r.a, &r.b, &r.c, &r.d, &r.e, &r.f); }},
    {"B35", [](Run &r) { r.p.GetTilt(&r.a, &r.b, &r.c, &r.d, &r.e, &r.f, &r.g); }},
    {"B76",
     [](Run &r) {
         r.p.ReadNoMovement(&r.a, r.t1.dest(R), r.t2.dest(R), &r.b, r.t3.dest(R), r.t4.dest(R), &r.c, &r.d, &r.e);
     }},
    {"B23", [](Run &r) { r.p.ReadSAL(r.code, r.rec); }},
    {"B26", [](Run &r) { r.p.ReadSMSTip(r.code, r.t1.dest(R)); }},
    {"B19", [](Run &r) { r.p.GetGoc(r.index, &r.a, &r.b, &r.c, r.t1.dest(R)); }},
    {"B04", [](Run &r) { r.p.ReadRoamGTI(&r.a); }},
    {"B05", [](Run &r) { r.p.ReadDST(&r.a); }},
    {"B07", [](Run &r) { r.p.ReadCog(&r.a); }},
    {"B22", [](Run &r) { r.p.ReadParkingTime(&r.a); }},
    {"B33", [](Run &r) { r.p.ReadIdlingTime(&r.a); }},
    {"B06", [](Run &r) { r.p.ReadMLA(&r.a, &r.b); }},
    {"B08", [](Run &r) { r.p.ReadSPD(&r.a, &r.b); }},
    {"B15", [](Run &r) { r.p.ReadSLP(&r.a, &r.b); }},
    {"B16", [](Run &r) { r.p.ReadSOD(&r.a, &r.b); }},
    {"B18", [](Run &r) { r.p.ReadInputMode(r.index, &r.a); }},
    {"B21", [](Run &r) { r.p.ReadFDA(&r.a, &r.b); }},
    {"B24", [](Run &r) { r.p.ReadAN(r.index, r.t1.dest(R)); }},
    {"B27", [](Run &r) { r.p.ReadHDA(&r.a, &r.b); }},
    {"B94", [](Run &r) { r.p.ReadLEDCtrl(&r.a); }, true},
    {"F02",
     [](Run &r) {
         r.p.ReadLicenseType(r.t1.dest(R));
         r.p.ReadBuzCtrl(&r.a, &r.b, &r.c, &r.d);
     }},
    {nullptr,
     [](Run &r) {
         int value = 0;
         r.p.BinQuery(r.t1.dest(16), &value, r.t2.dest(16));
     }},
    {nullptr,
     [](Run &r) {
         uint8_t out[16 + kGuard];
         memset(out, 0x5A, sizeof out);
         r.p.BinRead16(out, r.index * 3);
         for (size_t i = 16; i < sizeof out; ++i)
             FUZZ_CHECK(out[i] == 0x5A);
     }},
    {nullptr,
     [](Run &r) {
         // The raw path of the replay: any answer, any length.
         const char line[] = "#B14,5\r\n";
         r.p.SendRawCommand(line, int(sizeof line - 1));
     }},
    {"B28", [](Run &r) { r.p.ReadHDB(&r.a, &r.b); }},
    {"F01", [](Run &r) { r.p.ReadBuzCtrl(&r.a, &r.b, &r.c, &r.d); }},
};
constexpr int kOpCount = int(std::size(kOps));

// Every family with a read has an operation.
static_assert(
    [] {
        for (const FamilyRow &f : kFamilies) {
            if (!f.readable)
                continue;
            bool found = false;
            for (const Op &op : kOps)
                found = found || (op.family && std::string_view(op.family) == f.code);
            if (!found)
                return false;
        }
        return true;
    }(),
    "a family of families.h has no read operation here");
}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const Op &op = kOps[data[0] % kOpCount];
    FuzzAnswers answers(data + 2, size - 2);
    CProtocol p;
    AttachFuzzLine(p, answers);
    Run r(p, data[1]);
    op.run(r);
    for (Guarded *t : {&r.t1, &r.t2, &r.t3, &r.t4, &r.t5})
        t->check(R);
    // Every request unanswered (silent, garbled, cut, another index, two at
    // once): no destination may hold anything from the answers, apart from
    // a read's documented 0 for no answer.
    const CProtocol::Stats st = p.GetStats();
    if (st.exchanges > 0 && st.unanswered == st.exchanges && !op.zeroOnSilence) {
        for (int x : {r.a, r.b, r.c, r.d, r.e, r.f, r.g})
            FUZZ_CHECK(x == 7);
        for (int x : r.rec)
            FUZZ_CHECK(x == 7);
        for (Guarded *t : {&r.t1, &r.t2, &r.t3, &r.t4, &r.t5})
            FUZZ_CHECK(t->untouched());
    }
    return 0;
}
