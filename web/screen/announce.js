// The announcer listens to the run: what it shows is gathered into a piece,
// and each piece is said when the game waits for the player, or once the
// run has ended (spoken.js says how a piece is said).

export class Announcer {
  /** @type {import('./spoken.js').Spoken} */
  #spoken;

  /** @param {import('./spoken.js').Spoken} spoken */
  constructor(spoken) {
    this.#spoken = spoken;
  }

  /** @param {import('../run/events.js').Events} events */
  listenTo(events) {
    const spoken = this.#spoken;
    events.listen((event) => {
      switch (event.type) {
        case 'started':
        case 'taken':
          spoken.cut();
          break;
        case 'shown':
          spoken.add(event.text);
          break;
        case 'waiting':
        case 'ended':
          spoken.speak();
          break;
        case 'away':
          if (event.playing) spoken.drop();
          break;
      }
    });
  }
}
