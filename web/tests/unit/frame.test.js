// The page's next frame: every change before any measure, whichever part
// asked first, each task once a frame, and what a frame's tasks ask for in
// the frame after it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Frame } from '../../screen/frame.js';
import { useGlobal } from './fakes.js';

test('a frame makes every change before it measures, each task once, and leaves what it asks to the next', (t) => {
  /** @type {(() => void)[]} */
  let frames = [];
  useGlobal(t, 'requestAnimationFrame', (/** @type {() => void} */ callback) => frames.push(callback));
  const paint = () => {
    const due = frames;
    frames = [];
    for (const callback of due) callback();
  };
  const frame = new Frame();
  /** @type {string[]} */
  const ran = [];
  const scroll = () => ran.push('scroll');
  const draw = () => ran.push('draw');
  frame.measure(scroll); // the transcript asks first
  frame.change(draw);
  frame.change(draw);
  frame.measure(scroll);
  assert.equal(frames.length, 1, 'one frame asked for');
  paint();
  assert.deepEqual(ran, ['draw', 'scroll']);

  ran.length = 0;
  const again = () => {
    ran.push('again');
    frame.change(draw);
  };
  frame.change(again);
  paint();
  assert.deepEqual(ran, ['again'], 'asked for during a frame: the next one');
  paint();
  assert.deepEqual(ran, ['again', 'draw']);
  paint();
  assert.deepEqual(ran, ['again', 'draw'], 'nothing more');
});
