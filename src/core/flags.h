// The three option flags, set once by the front end before the passes.
#pragma once

namespace tessel {

extern bool ignore_errors;  // -i: keep decoding past malformed commands
extern bool use_q_macros;   // cleared by -x: fixed point as conversion macros
extern bool decimal_colors; // -dc: color components in decimal

} // namespace tessel
