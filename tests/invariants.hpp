// What every dialogue must keep to, whatever was typed: shared by the
// random-input tests and the fuzzer.
#pragma once

#include <string>

namespace invariants {

// Plays a whole run on `input` with a fixed seed and returns its transcript.
std::string play(const std::string& input);

// The first rule that `transcript` (the answer to `input`) breaks, or "" if none.
std::string breach(const std::string& input, const std::string& transcript);

}  // namespace invariants
