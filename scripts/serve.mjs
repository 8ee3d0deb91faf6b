// SPDX-License-Identifier: MIT
// A plain static file server for the browser build's page, on 127.0.0.1 only: each file as it
// lies in the folder, with its type and length and nothing else (no compression, no caching or
// isolation headers), as any static server sends it. scripts/play web serves the page with it,
// and the page's tests and benchmark serve it the same way.
// Usage: node scripts/serve.mjs FOLDER [PORT]   (PORT 0 or none: a free one)
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, resolve, sep } from "node:path";
import { pathToFileURL } from "node:url";

/** @type {Record<string, string>} */
const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".jpg": "image/jpeg",
  ".svg": "image/svg+xml",
  ".ico": "image/vnd.microsoft.icon",
  ".txt": "text/plain; charset=utf-8",
};

// The file a request's path names inside the folder, a folder's index.html for a folder, "folder"
// for a folder named without its closing slash, or nothing for a path that leaves the folder.
async function FileFor(/** @type {string} */ folder, /** @type {string} */ pathname) {
  let path;
  try {
    path = decodeURIComponent(pathname);
  } catch {
    return undefined;
  }
  const file = resolve(folder, "." + path);
  if (file !== folder && !file.startsWith(folder + sep)) return undefined;
  const found = await stat(file).catch(() => undefined);
  if (found?.isDirectory()) return path.endsWith("/") ? join(file, "index.html") : "folder";
  return found?.isFile() ? file : undefined;
}

// Serves FOLDER until close(); `requests` lists each answered request as { path, status, bytes }
// (the bytes of the body sent), for tests and the benchmark to count what a page load took.
export async function Serve(/** @type {string} */ folder, { port = 0 } = {}) {
  const root = resolve(folder);
  /** @type {{ path: string, status: number, bytes: number }[]} */
  const requests = [];
  const server = createServer(async (request, answer) => {
    const { pathname } = new URL(request.url ?? "/", "http://127.0.0.1");
    /** @type {(status: number, body?: Uint8Array, headers?: Record<string, string>) => void} */
    const answered = (status, body = Buffer.alloc(0), headers = {}) => {
      requests.push({ path: pathname, status, bytes: request.method === "HEAD" ? 0 : body.length });
      answer.writeHead(status, { "Content-Length": body.length, ...headers });
      answer.end(request.method === "HEAD" ? undefined : body);
    };
    if (request.method !== "GET" && request.method !== "HEAD") {
      answered(405, Buffer.alloc(0), { Allow: "GET, HEAD" });
      return;
    }
    const file = await FileFor(root, pathname);
    if (file === "folder") {
      answered(301, Buffer.alloc(0), { Location: pathname + "/" });
      return;
    }
    const body = file && (await readFile(file).catch(() => undefined));
    if (!body) {
      answered(404, Buffer.from("Not found\n"), { "Content-Type": types[".txt"] });
      return;
    }
    answered(200, body, { "Content-Type": types[extname(file)] ?? "application/octet-stream" });
  });
  await new Promise((listening, failed) => {
    server.once("error", failed);
    server.listen(port, "127.0.0.1", () => listening(undefined));
  });
  const address = server.address();
  const url = `http://127.0.0.1:${typeof address === "object" && address ? address.port : port}/`;
  return {
    url,
    requests,
    close: () => {
      server.closeAllConnections?.();
      return new Promise((closed) => server.close(() => closed(undefined)));
    },
  };
}

if (process.argv[1] && import.meta.url === pathToFileURL(resolve(process.argv[1])).href) {
  const [folder, port = "0"] = process.argv.slice(2);
  if (!folder || !/^\d+$/.test(port)) {
    console.error("serve: usage: node scripts/serve.mjs FOLDER [PORT]");
    process.exit(2);
  }
  if (!(await stat(folder).catch(() => undefined))?.isDirectory()) {
    console.error(`serve: ${folder} is no folder`);
    process.exit(1);
  }
  const { url } = await Serve(folder, { port: Number(port) });
  console.log(url);
  console.error("serve: serving until Ctrl+C");
}
