// The web edition's figures: the bytes a page costs (before and after gzip), the time from
// the page's load to its first screen, and the processor time of the browser's processes
// while the game waits 5 s at the main menu and during 10 s of the intro's sweep, shown and
// in a hidden tab, and beside it what a page that only changes two canvas rows a display frame
// costs (drawn by the page, by a worker, or not at all).
//   node bench/web_bench.mjs build-web build-web-test

import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {GamePage, launchBrowser, serve} from '../tests/web/page_harness.mjs';

const [pageDir, testPageDir] = process.argv.slice(2).map((dir) => path.resolve(dir));
const kLoads = 5;
const kWaitMillis = 5000;
const kSweepMillis = 10000;

function sizes() {
  let raw = 0;
  let gzipped = 0;
  // Every file the build puts beside the page: the page, its style and scripts, the program,
  // the voice, the icon, the manifest and the service worker.
  for (const name of fs.readdirSync(pageDir).sort()) {
    const content = fs.readFileSync(path.join(pageDir, name));
    const packed = zlib.gzipSync(content, {level: 9}).length;
    console.log(`${name}: ${content.length} bytes, ${packed} gzipped`);
    raw += content.length;
    gzipped += packed;
  }
  console.log(`page in all: ${raw} bytes, ${gzipped} gzipped`);
}

// The processes under the browser's, with the processor time each has used (in ticks).
function processTimes(rootPid) {
  const children = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const cmdline = fs.readFileSync(`/proc/${entry}/cmdline`, 'utf8');
      const type = (cmdline.match(/--type=([a-z-]+)/) || [null, 'browser'])[1];
      const parent = Number(fields[1]);
      const ticks = Number(fields[11]) + Number(fields[12]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push({pid: Number(entry), type, ticks});
    } catch (error) {
      // the process ended meanwhile
    }
  }
  const found = [];
  const walk = (pid) => {
    for (const child of children.get(pid) || []) {
      found.push(child);
      walk(child.pid);
    }
  };
  const self = fs.readFileSync(`/proc/${rootPid}/stat`, 'utf8');
  const selfFields = self.slice(self.lastIndexOf(')') + 2).split(' ');
  found.push({pid: rootPid, type: 'browser', ticks: Number(selfFields[11]) + Number(selfFields[12])});
  walk(rootPid);
  return found;
}

async function firstScreen(browser, url) {
  const firsts = [];
  for (let i = 0; i < kLoads; ++i) {
    const page = await browser.newPage();
    await page.goto(url);
    await page.waitForFunction(() => window.Module && Module.vortanStatistics.firstFrameMillis !== undefined,
                               {polling: 10});
    firsts.push(await page.evaluate(() => Module.vortanStatistics.firstFrameMillis));
    await page.close();
  }
  firsts.sort((a, b) => a - b);
  console.log(`page load to the first screen: median ${firsts[kLoads >> 1].toFixed(0)} ms ` +
              `(${firsts.map((t) => t.toFixed(0)).join(', ')})`);
}

// The processor time of the browser's processes over the time, by the kind of process.
async function timeUsed(browser, millis) {
  const pid = browser.process().pid;
  const before = new Map(processTimes(pid).map((p) => [p.pid, p]));
  await new Promise((resolve) => setTimeout(resolve, millis));
  const byType = {};
  for (const p of processTimes(pid)) {
    const used = p.ticks - (before.get(p.pid)?.ticks ?? 0);
    byType[p.type] = (byType[p.type] ?? 0) + used / 100; // USER_HZ on Linux
  }
  return byType;
}

function described(byType) {
  const all = Object.values(byType).reduce((a, b) => a + b, 0);
  return `${all.toFixed(2)} s in all (` +
         Object.entries(byType).map(([type, t]) => `${type} ${t.toFixed(2)} s`).join(', ') + ')';
}

async function waitingAtMenu(browser, url) {
  const page = await browser.newPage();
  const game = new GamePage(page);
  await page.goto(url);
  await game.toFamilyName();
  await game.enter('Varius');
  await game.waitFor('Quid est praenomen tuum ?');
  await game.enter('Gaius');
  await game.waitFor('vix ad finem venisti !');
  await game.press('x');
  await game.waitFor('aetas:  16');
  // Web Audio rests 2 s after the last tone (the first key woke it).
  await new Promise((resolve) => setTimeout(resolve, 3000));
  console.log(`processor time while waiting ${kWaitMillis / 1000} s at the main menu: ` +
              described(await timeUsed(browser, kWaitMillis)));
  await page.close();
}

// The intro's sweep over 10 s: what the renderer and GPU processes use, shown and with the tab
// hidden (made so through the page's visibility, as a hidden tab reports it).
async function sweep(browser, url) {
  for (const hidden of [false, true]) {
    const page = await browser.newPage();
    const game = new GamePage(page);
    await page.goto(url);
    await game.waitFor('grex operis VORTAN');
    if (hidden) {
      await page.evaluate(() => {
        Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => 'hidden'});
        document.dispatchEvent(new Event('visibilitychange'));
      });
    }
    const putsBefore = await page.evaluate(() => Module.vortanStatistics.canvasPuts);
    const used = await timeUsed(browser, kSweepMillis);
    const puts = (await page.evaluate(() => Module.vortanStatistics.canvasPuts)) - putsBefore;
    const drawing = (used.renderer ?? 0) + (used['gpu-process'] ?? 0);
    console.log(`intro sweep over ${kSweepMillis / 1000} s in the page${hidden ? ', tab hidden' : ''}: ` +
                `renderer and GPU ${drawing.toFixed(2)} s (goal: ${hidden ? 'nothing drawn' : 'at most 0.5 s'}), ` +
                `${puts} puts on the canvas; ${described(used)}`);
    await page.close();
  }
}

// The sweep's motion as the page shows it, shown and with the page's own thread kept busy 20 ms
// of every 50 ms: over the 1.5 s pause after the first credit, for each picture how many steps
// of 585 us the upper line stands behind where the clock puts it (against the picture that
// stood furthest ahead), and how far a picture moved beyond the steps the time since the one
// before is worth. The line grows rightwards, then is wiped from the right, twice.
async function sweepMotion(browser, url) {
  const kStepMillis = 0.585;
  const kStepsPerPass = 641;
  for (const busy of [false, true]) {
    const page = await browser.newPage();
    const game = new GamePage(page);
    await page.goto(url);
    await game.waitFor('grex operis VORTAN');
    await page.evaluate((busy) => {
      window.sweepPictures = [];
      const show = Module.vortanShowFrame;
      Module.vortanShowFrame = function (rgba, width, height, top, bottom) {
        show.apply(this, arguments);
        if (top > 100 || bottom <= 100) return; // the upper line is pixel row 50, frame row 100
        let lit = 0;
        for (let x = 0; x < width; ++x) lit += rgba[(100 * width + x) * 4 + 2] > 0 ? 1 : 0;
        window.sweepPictures.push([performance.now(), lit]);
      };
      if (busy) {
        window.busyTimer = setInterval(() => {
          const end = performance.now() + 20;
          while (performance.now() < end) {}
        }, 50);
      }
    }, busy);
    await game.waitFor(' demonstrat');
    const pictures = await page.evaluate(() => {
      clearInterval(window.busyTimer);
      return window.sweepPictures;
    });
    await page.close();
    // Which pass a picture belongs to: the lit length only grows within a rightward pass and
    // only shrinks within a wiping one, but a picture near a turn may show a line that went to
    // the edge and back again (630 lit after 623: 10 steps into the wipe, or 6 more of the
    // growth). Of the two readings it takes the one nearer to where the time since the
    // picture before puts the line.
    const stepOf = (pass, lit) =>
      pass * kStepsPerPass + (pass % 2 === 0 ? Math.max(0, lit - 1) : kStepsPerPass - 1 - lit);
    let pass = 0;
    const steps = [];
    for (const [millis, lit] of pictures) {
      // The line wiped at the end of the second round ends the sweep: what follows (the pause's
      // rest, the next credit's sweep on a clock of its own) does not move with this one.
      if (pass === 3 && lit === 0) break;
      if (steps.length > 0) {
        const [beforeMillis, beforeStep] = steps[steps.length - 1];
        const expected = beforeStep + (millis - beforeMillis) / kStepMillis;
        const same = stepOf(pass, lit);
        const next = stepOf(pass + 1, lit);
        if (same < beforeStep || Math.abs(next - expected) < Math.abs(same - expected)) ++pass;
      }
      if (pass === 4) break;
      steps.push([millis, stepOf(pass, lit)]);
    }
    const start = Math.min(...steps.map(([millis, step]) => millis - step * kStepMillis));
    let behind = 0;
    let leap = 0;
    for (let i = 0; i < steps.length; ++i) {
      behind = Math.max(behind, (steps[i][0] - start) / kStepMillis - steps[i][1]);
      if (i > 0) {
        const worth = (steps[i][0] - steps[i - 1][0]) / kStepMillis;
        leap = Math.max(leap, steps[i][1] - steps[i - 1][1] - worth);
      }
    }
    console.log(`the sweep's motion in the page${busy ? ', its thread busy 20 ms of every 50 ms' : ''}: ` +
                `${steps.length} pictures in 1.5 s, at most ${behind.toFixed(0)} steps further behind the clock ` +
                `than the picture furthest ahead, ` +
                `moving at most ${leap.toFixed(0)} steps beyond the time between two pictures ` +
                `(goal: at most one display frame's worth, 28 steps at 60 Hz)`);
  }
}

// The floor under the sweep's figure: a page that does nothing but put two rows on its canvas
// at every display frame (bench/frame_floor), over the same 10 s; beside it the same page
// asking for the display frames and drawing nothing, and one whose worker puts the rows on the
// canvas handed to it, which spares the page's own thread and compositor.
async function frameFloor(browser) {
  const floor = await serve({'/': path.join(path.dirname(new URL(import.meta.url).pathname), 'frame_floor')});
  const kinds = [
    ['', 'a page that only puts two canvas rows at each of'],
    ['?frames', 'a page that asks for each of'],
    ['?worker', 'a page whose worker puts two rows on the canvas handed to it at each of'],
  ];
  for (const [query, what] of kinds) {
    const page = await browser.newPage();
    await page.goto(floor.url + query);
    await page.waitForFunction(() => window.framesDrawn > 10, {polling: 50});
    const framesBefore = await page.evaluate(() => window.framesDrawn);
    const used = await timeUsed(browser, kSweepMillis);
    const frames = (await page.evaluate(() => window.framesDrawn)) - framesBefore;
    const drawing = (used.renderer ?? 0) + (used['gpu-process'] ?? 0);
    console.log(`${what} ${frames} display frames over ${kSweepMillis / 1000} s${query === '?frames' ? ', drawing nothing' : ''}: ` +
                `renderer and GPU ${drawing.toFixed(2)} s (the browser's own cost of the frames, under ` +
                `the sweep's); ${described(used)}`);
    await page.close();
  }
  floor.server.close();
}

sizes();
const {server, url} = await serve({'/': pageDir});
const test = await serve({'/': testPageDir});
// No muting: the sound's processing is part of what the page costs.
const {browser, profile} = await launchBrowser({args: []});
try {
  await firstScreen(browser, url);
  await waitingAtMenu(browser, test.url);
  await sweep(browser, test.url);
  await frameFloor(browser);
  await sweepMotion(browser, test.url);
} finally {
  await browser.close();
  server.close();
  test.server.close();
  fs.rmSync(profile, {recursive: true, force: true});
}
