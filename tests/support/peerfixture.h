// A CProtocol on a line whose far end answers from a script of exact bytes
// (the in-memory line unless a fixture asks for a real pseudo-terminal), and
// a capture of the diagnostic trace.
#pragma once

#include "protocol.h"
#include "simline.h"

#include <QLoggingCategory>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>

// Collects the vorn.* trace lines while it lives.
struct TraceCapture {
    static inline QStringList lines;
    QtMessageHandler old;
    TraceCapture()
    {
        lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("vorn.*.debug=true"));
        old = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &ctx, const QString &msg) {
            if (ctx.category && QByteArray(ctx.category).startsWith("vorn."))
                lines << msg;
        });
    }
    ~TraceCapture()
    {
        qInstallMessageHandler(old);
        QLoggingCategory::setFilterRules(QStringLiteral("vorn.*.debug=false"));
    }
};

// script[request line without CR LF] = raw answer bytes. Unscripted lines
// get no answer. The port waits only 300 ms for a silent peer.
class PeerFixture : public ::testing::Test
{
protected:
    explicit PeerFixture(TestLine line = TestLine::Memory) : peer(line) {}

    void SetUp() override
    {
        ASSERT_TRUE(peer.Open());
        peer.Serve([this](const std::string &line) {
            std::lock_guard lock(scriptMutex);
            auto it = script.find(line);
            return it == script.end() ? std::string() : it->second;
        });
        ASSERT_EQ(proto.OpenPort(peer.PortName().c_str(), 9600), 1);
        proto.SetReadTimeout(300);
    }
    void answer(const std::string &request, const std::string &bytes)
    {
        std::lock_guard lock(scriptMutex);
        script[request] = bytes;
    }
    // Reopens the port on an in-memory line of the test's own that answers
    // from the script: its clock alone (what the line's pauses and
    // unanswered waits stood for) tells a pause, however loaded the machine.
    bool openOnClockedLine(NamedTestLine &line)
    {
        line.Register([this](const QByteArray &written) {
            std::lock_guard lock(scriptMutex);
            const auto it = script.find(written.trimmed().toStdString());
            return it == script.end() ? QByteArray() : QByteArray::fromStdString(it->second);
        });
        proto.ClosePort();
        return proto.OpenPort(line.Name().c_str(), 9600) == 1;
    }
    // A read that pauses does so for 200 ms or more of the line's clock; one
    // that does not, for none of it.
    static void expectPause(qint64 lineMs, bool pauses)
    {
        if (pauses)
            EXPECT_GE(lineMs, 200);
        else
            EXPECT_EQ(lineMs, 0);
    }
    // Bytes the tool wrote since the last call.
    std::string wire()
    {
        std::string s = peer.Received();
        peer.ClearReceived();
        return s;
    }

    std::mutex scriptMutex;
    std::map<std::string, std::string> script;
    ScriptedPeer peer;
    CProtocol proto;
};
