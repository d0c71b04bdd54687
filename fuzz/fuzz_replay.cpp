// The setting-file reader and the replay over arbitrary file bytes and
// arbitrary tracker answers: no crash, no hang, no line on the wire longer
// than a command line, counts that add up.
#include "batch.h"
#include "fuzzline.h"
#include "headlessfeedback.h"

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
    // First byte: how much of the input is the file; the rest plays the
    // tracker's answers.
    if (size < 1)
        return 0;
    const size_t fileSize = size > 1 ? (size_t(data[0]) * (size - 1)) / 255 : 0;
    QBuffer file;
    file.setData(reinterpret_cast<const char *>(data + 1), int(fileSize));
    file.open(QIODevice::ReadOnly);
    FuzzAnswers answers(data + 1 + fileSize, size - 1 - fileSize);

    QByteArray written;
    CProtocol proto;
    proto.Attach(std::make_unique<CMemoryLine>([&](const QByteArray &line) {
        written = line;
        FUZZ_CHECK(line.size() <= CProtocol::kMaxRaw + 2);
        return answers.Next();
    }));
    CHeadlessFeedback fb;
    const ReplayResult r = RunReplay(proto, fb, file);
    FUZZ_CHECK(r.opened);
    FUZZ_CHECK(r.answered >= 0 && r.answered <= r.sent);
    FUZZ_CHECK(r.tooLong <= r.sent);
    return 0;
}
