// The page around the game: the canvas, the keyboard, Web Audio, and the list of saved games
// with the buttons that move one between the browser and the disk or delete it.
// This runs before the game's module starts; the game calls the Module.vortan* functions.

(function () {
  'use strict';
  // The frame's size: 640 x 400, or 720 x 400 in the 9-dot cells; the canvas takes the
  // width of the frame the game shows.
  var frameWidth = 640;
  var FRAME_HEIGHT = 400;

  var canvas = null;
  var context2d = null;
  var image = null;
  var wake = null; // resolves the game's wait for a key
  var frameWaitEnd = null; // resolves the game's wait for a display frame
  var ended = false;
  var running = false;  // the module is ready to be called
  var generator = false; // the game's tone generator exists

  function element(id) {
    return document.getElementById(id);
  }

  function heightOf(id) {
    var shown = element(id);
    return shown ? shown.offsetHeight : 0;
  }

  // The largest whole multiple of the frame's device pixels that fits the window, as long as
  // it is no smaller than the frame's own size in CSS pixels; where not, the frame at its own
  // size, and where even that does not fit (a phone), the frame shrinks evenly to fit: one
  // device pixel for each of the frame's on a phone's dense screen could not be read. The
  // layout viewport's size, not innerWidth: on a phone that grows with what overflows it.
  function fitCanvas() {
    var ratio = window.devicePixelRatio || 1;
    var viewport = document.documentElement;
    // page_glossa.js places its panel first: beside the screen it takes this much width.
    var beside = Module.vortanArrangeGlossa ? Module.vortanArrangeGlossa() : 0;
    var spareHeight = viewport.clientHeight - heightOf('touch-keys') - 16;
    // On a touch screen the screen and its strip of keys come first, and the controls and
    // panels follow a scroll away: a phone held sideways has room for little else.
    if (!heightOf('touch-keys')) {
      spareHeight -= heightOf('controls');
      // The panels shown beside the screen (the roll of careers) take room of their own.
      var panels = document.querySelectorAll('.panel:not([hidden])');
      for (var i = 0; i < panels.length; ++i) spareHeight -= panels[i].offsetHeight;
    }
    var scale = Math.min((viewport.clientWidth - 16 - beside) * ratio / frameWidth,
                         spareHeight * ratio / FRAME_HEIGHT);
    // However little room the controls leave, the screen keeps a size of its own.
    var whole = Math.floor(scale);
    scale = whole >= ratio ? whole : Math.max(Math.min(scale, ratio), 0.1);
    canvas.style.width = (frameWidth * scale / ratio) + 'px';
    canvas.style.height = (FRAME_HEIGHT * scale / ratio) + 'px';
  }
  Module.vortanFitCanvas = function () {
    if (canvas) fitCanvas();
  };

  // The device pixel ratio changes without a resize when the window moves to a screen of
  // another density: the canvas fits again.
  function fitAtEachPixelRatio() {
    var query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    query.addEventListener('change', function () {
      fitCanvas();
      fitAtEachPixelRatio();
    }, {once: true});
  }

  // What the page did, for the benchmarks and the tests: when it drew its first frame (in the
  // page's performance.now() milliseconds), and how many runs of rows it put on the canvas.
  Module.vortanStatistics = {firstFrameMillis: undefined, canvasPuts: 0};

  // The game's frame, of which the rows top to bottom changed: only they reach the canvas.
  Module.vortanShowFrame = function (rgba, width, height, top, bottom) {
    if (Module.vortanStatistics.firstFrameMillis === undefined)
      Module.vortanStatistics.firstFrameMillis = performance.now();
    if (!image || image.width !== width || image.height !== height) {
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = frameWidth = width;
        canvas.height = height;
        fitCanvas();
      }
      image = context2d.createImageData(width, height);
      top = 0;
      bottom = height;
    }
    image.data.set(rgba.subarray(top * width * 4, bottom * width * 4), top * width * 4);
    ++Module.vortanStatistics.canvasPuts;
    context2d.putImageData(image, 0, 0, 0, top, width, bottom - top);
  };

  // The game's picture changed: the canvas takes it at the browser's next display frame,
  // once however often it changed meanwhile (and never in a hidden tab).
  var frameRequested = false;
  Module.vortanFrameWanted = function () {
    if (frameRequested) return;
    frameRequested = true;
    requestAnimationFrame(function () {
      frameRequested = false;
      Module._vortanDrawFrame();
    });
  };

  // A wait that ends at a display frame still ends this long after its time where no frame
  // comes (the browser holds its frames back).
  var FRAME_WAIT_SLACK_MILLIS = 50;
  // A display frame's callbacks come this long after its time, or it is late.
  var FRAME_LATE_MILLIS = 2;

  // The game waits: for the time (negative: no limit), and for the next key when asked. An
  // animating game waits instead for the first display frame whose time (requestAnimationFrame's,
  // on performance.now()'s clock) is frameDue or later, and learns that time: it runs the steps
  // due then and its picture goes on that frame. Resolves to the frame's time, or -1.
  Module.vortanWait = function (millis, forKey, frameDue) {
    return new Promise(function (resolve) {
      var timer = null;
      var frame = null;
      function done(value) {
        if (timer !== null) clearTimeout(timer);
        if (frame !== null) cancelAnimationFrame(frame);
        if (wake === done) wake = null;
        if (frameWaitEnd === done) frameWaitEnd = null;
        resolve(value);
      }
      if (frameDue >= 0) {
        var atDisplayFrame = function (time) {
          frame = null;
          // A frame that comes late (the page's thread was busy) shows the time it is drawn.
          var shown = Math.max(time, performance.now() - FRAME_LATE_MILLIS);
          if (shown >= frameDue) done(shown);
          else frame = requestAnimationFrame(atDisplayFrame);
        };
        frame = requestAnimationFrame(atDisplayFrame);
        timer = setTimeout(done, frameDue - performance.now() + FRAME_WAIT_SLACK_MILLIS, -1);
        frameWaitEnd = done;
      } else if (millis >= 0) {
        timer = setTimeout(done, millis, -1);
      }
      if (forKey) wake = done;
    });
  };

  // --- sound ---
  // The game's tone generator hands each tone to the voice on Web Audio's audio thread
  // (voice_worklet.js) as the game queues it, and drains its queue by Web Audio's clock.
  var audio = null;
  var voice = null; // the voice's node, once its script is loaded
  try {
    audio = new (window.AudioContext || window.webkitAudioContext)();
  } catch (e) {
    audio = null; // no Web Audio: the generator runs on the clock, in silence
  }

  function tellPlaying() {
    if (generator) Module._vortanAudioPlaying(voice && audio.state === 'running' ? 1 : 0);
  }
  if (audio) audio.onstatechange = tellPlaying;

  Module.vortanSampleRate = function () {
    return audio ? audio.sampleRate : 48000;
  };
  // The generator exists; the voice's level is the wave's amplitude, -1 to 1.
  Module.vortanGeneratorReady = function (level) {
    generator = true;
    tellPlaying();
    // An audio worklet needs a secure context (https or localhost); without one the
    // generator stays on the clock, in silence.
    if (!audio || !audio.audioWorklet) return;
    audio.audioWorklet.addModule(Module.vortanVoiceUrl || 'voice_worklet.js').then(function () {
      var node = new AudioWorkletNode(audio, 'vortan-voice', {
        numberOfInputs: 0, outputChannelCount: [1], processorOptions: {level: level}});
      // The voice's totals: samples played, gaps, the longest gap in samples.
      node.port.onmessage = function (event) {
        var report = event.data;
        Module._vortanAudioReport(report[0], report[1], report[2]);
      };
      node.connect(audio.destination);
      voice = node;
      tellPlaying();
      if (audio.state !== 'running') Module.vortanWakeAudio();
    }, function () {});
  };
  Module.vortanAudioFrame = function () {
    return Math.round(audio.currentTime * audio.sampleRate);
  };
  Module.vortanScheduleTone = function (start, end, hertz) {
    voice.port.postMessage([start, end, hertz]);
  };
  Module.vortanForgetTones = function () {
    if (voice) voice.port.postMessage(null);
  };

  var muted = false;
  var allowed = false; // a gesture of the player has allowed sound

  // A tone is due: Web Audio starts again, unless the player muted it or the browser does
  // not allow it yet. True when it is starting.
  Module.vortanWakeAudio = function () {
    if (!voice || muted || !allowed || audio.state === 'closed') return false;
    if (audio.state !== 'running') audio.resume();
    return true;
  };
  // Nothing sounds: Web Audio rests, so a waiting page costs nothing.
  Module.vortanRestAudio = function () {
    if (audio && audio.state === 'running') audio.suspend();
  };

  function setMuted(mute) {
    muted = mute;
    // Muted, the generator runs on the clock, in silence; unmuted, Web Audio plays from the
    // tone that is sounding (and rests again soon when none is).
    if (muted) Module.vortanRestAudio();
    else Module.vortanWakeAudio();
    try {
      localStorage.setItem('vortan-mute', muted ? '1' : '0');
    } catch (e) {}
  }

  // --- the text mode's cells ---
  // The VGA's own 9-dot cells, as the player chose them on the last visit; the 8-dot ones
  // unless asked.
  var nineDots = false;
  try {
    nineDots = localStorage.getItem('vortan-vga9') === '1';
  } catch (e) {}
  Module.vortanNineDotsChosen = function () {
    return nineDots;
  };

  function setNineDots(nine) {
    nineDots = nine;
    if (running) Module._vortanNineDots(nine ? 1 : 0);
    try {
      localStorage.setItem('vortan-vga9', nine ? '1' : '0');
    } catch (e) {}
  }

  // --- keys ---
  // A key as the browser names it (KeyboardEvent.key), from the keyboard or the touch
  // screen's keys; true when the game takes it.
  function sendKey(key, ctrl, alt, shift, meta) {
    if (ended || !running) return false;
    // Browsers start sound only after a gesture of the player: the first key is one.
    if (!allowed) {
      allowed = true;
      Module.vortanWakeAudio();
    }
    var length = lengthBytesUTF8(key) + 1;
    var text = _malloc(length);
    stringToUTF8(key, text, length);
    var taken = Module._vortanKeyDown(text, ctrl, alt, shift, meta);
    _free(text);
    if (taken) {
      if (Module.vortanKeyTaken) Module.vortanKeyTaken();
      if (wake) wake(-1);
    }
    return taken !== 0;
  }
  Module.vortanSendKey = function (key) {
    return sendKey(key, false, false, false, false);
  };

  function onKeyDown(event) {
    if (event.target && event.target.tagName === 'SELECT') return;
    // A key that ends a composition is the input method's: its text arrives as input.
    if (event.isComposing) return;
    if (sendKey(event.key || '', event.ctrlKey, event.altKey, event.shiftKey, event.metaKey))
      event.preventDefault();
  }

  // --- saved games ---
  var saves = Module.vortanSavedGames;
  // Beside the upload: why a file was not taken.
  var NOT_A_SAVE = 'non est ludus servatus';
  var NOT_STORED = 'errare humanum est !';

  function tell(text) {
    element('saves-note').textContent = text;
  }

  // The list shows what IndexedDB holds now, other tabs' saves included; the name chosen
  // stays chosen while it is there.
  function refreshSaves(choose) {
    return saves.names().then(function (names) {
      var list = element('saves');
      var chosen = choose || list.value;
      list.innerHTML = '';
      (names || []).filter(function (name) { return /\.vrt$/i.test(name); })
          .forEach(function (name) {
            var option = document.createElement('option');
            option.value = option.textContent = name;
            list.appendChild(option);
          });
      if (chosen && (names || []).indexOf(chosen) >= 0) list.value = chosen;
      element('download').disabled = element('delete').disabled = list.options.length === 0;
    });
  }
  saves.onchange = function () { refreshSaves(); };

  // The browser downloads the content (bytes or text) as a file of that name.
  Module.vortanOfferDownload = function (content, name, type) {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([content], {type: type}));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
  };

  function download() {
    var name = element('saves').value;
    if (!name) return;
    saves.read(name).then(function (bytes) {
      if (!bytes) {
        tell(NOT_STORED);
        refreshSaves();
        return;
      }
      Module.vortanOfferDownload(bytes, name, 'application/octet-stream');
    });
    canvas.focus();
  }

  // A deletion asks first, in the page itself: a frame sandboxed without modals answers every
  // confirm() with no at once, so there the game could never be deleted.
  var toDelete = '';

  function askDelete() {
    toDelete = element('saves').value;
    if (!toDelete) return;
    element('delete-question').textContent = 'ludum ' + toDelete + ' reapse delere ?';
    element('delete-ask').hidden = false;
    element('delete-no').focus();
  }

  function answerDelete(yes) {
    var name = toDelete;
    toDelete = '';
    element('delete-ask').hidden = true;
    if (yes && name) {
      saves.remove(name).then(function (removed) { tell(removed ? '' : NOT_STORED); });
    }
    canvas.focus();
  }

  // The game's own rules decide what is a saved game and the name it goes under: a name the
  // player could type, a file no longer than a save writes, one line the load reads.
  function uploadName(fileName) {
    var length = lengthBytesUTF8(fileName) + 1;
    var text = _malloc(length);
    stringToUTF8(fileName, text, length);
    var name = UTF8ToString(Module._vortanUploadName(text));
    _free(text);
    return name;
  }

  function isSavedGame(bytes) {
    var at = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, at);
    var whole = Module._vortanIsSavedGame(at, bytes.length) !== 0;
    _free(at);
    return whole;
  }

  function upload(event) {
    var input = event.target;
    var file = input.files && input.files[0];
    input.value = '';
    canvas.focus();
    if (!file || !running) return;
    tell('');
    var name = uploadName(file.name);
    // A file too large for a saved game is not even read.
    if (!name || file.size > Module._vortanLongestSavedGame()) {
      tell(NOT_A_SAVE);
      return;
    }
    file.arrayBuffer().then(function (content) {
      var bytes = new Uint8Array(content);
      if (!isSavedGame(bytes)) {
        tell(NOT_A_SAVE);
        return;
      }
      return saves.write(name, bytes).then(function (stored) {
        if (!stored) tell(NOT_STORED);
        return refreshSaves(stored ? name : undefined);
      });
    }, function () { tell(NOT_A_SAVE); });
  }

  // Ctrl+W, Ctrl+N and Ctrl+T are the browser's and never reach the page: before the tab
  // closes or reloads on a career that a save would change, the browser asks.
  function onBeforeUnload(event) {
    if (ended || !running || !Module._vortanCareerUnsaved()) return;
    event.preventDefault();
    event.returnValue = '';
  }

  Module.vortanGameEnded = function () {
    ended = true;
    var again = element('again');
    again.hidden = false;
    fitCanvas(); // the button takes room of its own
    again.focus();
  };

  Module.onRuntimeInitialized = function () {
    running = true;
    // Only the test build has these.
    if (Module._vortanScreenText)
      Module.vortanScreenText = function () { return UTF8ToString(Module._vortanScreenText()); };
    if (Module._vortanToneStatistics) {
      Module.vortanToneStatistics = function () {
        return JSON.parse(UTF8ToString(Module._vortanToneStatistics()));
      };
      Module.vortanSquareWave = function (rate, entries) {
        var at = _malloc(entries.length * 4);
        HEAP32.set(entries, at >> 2);
        var wave = JSON.parse(UTF8ToString(Module._vortanSquareWave(rate, at, entries.length)));
        _free(at);
        return wave;
      };
    }
  };

  function setUp() {
    canvas = element('screen');
    context2d = canvas.getContext('2d', {alpha: false});
    fitCanvas();
    window.addEventListener('resize', fitCanvas);
    fitAtEachPixelRatio();
    window.addEventListener('beforeunload', onBeforeUnload);
    document.addEventListener('keydown', onKeyDown);
    canvas.addEventListener('mousedown', function () { canvas.focus(); });
    var mute = element('mute');
    try {
      mute.checked = localStorage.getItem('vortan-mute') === '1';
    } catch (e) {}
    setMuted(mute.checked);
    mute.addEventListener('change', function () {
      setMuted(mute.checked);
      canvas.focus();
    });
    var vga9 = element('vga9');
    vga9.checked = nineDots;
    vga9.addEventListener('change', function () {
      setNineDots(vga9.checked);
      canvas.focus();
    });
    element('download').addEventListener('click', download);
    element('delete').addEventListener('click', askDelete);
    element('delete-yes').addEventListener('click', function () { answerDelete(true); });
    element('delete-no').addEventListener('click', function () { answerDelete(false); });
    element('upload').addEventListener('change', upload);
    // The browser's file field would speak the browser's language ("Choose File"): the page's
    // own button, in Latin, opens its chooser.
    element('upload-button').addEventListener('click', function () { element('upload').click(); });
    // Another tab may have saved, uploaded or deleted meanwhile.
    window.addEventListener('focus', function () { refreshSaves(); });
    document.addEventListener('visibilitychange', function () {
      var shown = document.visibilityState === 'visible';
      // Nobody sees a hidden tab: the game draws nothing there, and all of it when shown.
      if (running) Module._vortanPageShown(shown ? 1 : 0);
      // A hidden tab has no display frames: the game waits for its time on the timers.
      if (!shown && frameWaitEnd) frameWaitEnd(-1);
      if (shown) {
        refreshSaves();
        if (wake) wake(-1);
      }
    });
    refreshSaves();
    element('again').addEventListener('click', function () { location.reload(); });
    canvas.focus();
  }

  // The page's elements come before its scripts: the game may show its first frame while
  // the scripts after this one still load, before the document is complete.
  if (document.readyState === 'loading' && !element('controls'))
    document.addEventListener('DOMContentLoaded', setUp);
  else setUp();
})();
