// Where seeds come from: the clock, a seed the player types, and the day.
#include <ctime>

#include "steps.hpp"

namespace hangman {

unsigned clock_seed() { return static_cast<unsigned>(std::time(nullptr)); }

// Digits only, so that "+5", "-1", " 5" and "1x" are refused rather than
// read the lenient way strtoul would.
std::optional<unsigned> parse_seed(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
        if (value > max_seed) return std::nullopt;
    }
    return static_cast<unsigned>(value);
}

unsigned date_seed(int year, int month, int day) {
    return static_cast<unsigned>(year * 10000 + month * 100 + day);
}

// The player's own calendar, so that a date names one game wherever it is played.
unsigned today_seed() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return date_seed(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace hangman
