// The whole export against a tracker that answers each request with fuzz
// bytes. Whatever it answers: when the export yields a file, every line
// starts with "#", ends in CR LF, holds no CR, LF, NUL or other control
// byte inside, fits the replay's line limit, passes the file check without
// a problem (whatever the tracker held, the tool's own file is never
// refused), and a replay of the file sends every line whole.
#include "batch.h"
#include "catalogue.h"
#include "fuzzline.h"
#include "headlessfeedback.h"
#include "settingline.h"

#include <QBuffer>
#include <QCoreApplication>

#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzAnswers answers(data, size);
    CProtocol proto;
    AttachFuzzLine(proto, answers);
    CHeadlessFeedback fb;
    CBatchPages pages(proto, fb);
    const ExportResult r = ExportSettings(proto, fb, pages.Pages());
    if (r.trackerSilent || r.overflow) {
        FUZZ_CHECK(r.bytes.isEmpty());
        return 0;
    }

    int lines = 0;
    int from = 0;
    while (from < r.bytes.size()) {
        const int lf = int(r.bytes.indexOf('\n', from));
        FUZZ_CHECK(lf > from);
        const QByteArray line = r.bytes.mid(from, lf + 1 - from);
        FUZZ_CHECK(CheckSettingLine(line, true) == LineFault::None);
        ++lines;
        from = lf + 1;
    }

    // The check refuses nothing the export wrote.
    const FileCheck check = CheckSettingFile(r.bytes);
    if (!check.problems.isEmpty())
        fprintf(stderr, "%s\n", qPrintable(FirstProblems(check.problems)));
    FUZZ_CHECK(check.problems.isEmpty());

    // Replayed onto a tracker that answers every line: all of them go out,
    // each whole, none refused as too long.
    QByteArray received;
    CProtocol target;
    AttachEchoLine(target, &received);
    CHeadlessFeedback fb2;
    QBuffer file;
    file.setData(r.bytes);
    file.open(QIODevice::ReadOnly);
    const ReplayResult rr = RunReplay(target, fb2, file);
    FUZZ_CHECK(rr.sent == lines);
    FUZZ_CHECK(rr.answered == lines);
    FUZZ_CHECK(rr.tooLong == 0);
    return 0;
}
