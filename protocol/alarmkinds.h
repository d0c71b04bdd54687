// The alarm kinds: the numbers the alarm-action (B23) and SMS-header (B26)
// families are indexed by, and the names every page, file view and message
// gives them. Pages that list the kinds in another order keep their own
// order of numbers and take the names from here.
#pragma once

#include <array>
#include <cstddef>

struct AlarmKind {
    int code;          // on the wire: "#B26,17,..."
    const char *name;  // "Low Battery"
};

// In number order.
inline constexpr AlarmKind kAlarmKinds[] = {
    {2, "SOS"},        {17, "Low Battery"}, {22, "No Movement"}, {25, "Tilt"},
    {31, "Fall Down"}, {33, "Exit Fence"},  {34, "Enter Fence"},
};
inline constexpr int kAlarmKindCount = int(std::size(kAlarmKinds));

// The numbers alone, in number order.
constexpr std::array<int, kAlarmKindCount> AlarmKindCodes()
{
    std::array<int, kAlarmKindCount> codes{};
    for (int i = 0; i < kAlarmKindCount; ++i)
        codes[std::size_t(i)] = kAlarmKinds[i].code;
    return codes;
}

// The name of an alarm number; nullptr for a number that is no kind.
constexpr const char *AlarmKindName(int code)
{
    for (const AlarmKind &k : kAlarmKinds)
        if (k.code == code)
            return k.name;
    return nullptr;
}
