#include "simbinary.h"

#include <memory>
#include <mutex>

namespace {

// AA 55, the body length (high, low), the command, the body, a zero byte.
std::string Frame(unsigned char command, const std::string &body)
{
    std::string f;
    f += char(0xAA);
    f += char(0x55);
    f += char((body.size() >> 8) & 0xFF);
    f += char(body.size() & 0xFF);
    f += char(command);
    f += body;
    f += char(0);
    return f;
}

std::string Ack(unsigned char command, bool ok) { return Frame(command, std::string(1, ok ? char(0) : char(1))); }

// A text in a fixed 16-byte field, zero-padded or cut.
std::string Field16(const std::string &text)
{
    std::string f = text.substr(0, 16);
    f.resize(16, '\0');
    return f;
}

struct BinaryState {
    std::mutex mutex;
    std::string block16 = std::string(16, '\0');  // what A3 reports and C1 replaces
};

}  // namespace

TrackerSim::FrameAnswerer MakeBinaryAnswerer(const TrackerSim &sim)
{
    auto state = std::make_shared<BinaryState>();
    const TrackerSim *owner = &sim;
    return [state, owner](unsigned char command, const std::string &data) -> std::string {
        switch (command) {
        case 0xA0: return Ack(command, true);
        case 0xA1: {
            const SimOptions o = owner->Options();
            const int value = o.percent < 0 ? 0 : (o.percent > 0xFFFF ? 0xFFFF : o.percent);
            std::string body = Field16(o.firmware);
            body += char((value >> 8) & 0xFF);
            body += char(value & 0xFF);
            body += Field16(o.sn);
            return Frame(command, body);
        }
        case 0xA3: {
            std::lock_guard lock(state->mutex);
            return Frame(command, state->block16);
        }
        case 0xC0: {
            // The block number and at most 1024 data bytes; the data is not kept.
            return Ack(command, data.size() >= 2 && data.size() <= 2 + 1024);
        }
        case 0xC1: {
            const bool ok = data.size() == 32;
            if (ok) {
                std::lock_guard lock(state->mutex);
                state->block16 = data.substr(0, 16);
            }
            return Ack(command, ok);
        }
        default:  // A2 and anything unknown: no answer
            return {};
        }
    };
}
