// Every byte the game takes from its input passes through here.
#include <istream>
#include <ostream>
#include <system_error>

#include "steps.hpp"

namespace hangman {
namespace {

using Traits = std::istream::traits_type;
constexpr int end_of_input = Traits::eof();

bool is_white(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The only calls on the stream buffer itself. A file buffer throws when the
// system refuses a read (a closed descriptor, a directory, a terminal that has
// gone); that ends the input just as its end does, and the reason is kept.
template <typename Result, typename Call>
Result from_stream(Console& con, Result failed, Call call) {
    try {
        return call();
    } catch (const std::ios_base::failure& e) {
        con.read_error = e.code().message();
        con.ended = true;
        return failed;
    }
}

int next_byte(Console& con) {
    if (!con.held.empty()) {
        const unsigned char c = con.held.front();
        con.held.erase(0, 1);
        return c;
    }
    if (con.ended) return end_of_input;
    const int c = from_stream(con, end_of_input, [&] { return con.in.rdbuf()->sbumpc(); });
    if (c == end_of_input) con.ended = true;
    return c;
}

// Whether a byte can be taken without waiting for one.
bool more_arrived(Console& con) {
    if (!con.held.empty()) return true;
    if (con.ended) return false;
    return from_stream(con, std::streamsize{0}, [&] { return con.in.rdbuf()->in_avail(); }) > 0;
}

// Waiting output goes out before any wait for input; a stream that cannot
// take it ends the dialogue as surely as the end of input does.
bool flush_output(Console& con) {
    con.out.flush();
    if (!con.out) {
        con.ended = true;
        con.held.clear();
    }
    return !con.ended || !con.held.empty();
}

// A well-formed UTF-8 character starting with `lead`: its length in bytes and
// the range of its second byte, which rules out overlong forms, surrogates and
// code points past U+10FFFF. Every later byte is 80..BF.
struct Sequence {
    std::size_t length;
    int low, high;
};

Sequence sequence_for(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    if (lead == 0xED) return {3, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    return {1, 0, 0};
}

// A lead byte takes its continuation bytes along only when they make a
// well-formed character; otherwise whatever was looked at goes back to be
// read on its own.
void complete_sequence(Console& con, std::string& ch) {
    const Sequence seq = sequence_for(static_cast<unsigned char>(ch[0]));
    std::string tail;
    bool well_formed = true;
    while (well_formed && 1 + tail.size() < seq.length) {
        const bool second = tail.empty();
        const int c = next_byte(con);  // the end of input is below every range
        if (c != end_of_input) tail += static_cast<char>(c);
        well_formed = second ? c >= seq.low && c <= seq.high : c >= 0x80 && c <= 0xBF;
    }
    if (well_formed)
        ch += tail;
    else
        con.held.insert(0, tail);
}

}  // namespace

// One character, white space skipped; nothing when the input has run out.
std::optional<std::string> read_char(Console& con) {
    if (!flush_output(con)) return std::nullopt;
    int c = next_byte(con);
    while (is_white(c)) c = next_byte(con);
    if (c == end_of_input) return std::nullopt;
    std::string ch(1, static_cast<char>(c));
    complete_sequence(con, ch);
    con.line_open = true;
    return ch;
}

// Drops what is left of the last answer's line, but only what has already
// arrived; once that line is done, the next one is left alone.
void discard_line(Console& con) {
    while (con.line_open && more_arrived(con)) con.line_open = next_byte(con) != '\n';
}

// One raw byte, white space included: a key press.
std::optional<char> read_key(Console& con) {
    if (!flush_output(con)) return std::nullopt;
    const int c = next_byte(con);
    if (c == end_of_input) return std::nullopt;
    return static_cast<char>(c);
}

}  // namespace hangman
