// Runs inside the game's module before the game starts: the game's data folder in the browser's
// persistent storage (IndexedDB, through emscripten's IDBFS). Its files are read into memory before
// the game starts, and every write the game makes is copied back at once (Module.persistStorage,
// called from platform/storage/PersistStorage), one copy at a time, each a single transaction.

// Where the game keeps its data: $HOME/.local/share/skyfling, and the page's HOME is /home/web_user.
var skyflingDataFolder = '/home/web_user/.local/share/skyfling';

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdirTree(skyflingDataFolder);
  FS.mount(IDBFS, {}, skyflingDataFolder);
  addRunDependency('skyfling-storage');
  FS.syncfs(true, function (error) {
    if (error) {
      // The game never starts without its save: it would start afresh and overwrite it later.
      if (Module.onStorageFailed) {
        Module.onStorageFailed(String(error));
      }
      return;
    }
    removeRunDependency('skyfling-storage');
  });
});

(function () {
  var copying = false;
  var again = false;
  Module.persistStorage = function () {
    // A copy asked for while one runs is made after it, so the two never cross.
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) {
        // What failed is still newer in memory than in storage, so the next copy carries it.
        err('The browser did not store the latest progress (' + error + '); it is tried again at the next save');
      }
      if (again) {
        again = false;
        Module.persistStorage();
      }
    });
  };
  // The log's latest lines, when the player leaves the page; the save went at once.
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && runtimeInitialized) {
      Module.persistStorage();
    }
  });
})();
