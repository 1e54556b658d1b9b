// The announcer follows a run: what the run shows is gathered into a piece,
// and each piece is said when the game waits for the player, or once the
// run has ended (spoken.js says how a piece is said).

/**
 * @param {import('../run/run.js').Run} run
 * @param {import('./spoken.js').Spoken} spoken
 */
export function announce(run, spoken) {
  run.listen((event) => {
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
