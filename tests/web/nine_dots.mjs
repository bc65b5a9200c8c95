// The VGA's 9-dot cells on the page: off by default (640 x 400), chosen with the box beside
// "silentium", which widens the canvas to 720 x 400 at once and is remembered across a reload;
// the main menu then matches the pixel renderer's 9-dot golden frame, and unticked again the
// 8-dot one, while the game waits for a key.
//   node nine_dots.mjs PAGE_DIR GOLDEN_FRAMES_DIR

import fs from 'node:fs';
import path from 'node:path';
import {differingPixels, fail, GamePage, runPageTest} from './page_harness.mjs';

const [pageDir, goldenDir] = process.argv.slice(2);
if (!pageDir || !goldenDir) fail('usage: node nine_dots.mjs PAGE_DIR GOLDEN_FRAMES_DIR');
if (!fs.existsSync(path.join(pageDir, 'vortan.wasm'))) fail(`no test page in ${pageDir}`);

await runPageTest('web nine dots', {'/golden/': path.resolve(goldenDir),
                                    '/': path.resolve(pageDir)}, async ({browser, url}) => {
  const page = await browser.newPage();
  // A window in which the 720-wide canvas fits once: one canvas pixel is one screenshot pixel.
  await page.setViewport({width: 800, height: 560, deviceScaleFactor: 1});
  const game = new GamePage(page);
  const canvasWidth = () => page.$eval('#screen', (canvas) => canvas.width);
  const ticked = () => page.$eval('#vga9', (box) => box.checked);
  const waitForWidth = (width) => page.waitForFunction(
      (wanted) => document.getElementById('screen').width === wanted, {polling: 20, timeout: 5000},
      width).catch(async () => fail(`the canvas is ${await canvasWidth()} wide, not ${width}`));

  await page.goto(url);
  await game.waitFor('grex operis VORTAN');
  if (await ticked()) fail('the 9-dot cells are chosen on a first visit');
  if ((await canvasWidth()) !== 640) fail(`the canvas starts ${await canvasWidth()} wide`);

  // Ticked during the intro's graphics mode: the canvas widens at once.
  await page.click('#vga9');
  await waitForWidth(720);
  const stored = await page.evaluate(() => localStorage.getItem('vortan-vga9'));
  if (stored !== '1') fail(`the choice is stored as ${stored}`);

  await page.reload();
  await game.waitFor('grex operis VORTAN');
  if (!(await ticked())) fail('the choice was forgotten across the reload');
  await waitForWidth(720);

  await game.toMainMenu();
  let differing = await differingPixels(page, '/golden/main_menu_vga9.png');
  if (differing !== 0) fail(`the 9-dot main menu differs from its golden frame: ${differing}`);

  await page.click('#vga9');
  await waitForWidth(640);
  differing = await differingPixels(page, '/golden/main_menu.png');
  if (differing !== 0) fail(`the 8-dot main menu differs from its golden frame: ${differing}`);
  if ((await page.evaluate(() => localStorage.getItem('vortan-vga9'))) !== '0')
    fail('unticking is not stored');
  if (game.errors.length) fail(`the page threw: ${game.errors.join('; ')}`);
});
