// The least a page can do that changes its canvas at every display frame: two rows of a
// 640 x 400 canvas, put where a line grows by 28 pixels a frame, as the intro's sweep does.
// web_bench.mjs measures what the browser's processes spend on it, the floor under the sweep.
// ?frames: the display frames alone, asked for and drawing nothing; ?worker: the same rows put
// by a worker on the canvas handed to it (transferControlToOffscreen), at the worker's frames.
(function () {
  'use strict';
  var canvas = document.getElementById('screen');
  window.framesDrawn = 0;
  if (location.search === '?worker') {
    var offscreen = canvas.transferControlToOffscreen();
    var worker = new Worker('floor_worker.js');
    worker.onmessage = function (event) { window.framesDrawn = event.data; };
    worker.postMessage(offscreen, [offscreen]);
    return;
  }
  var drawing = location.search !== '?frames';
  var context = canvas.getContext('2d', {alpha: false});
  var image = context.createImageData(640, 400);
  var x = 0;
  function frame() {
    if (drawing) {
      for (var i = 0; i < 28; ++i) {
        var at = (50 * 640 + (x + i) % 640) * 4;
        image.data[at] = image.data[at + 3] = 255;
      }
      x = (x + 28) % 640;
      context.putImageData(image, 0, 0, 0, 50, 640, 1);
      context.putImageData(image, 0, 0, 0, 150, 640, 1);
    }
    ++window.framesDrawn;
    requestAnimationFrame(frame);
  }
  requestAnimationFrame(frame);
})();
