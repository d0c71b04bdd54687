// A page with real widgets (offscreen) on a protocol object of its own,
// talking to the tracker simulator (on the in-memory line unless Line asks
// for a real pseudo-terminal); message boxes
// are recorded, not shown. Header-only: only the test_gui_* binaries link
// the widgets.
#pragma once

#ifdef VORN_GUI_TESTS

#include "msgbox.h"
#include "protocol.h"
#include "simline.h"
#include "trackersim.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

// Where Create puts the page: a top-level window, or a child of `host`.
enum class PageParent { None, Host };

// The simulator answers at once; ReadTimeoutMs only bounds the wait on a
// request it leaves unanswered.
template <class Page, int ReadTimeoutMs = 150, PageParent Parent = PageParent::None, TestLine Line = TestLine::Memory>
class PageSimFixture : public ::testing::Test
{
protected:
    using Lines = std::vector<std::string>;

    void SetUp() override
    {
        Connect();
        if (HasFatalFailure())
            return;
        page.Create(Parent == PageParent::Host ? &host : nullptr);
        page.EnableButtons(1);
        // The values a test sets count as the tracker's: a Save sends them
        // without the question about values never read (test_gui_notread
        // covers that question).
        page.MarkAllRead();
    }
    void TearDown() override { proto.ClosePort(); }
    // Starts the simulator (with whatever options it was given) and opens
    // the page's port on it.
    void Connect()
    {
        const std::string port = simLine.Start(sim, Line);
        ASSERT_FALSE(port.empty());
        ASSERT_EQ(proto.OpenPort(port.c_str(), 9600), 1);
        proto.SetReadTimeout(ReadTimeoutMs);
    }
    // Lines the simulator got since the last call.
    Lines sent()
    {
        const Lines all = sim.Lines();
        Lines l(all.begin() + std::ptrdiff_t(std::min(seen, all.size())), all.end());
        seen = all.size();
        return l;
    }
    QLineEdit *edit(int id) { return page.template Ctl<QLineEdit>(id); }
    QCheckBox *check(int id) { return page.template Ctl<QCheckBox>(id); }
    void click(int id) { page.template Ctl<QPushButton>(id)->click(); }

    std::size_t seen = 0;
    CBoxRecorder boxes;
    TrackerSim sim;
    SimLine simLine;
    // Declared before the page, which talks through it.
    CProtocol proto;
    // Declared before the page: a hosted page goes before its host.
    QWidget host;
    Page page{proto};
};

#endif  // VORN_GUI_TESTS
