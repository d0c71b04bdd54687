// Every read operation of the catalogue fed arbitrary answers: no crash, no
// write beyond a destination (ASan), numbers within their documented
// bounds, texts terminated inside their room, and nothing taken from an
// answer that counted as none.
#include "fuzzline.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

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
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const int op = data[0];
    const int index = data[1] % 8;
    FuzzAnswers answers(data + 2, size - 2);
    CProtocol p;
    AttachFuzzLine(p, answers);

    int a = 7, b = 7, c = 7, d = 7, e = 7, f = 7, g = 7;
    int rec[10] = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
    Guarded t1, t2, t3, t4, t5;
    constexpr int R = 20;
    switch (op % 43) {
    case 0: p.ReadSysInfo(t1.dest(R), t2.dest(R), t3.dest(R), t4.dest(R)); break;
    case 1:
        p.ReadBatteryInfo(&a, &b, t1.dest(R));
        FUZZ_CHECK(b <= 100);
        break;
    case 2: p.ReadGID(t1.dest(R)); break;
    case 3: p.ReadSVR(index, t1.dest(R), &a); break;
    case 4: p.ReadAPN(t1.dest(R), t2.dest(R), t3.dest(R)); break;
    case 5: p.ReadNetMode(&a); break;
    case 6: p.ReadGTI(&a, &b); break;
    case 7: p.ReadPWD(t1.dest(R)); break;
    case 8: p.ReadZone(&a); break;
    case 9: p.GetKeyFunc(&a, &b, &c); break;
    case 10: p.GetGPSWIFISeq(&a); break;
    case 11: p.GetAccLevel(&a, &b); break;
    case 12: p.ReadSOS(t1.dest(R), t2.dest(R), t3.dest(R)); break;
    case 13: p.ReadSOSFlag(index, rec); break;
    case 14: p.GetCallReminder(&a, &b); break;
    case 15: p.GetSOSInterval(&a); break;
    case 16: p.ReadAutoPick(&a); break;
    case 17: p.ReadFavCaller(t1.dest(R)); break;
    case 18: p.GetVol(&a, &b, &c); break;
    case 19: p.GetFallDown(&a, &b, &c, &d, &e, &f); break;
    case 20: p.GetTilt(&a, &b, &c, &d, &e, &f, &g); break;
    case 21:
        p.ReadNoMovement(&a, t1.dest(R), t2.dest(R), &b, t3.dest(R), t4.dest(R), &c, &d, &e);
        break;
    case 22: p.ReadSAL(data[1], rec); break;
    case 23: p.ReadSMSTip(data[1], t1.dest(R)); break;
    case 24: p.GetGoc(index, &a, &b, &c, t1.dest(R)); break;
    case 25: p.ReadRoamGTI(&a); break;
    case 26: p.ReadDST(&a); break;
    case 27: p.ReadCog(&a); break;
    case 28: p.ReadParkingTime(&a); break;
    case 29: p.ReadIdlingTime(&a); break;
    case 30: p.ReadMLA(&a, &b); break;
    case 31: p.ReadSPD(&a, &b); break;
    case 32: p.ReadSLP(&a, &b); break;
    case 33: p.ReadSOD(&a, &b); break;
    case 34: p.ReadInputMode(index, &a); break;
    case 35: p.ReadFDA(&a, &b); break;
    case 36: p.ReadAN(index, t1.dest(R)); break;
    case 37: p.ReadHDA(&a, &b); break;
    case 38: p.ReadLEDCtrl(&a); break;
    case 39:
        p.ReadLicenseType(t1.dest(R));
        p.ReadBuzCtrl(&a, &b, &c, &d);
        break;
    case 40: {
        int value = 0;
        p.BinQuery(t1.dest(16), &value, t2.dest(16));
        break;
    }
    case 41: {
        uint8_t out[16 + kGuard];
        memset(out, 0x5A, sizeof out);
        p.BinRead16(out, index * 3);
        for (size_t i = 16; i < sizeof out; ++i)
            FUZZ_CHECK(out[i] == 0x5A);
        break;
    }
    case 42: {
        // The raw path of the replay: any answer, any length.
        const char line[] = "#B14,5\r\n";
        p.SendRawCommand(line, int(sizeof line - 1));
        break;
    }
    }
    for (Guarded *t : {&t1, &t2, &t3, &t4, &t5})
        t->check(R);
    // Every request unanswered (silent, garbled, cut, another index, two at
    // once): no destination may hold anything from the answers. The LED read
    // writes its documented 0 for no answer.
    const CProtocol::Stats st = p.GetStats();
    if (st.exchanges > 0 && st.unanswered == st.exchanges && op % 43 != 38) {
        for (int x : {a, b, c, d, e, f, g})
            FUZZ_CHECK(x == 7);
        for (int x : rec)
            FUZZ_CHECK(x == 7);
        for (Guarded *t : {&t1, &t2, &t3, &t4, &t5})
            FUZZ_CHECK(t->untouched());
    }
    return 0;
}
