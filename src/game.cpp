// The run: start screen, games over the shuffled list until the user leaves.
#include <ostream>

#include "steps.hpp"

namespace hangman {
namespace {

// Walks the freshly shuffled list until it runs out, the user hangs or quits.
GameEnd play_game(Console& con, PlayerList& players, const Settings& settings, int game) {
    GameEnd end{game, {}, Ending::hanged};
    shuffle_for_game(players, settings.run);
    Outcome outcome = Outcome::found;
    for (std::size_t taken = 0; taken < players.size() && outcome != Outcome::quit;) {
        const std::string word = players[taken++];
        outcome = guess_word(con, word, taken, end.score, settings);
        if (outcome == Outcome::hanged) break;
    }
    if (static_cast<std::size_t>(end.score.found) == players.size()) {
        print_win(con.out);
        end.ending = Ending::every_player;
    }
    if (outcome == Outcome::quit) end.ending = Ending::quit;
    print_final_score(con.out, end.score);
    return end;
}

}  // namespace

void play(Console& con, const Settings& settings) {
    PlayerList players;
    constract_db(&players);
    print_start(con.out);
    print_counts(con.out, players.size());
    Choice choice = Choice::play_again;
    for (int game = 1; choice == Choice::play_again; ++game) {
        tell(con, settings.hooks.game_started, GameStart{game});
        const GameEnd end = play_game(con, players, settings, game);
        tell(con, settings.hooks.game_ended, end);
        choice = end.ending == Ending::quit ? Choice::leave : ask_again(con);
    }
    print_end(con.out);
    final_wait(con, settings.final_wait);
}

}  // namespace hangman
