// The web edition on an emulated phone (touch, portrait, three device pixels to the CSS
// pixel): from the intro through the examination to a purchase on the forum with taps on the
// strip of keys and on the screen, and the phone's own keyboard through the hidden field, its
// letters beyond ASCII and its compositions included; the page never scrolls sideways, in
// portrait or landscape, and it fits again when only the device pixel ratio changes.
//   node phone.mjs PAGE_DIR

import fs from 'node:fs';
import path from 'node:path';
import {fail, GamePage, runPageTest} from './page_harness.mjs';

const [pageDir] = process.argv.slice(2);
if (!pageDir) fail('usage: node phone.mjs PAGE_DIR');
if (!fs.existsSync(path.join(pageDir, 'vortan.wasm'))) fail(`no test page in ${pageDir}`);

const kPhone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

// The examination's questions with their right answers, typed on the strip.
const kAnswers = [
  ['quaestio tertia:', '1'], ['quaestio quarta:', '2'], ['quaestio quinta:', '6'],
  ['quaestia sexta:', '6'], ['quaestio prima:', '1'], ['secunda qaestio:', '5'],
  ['tertia quaestio:', '4'], ['quarta quaestio:', '7'], ['quinta quaestio:', '3'],
];

await runPageTest('web phone', {'/': path.resolve(pageDir)}, async ({browser, url}) => {
  const page = await browser.newPage();
  await page.emulate({userAgent: await browser.userAgent(), viewport: kPhone});
  const game = new GamePage(page);
  const session = await page.createCDPSession();
  await page.goto(url);

  // Nothing of the page lies beyond the phone's width (a phone's innerWidth grows with what
  // overflows), and the screen and the strip of keys stand whole in the window.
  async function fitsTheWidth(step, {width, height} = kPhone) {
    const sizes = await page.evaluate(() => {
      const canvas = document.getElementById('screen').getBoundingClientRect();
      const strip = document.getElementById('touch-keys').getBoundingClientRect();
      return {scroll: document.documentElement.scrollWidth, inner: window.innerWidth,
              top: canvas.top, left: canvas.left, right: canvas.right, bottom: strip.bottom};
    });
    if (Math.max(sizes.scroll, sizes.inner) > width || sizes.left < 0 || sizes.right > width)
      fail(`${step}: the page scrolls sideways on ${width} pixels: ${JSON.stringify(sizes)}`);
    if (sizes.top < 0 || sizes.bottom > height)
      fail(`${step}: the screen and its keys are not whole in ${height} pixels: ` +
           JSON.stringify(sizes));
  }
  async function tapKey(label) {
    const buttons = await page.$$('#touch-keys button');
    for (const button of buttons) {
      if (await button.evaluate((b) => b.textContent) === label) return button.tap();
    }
    fail(`no key '${label}' in the strip`);
  }
  const tapScreen = async () => (await page.$('#screen')).tap();
  const focused = () => page.evaluate(() => document.activeElement.id);
  const inputMode = () => page.evaluate(() => document.getElementById('touch-line').inputMode);
  async function expectRow(n, text) {
    await page.waitForFunction((row, wanted) => Module.vortanScreenText().split('\n')[row - 1]
                                   .trimEnd() === wanted,
                               {polling: 20, timeout: 5000}, n, text)
        .catch(async () => fail(`row ${n} is not '${text}':\n${await game.screenText()}`));
  }

  await game.waitFor('grex operis VORTAN');
  if (await page.$eval('#touch-keys', (strip) => strip.hidden)) fail('no strip on a touch screen');
  await fitsTheWidth('the intro');
  await tapKey('Esc');
  await game.waitFor('priusquam incipias vortanatem petere,');
  await tapKey('\u21b5');
  await game.waitFor('quod nomen gentile tibi est ?');
  await fitsTheWidth('the examination');

  // The family name on the phone's keyboard: a letter beyond ASCII, a deletion on the strip
  // (the keyboard stays open), and Enter from the keyboard, after which it closes.
  if (await focused() === 'touch-line') fail('the keyboard opened before a tap');
  await tapScreen();
  if (await focused() !== 'touch-line') fail('a tap during a typed line opened no keyboard');
  if (await inputMode() !== 'text') fail(`the name is asked with inputmode ${await inputMode()}`);
  await page.keyboard.sendCharacter('Br\u00e4x');
  await tapKey('\u232b');
  if (await focused() !== 'touch-line') fail('a key of the strip closed the keyboard');
  await page.keyboard.sendCharacter('tus');
  await expectRow(9, '      ? Br\u00e4tus');
  await page.keyboard.press('Enter'); // the phone's keyboard's Enter is a key of the field
  await game.waitFor('preme RETURNum !');
  if (await focused() === 'touch-line') fail('the keyboard stayed open after the line');
  await tapKey('\u21b5');

  // The first name through an input method's composition, which it replaces as it goes.
  await game.waitFor('Quid est praenomen tuum ?');
  await tapScreen();
  await session.send('Input.imeSetComposition', {text: 'Gau', selectionStart: 3, selectionEnd: 3});
  await expectRow(9, '      ? Gau');
  await session.send('Input.imeSetComposition', {text: 'Gai', selectionStart: 3, selectionEnd: 3});
  await session.send('Input.insertText', {text: 'Gaius'});
  await expectRow(9, '      ? Gaius');
  await tapKey('\u21b5');
  await game.waitFor('vix ad finem venisti !');
  await tapKey('\u21b5');

  for (const [label, answer] of kAnswers) {
    await game.waitFor(label);
    await tapKey(answer);
    await tapKey('\u21b5');
    await game.waitFor('ita est');
    await tapKey('\u21b5');
  }
  await game.waitFor('aetas:  16');
  await fitsTheWidth('the main menu');
  await tapScreen();
  if (await focused() === 'touch-line') fail('a tap on a menu opened the keyboard');

  // Ten talents of gold, the number typed on the numeric keyboard.
  await tapKey('1');
  await game.waitFor('forum romanum');
  await tapKey('1');
  await game.waitFor('1 - aurum emere');
  await tapKey('1');
  await game.waitFor('quot talenta aurea');
  await tapScreen();
  if (await inputMode() !== 'numeric') fail(`a number is asked with inputmode ${await inputMode()}`);
  await page.keyboard.sendCharacter('10');
  await tapKey('\u21b5');
  await game.waitFor('possessio auri:    10');
  await fitsTheWidth('the forum');

  // Whole device pixels to the frame's pixel where the frame fits at its own size at least,
  // an even shrink where not (the phone: one device pixel each could not be read), fitted
  // anew when only the device pixel ratio changes (the window moves to another screen) and
  // when a tablet turns.
  const kTablet = {...kPhone, width: 1024, height: 768};
  const kFits = [
    [kPhone, 374, 233.75],
    [{...kTablet, deviceScaleFactor: 1}, 640, 400],
    [{...kTablet, deviceScaleFactor: 2}, 960, 600],
    [{...kTablet, deviceScaleFactor: 1.5}, 2560 / 3, 1600 / 3],
    [{...kPhone, width: 844, height: 390}, 438.4, 274],
  ];
  for (const [viewport, width, height] of kFits) {
    await page.setViewport(viewport);
    // Chromium's emulation changes the ratio without evaluating the page's media queries
    // again, which a move to another screen does; a change of an emulated media feature makes
    // it evaluate them.
    await page.emulateMediaFeatures([{name: 'prefers-reduced-motion', value: 'reduce'}]);
    await page.emulateMediaFeatures([]);
    const step = `${viewport.width} x ${viewport.height} at ${viewport.deviceScaleFactor}`;
    await page.waitForFunction((w, h) => {
      const canvas = document.getElementById('screen').getBoundingClientRect();
      return Math.abs(canvas.width - w) < 0.1 && Math.abs(canvas.height - h) < 0.1;
    }, {polling: 20, timeout: 2000}, width, height).catch(async () => {
      const size = await page.$eval('#screen', (c) => [c.style.width, c.style.height]);
      fail(`${step}: the canvas is ${size}, not ${width} x ${height}`);
    });
    await fitsTheWidth(step, viewport);
  }
  if (game.errors.length) fail(`errors on the page: ${game.errors.join('; ')}`);

  // A window with a mouse and a keyboard has no strip.
  const desk = await browser.newPage();
  await desk.setViewport({width: 800, height: 600, deviceScaleFactor: 1});
  await desk.goto(url);
  await new GamePage(desk).waitFor('grex operis VORTAN');
  if (!(await desk.$eval('#touch-keys', (strip) => strip.hidden)))
    fail('a window without a touch screen shows the strip');
});
