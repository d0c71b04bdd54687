// How the simulated line reads what the tool sends: binary frames first
// (when a frame reader is given), otherwise lines ending in LF, handed on
// without their CR/LF ends. Shared by the pseudo-terminal reader and the
// in-memory line, so both cut the same bytes the same way.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

namespace sim {

// What a frame reader returns for a frame still arriving.
inline constexpr std::size_t kFrameNeedsMore = static_cast<std::size_t>(-1);

// Takes every whole frame and line from the front of pending. takeFrame(pending)
// returns the bytes of a frame it took, 0 when the front is no frame, or
// kFrameNeedsMore; onLine(line) gets each line. A line that grows past 4096
// bytes without an end is dropped: a runaway line is not a command.
template <class TakeFrame, class OnLine> void CutLines(std::string &pending, TakeFrame takeFrame, OnLine onLine)
{
    while (!pending.empty()) {
        const std::size_t taken = takeFrame(pending);
        if (taken == kFrameNeedsMore)
            break;
        if (taken > 0) {
            pending.erase(0, std::min(taken, pending.size()));
            continue;
        }
        const std::size_t end = pending.find('\n');
        if (end == std::string::npos) {
            if (pending.size() > 4096)
                pending.clear();
            break;
        }
        std::string line = pending.substr(0, end);
        pending.erase(0, end + 1);
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
            line.pop_back();
        onLine(line);
    }
}

}  // namespace sim
