"use strict";
// The web page in Debian's chromium, dressed as a phone (touch, 360x640 at ratio 3, and others):
// it draws the menu as the simulator does at every ratio, plays by touch, keeps an option over a
// reload, takes the browser's back as the back key, hands the game's files to the share sheet or a
// download, starts offline on a second visit, takes a new build whole, starts served compressed
// behind its start screen, offers a home screen its icons, and logs no error on the way. POUNCE_WEBGL=off runs it all in a browser without WebGL.
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { serve } = require("./static_server.js");
const { launch, phonePage } = require("./browser.js");
const { decodePng } = require("./png.js");

const ROOT = path.resolve(__dirname, "../..");
const DIST = process.env.POUNCE_WEB_DIST || path.join(ROOT, "build-web/dist");
const POUNCE = process.env.POUNCE_BIN || path.join(ROOT, "build/apps/pounce");
const WEBGL = process.env.POUNCE_WEBGL !== "off";
const MODE = WEBGL ? "WebGL" : "no WebGL";
// The phone most tests play on: its CSS size and ratio, and the canvas's size in device pixels.
const PHONE = { width: 360, height: 640, deviceScaleFactor: 3, pixels: { width: 1080, height: 1920 } };

let server, base, chromium, scratch;
const problems = [];

before(async () => {
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), "pounce-web-test-"));
  server = await serve(DIST, "127.0.0.1", 0);
  base = `http://127.0.0.1:${server.address().port}/`;
  chromium = (await launch(path.join(scratch, "profile"), { webgl: WEBGL })).browser;
});

after(async () => {
  if (chromium) await chromium.close();
  if (server) server.close();
  fs.rmSync(scratch, { recursive: true, force: true });
});

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Opens the page with the game's trace on; resolves once the first frame is up.
async function open(query = "trace&nosw", phone = PHONE, browser = chromium) {
  const { page, log } = await phonePage(browser, { width: phone.width, height: phone.height, deviceScaleFactor: phone.deviceScaleFactor });
  const started = Date.now();
  await page.goto(`${base}?${query}`, { waitUntil: "load" });
  await page.waitForFunction(() => globalThis.pounceFirstFrameAt !== undefined, { timeout: 15000 });
  const firstFrameMs = await page.evaluate(() => globalThis.pounceFirstFrameAt);
  return { page, log, phone, firstFrameMs, wallMs: Date.now() - started };
}

async function close({ page, log }, what) {
  problems.push(...log.errors.map((e) => `${what}: console error: ${e}`));
  problems.push(...log.failed.map((f) => `${what}: failed request: ${f}`));
  await page.close();
}

// Chromium now and then has already torn down a context whose service worker was still settling
// when asked to close it; gone is what was asked for.
async function closeContext(context) {
  try {
    await context.close();
  } catch (e) {
    if (!/Session with given id not found/.test(String(e && e.message))) throw e;
  }
}

async function waitForLine(log, pattern, timeout = 10000) {
  const end = Date.now() + timeout;
  for (;;) {
    const line = log.lines.find((l) => pattern.test(l));
    if (line) return line;
    if (Date.now() > end) throw new Error(`no trace line like ${pattern}; the last lines:\n${log.lines.slice(-15).join("\n")}`);
    await sleep(50);
  }
}

// Where the game has the nodes of a name or tag: CSS pixels, origin top left.
async function where(session, name) {
  const { page, log, phone } = session;
  const from = log.lines.length;
  await page.evaluate((n) => globalThis.Module.ccall("pounce_where", null, ["string"], [n]), name);
  const scale = phone.width / phone.pixels.width;
  const found = [];
  for (const line of log.lines.slice(from)) {
    const m = /^\d+ out where (\S+) (\S+) (\S+)$/.exec(line);
    if (m) found.push({ name: m[1], x: Number(m[2]) * scale, y: (phone.pixels.height - Number(m[3])) * scale });
  }
  return found;
}

// A finger down for a few frames, then up, as a paw does.
async function touch(page, at) {
  await page.touchscreen.touchStart(at.x, at.y);
  await sleep(80);
  await page.touchscreen.touchEnd();
  await sleep(80);
}

// Polls `check` until it gives something truthy; the page's frames come at the browser's pace.
async function until(check, what, timeout = 10000) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting: ${what}`);
    await sleep(100);
  }
}

// Panels slide away rather than hide: only a node on the screen counts as shown.
const onScreen = (phone) => (at) => at.x >= 0 && at.y >= 0 && at.x <= phone.width && at.y <= phone.height;
const shown = async (session, name) => (await where(session, name)).some(onScreen(session.phone));

// The share of the frame's pixels the GPU and the software renderer draw within 16 levels of each
// other, both drawing the same frame at once; -1 where the page draws without WebGL.
const renderersAgree = (session) =>
  session.page.evaluate(() => globalThis.Module.ccall("pounce_renderers_agree", "number", ["number"], [16]));

async function checkRenderers(session, what) {
  const agree = await renderersAgree(session);
  if (WEBGL) {
    assert.ok(agree >= 0.98, `${what}: ${(agree * 100).toFixed(2)}% of the pixels drawn on the GPU lie within 16 levels of the software renderer's`);
    console.log(`${MODE}, ${what}: ${(agree * 100).toFixed(3)}% of the GPU's pixels within 16 levels of the software renderer's`);
  } else {
    assert.equal(agree, -1, `${what}: without WebGL the software renderer draws`);
  }
}

async function touchNode(session, name) {
  const [at] = await until(async () => {
    const found = (await where(session, name)).filter(onScreen(session.phone));
    return found.length > 0 && found;
  }, `${name} on the screen`);
  await touch(session.page, at);
}

// From the menu (or its like panel, where the menu opens after a play) to the options panel.
async function openOptions(session) {
  if (!(await shown(session, "btn_like_options"))) await touchNode(session, "btn_like");
  await until(() => shown(session, "btn_like_options"), "the like panel");
  await sleep(500);
  await touchNode(session, "btn_like_options");
  await until(() => shown(session, "btn_spd4"), "the options panel").catch((e) => {
    throw new Error(`${e.message}\n${session.log.lines.slice(-20).join("\n")}`);
  });
  await sleep(500);
}

// The phones the menu is drawn on: the canvas has one pixel for each of the screen's, also at a
// fractional ratio (412x915 at 2.625 is 1082x2402 device pixels).
const PHONES = [
  PHONE,
  { width: 360, height: 640, deviceScaleFactor: 1, pixels: { width: 360, height: 640 } },
  { width: 375, height: 667, deviceScaleFactor: 2, pixels: { width: 750, height: 1334 } },
  { width: 412, height: 915, deviceScaleFactor: 2.625, pixels: { width: 1082, height: 2402 } },
];

for (const phone of PHONES) {
  const name = `${phone.width}x${phone.height} at ${phone.deviceScaleFactor}`;
  test(`${MODE}, ${name}: the menu is drawn whole as the simulator draws it, and taps reach it`, async () => {
    // A browser of its own, with the phone's ratio.
    const own = phone === PHONE ? null : (await launch(path.join(scratch, `profile-${name}`), { webgl: WEBGL, ratio: phone.deviceScaleFactor })).browser;
    try {
      const session = await open(undefined, phone, own || chromium);
      const { page } = session;
      await waitForLine(session.log, /^\d+ scene main_ios$/);
      await waitForLine(session.log, WEBGL ? / log renderer: GPU, OpenGL ES / : / log renderer: CPU /);
      const { width, height } = phone.pixels;
      const file = path.join(scratch, `menu-${width}x${height}.png`);
      execFileSync(POUNCE, ["sim", "--screen", `${width}x${height}`, "--platform", "android", "-"], {
        input: `scene main_ios\nseconds 3\nscreenshot ${file}\n`,
      });
      // The menu's intro has settled by then, even at a slow machine's frame rate.
      await sleep(5000);
      const canvas = await page.evaluate(() => {
        const c = document.getElementById("canvas");
        // Null where the canvas has a WebGL context already.
        return { size: [c.width, c.height], flat: c.getContext("2d") !== null };
      });
      assert.deepEqual(canvas.size, [width, height]);
      assert.equal(canvas.flat, !WEBGL, "the drawing path");
      const shot = decodePng(Buffer.from(await page.screenshot({ type: "png" })));
      const sim = decodePng(fs.readFileSync(file));
      // The ad banner is the page's own layer over the frame; the simulator's screenshot is the frame alone.
      const rows = Math.min(shot.height, height) - Math.round((width * 50) / 360) - 2;
      const columns = Math.min(shot.width, width);
      let differing = 0;
      for (let y = 0; y < rows; ++y) {
        for (let x = 0; x < columns; ++x) {
          const i = (y * shot.width + x) * 4, j = (y * width + x) * 4;
          const d = Math.max(Math.abs(shot.rgba[i] - sim.rgba[j]), Math.abs(shot.rgba[i + 1] - sim.rgba[j + 1]),
                             Math.abs(shot.rgba[i + 2] - sim.rgba[j + 2]));
          if (d > 8) ++differing;
        }
      }
      // Only the drifting paw prints may stand elsewhere: a page's frames come when the browser gives them.
      const share = differing / (columns * rows);
      console.log(`${MODE}, ${name}: screenshot ${shot.width}x${shot.height}, ${(share * 100).toFixed(2)}% of pixels differ ` +
                  `from the simulator's; first frame at ${session.firstFrameMs.toFixed(0)} ms`);
      assert.ok(share < 0.02, `${(share * 100).toFixed(2)}% of the menu's pixels differ from the simulator's`);
      // The aim is 2 s (the figure is printed above); the bound leaves room for a machine under load.
      assert.ok(session.firstFrameMs < 5000, `first frame after ${session.firstFrameMs} ms`);
      await checkRenderers(session, `menu at ${name}`);
      // The like panel's back button sits at the bottom right, far from the top left corner.
      await touchNode(session, "btn_like");
      await until(() => shown(session, "btn_like_back"), "the like panel");
      await sleep(500);
      await touchNode(session, "btn_like_back");
      await until(async () => !(await shown(session, "btn_like_back")), "the like panel closed by its back button");
      await close(session, `menu at ${name}`);
    } finally {
      if (own) await own.close();
    }
  });
}

test("touches start the chase play, and a touch on a creature hits it", async () => {
  const session = await open();
  await waitForLine(session.log, /^\d+ scene main_ios$/);
  await touchNode(session, "btn_like");
  await until(() => shown(session, "btn_like_Ladybugs"), "the like panel");
  await sleep(500);
  await touchNode(session, "btn_like_Ladybugs");
  await waitForLine(session.log, /^\d+ scene GamePlay_ios$/);
  await sleep(2500);
  let hit = null;
  for (let attempt = 0; attempt < 20 && !hit; ++attempt) {
    const creatures = await where(session, "object");
    if (creatures.length > 0) await touch(session.page, creatures[attempt % creatures.length]);
    hit = session.log.lines.find((l) => / log hited!!!$/.test(l));
    if (!hit) await sleep(200);
  }
  assert.ok(hit, `no creature was hit; the last lines:\n${session.log.lines.slice(-15).join("\n")}`);
  await checkRenderers(session, "chase with a hit");
  await close(session, "chase");
});

test("an option changed is kept after a reload", async () => {
  const session = await open();
  await waitForLine(session.log, /^\d+ scene main_ios$/);
  await openOptions(session);
  await touchNode(session, "btn_spd4");
  await sleep(200);
  // And one of the second page's, which suit play to the cat.
  await touchNode(session, "btn_option_more");
  await until(() => shown(session, "btn_size_3"), "the second page of options");
  await touchNode(session, "btn_size_3");
  await sleep(200);
  // Written at once: the reload comes right after the tap.
  await session.page.reload({ waitUntil: "load" });
  await session.page.waitForFunction(() => globalThis.pounceFirstFrameAt !== undefined);
  const stored = await session.page.evaluate(() => [
    localStorage.getItem("pounce.entry.anim_speed"),
    localStorage.getItem("pounce.entry.creature_size"),
  ]);
  assert.deepEqual(stored, ["int:4", "int:3"]);
  await close(session, "option");
});

test("a language chosen is kept after a reload, and the quit screen speaks it", async () => {
  // A context of its own, on a Korean phone: the choice must not reach the other tests.
  const context = await chromium.createBrowserContext();
  const { page, log } = await phonePage(context);
  await page.evaluateOnNewDocument(() => Object.defineProperty(navigator, "languages", { get: () => ["ko-KR"] }));
  await page.goto(`${base}?trace&nosw`, { waitUntil: "load" });
  await page.waitForFunction(() => globalThis.pounceFirstFrameAt !== undefined, { timeout: 15000 });
  const session = { page, log, phone: PHONE };
  await touchNode(session, "btn_info");
  await until(() => shown(session, "btn_language"), "the info panel");
  await sleep(500);
  await touchNode(session, "btn_language");
  // Korean is followed by Simplified Chinese in the switch.
  await until(() => page.evaluate(() => localStorage.getItem("pounce.entry.language") === "text:ChineseSimplified"),
              "the choice stored");
  await page.reload({ waitUntil: "load" });
  await page.waitForFunction(() => globalThis.pounceFirstFrameAt !== undefined, { timeout: 15000 });
  await touchNode(session, "btn_quit");
  const again = await until(() => page.evaluate(() => {
    const screen = document.getElementById("again");
    return !screen.hidden && screen.textContent;
  }), "the quit screen");
  assert.equal(again, "点一下再玩一次");
  await close(session, "language");
  await context.close();
});

test("the browser's back acts as the phone's back key, and leaves the page once the game has quit", async () => {
  const session = await open();
  const { page, log } = session;
  await waitForLine(log, /^\d+ scene main_ios$/);
  await touchNode(session, "btn_like");
  await until(() => shown(session, "btn_like_back"), "the like panel");
  await sleep(500);
  await page.goBack();
  await until(async () => !(await shown(session, "btn_like_back")), "back to close the like panel");
  await until(() => shown(session, "btn_like"), "back to show the main panel");
  assert.equal(new URL(page.url()).origin + "/", base);
  await sleep(800);
  // Back on the main panel quits the game; the page stays, with its own screen.
  await page.goBack();
  await waitForLine(log, /^\d+ log exit$/);
  await page.waitForSelector("#again:not([hidden])");
  assert.equal(new URL(page.url()).origin + "/", base);
  // The next back leaves, to where the browser was before the page.
  await page.goBack();
  await until(async () => page.url() === "about:blank", "the browser's back to leave the page");
  await close(session, "back");
});

test("a browser that refuses its storage gives one warning and the game plays on the defaults", async () => {
  // A context of its own: no settings from the other tests.
  const { page, log } = await phonePage(await chromium.createBrowserContext());
  await page.evaluateOnNewDocument(() => {
    Storage.prototype.setItem = () => {
      throw new DOMException("refused", "SecurityError");
    };
  });
  await page.goto(`${base}?trace&nosw`, { waitUntil: "load" });
  await page.waitForFunction(() => globalThis.pounceFirstFrameAt !== undefined, { timeout: 15000 });
  const session = { page, log, phone: PHONE };
  await touchNode(session, "btn_like");
  await until(() => shown(session, "btn_like_options"), "the like panel after a refused store");
  const refused = log.lines.filter((l) => /warn settings: the browser refuses its storage/.test(l));
  assert.equal(refused.length, 1, log.lines.join("\n"));
  await close(session, "refused storage");
  await page.browserContext().close();
});

test("a full storage gives one warning at the first refused write, and the game plays on", async () => {
  // A context of its own: no settings from the other tests.
  const { page, log } = await phonePage(await chromium.createBrowserContext());
  await page.evaluateOnNewDocument(() => {
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key, value) {
      if (key.startsWith("pounce.entry.")) throw new DOMException("full", "QuotaExceededError");
      return setItem.call(this, key, value);
    };
  });
  await page.goto(`${base}?trace&nosw`, { waitUntil: "load" });
  await page.waitForFunction(() => globalThis.pounceFirstFrameAt !== undefined, { timeout: 15000 });
  const session = { page, log, phone: PHONE };
  await openOptions(session);
  await touchNode(session, "btn_spd4");
  await sleep(300);
  await touchNode(session, "btn_spd2");
  await sleep(300);
  const refused = log.lines.filter((l) => /warn settings: the browser's storage refused a write/.test(l));
  assert.equal(refused.length, 1, log.lines.join("\n"));
  assert.ok(await shown(session, "btn_spd2"), "the options panel is gone after a refused write");
  await close(session, "full storage");
  await page.browserContext().close();
});

test("stored keys with a line break or another foreign form are ignored with one warning", async () => {
  // Any page of the same origin may write such keys; one stopped the page at its start for good.
  const { page, log } = await phonePage(await chromium.createBrowserContext());
  await page.evaluateOnNewDocument(() => {
    localStorage.setItem("pounce.entry.anim_speed\nxy", "int:4");
    localStorage.setItem("xy", "1");
    localStorage.setItem("pounce.entry.max_obj\r", "int:2");
    localStorage.setItem("pounce.document.catch_log\u0000", "catch_log 1\n");
  });
  await page.goto(`${base}?trace&nosw`, { waitUntil: "load" });
  await page.waitForFunction(() => globalThis.pounceFirstFrameAt !== undefined, { timeout: 15000 }).catch((e) => {
    throw new Error(`${e.message}\n${log.lines.slice(-10).join("\n")}`);
  });
  const session = { page, log, phone: PHONE };
  await touchNode(session, "btn_like");
  await until(() => shown(session, "btn_like_options"), "the like panel");
  const odd = log.lines.filter((l) => /warn settings: 3 stored items have a key that is not this game's/.test(l));
  assert.equal(odd.length, 1, log.lines.join("\n"));
  await close(session, "foreign keys");
  await page.browserContext().close();
});

// Into a play from the menu and out again by the lock and the close button, back at the menu.
async function playAndLeave(session, set) {
  await touchNode(session, "btn_like");
  await until(() => shown(session, `btn_like_${set}`), "the like panel");
  await sleep(500);
  const from = session.log.lines.length;
  await touchNode(session, `btn_like_${set}`);
  await until(() => session.log.lines.slice(from).some((l) => /^\d+ scene GamePlay_ios$/.test(l)), "the play");
  await sleep(1500);
  await touchNode(session, "btn_play_lock");
  await until(() => shown(session, "btn_play_close"), "the close button");
  const at = session.log.lines.length;
  await touchNode(session, "btn_play_close");
  await until(() => session.log.lines.slice(at).some((l) => /^\d+ scene main_ios$/.test(l)), "back at the menu");
}

test("a catch log too big to copy aside is left as it is, said so, and saving goes on", async () => {
  const { page, log } = await phonePage(await chromium.createBrowserContext());
  await page.evaluateOnNewDocument(() => {
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key, value) {
      if (key.startsWith("pounce.document.catch_log.corrupt-")) throw new DOMException("full", "QuotaExceededError");
      return setItem.call(this, key, value);
    };
    if (localStorage.getItem("pounce.document.catch_log") === null)
      setItem.call(localStorage, "pounce.document.catch_log", "catch_log 2\n" + "x".repeat(200000) + "\n");
  });
  await page.goto(`${base}?trace&nosw`, { waitUntil: "load" });
  await page.waitForFunction(() => globalThis.pounceFirstFrameAt !== undefined, { timeout: 15000 });
  const session = { page, log, phone: PHONE };
  const unreadable = await page.evaluate(() => localStorage.getItem("pounce.document.catch_log"));
  await playAndLeave(session, "Mice");
  const said = await until(() => log.lines.find((l) => /warn catch log: /.test(l)), "the catch log's warning");
  assert.match(said, /could not be stored/);
  assert.doesNotMatch(log.lines.join("\n"), /kept as 'catch_log.corrupt-1'/);
  assert.equal(await page.evaluate(() => localStorage.getItem("pounce.document.catch_log")), unreadable);
  // A refused copy turned saving off for the session: an option changed after it is stored.
  await openOptions(session);
  await touchNode(session, "btn_spd4");
  await until(() => page.evaluate(() => localStorage.getItem("pounce.entry.anim_speed") === "int:4"), "the option stored");
  await close(session, "catch log too big to copy");
  await page.browserContext().close();
});

test("two tabs of the page keep each other's plays and options", async () => {
  // Each tab rewrote the whole catch log from its own memory, and every option at each menu start.
  const context = await chromium.createBrowserContext();
  const tabs = [];
  for (let i = 0; i < 2; ++i) {
    const { page, log } = await phonePage(context);
    await page.goto(`${base}?trace&nosw`, { waitUntil: "load" });
    await page.waitForFunction(() => globalThis.pounceFirstFrameAt !== undefined, { timeout: 15000 });
    tabs.push({ page, log, phone: PHONE });
    await waitForLine(log, /^\d+ scene main_ios$/);
  }
  const [first, second] = tabs;
  await second.page.bringToFront();
  await openOptions(second);
  await touchNode(second, "btn_spd4");
  await until(() => second.page.evaluate(() => localStorage.getItem("pounce.entry.anim_speed") === "int:4"), "the option stored");
  await second.page.reload({ waitUntil: "load" });
  await second.page.waitForFunction(() => globalThis.pounceFirstFrameAt !== undefined, { timeout: 15000 });
  await playAndLeave(second, "Mice");
  await first.page.bringToFront();
  await playAndLeave(first, "Ladybugs");
  const stored = await first.page.evaluate(() => ({
    speed: localStorage.getItem("pounce.entry.anim_speed"),
    log: localStorage.getItem("pounce.document.catch_log"),
  }));
  assert.equal(stored.speed, "int:4");
  const sessions = stored.log.split("\n").filter((l) => l.startsWith("session "));
  assert.equal(sessions.length, 2, stored.log);
  assert.match(sessions[0], / Mice /);
  assert.match(sessions[1], / Ladybugs /);
  for (const tab of tabs) await close(tab, "two tabs");
  await context.close();
});

test("a play left by hiding or closing the page is in the catch log, once", async () => {
  // Leaving the page unloaded nothing, so a play ended by switching away or closing the tab was lost.
  const context = await chromium.createBrowserContext();
  const { page, log } = await phonePage(context);
  await page.goto(`${base}?trace&nosw`, { waitUntil: "load" });
  await page.waitForFunction(() => globalThis.pounceFirstFrameAt !== undefined, { timeout: 15000 });
  const session = { page, log, phone: PHONE };
  await waitForLine(log, /^\d+ scene main_ios$/);
  await touchNode(session, "btn_like");
  await until(() => shown(session, "btn_like_Mice"), "the like panel");
  await sleep(500);
  await touchNode(session, "btn_like_Mice");
  await waitForLine(log, /^\d+ scene GamePlay_ios$/);
  await sleep(1500);
  const sessions = () =>
    page.evaluate(() =>
      (localStorage.getItem("pounce.document.catch_log") || "").split("\n").filter((l) => l.startsWith("session ")),
    );
  const seen = (state) =>
    page.evaluate((s) => {
      Object.defineProperty(document, "visibilityState", { value: s, configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    }, state);
  await seen("hidden");
  const hidden = await sessions();
  assert.equal(hidden.length, 1, hidden.join("\n"));
  assert.match(hidden[0], /^session chase GamePlay_ios Mice /);
  await seen("visible");
  await sleep(1000);
  await page.evaluate(() => dispatchEvent(new Event("pagehide")));
  const closed = await sessions();
  assert.equal(closed.length, 1, closed.join("\n"));
  assert.notEqual(closed[0], hidden[0], "the play went on after it was shown again");
  await close(session, "hidden play");
  await context.close();
});

// What a phone fetches for the game on a first visit, with the host serving the build's compressed copies.
const DOWNLOAD_BOUND = 600 * 1000;

test("served compressed, the page's first download stays within its bound", async () => {
  const host = await serve(DIST, "127.0.0.1", 0, { compress: true });
  const url = `http://127.0.0.1:${host.address().port}/`;
  const context = await chromium.createBrowserContext();
  const { page, log } = await phonePage(context);
  try {
    await page.setCacheEnabled(false);
    const cdp = await page.createCDPSession();
    await cdp.send("Network.enable");
    const files = {};
    cdp.on("Network.responseReceived", (e) => {
      const name = e.response.url.replace(url, "").replace(/\?.*/, "") || "index.html";
      const header = Object.keys(e.response.headers).find((h) => h.toLowerCase() === "content-encoding");
      files[e.requestId] = { name, encoding: header ? e.response.headers[header] : "none" };
    });
    cdp.on("Network.loadingFinished", (e) => {
      if (files[e.requestId]) files[e.requestId].bytes = e.encodedDataLength;
    });
    await page.goto(`${url}?nosw`, { waitUntil: "load" });
    await page.waitForFunction(() => globalThis.pounceFirstFrameAt !== undefined, { timeout: 15000 });
    await sleep(500);
    const fetched = Object.values(files);
    const byName = Object.fromEntries(fetched.map((f) => [f.name, f]));
    for (const name of ["index.html", "pounce.js", "pounce.wasm", "pounce.data"])
      assert.equal(byName[name]?.encoding, "br", `${name}: ${JSON.stringify(byName[name])}`);
    const total = fetched.reduce((sum, f) => sum + (f.bytes || 0), 0);
    console.log(`${MODE}: the page fetched ${total} bytes in ${fetched.length} files`);
    assert.ok(total <= DOWNLOAD_BOUND, `the page fetched ${total} bytes: ${JSON.stringify(fetched)}`);
  } finally {
    host.close();
    await close({ page, log }, "compressed download");
    await closeContext(context);
  }
});

test("the page starts offline on a second visit", async () => {
  const first = await open("trace");
  await first.page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await first.page.waitForFunction(() => navigator.serviceWorker.controller !== null || true);
  await sleep(1000);
  await close(first, "online visit");
  const { page, log } = await phonePage(chromium);
  await page.setOfflineMode(true);
  await page.goto(`${base}?trace`, { waitUntil: "load" });
  await page.waitForFunction(() => globalThis.pounceFirstFrameAt !== undefined, { timeout: 15000 });
  await waitForLine(log, /^\d+ scene main_ios$/);
  await page.close();
});

// DIST copied into `folder` as another build: a mark in its code, and its own worker. The mark in
// its page comes after, as from a host that rewrites pages. `stale` puts that file of DIST back,
// as a host that serves a mix of two builds does.
function anotherBuild(folder, mark, stale) {
  fs.cpSync(DIST, folder, { recursive: true });
  fs.appendFileSync(path.join(folder, "pounce.js"), `\n// ${mark}\n`);
  execFileSync(path.join(ROOT, "scripts/web/write-worker.sh"), [folder]);
  fs.appendFileSync(path.join(folder, "index.html"), `<!-- ${mark} -->\n`);
  if (stale) fs.copyFileSync(path.join(DIST, stale), path.join(folder, stale));
  return folder;
}

// The worker's caches: for each, the ends of the page (as "./" and as index.html) and of the code.
function cached(page) {
  return page.evaluate(async () => {
    const found = {};
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      const end = async (file) => {
        const hit = await cache.match(file);
        return hit ? (await hit.text()).slice(-32) : null;
      };
      found[name] = { page: await end("./"), index: await end("index.html"), code: await end("pounce.js") };
    }
    return found;
  });
}

test("a new build comes past the HTTP cache, whole, and an untouched page shows it at once", async () => {
  const next = anotherBuild(path.join(scratch, "next"), "build next");
  const mixed = anotherBuild(path.join(scratch, "mixed"), "build mixed", "pounce.js");
  // A host of its own, a common one's caching: another origin, so another worker.
  const host = await serve(DIST, "127.0.0.1", 0, { cacheControl: "max-age=600" });
  const url = `http://127.0.0.1:${host.address().port}/`;
  const context = await chromium.createBrowserContext();
  const { page, log } = await phonePage(context);
  try {
    await page.goto(url, { waitUntil: "load" });
    await until(() => page.evaluate(() => navigator.serviceWorker.controller !== null), "the worker to take the page");
    host.setRoot(next);
    // The old build starts from the old worker's cache; the new worker replaces it and the page reloads.
    await page.goto(url, { waitUntil: "load" });
    const onPage = () => page.content().then((html) => html.includes("<!-- build next -->"), () => false);
    await until(onPage, "the new build on the page", 30000);
    const kept = await cached(page);
    const names = Object.keys(kept);
    assert.equal(names.length, 1, JSON.stringify(kept));
    for (const [what, end] of Object.entries(kept[names[0]]))
      assert.ok(end && end.includes("build next"), `the cached ${what} is not the new build's: ${JSON.stringify(end)}`);

    // Files of two builds: the worker refuses them and the page keeps its build.
    host.setRoot(mixed);
    const state = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      const found = new Promise((resolve) =>
        registration.addEventListener("updatefound", () => resolve(registration.installing), { once: true }));
      await registration.update();
      const worker = await Promise.race([found, new Promise((resolve) => setTimeout(() => resolve(null), 10000))]);
      if (!worker) return "no new worker";
      await new Promise((resolve) => {
        const settled = () => (worker.state === "redundant" || worker.state === "activated") && resolve();
        worker.addEventListener("statechange", settled);
        settled();
      });
      return worker.state;
    });
    assert.equal(state, "redundant");
    assert.deepEqual(await cached(page), kept);
  } finally {
    // The host first: left open, it keeps the test runner from ever ending.
    host.close();
    await close({ page, log }, "new build");
    await closeContext(context);
  }
});

test("served compressed as a host serves it, the page starts behind its start screen and then shows the game", async () => {
  const host = await serve(DIST, "127.0.0.1", 0, { compress: true });
  const url = `http://127.0.0.1:${host.address().port}/`;
  const { page, log } = await phonePage(chromium);
  const encodings = {};
  const asked = {};
  page.on("request", (r) => {
    const name = new URL(r.url()).pathname.slice(1);
    asked[name] = (asked[name] || 0) + 1;
  });
  page.on("response", (r) => {
    const name = new URL(r.url()).pathname.slice(1);
    encodings[name] = { encoding: r.headers()["content-encoding"], type: r.headers()["content-type"] };
  });
  try {
    // What the page paints first: its start screen, before the game's code has arrived.
    await page.evaluateOnNewDocument(() => {
      globalThis.pounceLargestPaints = [];
      new PerformanceObserver((list) => {
        for (const e of list.getEntries()) globalThis.pounceLargestPaints.push(e.element && e.element.parentElement && e.element.parentElement.id);
      }).observe({ type: "largest-contentful-paint", buffered: true });
    });
    await page.goto(`${url}?trace&nosw`, { waitUntil: "load" });
    await page.waitForFunction(() => globalThis.pounceFirstFrameAt !== undefined, { timeout: 15000 });
    await waitForLine(log, /^\d+ scene main_ios$/);
    assert.deepEqual(encodings["pounce.wasm"], { encoding: "br", type: "application/wasm" });
    assert.equal(encodings["pounce.data"].encoding, "br");
    assert.equal(encodings["pounce.js"].encoding, "br");
    const start = await page.evaluate(() => ({ hidden: document.getElementById("splash").hidden, paints: globalThis.pounceLargestPaints }));
    assert.equal(start.hidden, true, "the start screen is put away with the first frame");
    assert.deepEqual(start.paints, ["splash"]);
    // The game's code and data asked for once: what the page asks for ahead is what the game uses.
    assert.deepEqual([asked["pounce.wasm"], asked["pounce.data"]], [1, 1], JSON.stringify(asked));
  } finally {
    host.close();
    await close({ page, log }, "compressed");
  }
});

test("a home screen finds the icons it asks for: round ones to show as they are, full bleed ones to cut", async () => {
  const { page, log } = await phonePage(chromium);
  await page.goto(`${base}?nosw`, { waitUntil: "domcontentloaded" });
  const found = await page.evaluate(async () => {
    const bytes = async (href) => Array.from(new Uint8Array(await (await fetch(href)).arrayBuffer()));
    const manifest = await (await fetch(document.querySelector("link[rel=manifest]").href)).json();
    const icons = [];
    for (const icon of manifest.icons) icons.push({ ...icon, png: await bytes(icon.src) });
    const touch = document.querySelector("link[rel=apple-touch-icon]").getAttribute("href");
    return { manifest, icons, touch, description: document.querySelector("meta[name=description]")?.content };
  });
  await close({ page, log }, "icons");
  assert.ok(found.description && found.description.length > 20, "the page says what it is in a description");
  assert.ok(found.icons.some((i) => i.purpose === "maskable" && i.sizes === "512x512"), "a maskable icon of 512");
  assert.ok(found.icons.some((i) => i.purpose === "any" && i.sizes === "512x512"), "an icon of 512 to show as it is");
  for (const icon of found.icons) {
    const png = decodePng(Buffer.from(icon.png));
    assert.equal(`${png.width}x${png.height}`, icon.sizes, icon.src);
    const corner = png.rgba.subarray(0, 4);
    if (icon.purpose === "maskable") {
      // Full bleed: what a home screen cuts away is ground, never a clear corner.
      assert.equal(corner[3], 255, `${icon.src}: a maskable icon has no clear corner`);
    } else {
      assert.equal(corner[3], 0, `${icon.src}: an icon shown as it is keeps its corners clear`);
    }
  }
  // The phone's home screen rounds the corners itself: a full bleed icon.
  assert.ok(found.icons.some((i) => i.purpose === "maskable" && i.src === found.touch), `apple-touch-icon ${found.touch}`);
});

test("a file from the game goes to the share sheet where files can be shared, else it downloads", async () => {
  const session = await open();
  const { page } = session;
  const shared = await page.evaluate(async () => {
    const calls = [];
    navigator.canShare = (data) => Boolean(data.files) && data.files.length === 1;
    navigator.share = async (data) => {
      const file = data.files[0];
      calls.push({ name: file.name, type: file.type, size: file.size });
    };
    await globalThis.pounceShare("pounce-catch-log.png", "image/png", new Uint8Array([137, 80, 78, 71]));
    return calls;
  });
  assert.deepEqual(shared, [{ name: "pounce-catch-log.png", type: "image/png", size: 4 }]);
  const downloaded = await page.evaluate(async () => {
    // A sheet the owner closes is no failure: nothing downloads then.
    navigator.share = async () => { throw new DOMException("closed", "AbortError"); };
    const links = [];
    const click = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function () { links.push({ name: this.download, url: this.href.slice(0, 5) }); };
    await globalThis.pounceShare("pounce-catch-log.png", "image/png", new Uint8Array([1]));
    const afterClosing = links.length;
    navigator.canShare = undefined;
    await globalThis.pounceShare("pounce-catch-log.png", "image/png", new Uint8Array([1, 2, 3]));
    HTMLAnchorElement.prototype.click = click;
    return { afterClosing, links };
  });
  assert.equal(downloaded.afterClosing, 0);
  assert.deepEqual(downloaded.links, [{ name: "pounce-catch-log.png", url: "blob:" }]);

  // The catch log's screen, over a play kept in the browser's storage, hands its picture to the page.
  await page.evaluate(() =>
    localStorage.setItem("pounce.document.catch_log", "catch_log 1\nheat 12 20 5:3\nsession chase GamePlay_ios Mice 60000 9 6 0\n"));
  try {
    await page.reload({ waitUntil: "load" });
    await page.waitForFunction(() => globalThis.pounceFirstFrameAt !== undefined);
    await page.evaluate(() => {
      globalThis.pounceShared = [];
      globalThis.pounceShare = (name, type, bytes) => globalThis.pounceShared.push({ name, type, head: Array.from(bytes.slice(0, 4)) });
    });
    await touchNode(session, "btn_info");
    await until(() => shown(session, "btn_catch_log"), "the info panel");
    // Once the panel has come to rest.
    await sleep(700);
    await touchNode(session, "btn_catch_log");
    await until(() => shown(session, "log_page_chart"), "the catch log's first page");
    await touchNode(session, "btn_log_share");
    const picture = await until(() => session.page.evaluate(() => globalThis.pounceShared[0]), "the log's picture handed on");
    assert.deepEqual(picture, { name: "pounce-catch-log.png", type: "image/png", head: [137, 80, 78, 71] });
  } finally {
    await page.evaluate(() => localStorage.removeItem("pounce.document.catch_log"));
  }
  await close(session, "sharing");
});

test("no console error and no failed request on the way", () => {
  assert.deepEqual(problems, []);
});
