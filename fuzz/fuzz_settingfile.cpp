// The setting-file catalogue over arbitrary files: decoding, checking,
// rendering with a values row and comparing never crash, and a rendered plan
// without problems holds only lines a replay sends whole.
#include "catalogue.h"
#include "compare.h"
#include "plan.h"
#include "settingline.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    // The first half is the file, the second a values CSV.
    const QByteArray file = bytes.left(bytes.size() / 2 + 1);
    const QByteArray csv = bytes.mid(bytes.size() / 2 + 1);
    QStringList problems;
    DecodeFile(file, &problems);
    CValuesTable values;
    QString error;
    QMap<QString, QString> row{{QStringLiteral("TZ"), QStringLiteral("8")},
                               {QStringLiteral("SOS"), QStringLiteral("5551001")}};
    if (values.Parse(csv, &error) && values.RowCount() > 0) {
        const QMap<QString, QString> *first = values.Find(QString(), QString());
        if (first)
            row = *first;
    }
    const RenderResult r = RenderPlan(file, row);
    if (r.problems.isEmpty()) {
        int from = 0;
        while (from < r.bytes.size()) {
            int lf = int(r.bytes.indexOf('\n', from));
            if (lf < 0)
                lf = int(r.bytes.size()) - 1;
            const QByteArray line = r.bytes.mid(from, lf + 1 - from);
            if (line != "\r\n" && line != "\n" && CheckSettingLine(line, true) != LineFault::None
                && CheckSettingLine(line, false) != LineFault::None) {
                fprintf(stderr, "rendered line breaks the rules: %s\n", line.toHex().constData());
                abort();
            }
            from = lf + 1;
        }
    }
    CompareSettings(file, csv);
    CompareSettings(file, csv, CompareScope::Tracker, QStringLiteral("A"), QStringLiteral("B"),
                    {QStringLiteral("B00")});
    ReadBackKeys(file);
    return 0;
}
