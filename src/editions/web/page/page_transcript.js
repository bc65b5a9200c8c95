// The button that downloads the transcript of the run: each screen's text whenever the game
// waited for a key on a changed screen, as the native editions write it with --transcript.
// The game keeps it (web_transcript_page.cpp); this only hands it to the browser as a file.

(function () {
  'use strict';
  var FILE_NAME = 'vortan-acta.txt';

  // The transcript as text; the empty text until the game runs.
  function transcriptText() {
    if (!window.Module || !Module.calledRun || !Module._vortanTranscript) return '';
    return Module.UTF8ToString(Module._vortanTranscript());
  }
  Module.vortanTranscriptText = transcriptText;

  function download() {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([transcriptText()], {type: 'text/plain;charset=utf-8'}));
    link.download = FILE_NAME;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
    var canvas = document.getElementById('screen');
    if (canvas) canvas.focus();
  }

  function setUp() {
    document.getElementById('transcript').addEventListener('click', download);
  }

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', setUp);
  else setUp();
})();
