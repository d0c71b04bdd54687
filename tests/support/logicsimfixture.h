// A page's logic without widgets, talking through a CProtocol to the tracker
// simulator on a real pseudo-terminal, with headless feedback to read back.
#pragma once

#include "headlessfeedback.h"
#include "protocol.h"
#include "trackersim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

// The simulator answers at once; ReadTimeoutMs only bounds the wait on a
// request it leaves unanswered.
template <class Logic, int ReadTimeoutMs = 300>
class LogicSimFixture : public ::testing::Test
{
protected:
    using Lines = std::vector<std::string>;

    void SetUp() override
    {
        ASSERT_TRUE(sim.Start());
        ASSERT_EQ(proto.OpenPort(sim.DevicePath().c_str(), 9600), 1);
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
    std::size_t seen = 0;

    TrackerSim sim;
    CProtocol proto;
    CHeadlessFeedback fb;
    Logic logic{proto, fb};
};
