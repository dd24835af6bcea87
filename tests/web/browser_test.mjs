// Plays the browser build in headless Chromium, from a server on the loopback
// interface: the title appears and looks like the headless runner's title; Z
// starts stages-only play and stage 1 shows with its status line and plays its
// music; the whole download stays within its limit; a change on the settings
// screen is still there after a reload; a controller starts play as the
// keyboard does; the fullscreen button works; music that comes late starts
// when it arrives, and without it the game plays on; left on the title, the
// page plays a demo run; the page logs no error.
// Every wait polls for a state, with a deadline.
// Usage: node browser_test.mjs WEB_DIR SCREENS_DIR [WORK_DIR]
//   SCREENS_DIR: the headless runner's screens of the title (title.png) and of
//   stage 1 in play, standing (stage.png), in English, and of the title in
//   Japanese (title-ja.png).
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fakePad, fetchedBytes, listenToSound, openBrowser, poll } from './browser.mjs';
import { differingShare, readPng } from './png.mjs';

const [webDir, screensDir, workDir] = process.argv.slice(2);
if (!screensDir) {
  console.error('usage: node browser_test.mjs WEB_DIR SCREENS_DIR [WORK_DIR]');
  process.exit(2);
}
const readScreen = (name) => readPng(readFileSync(join(screensDir, name)));
const title = readScreen('title.png');
const stage = readScreen('stage.png');
const japaneseTitle = readScreen('title-ja.png');
// The screens may differ where the game moves in real time (the stars, the
// player's idle pose) and where the page's menu leaves out Quit: under half a
// percent of the pixels once the player stands in play; a missing sprite, layer
// or picture changes more than the limit.
const ScreenLimit = 0.01;
// The status line (score, lives, life gauges) is fixed once in play: nearly exact.
const StatusArea = { x: 0, y: 0, width: 400, height: 50 };
const StatusLimit = 0.02;
// The settings' first value; the test turns it down one step.
const DefaultMusicVolume = 8;
// Music at the default volume peaks far above this; silence stays at 0.
const MusicPeak = 0.05;
// The title's demo starts after 20 s untouched (a second of slack); a stage
// on the screen changes far more of it than the title's own movement.
const DemoAfterSeconds = 21;
const DemoShare = 0.3;
// Everything one load of the page fetches, the music included.
const DownloadLimitMB = 40;
// A block of sound with anything in it; a song sounds in this share of them
// or more (an effect, such as stage 1's start, in under a third of two seconds).
const SoundingPeak = 0.005;
const SongShare = 0.8;
// The browser's standard controller layout puts the bottom face button first.
const StandardButtonA = 0;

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

function threePaints(page) {
  return page.waitForFunction(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(
    () => requestAnimationFrame(() => done(true))))));
}

// Holds a key for a few frames: the game reads the keyboard once a frame.
async function press(page, key) {
  await page.keyboard.down(key);
  await threePaints(page);
  await page.keyboard.up(key);
  await threePaints(page);
}

// The same with a button of the test's controller (see fakePad).
async function pressPad(page, button) {
  await page.evaluate((b) => window.testPad.set(b, true), button);
  await threePaints(page);
  await page.evaluate((b) => window.testPad.set(b, false), button);
  await threePaints(page);
}

// Stage 1 in play: the screen and its status line as the headless runner's.
async function stageOneShows(page) {
  return poll(async () => {
    const shown = await screen(page);
    const share = differingShare(shown, stage);
    const status = differingShare(shown, stage, StatusArea);
    return { ok: share <= ScreenLimit && status <= StatusLimit, share, status };
  }, 30);
}

// The share of the sound blocks of the next two seconds with anything in
// them: a song sounds in nearly every one, an effect in a few.
async function soundingShare(page) {
  const from = await page.evaluate(() => window.heard.blockPeaks.length);
  await new Promise((done) => setTimeout(done, 2000));
  const peaks = await page.evaluate((start) => window.heard.blockPeaks.slice(start), from);
  return peaks.length === 0 ? 0 : peaks.filter((peak) => peak >= SoundingPeak).length / peaks.length;
}

function describeShare(share) {
  return `${(100 * share).toFixed(0)}% of two seconds' sound blocks sound, a song ${100 * SongShare}% or more`;
}

function describeStage(inPlay) {
  return `${(inPlay.share ?? 1).toFixed(4)} of the screen and ${(inPlay.status ?? 1).toFixed(4)} of the status ` +
         `line differ from the headless runner's, limits ${ScreenLimit} and ${StatusLimit}`;
}

// Waits up to `seconds` for the screen to match the headless runner's title.
function titleShows(page, expectedTitle, seconds) {
  return poll(async () => {
    const share = differingShare(await screen(page), expectedTitle);
    return { ok: share <= ScreenLimit, share };
  }, seconds);
}

// Loads the page, presses a key on the start overlay, waits for the title.
const English = { overlay: 'Click or press a key to play', title };
const Japanese = { overlay: 'クリックするかキーを押すとはじまります', title: japaneseTitle };
async function startToTitle(page, expected = English) {
  const loaded = Date.now();
  await page.goto(address, { waitUntil: 'load' });
  const ready = await poll(async () => ({ ok: (await pageState(page)) === 'ready' }), 30);
  const readySeconds = (Date.now() - loaded) / 1000;
  check(ready.ok, `the page loads and shows its start overlay (${readySeconds.toFixed(2)} s)`);
  if (!ready.ok) return { ok: false };
  const overlay = await page.evaluate(() => document.getElementById('start-words').textContent);
  check(overlay === expected.overlay, `the overlay says "${overlay}"`);
  const pressed = Date.now();
  await press(page, 'Space');
  // The overlay's key only lets sound play: it must not choose on the title.
  const shown = await titleShows(page, expected.title, 20);
  const seconds = (Date.now() - loaded) / 1000;
  check(shown.ok, `the title appears and matches the headless runner's (${(shown.share ?? 1).toFixed(4)} of the ` +
                  `pixels differ, limit ${ScreenLimit}) ${seconds.toFixed(2)} s after the page was asked for`);
  console.log(`figure: the title ${((Date.now() - pressed) / 1000).toFixed(2)} s after the key on the overlay`);
  return { ok: shown.ok, seconds };
}

try {
  // ---- the title's demo, on a page of its own left on the title while the rest runs ----
  const demoPage = await browser.newPage();
  demoPage.on('pageerror', (error) => problems.push(`page error (demo): ${error.message}`));
  const demoTitle = await startToTitle(demoPage);
  const demoTitleShown = Date.now();
  if (demoTitle.ok) console.log(`figure: a fresh browser's first page shows the title ${demoTitle.seconds.toFixed(2)} s after it was asked for`);

  const page = await browser.newPage();
  await listenToSound(page);
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('requestfailed', (request) => problems.push(`request failed: ${request.url()}`));

  // ---- title, then stage 1 ----
  const first = await startToTitle(page);
  if (first.ok) {
    const silentTitle = await page.evaluate(() => window.heard.peak);
    await press(page, 'z');
    const inPlay = await stageOneShows(page);
    check(inPlay.ok, `Z starts play: stage 1 and its status line show (${describeStage(inPlay)})`);
    // The title is silent; stage 1 has music from its start.
    const music = await poll(async () => {
      const [peak, state] = await page.evaluate(() => [window.heard.peak, Module.SDL2.audioContext.state]);
      return { ok: peak >= MusicPeak && state === 'running', peak, state };
    }, 10);
    const song = music.ok ? await soundingShare(page) : 0;
    check(silentTitle < MusicPeak && music.ok && song >= SongShare,
          `stage 1's music reaches the browser's sound output (loudest sample ${(music.peak ?? 0).toFixed(3)}, ` +
          `${silentTitle.toFixed(3)} on the silent title; sound ${music.state}; ${describeShare(song)})`);
    // The music is the last of what the page fetches: the whole download is known once it is here.
    const arrived = await poll(async () => ({ ok: (await page.evaluate(() => window.tessaroon.music)) === 'arrived' }), 30);
    const download = (await fetchedBytes(page)) / 1e6;
    check(arrived.ok && download <= DownloadLimitMB,
          `everything the page fetches comes to ${download.toFixed(1)} MB, within ${DownloadLimitMB} MB`);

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
  // ---- a controller plugged in on the title starts play; the fullscreen button ----
  const padPage = await browser.newPage();
  await fakePad(padPage);
  padPage.on('pageerror', (error) => problems.push(`page error (controller): ${error.message}`));
  const padTitle = await startToTitle(padPage);
  if (padTitle.ok) {
    await padPage.evaluate(() => window.testPad.plug());
    await pressPad(padPage, StandardButtonA);
    const padPlay = await stageOneShows(padPage);
    check(padPlay.ok, `a controller's A button starts play: stage 1 shows (${describeStage(padPlay)})`);
    await padPage.mouse.move(320, 240);
    await padPage.mouse.move(330, 250);
    await padPage.click('#fullscreen');
    const full = await poll(async () => ({ ok: await padPage.evaluate(() => !!document.fullscreenElement) }), 5);
    check(full.ok, 'the fullscreen button takes the game fullscreen');
  }
  await padPage.close();

  // ---- music that comes late, or never: the game plays on, and a late song starts when it is here ----
  for (const late of [true, false]) {
    const slow = await browser.newPage();
    await listenToSound(slow);
    slow.on('pageerror', (error) => problems.push(`page error (music ${late ? 'late' : 'missing'}): ${error.message}`));
    await slow.setRequestInterception(true);
    let held = null;
    slow.on('request', (request) => {
      if (request.url().endsWith('/music.pac')) held = request;
      else request.continue();
    });
    const slowTitle = await startToTitle(slow);
    if (slowTitle.ok) {
      await press(slow, 'z');
      const slowPlay = await stageOneShows(slow);
      const before = await soundingShare(slow);
      const state = await slow.evaluate(() => window.tessaroon.music);
      check(slowPlay.ok && state === 'arriving' && before < SongShare && held !== null,
            `before the music arrives, stage 1 plays without its song (${describeStage(slowPlay)}; music ${state}, ` +
            `${describeShare(before)})`);
      if (late) {
        held?.continue();
        const arrived = await poll(async () => ({ ok: (await slow.evaluate(() => window.tessaroon.music)) === 'arrived' }), 15);
        const after = arrived.ok ? await soundingShare(slow) : 0;
        check(after >= SongShare, `once the music arrives, the stage's song plays (${describeShare(after)})`);
      } else {
        held?.abort();
        const told = await poll(async () => {
          const [now, shown, note] = await slow.evaluate(() => {
            const message = document.getElementById('message');
            return [window.tessaroon.music, !message.hidden, message.textContent];
          });
          return { ok: now === 'missing' && shown && note.includes('music'), note };
        }, 10);
        await press(slow, 'ArrowRight');
        const stillPlaying = await slow.evaluate(() => window.tessaroon.state === 'playing');
        check(told.ok && stillPlaying, `without the music the game plays on and the page says so ("${told.note}")`);
        if (workDir) writeFileSync(join(workDir, 'no-music.png'), await slow.screenshot());
      }
    }
    await slow.close();
  }

  // ---- a Japanese browser gets the overlay and the game in Japanese ----
  const japanese = await browser.newPage();
  await japanese.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, 'language', { get: () => 'ja-JP' });
    Object.defineProperty(navigator, 'languages', { get: () => ['ja-JP', 'ja'] });
  });
  console.log('A Japanese browser:');
  await startToTitle(japanese, Japanese);
  await japanese.close();

  // Untouched for 20 s, the title plays a demo run: the screen is a stage's,
  // not the title's; a key gives the title back.
  if (demoTitle.ok) {
    await demoPage.bringToFront();
    const wait = DemoAfterSeconds * 1000 - (Date.now() - demoTitleShown);
    if (wait > 0) await new Promise((done) => setTimeout(done, wait));
    const demo = await poll(async () => {
      const share = differingShare(await screen(demoPage), title);
      return { ok: share >= DemoShare, share };
    }, 10);
    check(demo.ok, `left on the title, the page plays a demo run (${(demo.share ?? 0).toFixed(4)} of the screen ` +
                   `differs from the title's, at least ${DemoShare})`);
    await press(demoPage, 'Space');
    const back = await titleShows(demoPage, title, 10);
    check(back.ok, `a key ends the demo on the title (${(back.share ?? 1).toFixed(4)} of the pixels differ)`);
  }
  await demoPage.close();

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
