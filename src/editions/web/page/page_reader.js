// The game's screen for screen readers: a visually hidden copy of its 25 rows as text, a
// polite live region that tells the rows that changed since the player's last key, and the
// button that copies the rows to the clipboard. The game hands over its text whenever the
// canvas shows a frame that reads differently (Module.vortanShowText); page.js says when a
// key went to the game (Module.vortanKeyTaken).

(function () {
  'use strict';
  var ROWS = 25;
  // The game waits this long without changing its text before the live region speaks, so
  // that a screen printed in steps is told once, whole; at most this long after the first
  // change, however long the screen keeps changing.
  var QUIET_MILLIS = 200;
  var LONGEST_MILLIS = 1000;
  // Box drawing and block elements frame the screens; read aloud they are noise.
  var FRAMING = /[\u2500-\u259f]/g;

  var Module = window.Module = window.Module || {};
  var rows = blankRows(); // as the screen shows them, without trailing blanks
  var told = blankRows(); // as they were at the last key or when last told
  var rowElements = [];
  var quietTimer = null;
  var longestTimer = null;

  function blankRows() {
    var blank = [];
    for (var i = 0; i < ROWS; ++i) blank.push('');
    return blank;
  }

  function element(id) {
    return document.getElementById(id);
  }

  // What a row says aloud: its words without the framing, blanks run together.
  function spoken(row) {
    return row.replace(FRAMING, ' ').replace(/\s+/g, ' ').trim();
  }

  function tell() {
    clearTimeout(quietTimer);
    clearTimeout(longestTimer);
    quietTimer = longestTimer = null;
    var news = element('screen-news');
    if (!news) return;
    var lines = [];
    for (var i = 0; i < ROWS; ++i) {
      if (rows[i] === told[i]) continue;
      var words = spoken(rows[i]);
      if (words) lines.push(words);
    }
    told = rows.slice();
    if (lines.length === 0) return;
    news.replaceChildren.apply(news, lines.map(function (line) {
      var div = document.createElement('div');
      div.textContent = line;
      return div;
    }));
  }

  Module.vortanShowText = function (text) {
    var lines = text.split('\n');
    for (var i = 0; i < ROWS; ++i) {
      var row = (lines[i] || '').replace(/ +$/, '');
      if (row === rows[i]) continue;
      rows[i] = row;
      if (rowElements[i]) rowElements[i].textContent = row;
    }
    clearTimeout(quietTimer);
    quietTimer = setTimeout(tell, QUIET_MILLIS);
    if (longestTimer === null) longestTimer = setTimeout(tell, LONGEST_MILLIS);
    // Other views of the screen's words (the glossa) look again only when they change.
    document.dispatchEvent(new Event('vortan-screen-text'));
  };

  // The rows shown now are what the player heard or saw before the key: only what the key
  // changes is told.
  Module.vortanKeyTaken = function () {
    if (quietTimer !== null) tell();
    told = rows.slice();
  };

  // The 25 rows as text, one line each.
  Module.vortanScreenRows = function () {
    return rows.join('\n') + '\n';
  };

  function copyScreen() {
    var canvas = element('screen');
    navigator.clipboard.writeText(Module.vortanScreenRows()).then(null, function () {});
    if (canvas) canvas.focus();
  }

  function setUp() {
    var copy = element('screen-text');
    for (var i = 0; i < ROWS; ++i) {
      var div = document.createElement('div');
      div.textContent = rows[i];
      copy.appendChild(div);
      rowElements.push(div);
    }
    var button = element('copy-screen');
    // The clipboard is only there on https and localhost.
    if (navigator.clipboard && navigator.clipboard.writeText) {
      button.hidden = false;
      button.addEventListener('click', copyScreen);
    }
  }

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', setUp);
  else setUp();
})();
