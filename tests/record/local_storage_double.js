// SPDX-License-Identifier: MIT
// The browser's local storage under Node, as the store's tests set it up: the items it holds,
// and what it refuses (the name of the exception that reading localStorage itself, or its
// setItem, throws).
globalThis.storageDouble = { items: new Map(), refuseAll: "", refuseSet: "" };
Object.defineProperty(globalThis, "localStorage", {
  configurable: true,
  get() {
    const double = globalThis.storageDouble;
    if (double.refuseAll) throw new DOMException("refused", double.refuseAll);
    return {
      getItem: (key) => (double.items.has(key) ? double.items.get(key) : null),
      setItem: (key, value) => {
        if (double.refuseSet) throw new DOMException("refused", double.refuseSet);
        double.items.set(key, String(value));
      },
    };
  },
});
