// Plays the browser build in headless Chromium, from a server on the loopback
// interface: the title appears and looks like the headless runner's title; Z
// starts stages-only play and stage 1 shows with its status line; a change on
// the settings screen is still there after a reload; the page logs no error.
// Every wait polls for a state, with a deadline.
// Usage: node browser_test.mjs WEB_DIR TITLE.png STAGE.png [WORK_DIR]
//   TITLE.png, STAGE.png: the headless runner's screens (English) of the title
//   and of stage 1 in play, standing.
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { openBrowser, poll } from './browser.mjs';
import { differingShare, readPng } from './png.mjs';

const [webDir, titleFile, stageFile, workDir] = process.argv.slice(2);
if (!stageFile) {
  console.error('usage: node browser_test.mjs WEB_DIR TITLE.png STAGE.png [WORK_DIR]');
  process.exit(2);
}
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

const opened = await openBrowser(webDir);
const { browser, address } = opened;

const problems = [];
let failed = false;
function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (!ok) failed = true;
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
  const ready = await poll(async () => ({ ok: (await pageState(page)) === 'ready' }), 30);
  const readySeconds = (Date.now() - loaded) / 1000;
  check(ready.ok, `the page loads and shows its start overlay (${readySeconds.toFixed(2)} s)`);
  if (!ready.ok) return { ok: false };
  const overlay = await page.evaluate(() => document.getElementById('start-words').textContent);
  check(overlay === 'Click or press a key to play', `the overlay says "${overlay}"`);
  const pressed = Date.now();
  await press(page, 'Space');
  const shown = await poll(async () => {
    const share = differingShare(await screen(page), title);
    return { ok: share <= ScreenLimit, share };
  }, 20);
  const seconds = (Date.now() - loaded) / 1000;
  check(shown.ok, `the title appears and matches the headless runner's (${(shown.share ?? 1).toFixed(4)} of the ` +
                  `pixels differ, limit ${ScreenLimit}) ${seconds.toFixed(2)} s after the page was asked for`);
  console.log(`figure: the title ${((Date.now() - pressed) / 1000).toFixed(2)} s after the key on the overlay`);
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
    console.log(`figure: title ${first.seconds.toFixed(2)} s after load; ${(opened.served() / 1e6).toFixed(1)} MB fetched`);
    await press(page, 'z');
    const inPlay = await poll(async () => {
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
    const stored = await poll(async () => {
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
  // ---- a Japanese browser gets the overlay in Japanese ----
  const japanese = await browser.newPage();
  await japanese.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, 'language', { get: () => 'ja-JP' });
    Object.defineProperty(navigator, 'languages', { get: () => ['ja-JP', 'ja'] });
  });
  await japanese.goto(address, { waitUntil: 'load' });
  const inJapanese = await poll(async () => {
    const words = await japanese.evaluate(() => document.getElementById('start-words').textContent);
    return { ok: words === 'クリックするかキーを押すとはじまります', words };
  }, 30);
  check(inJapanese.ok, `a Japanese browser's overlay says "${inJapanese.words}"`);
  await japanese.close();

  // ---- a browser without WebAssembly, or without storage ----
  const bare = await browser.newPage();
  await bare.evaluateOnNewDocument(() => { delete window.WebAssembly; });
  await bare.goto(address, { waitUntil: 'load' });
  const noWasm = await bare.evaluate(() => [window.tessaroon.state, document.getElementById('message').textContent]);
  check(noWasm[0] === 'failed' && noWasm[1].includes('WebAssembly'),
        `without WebAssembly the page says so ("${noWasm[1]}")`);
  await bare.close();
  const forgetful = await browser.newPage();
  await forgetful.evaluateOnNewDocument(() => Object.defineProperty(window, 'indexedDB', { value: undefined }));
  await forgetful.goto(address, { waitUntil: 'load' });
  const noStorage = await poll(async () => {
    const [state, message] = await forgetful.evaluate(
      () => [window.tessaroon.state, document.getElementById('message').textContent]);
    return { ok: state === 'ready' && message.includes('lost'), message };
  }, 30);
  check(noStorage.ok, `without storage the page says so and still offers to play ("${noStorage.message}")`);
  await forgetful.close();

  check(problems.length === 0, `the page logs no error${problems.length ? ':\n  ' + problems.join('\n  ') : ''}`);
} catch (error) {
  check(false, `the test ran to its end (${error.stack || error})`);
} finally {
  await opened.close();
}
process.exit(failed ? 1 : 0);
