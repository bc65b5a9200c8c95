// The page's recording and its roll of careers, in a real browser: a career played in the page
// is downloaded as its recording twice, in the middle and after its end, and each replays in
// the native program's fast replay with status 0 to the very screen the page showed then;
// the career, quit after the examination, stands on the roll in the panel beside the screen,
// and still after a reload; a roll the browser will not store lets the next career end all the
// same.
//   node records.mjs PAGE_DIR VORTAN_PROGRAM

import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {downloaded, fail, GamePage, runPageTest} from './page_harness.mjs';

const [pageDir, program] = process.argv.slice(2);
if (!pageDir || !program) fail('usage: node records.mjs PAGE_DIR VORTAN_PROGRAM');
if (!fs.existsSync(path.join(pageDir, 'vortan.wasm'))) fail(`no test page in ${pageDir}`);

// Downloads the page's recording and replays it fast: its text, and the replay's output.
async function recordingReplayed(page, disk, name) {
  const file = path.join(disk, 'vortan.rec');
  fs.rmSync(file, {force: true});
  await page.click('#record');
  const text = await downloaded(file, 'utf8');
  const kept = path.join(disk, name);
  fs.renameSync(file, kept);
  let output;
  try {
    output = execFileSync(program, ['--replay', kept, '--fast'], {encoding: 'utf8'});
  } catch (error) {
    fail(`the replay of ${name} ended with status ${error.status}: ${error.stderr}\n${text}`);
  }
  return {text, output};
}

// The replay printed the screen, then the career's figures.
function expectScreen(replayed, screen, what) {
  if (!replayed.output.startsWith(screen + 'name: '))
    fail(`the replay of ${what} ends on another screen:\n${replayed.output}\nthe page's:\n${screen}`);
}

async function rollShown(page) {
  await page.waitForSelector('#fasti:not([disabled])');
  await page.click('#fasti');
  await page.waitForSelector('#fasti-panel:not([hidden])');
  return page.$$eval('#fasti-table tr', (rows) => rows.map(
      (row) => Array.from(row.cells, (cell) => cell.textContent)));
}

await runPageTest('web records', {'/': path.resolve(pageDir)}, async ({browser, url, disk}) => {
  const page = await browser.newPage();
  await page.setViewport({width: 800, height: 640, deviceScaleFactor: 1});
  const session = await page.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: disk});
  const game = new GamePage(page);
  await page.goto(url);

  await game.toFamilyName();
  await game.enter('Brutus');
  await game.waitFor('preme RETURNum !');
  await game.press('Enter');
  await game.waitFor('Quid est praenomen tuum ?');
  await game.enter('Gaius');
  await game.waitFor('vix ad finem venisti !');
  await game.answerExamination();
  const fullName = (await game.screenText()).match(/Gaius \w+/)[0];
  await game.press('1');
  await game.waitFor('forum romanum');
  await game.press('4');
  await game.waitFor('aetas:  16');

  // In the middle of the career: the recording so far, without its end.
  const middle = await game.screenText();
  const cut = await recordingReplayed(page, disk, 'middle.rec');
  if (!/^vortan-recording \S+\n/.test(cut.text) || /\nend /.test(cut.text) ||
      !/\ndie /.test(cut.text))
    fail(`the recording in the middle of the career:\n${cut.text}`);
  expectScreen(cut, middle, 'the career so far');

  await game.press('f');
  await game.waitFor('VORTANem reapse finire ?');
  await game.press('i');
  await page.waitForSelector('#again:not([hidden])', {timeout: 10000});
  await game.waitFor('VORTANem finisti...   Ave !');
  const last = await game.screenText();
  const whole = await recordingReplayed(page, disk, 'whole.rec');
  if (!whole.text.startsWith(cut.text) || !whole.text.endsWith('\nend 0\n'))
    fail(`the whole recording does not go on from the cut one:\n${whole.text}`);
  expectScreen(whole, last, 'the whole career');

  // The roll: headings and the career, as the native table orders its columns.
  const expectRoll = (rows, when) => {
    const found = rows.find((row) => row.includes(fullName));
    if (rows[0].join() !== 'office,age,rhetoric,philosophy,authority,money,ending,date,name' ||
        !found || found[0] !== 'nullum' || found[1] !== '16' || found[6] !== 'quit')
      fail(`the roll ${when}: ${JSON.stringify(rows)}`);
  };
  expectRoll(await rollShown(page), 'at the end of the career');
  // Beside the screen, never over it.
  const [screen, panel] = await Promise.all(
      ['#screen', '#fasti-panel'].map((selector) => page.$eval(selector, (e) => {
        const box = e.getBoundingClientRect();
        return {top: box.top, bottom: box.bottom, left: box.left, right: box.right};
      })));
  if (panel.top < screen.bottom && panel.bottom > screen.top && panel.left < screen.right &&
      panel.right > screen.left)
    fail(`the panel ${JSON.stringify(panel)} covers the screen ${JSON.stringify(screen)}`);

  await Promise.all([page.waitForNavigation(), page.click('#again')]);
  await game.waitFor('grex operis VORTAN');
  expectRoll(await rollShown(page), 'after a reload');

  // A roll the browser will not store costs a line in the panel, never the game's end.
  await page.evaluate(() => {
    Storage.prototype.setItem = () => {
      throw new DOMException('the storage is full', 'QuotaExceededError');
    };
  });
  await game.toMainMenu();
  await game.press('f');
  await game.waitFor('VORTANem reapse finire ?');
  await game.press('i');
  await page.waitForSelector('#again:not([hidden])', {timeout: 10000});
  await game.waitFor('VORTANem finisti...   Ave !');
  const note = await page.$eval('#fasti-note', (output) => output.textContent);
  if (note !== 'fasti servari non possunt') fail(`beside a roll not stored: '${note}'`);
  const rows = await page.$$eval('#fasti-table tr', (lines) => lines.map(
      (row) => Array.from(row.cells, (cell) => cell.textContent)));
  if (rows.length !== 2) fail(`the roll after a career not stored: ${JSON.stringify(rows)}`);
  if (game.errors.length) fail(`errors on the page: ${game.errors.join('; ')}`);
});
