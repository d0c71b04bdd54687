// Comparing a plan with what a read of the tracker gave: values count as the
// read returns them, lines a read cannot return are not verifiable, and two
// files still compare field by field as written.
#include "compare.h"

#include <gtest/gtest.h>

namespace {

std::string str(const QStringList &l) { return l.join(QStringLiteral(" | ")).toStdString(); }

struct Case {
    const char *name;
    QByteArray plan;     // what was written
    QByteArray tracker;  // what the read-back gave
    QStringList notRead;
    const char *differences;    // joined by " | "
    const char *notVerifiable;  // joined by " | "
};

}  // namespace

TEST(CompareAsRead, PlanAgainstWhatAReadReturns)
{
    // clang-format off
    const Case cases[] = {
        // A switched-off detector reads back with the page's initial values.
        {"fall off", "#B36,0,10,20,0,50,5\r\n", "#B36,0,30,30,1,55,0\r\n", {}, "", ""},
        {"tilt off", "#B35,0,45,10,20,0,30,5\r\n", "#B35,0,30,30,30,3,15,0\r\n", {}, "", ""},
        {"fall switched on, tracker off", "#B36,1,15,25,1,60,7\r\n", "#B36,0,30,30,1,55,0\r\n", {},
         "Fall Detection · Fall Down Setting · Enable: on → off", ""},
        {"tilt switched off, tracker on", "#B35,0,45,10,20,0,30,5\r\n", "#B35,1,50,12,22,3,35,6\r\n", {},
         "Fall Detection · Tilt Setting · Enable: off → on", ""},
        // An empty week-day field reads as every day; the read stops there,
        // so the duration after it is not the tracker's.
        {"no week day", "#B76,1,07:30,19:45,1,22:00,23:30,,40,15\r\n",
         "#B76,1,07:30,19:45,1,22:00,23:30,1234567,30,15\r\n", {}, "", ""},
        {"no week day against some days", "#B76,1,07:30,19:45,1,22:00,23:30,,40,15\r\n",
         "#B76,1,07:30,19:45,1,22:00,23:30,12345,30,15\r\n", {},
         "Fall Detection · No Movement Setting · Week Days: Mon Tue Wed Thu Fri Sat Sun → Mon Tue Wed Thu Fri", ""},
        // Indexes by value.
        {"index with zero", "#B31,01,1,0,1\r\n#B23,02,1011,110,001\r\n#B19,003,3,200,52.5,13.4\r\n",
         "#B31,1,1,0,1\r\n#B23,2,1011,110,001\r\n#B19,3,3,200,52.5,13.4\r\n", {}, "", ""},
        {"index with zero, other value", "#B31,02,1,0,1\r\n", "#B31,2,1,1,1\r\n", {},
         "Phone Call · SOS #2 · Monitor Answer: off → on", ""},
        // What this model, or any read, does not return.
        {"model without server", "#B02,UDP\r\n#B00,1,tracker.example.org,5050\r\n#B14,3\r\n", "#B14,3\r\n",
         {QStringLiteral("B00"), QStringLiteral("B02")}, "", "#B02,UDP | #B00,1,tracker.example.org,5050"},
        {"server 2", "#B00,2,backup.example.org,6060\r\n", "#B00,1,tracker.example.org,5050\r\n", {}, "",
         "#B00,2,backup.example.org,6060"},
        {"entry without its index", "#B23\r\n#B26\r\n", "#B23,2,1011,110,001\r\n", {}, "", "#B23 | #B26"},
        {"not a setting", "#B91\r\n#B14,3\r\n", "#B14,3\r\n", {}, "", "#B91"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CompareResult r = CompareSettings(c.plan, c.tracker, CompareScope::Plan, QStringLiteral("plan"),
                                                QStringLiteral("tracker"), c.notRead);
        EXPECT_EQ(str(r.differences), c.differences);
        EXPECT_EQ(str(r.notVerifiable), c.notVerifiable);
        EXPECT_EQ(r.same, QByteArray(c.differences).isEmpty());
        // The whole tracker's export against a file follows the same rules.
        const CompareResult whole = CompareSettings(c.plan, c.tracker, CompareScope::Tracker, QStringLiteral("plan"),
                                                    QStringLiteral("tracker"), c.notRead);
        EXPECT_EQ(str(whole.notVerifiable), c.notVerifiable);
    }
}

TEST(CompareAsRead, FilesStillCompareAsWritten)
{
    // Two files: a switched-off alarm's values and an empty week-day field
    // are what the files say, and lines only in B count.
    CompareResult r = CompareSettings("#B36,0,10,20,0,50,5\r\n", "#B36,0,30,30,1,55,0\r\n", CompareScope::Files);
    EXPECT_EQ(r.differences.size(), 5) << str(r.differences);
    r = CompareSettings("#B76,1,07:30,19:45,1,22:00,23:30,,40,15\r\n",
                        "#B76,1,07:30,19:45,1,22:00,23:30,1234567,40,15\r\n", CompareScope::Files);
    EXPECT_EQ(r.differences.size(), 1) << str(r.differences);
    r = CompareSettings("#B31,01,1,0,1\r\n", "#B31,1,1,0,1\r\n#B14,3\r\n", CompareScope::Files);
    EXPECT_EQ(str(r.differences), "only in B: Main Parameter · SMS Timezone: #B14,3");

    // Against the whole tracker, its lines the file does not set differ;
    // against a read-back of the plan they are no difference.
    EXPECT_FALSE(CompareSettings("#B14,3\r\n", "#B14,3\r\n#B71,1\r\n", CompareScope::Tracker).same);
    EXPECT_TRUE(CompareSettings("#B14,3\r\n", "#B14,3\r\n#B71,1\r\n", CompareScope::Plan).same);
}

TEST(CompareAsRead, ReadBackKeysAreTheVerifiableEntries)
{
    const QByteArray plan = "#B14,8\r\n#B31,02,1,1,0\r\n#B91\r\n#B00,2,backup.example.org,6060\r\n#B23\r\n"
                            "#B26,17,Low\r\n#B14,5\r\n#B00,1,tracker.example.org,5050\r\n#B99,1\r\n";
    EXPECT_EQ(ReadBackKeys(plan), QStringList({QStringLiteral("B14"), QStringLiteral("B31,2"), QStringLiteral("B26,17"),
                                               QStringLiteral("B00")}));
    EXPECT_TRUE(ReadBackKeys("#B91\r\n#B17,1\r\n").isEmpty());
}
