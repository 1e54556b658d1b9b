// Every byte the game takes from its input passes through here.
#include <istream>
#include <ostream>

#include "hangman.hpp"

namespace hangman {
namespace {

using Traits = std::istream::traits_type;
constexpr int end_of_input = Traits::eof();

bool is_white(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_continuation(int c) { return (c & 0xC0) == 0x80; }

// How many bytes a UTF-8 sequence starting with this byte should have.
std::size_t sequence_length(unsigned char lead) {
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

int next_byte(Console& con) {
    if (!con.held.empty()) {
        const unsigned char c = con.held.front();
        con.held.erase(0, 1);
        return c;
    }
    if (con.ended) return end_of_input;
    const int c = con.in.rdbuf()->sbumpc();
    if (c == end_of_input) con.ended = true;
    return c;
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

// A lead byte takes its continuation bytes along only when all of them are
// there; otherwise whatever was looked at goes back to be read on its own.
void complete_sequence(Console& con, std::string& ch) {
    const std::size_t want = sequence_length(static_cast<unsigned char>(ch[0]));
    if (want == 1) return;
    std::string tail;
    while (1 + tail.size() < want) {
        const int c = next_byte(con);
        if (c == end_of_input) break;
        tail += static_cast<char>(c);
        if (!is_continuation(c)) break;
    }
    if (1 + tail.size() == want && is_continuation(static_cast<unsigned char>(tail.back())))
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
    return ch;
}

// Drops the rest of the current line, but only what has already arrived.
void discard_line(Console& con) {
    while (!con.held.empty())
        if (next_byte(con) == '\n') return;
    if (con.ended) return;
    std::streambuf& buf = *con.in.rdbuf();
    while (buf.in_avail() > 0)
        if (buf.sbumpc() == '\n') return;
}

// One raw byte, white space included: a key press.
std::optional<char> read_key(Console& con) {
    if (!flush_output(con)) return std::nullopt;
    const int c = next_byte(con);
    if (c == end_of_input) return std::nullopt;
    return static_cast<char>(c);
}

}  // namespace hangman
