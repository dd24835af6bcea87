// How soon the page shows the game: each load in a fresh browser (nothing
// cached), timed by the page's own clock from the start of its load to the
// overlay, and to the game's first frame (the title behind the overlay), and
// when the music, fetched last, has arrived. Optionally over a slower network
// than the loopback's, as Chromium's network emulation gives it. The page is
// served from WEB_DIR, or opened at an address given instead (a server of
// one's own, such as scripts/serve-web.sh).
// Usage: node load_time.mjs WEB_DIR|ADDRESS [LOADS] [MEGABITS_PER_SECOND]
import { fetchedBytes, launchChromium, openBrowser, poll } from './browser.mjs';

const [where = 'build-web', loadsText = '3', megabitsText] = process.argv.slice(2);
const atAddress = /^https?:\/\//.test(where);
const loads = Number(loadsText);
const megabits = megabitsText === undefined ? 0 : Number(megabitsText);
if (!Number.isInteger(loads) || loads < 1 || !(megabits >= 0)) {
  console.error('usage: node load_time.mjs WEB_DIR|ADDRESS [LOADS] [MEGABITS_PER_SECOND]');
  process.exit(2);
}

const seconds = (ms) => (ms / 1000).toFixed(2);
let failed = false;
for (let load = 1; load <= loads; ++load) {
  const opened = atAddress ? await launchChromium() : await openBrowser(where);
  const address = atAddress ? where : opened.address;
  try {
    const page = await opened.browser.newPage();
    page.on('pageerror', (error) => console.error(`page error: ${error.message}`));
    if (megabits > 0) {
      await page.emulateNetworkConditions({ download: (megabits * 1e6) / 8, upload: (megabits * 1e6) / 8, latency: 20 });
    }
    await page.goto(address, { waitUntil: 'load' });
    let ready = 0;
    const done = await poll(async () => {
      const state = await page.evaluate(() => {
        const shown = window.tessaroon;
        return { state: shown.state, firstFrame: shown.firstFrame, music: shown.music, now: performance.now() };
      });
      if (state.state === 'ready' && ready === 0) ready = state.now;
      return { ok: state.firstFrame > 0 && state.music !== 'arriving', ...state };
    }, 300);
    if (!done.ok || done.music !== 'arrived') {
      console.error(`load ${load}: the game did not start, or its music did not come (${done.state}, ${done.music})`);
      failed = true;
      continue;
    }
    console.log(`load ${load}${megabits > 0 ? ` at ${megabits} Mbit/s` : ''}: overlay by ${seconds(ready)} s, ` +
                `first frame ${seconds(done.firstFrame)} s, music ${done.music} by ${seconds(done.now)} s; ` +
                `${((await fetchedBytes(page)) / 1e6).toFixed(1)} MB fetched`);
  } finally {
    await opened.close();
  }
}
process.exit(failed ? 1 : 0);
