// The values a Set operation refuses to send: a line holding one of them is
// never produced by the tool, so a setting file holding one is refused too.
// Everything else a Set takes and sends as given.
#pragma once

namespace SetLimits {
inline constexpr int kZoneMin = -12, kZoneMax = 12;       // SetZone (B14)
inline constexpr int kServerMin = 1, kServerMax = 2;      // SetSVR's server number (B00)
inline constexpr int kNoServer = 0;                       // the no-server line "#B00,0"
inline constexpr int kSosIndexMin = 1, kSosIndexMax = 3;  // SetSOSFlag's SOS number (B31); its read asks for no other
inline constexpr int kAnEntryMin = 1, kAnEntryMax = 6;    // SetAN's entry (B24); its read asks for no other
inline constexpr int kCogMax = 360;                       // SetCog (B07): no lower bound
inline constexpr int kSlpFirstMax = 2;                    // SetSLP's first value (B15): no lower bound
}  // namespace SetLimits

// What a read takes, where a longer value counts as no answer.
namespace ReadLimits {
inline constexpr int kSosNumber = 31;  // the first two SOS numbers (B11): the page's own limit
}  // namespace ReadLimits
