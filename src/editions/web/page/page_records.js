// The page's recording of the career and its roll of careers (fasti). The game keeps the
// recording in memory from the start; the button downloads it as it stands, in the form the
// native program replays. At a career's end the game hands the page its line of the roll,
// which the page keeps in localStorage; the other button shows the roll, best careers first,
// in a panel beside the screen.
// This runs after the module's script: it calls the functions the module exports.

(function () {
  'use strict';
  // Each career's line is an entry of its own, named by its time: tabs that end careers at
  // once never write over each other's lines.
  var ROLL_PREFIX = 'vortan-fasti:';
  var RECORDING_NAME = 'vortan.rec';
  var NOT_STORED = 'fasti servari non possunt';

  function element(id) {
    return document.getElementById(id);
  }

  // The roll's lines in the order the careers ended.
  function storedRoll() {
    try {
      var names = [];
      for (var i = 0; i < localStorage.length; ++i) {
        var name = localStorage.key(i);
        if (name !== null && name.indexOf(ROLL_PREFIX) === 0) names.push(name);
      }
      return names.sort().map(function (name) { return localStorage.getItem(name) || ''; })
          .join('');
    } catch (e) {
      return '';
    }
  }

  // A roll that cannot be kept (storage refused or full) never disturbs the game: the panel
  // says so.
  Module.vortanAddToRoll = function (line) {
    try {
      var time = String(Date.now()).padStart(15, '0');
      localStorage.setItem(ROLL_PREFIX + time + ':' + Math.random().toString(36).slice(2), line);
      element('fasti-note').textContent = '';
    } catch (e) {
      element('fasti-note').textContent = NOT_STORED;
    }
    showRoll();
  };

  // The game orders the roll and names its columns, as the native program's table does.
  function rollRows(text) {
    var length = Module.lengthBytesUTF8(text) + 1;
    var at = Module._malloc(length);
    Module.stringToUTF8(text, at, length);
    var rows = Module.UTF8ToString(Module._vortanRollRows(at));
    Module._free(at);
    return rows.split('\n').filter(function (row) { return row !== ''; })
        .map(function (row) { return row.split('\t'); });
  }

  function cellsOf(row, kind) {
    var line = document.createElement('tr');
    row.forEach(function (field) {
      var cell = document.createElement(kind);
      if (kind === 'th') cell.scope = 'col';
      cell.textContent = field;
      line.appendChild(cell);
    });
    return line;
  }

  function showRoll() {
    var panel = element('fasti-panel');
    if (panel.hidden || !Module._vortanRollRows) return;
    var rows = rollRows(storedRoll());
    var table = element('fasti-table');
    table.textContent = '';
    var head = document.createElement('thead');
    head.appendChild(cellsOf(rows[0], 'th'));
    var body = document.createElement('tbody');
    rows.slice(1).forEach(function (row) { body.appendChild(cellsOf(row, 'td')); });
    table.appendChild(head);
    table.appendChild(body);
  }

  function toggleRoll() {
    var panel = element('fasti-panel');
    panel.hidden = !panel.hidden;
    element('fasti').setAttribute('aria-expanded', panel.hidden ? 'false' : 'true');
    showRoll();
    // The canvas makes room for the panel.
    window.dispatchEvent(new Event('resize'));
    element('screen').focus();
  }

  function downloadRecording() {
    if (!Module._vortanRecording) return;
    Module.vortanOfferDownload(Module.UTF8ToString(Module._vortanRecording()), RECORDING_NAME,
                               'text/plain');
    element('screen').focus();
  }

  // The buttons wait for the module, which holds the recording and orders the roll. The
  // module may have started while this script was still on its way.
  function moduleReady() {
    element('record').disabled = element('fasti').disabled = false;
    showRoll();
  }
  if (Module.calledRun) {
    moduleReady();
  } else {
    var initialized = Module.onRuntimeInitialized;
    Module.onRuntimeInitialized = function () {
      if (initialized) initialized();
      moduleReady();
    };
  }

  function setUp() {
    element('record').addEventListener('click', downloadRecording);
    element('fasti').addEventListener('click', toggleRoll);
    // Another tab may have ended a career meanwhile.
    window.addEventListener('storage', function (event) {
      if (event.key === null || event.key.indexOf(ROLL_PREFIX) === 0) showRoll();
    });
  }

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', setUp);
  else setUp();
})();
