// Makes the page in one file from the page of many in a folder (its program linked with the
// WebAssembly inside): the style and the scripts go into the page, the voice's script goes in
// as text for the page to hand to Web Audio, the icon as a data address, and the page's
// Content-Security-Policy allows exactly those inline scripts and styles by their hashes.
// The manifest stays out: a page opened from the disk installs nothing.
//   node single_page.mjs FOLDER OUTPUT.html

import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

const [folder, output] = process.argv.slice(2);
if (!folder || !output) {
  console.error('usage: node single_page.mjs FOLDER OUTPUT.html');
  process.exit(2);
}

function read(name) {
  return fs.readFileSync(path.join(folder, name), 'utf8');
}

function hash(text) {
  return `'sha256-${crypto.createHash('sha256').update(text, 'utf8').digest('base64')}'`;
}

// A text that ends the element it goes into, or makes the parser read on in a comment state,
// would change the page: such a file cannot go in as it is.
function inlineText(name, text) {
  if (/<\/(script|style)|<!--/i.test(text)) {
    console.error(`single_page.mjs: ${name} cannot go into the page as it is`);
    process.exit(1);
  }
  return text;
}

const scripts = [];
const styles = [];
let page = read('index.html');
const replace = (pattern, make) => {
  if (!pattern.test(page)) {
    console.error(`single_page.mjs: index.html has nothing like ${pattern}`);
    process.exit(1);
  }
  pattern.lastIndex = 0;
  page = page.replace(pattern, make);
};

replace(/^<link rel="manifest"[^>]*>\n/m, () => '');
replace(/<link rel="icon" href="([^"]+)"[^>]*>/, (whole, name) =>
  `<link rel="icon" href="data:image/svg+xml;base64,${
    fs.readFileSync(path.join(folder, name)).toString('base64')}">`);
replace(/<link rel="stylesheet" href="([^"]+)">/g, (whole, name) => {
  const text = inlineText(name, read(name));
  styles.push(hash(text));
  return `<style>${text}</style>`;
});
let first = true;
replace(/<script src="([^"]+)"([^>]*)><\/script>/g, (whole, name, rest) => {
  const text = inlineText(name, read(name));
  scripts.push(hash(text));
  // The voice's script, as text that runs only where the page hands it to Web Audio.
  const voice = first ? `<script type="text/plain" id="voice-worklet">${
    inlineText('voice_worklet.js', read('voice_worklet.js'))}</script>\n` : '';
  first = false;
  return `${voice}<script${rest}>${text}</script>`;
});
// Nothing comes from outside the page: the program fetches its WebAssembly from the data
// address inside it (Emscripten's loader fetches first and decodes after),
// the voice's script from a data address the page makes, the icon from its own.
const policy = ["default-src 'none'", 'connect-src data:', `script-src ${scripts.join(' ')} 'wasm-unsafe-eval' data:`,
                `style-src ${styles.join(' ')}`, 'img-src data:', "base-uri 'none'",
                "form-action 'none'"].join('; ');
replace(/<meta http-equiv="Content-Security-Policy" content="[^"]*">/,
        () => `<meta http-equiv="Content-Security-Policy" content="${policy}">`);
fs.writeFileSync(output, page);
