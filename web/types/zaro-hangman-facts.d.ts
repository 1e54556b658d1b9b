// The game's facts, which web/tools/facts.cpp writes from the core only as the
// site is built (web/CMakeLists.txt): the page imports them by this bare name
// (esbuild's alias; tests/facts.mjs for Node). Numbers, and the few texts of
// the dialogue the page recognises.

/** Wrong guesses that hang the player (rules.hpp's miss_limit). */
export const MISS_LIMIT: number;
/** The points of a word found without a miss (clean_points). */
export const CLEAN_POINTS: number;
/** The players a game walks: the core's list. */
export const PLAYERS: number;
/** The largest seed (max_seed). */
export const MAX_SEED: number;
/** The longest line a player can send (line_max). */
export const LINE_MAX: number;
/** The guess that ends the game (steps.hpp's quit_char). */
export const QUIT_CHAR: string;
/** The play-again prompt's answer that plays again (again_answer). */
export const AGAIN_ANSWER: string;
/** The play-again prompt's answer that leaves (leave_answer). */
export const LEAVE_ANSWER: string;
/** A letter of a word's mask not found yet (mask_blank). */
export const MASK_BLANK: string;
/** How the turn's line of guesses left starts (guesses_left_start). */
export const GUESSES_LEFT_START: string;
/** How a word ended: the core's number for each hangman::Outcome. */
export const OUTCOME: Readonly<{ found_clean: number; found: number; hanged: number; quit: number }>;
/** How a game ended: the core's number for each hangman::Ending. */
export const ENDING: Readonly<{ hanged: number; quit: number; every_player: number }>;
/** Which game a run plays: the core's number for each hangman::Named. */
export const NAMED: Readonly<{ none: number; seed: number; daily: number }>;
