// Named games: the game's own generator, which gives a seed one order on every
// platform, the seed a player types, and the seed of the day.
#include <ctime>

#include "hangman.hpp"

namespace hangman {

// The example rand of the C standard; the product wraps at 2^32, and the bits
// kept (16 to 30) are the same whatever width the platform's long has.
int SampleRand::operator()() {
    next = next * 1103515245U + 12345U;
    return static_cast<int>((next / 65536U) % 32768U);
}

void seed_every_game(Settings& settings, unsigned seed) {
    settings.seed = [seed] { return seed; };
    settings.generator = Generator::own;
}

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
