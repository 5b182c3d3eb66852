"use strict";
// Debian's chromium under puppeteer-core, headless, with a fresh profile each launch, and a phone
// to emulate: 360x640 CSS pixels at ratio 3 (or another size and ratio), touch, an Android user agent.
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const puppeteer = require("puppeteer-core");

const PHONE = {
  viewport: { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  userAgent:
    "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36",
};

// `webgl` false starts the browser without WebGL, as a blocked GPU or a hardened browser is: the
// game then draws through the canvas's 2D context. `ratio` is the screen's device pixel ratio: an
// emulated one alone leaves the browser's count of device pixels at one a CSS pixel.
async function launch(profile, { webgl = true, ratio = PHONE.viewport.deviceScaleFactor } = {}) {
  const userDataDir = profile || fs.mkdtempSync(path.join(os.tmpdir(), "pounce-chromium-"));
  const args = [
    "--headless=new",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--autoplay-policy=no-user-gesture-required",
    `--user-data-dir=${userDataDir}`,
  ];
  args.push(`--force-device-scale-factor=${ratio}`);
  if (!webgl) args.push("--disable-webgl");
  // Chromium's sandbox refuses to start as root; anyone else keeps it.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args,
    defaultViewport: null,
  });
  return { browser, userDataDir };
}

// The browser's own notice when it delivered a touch as not cancelable (it does so while the
// page's main thread is busy). Nothing is lost: touch-action: none keeps the page from scrolling.
const UNCANCELABLE_TOUCH = /^Ignored attempt to cancel a touch\w+ event with cancelable=false/;

// A page dressed as the phone (or as one of another size and ratio), collecting console lines,
// errors and failed requests.
async function phonePage(browser, screen = {}) {
  const page = await browser.newPage();
  await page.setUserAgent(PHONE.userAgent);
  await page.setViewport({ ...PHONE.viewport, ...screen });
  const log = { lines: [], errors: [], failed: [] };
  page.on("console", (m) => {
    log.lines.push(m.text());
    if (m.type() === "error" && !UNCANCELABLE_TOUCH.test(m.text())) log.errors.push(m.text());
  });
  page.on("pageerror", (e) => log.errors.push(String(e.stack || e)));
  page.on("requestfailed", (r) => log.failed.push(`${r.url()} ${r.failure()?.errorText}`));
  page.on("response", (r) => {
    if (r.status() >= 400) log.failed.push(`${r.url()} ${r.status()}`);
  });
  return { page, log };
}

module.exports = { launch, phonePage, PHONE };
