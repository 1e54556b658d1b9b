// The board beside the transcript: the word as tiles, the gallows, the misses
// left, the player's place and points, and every character tried, marked on
// the keypad where there is one (keypad-marks.js). It draws what the core
// tells of each word (game.js), at most once a frame however fast a paste
// plays, and says nothing by itself: the announcer stays the one voice. A
// player may hide it (hidden.js); the choice is kept on the device.
import { boardOf } from './board-state.js';
import { drawParts, gallowsParts } from './gallows.js';
import { hidingButton } from './hidden.js';
import { markTried } from './keypad-marks.js';
import { part } from '../screen/parts.js';
import { drawingName, lastText, MARKS, missesLeftText, scoreText, triedName, wordName } from './words.js';

/** @typedef {import('../game/game.js').WordView} WordView */
/** @typedef {import('./board-state.js').BoardState} BoardState */
/** @typedef {import('./board-state.js').Tried} Tried */

export class Board {
  /** @type {HTMLElement} */
  #root;
  /** @type {HTMLElement} */
  #keypad;
  /** @type {SVGGElement[]} */
  #parts;
  /** @type {WordView | null} */
  #view = null; // the word last told; worked out only when drawn
  #games = 0; // games begun since the page loaded
  #wordKey = ''; // which word the view is of: "game:player", its game's count here and its player's number
  /** @type {WordView['end']} */
  #ended = null; // how the game's last word ended, and the word
  #keysCleared = false; // the game has ended: 1 and 2 now answer a prompt
  /** @type {import('../screen/frame.js').Frame} */
  #frame;
  /** @type {boolean} */
  #off;

  /**
   * `root` the board's region, `keypad` the keypad's region, `toggle` the
   * button that hides it, `storage` where the choice is kept, `frame` the
   * page's next frame, which it draws in.
   * @param {HTMLElement} root
   * @param {{
   *   keypad: HTMLElement,
   *   toggle: HTMLElement,
   *   storage: import('../storage.js').PageStorage,
   *   frame: import('../screen/frame.js').Frame,
   * }} parts
   */
  constructor(root, { keypad, toggle, storage, frame }) {
    this.#root = root;
    this.#frame = frame;
    this.#keypad = keypad;
    this.#parts = gallowsParts(part(root, 'gallows', SVGSVGElement));
    this.#off = hidingButton(toggle, storage, (hidden) => {
      this.#off = hidden;
      this.#schedule();
    });
    root.hidden = this.#off; // at once: the page holds the board's place from its first frame
  }

  /**
   * The board draws what the core tells of its games and words.
   * @param {import('../run/events.js').Events} events
   */
  listenTo(events) {
    events.listen((event) => {
      if (event.type === 'word') this.#wordChanged(event.view);
      else if (event.type === 'game-started') this.#gameStarted();
      else if (event.type === 'game-ended') this.#gameEnded();
    });
  }

  /**
   * The core told of a word: at a turn, or at its end.
   * @param {WordView} view
   */
  #wordChanged(view) {
    this.#wordKey = `${this.#games}:${view.player}`;
    this.#view = view;
    if (view.end) this.#ended = view.end;
    this.#keysCleared = false;
    this.#schedule();
  }

  // A game starts: the last game's words are behind it.
  #gameStarted() {
    ++this.#games;
    this.#ended = null;
    this.#schedule();
  }

  // A game ended: its last word stays, but the keys' marks go, as the
  // play-again prompt and the final wait take 1 and 2 as answers.
  #gameEnded() {
    this.#keysCleared = true;
    this.#schedule();
  }

  #schedule() {
    this.#frame.change(this.#draw);
  }

  #draw = () => {
    this.#root.hidden = this.#off;
    // Its place is held, unseen, until it has a word to show: nothing moves when it comes.
    this.#root.toggleAttribute('data-waiting', !this.#view);
    if (!this.#view) return;
    const board = boardOf(this.#view);
    const tried = this.#keysCleared ? [] : board.tried;
    markTried(this.#keypad, tried);
    if (this.#off) return;
    part(this.#root, 'score', HTMLElement).textContent = scoreText(board);
    this.#drawTiles(board);
    drawParts(this.#parts, board.misses);
    part(this.#root, 'gallows', SVGSVGElement).setAttribute('aria-label', drawingName(board.misses));
    part(this.#root, 'left', HTMLElement).textContent = missesLeftText(board.missesLeft);
    part(this.#root, 'last', HTMLElement).textContent = lastText(this.#ended);
    this.#drawTried(tried);
  };

  /** @param {BoardState} board */
  #drawTiles(board) {
    const word = part(this.#root, 'word', HTMLElement);
    word.setAttribute('aria-label', wordName(board));
    if (this.#isNewTo(word)) word.replaceChildren(...board.tiles.map(() => document.createElement('span')));
    board.tiles.forEach(({ letter, missed }, i) => {
      const tile = word.children[i];
      if (tile.textContent !== letter) tile.textContent = letter;
      tile.classList.toggle('shown', letter !== '' && !missed);
      tile.classList.toggle('missed', missed);
    });
  }

  /**
   * Whether `element` shows a word before this one; it is marked as showing this one.
   * @param {HTMLElement} element
   */
  #isNewTo(element) {
    if (element.dataset.word === this.#wordKey) return false;
    element.dataset.word = this.#wordKey;
    return true;
  }

  /**
   * Every character tried, in order, marked as the keys are; a word's list
   * only grows, so only what is new is added.
   * @param {Tried[]} tried
   */
  #drawTried(tried) {
    const list = part(this.#root, 'tried', HTMLElement);
    if (this.#isNewTo(list) || list.children.length > tried.length) list.replaceChildren();
    const items = tried.slice(list.children.length).map(({ guess, hit }) => {
      const item = document.createElement('li');
      item.dataset.tried = hit ? 'hit' : 'miss';
      const mark = document.createElement('span');
      mark.setAttribute('aria-hidden', 'true');
      mark.textContent = hit ? MARKS.hit : MARKS.miss;
      const said = document.createElement('span');
      said.className = 'unseen';
      said.textContent = triedName('', hit);
      item.append(guess, mark, said);
      return item;
    });
    list.append(...items);
  }
}
