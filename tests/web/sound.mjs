// The page's sound in a real browser: the voice on Web Audio's audio thread against the
// sound card's wave on the same tones, sample for sample; its rule for a tone that comes
// late; and the siren of a lost election played through it back to back while the page's
// own thread is kept busy, and again in a hidden tab, which draws nothing meanwhile.
//   node sound.mjs PAGE_DIR

import fs from 'node:fs';
import path from 'node:path';
import {fail, GamePage, runPageTest} from './page_harness.mjs';

const [pageDir] = process.argv.slice(2);
if (!pageDir) fail('usage: node sound.mjs PAGE_DIR');
if (!fs.existsSync(path.join(pageDir, 'vortan.wasm'))) fail(`no test page in ${pageDir}`);

// Entries as hertz and units; hertz -1 leaves the queue empty for that many samples, so the
// tones after it are a new run (the phase goes on from the run before). Pitches that divide
// the rate and pitches that do not, the lowest and the highest the game plays, silences.
const kRuns = [440, 3, 0, 2, 1000, 1, 37, 5, 32767, 1, 7919, 4, -1, 500, 523, 3, 0, 1, 2000, 2];

// Old enough to stand for the quaestorship, far too little standing to win it: the siren.
const kLosingGame = '31,0,445,300000,0,765,10,"Gaius Varius",10,0,500,"nullum",0\r\n';

await runPageTest('web sound', {'/': path.resolve(pageDir)}, async ({browser, url, disk}) => {
  const page = await browser.newPage();
  const game = new GamePage(page);
  await page.goto(url);
  await game.waitFor('grex operis VORTAN');

  for (const rate of [48000, 44100]) {
    const mismatch = await page.evaluate(async (rate, entries) => {
      const {ToneSynth} = await import('/voice_worklet.js');
      const wanted = Module.vortanSquareWave(rate, entries);
      const synth = new ToneSynth(rate, wanted.level);
      const tones = wanted.handedOver;
      for (let i = 0; i < tones.length; i += 3) synth.add(tones[i], tones[i + 1], tones[i + 2]);
      const block = new Float32Array(128);
      let lit = 0;
      for (let frame = 0; frame < wanted.wave.length; frame += block.length) {
        synth.render(block, frame);
        for (let i = 0; i < block.length && frame + i < wanted.wave.length; ++i) {
          const sample = wanted.wave[frame + i];
          if (sample !== 0) ++lit;
          if (block[i] !== Math.fround(sample / 32768))
            return `sample ${frame + i}: ${block[i]}, the sound card's ${sample}`;
        }
      }
      let handedFrames = 0;
      for (let i = 0; i < tones.length; i += 3) handedFrames += tones[i + 1] - tones[i];
      if (synth.framesPlayed !== handedFrames || synth.gaps !== 0)
        return `played ${synth.framesPlayed} of ${handedFrames}, ${synth.gaps} gaps`;
      return lit > 0 ? '' : 'the wave is silent';
    }, rate, kRuns);
    if (mismatch) fail(`at ${rate} Hz the voice differs from the sound card's wave: ${mismatch}`);
  }

  // A tone due straight after the one before that comes after its time leaves a gap, and
  // the one after it follows it; a tone that begins a run late is only late.
  const late = await page.evaluate(async () => {
    const {ToneSynth} = await import('/voice_worklet.js');
    const synth = new ToneSynth(48000, 1);
    const out = new Float32Array(6144);
    const renderTo = (from, to) => {
      for (let frame = from; frame < to; frame += 128)
        synth.render(out.subarray(frame, frame + 128), frame);
    };
    synth.add(0, 1000, 12000);
    renderTo(0, 1024);
    synth.add(1000, 2000, 12000);
    synth.add(2000, 3000, 12000);
    renderTo(1024, 5120);
    synth.add(5000, 5500, 12000);
    renderTo(5120, 6144);
    const sounding = (from, to) => out.subarray(from, to).every((s) => s !== 0);
    const silent = (from, to) => out.subarray(from, to).every((s) => s === 0);
    return {gaps: synth.gaps, longest: synth.longestGap, played: synth.framesPlayed,
            shape: sounding(0, 1000) && silent(1000, 1024) && sounding(1024, 3024) &&
                   silent(3024, 5120) && sounding(5120, 5620) && silent(5620, 6144)};
  });
  if (late.gaps !== 1 || late.longest !== 24 || late.played !== 3500 || !late.shape)
    fail(`a late tone: ${JSON.stringify(late)}`);

  // The siren, while the page's thread is blocked again and again for longer than Web Audio's
  // buffers last: every tone was handed over ahead of its time, so none comes late.
  fs.writeFileSync(path.join(disk, 'varius.vrt'), kLosingGame, 'latin1');
  await (await page.$('#upload')).uploadFile(path.join(disk, 'varius.vrt'));
  await page.waitForFunction(
      () => Array.from(document.querySelectorAll('#saves option')).some(
          (option) => option.value === 'varius.vrt'),
      {polling: 50, timeout: 10000});
  await page.focus('#screen');
  await game.press('c');
  await game.waitFor('*** prospectus ***');
  await game.press('1');
  await game.waitFor('Bytes frei');
  await game.enter('varius');
  await game.waitFor('aetas:  31');
  const rate = await page.evaluate(() => Module.vortanSampleRate());
  const statistics = () => page.evaluate(() => Module.vortanToneStatistics());
  // The voice's figures once it has played everything it was handed.
  async function allPlayed(what) {
    try {
      await page.waitForFunction(() => Module.vortanToneStatistics().framesPlayed ===
                                       Module.vortanToneStatistics().framesScheduled,
                                 {polling: 50, timeout: 10000});
    } catch (error) {
      fail(`${what} never played what it was handed: ${JSON.stringify(await statistics())}`);
    }
    return statistics();
  }
  // A lost election, with `meanwhile` done while its siren sounds: the siren reaches Web Audio
  // whole, as 146 tones or more over 3.5 s or more, and plays with no gap.
  async function sirenPlays(where, before, meanwhile) {
    await game.press('5');
    await game.waitFor('quem magistratum ambire vis ?');
    await game.press('1');
    await game.waitFor('non sufficiunt !');
    await meanwhile();
    await game.waitFor('aetas:  31');
    const after = await allPlayed(`${where}, the voice`);
    const tones = after.tonesScheduled - before.tonesScheduled;
    const seconds = (after.framesScheduled - before.framesScheduled) / rate;
    if (tones < 146 || seconds < 3.5)
      fail(`${where}, the siren went to Web Audio as ${tones} tones of ${seconds} s`);
    if (after.gaps !== 0)
      fail(`${where}, ${after.gaps} gaps in the sound, the longest ${after.longestGapFrames} samples`);
    return after;
  }

  // Whatever sounded before the siren has been played.
  const before = await allPlayed('before the siren, the voice');
  const after = await sirenPlays('with the page\'s thread blocked', before, async () => {
    for (let i = 0; i < 5; ++i) {
      await page.evaluate(() => {
        const end = performance.now() + 150;
        while (performance.now() < end) {}
      });
      await new Promise((resolve) => setTimeout(resolve, 200));
    }
  });

  // In a hidden tab nothing is drawn, and the siren of a second defeat still plays to its end
  // there, every tone handed over in time.
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => 'hidden'});
    document.dispatchEvent(new Event('visibilitychange'));
  });
  const putsHidden = await page.evaluate(() => Module.vortanStatistics.canvasPuts);
  await sirenPlays('in a hidden tab', after, async () => {});
  const putsAfter = await page.evaluate(() => Module.vortanStatistics.canvasPuts);
  if (putsAfter !== putsHidden) fail(`a hidden tab drew ${putsAfter - putsHidden} times`);
  if (game.errors.length) fail(`errors on the page: ${game.errors.join('; ')}`);
});
