// One career in the web edition, in a real browser: the intro, Escape, the examination, the
// main menu (its screenshot against the pixel renderer's golden frame), a purchase and a
// sale on the forum, a save, a reload of the page, and the load that brings the same career
// back from IndexedDB.
//   node career.mjs PAGE_DIR GOLDEN_FRAME_PNG

import fs from 'node:fs';
import path from 'node:path';
import {fail, GamePage, launchBrowser, serve} from './page_harness.mjs';

const [pageDir, goldenFrame] = process.argv.slice(2);
if (!pageDir || !goldenFrame) fail('usage: node career.mjs PAGE_DIR GOLDEN_FRAME_PNG');
if (!fs.existsSync(path.join(pageDir, 'vortan.wasm'))) fail(`no test page in ${pageDir}`);

// The canvas as the page shows it, against the golden frame, both decoded by the browser.
async function differingPixels(game) {
  const canvas = await game.page.$('#screen');
  const shot = await canvas.screenshot({encoding: 'base64'});
  return game.page.evaluate(async (shotUrl, goldenUrl) => {
    async function pixels(url) {
      const image = new Image();
      image.src = url;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height);
    }
    const [shot, golden] = await Promise.all([pixels(shotUrl), pixels(goldenUrl)]);
    if (shot.width !== golden.width || shot.height !== golden.height)
      return `${shot.width} x ${shot.height} against ${golden.width} x ${golden.height}`;
    let count = 0;
    for (let i = 0; i < shot.data.length; i += 4) {
      if (shot.data[i] !== golden.data[i] || shot.data[i + 1] !== golden.data[i + 1] ||
          shot.data[i + 2] !== golden.data[i + 2])
        ++count;
    }
    return count;
  }, `data:image/png;base64,${shot}`, '/golden/' + path.basename(goldenFrame));
}

function number(text, label) {
  const found = text.match(new RegExp(label + '\\s*(-?[\\d.E+]+)'));
  if (!found) fail(`no '${label}' on the screen:\n${text}`);
  return Number(found[1]);
}

const {server, url} = await serve({'/golden/': path.dirname(path.resolve(goldenFrame)),
                                   '/': path.resolve(pageDir)});
const {browser, profile} = await launchBrowser();
let status = 0;
try {
  const page = await browser.newPage();
  // A window in which the canvas fits once: one canvas pixel is one screenshot pixel.
  await page.setViewport({width: 800, height: 560, deviceScaleFactor: 1});
  const game = new GamePage(page);
  await page.goto(url);

  await game.waitFor('grex operis VORTAN');
  await game.press('Escape');
  await game.waitFor('priusquam incipias vortanatem petere,');
  await game.press('Enter');
  await game.waitFor('quod nomen gentile tibi est ?');
  await game.enter('Varius');
  await game.waitFor('Quid est praenomen tuum ?');
  await game.enter('Gaius');
  await game.waitFor('vix ad finem venisti !');
  await game.press('x');
  await game.waitFor('aetas:  16');
  await game.waitFor('Gaius Varius');

  const differing = await differingPixels(game);
  if (differing !== 0) fail(`the main menu differs from its golden frame: ${differing}`);

  // Ten talents of gold bought, four sold, at the forum's price.
  await game.press('1');
  await game.waitFor('forum romanum');
  const price = number(await game.screenText(), 'aurum:');
  await game.press('1');
  await game.waitFor('1 - aurum emere');
  await game.press('1');
  await game.waitFor('quot talenta aurea');
  await game.enter('10');
  await game.waitFor('possessio auri:    10');
  await game.press('1');
  await game.waitFor('2 - aurum vendere');
  await game.press('2');
  await game.waitFor('quot talenta aurea');
  await game.enter('4');
  await game.waitFor('possessio auri:    6');
  const forum = await game.screenText();
  if (number(forum, 'sestertii:') !== 300000 - 6 * price)
    fail(`money after the trades at ${price}:\n${forum}`);
  await game.press('4');
  await game.waitFor('aetas:  16');

  await game.press('7');
  await game.waitFor('*** prospectus ***');
  await game.press('2');
  await game.waitFor('quo nomine depone vis ?');
  await game.enter('ludus');
  await game.waitFor('aetas:  16');

  // A new page: the saved game comes back from IndexedDB.
  await page.reload();
  await game.waitFor('grex operis VORTAN');
  await game.press('c');
  await game.waitFor('*** prospectus ***');
  await game.press('1');
  await game.waitFor('Bytes frei');
  if ((await game.row(9)).trimEnd() !== '/ludi') fail(`row 9: ${await game.row(9)}`);
  if ((await game.row(10)).trimEnd() !== 'ludus   .vrt') fail(`row 10: ${await game.row(10)}`);
  await game.enter('ludus');
  await game.waitFor('Gaius Varius');
  await game.waitFor('aetas:  16');
  await game.press('1');
  await game.waitFor('forum romanum');
  const loaded = await game.screenText();
  if (loaded !== forum) fail(`the loaded career's forum:\n${loaded}\nthe saved one's:\n${forum}`);

  if (game.errors.length) fail(`errors on the page: ${game.errors.join('; ')}`);
  console.log('web career: ok');
} catch (error) {
  console.error(error.message);
  status = 1;
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, {recursive: true, force: true});
}
process.exit(status);
