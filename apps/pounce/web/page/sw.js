"use strict";
// Keeps the page's files so the game starts offline after the first visit. Every build names its
// cache after a digest of its files, so a new build installs beside the old one and replaces it.
const CACHE = "pounce-@VERSION@";
// "./" is kept as index.html.
const FILES = [@FILES@];
// The game's code, module and data, which work only from one build (the code finds the data and
// the module's functions by that build's layout), and a digest of them in this order.
const GAME = [@GAME_FILES@];
const GAME_DIGEST = "@GAME_DIGEST@";

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, "0")).join("");
}

// Every file from the server itself: an HTTP cache on the way may still hold the last build's for a
// while. They are kept only if the game's files are this build's; a mix of two builds would not
// start, so the install fails and the browser tries again at a later visit. The page's other
// files are not checked: a host may rewrite a page, which does no harm.
async function fetchBuild() {
  const files = await Promise.all(FILES.map(async (name) => {
    const response = await fetch(name, { cache: "reload" });
    if (!response.ok) throw new Error(`${name}: HTTP ${response.status}`);
    const kept = response.clone();
    return { name, kept, body: await response.arrayBuffer() };
  }));
  const game = GAME.map((name) => new Uint8Array(files.find((f) => f.name === name).body));
  const all = new Uint8Array(game.reduce((sum, body) => sum + body.byteLength, 0));
  let at = 0;
  for (const body of game) {
    all.set(body, at);
    at += body.byteLength;
  }
  const digest = hex(await crypto.subtle.digest("SHA-256", all)).slice(0, GAME_DIGEST.length);
  if (digest !== GAME_DIGEST) throw new Error("the server's game files are not all of one build");
  return files;
}

async function install() {
  const files = await fetchBuild();
  const cache = await caches.open(CACHE);
  const page = files.find((f) => f.name === "index.html").kept;
  await Promise.all([cache.put("./", page.clone()), ...files.map((f) => cache.put(f.name, f.kept))]);
}

self.addEventListener("install", (event) => {
  event.waitUntil(install().then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("pounce-") && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
