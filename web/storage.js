// The page's storage, where the kept run and the player's record live.
// Storage can be missing altogether (some private windows); then every
// write is refused, and the game plays on unkept.
export function pageStorage() {
  try {
    return localStorage;
  } catch {
    return {
      getItem: () => null,
      setItem: () => {
        throw new Error('no storage');
      },
      removeItem: () => {},
    };
  }
}
