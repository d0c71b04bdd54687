// The simulated tracker's pseudo-terminal: the line a tool opens as a real
// serial device, and links to it.
#include "ptypeer.h"
#include "simbinary.h"
#include "trackersim.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

// PtyPeer's marker for an unfinished frame has to be the largest size_t value, a count that no
// real frame length can reach.
static_assert(PtyPeer::kNeedMore == static_cast<std::size_t>(-1));

TrackerSim::TrackerSim(SimOptions options)
    : m_peer(std::make_unique<PtyPeer>()), m_options(std::move(options)), m_frameAnswerer(MakeBinaryAnswerer(*this))
{}

// m_peer is declared first and so destroyed last. Without this Stop its handlers could still run
// on members that are already gone.
TrackerSim::~TrackerSim() { Stop(); }

bool TrackerSim::Start()
{
    if (!m_peer->Open())
        return false;
    // The interceptor goes in before Serve, so that even the first bytes pass it on their way to
    // handleLine.
    m_peer->SetRawInterceptor(
        [this](const std::string &pending, std::string &reply) { return interceptFrame(pending, reply); });
    m_peer->Serve([this](const std::string &line) { return handleLine(line); });
    return true;
}

void TrackerSim::Stop()
{
    m_peer->Stop();
    if (!m_link.empty()) {
        // lstat looks at the link itself, not at the device behind it, so a real file that has
        // since taken the name stays.
        struct stat st {};
        if (::lstat(m_link.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
            ::unlink(m_link.c_str());
        m_link.clear();
    }
}

const std::string &TrackerSim::DevicePath() const { return m_peer->SlavePath(); }

bool TrackerSim::Link(const std::string &path)
{
    // A link needs a device to point at, so an empty device path is refused.
    if (path.empty() || DevicePath().empty())
        return false;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        if (!S_ISLNK(st.st_mode)) {
            errno = EEXIST;  // never replace a real file
            return false;
        }
        ::unlink(path.c_str());
    }
    if (::symlink(DevicePath().c_str(), path.c_str()) != 0)
        return false;
    m_link = path;
    return true;
}

void TrackerSim::peerWrite(const std::string &bytes, int byteDelayUs) { m_peer->Write(bytes, byteDelayUs); }

void TrackerSim::peerHangUp()
{
    // A line drops after the bytes on it have arrived.
    m_peer->WaitDrained(1000);
    m_peer->HangUp();
}

std::string TrackerSim::peerReceived() const { return m_peer->Received(); }

void TrackerSim::peerClearReceived() { m_peer->ClearReceived(); }
