// floor.js's two rows a display frame, put by a worker on the canvas the page handed it.
'use strict';
onmessage = function (event) {
  var context = event.data.getContext('2d', {alpha: false});
  var image = context.createImageData(640, 400);
  var x = 0;
  var frames = 0;
  function frame() {
    for (var i = 0; i < 28; ++i) {
      var at = (50 * 640 + (x + i) % 640) * 4;
      image.data[at] = image.data[at + 3] = 255;
    }
    x = (x + 28) % 640;
    context.putImageData(image, 0, 0, 0, 50, 640, 1);
    context.putImageData(image, 0, 0, 0, 150, 640, 1);
    postMessage(++frames);
    requestAnimationFrame(frame);
  }
  requestAnimationFrame(frame);
};
