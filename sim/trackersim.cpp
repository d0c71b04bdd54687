#include "trackersim.h"

#include "families.h"
#include "linecutter.h"
#include "simbinary.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>

namespace {

// How a family's stored answer follows from its set line. Most families
// answer a read with exactly the fields their set line carried, so the
// payload after "#<code>," is stored as it came and sent back as it is.
// Which families there are and their factory answers: families.h.
enum class Quirk {
    None,
    // B00: the set line "#B00,0" (no server) carries no server number; it
    // clears server 1, the one the GPRS page uses. The answer for a server
    // without an address is "#B00,0".
    Server,
    // F01: "#F01,0" switches the buzzer control off and keeps the timers, so
    // the answer still has the four fields the read expects.
    KeepTail,
};

Quirk quirkOf(const FamilyRow &f)
{
    const std::string_view code = f.code;
    if (code == "B00")
        return Quirk::Server;
    if (code == "F01")
        return Quirk::KeepTail;
    return Quirk::None;
}

// A family whose value the simulator keeps: one with a factory answer.
using Family = FamilyRow;

// Factory values that differ per index.
struct IndexDefault {
    const char *code;
    const char *index;
    const char *payload;
};
constexpr IndexDefault kIndexDefaults[] = {
    {"B00", "1", "1,gps.vorn-demo.net,7700"}, {"B26", "2", "2,SOS Alarm!"},     {"B26", "17", "17,Low Battery!"},
    {"B26", "22", "22,No Movement!"},         {"B26", "25", "25,Tilt Alarm!"},  {"B26", "31", "31,Fall Down!"},
    {"B26", "33", "33,Exit Fence!"},          {"B26", "34", "34,Enter Fence!"},
};

constexpr int kMaxIndex = 9999;

const Family *kept(const Family *f) { return f && f->factory ? f : nullptr; }
const Family *byCode(const std::string &code) { return kept(FamilyByCode(code)); }
const Family *bySetCode(const std::string &code) { return kept(FamilyBySetCode(code)); }

// An index as the tracker understands it: 0 to kMaxIndex, written without
// leading zeros. Empty when the text is no such number.
std::string canonicalIndex(const std::string &text)
{
    if (text.empty() || text.size() > 5)
        return {};
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return {};
        v = v * 10 + (c - '0');
    }
    return v > kMaxIndex ? std::string() : std::to_string(v);
}

std::string withIndex(const char *tmpl, const std::string &index)
{
    std::string s = tmpl;
    const auto at = s.find("{i}");
    if (at != std::string::npos)
        s.replace(at, 3, index);
    return s;
}

std::string key(const std::string &code, const std::string &index) { return index.empty() ? code : code + "/" + index; }

}  // namespace

void TrackerSim::StartInMemory() { m_inMemory = true; }

std::string TrackerSim::Exchange(const std::string &written)
{
    std::lock_guard exchange(m_memMutex);
    {
        std::lock_guard lock(m_mutex);
        m_memReceived += written;
    }
    // Cut into lines and frames as the pseudo-terminal's reader does.
    std::string &pending = m_memPending;
    pending += written;
    sim::CutLines(
        pending,
        [this](const std::string &p) {
            std::string unused;  // a frame's answer goes out through send()
            return interceptFrame(p, unused);
        },
        [this](const std::string &line) { handleLine(line); });
    std::string out;
    out.swap(m_memOut);
    return out;
}

std::string TrackerSim::Received() const
{
    if (!m_inMemory)
        return peerReceived();
    std::lock_guard lock(m_mutex);
    return m_memReceived;
}

void TrackerSim::ClearReceived()
{
    if (!m_inMemory)
        return peerClearReceived();
    std::lock_guard lock(m_mutex);
    m_memReceived.clear();
}

SimOptions TrackerSim::Options() const
{
    std::lock_guard lock(m_mutex);
    return m_options;
}

void TrackerSim::SetOptions(const SimOptions &options)
{
    std::lock_guard lock(m_mutex);
    m_options = options;
}

void TrackerSim::SetSilent(bool silent)
{
    std::lock_guard lock(m_mutex);
    m_options.silent = silent;
}

void TrackerSim::SetSilentCodes(std::set<std::string> codes)
{
    std::lock_guard lock(m_mutex);
    m_options.silentCodes = std::move(codes);
}

void TrackerSim::SetEchoAs(std::map<std::string, std::string> echoes)
{
    std::lock_guard lock(m_mutex);
    m_options.echoAs = std::move(echoes);
}

void TrackerSim::SetNoise(std::string noise)
{
    std::lock_guard lock(m_mutex);
    m_options.noise = std::move(noise);
}

void TrackerSim::SetCutShort(int bytes)
{
    std::lock_guard lock(m_mutex);
    m_options.cutShort = bytes;
}

void TrackerSim::SetTrickleBaud(int baud)
{
    std::lock_guard lock(m_mutex);
    m_options.trickleBaud = baud;
}

void TrackerSim::SetHangUpAfter(int answers)
{
    std::lock_guard lock(m_mutex);
    m_options.hangUpAfter = answers;
}

void TrackerSim::SetFirmware(std::string firmware)
{
    std::lock_guard lock(m_mutex);
    m_options.firmware = std::move(firmware);
}

void TrackerSim::SetFrameAnswerer(FrameAnswerer answerer)
{
    std::lock_guard lock(m_mutex);
    m_frameAnswerer = std::move(answerer);
}

std::string TrackerSim::valueLocked(const std::string &code, const std::string &index) const
{
    const Family *f = byCode(code);
    if (!f)
        return {};
    const std::string idx = f->indexed ? canonicalIndex(index) : std::string();
    if (f->indexed && idx.empty())
        return {};
    const auto it = m_values.find(key(code, idx));
    if (it != m_values.end())
        return it->second;
    for (const auto &d : kIndexDefaults)
        if (code == d.code && idx == d.index)
            return d.payload;
    return withIndex(f->factory, idx);
}

std::string TrackerSim::Value(const std::string &code, const std::string &index) const
{
    std::lock_guard lock(m_mutex);
    return valueLocked(code, index);
}

void TrackerSim::SetValue(const std::string &code, const std::string &index, const std::string &payload)
{
    const Family *f = byCode(code);
    if (!f)
        return;
    std::lock_guard lock(m_mutex);
    const std::string idx = f->indexed ? canonicalIndex(index) : std::string();
    if (f->indexed && idx.empty())
        return;
    m_values[key(code, idx)] = payload;
}

void TrackerSim::RestoreDefaults()
{
    std::lock_guard lock(m_mutex);
    m_values.clear();
}

std::vector<std::string> TrackerSim::Lines() const
{
    std::lock_guard lock(m_mutex);
    return m_lines;
}

int TrackerSim::WaitLines(int n, int ms) const
{
    std::unique_lock lock(m_mutex);
    m_cv.wait_for(lock, std::chrono::milliseconds(ms), [&] { return int(m_lines.size()) >= n; });
    return int(m_lines.size());
}

int TrackerSim::CurrentBaud() const
{
    std::lock_guard lock(m_mutex);
    return m_baud;
}

int TrackerSim::Answered() const
{
    std::lock_guard lock(m_mutex);
    return m_answered;
}

bool TrackerSim::HungUp() const
{
    std::lock_guard lock(m_mutex);
    return m_hungUp;
}

// Stores what a set line carried (payload: the text after "#<code>,").
// Caller holds the lock. False when the line names no family this tracker
// keeps or its index is no number.
bool TrackerSim::store(const std::string &setCode, const std::string &payload)
{
    const Family *f = bySetCode(setCode);
    if (!f)
        return false;
    if (!f->indexed) {
        std::string value = payload;
        if (quirkOf(*f) == Quirk::KeepTail && payload.find(',') == std::string::npos) {
            const std::string old = valueLocked(f->code, {});
            const auto comma = old.find(',');
            if (comma != std::string::npos)
                value += old.substr(comma);
        }
        m_values[f->code] = value;
        return true;
    }
    const auto comma = payload.find(',');
    std::string idx = canonicalIndex(payload.substr(0, comma));
    if (idx.empty())
        return false;
    if (quirkOf(*f) == Quirk::Server && idx == "0")
        idx = "1";
    if (comma == std::string::npos && f->cleared)
        m_values[key(f->code, idx)] = withIndex(f->cleared, idx);
    else
        m_values[key(f->code, idx)] = payload;
    return true;
}

// The code a request is known by for the silent-code option: the family of
// a read request, else the code the line starts with.
static std::string requestCode(const std::string &line)
{
    if (line.size() < 4 || line[0] != '#')
        return {};
    if (line.compare(0, 5, "#C04,") == 0) {
        const auto comma = line.find(',', 5);
        return line.substr(5, comma == std::string::npos ? std::string::npos : comma - 5);
    }
    if (line == "#RST3")
        return "RST3";
    return line.substr(1, 3);
}

// The answer line for one received line, or empty for no answer.
std::string TrackerSim::answerFor(const std::string &line)
{
    if (line.size() < 4 || line[0] != '#')
        return {};
    if (line == "#RST3") {
        std::lock_guard lock(m_mutex);
        m_baud = 115200;  // nominal on a pty; the tool reads nothing back
        return {};
    }
    const std::string code = line.substr(1, 3);
    const std::string rest = line.substr(4);
    if (!rest.empty() && rest[0] != ',')
        return {};
    const std::string payload = rest.empty() ? std::string() : rest.substr(1);

    std::lock_guard lock(m_mutex);
    if (code == "C02" && rest.empty())
        return "#C02," + m_options.imei + "," + m_options.sn + "," + m_options.firmware + "," + m_options.hw + "\r";
    if (code == "C03" && rest.empty()) {
        std::string a = "#C03," + m_options.voltage + "," + std::to_string(m_options.percent);
        if (!m_options.charging.empty())
            a += "," + m_options.charging;
        return a + "\r";
    }
    if (code == "C04") {
        const auto comma = payload.find(',');
        const std::string family = payload.substr(0, comma);
        const Family *f = byCode(family);
        if (!f || !f->readable)
            return {};
        std::string index;
        if (f->indexed) {
            if (comma == std::string::npos)
                return {};
            index = canonicalIndex(payload.substr(comma + 1));
            if (index.empty())
                return {};
        }
        return "#" + family + "," + valueLocked(family, index) + "\r";
    }
    if (code == "B91" && rest.empty()) {
        m_values.clear();
        return line + "\r";
    }
    if (!bySetCode(code))
        return {};
    // A set line without a value ("#B23", "#B26") changes nothing; it is
    // echoed all the same.
    if (!rest.empty() && !store(code, payload))
        return {};
    if (const auto echo = m_options.echoAs.find(line); echo != m_options.echoAs.end())
        return echo->second + "\r";
    return line + "\r";
}

std::string TrackerSim::handleLine(const std::string &line)
{
    if (line.empty())
        return {};  // the extra CR LF after a replayed line
    bool ignored;
    {
        // A silenced request is ignored altogether: not acted on, not answered.
        std::lock_guard lock(m_mutex);
        ignored = m_options.silent || m_options.silentCodes.count(requestCode(line)) || m_hungUp;
    }
    std::string answer = ignored ? std::string() : answerFor(line);
    // Recorded before the answer goes out: whoever holds the answer finds
    // its request in Lines().
    {
        std::lock_guard lock(m_mutex);
        m_lines.push_back(line);
    }
    m_cv.notify_all();
    if (!answer.empty())
        send(std::move(answer), true);
    return {};  // send() wrote the answer itself, paced and faulted as set
}

void TrackerSim::send(std::string answer, bool isText)
{
    int byteDelayUs = 0;
    bool hangUp = false;
    {
        std::lock_guard lock(m_mutex);
        const SimOptions &o = m_options;
        if (m_hungUp)
            return;
        if (isText) {
            if (o.cutShort > 0)
                answer.resize(answer.size() - std::min(answer.size(), std::size_t(o.cutShort)));
            answer = o.noise + answer;
        }
        if (o.hangUpAfter > 0 && m_answered >= o.hangUpAfter) {
            const std::size_t noise = isText ? std::min(o.noise.size(), answer.size()) : 0;
            answer.resize(noise + (answer.size() - noise) / 2);
            hangUp = true;
            m_hungUp = true;
        }
        ++m_answered;
        if (o.trickleBaud > 0)
            byteDelayUs = int(std::min<long long>(10'000'000LL / o.trickleBaud, INT_MAX));
    }
    if (m_inMemory) {
        // Called inside Exchange, which holds m_memMutex.
        m_memOut += answer;
        return;
    }
    if (!answer.empty())
        peerWrite(answer, byteDelayUs);
    if (hangUp)
        peerHangUp();
}

std::size_t TrackerSim::interceptFrame(const std::string &pending, std::string &)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(pending[i]); };
    if (byte(0) != 0x55)
        return 0;
    if (pending.size() < 2)
        return kNeedMore;
    if (byte(1) != 0xAA)
        return 0;
    if (pending.size() < 5)
        return kNeedMore;
    const std::size_t length = (std::size_t(byte(2)) << 8) | byte(3);
    if (length > 2048)
        return 2;  // no frame of ours is this long: drop the marker, go on with the rest
    const std::size_t total = length + 6;
    if (pending.size() < total)
        return kNeedMore;
    FrameAnswerer answerer;
    {
        std::lock_guard lock(m_mutex);
        if (!m_options.silent && !m_options.silentCodes.count("FRAME"))
            answerer = m_frameAnswerer;
    }
    if (answerer) {
        std::string answer = answerer(byte(4), pending.substr(5, length));
        if (!answer.empty())
            send(std::move(answer), false);
    }
    return total;
}
