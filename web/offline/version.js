// What this site is: the build of the game (named by its module: a run kept
// by one build plays again only in it) and the version of the whole site
// (named by all its files). The site's build fills both in.
export const BUILD = 'build-0000000000000000';
export const VERSION = 'version-0000000000000000';
