// The simulated tracker's side of the binary frames.
#pragma once

#include "trackersim.h"

// Answers A0 (ping), A1 (two 16-byte texts around a 16-bit value), A3 (the
// 16 bytes last written by C1), C0 (a data block) and C1 (16 bytes and 16
// padding bytes); A2 gets no answer. Write acknowledgements carry status 0,
// or 1 for a frame whose data is malformed. sim supplies the identity the
// A1 answer reports and must outlive the answerer.
TrackerSim::FrameAnswerer MakeBinaryAnswerer(const TrackerSim &sim);
