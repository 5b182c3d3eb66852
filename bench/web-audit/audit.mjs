// The page's audit as a web developer runs it: Lighthouse's mobile run (its phone and its default
// throttling: slow 4G and a 4x slower CPU, simulated) in Debian's chromium, the page served
// compressed as a web host serves it; then the game's first frame measured in the same browser with
// the network and the CPU really throttled, ROUNDS loads each, every load in a fresh context with
// the cache off.
// Usage: node audit.mjs [DIST=../../build-web/dist] [ROUNDS=5]; with $OUT set, the figures as JSON
// there; with $REPORT set, Lighthouse's whole report (JSON, for its viewer) there.
import fs from "node:fs";
import path from "node:path";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import * as chromeLauncher from "chrome-launcher";
import lighthouse from "lighthouse";
import puppeteer, { PredefinedNetworkConditions } from "puppeteer-core";

const here = path.dirname(fileURLToPath(import.meta.url));
// The page's tests' server: it has no packages of its own to install.
const { serve } = createRequire(import.meta.url)("../../tests/web/static_server.js");

const DIST = path.resolve(process.argv[2] || path.join(here, "../../build-web/dist"));
const ROUNDS = Number(process.argv[3] || 5);
const CATEGORIES = ["performance", "pwa", "best-practices", "seo", "accessibility"];
const METRICS = {
  "total-blocking-time": "TBT",
  "largest-contentful-paint": "LCP",
  "first-contentful-paint": "FCP",
  "speed-index": "speed index",
  "cumulative-layout-shift": "CLS",
  "total-byte-weight": "transfer",
};
// The phone of the page's tests; the first frame is the game's own mark of its first frame drawn.
const PHONE = {
  viewport: { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  userAgent:
    "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36",
};
const THROTTLES = [
  { name: "unthrottled", network: null, cpu: 1 },
  { name: "4G, 4x slower CPU", network: PredefinedNetworkConditions["Fast 4G"], cpu: 4 },
  { name: "slow 4G, 4x slower CPU", network: PredefinedNetworkConditions["Slow 4G"], cpu: 4 },
];

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

async function audit(url, port) {
  const result = await lighthouse(url, { port, output: "json", logLevel: "error", onlyCategories: CATEGORIES });
  if (process.env.REPORT) fs.writeFileSync(process.env.REPORT, result.report);
  const { categories, audits } = result.lhr;
  const scores = Object.fromEntries(CATEGORIES.map((c) => [c, Math.round(categories[c].score * 100)]));
  const metrics = Object.fromEntries(Object.keys(METRICS).map((id) => [id, audits[id].numericValue]));
  // Every audit of the scored categories that did not pass, as the report lists them.
  const failing = [];
  for (const c of CATEGORIES)
    for (const ref of categories[c].auditRefs) {
      const a = audits[ref.id];
      if (ref.weight > 0 && a.score !== null && a.score < 1) failing.push({ category: c, id: a.id, title: a.title, value: a.displayValue || "" });
    }
  if (result.lhr.runtimeError) failing.push({ category: "run", id: result.lhr.runtimeError.code, title: result.lhr.runtimeError.message });
  return { version: result.lhr.lighthouseVersion, scores, metrics, failing };
}

async function firstFrame(browser, url, throttle) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setUserAgent(PHONE.userAgent);
    await page.setViewport(PHONE.viewport);
    await page.setCacheEnabled(false);
    if (throttle.network) await page.emulateNetworkConditions(throttle.network);
    await page.emulateCPUThrottling(throttle.cpu);
    await page.goto(url, { waitUntil: "load", timeout: 120000 });
    await page.waitForFunction(() => globalThis.pounceFirstFrameAt !== undefined, { timeout: 120000 });
    return await page.evaluate(() => globalThis.pounceFirstFrameAt);
  } finally {
    await context.close();
  }
}

const server = await serve(DIST, "127.0.0.1", 0, { compress: true });
const base = `http://127.0.0.1:${server.address().port}/`;
// The server packs each file at its first request, which takes seconds for the game's code: done
// before the audit, whose trace would count them as the page's own time.
for (const name of fs.readdirSync(DIST))
  for (const encoding of ["br", "gzip"]) await (await fetch(base + name, { headers: { "Accept-Encoding": encoding } })).arrayBuffer();
const flags = ["--headless=new", "--disable-gpu", "--enable-unsafe-swiftshader", "--no-first-run", "--disable-quic"];
// Chromium's sandbox refuses to start as root; anyone else keeps it.
if (process.getuid?.() === 0) flags.push("--no-sandbox");
const chrome = await chromeLauncher.launch({ chromePath: process.env.CHROMIUM || "/usr/bin/chromium", chromeFlags: flags });
try {
  const report = await audit(base, chrome.port);
  console.log(`Lighthouse ${report.version}, mobile, ${DIST} served compressed`);
  console.log(CATEGORIES.map((c) => `${c} ${report.scores[c]}`).join(", "));
  const shown = (id, v) => (id === "cumulative-layout-shift" ? v.toFixed(3) : id === "total-byte-weight" ? `${Math.round(v / 1024)} KB` : `${Math.round(v)} ms`);
  console.log(Object.entries(METRICS).map(([id, name]) => `${name} ${shown(id, report.metrics[id])}`).join(", "));
  for (const f of report.failing) console.log(`  not passed (${f.category}): ${f.title}${f.value ? ` — ${f.value}` : ""}`);

  const browser = await puppeteer.connect({ browserURL: `http://127.0.0.1:${chrome.port}`, defaultViewport: null });
  report.first_frame_ms = {};
  for (const throttle of THROTTLES) {
    const times = [];
    for (let r = 0; r < ROUNDS; ++r) times.push(await firstFrame(browser, base + "?nosw", throttle));
    report.first_frame_ms[throttle.name] = times;
    console.log(`first frame, ${throttle.name}: median ${Math.round(median(times))} ms (${times.map(Math.round).join(", ")})`);
  }
  browser.disconnect();
  if (process.env.OUT) fs.writeFileSync(process.env.OUT, JSON.stringify(report, null, 1) + "\n");
} finally {
  await chrome.kill();
  server.close();
}
