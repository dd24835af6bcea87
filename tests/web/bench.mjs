// The bench page (index.html?bench) in headless Chromium: prints the busiest
// frame's times as the page reports them.
// Usage: node bench.mjs WEB_DIR
import { openBrowser, poll } from './browser.mjs';

const opened = await openBrowser(process.argv[2] || 'build-web');
let failed = true;
try {
  const page = await opened.browser.newPage();
  page.on('pageerror', (error) => console.error(`page error: ${error.message}`));
  await page.goto(opened.address + 'index.html?bench', { waitUntil: 'load' });
  const done = await poll(async () => {
    const bench = await page.evaluate(() => (window.tessaroon && window.tessaroon.bench) || null);
    return { ok: bench !== null, bench };
  }, 300);
  if (done.ok) {
    console.log(JSON.stringify(done.bench));
    failed = false;
  } else {
    console.error('the bench page reported nothing');
  }
} finally {
  await opened.close();
}
process.exit(failed ? 1 : 0);
