// The web edition without a network, in a real browser: the page plays under its
// Content-Security-Policy with no console error and no violation, can be installed as an app,
// and after one visit reloads and plays with the server gone; a new build of its files fills a
// cache of its own and deletes the old one; the page in one file plays from file://, and in a
// sandboxed frame, where the browser gives it no IndexedDB, it says that saved games go by
// download and upload and keeps a game saved for the download.
//   node offline.mjs PAGE_DIR SINGLE_PAGE_DIR CMAKE SERVICE_WORKER_CMAKE SERVICE_WORKER_TEMPLATE

import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fail, GamePage, launchBrowser, serve} from './page_harness.mjs';

const [pageDir, singleDir, cmake, workerScript, workerTemplate] = process.argv.slice(2);
if (!workerTemplate) {
  fail('usage: node offline.mjs PAGE_DIR SINGLE_PAGE_DIR CMAKE SERVICE_WORKER_CMAKE ' +
       'SERVICE_WORKER_TEMPLATE');
}
const singlePage = path.resolve(singleDir, 'vortan.html');
for (const file of [path.join(pageDir, 'vortan.wasm'), singlePage])
  if (!fs.existsSync(file)) fail(`no test page ${file}`);

// Everything the page reports that should not be: console errors, uncaught errors and
// violations of its policy (recorded from the document's start on).
async function watch(page) {
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`error: ${error.message}`));
  await page.evaluateOnNewDocument(() => {
    document.addEventListener('securitypolicyviolation', (event) => {
      console.error(`violation of ${event.effectiveDirective} by ${event.blockedURI}`);
    });
  });
  return () => {
    if (problems.length) fail(`the page reported:\n${problems.join('\n')}`);
  };
}

// From the intro through the status screen and a save to the main menu, which takes a key.
async function toMainMenu(game, name) {
  await game.waitFor('grex operis VORTAN');
  await game.press('c');
  await game.waitFor('*** prospectus ***');
  await game.press('2');
  await game.waitFor('quo nomine depone vis ?');
  await game.enter(name);
  await game.waitFor('electio');
  await game.press('7');
  await game.waitFor('*** prospectus ***');
}

function cacheNames(page) {
  return page.evaluate(() => caches.keys());
}

// The page served, visited once, reloaded with the network gone.
async function offlineReload(browser, folder) {
  const {server, url} = await serve({'/': folder});
  const page = await browser.newPage();
  const clean = await watch(page);
  const game = new GamePage(page);
  await page.goto(url);
  await game.waitFor('grex operis VORTAN');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 10000});

  const cdp = await page.createCDPSession();
  const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
  if (installabilityErrors.length)
    fail(`the page cannot be installed: ${JSON.stringify(installabilityErrors)}`);
  const [name] = await cacheNames(page);
  if (!/^vortan-\d+\.\d+\.\d+-[0-9a-f]{16}$/.test(name)) fail(`the cache is named ${name}`);

  server.closeAllConnections();
  await new Promise((resolve) => server.close(resolve));
  await page.setOfflineMode(true);
  await page.reload();
  await toMainMenu(game, 'offline');
  clean();
  await page.close();
  return name;
}

// A build whose page differs in one file replaces the cache of the build before.
async function newBuild(browser, folder, oldCache) {
  const worker = fs.readFileSync(path.join(folder, 'service_worker.js'), 'utf8');
  const files = JSON.parse(worker.match(/var FILES = (\[.*\]);/)[1].replace(/'/g, '"'))
                    .filter((file) => file !== './');
  const version = oldCache.split('-')[1];
  fs.appendFileSync(path.join(folder, 'page.css'), '/* the next build */\n');
  const run = spawnSync(
      cmake, [`-DFOLDER=${folder}`, `-DVERSION=${version}`, `-DFILES=${files.join(',')}`,
              `-DTEMPLATE=${workerTemplate}`, '-P', workerScript], {encoding: 'utf8'});
  if (run.status !== 0) fail(`the service worker was not made: ${run.stderr}`);

  const {server, url} = await serve({'/': folder});
  const page = await browser.newPage();
  const game = new GamePage(page);
  // The old page, then the new build's worker as the browser finds it on a reload.
  await page.goto(url);
  await game.waitFor('grex operis VORTAN');
  await page.evaluate(() => navigator.serviceWorker.ready.then((ready) => ready.update()));
  await page.waitForFunction((old) => caches.keys().then((names) => names.length === 1 &&
                                                                    names[0] !== old),
                             {polling: 100, timeout: 10000}, oldCache);
  const [name] = await cacheNames(page);
  await page.close();
  server.close();
  return name;
}

// A page that plays the one file in a frame of its own.
class FrameGame extends GamePage {
  constructor(page, frame) {
    super(page);
    this.keys = page;
    this.page = frame;
  }

  press(key) {
    return this.keys.keyboard.press(key);
  }

  type(text) {
    return this.keys.keyboard.type(text);
  }
}

const {browser, profile} = await launchBrowser();
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'vortan-offline-'));
let status = 0;
try {
  const folder = path.join(scratch, 'page');
  fs.cpSync(path.resolve(pageDir), folder, {recursive: true});
  const firstCache = await offlineReload(browser, folder);
  const nextCache = await newBuild(browser, folder, firstCache);
  if (nextCache === firstCache) fail(`the next build kept the cache ${firstCache}`);

  // The one file from the disk, where Chromium gives the page IndexedDB.
  const page = await browser.newPage();
  const clean = await watch(page);
  const game = new GamePage(page);
  await page.goto(`file://${singlePage}`);
  await toMainMenu(game, 'disco');
  if (!(await page.$eval('#saves-lost', (note) => note.hidden)))
    fail('the page from the disk says its saved games do not stay');
  // The voice's script inside the page loads as Web Audio's worklet under the page's policy.
  const voice = await page.evaluate(async () => {
    const audio = new AudioContext();
    await audio.audioWorklet.addModule(Module.vortanVoiceUrl);
    new AudioWorkletNode(audio, 'vortan-voice', {numberOfInputs: 0, outputChannelCount: [1],
                                                 processorOptions: {level: 0.5}});
    await audio.close();
    return 'loaded';
  }).catch((error) => error.message);
  if (voice !== 'loaded') fail(`the voice of the page in one file did not load: ${voice}`);
  clean();

  // The one file in a sandboxed frame, without an origin of its own and so without IndexedDB.
  const framing = path.join(scratch, 'frame.html');
  fs.writeFileSync(framing, `<!DOCTYPE html><iframe sandbox="allow-scripts" src="file://${
    singlePage}" width="800" height="600"></iframe>`);
  await page.goto(`file://${framing}`);
  const frame = await (await page.waitForSelector('iframe')).contentFrame();
  const framed = new FrameGame(page, frame);
  await framed.waitFor('grex operis VORTAN');
  await page.click('iframe');
  await toMainMenu(framed, 'memoria');
  await frame.waitForFunction(() => !document.getElementById('saves-lost').hidden,
                              {timeout: 5000})
      .catch(() => fail('the sandboxed page never said that its saved games do not stay'));
  await frame.waitForFunction(() => document.getElementById('saves').value === 'memoria.vrt' &&
                                    !document.getElementById('download').disabled,
                              {timeout: 5000})
      .catch(() => fail('the game saved in the sandboxed page is not there to download'));
  // A frame without modals answers confirm() with no at once: the page asks on its own.
  await frame.click('#delete');
  await frame.click('#delete-yes');
  await frame.waitForFunction(() => document.getElementById('saves').options.length === 0,
                              {timeout: 5000})
      .catch(() => fail('the game saved in the sandboxed page cannot be deleted'));
  clean();
  console.log('web offline: ok');
} catch (error) {
  console.error(error.message);
  status = 1;
} finally {
  await browser.close();
  fs.rmSync(profile, {recursive: true, force: true});
  fs.rmSync(scratch, {recursive: true, force: true});
}
process.exit(status);
