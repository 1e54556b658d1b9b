// The run: start screen, games over the shuffled list until the user leaves.
#include <ostream>

#include "hangman.hpp"

namespace hangman {
namespace {

// Walks the freshly shuffled list until it runs out, the user hangs or quits.
GameEnd play_game(Console& con, PlayerList& players, const Settings& settings, int game,
                  std::string& last) {
    GameEnd end{game, {}, Ending::hanged};
    shuffle_for_game(players, settings.run);
    for (std::size_t taken = 0; taken < players.size() && last != quit_char;) {
        const std::string word = players[taken++];
        if (guess_word(con, word, taken, end.score, last) == Outcome::hanged) break;
    }
    if (static_cast<std::size_t>(end.score.found) == players.size()) {
        print_win(con.out);
        end.ending = Ending::every_player;
    }
    if (last == quit_char) end.ending = Ending::quit;
    print_final_score(con.out, end.score);
    return end;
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
        settings.game_ended(play_game(con, players, settings, game, last));
        if (last != quit_char) choice = ask_again(con);
    }
    print_end(con.out);
    final_wait(con, settings.pause);
}

}  // namespace hangman
