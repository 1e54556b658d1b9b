// Small string checks shared by the tests.
#pragma once

#include <string>

namespace text {

inline bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// How often `part` occurs in `text`, overlapping occurrences included.
inline std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The guesses that find `word` without a miss: each of its letters once, in order.
inline std::string letters_of(const std::string& word) {
    std::string letters;
    for (char c : word)
        if (letters.find(c) == std::string::npos) letters += c;
    return letters;
}

}  // namespace text
