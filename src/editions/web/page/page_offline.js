// The page without a network: the page of many files has its service worker keep them, so
// that after one visit it loads offline and installs as an app; the page in one file carries
// the voice's script inside; and where the browser keeps no saved games for the page, the
// controls say that they go by download and upload.
// This runs after the game's script, before its module starts.

(function () {
  'use strict';
  // Only the page of many files has a manifest, and only a web server gives it a worker.
  if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol) &&
      document.querySelector('link[rel="manifest"]'))
    navigator.serviceWorker.register('service_worker.js').catch(function () {});

  // A data address, not a blob: a page opened from the disk has no origin of its own, and
  // Web Audio refuses a worklet from its blobs.
  var voice = document.getElementById('voice-worklet');
  if (voice)
    Module.vortanVoiceUrl = 'data:text/javascript,' + encodeURIComponent(voice.textContent);

  Module.vortanSavedGames.lasting().then(function (lasting) {
    document.getElementById('saves-lost').hidden = lasting;
  });
})();
