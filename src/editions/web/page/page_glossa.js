// The glossa panel: the English of the game's words on the screen now, from the game's one
// table of them (data/glossary.tsv, matched by the game: Module._vortanGlossa). The "glossa"
// button opens and closes it; it stands beside the screen or below it, wherever the screen
// stays the larger (below on a phone in portrait), never over it (page.js fits the screen to
// the room it leaves). The choice is kept for the next visit.
// This runs after the game's script, before its module starts.

(function () {
  'use strict';
  // While the panel is open the game's words are looked up whenever the screen's text changed
  // (page_reader.js says so), by a key or by itself (the intro, a notice's pause): a page that
  // waits for a key looks up nothing.
  // The panel goes where it leaves the screen the larger: beside the screen it is as wide as
  // page.css makes it, below it as high (#glossa-panel, in its ems). The screen's frame is
  // 640 x 400 (720 in the 9-dot cells: no matter for the choice).
  var PANEL_EMS = 20;
  var BELOW_EMS = 12;
  var FRAME_WIDTH = 640;
  var FRAME_HEIGHT = 400;
  var GAP = 12;

  var Module = window.Module = window.Module || {};
  var open = false;
  var shown = null; // the entries' text the panel shows
  var timer = null;

  function element(id) {
    return document.getElementById(id);
  }

  function ems(count) {
    return count * parseFloat(getComputedStyle(element('glossa-panel')).fontSize);
  }

  function heightOf(id) {
    var shown = element(id);
    return shown ? shown.offsetHeight : 0;
  }

  function screenScale(width, height) {
    return Math.min(width / FRAME_WIDTH, height / FRAME_HEIGHT);
  }

  function fitsBeside() {
    var view = document.documentElement;
    // As page.js has it: on a touch screen the controls follow a scroll away.
    var height = view.clientHeight - heightOf('touch-keys') - 16;
    if (!heightOf('touch-keys')) height -= heightOf('controls');
    return screenScale(view.clientWidth - 16 - ems(PANEL_EMS) - GAP, height) >=
           screenScale(view.clientWidth - 16, height - ems(BELOW_EMS) - GAP);
  }

  // Called by page.js before it fits the canvas: the panel goes beside the screen (which then
  // leaves it the width returned) or below it, where it is one of the page's panels whose
  // height the screen makes room for (class "panel", of a fixed height in page.css).
  Module.vortanArrangeGlossa = function () {
    var below = open && !fitsBeside();
    element('stage').classList.toggle('glossa-below', below);
    element('glossa-panel').classList.toggle('panel', below);
    return open && !below ? ems(PANEL_EMS) + GAP : 0;
  };

  function entriesText() {
    if (!Module.calledRun || !Module._vortanGlossa) return '';
    return Module.UTF8ToString(Module._vortanGlossa());
  }

  function show(text) {
    if (text === shown) return;
    shown = text;
    var list = element('glossa-entries');
    var items = [];
    text.split('\n').forEach(function (line) {
      var tab = line.indexOf('\t');
      if (tab < 0) return;
      var latin = document.createElement('dt');
      latin.lang = 'la';
      latin.textContent = line.slice(0, tab);
      var english = document.createElement('dd');
      english.textContent = line.slice(tab + 1);
      items.push(latin, english);
    });
    list.replaceChildren.apply(list, items);
    element('glossa-none').hidden = items.length > 0;
  }

  function look() {
    timer = null;
    if (!open || document.visibilityState === 'hidden') return;
    show(entriesText());
  }

  // Once for the changes of one moment: the text comes row by row of a frame.
  function lookSoon() {
    if (!open || timer !== null) return;
    timer = setTimeout(look, 0);
  }

  // Beside the screen the panel is as high as the canvas, below it as wide.
  function place() {
    var panel = element('glossa-panel');
    var canvas = element('screen');
    var below = element('stage').classList.contains('glossa-below');
    panel.style.width = below ? canvas.offsetWidth + 'px' : '';
    panel.style.maxHeight = below ? '' : canvas.offsetHeight + 'px';
  }

  // page.js fits the canvas to the room the panel leaves; the panel follows the canvas.
  function refit() {
    if (Module.vortanFitCanvas) Module.vortanFitCanvas();
    place();
  }

  function setOpen(opened) {
    open = opened;
    element('glossa-panel').hidden = !open;
    element('glossa').setAttribute('aria-expanded', open ? 'true' : 'false');
    try {
      localStorage.setItem('vortan-glossa', open ? '1' : '0');
    } catch (e) {}
    refit();
    if (open) {
      shown = null;
      look();
    } else {
      clearTimeout(timer);
      timer = null;
    }
  }

  function setUp() {
    var button = element('glossa');
    button.addEventListener('click', function () {
      setOpen(!open);
      element('screen').focus();
    });
    window.addEventListener('resize', place);
    // The canvas is fitted again also when only the pixel ratio changes.
    if (window.ResizeObserver) new ResizeObserver(place).observe(element('screen'));
    document.addEventListener('vortan-screen-text', lookSoon);
    document.addEventListener('visibilitychange', lookSoon);
    var wanted = false;
    try {
      wanted = localStorage.getItem('vortan-glossa') === '1';
    } catch (e) {}
    if (wanted) setOpen(true);
  }

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', setUp);
  else setUp();
})();
