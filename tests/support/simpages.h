// A simulated tracker (on the in-memory line unless a real pseudo-terminal
// is asked for), a protocol opened on it
// (a silent request costs 300 ms) and the seven export pages over that
// protocol: the export and read-back tests' tracker.
#pragma once

#include "batch.h"
#include "exportpreset.h"
#include "headlessfeedback.h"
#include "protocol.h"
#include "simline.h"
#include "trackersim.h"

struct SimPages {
    // preset: every exported family away from its factory value.
    explicit SimPages(bool preset, SimOptions o = {}, const char *firmware = exportpreset::kServerModel,
                      TestLine on = TestLine::Memory)
    {
        o.firmware = firmware;
        sim.SetOptions(o);
        const std::string port = simLine.Start(sim, on);
        ok = !port.empty() && proto.OpenPort(port.c_str(), 9600) == 1;
        proto.SetReadTimeout(300);
        if (preset)
            exportpreset::presetNonDefaults(sim);
    }
    TrackerSim sim;
    SimLine simLine;
    CProtocol proto;
    CHeadlessFeedback fb;
    CBatchPages pages{proto, fb};
    bool ok = false;
};
