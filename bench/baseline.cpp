// The yardstick for the game's own cost: a plain program that writes the same
// start screen and farewell around reading one character.
#include <iostream>

// Writes the whole start screen, blocks for one character, writes the farewell and exits, with no
// word list, shuffle or game loop in between. Its text repeats what src/screens.cpp prints, counts
// included, so a change there has to be made here too.
int main() {
    std::cout << "|=======================|\n"
                 "|ZARO BC Hangman        |\n"
                 "|-----------------------|\n"
                 "|hangman.example.org    |\n"
                 "|Version: April 2008    |\n"
                 "|_______________________|\n"
                 "\nWelcome to ZARO BC Hangman.\n"
                 "\nThe words used in this game are surnames of ZARO basketball players.\n"
                 "You earn 10 points for each player you guess plus another\n"
                 "20 points if you didn't make any incorrect guesses.\n"
                 "If you want to quit enter \";\" as your guess. Good Luck!\n\n"
                 "There are 189 players in the database.\n"
                 "The highest score you can achieve is 5670\n"
              << std::flush;
    char answer = 0;
    std::cin >> answer;
    std::cout << "If you have any suggestions that would improve the game,\n"
                 "if you found a bug and you want to report it\n"
                 "or if you just want to say hi\n"
                 "you can use the following e-mail:\n\n"
                 "hangman@example.org\n\n"
                 "Thanks for playing ZARO BC Hangman\n\n";
    // Status 0 needs ';' as the first character that is not white space; at the end of input
    // `answer` keeps its 0 and the status is 1.
    return answer == ';' ? 0 : 1;
}
