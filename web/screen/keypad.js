// The keypad of a touch screen: a button for every character a player needs,
// each entering its character as a whole line.

export const KEYS = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ12;';

// Fills `pad` with one button per key; `onTap` gets the key's character.
export function makeKeypad(pad, onTap) {
  for (const ch of KEYS) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = ch;
    // A tap must not take the focus from the text field and close its keyboard.
    button.addEventListener('pointerdown', (event) => event.preventDefault());
    button.addEventListener('click', () => onTap(ch));
    pad.append(button);
  }
}
