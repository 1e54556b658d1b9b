// Every way a browser delivers typed text puts it on the line exactly once, on
// a desktop and on a phone: key events, input events with no key behind them
// (dictation, emoji pickers, many phone keyboards), and IME compositions.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { CONTEXTS, NOW, openIn, settle, useBrowser } from './browser.js';


const use = useBrowser();

// Each way sends `text` through the browser's own input pipeline (CDP).
const WAYS = {
  'a key event': async (cdp, text) => {
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key: text, text, unmodifiedText: text });
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: text });
  },
  'an input event with no key (insertText)': async (cdp, text) => {
    await cdp.send('Input.insertText', { text });
  },
  // As many phone keyboards send it; the text may come a moment after the key.
  'a key code 229 key-down, then insertText': async (cdp, text) => {
    await cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', key: 'Unidentified', windowsVirtualKeyCode: 229, nativeVirtualKeyCode: 229 });
    await new Promise((resolve) => setTimeout(resolve, 30));
    await cdp.send('Input.insertText', { text });
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Unidentified', windowsVirtualKeyCode: 229, nativeVirtualKeyCode: 229 });
  },
  'an IME composition': async (cdp, text) => {
    await cdp.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
    await cdp.send('Input.insertText', { text });  // commits the composition
  },
};

const lastLine = (lines) => lines[lines.length - 1];

for (const [device, options] of Object.entries(CONTEXTS)) {
  for (const [way, send] of Object.entries(WAYS)) {
    test(`${device}: "é" sent as ${way} is typed once and is a miss`, async () => {
      const { context, page } = await openIn(use.browser, use.server.url, options, NOW);
      // As a player does: a tap (or a click) on the terminal to type into it.
      await page.locator('.xterm-screen').click();
      const cdp = await context.newCDPSession(page);
      await send(cdp, 'é');
      assert.equal(lastLine(await settle(page)), 'Enter your guess: é');
      await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13, text: '\r' });
      await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13 });
      const lines = await settle(page);
      assert.equal(lines.filter((l) => l === "Sorry. é isn't in the word.").length, 1);
      assert.equal(lines.filter((l) => l.startsWith('Sorry.')).length, 1, lines.join('\n'));
      await context.close();
    });
  }
}
