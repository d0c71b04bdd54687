// A page's logic without widgets, talking through a CProtocol to the tracker
// simulator (on the in-memory line unless Line asks for a real
// pseudo-terminal), with headless feedback to read back.
#pragma once

#include "headlessfeedback.h"
#include "protocol.h"
#include "simline.h"
#include "trackersim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

// The simulator answers at once; ReadTimeoutMs only bounds the wait on a
// request it leaves unanswered.
template <class Logic, int ReadTimeoutMs = 300, TestLine Line = TestLine::Memory>
class LogicSimFixture : public ::testing::Test
{
protected:
    using Lines = std::vector<std::string>;

    void SetUp() override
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
    std::size_t seen = 0;

    TrackerSim sim;
    SimLine simLine;
    CProtocol proto;
    CHeadlessFeedback fb;
    Logic logic{proto, fb};
};
