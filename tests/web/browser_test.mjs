// Plays the browser build in headless Chromium, from a server on the loopback
// interface: the title appears and looks like the headless runner's title; Z
// starts stages-only play and stage 1 shows with its status line; a change on
// the settings screen is still there after a reload; the page logs no error.
// Every wait polls for a state, with a deadline.
// Usage: node browser_test.mjs WEB_DIR TITLE.png STAGE.png [WORK_DIR]
//   TITLE.png, STAGE.png: the headless runner's screens (English) of the title
//   and of stage 1 in play, standing.
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve, sep } from 'node:path';
import puppeteer from 'puppeteer-core';
import { differingShare, readPng } from './png.mjs';

const [webDir, titleFile, stageFile, workDir] = process.argv.slice(2);
if (!stageFile) {
  console.error('usage: node browser_test.mjs WEB_DIR TITLE.png STAGE.png [WORK_DIR]');
  process.exit(2);
}
const root = resolve(webDir);
const title = readPng(readFileSync(titleFile));
const stage = readPng(readFileSync(stageFile));
// The screens may differ where the game moves in real time (the stars, the
// player's idle pose, the stage clock's digits) and where the page's menu
// leaves out Quit: a quarter of the pixels, as for the desktop window's screens.
const ScreenLimit = 0.25;
// The status line (score, lives, life gauges) is fixed once in play: nearly exact.
const StatusArea = { x: 0, y: 0, width: 400, height: 50 };
const StatusLimit = 0.02;
// The settings' first value; the test turns it down one step.
const DefaultMusicVolume = 8;

// ---- a loopback server for the build's files ----
const types = { '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css',
                '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.txt': 'text/plain' };
let served = 0;
const server = createServer((request, response) => {
  const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
  if (!file.startsWith(root + sep)) {
    response.writeHead(403).end();
    return;
  }
  try {
    const body = readFileSync(file);
    served += body.length;
    response.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream' }).end(body);
  } catch {
    response.writeHead(404).end();
  }
});
await new Promise((done) => server.listen(0, '127.0.0.1', done));
const address = `http://127.0.0.1:${server.address().port}/`;

const profile = mkdtempSync(join(tmpdir(), 'tessaroon-chromium-'));
const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync',
         // WebGL without a GPU: Chromium's software GL must be asked for now.
         '--enable-unsafe-swiftshader', '--lang=en-US', `--user-data-dir=${profile}`],
  defaultViewport: { width: 640, height: 480, deviceScaleFactor: 1 },
});

const problems = [];
let failed = false;
function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (!ok) failed = true;
}

async function poll(what, probe, seconds) {
  const deadline = Date.now() + seconds * 1000;
  let last;
  while (Date.now() < deadline) {
    last = await probe();
    if (last.ok) return last;
    await new Promise((done) => setTimeout(done, 50));
  }
  return { ...last, ok: false, timedOut: what };
}

let shotIndex = 0;
async function screen(page) {
  const png = Buffer.from(await page.screenshot({ clip: { x: 0, y: 0, width: 640, height: 480 } }));
  if (workDir) writeFileSync(join(workDir, `browser-${shotIndex++ % 2}.png`), png);
  return readPng(png);
}

function pageState(page) {
  return page.evaluate(() => (window.tessaroon ? window.tessaroon.state : 'none'));
}

// Holds a key for a few frames: the game reads the keyboard once a frame.
async function press(page, key) {
  await page.keyboard.down(key);
  await page.waitForFunction(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(
    () => requestAnimationFrame(() => done(true))))));
  await page.keyboard.up(key);
  await page.waitForFunction(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(
    () => requestAnimationFrame(() => done(true))))));
}

// Loads the page, presses a key on the start overlay, waits for the title.
async function startToTitle(page) {
  const loaded = Date.now();
  await page.goto(address, { waitUntil: 'load' });
  const ready = await poll('the start overlay', async () => ({ ok: (await pageState(page)) === 'ready' }), 30);
  check(ready.ok, 'the page loads and shows its start overlay');
  if (!ready.ok) return { ok: false };
  const overlay = await page.evaluate(() => document.getElementById('start-words').textContent);
  check(overlay === 'Click or press a key to play', `the overlay says "${overlay}"`);
  await press(page, 'Space');
  const shown = await poll('the title', async () => {
    const share = differingShare(await screen(page), title);
    return { ok: share <= ScreenLimit, share };
  }, 20);
  const seconds = (Date.now() - loaded) / 1000;
  check(shown.ok, `the title appears and matches the headless runner's (${(shown.share ?? 1).toFixed(4)} of the ` +
                  `pixels differ, limit ${ScreenLimit}) ${seconds.toFixed(2)} s after the page was asked for`);
  return { ok: shown.ok, seconds };
}

try {
  const page = await browser.newPage();
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('requestfailed', (request) => problems.push(`request failed: ${request.url()}`));

  // ---- title, then stage 1 ----
  const first = await startToTitle(page);
  if (first.ok) {
    console.log(`figure: title ${first.seconds.toFixed(2)} s after load; ${(served / 1e6).toFixed(1)} MB fetched`);
    await press(page, 'z');
    const inPlay = await poll('stage 1 in play', async () => {
      const shown = await screen(page);
      const share = differingShare(shown, stage);
      const status = differingShare(shown, stage, StatusArea);
      return { ok: share <= ScreenLimit && status <= StatusLimit, share, status };
    }, 30);
    check(inPlay.ok, `Z starts play: stage 1 and its status line show (${(inPlay.share ?? 1).toFixed(4)} of the ` +
                     `screen and ${(inPlay.status ?? 1).toFixed(4)} of the status line differ from the headless ` +
                     `runner's, limits ${ScreenLimit} and ${StatusLimit})`);

    // ---- the settings: pause, Settings, music volume down, Back ----
    const storedBefore = await page.evaluate(() => window.tessaroon.savedFilesStored);
    await press(page, 'p');
    await press(page, 'ArrowDown');
    await press(page, 'z');
    await press(page, 'ArrowLeft');
    await press(page, 'ArrowUp');
    await press(page, 'z');
    const stored = await poll('the settings stored', async () => {
      const count = await page.evaluate(() => window.tessaroon.savedFilesStored);
      return { ok: count > storedBefore };
    }, 10);
    check(stored.ok, 'leaving the settings screen stores the saved files in the browser');
    const musicBefore = await page.evaluate(
      () => JSON.parse(FS.readFile('/saves/Settings.json', { encoding: 'utf8' })).musicVolume);

    // ---- reload: the change is still there ----
    const again = await startToTitle(page);
    const musicAfter = await page.evaluate(() => {
      try {
        return JSON.parse(FS.readFile('/saves/Settings.json', { encoding: 'utf8' })).musicVolume;
      } catch {
        return undefined;
      }
    });
    check(again.ok && musicAfter === musicBefore && musicBefore === DefaultMusicVolume - 1,
          `after a reload the settings keep the music volume turned down (${musicBefore} before, ${musicAfter} after)`);
    const playing = await page.evaluate(() => window.tessaroon.state === 'playing');
    check(playing, 'the game plays on after the reload');
  }
  check(problems.length === 0, `the page logs no error${problems.length ? ':\n  ' + problems.join('\n  ') : ''}`);
} catch (error) {
  check(false, `the test ran to its end (${error.stack || error})`);
} finally {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
