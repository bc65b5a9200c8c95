// The saved games in IndexedDB, one record each, in the form in which Emscripten's IDBFS
// kept the folder /ludi of earlier builds of the page: the database "/ludi" at version 21,
// its object store FILE_DATA with an index on the timestamp, each file under the key
// "/ludi/NAME" as {timestamp: Date, mode, contents: Uint8Array}. So the games those pages
// saved load here, and they see the games saved here.
// Every call asks IndexedDB anew, so the saves of the page's other tabs count at once, and
// every call resolves: to null or false when the browser refuses (storage full or cleared),
// never to an error and never left pending. Where the browser gives the page no IndexedDB at
// all (a sandboxed frame without an origin of its own, as some learning platforms show pages,
// or a private window of some browsers), the games saved stay in the page's memory until it
// closes, to be downloaded meanwhile.

Module.vortanSavedGames = (function () {
  'use strict';
  var FOLDER = '/ludi';
  var VERSION = 21;
  var STORE = 'FILE_DATA';
  // A plain file that its owner may write and anyone read, as the folder's files were made.
  var FILE_MODE = 0x81a4; // 0100644
  var TYPE_MASK = 0xf000; // 0170000
  var PLAIN_FILE = 0x8000; // 0100000

  var persistAsked = false;
  var store = {onchange: null};
  var memory = null; // the records by key, once the browser has refused IndexedDB

  function refused() {
    if (!memory) memory = new Map();
  }

  function openDatabase() {
    return new Promise(function (resolve) {
      var settled = false;
      function settle(db) {
        if (settled) {
          if (db) db.close();
          return;
        }
        settled = true;
        resolve(db);
      }
      var request;
      try {
        request = indexedDB.open(FOLDER, VERSION);
      } catch (e) {
        refused(); // no IndexedDB at all, or none for this page
        settle(null);
        return;
      }
      request.onupgradeneeded = function () {
        var db = request.result;
        var files = db.objectStoreNames.contains(STORE) ?
            request.transaction.objectStore(STORE) : db.createObjectStore(STORE);
        if (!files.indexNames.contains('timestamp'))
          files.createIndex('timestamp', 'timestamp', {unique: false});
      };
      request.onsuccess = function () {
        var db = request.result;
        // Another page that wants a newer version of the database gets it.
        db.onversionchange = function () { db.close(); };
        settle(db);
      };
      request.onerror = function (event) {
        event.preventDefault();
        var name = request.error && request.error.name;
        if (name === 'SecurityError' || name === 'InvalidStateError') refused();
        settle(null);
      };
      // Another page holds an older version open; this one does not wait for it.
      request.onblocked = function () { settle(null); };
    });
  }

  // Runs work(files, done) in one transaction; resolves to what work passed to done once the
  // transaction has committed, to failed when anything went wrong.
  function transact(mode, failed, work) {
    return openDatabase().then(function (db) {
      if (!db) return memory ? transactInMemory(failed, work) : failed;
      return new Promise(function (resolve) {
        var result = failed;
        var settled = false;
        function settle(value) {
          if (settled) return;
          settled = true;
          db.close();
          resolve(value);
        }
        try {
          // A save is on the disk before it counts as done.
          var transaction = db.transaction([STORE], mode,
                                           mode === 'readwrite' ? {durability: 'strict'} : {});
          transaction.oncomplete = function () { settle(result); };
          transaction.onerror = function () { settle(failed); };
          transaction.onabort = function () { settle(failed); };
          work(transaction.objectStore(STORE), function (value) { result = value; });
        } catch (e) {
          settle(failed);
        }
      });
    });
  }

  // The work of a transaction on the records in memory, through the calls of an object store
  // that it makes; their requests succeed after the work, as IndexedDB's do.
  function transactInMemory(failed, work) {
    function request(result) {
      var made = {result: result, onsuccess: null};
      Promise.resolve().then(function () {
        if (made.onsuccess) made.onsuccess();
      });
      return made;
    }
    var files = {
      getAllKeys: function (range) {
        return request(Array.from(memory.keys()).filter(function (path) {
          return range.includes(path);
        }).sort());
      },
      get: function (path) { return request(memory.get(path)); },
      put: function (entry, path) {
        // A copy: the bytes may be a view of the game's memory.
        memory.set(path, {timestamp: entry.timestamp, mode: entry.mode,
                          contents: new Uint8Array(entry.contents)});
        return request(path);
      },
      delete: function (path) {
        memory.delete(path);
        return request(undefined);
      },
    };
    return new Promise(function (resolve) {
      var result = failed;
      work(files, function (value) { result = value; });
      // After the requests' answers, which come first as microtasks.
      setTimeout(function () { resolve(result); }, 0);
    });
  }

  function key(name) {
    return FOLDER + '/' + name;
  }

  function changed() {
    if (store.onchange) store.onchange();
  }

  function bytesOf(contents) {
    if (contents instanceof Uint8Array) return contents;
    if (ArrayBuffer.isView(contents))
      return new Uint8Array(contents.buffer, contents.byteOffset, contents.byteLength);
    if (contents instanceof ArrayBuffer || Array.isArray(contents))
      return new Uint8Array(contents);
    return null;
  }

  // The names of the saved games in the folder, in the order of their keys; only the names
  // are read.
  store.names = function () {
    return transact('readonly', null, function (files, done) {
      // Every key that starts with "/ludi/": '0' follows '/'.
      var request = files.getAllKeys(IDBKeyRange.bound(FOLDER + '/', FOLDER + '0', false, true));
      request.onsuccess = function () {
        done(request.result.map(function (path) { return path.slice(FOLDER.length + 1); })
                 .filter(function (name) { return name !== '' && name.indexOf('/') < 0; }));
      };
    });
  };

  // The first limit bytes of the saved game (all of it without a limit), null when there is
  // no such file.
  store.read = function (name, limit) {
    return transact('readonly', null, function (files, done) {
      var request = files.get(key(name));
      request.onsuccess = function () {
        var entry = request.result;
        if (!entry || (entry.mode & TYPE_MASK) !== PLAIN_FILE) return;
        var bytes = bytesOf(entry.contents);
        if (bytes) done(limit === undefined ? bytes : bytes.subarray(0, limit));
      };
    });
  };

  // Puts the saved game in its place with one put, so it is whole or not there at all.
  store.write = function (name, bytes) {
    if (!persistAsked) {
      persistAsked = true;
      // Asks the browser to keep the saved games when it runs short of room; it may say no.
      try {
        navigator.storage.persist().catch(function () {});
      } catch (e) {}
    }
    return transact('readwrite', false, function (files, done) {
      files.put({timestamp: new Date(), mode: FILE_MODE, contents: bytes}, key(name));
      done(true);
    }).then(function (stored) {
      changed();
      return stored;
    });
  };

  store.remove = function (name) {
    return transact('readwrite', false, function (files, done) {
      files.delete(key(name));
      done(true);
    }).then(function (removed) {
      changed();
      return removed;
    });
  };

  // Whether the saved games outlast the page: false where they stay in its memory.
  store.lasting = function () {
    return openDatabase().then(function (db) {
      if (db) db.close();
      return !memory;
    });
  };

  return store;
})();
