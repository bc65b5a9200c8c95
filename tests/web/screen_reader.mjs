// The page as a screen reader meets it, in Chromium's accessibility tree: the labelled canvas
// that takes the keys, the hidden copy of the screen's rows, the live region that tells the
// rows a key changed (and only their words), and the button that copies the rows.
//   node screen_reader.mjs PAGE_DIR

import fs from 'node:fs';
import path from 'node:path';
import {fail, GamePage, runPageTest} from './page_harness.mjs';

const [pageDir] = process.argv.slice(2);
if (!pageDir) fail('usage: node screen_reader.mjs PAGE_DIR');
if (!fs.existsSync(path.join(pageDir, 'vortan.wasm'))) fail(`no test page in ${pageDir}`);

// Each row as a screen reader's tree holds it: blanks run together.
const words = (row) => row.replace(/\s+/g, ' ').trim();

// The rows of the screen the game shows, without trailing blanks.
async function shownRows(game) {
  return (await game.screenText()).split('\n').slice(0, 25).map((row) => row.trimEnd());
}

// The names of the text nodes under the element, in the order of the tree.
async function treeTexts(page, cdp, selector) {
  const {root} = await cdp.send('DOM.getDocument');
  const {nodeId} = await cdp.send('DOM.querySelector', {nodeId: root.nodeId, selector});
  const {node} = await cdp.send('DOM.describeNode', {nodeId});
  const {nodes} = await cdp.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const top = nodes.find((n) => n.backendDOMNodeId === node.backendNodeId);
  if (!top) fail(`${selector} is not in the accessibility tree`);
  const texts = [];
  const walk = (n) => {
    if (n.role && n.role.value === 'StaticText') texts.push(n.name.value);
    for (const id of n.childIds || []) walk(byId.get(id));
  };
  walk(top);
  return {texts, nodes};
}

// Waits until the page's own test of the argument holds; fails with what was awaited.
async function until(page, test, arg, what) {
  try {
    await page.waitForFunction(test, {polling: 50, timeout: 15000}, arg);
  } catch (error) {
    fail(`${what} never came`);
  }
}

async function news(page) {
  return page.$$eval('#screen-news > *', (lines) => lines.map((line) => line.textContent));
}

await runPageTest('web screen reader', {'/': path.resolve(pageDir)}, async ({browser, url}) => {
  await browser.defaultBrowserContext().overridePermissions(
      new URL(url).origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  const page = await browser.newPage();
  const game = new GamePage(page);
  const cdp = await page.createCDPSession();
  await page.goto(url);

  await game.toMainMenu();
  const menu = await shownRows(game);

  // The tree holds every row of the main menu, in order, and the canvas as the application
  // that takes the keys, with its name.
  await until(page, (row) => document.getElementById('screen-text').textContent.includes(row),
              menu[6], 'the main menu in the copy of the screen');
  const {texts, nodes} = await treeTexts(page, cdp, '#screen-text');
  const expected = menu.map(words).filter((row) => row);
  if (JSON.stringify(texts.map(words)) !== JSON.stringify(expected))
    fail(`the tree holds the rows\n${texts.join('\n')}\nof the screen\n${menu.join('\n')}`);
  const application = nodes.find((n) => n.role && n.role.value === 'application');
  if (!application || application.name.value !== 'VORTAN, tabula lusoria')
    fail(`no labelled application in the tree: ${JSON.stringify(application)}`);
  if (await page.$eval('#screen-text', (copy) => copy.lang) !== 'la')
    fail('the copy of the screen is not marked as Latin');
  const room = await page.$$eval('.visually-hidden', (all) => all.map((hidden) => {
    const box = hidden.getBoundingClientRect();
    return [box.width, box.height];
  }));
  if (room.length !== 2 || room.some(([width, height]) => width > 1 || height > 1))
    fail(`the copy and the live region take room on the page: ${JSON.stringify(room)}`);

  // Three months of leisure: the menu comes back with the age alone changed, and that row is
  // what the live region tells, in its words. The menu itself was told before the key.
  await until(page, () => document.getElementById('screen-news').textContent.includes('electio'),
              null, 'the main menu in the live region');
  await game.press('8');
  await game.waitFor('aetas:  16.25');
  await until(page, () => document.getElementById('screen-news').textContent.includes('16.25'),
              null, 'the new age in the live region');
  await new Promise((resolve) => setTimeout(resolve, 500)); // nothing more is told
  const told = await news(page);
  if (JSON.stringify(told) !== JSON.stringify(['1 - forum aetas: 16.25']))
    fail(`after the key the live region holds ${JSON.stringify(told)}`);
  if (await page.$eval('#screen-news', (region) => region.getAttribute('aria-live')) !== 'polite')
    fail('the live region is not polite');

  // "Copy the screen" puts the 25 rows on the clipboard, and the keys go to the game again.
  await page.click('#copy-screen');
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  const rows = await shownRows(game);
  if (copied !== rows.join('\n') + '\n')
    fail(`the clipboard holds\n${copied}\nof the screen\n${rows.join('\n')}`);
  if (await page.evaluate(() => document.activeElement.id) !== 'screen')
    fail('the copy button kept the focus');
  await game.press('7');
  await game.waitFor('*** prospectus ***');
  // The game has presented the screen; the page hands its text over when it draws it, which
  // would overwrite the rows put in below.
  await until(page, () => Module.vortanScreenRows().includes('*** prospectus ***'), null,
              'the prospectus in the copy');

  // Framing is not read aloud: a row of box drawing alone is not told, and a framed row only
  // with its words.
  await page.evaluate(() => {
    Module.vortanKeyTaken();
    const rows = Module.vortanScreenRows().split('\n');
    rows[19] = '   ╔═══════╗';
    rows[20] = '   ║ salve ║ ▓▓';
    rows[21] = '   ╚═══════╝';
    Module.vortanShowText(rows.join('\n'));
  });
  await until(page, () => document.getElementById('screen-news').textContent.includes('salve'),
              null, 'the framed row in the live region');
  if (JSON.stringify(await news(page)) !== JSON.stringify(['salve']))
    fail(`the framed row is told as ${JSON.stringify(await news(page))}`);

  if (game.errors.length) fail(`the page threw: ${game.errors.join('; ')}`);
});
