// The browser build served from the loopback interface and opened in Debian's
// Chromium, headless, with a profile of its own: what the test and the bench share.
import { createServer } from 'node:http';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, extname, join, normalize, resolve, sep } from 'node:path';
import puppeteer from 'puppeteer-core';

const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.svg': 'image/svg+xml',
                '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.txt': 'text/plain' };

// Serves WEB_DIR and starts Chromium; `close()` ends both.
export async function openBrowser(webDir) {
  const root = resolve(webDir);
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = readFileSync(file);
      response.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream' }).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  const chromium = await launchChromium();
  return {
    browser: chromium.browser,
    address: `http://127.0.0.1:${server.address().port}/`,
    close: async () => {
      await chromium.close();
      server.close();
    },
  };
}

// Chromium as found on PATH (or TESSAROON_CHROMIUM), headless, with a profile
// of its own; `close()` ends it and removes the profile. Its sandbox needs a
// user other than root: as root it is turned off.
export async function launchChromium() {
  const profile = mkdtempSync(join(tmpdir(), 'tessaroon-chromium-'));
  const sandbox = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
  const browser = await puppeteer.launch({
    executablePath: findChromium(),
    headless: true,
    args: ['--headless', ...sandbox, '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           // WebGL without a GPU: Chromium's software GL must be asked for now.
           '--enable-unsafe-swiftshader', '--lang=en-US', `--user-data-dir=${profile}`],
    defaultViewport: { width: 640, height: 480, deviceScaleFactor: 1 },
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

function findChromium() {
  if (process.env.TESSAROON_CHROMIUM) return process.env.TESSAROON_CHROMIUM;
  for (const folder of (process.env.PATH || '').split(delimiter)) {
    const candidate = join(folder, 'chromium');
    if (folder && existsSync(candidate)) return candidate;
  }
  throw new Error('chromium is not on PATH (or set TESSAROON_CHROMIUM to its path)');
}

// Everything the page has fetched so far, in bytes, as the browser's own
// resource timings count it: the page itself and every file it asked for.
export function fetchedBytes(page) {
  return page.evaluate(() => performance.getEntriesByType('navigation')
    .concat(performance.getEntriesByType('resource'))
    .reduce((sum, entry) => sum + entry.encodedBodySize, 0));
}

// Polls `probe` (an async function returning { ok, ... }) every 50 ms until it
// is ok or `seconds` have passed; returns its last answer.
export async function poll(probe, seconds) {
  const deadline = Date.now() + seconds * 1000;
  let last;
  while (Date.now() < deadline) {
    last = await probe();
    if (last.ok) return last;
    await new Promise((done) => setTimeout(done, 50));
  }
  return { ...last, ok: false };
}

// Before the page's scripts run: every block of sound the game hands the
// browser is measured, its loudest sample kept in `window.heard.peak`, and
// each block's loudest in `window.heard.blockPeaks` (oldest first).
export async function listenToSound(page) {
  await page.evaluateOnNewDocument(() => {
    const heard = (window.heard = { blocks: 0, peak: 0, blockPeaks: [] });
    const create = AudioContext.prototype.createScriptProcessor;
    AudioContext.prototype.createScriptProcessor = function (...args) {
      const node = create.apply(this, args);
      Object.defineProperty(node, 'onaudioprocess', {
        set(fill) {
          node.addEventListener('audioprocess', (event) => {
            fill(event);
            heard.blocks += 1;
            let blockPeak = 0;
            for (let channel = 0; channel < event.outputBuffer.numberOfChannels; ++channel) {
              for (const sample of event.outputBuffer.getChannelData(channel)) {
                blockPeak = Math.max(blockPeak, Math.abs(sample));
              }
            }
            heard.peak = Math.max(heard.peak, blockPeak);
            heard.blockPeaks.push(blockPeak);
          });
        },
      });
      return node;
    };
  });
}

// Before the page's scripts run: a controller with the browser's standard
// layout, which `plugPad` connects and `setPadButton` drives, seen through the
// browser's gamepad interface as a real one would be.
export async function fakePad(page) {
  await page.evaluateOnNewDocument(() => {
    const pad = {
      id: 'Test controller (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard', timestamp: 1,
      axes: [0, 0, 0, 0],
      buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
    };
    let plugged = false;
    navigator.getGamepads = () => [plugged ? pad : null, null, null, null];
    window.testPad = {
      plug() {
        plugged = true;
        window.dispatchEvent(Object.assign(new Event('gamepadconnected'), { gamepad: pad }));
      },
      set(button, pressed) {
        pad.buttons[button] = { pressed, touched: pressed, value: pressed ? 1 : 0 };
        pad.timestamp += 1;
      },
    };
  });
}
