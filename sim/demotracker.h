// The simulated tracker of `vorn --demo` and `vornctl --demo`: on a
// pseudo-terminal where the system has them, else on an in-memory line
// that the port name kDemoLineName opens. VORN_DEMO_LINE=memory takes the
// in-memory line everywhere.
#pragma once

#include "trackersim.h"

#include <QString>

#include <memory>

class CDemoTracker
{
public:
    static constexpr const char *kDemoLineName = "demo-tracker";

    CDemoTracker();
    ~CDemoTracker();
    CDemoTracker(const CDemoTracker &) = delete;
    CDemoTracker &operator=(const CDemoTracker &) = delete;

    // False when no line could be made.
    bool Start();
    void Stop();
    // What to open as the port: the pseudo-terminal's device or the
    // in-memory line's name.
    QString PortName() const;
    bool InMemory() const { return m_inMemory; }
    TrackerSim &Sim() { return *m_sim; }

private:
    std::shared_ptr<TrackerSim> m_sim;
    bool m_inMemory = false;
    bool m_started = false;
};
