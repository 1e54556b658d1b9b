// Writes the game's facts for the page, as an ES module, at build time
// (web/CMakeLists.txt): the rules' numbers (rules.hpp), the players a game
// walks, counted from the core's own list, how the core numbers a word's
// outcomes, a game's endings and the kinds of run (hangman.hpp), and the few
// texts of the dialogue the page recognises (steps.hpp): the quit key, the
// play-again answers, the mask's blank and the start of the line of guesses
// left. Every other word the page shows is its own. The page finds the
// module by its bare name, zaro-hangman-facts.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "rules.hpp"
#include "steps.hpp"

namespace {

using hangman::Ending;
using hangman::Named;
using hangman::Outcome;

// Each enumerator's name, for every one the compiler knows (-Wswitch), and
// none past the last: the enums number theirs from 0 in order.
const char* name_of(Outcome how) {
    switch (how) {
        case Outcome::found_clean: return "found_clean";
        case Outcome::found: return "found";
        case Outcome::hanged: return "hanged";
        case Outcome::quit: return "quit";
    }
    return nullptr;
}

const char* name_of(Ending ending) {
    switch (ending) {
        case Ending::hanged: return "hanged";
        case Ending::quit: return "quit";
        case Ending::every_player: return "every_player";
    }
    return nullptr;
}

const char* name_of(Named named) {
    switch (named) {
        case Named::none: return "none";
        case Named::seed: return "seed";
        case Named::daily: return "daily";
    }
    return nullptr;
}

template <typename Value>
void constant(std::ostream& out, const char* name, Value value) {
    out << "export const " << name << " = " << value << ";\n";
}

// `text` as a JavaScript string literal, escaped as JSON escapes a string.
std::string quoted(std::string_view text) {
    std::string literal = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            literal += '\\';
            literal += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[sizeof "\\u0000"];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            literal += escape;
        } else {
            literal += c;
        }
    }
    return literal + '"';
}

// An enum as a frozen object of its enumerators' numbers.
template <typename Enum>
void numbering(std::ostream& out, const char* name) {
    out << "export const " << name << " = Object.freeze({";
    for (int number = 0; const char* enumerator = name_of(static_cast<Enum>(number)); ++number)
        out << (number == 0 ? " " : ", ") << enumerator << ": " << number;
    out << " });\n";
}

void write_facts(std::ostream& out) {
    hangman::PlayerList players;
    hangman::constract_db(&players);
    out << "// The game's facts, written from the core by web/tools/facts.cpp as the site is "
           "built.\n";
    constant(out, "MISS_LIMIT", hangman::miss_limit);
    constant(out, "CLEAN_POINTS", hangman::clean_points);
    constant(out, "PLAYERS", players.size());
    constant(out, "MAX_SEED", hangman::max_seed);
    constant(out, "LINE_MAX", hangman::line_max);
    constant(out, "QUIT_CHAR", quoted(hangman::quit_char));
    constant(out, "AGAIN_ANSWER", quoted(hangman::again_answer));
    constant(out, "LEAVE_ANSWER", quoted(hangman::leave_answer));
    constant(out, "MASK_BLANK", quoted({&hangman::mask_blank, 1}));
    constant(out, "GUESSES_LEFT_START", quoted(hangman::guesses_left_start));
    numbering<Outcome>(out, "OUTCOME");
    numbering<Ending>(out, "ENDING");
    numbering<Named>(out, "NAMED");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: facts OUTPUT.js\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    write_facts(out);
    out.close();
    if (!out) {
        std::cerr << "facts: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
