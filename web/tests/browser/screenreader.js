// A real screen reader listening to the page: Orca on a desktop of its own
// (Xvfb), with a private session bus that has accessibility switched on,
// speech through speech-dispatcher and espeak-ng into ALSA's null device,
// and a browser with the page, typed into by xdotool as a player types.
// What Orca sends to speech is read from its debug log, which orca-log.py
// has Orca write line by line as it goes. Everything runs in
// a private HOME under `dir`, and every process started is ended by its
// process group.
import { spawn, execFile } from 'node:child_process';
import { existsSync } from 'node:fs';
import { mkdir, readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

const run = promisify(execFile);
const ORCA_LOG = path.join(path.dirname(fileURLToPath(import.meta.url)), 'orca-log.py');
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// What the session needs: [program, Debian package].
const NEEDS = [
  ['/usr/bin/orca', 'orca'],
  ['/usr/bin/python3', 'python3'],
  ['/usr/lib/speech-dispatcher-modules/sd_espeak-ng', 'speech-dispatcher-espeak-ng'],
  ['/usr/bin/Xvfb', 'xvfb'],
  ['/usr/bin/xdotool', 'xdotool'],
  ['/usr/bin/dbus-daemon', 'dbus-daemon'],
  ['/usr/libexec/at-spi-bus-launcher', 'at-spi2-core'],
  ['/usr/bin/gdbus', 'libglib2.0-bin'],
];

// Why the session cannot run here: the first program missing, or nothing.
export function missing() {
  const absent = NEEDS.find(([program]) => !existsSync(program));
  return absent && `${path.basename(absent[0])} is not installed (Debian package: ${absent[1]})`;
}

// The browsers it is tried in: how each starts on a page, with a profile
// of its own under `profile`.
export const BROWSERS = {
  chromium: {
    program: '/usr/bin/chromium',
    args: (profile, url) => [
      '--force-renderer-accessibility',
      '--test-type',
      '--no-sandbox',
      '--no-first-run',
      '--no-default-browser-check',
      '--password-store=basic',
      '--disable-gpu',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      `--user-data-dir=${profile}`,
      '--window-position=0,0',
      '--window-size=1200,900',
      url,
    ],
  },
  firefox: {
    program: '/usr/bin/firefox-esr',
    prefs: {
      'browser.shell.checkDefaultBrowser': false,
      'browser.startup.homepage_override.mstone': 'ignore',
      'datareporting.policy.dataSubmissionEnabled': false,
      'toolkit.telemetry.reportingpolicy.firstRun': false,
      'browser.aboutwelcome.enabled': false,
      'app.update.disabledForTesting': true,
      'browser.sessionstore.resume_from_crash': false,
      // The page asks to keep its files for offline play; a player answers
      // Firefox's question once, the check answers it here.
      'dom.storageManager.prompt.testing': true,
      'dom.storageManager.prompt.testing.allow': true,
    },
    args: (profile, url) => ['--no-remote', '--profile', profile, '--width', '1200', '--height', '900', url],
  },
};

// One utterance of Orca's: the text it sent to speech, and where in the log.
// A line of the debug log starts with its time, "HH:MM:SS.micro - ", and
// the lines of a text that runs on are indented by as much.
const UTTERANCE = /^\S+ - SPEECH OUTPUT: '(.*?)' ?\{'established/gms;
const RUN_ON = /\n {18}/g;

export function utterances(log, from = 0) {
  return [...log.slice(from).matchAll(UTTERANCE)].map((m) => ({
    text: m[1].replace(RUN_ON, '\n'),
    at: from + m.index,
  }));
}

// Whether Orca was in browse mode for any key it handled in log[from, to):
// a player's letters would then be Orca's commands, not the game's.
export function browseModeAt(log, from, to) {
  return /_inFocusMode: False/.test(log.slice(from, to));
}

// Starts a process in a process group of its own, so that it ends with
// whatever it started.
function start(program, args, env, stdio = ['ignore', 'ignore', 'ignore']) {
  const child = spawn(program, args, { env, stdio, detached: true });
  child.on('error', () => {});
  return child;
}

function end(child) {
  if (!child || child.exitCode !== null || child.signalCode !== null) return;
  try {
    process.kill(-child.pid, 'SIGKILL');
  } catch {
    // Already gone.
  }
}

// The first line a stream gives, up to and without its line break; the
// stream is read to the line break (Xvfb dies if its display's pipe closes
// before it has written the newline).
function firstLine(stream, what, ms = 15000) {
  return new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error(`no ${what} in ${ms} ms`)), ms);
    stream.on('data', (chunk) => {
      text += chunk;
      const end = text.indexOf('\n');
      if (end < 0) return;
      clearTimeout(timer);
      stream.removeAllListeners('data');
      stream.resume();
      resolve(text.slice(0, end));
    });
  });
}

async function privateHome(dir) {
  const home = path.join(dir, 'home');
  await mkdir(path.join(home, '.config/speech-dispatcher'), { recursive: true });
  await mkdir(path.join(dir, 'runtime'), { recursive: true, mode: 0o700 });
  await writeFile(path.join(home, '.asoundrc'), 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n');
  await writeFile(
    path.join(home, '.config/speech-dispatcher/speechd.conf'),
    'AudioOutputMethod "alsa"\nDefaultModule espeak-ng\nAddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n',
  );
  return {
    PATH: process.env.PATH,
    LANG: 'C.UTF-8',
    HOME: home,
    XDG_RUNTIME_DIR: path.join(dir, 'runtime'),
    XDG_CONFIG_HOME: path.join(home, '.config'),
    XDG_CACHE_HOME: path.join(home, '.cache'),
    XDG_DATA_HOME: path.join(home, '.local/share'),
    NO_AT_BRIDGE: '0',
    GSETTINGS_BACKEND: 'memory',
  };
}

// A session bus of its own that starts no service but the accessibility
// bus: a desktop's other services (portals, settings) would outlive it.
async function busConfig(dir) {
  const services = path.join(dir, 'services');
  await mkdir(services, { recursive: true });
  await writeFile(
    path.join(services, 'org.a11y.Bus.service'),
    '[D-BUS Service]\nName=org.a11y.Bus\nExec=/usr/libexec/at-spi-bus-launcher\n',
  );
  const config = path.join(dir, 'session.conf');
  await writeFile(
    config,
    `<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=${dir}</listen>
  <servicedir>${services}</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
`,
  );
  return config;
}

// A screen reader's desktop, up to Orca saying it is on. Returns
// { env, log(), utterances(from), open(browser, url), key(...keys),
// type(text), waitFor(check), stop() }.
export async function startSession(dir) {
  const env = await privateHome(dir);
  const children = [];
  const session = {
    env,
    stop: async () => {
      children.reverse().forEach(end);
      // Orca's speech server runs apart, as a daemon; it says where its pid is.
      const pid = await readFile(
        path.join(env.XDG_RUNTIME_DIR, 'speech-dispatcher/pid/speech-dispatcher.pid'),
        'utf8',
      ).catch(() => '');
      if (Number(pid) > 0) {
        try {
          process.kill(Number(pid), 'SIGKILL');
        } catch {
          // Already gone.
        }
      }
    },
  };
  try {
    const xvfb = start('/usr/bin/Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'], env, [
      'ignore',
      'ignore',
      'ignore',
      'pipe',
    ]);
    children.push(xvfb);
    env.DISPLAY = `:${await firstLine(xvfb.stdio[3], 'display from Xvfb')}`;

    const bus = start(
      '/usr/bin/dbus-daemon',
      ['--config-file', await busConfig(dir), '--nofork', '--print-address=1'],
      env,
      ['ignore', 'pipe', 'ignore'],
    );
    children.push(bus);
    env.DBUS_SESSION_BUS_ADDRESS = await firstLine(bus.stdout, 'address from dbus-daemon');
    // Switching accessibility on starts the accessibility bus.
    await run(
      '/usr/bin/gdbus',
      [
        'call',
        '--session',
        '--dest',
        'org.a11y.Bus',
        '--object-path',
        '/org/a11y/bus',
        '--method',
        'org.freedesktop.DBus.Properties.Set',
        'org.a11y.Status',
        'IsEnabled',
        '<true>',
      ],
      { env },
    );

    const logFile = path.join(dir, 'orca.log');
    const orca = start('/usr/bin/python3', [ORCA_LOG, '--debug-file', logFile, '-u', path.join(dir, 'orca')], env);
    children.push(orca);
    // Orca will not start while another of this user's runs.
    orca.on('exit', (code) => (session.orcaGone = `Orca ended (status ${code}); is another Orca running?`));
    session.log = () => readFile(logFile, 'utf8').catch(() => '');
    session.utterances = async (from = 0) => utterances(await session.log(), from);
    session.waitFor = async (check, what, ms = 20000) => {
      for (const end = Date.now() + ms; Date.now() < end; await sleep(100)) {
        if (session.orcaGone) throw new Error(session.orcaGone);
        const log = await session.log();
        if (check(log)) return log;
      }
      throw new Error(`${what}: not within ${ms} ms`);
    };
    await session.waitFor((log) => utterances(log).some((u) => u.text === 'Screen reader on.'), 'Orca saying it is on');

    session.open = async (name, url) => {
      const browser = BROWSERS[name];
      const profile = path.join(dir, `profile-${name}`);
      await mkdir(profile, { recursive: true });
      if (browser.prefs) {
        await writeFile(
          path.join(profile, 'user.js'),
          Object.entries(browser.prefs)
            .map(([k, v]) => `user_pref(${JSON.stringify(k)}, ${JSON.stringify(v)});\n`)
            .join(''),
        );
      }
      children.push(start(browser.program, browser.args(profile, url), env));
    };
    const xdotool = (...args) => run('/usr/bin/xdotool', args, { env });
    // As a player types: a key every 100 ms.
    session.key = (...keys) => xdotool('key', '--delay', '100', ...keys);
    session.type = (text) => xdotool('type', '--delay', '100', text);
    return session;
  } catch (error) {
    await session.stop();
    throw error;
  }
}
