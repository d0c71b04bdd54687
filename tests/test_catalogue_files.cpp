// The catalogue of setting-file lines: every line the pages export decodes
// without a problem, bad lines are named for what is wrong with them, plans
// render per tracker, and settings compare parameter by parameter. The
// vornctl file commands run as a real process (its replay onto the
// simulator's port is in test_catalogue_replay).
#include "catalogue.h"
#include "compare.h"
#include "plan.h"
#include "processrun.h"
#include "protocol.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks the reading side of tracker setting files against literal expected text. Lines go through
// Decode singly or through DecodeFile in bulk, and the tests compare the resulting keys, labels,
// shown values and problem texts; further tests feed the same kind of bytes to RenderPlan,
// CValuesTable and CompareSettings. The golden export read here serves as the sample of real lines
// for several tests, and comes back empty when it cannot be opened. The last part starts the
// command-line program on temporary files and checks its printed output and exit status. Apart
// from the golden data, tests share no state, so their order does not matter.
QByteArray golden()
{
    QFile f(QStringLiteral(VORN_TEST_DATA "/export_golden.txt"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::string str(const QString &s) { return s.toStdString(); }
// A list becomes one string, so a single expected literal pins the number, the wording and the
// order of its entries.
std::string str(const QStringList &l) { return l.join(QStringLiteral(" | ")).toStdString(); }

// ---- the table agrees with the export ------------------------------------------

TEST(CatalogueTable, GoldenExportDecodesCleanly)
{
    const QByteArray bytes = golden();
    // An unreadable golden file arrives here as an empty array. The loop below would then have no
    // lines to look at and would prove nothing, so the test stops.
    ASSERT_FALSE(bytes.isEmpty());
    QStringList problems;
    const std::vector<DecodedLine> lines = DecodeFile(bytes, &problems);
    EXPECT_TRUE(problems.isEmpty()) << str(problems);
    // One decoded line per line feed. This holds only while the golden file ends with a line feed,
    // because text after the last one counts as a further line: the mixed file in
    // FileProblemsCarryLineNumbers has five line feeds and gives six lines.
    ASSERT_EQ(lines.size(), size_t(bytes.count('\n')));
    for (const DecodedLine &d : lines) {
        EXPECT_FALSE(d.code.isEmpty()) << d.line.constData();
        EXPECT_FALSE(d.page.isEmpty() || d.parameter.isEmpty()) << d.line.constData();
        // A line may be added to the golden file only if its family is marked as exported in the
        // table.
        EXPECT_TRUE(FindFamily(d.code)->exported) << d.line.constData();
    }
}

// Every Format operation's line, with values a page holds, decodes to its
// family with no problem; the words show what the page shows.
TEST(CatalogueTable, EveryFormatLineDecodes)
{
    // The lambdas below capture this object and the two flag arrays by reference. They run only
    // inside this test, while all three are still alive.
    CProtocol p;
    const int rec31[3] = {1, 0, 1};
    // Ten flags in groups of four, three and three. The groups here are 1100, 010 and 001, which
    // the B23 case shows as GPRS+SMS#1, Two-way#2 and M#3.
    const int rec23[10] = {1, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    // The key is the family code, followed by the entry number where a family has numbered
    // entries, as in "B31,2". Without that number, the lines of two SOS entries would count as the
    // same parameter.
    struct Case {
        std::function<int(char *, int)> format;
        const char *key;
        const char *label;
        const char *shown;
    };
    // clang-format off
    const Case cases[] = {
        {[&](char *b, int n) { return p.FormatSVR(b, n, 1, "gps.example.net", 5050); }, "B00", "GPRS · Server", "Server 1, gps.example.net, 5050"},
        {[&](char *b, int n) { return p.FormatSVR(b, n, 1, "", 0); }, "B00", "GPRS · Server", "Close"},
        {[&](char *b, int n) { return p.FormatAPN(b, n, "apn", "user", "secret"); }, "B01", "GPRS · APN", "apn, user, ***"},
        {[&](char *b, int n) { return p.FormatNetMode(b, n, 1); }, "B02", "GPRS · GPRS", "UDP"},
        {[&](char *b, int n) { return p.FormatGTI(b, n, 30, 600); }, "B03", "GPRS · Timing Upload Setting", "30 s, 600 s"},
        {[&](char *b, int n) { return p.FormatPWD(b, n, "123456"); }, "B10", "Main Parameter · SMS Password", "***"},
        {[&](char *b, int n) { return p.FormatZone(b, n, -5); }, "B14", "Main Parameter · SMS Timezone", "-5"},
        {[&](char *b, int n) { return p.FormatKeyFunc(b, n, 1, 0, 1); }, "B70", "Main Parameter · Buttons", "on, off, on"},
        {[&](char *b, int n) { return p.FormatGPSWIFISeq(b, n, 2); }, "B71", "Main Parameter · GPS/WiFi Order", "Mode 2: WiFi-->GPS"},
        {[&](char *b, int n) { return p.FormatAccLevel(b, n, 30, 70); }, "B29", "Main Parameter · Motion Sensor Sensitivity", "30, 70"},
        {[&](char *b, int n) { return p.FormatSOS(b, n, "+4930123", nullptr, "110"); }, "B11", "Phone Call · SOS Numbers", "+4930123, (empty), 110"},
        {[&](char *b, int n) { return p.FormatSOSFlag(b, n, 2, rec31); }, "B31,2", "Phone Call · SOS #2", "2, on, off, on"},
        {[&](char *b, int n) { return p.FormatCallReminder(b, n, 3, 1); }, "B72", "Phone Call · Incoming Call Reminder Type", "Ring + Vibration, on"},
        {[&](char *b, int n) { return p.FormatSOSInterval(b, n, 45); }, "B73", "Phone Call · SOS Dial Interval (Voicemail)", "45 s"},
        {[&](char *b, int n) { return p.FormatAutoPick(b, n, 1); }, "B74", "Phone Call · Auto Answer Incomming Call", "on"},
        {[&](char *b, int n) { return p.FormatFavCaller(b, n, "5550100"); }, "B75", "Phone Call · Favorite Contact", "5550100"},
        {[&](char *b, int n) { return p.FormatVol(b, n, 70, 50, 1); }, "B32", "Phone Call · Self-define Volume", "70 %, 50 %, on"},
        {[&](char *b, int n) { return p.FormatFallDown(b, n, 1, 30, 30, 1, 55, 0); }, "B36", "Fall Detection · Fall Down Setting", "on, 30 s, 30 s, on, 55, 0 s"},
        {[&](char *b, int n) { return p.FormatTilt(b, n, 1, 30, 30, 30, 3, 15, 0); }, "B35", "Fall Detection · Tilt Setting", "on, 30, 30 s, 30 s, Reset-on-Motion + Reset-on-Angle, 15, 0 s"},
        {[&](char *b, int n) { return p.FormatNoMovement(b, n, 600, "08:00", "20:00", 0, "00:00", "00:00", 2 | 4 | 128, 30, 0); }, "B76", "Fall Detection · No Movement Setting", "600 s, 08:00, 20:00, 0 s, 00:00, 00:00, Mon Tue Sun, 30 s, 0 s"},
        {[&](char *b, int n) { return p.FormatSMSTip(b, n, 31, "Fall, help"); }, "B26,31", "SMS Header · Fall Down", "Fall Down, Fall, help"},
        {[&](char *b, int n) { return p.FormatGoc(b, n, 2, 150, 1, 0, "48.137154,11.576124"); }, "B19,2", "Geo Fence · Geo #2", "2, Enter Fence, 150 m, 48.137154, 11.576124"},
        {[&](char *b, int n) { return p.FormatGoc(b, n, 4, 0, 1, 1, "0.0,0.0"); }, "B19,4", "Geo Fence · Geo #4", "4"},
        {[&](char *b, int n) { return p.FormatSAL(b, n, 33, rec23); }, "B23,33", "Alarm Action · Exit Fence", "Exit Fence, GPRS+SMS#1, Two-way#2, M#3"},
        {[&](char *b, int n) { return p.FormatRoamGTI(b, n, 60); }, "B04", "Further · RoamGTI (meaning guessed)", "60"},
        {[&](char *b, int n) { return p.FormatDST(b, n, 1); }, "B05", "Further · DST (meaning guessed)", "1"},
        {[&](char *b, int n) { return p.FormatCog(b, n, 30); }, "B07", "Further · Cog (meaning guessed)", "30"},
        {[&](char *b, int n) { return p.FormatSPD(b, n, 90, 1); }, "B08", "Further · SPD (meaning guessed)", "90, on"},
        {[&](char *b, int n) { return p.FormatSLP(b, n, 2, 5); }, "B15", "Further · SLP (meaning guessed)", "2, 5"},
        {[&](char *b, int n) { return p.FormatInputMode(b, n, 2, 1); }, "B18,2", "Further · InputMode 2", "2, 1"},
        {[&](char *b, int n) { return p.FormatFDA(b, n, 1, 2); }, "B21", "Further · FDA (meaning guessed)", "1, 2"},
        {[&](char *b, int n) { return p.FormatParkingTime(b, n, 300); }, "B22", "Further · ParkingTime (meaning guessed)", "300"},
        {[&](char *b, int n) { return p.FormatHDA(b, n, 80, 10); }, "B27", "Further · HDA", "80, 10"},
        {[&](char *b, int n) { return p.FormatHDB(b, n, 80, 10); }, "B28", "Further · HDB", "80, 10"},
        {[&](char *b, int n) { return p.FormatIdlingTime(b, n, 120); }, "B33", "Further · IdlingTime (meaning guessed)", "120"},
        {[&](char *b, int n) { return p.FormatLEDCtrl(b, n, 1); }, "B94", "Further · LEDCtrl (meaning guessed)", "on"},
        {[&](char *b, int n) { return p.FormatBuzCtrl(b, n, 1, 10, 20, 1); }, "F01", "Further · BuzCtrl", "on, 10, 20, on"},
        {[&](char *b, int n) { return p.FormatBuzCtrl(b, n, 0, 10, 20, 1); }, "F01", "Further · BuzCtrl", "off"},
        {[&](char *b, int n) { return p.FormatLicenseType(b, n, "A,B,C1", 6); }, "F02", "Further · LicenseType", "A,B,C1"},
    };
    // clang-format on
    for (const Case &c : cases) {
        // Zeroed anew for each case, so the failure messages below can print it as a C string
        // without remains of the line before.
        char buf[CProtocol::kBufSize] = {};
        const int n = c.format(buf, sizeof buf);
        // The count serves as the length of the byte array below. A negative length would make
        // QByteArray search for the terminating zero instead, so a failed format must stop here.
        ASSERT_GT(n, 0) << c.key;
        const DecodedLine d = Decode(QByteArray(buf, n));
        EXPECT_TRUE(d.problems.isEmpty()) << buf << str(d.problems);
        EXPECT_EQ(str(d.key), c.key) << buf;
        EXPECT_EQ(str(LineLabel(d)), c.label) << buf;
        // What is shown is not always what was sent. Passwords appear as ***, an empty server with
        // port 0 appears as Close, and a switched-off BuzCtrl shows only "off" although 10, 20 and
        // 1 were passed too.
        EXPECT_EQ(str(ShownValues(d)), c.shown) << buf;
        // Every field goes back into the same line.
        QList<QByteArray> raws;
        // The raw bytes are needed, since the shown text may be masked or carry units such as "30
        // s" and could not be put back into a line.
        for (const DecodedField &f : d.fields)
            raws << f.raw;
        // ComposeLine gives no line end while the Format functions do, hence the added CR LF.
        // Comparing bytes also proves that commas survive: "Fall, help" stays one field, and the
        // fence position is split into latitude and longitude and joined again.
        EXPECT_EQ(ComposeLine(d.code, raws) + "\r\n", QByteArray(buf, n));
    }
}

// Every family's sample line (what the window adds) is clean, and every
// field of it is of a kind the catalogue knows.
TEST(CatalogueTable, SampleLinesAreClean)
{
    for (const FamilyDef &f : Families()) {
        const DecodedLine d = Decode(SampleLine(f));
        EXPECT_TRUE(d.problems.isEmpty()) << str(f.code) << ": " << SampleLine(f).constData() << " " << str(d.problems);
        // A sample could be clean and still belong to another family, so the code is compared as
        // well.
        EXPECT_EQ(d.code, f.code);
    }
}

// ---- problems --------------------------------------------------------------------

TEST(CatalogueDecode, BadLinesNameTheirFault)
{
    // The length case has 7 + 90 = 97 bytes and passes the limit of 98 only when the two bytes of
    // the line end are counted. The zero-byte case gives its length, 7, explicitly, because a
    // QByteArray made from a plain literal would end before the zero.
    const std::pair<QByteArray, const char *> cases[] = {
        {"#B99,1", "unknown code B99"},
        {"B14,8", "does not start with #"},
        {"", "empty line"},
        {"#B14,8,9", "wrong field count 2, B14 takes 1"},
        {"#B00,1,host", "wrong field count 2, B00 takes 1 or 3"},
        {"#B14,13", "SMS Timezone: 13 out of range -12..12"},
        {"#B14,eight", "SMS Timezone: \"eight\" is not a whole number"},
        {"#B14,99999999999999999999", "SMS Timezone: \"99999999999999999999\" is not a whole number"},
        {"#B26,2," + QByteArray(90, 'x'), "longer than 98 bytes"},
        {"#B14,8\r#B71,2", "line break inside"},
        {QByteArray("#B14,8\0", 7), "control byte inside"},
        {"#B75,555\t0100", "control byte inside"},
    };
    for (const auto &[line, problem] : cases) {
        const DecodedLine d = Decode(line);
        // One line can break several rules at once, so the expected problem only has to be among
        // those reported.
        EXPECT_TRUE(d.problems.contains(QString::fromUtf8(problem))) << line.constData() << " -> " << str(d.problems);
    }
}

TEST(CatalogueDecode, PlaceholdersAreAllowedAndShown)
{
    const DecodedLine d = Decode("#B11,${SOS1},${SOS2},110\r\n");
    EXPECT_TRUE(d.problems.isEmpty()) << str(d.problems);
    ASSERT_EQ(d.fields.size(), 3u);
    EXPECT_TRUE(d.fields[0].placeholder);
    EXPECT_EQ(str(d.fields[0].shown), "${SOS1}");
    EXPECT_FALSE(d.fields[2].placeholder);
    // A template longer than a line may still render short enough.
    EXPECT_TRUE(Decode("#B26,2,${" + QByteArray(95, 'A') + "}").problems.isEmpty());
    // Not a placeholder: checked like any value.
    EXPECT_FALSE(Decode("#B14,${}").problems.isEmpty());
    // "$${" is a literal "${": no placeholder, and a plan keeps it as it
    // stands (the replay sends "${").
    EXPECT_FALSE(HasPlaceholder("#B26,2,Help $${NAME}"));
    // The escaped form in front does not hide the real placeholder after it. Rendering with NAME =
    // Ann fills only the second one.
    EXPECT_TRUE(HasPlaceholder("#B26,2,$${NAME} ${NAME}"));
    const RenderResult r = RenderPlan("#B26,2,$${NAME} ${NAME}\r\n", {{QStringLiteral("NAME"), QStringLiteral("Ann")}});
    EXPECT_TRUE(r.problems.isEmpty()) << str(r.problems);
    EXPECT_EQ(r.bytes, "#B26,2,$${NAME} Ann\r\n");
    // The two functions undo each other. Escaping puts one more dollar before each "${" and
    // unescaping takes one away, so "$${c}" becomes "$$${c}" and comes back with both of its own
    // dollars.
    EXPECT_EQ(UnescapeDollarBrace("a$${b} $$${c}"), "a${b} $${c}");
    EXPECT_EQ(EscapeDollarBrace("a${b} $${c}"), "a$${b} $$${c}");
}

TEST(CatalogueDecode, FileProblemsCarryLineNumbers)
{
    QStringList problems;
    const auto lines = DecodeFile("#B14,8\r\n\r\n#B99\r\n#B71,2\n\n#B74,1", &problems);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(str(problems), "line 3: unknown code B99 | line 4: line ends without CR"
                             " | line 5: line feed without CR: the replay stops here"
                             " | line 6: no line end: the replay does not send it");
    const FileCheck check = CheckSettingFile("\r\nhello\r\n");
    // Text that does not start with # is not counted as a setting line, so a file can have lines
    // and still hold no setting.
    EXPECT_EQ(check.settingLines, 0);
    EXPECT_EQ(CheckSettingFile(golden()).settingLines, golden().count('\n'));
}

TEST(CatalogueDecode, PasswordsMasked)
{
    // The line end is dropped along with the password, so the result can go straight into a
    // message.
    EXPECT_EQ(str(MaskedLine("#B10,654321\r\n")), "#B10,***");
    // Everything from the password's place onwards is hidden, not just one field. A comma inside
    // the password splits it in two, and masking only the third field would leave "word" readable.
    EXPECT_EQ(str(MaskedLine("#B01,iot.apn,user,pa55,word")), "#B01,iot.apn,user,***");
    EXPECT_EQ(str(MaskedLine("#B01,iot.apn")), "#B01,iot.apn");
    EXPECT_EQ(str(MaskedLine("#B14,8")), "#B14,8");
    EXPECT_EQ(str(MaskedLine("#B01,iot.apn,user,")), "#B01,iot.apn,user,***");  // an empty one too
}

// The export names a refused line's value by the table's names.
TEST(CatalogueDecode, RefusedValuesAreNamedByTheTable)
{
    // An empty name means there is no text value to name. When adding rows, note that a \x escape
    // takes in all hex digits that follow it: \x01 before "w" ends where intended, but before "a"
    // it would not.
    const struct {
        QByteArray line;
        const char *named;
    } cases[] = {
        {"#B01,apn,us\ner,pw\r\n", "APN Username"},
        {"#B01,apn,user,p\x01w", "APN Password"},
        {"#B00,1," + QByteArray(95, 'h') + ",80", "IP"},  // too long: its first text
        {"#B26,33," + QByteArray(95, 'x'), "SMS Header for \"Exit Fence\""},
        {"#B26,5,a\rb", "SMS Header for \"5\""},  // no kind: the number
        {"#B19,3,2,150,48.1\x02,11.5", "Geo #3 Lat/Lng"},
        {"#B19,1,2,150,n\rw", "Geo #1 Lat/Lng"},
        {"#B11,1,2,2\n,3", "SOS #3"},  // a comma leaves no form: fields by place
        {"#B76,60,07:30,19:45,1,22:00,23:30,12\t3,40,15", "Week Days"},
        {"#B14,99", ""},  // no text
        {"#B99,a\nb", ""},
        {"B01,a\nb", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(str(RefusedValueName(c.line)), c.named) << c.line.toStdString();
}

// Untrusted files never crash the readers: random bytes and random
// mutations of real lines go through every entry point.
TEST(CatalogueDecode, GarbageIsSurvived)
{
    // The fixed seed gives the same inputs on every run, so a failure can be repeated.
    QRandomGenerator rng(12);
    // Splitting at the line feed leaves the CR on each line and an empty piece after the last one,
    // so empty input takes part too.
    const QList<QByteArray> real = golden().split('\n');
    for (int i = 0; i < 3000; ++i) {
        QByteArray bytes = real[rng.bounded(int(real.size()))];
        const int mutations = rng.bounded(4);
        // With no bytes there is no valid index to change, hence the check for empty. The count
        // runs from 0 to 3, so some lines go through unchanged.
        for (int m = 0; m < mutations && !bytes.isEmpty(); ++m)
            bytes[rng.bounded(int(bytes.size()))] = char(rng.bounded(256));
        // Every third input can grow by up to 19 copies of a number of up to 20 digits, about 380
        // bytes, which is far over the line limit.
        if (i % 3 == 0)
            bytes.append(QByteArray::number(rng.generate64()).repeated(rng.bounded(20)));
        const DecodedLine d = Decode(bytes);
        (void)MaskedLine(bytes);
        (void)CompareSettings(bytes, bytes + "\r\n" + bytes, CompareScope::Files);
        (void)RenderPlan(bytes + "${A}\n", {{"A", QString::fromLatin1(bytes)}});
        CValuesTable t;
        (void)t.Parse("imei,A\n" + bytes, nullptr);
        // The calls above pass simply by returning. This adds that a reported problem must have a
        // text.
        EXPECT_TRUE(d.problems.isEmpty() || !d.problems.first().isEmpty());
    }
}

// ---- plans and values --------------------------------------------------------------

TEST(Plan, ValuesTableRfc4180)
{
    CValuesTable t;
    QString error;
    // One input covers a byte order mark, a header key in capitals, a quoted comma, doubled
    // quotes, an empty row, a line feed inside quotes, and both kinds of line end.
    ASSERT_TRUE(t.Parse("\xEF\xBB\xBFIMEI,NAME,SOS1\r\n"
                        "350000000000001,\"Anna, \"\"Oma\"\"\",5550101\r\n"
                        "\r\n"
                        "350000000000002,\"two\nlines\",5550102\n",
                        &error))
        << str(error);
    EXPECT_EQ(str(t.KeyColumn()), "imei");
    // Find takes both identities of a tracker, and the key column decides which one counts. The
    // table is keyed by imei, so the serial number SN9 plays no part.
    const auto *row = t.Find(QStringLiteral("350000000000001"), QStringLiteral("SN9"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(str(row->value(QStringLiteral("NAME"))), "Anna, \"Oma\"");
    EXPECT_EQ(str(t.Find(QStringLiteral("350000000000002"), {})->value(QStringLiteral("NAME"))), "two\nlines");
    // An unknown tracker gives a null pointer and not an empty row, so callers must test the
    // result before using it.
    EXPECT_EQ(t.Find(QStringLiteral("350000000000009"), {}), nullptr);
    // The row text depends on the contents alone: a copy of the row gives the same text, and
    // another tracker's row a different one.
    EXPECT_EQ(CValuesTable::RowText(*row), CValuesTable::RowText(QMap<QString, QString>(*row)));
    EXPECT_NE(CValuesTable::RowText(*row), CValuesTable::RowText(*t.Find(QStringLiteral("350000000000002"), {})));

    // Row numbers count the header as row 1, so the second X1 stands in row 3.
    const std::pair<QByteArray, const char *> bad[] = {
        {"name,sos\r\n1,2\r\n", "the first column must be \"imei\" or \"sn\", not \"name\""},
        {"sn,a\r\nX1,1\r\nX1,2\r\n", "row 3: sn X1 appears twice"},
        {"sn,a\r\nX1,1,2\r\n", "row 2: 3 values for 2 columns"},
        {"sn,a\r\nX1,\"open\r\n", "line 2: a quote is not closed"},
        {"", "the values file is empty"},
    };
    for (const auto &[csv, why] : bad) {
        // A new table per case, so no rows or key column from an earlier parse can affect the
        // result.
        CValuesTable u;
        EXPECT_FALSE(u.Parse(csv, &error)) << csv.constData();
        EXPECT_EQ(str(error), why);
    }
}

TEST(Plan, RenderFillsAndChecks)
{
    const QByteArray plan = "#B14,8\r\n#B11,${SOS1},,\r\n#B09,${ID}\r\n";
    const QMap<QString, QString> row{{"SOS1", "5550101"}, {"ID", "VT42"}};
    RenderResult r = RenderPlan(plan, row);
    EXPECT_TRUE(r.problems.isEmpty()) << str(r.problems);
    EXPECT_EQ(r.bytes, "#B14,8\r\n#B11,5550101,,\r\n#B09,VT42\r\n");

    // The rules apply to the line after filling. "555,0101" turns the three fields of B11 into
    // four, and a CR LF inside a value would make two lines out of one. The long value gives 5 +
    // 95 = 100 bytes.
    const std::pair<QMap<QString, QString>, const char *> bad[] = {
        {{{"SOS1", "5550101"}}, "line 3: no value for ${ID}"},
        {{{"SOS1", "555,0101"}, {"ID", "x"}}, "line 2: wrong field count 4, B11 takes 3"},
        {{{"SOS1", "1"}, {"ID", "a\r\n#B91"}}, "line 3: line break inside"},
        {{{"SOS1", "1"}, {"ID", QString(95, QLatin1Char('x'))}}, "line 3: longer than 98 bytes"},
        {{{"SOS1", "1"}, {"ID", QStringLiteral("Zoë€")}},
         "line 3: the value of ${ID} holds characters a tracker cannot take"},
    };
    for (const auto &[values, why] : bad) {
        r = RenderPlan(plan, values);
        EXPECT_TRUE(r.problems.contains(QString::fromUtf8(why))) << why << " got " << str(r.problems);
    }
}

// ---- comparing -------------------------------------------------------------------------

TEST(Compare, ParameterByParameter)
{
    const QByteArray a = "#B14,8\r\n#B10,111111\r\n#B23,31,1011,110,001\r\n#B91\r\n#B75,5550100\r\n";
    const QByteArray b = "#B23,31,1011,111,001\r\n#B14,-5\r\n#B10,222222\r\n#B71,2\r\n";
    // The default scope reports what A has and B lacks, but not the reverse, so the B71 line that
    // only B holds is absent from the list below. The Files scope further down reports both
    // directions.
    CompareResult r = CompareSettings(a, b);
    EXPECT_FALSE(r.same);
    // Order in the input does not matter, as B moves its B23 line to the front. For SOS #2 the
    // flags go from 110 to 111, which adds M#2. A changed password is reported without showing
    // either value.
    EXPECT_EQ(str(r.differences), "Main Parameter · SMS Timezone: 8 → -5"
                                  " | Main Parameter · SMS Password: *** → *** (changed)"
                                  " | Alarm Action · Fall Down · SOS #2: SMS#2+Two-way#2 → SMS#2+Two-way#2+M#2"
                                  " | only in A: Phone Call · Favorite Contact: #B75,5550100");
    // B91 carries no value to compare, so it is listed apart and not as a difference.
    EXPECT_EQ(str(r.notVerifiable), "#B91");
    r = CompareSettings(a, b, CompareScope::Files);
    EXPECT_TRUE(r.differences.contains(QStringLiteral("only in B: Main Parameter · GPS/WiFi Order: #B71,2")));

    // Numbers compare by value, flag digits as written.
    EXPECT_TRUE(
        CompareSettings("#B14,08\r\n#B19,1,3,200,52.50,13.4\r\n", "#B14,8\r\n#B19,1,3,200,52.5,13.40\r\n").same);
    // Read as numbers, 0011 and 11 would be equal. As flags each digit has its own place, so the
    // leading zeros count.
    EXPECT_FALSE(CompareSettings("#B23,2,0011,000,000\r\n", "#B23,2,11,000,000\r\n").same);
    // Order does not matter; the last of repeated lines counts.
    EXPECT_TRUE(CompareSettings("#B71,1\r\n#B14,8\r\n#B71,2\r\n", "#B14,8\r\n#B71,2\r\n", CompareScope::Files).same);
    EXPECT_TRUE(CompareSettings(golden(), golden(), CompareScope::Files).same);
}

// ---- vornctl show / check / diff -----------------------------------------------

ProcessRun vornctl(const QStringList &args)
{
    QProcess p;
    // setProcessEnvironment replaces the child's whole environment. Starting from the current one
    // keeps the paths the program may need to run.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VORNCTL_READ_TIMEOUT_MS"), QStringLiteral("300"));
    p.setProcessEnvironment(env);
    // The arguments go to the program as a list with no shell between, so spaces in a temporary
    // path need no quoting.
    p.start(QStringLiteral(VORNCTL_PATH), args);
    return FinishProcess(p);
}

// Each test gets its own temporary directory, which is removed together with the fixture.
class FileCommands : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works with an invalid
    // directory.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString file(const char *name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        // The ASSERT macros return without a value and cannot be used in a function that returns a
        // path, hence EXPECT.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is closed when the QFile goes out of scope on return, so the bytes are on disk
        // before a started process reads them.
        f.write(bytes);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(FileCommands, ShowCheckDiffOutputsAndStatuses)
{
    const QString good = file("good.txt", "#B14,8\r\n#B10,654321\r\n#B23,31,1011,110,001\r\n#B19,4\r\n");
    const QString bad = file("bad.txt", "#B14,13\r\n#B99,1\r\n#B10,654321\r\n");
    const QString none = file("none.txt", "hello\r\n");

    ProcessRun r = vornctl({"show", good});
    EXPECT_EQ(r.status, 0) << str(r.err);
    // Labels are padded to the longest one, so changing a label can shift the spaces in every row.
    EXPECT_EQ(str(r.out), "  1  Main Parameter · SMS Timezone  8\n"
                          "  2  Main Parameter · SMS Password  ***\n"
                          "  3  Alarm Action · Fall Down       GPRS and SOS #1: GPRS+Two-way#1+M#1; SOS #2: "
                          "SMS#2+Two-way#2; SOS #3: M#3\n"
                          "  4  Geo Fence · Geo #4             off\n");
    r = vornctl({"show", bad, "--format", "csv"});
    EXPECT_EQ(r.status, 1);
    // An unknown code has no page or parameter, so the whole line stands as the value. It is
    // quoted because it contains a comma.
    EXPECT_EQ(str(r.out), "line,page,parameter,value,problems,warnings,guessed\n"
                          "1,Main Parameter,SMS Timezone,13,SMS Timezone: 13 out of range -12..12,,\n"
                          "2,,,\"#B99,1\",unknown code B99,,\n"
                          "3,Main Parameter,SMS Password,***,,,\n");
    r = vornctl({"show", bad, "--format", "json"});
    EXPECT_TRUE(r.out.contains(QStringLiteral("\"key\":\"B14\"")));
    EXPECT_FALSE(r.out.contains(QStringLiteral("654321")));  // passwords never leave masked

    // Status 0 means clean or equal, 1 means problems or differences were found, and 2 means the
    // command could not do its work: a missing file, an unknown format or too few arguments.
    const std::pair<QStringList, int> statuses[] = {
        {{"check", good}, 0},
        {{"check", bad}, 1},
        {{"check", dir.filePath("missing.txt")}, 2},
        {{"show", good, "--format", "xml"}, 2},
        {{"diff", good, good}, 0},
        {{"diff", good, bad}, 1},
        {{"diff", good}, 2},
        {{"diff", good, dir.filePath("missing.txt")}, 2},
    };
    for (const auto &[args, status] : statuses) {
        r = vornctl(args);
        EXPECT_EQ(r.status, status) << str(args.join(' ')) << " " << str(r.err);
    }
    r = vornctl({"check", bad});
    // The summary names the file without its directory, although the full path was passed.
    EXPECT_EQ(str(r.out),
              "line 1: SMS Timezone: 13 out of range -12..12\nline 2: unknown code B99\nbad.txt: 2 problem(s)\n");
    r = vornctl({"check", none});
    // Having no setting line is a problem of the file as a whole. It has no line number but is
    // counted, which makes two.
    EXPECT_EQ(str(r.out), "line 1: does not start with #\nno setting line at all\nnone.txt: 2 problem(s)\n");
    // Warnings and guesses are shown and never change the status.
    const QString warned = file("warned.txt", "#B71,-1\r\n#B07,-5\r\n#B15,1,5\r\n#B23\r\n");
    r = vornctl({"check", warned});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(str(r.out), "warning: line 1: GPS/WiFi Order: -1 not in list 0/1/2/3\n"
                          "warned.txt: no problems in 4 setting line(s), 1 warning(s)\n");
    r = vornctl({"show", warned});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(str(r.out),
              "  1  Main Parameter · GPS/WiFi Order  -1  warning: GPS/WiFi Order: -1 not in list 0/1/2/3\n"
              "  2  Further · Cog (meaning guessed)  -5\n"
              "  3  Further · SLP (meaning guessed)  SLP 1 (meaning guessed): 1; SLP 2 (meaning guessed): 5\n"
              "  4  Alarm Action · #B23              #B23\n");
    r = vornctl({"show", warned, "--format", "csv"});
    // In CSV the -5 gets a leading apostrophe, which spreadsheets take as a mark for text, so it
    // is not read as a formula. The table output above prints it plain. The guess moves from the
    // label to its own last column.
    EXPECT_TRUE(r.out.contains(QStringLiteral("2,Further,Cog,'-5,,,yes\n"))) << str(r.out);
    r = vornctl({"show", warned, "--format", "json"});
    EXPECT_TRUE(r.out.contains(QStringLiteral("\"guessed\":true"))) << str(r.out);
    r = vornctl({"diff", warned, file("warned2.txt", "#B07,5\r\n")});
    EXPECT_TRUE(r.out.contains(QStringLiteral("Further · Cog (meaning guessed): -5 → 5"))) << str(r.out);

    r = vornctl({"diff", good, bad});
    // One changed value, two lines only in the first file and one only in the second make four.
    // The password is equal in both and does not appear. B99 has no label, so its line stands in
    // for the name as well as the value.
    EXPECT_EQ(str(r.out), "Main Parameter · SMS Timezone: 8 → 13\n"
                          "only in good.txt: Alarm Action · Fall Down: #B23,31,1011,110,001\n"
                          "only in good.txt: Geo Fence · Geo #4: #B19,4\n"
                          "only in bad.txt: #B99,1: #B99,1\n"
                          "4 difference(s) between good.txt and bad.txt\n");
}

}  // namespace
