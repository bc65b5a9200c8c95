// The page's voice on Web Audio's audio thread: the square wave of the game's tone generator
// (devices/square_wave), synthesised from the tones the generator hands over as the game
// queues them, each with the frames of Web Audio's clock at which it starts and ends. The
// page's own thread may be busy meanwhile: what was handed over plays back to back.

// The wave of the tones handed over, sample by sample as the sound card's generator makes
// it: a level of +level for the first half of each period and -level for the second, the
// phase carried from tone to tone and left alone by silences. A tone that comes after its
// start frame plays late for its whole length, and the tones after it follow it; where it
// was due straight after the tone before, the silence between them is a gap.
export class ToneSynth {
  constructor(sampleRate, level) {
    this.rate = sampleRate;
    this.level = level;
    this.phase = 0; // 0 to the rate through one period
    this.tones = [];
    this.playedEnd = -1; // where the last tone begun ends, as played
    this.scheduledEnd = -1; // and as handed over
    this.framesPlayed = 0;
    this.gaps = 0;
    this.longestGap = 0;
  }

  add(start, end, hertz) {
    this.tones.push({start, end, hertz, from: -1});
  }

  // Web Audio stopped: the generator's clock has these tones now.
  forget() {
    this.tones.length = 0;
    this.scheduledEnd = -1;
  }

  begin(tone, now) {
    tone.from = Math.max(tone.start, now, this.playedEnd);
    if (tone.start === this.scheduledEnd && tone.from > this.playedEnd) {
      ++this.gaps;
      this.longestGap = Math.max(this.longestGap, tone.from - this.playedEnd);
    }
    this.playedEnd = tone.from + tone.end - tone.start;
    this.scheduledEnd = tone.end;
  }

  // Fills out with the samples of the frames from frame on.
  render(out, frame) {
    let i = 0;
    while (i < out.length) {
      const tone = this.tones[0];
      if (!tone) {
        out.fill(0, i);
        return;
      }
      if (tone.from < 0) this.begin(tone, frame + i);
      const from = Math.min(out.length, tone.from - frame);
      if (i < from) {
        out.fill(0, i, from);
        i = from;
        continue;
      }
      const until = Math.min(out.length, tone.from + tone.end - tone.start - frame);
      this.framesPlayed += Math.max(0, until - i);
      if (tone.hertz > 0) {
        for (; i < until; ++i) {
          out[i] = 2 * this.phase < this.rate ? this.level : -this.level;
          this.phase += tone.hertz;
          if (this.phase >= this.rate) this.phase -= this.rate;
        }
      } else if (i < until) {
        out.fill(0, i, until);
        i = until;
      }
      if (frame + i >= tone.from + tone.end - tone.start) this.tones.shift();
    }
  }
}

if (typeof registerProcessor === 'function') {
  // The generator hears what was played this often: it rests Web Audio after a silence.
  const kReportSeconds = 0.25;

  class VoiceProcessor extends AudioWorkletProcessor {
    constructor(options) {
      super();
      this.synth = new ToneSynth(sampleRate, options.processorOptions.level);
      this.nextReport = 0;
      // A tone as [start, end, hertz], or null to forget them all.
      this.port.onmessage = (event) => {
        if (event.data === null) this.synth.forget();
        else this.synth.add(event.data[0], event.data[1], event.data[2]);
      };
    }

    process(inputs, outputs) {
      const channels = outputs[0];
      this.synth.render(channels[0], currentFrame);
      for (let c = 1; c < channels.length; ++c) channels[c].set(channels[0]);
      if (currentFrame >= this.nextReport) {
        this.nextReport = currentFrame + kReportSeconds * sampleRate;
        const synth = this.synth;
        this.port.postMessage([synth.framesPlayed, synth.gaps, synth.longestGap]);
      }
      return true;
    }
  }

  registerProcessor('vortan-voice', VoiceProcessor);
}
