// A run's life in this tab: it starts once this tab holds the run, plays
// the kept run again or the game chosen, keeps it as it goes, ends, and on
// Enter (or a tap) gives way to the next, in this page or, when a newer
// version waits, in the page loaded anew.
import { BUILD, VERSION } from '../offline/version.js';
import { LineInput } from './line.js';
import { KeptRun, loadRun } from './keep.js';

const ENDED = '\n[The game has ended. Press Enter to play again.]\n';
const OTHER_VERSION = '[The saved game was made by another version of the game: a new game starts.]\n';
const UNREADABLE = 'The saved game could not be read: a new game starts.';
const NOT_KEPT = 'This game cannot be kept on this device: it will be lost if the page is closed or reloaded.';

// Where this tab's run stands: one of these at a time.
export const State = Object.freeze({
  claiming: 'waiting for the lock',
  elsewhere: 'another tab has the run',
  starting: 'running, not yet waited for the player',
  playing: 'running',
  ended: 'ended',
  leaving: 'waiting for the worker to forget the ended run',
});

export class Run {
  #state = State.claiming;
  #input = null; // the game's line, from the run's start on
  #kept = null; // the run as storage keeps it
  #written = 0; // bytes the game has written: where each batch of lines went
  #decoder = null; // the text of those bytes
  #page;

  // `page`: { storage, transcript, spoken, notes, field, updates,
  // play(named), follow(saved) true if the page loads another version to
  // play the run `saved` there, choose(saved) for the run to play,
  // firstWait() }.
  constructor(page) {
    this.#page = page;
  }

  get state() {
    return this.#state;
  }

  // The running game's line, or null when no game reads here.
  get input() {
    return this.#state === State.starting || this.#state === State.playing ? this.#input : null;
  }

  // The run's identity: its games are (id, number).
  get id() {
    return this.#kept?.id ?? null;
  }

  // The named game this run plays, or null.
  get named() {
    return this.#kept?.named ?? null;
  }

  async start() {
    const { storage, transcript, spoken, notes, field } = this.#page;
    const saved = loadRun(storage, BUILD);
    if (await this.#page.follow(saved)) return;
    spoken.cut();
    if (saved.otherBuild) this.#show(OTHER_VERSION);
    if (saved.unreadable) notes.show('storage', UNREADABLE);
    const chosen = this.#page.choose(saved);
    this.#kept = new KeptRun(
      storage,
      { build: BUILD, version: VERSION },
      () => notes.show('storage', NOT_KEPT),
      chosen,
    );
    this.#written = 0;
    this.#decoder = new TextDecoder();
    this.#input = new LineInput((text) => transcript.write(text), {
      sent: (text, at) => this.#kept.sent(text, at),
      idle: () => {
        this.#kept.save();
        spoken.speak();
      },
      at: () => this.#written,
    });
    this.#input.replay(chosen.sent);
    this.#state = State.starting;
    field.open();
    await this.#page.play(this.#kept.named);
    this.#kept.end();
    this.#state = State.ended;
    field.close();
    this.#show(ENDED);
    spoken.speak();
  }

  // The page's own words in the transcript, said with the game's.
  #show(text) {
    this.#page.transcript.write(text);
    this.#page.spoken.add(text);
  }

  // The one place a new run starts: Enter or a tap once a run has ended.
  // Returns whether it did.
  next() {
    if (this.#state !== State.ended) return false;
    this.#state = State.leaving;
    this.#kept.told().then(() => {
      if (this.#page.updates.waiting) return location.reload();
      this.#page.transcript.clear();
      return this.start();
    });
    return true;
  }

  // Another tab has the run, from the start or taken from this one: this
  // one writes no more.
  away() {
    this.#kept?.stop();
    if (this.input) this.#page.spoken.drop();
    this.#state = State.elsewhere;
  }

  // Lines sent since the game last waited (a big paste) are kept too.
  save() {
    this.#kept?.save();
  }

  // The game's side (game.js). It reads on only once the page has had its
  // turn to show what it wrote.
  async read(capacity) {
    await this.#page.transcript.drained();
    if (this.#state === State.starting) {
      this.#state = State.playing;
      this.#page.firstWait();
    }
    const bytes = await this.#input.read(capacity);
    this.#page.spoken.cut();
    return bytes;
  }

  pending() {
    return this.#input.pending();
  }

  takeOneKey() {
    this.#page.field.answering(false);
    this.#input.takeOneKey();
  }

  wrote(bytes) {
    this.#written += bytes.length;
    this.#show(this.#decoder.decode(bytes, { stream: true }));
  }

  seed() {
    return this.#kept.nextSeed(Date.now());
  }
}
