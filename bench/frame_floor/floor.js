// The least a page can do that changes its canvas at every display frame: two rows of a
// 640 x 400 canvas, put where a line grows by 28 pixels a frame, as the intro's sweep does.
// web_bench.mjs measures what the browser's processes spend on it, the floor under the sweep.
(function () {
  'use strict';
  var canvas = document.getElementById('screen');
  var context = canvas.getContext('2d', {alpha: false});
  var image = context.createImageData(640, 400);
  var x = 0;
  window.framesDrawn = 0;
  function frame() {
    for (var i = 0; i < 28; ++i) {
      var at = (50 * 640 + (x + i) % 640) * 4;
      image.data[at] = image.data[at + 3] = 255;
    }
    x = (x + 28) % 640;
    context.putImageData(image, 0, 0, 0, 50, 640, 1);
    context.putImageData(image, 0, 0, 0, 150, 640, 1);
    ++window.framesDrawn;
    requestAnimationFrame(frame);
  }
  requestAnimationFrame(frame);
})();
