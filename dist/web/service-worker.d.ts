// SPDX-License-Identifier: MIT
// What dist/web/offline.mjs puts before the service worker's source.
declare const kVersion: string;
declare const kFiles: Record<string, { integrity: string; install: boolean }>;
