// The web edition's saved games in a real browser, where the page's tabs share one
// IndexedDB: two tabs save a game each and every tab lists and loads both; a full storage
// makes a save show the game's file notice and the game goes on; uploads keep their names as
// the game's and refuse what is no saved game; a game is deleted; and records in the form
// that earlier builds of the page stored load.
//   node saves.mjs PAGE_DIR

import fs from 'node:fs';
import path from 'node:path';
import {fail, GamePage, runPageTest, serve} from './page_harness.mjs';

const [pageDir] = process.argv.slice(2);
if (!pageDir) fail('usage: node saves.mjs PAGE_DIR');
if (!fs.existsSync(path.join(pageDir, 'vortan.wasm'))) fail(`no test page in ${pageDir}`);

const kNotice = 'errare humanum est !';
const kNotASave = 'non est ludus servatus';

// A saved game of a career of the given age.
function savedGame(age) {
  return `${age},0,445,300000,0,765,25,"Gaius Varius",20,0,500,"nullum",0\r\n`;
}

async function openTab(browser, url) {
  const page = await browser.newPage();
  const game = new GamePage(page);
  await page.goto(url);
  await game.waitFor('grex operis VORTAN');
  return game;
}

// From the intro ('c') or the main menu ('7') through the status screen into a dialog.
async function dialog(game, from, choice, question) {
  await game.press(from);
  await game.waitFor('*** prospectus ***');
  await game.press(choice);
  await game.waitFor(question);
}

async function save(game, from, name) {
  await dialog(game, from, '2', 'quo nomine depone vis ?');
  await game.enter(name);
  await game.waitFor('electio');
}

// Loads the game and gives back the main menu's age.
async function load(game, from, name) {
  await dialog(game, from, '1', 'Bytes frei');
  await game.enter(name);
  await game.waitFor('electio');
  return age(game);
}

async function age(game) {
  const found = (await game.screenText()).match(/aetas: +(\S+)/);
  if (!found) fail(`no age on the screen:\n${await game.screenText()}`);
  return found[1];
}

// What IndexedDB holds now, seen from the page: the names and each record's form.
function records(game) {
  return game.page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('/ludi', 21);
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const db = request.result;
      const files = db.transaction(['FILE_DATA']).objectStore('FILE_DATA');
      const all = {};
      files.openCursor().onsuccess = (event) => {
        const cursor = event.target.result;
        if (cursor) {
          const {timestamp, mode, contents} = cursor.value;
          all[cursor.key] = {date: timestamp instanceof Date, mode,
                             text: new TextDecoder('latin1').decode(contents)};
          cursor.continue();
          return;
        }
        // Earlier pages find the records through the index on the timestamp.
        files.index('timestamp').getAllKeys().onsuccess = (indexed) => {
          db.close();
          resolve({all, indexed: indexed.target.result});
        };
      };
    };
  }));
}

function options(game) {
  return game.page.$$eval('#saves option', (all) => all.map((option) => option.value));
}

async function waitForOption(game, name, present = true) {
  try {
    await game.page.waitForFunction(
        (wanted, present) => Array.from(document.querySelectorAll('#saves option')).some(
            (option) => option.value === wanted) === present,
        {polling: 50, timeout: 10000}, name, present);
  } catch (error) {
    fail(`the list ${present ? 'never showed' : 'still shows'} ${name}: ${await options(game)}`);
  }
}

await runPageTest('web saves', {'/': path.resolve(pageDir)}, async ({browser, url, disk}) => {
  // Two tabs open before either saves: each save leaves the other tab's game alone.
  const first = await openTab(browser, url);
  const second = await openTab(browser, url);
  await save(first, 'c', 'alpha');
  await save(second, 'c', 'beta');
  await second.press('8'); // three months pass, then beta is saved again over itself
  await second.waitFor('aetas:  .25');
  await save(second, '7', 'beta');
  // The first tab's list and its load dialog read IndexedDB anew.
  await first.page.bringToFront();
  await waitForOption(first, 'beta.vrt');
  if (await load(first, '7', 'beta') !== '.25') fail(`beta in the first tab: ${await age(first)}`);

  const third = await openTab(browser, url);
  await dialog(third, 'c', '1', 'Bytes frei');
  const listing = await third.row(10);
  if (!listing.includes('alpha   .vrt') || !listing.includes('beta    .vrt'))
    fail(`the third tab lists: ${listing}`);
  await third.enter('alpha');
  await third.waitFor('electio');
  if (await age(third) !== '0') fail(`alpha in the third tab: ${await age(third)}`);
  if (await load(third, '7', 'beta') !== '.25') fail(`beta in the third tab: ${await age(third)}`);
  // Each save stored its one record in the form earlier pages read.
  const stored = await records(third);
  const beta = stored.all['/ludi/beta.vrt'];
  if (Object.keys(stored.all).sort().join() !== '/ludi/alpha.vrt,/ludi/beta.vrt' ||
      !beta.date || beta.mode !== 0o100644 || !/^\.25,/.test(beta.text) ||
      !stored.indexed.includes('/ludi/beta.vrt'))
    fail(`IndexedDB holds ${JSON.stringify(stored)}`);

  // A storage with no room (the quota holds for an origin from its first use on, so this
  // is a page of another origin): the save shows the notice, the game goes on, nothing is
  // stored, and an upload is refused beside its button.
  const other = await serve({'/': path.resolve(pageDir)});
  try {
    const page = await browser.newPage();
    const cdp = await page.createCDPSession();
    await cdp.send('Storage.overrideQuotaForOrigin',
                   {origin: new URL(other.url).origin, quotaSize: 1});
    const full = new GamePage(page);
    await page.goto(other.url);
    await full.waitFor('grex operis VORTAN');
    await dialog(full, 'c', '2', 'quo nomine depone vis ?');
    await full.enter('gamma');
    await full.waitFor(kNotice);
    await full.waitFor('electio');
    await full.press('8');
    await full.waitFor('aetas:  .25');
    const game = path.join(disk, 'plenus.vrt');
    fs.writeFileSync(game, savedGame(20), 'latin1');
    await (await page.$('#upload')).uploadFile(game);
    await page.waitForFunction(
        (wanted) => document.getElementById('saves-note').textContent === wanted,
        {polling: 50, timeout: 10000}, kNotice);
    const kept = await page.evaluate(() => Module.vortanSavedGames.names());
    if (kept && kept.length) fail(`with no room, IndexedDB came to hold ${kept}`);
    if (full.errors.length) fail(`errors on the page: ${full.errors.join('; ')}`);
    await page.close();
  } finally {
    other.server.close();
  }

  // Uploads: the name as a saved game's, the extension in any case; no saved game, no name
  // or a file larger than any save is refused with a note.
  const kUploads = [
    ['a\\b.vrt', savedGame(33), 'a\\b.vrt'],
    ['S\u00e4ve \u20ac.VRT', savedGame(34), 'S\u00e4ve _.vrt'],
    ['.vrt', savedGame(35), null],
    ['magnus.vrt', savedGame(36).repeat(20000), null],
    ['falsus.vrt', 'non est ludus\r\n', null],
    ['duo.vrt', savedGame(37) + savedGame(38), null],
  ];
  // The upload is the page's own button, in Latin as every word of the page: the browser's
  // file field, whose words come in the browser's language ("Choose File"), is not shown. The
  // first upload goes through the chooser that the button opens.
  if (await third.page.$eval('#upload', (input) => input.getClientRects().length))
    fail('the browser\'s file field is shown');
  const uploadButton = await third.page.$eval('#upload-button', (button) => button.textContent);
  if (uploadButton !== 'ludum inferre') fail(`the upload's button says ${uploadButton}`);
  for (const [name, content, keptAs] of kUploads) {
    const file = path.join(disk, name);
    fs.writeFileSync(file, content, 'latin1');
    await third.page.evaluate(() => { document.getElementById('saves-note').textContent = '?'; });
    if (name === kUploads[0][0]) {
      const [chooser] = await Promise.all([third.page.waitForFileChooser({timeout: 10000}),
                                           third.page.click('#upload-button')]);
      await chooser.accept([file]);
    } else {
      await (await third.page.$('#upload')).uploadFile(file);
    }
    if (keptAs) {
      await waitForOption(third, keptAs);
    } else {
      await third.page.waitForFunction(
          (wanted) => document.getElementById('saves-note').textContent === wanted,
          {polling: 50, timeout: 10000}, kNotASave);
    }
  }
  const names = Object.keys((await records(third)).all).sort().join();
  if (names !== '/ludi/S\u00e4ve _.vrt,/ludi/a\\b.vrt,/ludi/alpha.vrt,/ludi/beta.vrt')
    fail(`after the uploads IndexedDB holds ${names}`);
  if (await load(third, '7', 'a\\b') !== '33') fail(`a\\b loaded: ${await age(third)}`);

  // A deletion asks first, in the page (no dialog of the browser's); only a yes deletes.
  await third.page.select('#saves', 'alpha.vrt');
  third.page.on('dialog', (dialog) => fail(`a dialog of the browser's: ${dialog.message()}`));
  await third.page.click('#delete');
  const question = await third.page.$eval('#delete-question', (q) => q.textContent);
  if (question !== 'ludum alpha.vrt reapse delere ?') fail(`the question: ${question}`);
  await third.page.click('#delete-no');
  if (!(await third.page.$eval('#delete-ask', (ask) => ask.hidden))) fail('the question stays');
  if (!('/ludi/alpha.vrt' in (await records(third)).all)) fail('a no deleted alpha.vrt');
  await third.page.click('#delete');
  await third.page.click('#delete-yes');
  await waitForOption(third, 'alpha.vrt', false);
  if ('/ludi/alpha.vrt' in (await records(third)).all) fail('alpha.vrt is still stored');
  if (!(await options(third)).includes('beta.vrt')) fail(`the list: ${await options(third)}`);

  // Records as earlier pages stored them (their contents a view into a larger buffer), one
  // of them named in capitals as on DOS.
  await third.page.evaluate((vetus, priscus) => new Promise((resolve, reject) => {
    const request = indexedDB.open('/ludi', 21);
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const db = request.result;
      const transaction = db.transaction(['FILE_DATA'], 'readwrite');
      const files = transaction.objectStore('FILE_DATA');
      for (const [key, text] of [['/ludi/vetus.vrt', vetus], ['/ludi/PRISCUS.VRT', priscus]]) {
        const buffer = new Uint8Array(4096);
        buffer.set(new TextEncoder().encode(text));
        files.put({timestamp: new Date(2020, 0, 1), mode: 0o100644,
                   contents: buffer.subarray(0, text.length)}, key);
      }
      transaction.oncomplete = () => {
        db.close();
        resolve();
      };
      transaction.onerror = () => reject(transaction.error);
    };
  }), savedGame(41), savedGame(42));
  if (await load(third, '7', 'vetus') !== '41') fail(`vetus loaded: ${await age(third)}`);
  if (await load(third, '7', 'priscus') !== '42') fail(`priscus loaded: ${await age(third)}`);

  for (const tab of [first, second, third])
    if (tab.errors.length) fail(`errors on the page: ${tab.errors.join('; ')}`);
});
