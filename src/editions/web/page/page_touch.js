// The page on a touch screen: a strip of the keys the game takes, below the screen, and the
// phone's own keyboard for a typed line, through a text field that cannot be seen, whose
// letters reach the game as if typed on a keyboard. Loaded after the game's script, whose
// Module it uses.

(function () {
  'use strict';

  // The strip: what each button shows, and the key it sends as the keyboard names it
  // (KeyboardEvent.key).
  var STRIP = [
    ['1', '1'], ['2', '2'], ['3', '3'], ['4', '4'], ['5', '5'], ['6', '6'], ['7', '7'],
    ['8', '8'], ['9', '9'], ['f', 'f'], ['i', 'i'], ['n', 'n'], ['c', 'c'],
    ['Esc', 'Escape'], ['\u232b', 'Backspace'], ['\u21b5', 'Enter'],
    ['\u2190', 'ArrowLeft'], ['\u2191', 'ArrowUp'], ['\u2193', 'ArrowDown'],
    ['\u2192', 'ArrowRight'],
  ];
  // The keys' names for the buttons that show a sign (the strip is lang="en").
  var SPOKEN = {Backspace: 'Backspace', Enter: 'Enter', ArrowLeft: 'Left arrow',
                ArrowUp: 'Up arrow', ArrowDown: 'Down arrow', ArrowRight: 'Right arrow'};

  var strip = null;
  var field = null;
  var canvas = null;
  var entry = ''; // the line entry that reads keys now: '', 'text' or 'number'
  // What the field holds, one code point each, and whether the game took it: the field's
  // changes become the keys that make the same change to the game's line.
  var typed = [];

  function touchScreen() {
    return navigator.maxTouchPoints > 0 || window.matchMedia('(any-pointer: coarse)').matches;
  }

  function showStrip() {
    var hidden = !touchScreen();
    if (strip.hidden === hidden) return;
    strip.hidden = hidden;
    Module.vortanFitCanvas(); // the strip takes room of its own
  }

  function buildStrip() {
    STRIP.forEach(function (key) {
      var button = document.createElement('button');
      button.type = 'button';
      button.textContent = key[0];
      if (SPOKEN[key[1]]) button.setAttribute('aria-label', SPOKEN[key[1]]);
      // The focus stays where it was: on the field, the phone's keyboard stays open.
      button.addEventListener('mousedown', function (event) { event.preventDefault(); });
      button.addEventListener('click', function () { Module.vortanSendKey(key[1]); });
      strip.appendChild(button);
    });
  }

  function emptyField() {
    field.value = '';
    typed = [];
  }

  // The field changed (a letter, a deletion, a composition's new text): the game's line
  // goes back to where the two agree and takes the rest anew.
  function followField() {
    var now = Array.from(field.value);
    var same = 0;
    while (same < typed.length && same < now.length && typed[same].character === now[same])
      ++same;
    for (var i = typed.length - 1; i >= same; --i)
      if (typed[i].taken) Module.vortanSendKey('Backspace');
    typed.length = same;
    for (i = same; i < now.length; ++i)
      typed.push({character: now[i], taken: Module.vortanSendKey(now[i])});
  }

  // Enter from the phone's keyboard, where it arrives as input rather than as a key.
  function onBeforeInput(event) {
    if (event.inputType !== 'insertLineBreak' && event.inputType !== 'insertParagraph') return;
    event.preventDefault();
    Module.vortanSendKey('Enter');
    emptyField();
  }

  function openKeyboard() {
    field.inputMode = entry === 'number' ? 'numeric' : 'text';
    emptyField();
    field.focus();
  }

  // The game began a line entry or ended it.
  Module.vortanLineEntry = function (kind) {
    entry = kind;
    if (entry || document.activeElement !== field) return;
    // The screen after the line is seen whole again, and its keys come from the strip.
    emptyField();
    field.blur();
    canvas.focus();
  };

  function setUp() {
    strip = document.getElementById('touch-keys');
    field = document.getElementById('touch-line');
    canvas = document.getElementById('screen');
    buildStrip();
    showStrip();
    window.matchMedia('(any-pointer: coarse)').addEventListener('change', showStrip);
    canvas.addEventListener('click', function () {
      if (entry) openKeyboard();
    });
    field.addEventListener('beforeinput', onBeforeInput);
    field.addEventListener('input', followField);
    field.addEventListener('compositionend', followField);
    // Enter as a key (the page sends it to the game): the next line starts empty.
    field.addEventListener('keydown', function (event) {
      if (event.key === 'Enter' && !event.isComposing) emptyField();
    });
  }

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', setUp);
  else setUp();
})();
