// The page's half of zorva's web host, put in front of the program's own script (emcc
// --pre-js): it mounts the browser's storage as the current directory before the editor
// starts, hands the editor the keyboard, the mouse and the room the canvas has, draws what the
// host presents, wakes the editor's sleep on every event, and keeps the file list, the uploads
// and window.zorvaStatus up to date.
(function () {
  'use strict';
  const StoreDirectory = '/zorva';
  const canvas = document.getElementById('screen');
  const stage = document.getElementById('stage');
  const context = canvas.getContext('2d', {alpha: false});
  // What a test (or a curious user) can read: frames drawn, whether the editor waits for
  // input with none queued, and the names in the store.
  const status = (window.zorvaStatus = {frames: 0, waiting: false, files: []});
  let host = 0;  // the WebHost's address while the editor runs
  let wake = null;  // ends the editor's sleep
  let ended = false;
  let stored = true;  // the store is kept in IndexedDB (not when the browser refuses it)

  // The address's options as the desktop's command line: ?seed=N, ?square, ?file=NAME.
  const params = new URLSearchParams(location.search);
  const args = [];
  if (params.has('seed')) args.push('--seed', params.get('seed'));
  const square = params.has('square') && params.get('square') !== '0';
  if (square) args.push('--square-pixels');
  if (params.get('file')) args.push(params.get('file'));
  Module.arguments = args;
  canvas.dataset.square = square ? 'true' : 'false';
  canvas.dataset.scale = '1';

  function say(text) {
    document.getElementById('notice').textContent = text;
  }

  function wakeEditor() {
    status.waiting = false;
    if (wake) {
      const w = wake;
      wake = null;
      w();
    }
  }

  // A string for the program, in memory it must give back with free().
  function cString(text) {
    const size = lengthBytesUTF8(text) + 1;
    const at = _malloc(size);
    stringToUTF8(text, at, size);
    return at;
  }

  function withStrings(texts, call) {
    const addresses = texts.map(cString);
    try {
      return call(...addresses);
    } finally {
      addresses.forEach((a) => _free(a));
    }
  }

  // --- the room the canvas has, in canvas pixels
  function room() {
    const ratio = window.devicePixelRatio || 1;
    return [Math.floor(stage.clientWidth * ratio), Math.floor(stage.clientHeight * ratio)];
  }

  function resized() {
    if (!host) return;
    const [width, height] = room();
    _zorva_resize(host, width, height);
    wakeEditor();
  }

  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    canvas.style.width = canvas.width / ratio + 'px';
    canvas.style.height = canvas.height / ratio + 'px';
  }

  // --- the keyboard
  function modifierBits(e) {
    const state = (name) => (e.getModifierState && e.getModifierState(name) ? 1 : 0);
    return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) |
        (state('AltGraph') << 3) | (state('CapsLock') << 4) | (state('NumLock') << 5);
  }

  canvas.addEventListener('keydown', (e) => {
    if (!host) return;
    if (e.code === 'F11') {
      // The host's own keys, as in the window: full screen, and a screenshot.
      e.preventDefault();
      if (!e.repeat) toggleFullScreen();
      return;
    }
    if (e.code === 'F12') {
      e.preventDefault();
      if (!e.repeat) screenshot();
      return;
    }
    const taken = withStrings([e.code, e.key], (code, key) =>
      _zorva_key_down(host, code, key, modifierBits(e), e.repeat ? 1 : 0));
    if (taken) e.preventDefault();
    wakeEditor();
  });

  canvas.addEventListener('keyup', (e) => {
    if (!host) return;
    // A browser's menu bar opens when Alt or F10 is let go.
    e.preventDefault();
    withStrings([e.code], (code) => _zorva_key_up(host, code, modifierBits(e)));
    wakeEditor();
  });

  const hint = document.getElementById('hint');
  canvas.addEventListener('focus', () => {
    hint.hidden = true;
  });
  canvas.addEventListener('blur', () => {
    hint.hidden = ended;
    if (!host) return;
    _zorva_keyboard_lost(host);
    wakeEditor();
  });

  // --- the mouse, in canvas pixels; a drag goes on outside the canvas, as a held button does
  // in the window
  let buttons = 0;
  const ButtonBits = {0: 1, 2: 2};

  function canvasPoint(e) {
    const r = canvas.getBoundingClientRect();
    return [Math.floor(((e.clientX - r.left) * canvas.width) / r.width),
      Math.floor(((e.clientY - r.top) * canvas.height) / r.height)];
  }

  canvas.addEventListener('mousedown', (e) => {
    canvas.focus();
    const bit = ButtonBits[e.button];
    if (!host || !bit) return;
    e.preventDefault();
    buttons |= bit;
    const [x, y] = canvasPoint(e);
    _zorva_mouse_button(host, bit === 2 ? 1 : 0, 1, x, y);
    wakeEditor();
  });

  window.addEventListener('mouseup', (e) => {
    const bit = ButtonBits[e.button];
    if (!host || !bit || !(buttons & bit)) return;
    buttons &= ~bit;
    const [x, y] = canvasPoint(e);
    _zorva_mouse_button(host, bit === 2 ? 1 : 0, 0, x, y);
    wakeEditor();
  });

  window.addEventListener('mousemove', (e) => {
    if (!host || (e.target !== canvas && !buttons)) return;
    const [x, y] = canvasPoint(e);
    _zorva_mouse_moved(host, x, y);
    wakeEditor();
  });

  // The right button is the editor's.
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  // --- full screen, with the keyboard locked where the browser can, so that the keys it
  // keeps for itself (Ctrl-W, Ctrl-PgUp, Alt-F4, Esc) reach the editor too
  async function toggleFullScreen() {
    if (document.fullscreenElement) {
      await document.exitFullscreen();
      return;
    }
    try {
      await stage.requestFullscreen();
      if (navigator.keyboard && navigator.keyboard.lock) await navigator.keyboard.lock();
    } catch (error) {
      say('Full screen: ' + error.message);
    }
    canvas.focus();
  }

  document.addEventListener('fullscreenchange', () => {
    const full = !!document.fullscreenElement;
    if (!full && navigator.keyboard && navigator.keyboard.unlock) navigator.keyboard.unlock();
    document.getElementById('fullscreen').textContent = full ? 'Leave full screen' : 'Full screen';
    resized();
  });

  document.getElementById('fullscreen').addEventListener('click', toggleFullScreen);

  // The keys no page gets (outside full screen with the keyboard locked) as buttons.
  for (const button of document.querySelectorAll('button[data-pair]')) {
    button.addEventListener('click', () => {
      if (!host) return;
      const [ch, scan] = button.dataset.pair.split(',').map(Number);
      _zorva_press(host, ch, scan);
      canvas.focus();
      wakeEditor();
    });
  }

  // --- F12: the 320x200 screen as a PNG download
  function screenshot() {
    const at = _zorva_screenshot(host);
    const shot = document.createElement('canvas');
    shot.width = 320;
    shot.height = 200;
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, at, 320 * 200 * 4);
    shot.getContext('2d').putImageData(new ImageData(pixels.slice(), 320, 200), 0, 0);
    shot.toBlob((blob) => {
      const link = document.createElement('a');
      const moment = new Date().toISOString().replace(/[-:]/g, '').replace('T', '-').slice(0, 15);
      link.download = 'zorva-' + moment + '.png';
      link.href = URL.createObjectURL(blob);
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
      say('Screenshot ' + link.download);
    }, 'image/png');
  }

  // --- the files: the store is the editor's current directory
  let syncing = false;
  let syncAgain = false;

  // The list (and zorvaStatus.files) shows the files once they are in IndexedDB, so what it
  // shows is there on the next visit.
  function keepStore() {
    if (!stored) {
      showFiles();
      return;
    }
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, (error) => {
      syncing = false;
      if (error) say('The files could not be kept in this browser: ' + error);
      if (syncAgain) {
        syncAgain = false;
        keepStore();
        return;
      }
      showFiles();
    });
  }

  function storedNames() {
    return FS.readdir(StoreDirectory)
      .filter((name) => name[0] !== '.')
      .filter((name) => FS.isFile(FS.stat(StoreDirectory + '/' + name).mode))
      .sort();
  }

  let links = [];

  function showFiles() {
    const names = storedNames();
    status.files = names;
    links.forEach((url) => URL.revokeObjectURL(url));
    links = [];
    const list = document.getElementById('files');
    list.replaceChildren();
    for (const name of names) {
      const bytes = FS.readFile(StoreDirectory + '/' + name);
      const url = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
      links.push(url);
      const item = document.createElement('li');
      const link = document.createElement('a');
      link.href = url;
      link.download = name;
      link.textContent = name;
      const size = document.createElement('span');
      size.className = 'size';
      size.textContent = bytes.length + ' bytes';
      const remove = document.createElement('button');
      remove.type = 'button';
      remove.className = 'remove';
      remove.title = 'Remove ' + name + ' from this browser';
      remove.textContent = '\u00d7';
      remove.addEventListener('click', () => {
        if (!confirm('Remove ' + name + ' from this browser?')) return;
        FS.unlink(StoreDirectory + '/' + name);
        filesChanged();
      });
      item.append(link, size, remove);
      list.append(item);
    }
    document.getElementById('nofiles').hidden = names.length > 0;
  }

  function filesChanged() {
    keepStore();
  }

  // Uploads are saved as the editor saves, under the DOS name rules (a name that differs only
  // in case replaces that file); after the editor has ended they are only copied in.
  function storeUpload(name, bytes) {
    if (!host) {
      FS.writeFile(StoreDirectory + '/' + name, bytes);
      filesChanged();
      return;
    }
    const at = _malloc(Math.max(bytes.length, 1));
    HEAPU8.set(bytes, at);
    const error = withStrings([name], (n) => _zorva_store(host, n, at, bytes.length));
    _free(at);
    if (error) say('Cannot store ' + name + ': ' + UTF8ToString(_zorva_error_meaning(error)));
  }

  async function upload(files) {
    for (const file of files) storeUpload(file.name, new Uint8Array(await file.arrayBuffer()));
    canvas.focus();
  }

  const input = document.getElementById('upload');
  input.addEventListener('change', async () => {
    await upload([...input.files]);
    input.value = '';
  });

  stage.addEventListener('dragover', (e) => e.preventDefault());
  stage.addEventListener('drop', (e) => {
    e.preventDefault();
    upload([...e.dataTransfer.files]);
  });

  // --- what the host calls (page_calls.cpp)
  Module.zorvaPage = {
    sleep(timeout, idle, wakeable) {
      status.waiting = idle;
      return new Promise((resolve) => {
        let timer = 0;
        const done = () => {
          if (timer) clearTimeout(timer);
          wake = null;
          resolve();
        };
        if (wakeable) wake = done;
        if (timeout >= 0) {
          timer = setTimeout(() => {
            timer = 0;
            status.waiting = false;
            done();
          }, timeout);
        }
      });
    },
    present(at, width, height, scale, squarePixels, firstRow, endRow) {
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
        firstRow = 0;
        endRow = height;
      }
      fitCanvas();
      canvas.dataset.scale = String(scale);
      canvas.dataset.square = squarePixels ? 'true' : 'false';
      const pixels = new Uint8ClampedArray(HEAPU8.buffer, at, width * height * 4);
      context.putImageData(new ImageData(pixels, width, height), 0, 0, 0, firstRow, width,
        endRow - firstRow);
      // For measuring from navigation to the first frame.
      if (status.frames++ === 0 && performance.mark) performance.mark('zorva-first-frame');
    },
    title(name) {
      document.title = name ? name + ' \u2013 zorva' : 'zorva';
    },
    notice(text) {
      say(text);
    },
    pointer(shown) {
      canvas.style.cursor = shown ? 'default' : 'none';
    },
    filesChanged,
    attach(address) {
      host = address;
      if (host) {
        const [width, height] = room();
        _zorva_resize(host, width, height);
        canvas.focus();
      }
    },
    ended() {
      ended = true;
      status.waiting = false;
      document.getElementById('ended').hidden = false;
      hint.hidden = true;
    },
  };

  // Each tab keeps the store in memory and writes all of it back after a save, so two tabs
  // would undo each other's saves: the second one is told.
  if (navigator.locks) {
    navigator.locks.request('zorva-store', {ifAvailable: true}, (lock) => {
      if (!lock) {
        say('zorva is open in another tab too: a save here replaces the files as this tab ' +
          'sees them.');
        return undefined;
      }
      return new Promise(() => {});  // held for as long as the page is open
    });
  }

  window.addEventListener('resize', resized);
  if (window.ResizeObserver) new ResizeObserver(resized).observe(stage);
  document.getElementById('again').addEventListener('click', () => location.reload());

  // The store is read from IndexedDB before the editor starts, so DEFAULT.PAL and a file named
  // in the address are there when it looks.
  Module.preRun = [function () {
    FS.mkdir(StoreDirectory);
    FS.mount(IDBFS, {}, StoreDirectory);
    FS.chdir(StoreDirectory);
    addRunDependency('zorva-store');
    FS.syncfs(true, (error) => {
      if (error) {
        stored = false;
        say('This browser keeps no files for this page: they go when it is closed.');
      }
      showFiles();
      removeRunDependency('zorva-store');
    });
  }];
  Module.print = (text) => console.log(text);
  Module.printErr = (text) => {
    console.warn(text);
    if (text.startsWith('zorva: ')) say(text.slice(7));
  };
  Module.onAbort = (what) => {
    say('zorva stopped: ' + what);
  };
})();
