"use strict";
// The page around the game: it hands the game its canvas and the canvas's size in device pixels,
// starts sound at the first touch (a browser plays none before a gesture), keeps the screen awake,
// turns the browser's back into the phone's back key, goes silent while hidden (the game keeps the
// running play then), hands on the files the game gives it, and shows its own screen once the game
// has quit. Until the game's first frame it shows a start screen of its own.
(() => {
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById("canvas");

  // The game draws one pixel for each of the screen's. The CSS size times the ratio can miss the
  // screen's pixels by one at a fractional ratio (the browser would then stretch the picture), so
  // the browser's own count of device pixels is taken where it gives one.
  function measured(width, height) {
    globalThis.pounceCanvasPixels = { width: Math.round(width), height: Math.round(height) };
  }
  const box = canvas.getBoundingClientRect();
  measured(box.width * devicePixelRatio, box.height * devicePixelRatio);
  const sizes = new ResizeObserver((entries) => {
    const entry = entries[entries.length - 1];
    const width = entry.contentRect.width * devicePixelRatio, height = entry.contentRect.height * devicePixelRatio;
    const exact = entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
    // A ratio emulated by the developer tools is not in the browser's count.
    if (exact && Math.abs(exact.inlineSize - width) <= 1 && Math.abs(exact.blockSize - height) <= 1)
      measured(exact.inlineSize, exact.blockSize);
    else measured(width, height);
  });
  try {
    sizes.observe(canvas, { box: "device-pixel-content-box" });
  } catch (e) {
    sizes.observe(canvas);
  }

  globalThis.Module = {
    canvas,
    // With ?trace the game writes the simulator's trace lines ("FRAME KIND TEXT") to the console.
    arguments: params.has("trace") ? ["--trace"] : [],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  };

  function audioContext() {
    return globalThis.Module.SDL2 && globalThis.Module.SDL2.audioContext;
  }

  // The screen wake lock, where the browser offers it; the game asks for it during play.
  let wanted = false;
  let lock = null;
  async function takeLock() {
    if (!wanted || lock || !navigator.wakeLock || document.visibilityState !== "visible") return;
    try {
      lock = await navigator.wakeLock.request("screen");
      lock.addEventListener("release", () => { lock = null; });
    } catch (e) {
      lock = null;
    }
  }
  globalThis.pounceWakeLock = {
    keep(keep) {
      wanted = keep;
      if (keep) takeLock();
      else if (lock) lock.release();
    },
  };

  // One history entry of our own above the page's: the browser's back lands under it, puts it back
  // and gives the game a back key. Once the game has quit the entry goes, so the browser's back
  // leaves the page. A reload finds the entry already there.
  let touched = false;
  let quit = false;
  const ours = () => history.state !== null && history.state.pounce === true;
  function firstGesture() {
    if (touched) return;
    touched = true;
    if (!ours()) history.pushState({ pounce: true }, "");
    const context = audioContext();
    if (context && context.state === "suspended") context.resume();
    takeLock();
  }
  for (const kind of ["pointerdown", "touchstart", "keydown"])
    addEventListener(kind, firstGesture, { capture: true, passive: true });
  addEventListener("popstate", () => {
    if (quit) return;
    history.pushState({ pounce: true }, "");
    if (globalThis.Module._pounce_back) globalThis.Module._pounce_back();
  });

  // The page may never come back once hidden (a phone's owner switches away, closes the tab): the
  // game records the running play then, and again at pagehide for a close that skips the hiding.
  const hidden = () => {
    if (globalThis.Module && globalThis.Module._pounce_hidden) globalThis.Module._pounce_hidden();
  };
  addEventListener("pagehide", hidden);
  document.addEventListener("visibilitychange", () => {
    const context = audioContext();
    if (document.visibilityState === "hidden") {
      hidden();
      if (context) context.suspend();
    } else {
      if (context && touched) context.resume();
      takeLock();
    }
  });

  // No scroll, pinch, double-tap zoom or long-press menu under paws.
  const stop = (e) => e.preventDefault();
  document.addEventListener("touchmove", stop, { passive: false });
  document.addEventListener("gesturestart", stop, { passive: false });
  document.addEventListener("dblclick", stop, { passive: false });
  document.addEventListener("contextmenu", stop);

  // A file from the game (the catch log's picture): the phone's share sheet where the browser can
  // share files, else a download. Closing the sheet is the owner's choice, not a failure.
  globalThis.pounceShare = async (name, type, bytes) => {
    const file = new File([bytes], name, { type });
    if (navigator.canShare && navigator.share && navigator.canShare({ files: [file] })) {
      try {
        await navigator.share({ files: [file] });
        return;
      } catch (e) {
        if (e.name === "AbortError") return;
      }
    }
    const url = URL.createObjectURL(file);
    const link = document.createElement("a");
    link.href = url;
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  };

  // A page cannot close itself: after the game's Quit, a plain screen, in the game's words, starts it again.
  globalThis.pounceQuit = (words) => {
    quit = true;
    if (ours()) history.back();
    const again = document.getElementById("again");
    if (words) again.textContent = words;
    again.hidden = false;
    again.addEventListener("pointerup", () => location.reload(), { once: true });
  };

  // A new build's worker takes over as soon as it has all the build's files. An untouched page
  // then starts the new build at once; one already played on keeps its build until the next visit.
  // The worker fetches every file anew, so it is sent for once the game is up: on a first visit its
  // fetches would share the phone's connection with the game's own.
  const worker = "serviceWorker" in navigator && !params.has("nosw");
  if (worker) {
    const updating = navigator.serviceWorker.controller !== null;
    navigator.serviceWorker.addEventListener("controllerchange", () => {
      if (updating && !touched && !quit) location.reload();
    });
  }

  // The game's first frame is up: the start screen goes, and the worker is sent for.
  globalThis.pounceFirstFrame = () => {
    document.getElementById("splash").hidden = true;
    if (worker) navigator.serviceWorker.register("sw.js").catch(() => {});
  };
})();
