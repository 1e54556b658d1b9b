// Checks on a transcript that hold for any input at all.
#include "invariants.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "steps.hpp"
#include "text.hpp"

namespace invariants {
namespace {

using text::count;

constexpr char farewell_end[] = "Thanks for playing ZARO BC Hangman\n\n";
// The upper bound of any running score: 189 entries at no more than 30 points each, which is 5670.
constexpr long highest_score = 189 * 30;

// Calls `check` with the number after every occurrence of `before`; stops at the first complaint.
template <typename Check>
std::string each_number_after(const std::string& text, const std::string& before, Check check) {
    // The search resumes one character after the start of the last match, not after its end, so
    // matches that overlap are visited too.
    for (std::size_t at = text.find(before); at != std::string::npos;
         at = text.find(before, at + 1)) {
        const char* start = text.c_str() + at + before.size();
        char* stop = nullptr;
        const long n = std::strtol(start, &stop, 10);
        // `strtol` leaves `stop` at `start` when it finds no digits; without this test such a
        // place would pass for the number 0.
        if (stop == start) return "no number after \"" + before + "\"";
        // The check sees at most 30 characters after the number. That is enough for the longest
        // wording compared, " incorrect guesses left.", which has 24.
        std::string complaint =
            check(n, std::string(stop, std::min<std::size_t>(30, std::strlen(stop))));
        if (!complaint.empty()) return complaint;
    }
    return "";
}

// Accepts the multiples of 10 from 0 to 5670, so 40 passes while 45 and 5680 are refused.
std::string score_breach(long points, const std::string&) {
    if (points < 0 || points > highest_score || points % 10 != 0)
        return "impossible score " + std::to_string(points);
    return "";
}

// `rfind` with position 0 can match only at the very start, so it serves as a prefix test. A 1
// must be followed by "guess" and 2 to 5 by "guesses"; 0 is refused whatever follows.
std::string guesses_left_breach(long left, const std::string& rest) {
    if (left < 1 || left > 5) return "guesses left " + std::to_string(left);
    const bool singular = rest.rfind(" incorrect guess left.", 0) == 0;
    const bool plural = rest.rfind(" incorrect guesses left.", 0) == 0;
    if (left == 1 ? !singular : !plural) return "wrong wording for " + std::to_string(left);
    return "";
}

// Each final score must come from its found count: between 10 and 30 points a word.
std::string final_score_breach(const std::string& transcript) {
    const std::string head = "\nYour final score is ";
    for (std::size_t at = transcript.find(head); at != std::string::npos;
         at = transcript.find(head, at + 1)) {
        long points = 0, found = 0;
        if (std::sscanf(transcript.c_str() + at + head.size(),
                        "%ld points. You managed to guess %ld", &points, &found) != 2)
            return "unreadable final score line";
        // Three words found allow 30 to 90 points, and none found allows only 0.
        if (found < 0 || found > 189 || points < 10 * found || points > 30 * found)
            return "final score " + std::to_string(points) + " for " + std::to_string(found) +
                   " players";
    }
    return "";
}

// Every prompt is one read, and every read but a last one at the end of input
// takes at least one byte that is not white space.
std::string prompt_breach(const std::string& input, const std::string& transcript) {
    // Counts bytes, not characters, so a two-byte letter adds 2 although one read takes it. The
    // limit is then looser than it could be, but never too strict.
    std::size_t taken = 0;
    for (char c : input) taken += std::string(" \t\n\v\f\r").find(c) == std::string::npos;
    // Each of these three texts stands for one read, so their total is the number of reads the
    // transcript shows.
    const std::size_t reads = count(transcript, "Enter your guess: ") +
                              count(transcript, "Press 1 and hit enter to restart the game\n") +
                              count(transcript, "\nWrong input\n");
    // The extra one is the read that meets the end of input: "ab c\n" has three bytes that count,
    // so up to four reads are accepted.
    if (reads > taken + 1)
        return std::to_string(reads) + " reads for " + std::to_string(taken) + " characters";
    return "";
}

}  // namespace

std::string play(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    hangman::Console con(in, out);
    hangman::Settings settings;
    // A constant seed makes a run depend on its input alone, so an input that breaks a rule can be
    // played again with the same result.
    settings.run.fresh = [] { return 2008u; };
    hangman::play(con, settings);
    return out.str();
}

std::string breach(const std::string& input, const std::string& transcript) {
    if (!text::ends_with(transcript, farewell_end)) return "does not end with the farewell";
    // All three checks run while the list is built; the loop then returns the first complaint in
    // list order.
    for (const std::string& complaint :
         {each_number_after(transcript, "\nYou have ",
                            [](long n, const std::string&rest) {
                                // Two kinds of line begin with "You have", and the text after the
                                // number tells them apart: "40 points." is checked as a score, and
                                // everything else must be a correct count of guesses left.
                                return rest.rfind(" points.", 0) == 0
                                           ? score_breach(n, rest)
                                           : guesses_left_breach(n, rest);
                            }),
          final_score_breach(transcript), prompt_breach(input, transcript)})
        if (!complaint.empty()) return complaint;
    return "";
}

}  // namespace invariants
