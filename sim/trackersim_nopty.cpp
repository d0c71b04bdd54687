// The simulated tracker where the system has no pseudo-terminals: it
// answers through Exchange only (StartInMemory).
#include "simbinary.h"
#include "trackersim.h"

class PtyPeer
{};

TrackerSim::TrackerSim(SimOptions options) : m_options(std::move(options)), m_frameAnswerer(MakeBinaryAnswerer(*this))
{}

TrackerSim::~TrackerSim() = default;

bool TrackerSim::Start() { return false; }

void TrackerSim::Stop() {}

const std::string &TrackerSim::DevicePath() const
{
    static const std::string none;
    return none;
}

bool TrackerSim::Link(const std::string &) { return false; }

void TrackerSim::peerWrite(const std::string &, int) {}

void TrackerSim::peerHangUp() {}

std::string TrackerSim::peerReceived() const { return {}; }

void TrackerSim::peerClearReceived() {}
