// What the page's drawn and marked-up parts share: the SVG namespace its
// drawings are made in, and the one way to find a part of a region
// (`data-part` in index.html).

export const SVG = 'http://www.w3.org/2000/svg';

/**
 * The part of `root` named `name`; the page is built with every part, so a
 * missing one is a fault of the page.
 * @template {Element} [E=HTMLElement]
 * @param {ParentNode} root
 * @param {string} name
 * @returns {E}
 */
export function part(root, name) {
  const found = root.querySelector(`[data-part="${name}"]`);
  if (!found) throw new Error(`the page has no part ${name}`);
  return /** @type {E} */ (found);
}
