// The page around the game: checks that the browser can run it, mounts the
// browser's storage for the saved files, shows the start overlay (browsers
// allow sound only after the player has done something), starts the game and
// keeps the canvas scaled to the page.
'use strict';
(function () {
  const stage = document.getElementById('stage');
  const canvas = document.getElementById('canvas');
  const start = document.getElementById('start');
  const startWords = document.getElementById('start-words');
  const message = document.getElementById('message');
  const fullscreen = document.getElementById('fullscreen');
  const savesDir = '/saves';
  // index.html?bench: the busiest frame timed, the player's saved files untouched.
  const bench = new URLSearchParams(location.search).has('bench');

  // Every word the page shows, in both of the game's languages.
  const Words = {
    en: {
      loading: 'Loading…',
      play: 'Click or press a key to play',
      fullscreen: 'Fullscreen',
      bench: 'Timing the busiest frame…',
      noWasm: 'This browser cannot run Tessaroon: it needs WebAssembly, which is missing or turned off.',
      noStorage: 'This browser does not let the page keep data: you can play, but settings and progress will be lost when the page closes.',
      failed: 'Tessaroon could not start. Reload the page to try again.',
      ended: 'The game has ended. Reload the page to play again.',
      noMusic: 'The music could not be loaded: the game plays on without it. Reload the page to try again.',
    },
    ja: {
      loading: '読み込み中…',
      play: 'クリックするかキーを押すとはじまります',
      fullscreen: '全画面',
      bench: 'いちばん重いフレームを計測中…',
      noWasm: 'このブラウザではTessaroonを遊べません。WebAssemblyが使えないか、無効になっています。',
      noStorage: 'このブラウザはデータを保存できません。遊ぶことはできますが、設定と進み具合はページを閉じると消えます。',
      failed: 'Tessaroonを起動できませんでした。ページを再読み込みしてください。',
      ended: 'ゲームは終了しました。もう一度遊ぶにはページを再読み込みしてください。',
      noMusic: '音楽を読み込めませんでした。音楽なしでゲームは続きます。もう一度試すにはページを再読み込みしてください。',
    },
  };
  // The settings' language once known, else the browser's, as the game decides.
  let language = (navigator.language || '').toLowerCase().startsWith('ja') ? 'ja' : 'en';
  const words = () => Words[language];

  // What the tests and the bench page look at.
  // started and firstFrame: when the game started and when its first frame was
  // drawn, in the page's own clock (milliseconds from the start of its load).
  const page = (window.tessaroon = { state: 'loading', storage: 'unknown', started: 0, firstFrame: 0,
                                     savedFilesStored: 0, music: bench ? 'not fetched' : 'arriving' });

  // A note is a strip at the foot of the game, and leaves after a while so it
  // does not cover play; any other message covers the game and stays.
  const NoteSeconds = 12;
  let noteTimer = 0;
  function showMessage(text, note) {
    message.textContent = text;
    message.classList.toggle('note', !!note);
    message.hidden = false;
    clearTimeout(noteTimer);
    if (note) noteTimer = setTimeout(() => { message.hidden = true; }, NoteSeconds * 1000);
  }

  function fail(key) {
    page.state = 'failed';
    start.hidden = true;
    showMessage(words()[key]);
  }

  // ---- scaling ----
  let fitToPage = true;  // the settings' choice: fill keeping 4:3, or whole pixels
  function scaleCanvas() {
    const width = stage.clientWidth;
    const height = stage.clientHeight;
    let scale = Math.min(width / 640, height / 480);
    if (!fitToPage && scale >= 1) scale = Math.floor(scale);
    canvas.style.setProperty('width', Math.round(640 * scale) + 'px', 'important');
    canvas.style.setProperty('height', Math.round(480 * scale) + 'px', 'important');
  }
  window.addEventListener('resize', scaleCanvas);
  document.addEventListener('fullscreenchange', scaleCanvas);

  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else if (stage.requestFullscreen) stage.requestFullscreen().catch(() => {});
  }

  // The button shows while the pointer moves, and hides with it after a rest.
  let restTimer = 0;
  stage.addEventListener('mousemove', () => {
    if (page.state !== 'playing') return;
    fullscreen.hidden = false;
    stage.classList.remove('resting');
    clearTimeout(restTimer);
    restTimer = setTimeout(() => {
      fullscreen.hidden = true;
      stage.classList.add('resting');
    }, 2000);
  });
  fullscreen.addEventListener('click', () => {
    toggleFullscreen();
    canvas.focus();
  });

  // F12 belongs to the browser: it never reaches the game.
  window.addEventListener('keydown', (event) => {
    if (event.key === 'F12') event.stopImmediatePropagation();
  }, true);

  // ---- the saved files ----
  function mountSaves() {
    FS.mkdir(savesDir);
    if (bench) return;
    let storage = typeof indexedDB === 'object' && indexedDB !== null;
    if (storage) {
      try {
        FS.mount(IDBFS, {}, savesDir);
      } catch (error) {
        storage = false;
      }
    }
    if (!storage) {
      page.storage = 'unavailable';
      return;
    }
    addRunDependency('saved files');
    FS.syncfs(true, (error) => {
      page.storage = error ? 'unavailable' : 'ready';
      if (!error) readChosenLanguage();
      removeRunDependency('saved files');
    });
  }

  function readChosenLanguage() {
    try {
      const settings = JSON.parse(FS.readFile(savesDir + '/Settings.json', { encoding: 'utf8' }));
      if (settings.language === 'ja' || settings.language === 'en') language = settings.language;
    } catch (error) {
      // No settings yet, or unreadable ones: the game will say so itself.
    }
  }

  function runMain(args) {
    try {
      Module.callMain(args);
    } catch (error) {
      if (!(error instanceof ExitStatus) && error !== 'unwind') {
        console.error('Tessaroon: ' + ((error && error.stack) || error));
        fail('failed');
      }
    }
  }

  // ---- the music ----
  // Most of the download is music, which the title does not play: it comes
  // after the game has started, so the title shows sooner. The game holds any
  // song asked for before it is here (Module.musicArriving) and starts it then.
  const musicFile = 'music.pac';
  const musicArchive = '/game/sound/music.pac';
  function fetchMusic() {
    fetch(musicFile)
      .then((response) => {
        if (!response.ok) throw new Error(`${musicFile}: ${response.status} ${response.statusText}`);
        return response.arrayBuffer();
      })
      .then((bytes) => {
        // Whole or not at all: the game never sees half an archive.
        FS.writeFile(musicArchive + '.part', new Uint8Array(bytes));
        FS.rename(musicArchive + '.part', musicArchive);
        page.music = 'arrived';
      })
      .catch((error) => {
        console.warn('Tessaroon: ' + (error && error.message ? error.message : error));
        page.music = 'missing';
        showMessage(words().noMusic, true);
      })
      .finally(() => {
        Module.musicArriving = false;
      });
  }

  // ---- the bench page ----
  function runBench() {
    page.state = 'bench';
    showMessage(words().bench);
    runMain(['--bench']);
  }

  function showBench(result) {
    page.bench = result;
    page.state = 'bench done';
    showMessage(`Busiest frame: ${result.meanMs.toFixed(3)} ms on average, median ${result.medianMs.toFixed(3)} ms, ` +
                `95th percentile ${result.p95Ms.toFixed(3)} ms over ${result.frames} frames ` +
                `(${result.enemiesPerFrame.toFixed(1)} enemies a frame, ${(100 * result.playingShare).toFixed(0)}% in play)`);
    console.log('Tessaroon bench: ' + JSON.stringify(result));
  }

  // ---- starting ----
  // The game starts at once behind the overlay, so its title is ready (and
  // shows through) by the time the player answers it. The overlay's answer
  // only lets sound play: browsers start it after a gesture on the page.
  let answered = false;

  function showStart() {
    page.state = 'ready';
    startWords.textContent = words().play;
    fullscreen.textContent = words().fullscreen;
    document.documentElement.lang = language;
    message.hidden = true;
    if (page.storage === 'unavailable') showMessage(words().noStorage, true);
    start.hidden = false;
    start.addEventListener('click', play);
    // Ahead of the game's own listeners: the key that answers the overlay
    // does not also choose on the title.
    window.addEventListener('keydown', play, true);
    // The overlay is painted before the game takes the page for its start.
    requestAnimationFrame(() => setTimeout(() => runMain([]), 0));
  }

  function play(event) {
    if (answered || page.state !== 'ready') return;
    if (event && event.key === 'F12') return;
    if (event) {
      event.preventDefault();
      event.stopImmediatePropagation();
    }
    window.removeEventListener('keydown', play, true);
    start.hidden = true;
    answered = true;
    page.state = page.started ? 'playing' : 'starting';
    canvas.focus();
    const sound = Module.SDL2 && Module.SDL2.audioContext;
    if (sound && sound.state === 'suspended') sound.resume().catch(() => {});
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail('noWasm');
    return;
  }

  showMessage(words().loading);
  scaleCanvas();
  window.Module = {
    canvas: canvas,
    noInitialRun: true,
    preRun: [mountSaves],
    onRuntimeInitialized: bench ? runBench : showStart,
    onBenchDone: showBench,
    musicArriving: !bench,
    onGameStarted: () => {
      page.started = performance.now();
      if (answered) page.state = 'playing';
      // After the game's first frame (the title, behind the overlay), which it
      // would otherwise share the machine with.
      requestAnimationFrame(() => requestAnimationFrame(() => {
        page.firstFrame = performance.now();
        fetchMusic();
      }));
    },
    onGameEnded: () => {
      page.state = 'ended';
      showMessage(words().ended);
    },
    onSavedFilesStored: (stored) => {
      if (stored) page.savedFilesStored += 1;
      else showMessage(words().noStorage, true);
    },
    showDisplayChoice: (wantFullscreen, fit) => {
      fitToPage = fit;
      scaleCanvas();
      if (wantFullscreen !== !!document.fullscreenElement) toggleFullscreen();
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: () => fail('failed'),
  };
  const program = document.createElement('script');
  program.src = 'tessaroon.js';
  program.onerror = () => fail('failed');
  document.body.appendChild(program);
})();
