// What the page's drawn and marked-up parts share: the SVG namespace its
// drawings are made in, and the one way to find an element of the page's
// markup (index.html), of the kind the markup gives it.

export const SVG = 'http://www.w3.org/2000/svg';

/**
 * The element of `root` that `selector` finds, of the kind expected: the
 * page is built with every one, so anything else is a page built wrong.
 * @template {Element} T
 * @param {ParentNode} root
 * @param {string} selector
 * @param {{ new (): T, prototype: T }} kind
 * @returns {T}
 */
export function element(root, selector, kind) {
  const found = root.querySelector(selector);
  if (!(found instanceof kind)) throw new Error(`the page has no ${kind.name} at ${selector}`);
  return found;
}

/**
 * The part of `root` named `name` (its `data-part`).
 * @template {Element} T
 * @param {ParentNode} root
 * @param {string} name
 * @param {{ new (): T, prototype: T }} kind
 * @returns {T}
 */
export const part = (root, name, kind) => element(root, `[data-part="${name}"]`, kind);
