// Shared pieces of the command-catalogue tests: a scripted peer with preset
// destinations to read results back from, and a text destination with guard
// bytes behind it.
#pragma once

#include "peerfixture.h"
#include "textdest.h"

#include <cstring>
#include <functional>
#include <string>

// Destinations preset to recognisable values; dump() shows what a call left
// in them: ints ("_" = untouched) up to the last touched one, then the four
// texts.
class CatalogueFixture : public PeerFixture
{
protected:
    static constexpr int kUnset = -7;

    void SetUp() override
    {
        PeerFixture::SetUp();
        reset();
    }
    void reset()
    {
        for (int &x : v)
            x = kUnset;
        for (auto &s : t)
            strcpy(s, "old");
        trace.lines.clear();
        wire();
    }
    std::string dump() const
    {
        int last = -1;
        for (int i = 0; i < 10; ++i)
            if (v[i] != kUnset)
                last = i;
        std::string s;
        for (int i = 0; i <= last; ++i)
            s += (i ? " " : "") + (v[i] == kUnset ? std::string("_") : std::to_string(v[i]));
        for (const auto &x : t)
            s += std::string("|") + x;
        return s;
    }
    std::string traced() const { return trace.lines.join('\n').toStdString(); }

public:  // the case tables reach the destinations
    int v[10];
    char t[4][32];
    TraceCapture trace;
};

// A text destination of cap bytes followed by guard bytes that must survive.
template <int Cap> struct Guarded {
    char buf[Cap + 8];
    explicit Guarded(const char *preset = "")
    {
        memset(buf, 'G', sizeof buf);
        strncpy(buf, preset, Cap - 1);
        buf[Cap - 1] = 0;
    }
    TextDest dest() { return TextDest(buf, Cap); }
    std::string text() const { return std::string(buf); }
    bool guardIntact() const
    {
        for (int i = Cap; i < Cap + 8; ++i)
            if (buf[i] != 'G')
                return false;
        return true;
    }
};

// One export line a formatter writes into a buffer of the size given, or
// refuses ("").
struct FormatCase {
    const char *what;
    std::function<int(char *, int)> call;
    std::string line;  // "" = refused
};

// Each case writes exactly its line; one byte short of the line and its
// terminator it writes nothing at all.
template <typename Cases> void expectFormats(const Cases &cases)
{
    for (const FormatCase &c : cases) {
        SCOPED_TRACE(c.what);
        char buf[128];
        memset(buf, 'x', sizeof buf);
        buf[127] = 0;
        const int n = c.call(buf, sizeof buf);
        EXPECT_EQ(n, int(c.line.size()));
        if (!c.line.empty()) {
            EXPECT_EQ(std::string(buf), c.line);
            char tight[128];
            memset(tight, 'x', sizeof tight);
            EXPECT_EQ(c.call(tight, n), 0) << "no room for the terminator: nothing written";
            EXPECT_EQ(tight[0], 'x');
            EXPECT_EQ(c.call(tight, n + 1), n);
        }
    }
}
