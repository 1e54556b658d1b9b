// The run: start screen, games over the shuffled list until the user leaves.
#include <ostream>

#include "hangman.hpp"

namespace hangman {
namespace {

// Walks the freshly shuffled list until it runs out, the user hangs or quits.
Score play_game(Console& con, PlayerList& players, const Settings& settings, std::string& last) {
    Score score;
    shuffle_for_game(players, settings.run);
    for (std::size_t taken = 0; taken < players.size() && last != quit_char;) {
        const std::string word = players[taken++];
        if (guess_word(con, word, taken, score, last) == Outcome::hanged) break;
    }
    if (static_cast<std::size_t>(score.found) == players.size()) print_win(con.out);
    print_final_score(con.out, score);
    return score;
}

}  // namespace

void play(Console& con, const Settings& settings) {
    PlayerList players;
    constract_db(&players);
    print_start(con.out);
    print_counts(con.out, players.size());
    std::string last;  // the last guess read, kept across words and games
    Choice choice = Choice::play_again;
    for (int game = 1; last != quit_char && choice == Choice::play_again; ++game) {
        settings.game_started(game);
        const Score score = play_game(con, players, settings, last);
        settings.game_ended({game, score});
        if (last != quit_char) choice = ask_again(con);
    }
    print_end(con.out);
    final_wait(con, settings.pause);
}

}  // namespace hangman
