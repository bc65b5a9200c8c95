// The glossa panel: the "glossa" button opens it beside the screen on a wide page and below
// it on a narrow one, never over it and never wider than the page; it stays open across a
// reload, lists the main menu's words with their English in the order the screen reads,
// follows the screen after a key, and closes again, giving the screen its room back.
//   node glossa.mjs PAGE_DIR

import fs from 'node:fs';
import path from 'node:path';
import {fail, GamePage, runPageTest} from './page_harness.mjs';

const [pageDir] = process.argv.slice(2);
if (!pageDir) fail('usage: node glossa.mjs PAGE_DIR');
if (!fs.existsSync(path.join(pageDir, 'vortan.wasm'))) fail(`no test page in ${pageDir}`);

// The main menu's entries, top to bottom and left to right ("Gaius Varius" is a name).
const kMainMenu = ['VORTAN', 'electio', 'forum', 'aetas', 'eruditio rhetorica',
                   'eruditio philosophia', 'circenses edere', 'ambitio', 'munus exercere',
                   'prospectus', 'tres menses otii', 'otium annuum', 'VORTANem finire'];

async function entries(page) {
  return page.$$eval('#glossa-entries dt', (terms) => terms.map((term) => [
    term.textContent, term.nextElementSibling ? term.nextElementSibling.textContent : '']));
}

async function waitForEntry(page, latin) {
  try {
    await page.waitForFunction((wanted) => [...document.querySelectorAll('#glossa-entries dt')]
                                   .some((term) => term.textContent === wanted),
                               {polling: 50, timeout: 5000}, latin);
  } catch (error) {
    fail(`the panel never showed '${latin}'; it shows ${JSON.stringify(await entries(page))}`);
  }
}

// The canvas and the panel where the page shows them, and how wide the page is.
function layout(page) {
  return page.evaluate(() => {
    const box = (id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return {left: r.left, right: r.right, top: r.top, bottom: r.bottom, width: r.width};
    };
    return {canvas: box('screen'), panel: box('glossa-panel'), innerWidth: window.innerWidth,
            scrollWidth: document.documentElement.scrollWidth};
  });
}

function checkApart(where, {canvas, panel, innerWidth, scrollWidth}, side) {
  const apart = panel.left >= canvas.right || panel.right <= canvas.left ||
                panel.top >= canvas.bottom || panel.bottom <= canvas.top;
  if (!apart) fail(`${where}: the panel covers the screen: ${JSON.stringify({canvas, panel})}`);
  if (side === 'beside' && !(panel.left >= canvas.right && panel.top < canvas.bottom))
    fail(`${where}: the panel is not beside the screen: ${JSON.stringify({canvas, panel})}`);
  if (side === 'below' && !(panel.top >= canvas.bottom))
    fail(`${where}: the panel is not below the screen: ${JSON.stringify({canvas, panel})}`);
  if (scrollWidth > innerWidth) fail(`${where}: the page is ${scrollWidth} wide in ${innerWidth}`);
}

await runPageTest('web glossa', {'/': path.resolve(pageDir)}, async ({browser, url}) => {
  const page = await browser.newPage();
  const consoleErrors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') consoleErrors.push(message.text());
  });
  await page.setViewport({width: 1280, height: 800, deviceScaleFactor: 1});
  const game = new GamePage(page);
  await page.goto(url);
  await game.waitFor('grex operis VORTAN');
  const closed = await layout(page);
  if (!(await page.$eval('#glossa-panel', (panel) => panel.hidden)))
    fail('the panel is open on a first visit');

  // Opened, the panel stays open across a reload.
  await page.click('#glossa');
  await page.reload();
  await game.toMainMenu();
  await waitForEntry(page, 'VORTANem finire');
  const menu = await entries(page);
  if (JSON.stringify(menu.map(([latin]) => latin)) !== JSON.stringify(kMainMenu))
    fail(`the main menu's entries are ${JSON.stringify(menu)}`);
  const english = Object.fromEntries(menu);
  if (english.electio !== 'choice: the main menu' || english.ambitio !== 'candidacy: the elections')
    fail(`the main menu's English is ${JSON.stringify(menu)}`);
  if (await page.$eval('#glossa', (button) => button.getAttribute('aria-expanded')) !== 'true')
    fail('the open panel\'s button does not say so');
  checkApart('wide', await layout(page), 'beside');

  // The key goes to the game, not to the button the click focused.
  await game.press('1');
  await game.waitFor('forum romanum');
  await waitForEntry(page, 'forum romanum');
  const forum = (await entries(page)).map(([latin]) => latin);
  if (forum.includes('electio') || !forum.includes('possessio auri'))
    fail(`on the forum the panel shows ${JSON.stringify(forum)}`);

  // While the game waits for a key the open panel looks nothing up.
  const lookups = await page.evaluate(async () => {
    const lookUp = Module._vortanGlossa;
    let count = 0;
    Module._vortanGlossa = () => { ++count; return lookUp(); };
    await new Promise((resolve) => setTimeout(resolve, 1000));
    Module._vortanGlossa = lookUp;
    return count;
  });
  if (lookups !== 0) fail(`the panel looked the words up ${lookups} times while the game waited`);

  // A phone in portrait: the panel goes below the screen.
  await page.setViewport({width: 390, height: 844, deviceScaleFactor: 2});
  await page.waitForFunction(() => document.getElementById('stage').classList
                                 .contains('glossa-below'), {polling: 50, timeout: 5000})
      .catch(() => fail('on a narrow page the panel stays beside the screen'));
  checkApart('narrow', await layout(page), 'below');

  await page.setViewport({width: 1280, height: 800, deviceScaleFactor: 1});
  await page.click('#glossa');
  const reopened = await layout(page);
  if (!(await page.$eval('#glossa-panel', (panel) => panel.hidden)))
    fail('the button does not close the panel');
  if (reopened.canvas.width !== closed.canvas.width)
    fail(`closed, the screen is ${reopened.canvas.width} wide, not ${closed.canvas.width}`);
  if (game.errors.length) fail(`the page threw: ${game.errors.join('; ')}`);
  if (consoleErrors.length) fail(`the console says: ${consoleErrors.join('; ')}`);
});
