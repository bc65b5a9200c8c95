// One career in the web edition, in a real browser: the intro, Escape, the examination
// answered right (its tunes played through Web Audio), the main menu, a purchase and a sale on
// the forum, the browser's question before a reload of the changed career, a save and its
// download, the transcript's download, the upload of another saved game, a reload of the page (without a question), the
// loads that bring both careers back from IndexedDB (the main menu of the uploaded one against
// the pixel renderer's golden frame), and the end of the game with its way to start again.
//   node career.mjs PAGE_DIR GOLDEN_FRAME_PNG

import fs from 'node:fs';
import path from 'node:path';
import {differingPixels, downloaded, fail, GamePage, kExaminationAnswers, runPageTest} from
    './page_harness.mjs';

const [pageDir, goldenFrame] = process.argv.slice(2);
if (!pageDir || !goldenFrame) fail('usage: node career.mjs PAGE_DIR GOLDEN_FRAME_PNG');
if (!fs.existsSync(path.join(pageDir, 'vortan.wasm'))) fail(`no test page in ${pageDir}`);

// A saved game of the career the golden frame of the main menu shows.
const kVariusGame = '16,0,445,300000,0,765,25,"Gaius Varius",20,0,500,"nullum",0\r\n';

function number(text, label) {
  const found = text.match(new RegExp(label + '\\s*(-?[\\d.E+]+)'));
  if (!found) fail(`no '${label}' on the screen:\n${text}`);
  return Number(found[1]);
}

await runPageTest('web career', {'/golden/': path.dirname(path.resolve(goldenFrame)),
                                 '/': path.resolve(pageDir)}, async ({browser, url, disk}) => {
  const page = await browser.newPage();
  // A window in which the canvas fits once: one canvas pixel is one screenshot pixel.
  await page.setViewport({width: 800, height: 560, deviceScaleFactor: 1});
  const game = new GamePage(page);
  await page.goto(url);

  // A hidden tab draws nothing of the intro's sweep, whose time goes on; shown again, it is
  // drawn at once.
  await game.waitFor('grex operis VORTAN');
  const setShown = (shown) => page.evaluate((visible) => {
    Object.defineProperty(document, 'visibilityState',
                          {configurable: true, get: () => (visible ? 'visible' : 'hidden')});
    document.dispatchEvent(new Event('visibilitychange'));
  }, shown);
  await setShown(false);
  const framesHidden = await page.evaluate(() => Module.vortanStatistics.canvasPuts);
  const textHidden = await game.screenText();
  await game.waitFor(' demonstrat'); // the credits go on
  await new Promise((resolve) => setTimeout(resolve, 300));
  const framesAfter = await page.evaluate(() => Module.vortanStatistics.canvasPuts);
  if (framesAfter !== framesHidden) fail(`a hidden tab drew ${framesAfter - framesHidden} times`);
  if ((await game.screenText()) === textHidden) fail('the intro stood still while hidden');
  await setShown(true);
  await page.waitForFunction((before) => Module.vortanStatistics.canvasPuts > before,
                             {polling: 20, timeout: 2000}, framesAfter);
  await game.press('Escape');
  await game.waitFor('priusquam incipias vortanatem petere,');
  await game.press('Enter');
  await game.waitFor('quod nomen gentile tibi est ?');
  await game.enter('Brutus');
  await game.waitFor('preme RETURNum !'); // after the mockery of the name
  // Ctrl+F1 is a key of the game, as in the terminal and the window: it ends the pause.
  await game.page.keyboard.down('Control');
  await game.press('F1');
  await game.page.keyboard.up('Control');
  await game.waitFor('Quid est praenomen tuum ?');
  // Shift+Tab is the PC's extended key, which a typed line ignores: no blanks as from Tab.
  await game.type('Ga');
  await game.page.keyboard.down('Shift');
  await game.press('Tab');
  await game.page.keyboard.up('Shift');
  await game.type('ius');
  await game.waitFor('Gaius');
  await game.press('Enter');
  await game.waitFor('vix ad finem venisti !');
  await game.answerExamination();
  const fullName = (await game.screenText()).match(/Gaius \w+/)[0];
  // The first key started the sound: the examination's tunes play through Web Audio.
  await page.waitForFunction(() => Module.vortanToneStatistics().framesPlayed > 0, {polling: 50});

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

  // The career has changed since it began: the browser asks before the page goes, and the
  // player stays. Every later going of the page (after the save, after the end) asks nothing.
  const asked = [];
  page.on('dialog', (dialog) => {
    asked.push(dialog.type());
    if (asked.length === 1) dialog.dismiss();
    else dialog.accept();
  });
  await page.evaluate(() => setTimeout(() => location.reload(), 0));
  for (let i = 0; i < 100 && asked.length === 0; ++i)
    await new Promise((resolve) => setTimeout(resolve, 50));
  if (asked.join() !== 'beforeunload') fail(`the reload of an unsaved career asked: ${asked}`);
  await game.press('1');
  await game.waitFor('forum romanum');
  if (await game.screenText() !== forum) fail('the career did not stay after the question');
  await game.press('4');
  await game.waitFor('aetas:  16');

  await game.press('7');
  await game.waitFor('*** prospectus ***');
  await game.press('2');
  await game.waitFor('quo nomine depone vis ?');
  await game.enter('ludus');
  await game.waitFor('aetas:  16');

  // The saved game goes to the disk as its file; another one comes from the disk.
  const session = await browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: disk});
  // The list follows the save as soon as IndexedDB has it.
  await page.waitForFunction(
      () => Array.from(document.querySelectorAll('#saves option')).some(
          (option) => option.value === 'ludus.vrt'),
      {polling: 50, timeout: 10000});
  await page.select('#saves', 'ludus.vrt');
  await page.click('#download');
  const line = await downloaded(path.join(disk, 'ludus.vrt'));
  const saved = new RegExp(`^16,0,\\d+,${300000 - 6 * price},6,${price},[\\d.]+,"${fullName}",` +
                           '[\\d.]+,0,\\d+,"nullum",0\r\n$');
  if (!saved.test(line)) fail(`the downloaded saved game: ${JSON.stringify(line)}`);
  // The transcript goes to the disk too: the examination's questions, and last the screen
  // shown now, its rows as the native editions write them.
  await page.click('#transcript');
  await downloaded(path.join(disk, 'vortan-acta.txt'));
  const acta = fs.readFileSync(path.join(disk, 'vortan-acta.txt'), 'utf8');
  for (const [question] of kExaminationAnswers)
    if (!acta.includes(question)) fail(`the transcript lacks '${question}':\n${acta}`);
  const rows = (await game.screenText()).split('\n').slice(0, 25).map((row) => row.trimEnd());
  while (rows.length > 0 && rows[rows.length - 1] === '') rows.pop();
  const entries = acta.split(/^-- \d+ --\n/m);
  if (entries[entries.length - 1] !== rows.join('\n') + '\n\n')
    fail(`the transcript's last entry:\n${entries[entries.length - 1]}\nthe screen:\n${rows.join('\n')}`);
  fs.writeFileSync(path.join(disk, 'varius.vrt'), kVariusGame, 'latin1');
  const upload = await page.$('#upload');
  await upload.uploadFile(path.join(disk, 'varius.vrt'));
  await page.waitForFunction(
      () => Array.from(document.querySelectorAll('#saves option')).some(
          (option) => option.value === 'varius.vrt'),
      {polling: 50, timeout: 10000});

  // A new page: both saved games come back from IndexedDB.
  await page.reload();
  await game.waitFor('grex operis VORTAN');
  await game.press('c');
  await game.waitFor('*** prospectus ***');
  await game.press('1');
  await game.waitFor('Bytes frei');
  if ((await game.row(9)).trimEnd() !== '/ludi') fail(`row 9: ${await game.row(9)}`);
  const listing = await game.row(10);
  if (!listing.includes('ludus   .vrt') || !listing.includes('varius  .vrt'))
    fail(`row 10: ${listing}`);
  // The free space is the room the browser leaves the page's storage.
  const free = (await game.row(11)).match(/^ (\d+) Bytes frei/);
  const left = await page.evaluate(async () => {
    const estimate = await navigator.storage.estimate();
    return estimate.quota - estimate.usage;
  });
  if (!free || Math.abs(Number(free[1]) - left) > 1e6)
    fail(`row 11: ${await game.row(11)}; the browser leaves ${left} bytes`);
  await game.enter('ludus');
  await game.waitFor(fullName);
  await game.waitFor('aetas:  16');
  await game.press('1');
  await game.waitFor('forum romanum');
  const loaded = await game.screenText();
  if (loaded !== forum) fail(`the loaded career's forum:\n${loaded}\nthe saved one's:\n${forum}`);
  await game.press('4');
  await game.waitFor('aetas:  16');

  await game.press('7');
  await game.waitFor('*** prospectus ***');
  await game.press('1');
  await game.waitFor('Bytes frei');
  await game.enter('varius');
  await game.waitFor('Gaius Varius');
  const differing = await differingPixels(page, '/golden/' + path.basename(goldenFrame));
  if (differing !== 0) fail(`the main menu differs from its golden frame: ${differing}`);

  // The last screen stays when the game ends, and the page offers to start again.
  await game.press('f');
  await game.waitFor('VORTANem reapse finire ?');
  await game.press('i');
  await page.waitForSelector('#again:not([hidden])', {timeout: 10000});
  await game.waitFor('VORTANem finisti...   Ave !');
  await Promise.all([page.waitForNavigation(), page.click('#again')]);

  // Letters beyond ASCII are typed as their code page 437 codes, and Ctrl+C ends the game
  // from inside a line entry (an exception through the page's waits).
  await game.toFamilyName();
  await game.type('Br');
  await page.evaluate(() => document.dispatchEvent(
      new KeyboardEvent('keydown', {key: '\u00fc', bubbles: true, cancelable: true})));
  await game.type('tus');
  await game.waitFor('Br\u00fctus');
  await game.page.keyboard.down('Control');
  await game.press('c');
  await game.page.keyboard.up('Control');
  await game.waitFor('*Unterbrochen*');
  await page.waitForSelector('#again:not([hidden])', {timeout: 10000});

  if (asked.length !== 1) fail(`the page asked again before it went: ${asked}`);
  if (game.errors.length) fail(`errors on the page: ${game.errors.join('; ')}`);
});
