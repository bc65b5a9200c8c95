// What the browser tests share: a static server for a built page on 127.0.0.1, Debian's
// Chromium driven headless through puppeteer-core, and waits on the text of the game's
// screen that the test build of the page exposes.

import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
};

// Serves the files of the folders under their URL prefixes ('/' for the page itself).
export async function serve(folders) {
  const server = http.createServer((request, response) => {
    const url = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    for (const [prefix, folder] of Object.entries(folders)) {
      if (!url.startsWith(prefix)) continue;
      const relative = url.slice(prefix.length) || 'index.html';
      const file = path.join(folder, relative);
      if (!file.startsWith(folder)) break;
      fs.readFile(file, (error, content) => {
        if (error) {
          response.writeHead(404);
          response.end();
          return;
        }
        response.writeHead(200, {'Content-Type': kTypes[path.extname(file)] ||
                                                 'application/octet-stream'});
        response.end(content);
      });
      return;
    }
    response.writeHead(404);
    response.end();
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {server, url: `http://127.0.0.1:${server.address().port}/`};
}

export async function launchBrowser({args = ['--mute-audio']} = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vortan-chromium-'));
  // Chromium will not start its sandbox as root (as CI runs); a user keeps it.
  const sandbox = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: [...sandbox, '--disable-dev-shm-usage', ...args],
  });
  return {browser, profile};
}

// Runs a browser test on a server of the folders, with a fresh browser and a scratch folder
// for the files that go to and come from the page; everything goes afterwards, and the
// process ends with the test's status.
export async function runPageTest(name, folders, body) {
  const {server, url} = await serve(folders);
  const {browser, profile} = await launchBrowser();
  const disk = fs.mkdtempSync(path.join(os.tmpdir(), 'vortan-disk-'));
  let status = 0;
  try {
    await body({browser, url, disk});
    console.log(`${name}: ok`);
  } catch (error) {
    console.error(error.message);
    status = 1;
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, {recursive: true, force: true});
    fs.rmSync(disk, {recursive: true, force: true});
  }
  process.exit(status);
}

export function fail(message) {
  throw new Error(message);
}

// How many pixels of the canvas, as the page shows it, differ from the golden frame at the URL,
// both decoded by the browser; a text when their sizes differ. The screenshot reaches the page
// as bytes, not as a data address, which the page's policy refuses.
export async function differingPixels(page, goldenUrl) {
  const canvas = await page.$('#screen');
  const shot = await canvas.screenshot({encoding: 'base64'});
  return page.evaluate(async (shotBase64, goldenUrl) => {
    const shotBytes = Uint8Array.from(atob(shotBase64), (c) => c.charCodeAt(0));
    async function pixels(source) {
      const blob = typeof source === 'string' ? await (await fetch(source)).blob() :
                                                new Blob([source], {type: 'image/png'});
      const image = await createImageBitmap(blob);
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height);
    }
    const [shot, golden] = await Promise.all([pixels(shotBytes), pixels(goldenUrl)]);
    if (shot.width !== golden.width || shot.height !== golden.height)
      return `${shot.width} x ${shot.height} against ${golden.width} x ${golden.height}`;
    let count = 0;
    for (let i = 0; i < shot.data.length; i += 4) {
      if (shot.data[i] !== golden.data[i] || shot.data[i + 1] !== golden.data[i + 1] ||
          shot.data[i + 2] !== golden.data[i + 2])
        ++count;
    }
    return count;
  }, shot, goldenUrl);
}

// The examination's nine questions with their right answers, and the verdict each gets.
export const kExaminationAnswers = [
  ['quaestio tertia:', '1', 'ita est !'],
  ['quaestio quarta:', '2', 'ita est !'],
  ['quaestio quinta:', '6', 'ita est !'],
  ['quaestia sexta:', '6', 'ita est !'],
  ['quaestio prima:', '1', 'ita est'],
  ['secunda qaestio:', '5', 'ita est'],
  ['tertia quaestio:', '4', 'ita est'],
  ['quarta quaestio:', '7', 'ita est'],
  ['quinta quaestio:', '3', 'ita est'],
];

// Waits for a file to appear whole in the folder (a download lands under a temporary name).
export async function downloaded(file, encoding = 'latin1') {
  for (let i = 0; i < 200; ++i) {
    if (fs.existsSync(file)) return fs.readFileSync(file, encoding);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  fail(`nothing was downloaded to ${file}`);
}

// The page of the test build, with waits on its screen.
export class GamePage {
  constructor(page) {
    this.page = page;
    this.errors = [];
    page.on('pageerror', (error) => this.errors.push(error.message));
  }

  screenText() {
    return this.page.evaluate(() => (window.Module && Module.vortanScreenText ?
                                     Module.vortanScreenText() : ''));
  }

  async row(n) {
    return (await this.screenText()).split('\n')[n - 1];
  }

  // Waits until the screen shows the text somewhere (blinking text only half the time).
  async waitFor(text, timeout = 30000) {
    try {
      await this.page.waitForFunction(
          (wanted) => window.Module && Module.vortanScreenText &&
                      Module.vortanScreenText().includes(wanted),
          {polling: 50, timeout}, text);
    } catch (error) {
      fail(`the screen never showed '${text}'; it shows:\n${await this.screenText()}`);
    }
  }

  async press(key) {
    await this.page.keyboard.press(key);
  }

  async type(text) {
    await this.page.keyboard.type(text);
  }

  async enter(text) {
    await this.type(text);
    await this.press('Enter');
  }

  // From the start of the page to the examination's question for the family name: Escape
  // skips the intro, a key leaves the first page.
  async toFamilyName() {
    await this.waitFor('grex operis VORTAN');
    await this.press('Escape');
    await this.waitFor('priusquam incipias vortanatem petere,');
    await this.press('Enter');
    await this.waitFor('quod nomen gentile tibi est ?');
  }

  // From the start of the page to the main menu of Gaius Varius: that family name passes the
  // examination at once.
  async toMainMenu() {
    await this.toFamilyName();
    await this.enter('Varius');
    await this.waitFor('Quid est praenomen tuum ?');
    await this.enter('Gaius');
    await this.press('x');
    await this.waitFor('aetas:  16');
    await this.waitFor('Gaius Varius');
  }

  // From the examination's first verdict ('vix ad finem venisti !') to the main menu, every
  // question answered right.
  async answerExamination() {
    await this.press('x');
    for (const [label, answer, right] of kExaminationAnswers) {
      await this.waitFor(label);
      await this.enter(answer);
      await this.waitFor(right);
      await this.press('x');
    }
    await this.waitFor('aetas:  16');
  }
}
