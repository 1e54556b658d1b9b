// Fuzz target: any bytes at all as the whole input of a run must keep every rule.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "invariants.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string complaint = invariants::breach(input, invariants::play(input));
    if (!complaint.empty()) {
        std::fprintf(stderr, "rule broken: %s\n", complaint.c_str());
        std::abort();
    }
    return 0;
}
