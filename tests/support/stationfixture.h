// A station bench (stationbench.h) whose simulated trackers are on real
// pseudo-terminals linked into the watched folder (plugged) and stopped
// (unplugged): for the tests whose subject is the port watcher's view of
// devices, a line that dies, or vornctl's own station on real ports.
#pragma once

#include "stationbench.h"
#include "trackersim.h"

#include <memory>

class StationFixture : public StationBench
{
protected:
    // A simulated tracker plugged in under rig/<name>: a link to its
    // pseudo-terminal.
    TrackerSim *plug(const QString &name, const std::string &imei, SimOptions options = {})
    {
        options.imei = imei;
        sims.push_back(std::make_unique<TrackerSim>(options));
        TrackerSim *sim = sims.back().get();
        EXPECT_TRUE(sim->Start());
        EXPECT_TRUE(sim->Link(watched(name).toStdString()));
        return sim;
    }
};
