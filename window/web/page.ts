// SPDX-License-Identifier: MIT
// The page's own script: it draws what the program (main_window.cpp) tells it, hands the
// program the page's events, loads the card faces, and says in German what failed to load. It
// decides nothing of the game: every key, click and tick goes to the program's controller.

// Its names stay its own: the program's loader fills the global scope with many.
namespace Quintel {
    // The program as emscripten's loader makes it, with the functions that main.cpp exports.
    export interface Program {
        page: Page;
        onAbort: (what: unknown) => void;
        _Button1Click(): void;
        _Button2Click(): void;
        _Timer1Timer(): void;
        _quintel_first_frame(): void;
        _quintel_posted(): void;
        _quintel_report_closed(): void;
        _quintel_side_window_closed(): void;
        _quintel_activated(active: boolean): void;
        _quintel_key(key: number, modified: boolean, repeated: boolean, where: number): number;
        _quintel_mouse(pressed: boolean, mainButton: boolean, x: number, y: number): void;
    }

    // A page beside the main window, as the program describes it (page_json.cpp).
    interface PageColumn {
        width: number;
        right: boolean;
    }
    interface PageRow {
        cells: string[];
        line: string;
        marked: boolean;
        description: string;
    }
    interface PageTable {
        columns: PageColumn[];
        gap: number;
        inset: number;
        rowHeight: number;
        rowGap: number;
        headed: boolean;
        rows: PageRow[];
        room: number;
    }
    interface PageBlock {
        kind: "heading" | "line" | "paragraphs" | "table";
        gap: number;
        text: string;
        bold: boolean;
        announced: boolean;
        table: PageTable | null;
    }
    interface SidePage {
        title: string;
        close: string;
        margin: number;
        width: number;
        wrap: number;
        step: number;
        blocks: PageBlock[];
    }

    // The card faces of one size as their file holds them (faces.h): the JPEG header they share,
    // the rest of each by card - 1, and each one's picture address once it has been made.
    interface Faces {
        head: Uint8Array;
        rests: Uint8Array[];
        addresses: string[];
    }

    // The keys the window answers, by the browser's names, with the controller's codes of them:
    // "name:code" pairs, as the page's data-digits and data-keys hold them.
    function KeyCodes(pairs: string | undefined): Map<string, number> {
        return new Map((pairs ?? "").split(" ").map((pair) => {
            const [name, code] = pair.split(":");
            return [name, Number(code)] as [string, number];
        }));
    }

    // A picture's address that holds the picture itself: an image takes it at once, with no
    // request and no round trip to the browser's store of blobs, which a blob's address takes.
    function JpegAddress(...parts: Uint8Array[]): string {
        let text = "";
        for (const part of parts) {
            for (let at = 0; at < part.length; at += 0x2000) {
                text += String.fromCharCode(...part.subarray(at, at + 0x2000));
            }
        }
        return `data:image/jpeg;base64,${btoa(text)}`;
    }

    function ById<T extends HTMLElement = HTMLElement>(id: string): T {
        const element = document.getElementById(id);
        if (!element) throw new Error(`the page has no element ${id}`);
        return element as T;
    }

    function Make<K extends keyof HTMLElementTagNameMap>(
        tag: K,
        className: string,
        text = "",
    ): HTMLElementTagNameMap[K] {
        const element = document.createElement(tag);
        if (className) element.className = className;
        if (text) element.textContent = text;
        return element;
    }

    // What a page drawn again writes only where it changed: an element's text, its class, one of
    // its styles (given as the browser gives it back).
    function Write(element: HTMLElement, text: string): void {
        if (element.textContent !== text) element.textContent = text;
    }
    function Classed(element: HTMLElement, className: string): void {
        if (element.className !== className) element.className = className;
    }
    type Style = "padding" | "width" | "height" | "marginTop" | "rowGap" | "columnGap" |
        "gridTemplateColumns";
    function Styled(element: HTMLElement, name: Style, value: string): void {
        if (element.style[name] !== value) element.style[name] = value;
    }

    // The `count` children of `parent`: each the one `made` gives for its place, given the one
    // shown there (kept, or new in its stead), and then `filled`. Says whether any was replaced.
    function Kept(
        parent: HTMLElement,
        count: number,
        made: (i: number, shown: HTMLElement | undefined) => HTMLElement,
        filled: (element: HTMLElement, i: number) => void,
    ): boolean {
        const shown = Array.from(parent.children) as HTMLElement[];
        let changed = shown.length > count;
        for (let i = 0; i < count; ++i) {
            const element = made(i, shown[i]);
            filled(element, i);
            if (element === shown[i]) continue;
            changed = true;
            if (shown[i]) shown[i].replaceWith(element);
            else parent.append(element);
        }
        for (const extra of shown.slice(count)) extra.remove();
        return changed;
    }

    export class Page {
        private readonly form = ById("Form1");
        private readonly report = ById<HTMLDialogElement>("Report");
        private readonly panels = [ById("Rules"), ById("Analysis")];
        private program: Program | null = null;
        private timer = 0;
        private kept: string | null = null; // the main window's control that had the focus last
        private active = true; // the main window has the keys
        private opened = 0; // how many panels were opened, for their order beside the window
        private faces: (Faces | null)[] = [null, null]; // at 1x and at 2x, once loaded
        private scale = 0; // the faces' size that the screen asks for: 0 at 1x, 1 at 2x
        private reporting = false; // a report is open, and the program not yet told of its end
        private owning = false; // the frames' contents are to be found anew
        private readonly measure = document.createElement("canvas").getContext("2d")!;
        private fonts: string[] = []; // the window's font for the canvas, and in bold
        private bold: boolean | null = null; // which of them the canvas has
        private readonly widths = new Map<string, number>(); // by "r" or "b" and the text
        private readonly scrolled = new Map<HTMLElement, number>(); // each panel's page, down
        // The digits by their place on the keyboard, the other keys by what they mean.
        private readonly digits = KeyCodes(this.form.dataset.digits);
        private readonly keys = KeyCodes(this.form.dataset.keys);

        constructor() {
            this.form.addEventListener("mousedown", (event) => this.Mouse(event, true));
            document.addEventListener("mouseup", (event) => this.Mouse(event, false));
            document.addEventListener("keydown", (event) => this.Key(event));
            document.addEventListener("focusin", (event) => this.FocusMoved(event.target));
            document.addEventListener("focusout", () => queueMicrotask(() => this.FocusMoved(null)));
            window.addEventListener("blur", () => this.FocusMoved(null));
            window.addEventListener("focus", () => this.FocusMoved(null));
            for (const id of ["Button1", "Button2"]) {
                ById(id).addEventListener("click", () => {
                    if (!this.program) return;
                    if (id === "Button1") this.program._Button1Click();
                    else this.program._Button2Click();
                });
            }
            // The program hears of it as the report is closed, by OK or by Esc: the dialog's
            // own close event comes a task later, after a key that may already follow it.
            this.report.addEventListener("cancel", (event) => {
                event.preventDefault();
                this.CloseReport();
            });
            this.report.addEventListener("close", () => this.CloseReport());
            ById("ReportOK").addEventListener("click", () => this.CloseReport());
            this.panels.forEach((panel, i) => {
                const view = panel.querySelector<HTMLElement>(".page")!;
                view.addEventListener("scroll", () => this.scrolled.set(view, view.scrollTop),
                    { passive: true });
                panel.querySelector("button")?.addEventListener("click", () => {
                    this.closePanel(panel.id);
                    this.program?._quintel_side_window_closed();
                });
            });
            this.Own();
            this.LoadFaces();
        }

        // From the program.
        Start(program: Program): void {
            this.program = program;
        }
        ready(): void {
            // The first frame is on the screen once the one after it is being made.
            // The window has the keys from the start, where the page has them.
            requestAnimationFrame(() => setTimeout(() => {
                this.program?._quintel_first_frame();
                if (this.active) this.program?._quintel_activated(true);
            }));
        }
        showCard(n: number, left: number, top: number, visible: boolean): void {
            const image = ById<HTMLImageElement>(`Image${n}`);
            image.style.left = `${left}px`;
            image.style.top = `${top}px`;
            image.hidden = !visible;
            if (visible) this.ShowFace(image, n);
            this.Own();
        }
        setText(id: string, text: string): void {
            ById(id).textContent = text;
        }
        setEnabled(id: string, enabled: boolean): void {
            ById<HTMLButtonElement | HTMLInputElement>(id).disabled = !enabled;
        }
        setShown(id: string, shown: boolean): void {
            ById(id).hidden = !shown;
        }
        isChecked(id: string): boolean {
            return ById<HTMLInputElement>(id).checked;
        }
        uncheck(id: string): void {
            ById<HTMLInputElement>(id).checked = false;
        }
        hasFocus(id: string): boolean {
            return this.Focused() === id;
        }
        // None: the window itself has the keys. Where the program puts the focus, the page stays
        // where the player scrolled it, and is not laid out anew at every event to find out.
        focus(id: string): void {
            (id ? ById(id) : this.form).focus({ preventScroll: true });
        }
        click(id: string): void {
            ById(id).click();
        }
        startTimer(interval: number): void {
            this.stopTimer();
            this.timer = setInterval(() => this.program?._Timer1Timer(), interval);
        }
        stopTimer(): void {
            clearInterval(this.timer);
            this.timer = 0;
        }
        openReport(message: string, explanation: string): void {
            ById("ReportMessage").textContent = message;
            const below = ById("ReportExplanation");
            below.textContent = explanation;
            below.hidden = explanation === "";
            this.report.showModal();
            ById("ReportOK").focus();
            this.reporting = true;
        }
        panelOpen(id: string): boolean {
            return !ById(id).hidden;
        }
        showPanel(id: string, page: SidePage): void {
            const panel = ById(id);
            if (panel.hidden) {
                panel.style.order = String(++this.opened);
                panel.hidden = false;
            }
            this.Draw(panel, page);
        }
        closePanel(id: string): void {
            const panel = ById(id);
            if (panel.hidden) return;
            const hadKeys = panel.contains(document.activeElement);
            panel.hidden = true;
            this.scrolled.delete(panel.querySelector<HTMLElement>(".page")!);
            if (hadKeys) this.FocusMoved(null);
        }
        pageMetric(id: string, across: boolean, what: number): number {
            const view = ById(id).querySelector<HTMLElement>(".page")!;
            const metrics = across
                ? [view.scrollLeft, view.clientWidth, view.scrollWidth]
                : [view.scrollTop, view.clientHeight, view.scrollHeight];
            return Math.round(metrics[what]);
        }
        pageScroll(id: string, across: boolean, to: number): void {
            const view = ById(id).querySelector<HTMLElement>(".page")!;
            if (across) {
                view.scrollLeft = to;
            } else {
                view.scrollTop = to;
                this.scrolled.set(view, view.scrollTop);
            }
        }
        describe(id: string, description: string): void {
            const control = ById(id);
            if (description) control.setAttribute("aria-description", description);
            else control.removeAttribute("aria-description");
        }
        // A page's texts come back at every page drawn, and the window's font never changes:
        // each text is measured once, in a font given to the canvas once.
        textWidth(text: string, bold: boolean): number {
            const key = `${bold ? "b" : "r"}${text}`;
            const known = this.widths.get(key);
            if (known !== undefined) return known;
            if (this.fonts.length === 0) {
                const style = getComputedStyle(this.form);
                const font = `${style.fontSize} ${style.fontFamily}`;
                this.fonts = [font, `bold ${font}`];
            }
            if (this.bold !== bold) {
                this.measure.font = this.fonts[bold ? 1 : 0];
                this.bold = bold;
            }
            const width = Math.ceil(this.measure.measureText(text).width);
            this.widths.set(key, width);
            return width;
        }
        post(): void {
            queueMicrotask(() => this.program?._quintel_posted());
        }
        end(): void {
            this.stopTimer();
            this.form.inert = true;
        }

        // Something did not load: the page says what, in the words the page carries for it.
        Failed(what: "program" | "faces", why: unknown): void {
            const notice = ById("Failure");
            const text = notice.dataset[what] ?? "";
            notice.textContent = text.replace("%s", String(why instanceof Error ? why.message : why));
            notice.hidden = false;
        }

        private CloseReport(): void {
            this.report.close();
            if (!this.reporting) return;
            this.reporting = false;
            this.program?._quintel_report_closed();
        }

        // The control of the main window that has the focus, or had it last while a report, a
        // panel or another window has the keys; none where the page's own background has them.
        private Focused(): string | null {
            const focused = document.activeElement;
            if (focused instanceof HTMLElement && focused.parentElement === this.form) {
                return (focused as HTMLButtonElement).disabled ? null : focused.id;
            }
            return this.active ? null : this.kept;
        }

        private FocusMoved(to: EventTarget | null): void {
            if (to instanceof HTMLElement && to.parentElement === this.form) this.kept = to.id;
            const focused = document.activeElement;
            const elsewhere =
                !document.hasFocus() ||
                this.report.open ||
                this.panels.some((panel) => panel.contains(focused));
            if (this.active === !elsewhere) return;
            this.active = !elsewhere;
            this.program?._quintel_activated(this.active);
        }

        private Key(event: KeyboardEvent): void {
            if (!this.program || this.report.open) return;
            if (event.key === "Tab" && !event.ctrlKey && !event.altKey && !event.metaKey) {
                event.preventDefault();
                this.Tab(event.shiftKey);
                return;
            }
            // A button's mnemonic with Alt, as its accesskey, which not every browser gives on
            // Alt alone.
            if (event.altKey && !event.ctrlKey && !event.metaKey && event.key.length === 1) {
                const button = this.form.querySelector<HTMLButtonElement>(
                    `button[accesskey="${event.key.toLowerCase()}"]`);
                if (button) {
                    event.preventDefault();
                    if (!button.disabled && !event.repeat) button.click();
                    return;
                }
            }
            const key = this.digits.get(event.code) ?? this.keys.get(event.key) ?? 0;
            if (key === 0) return;
            const target = event.target instanceof Node ? event.target : null;
            const where = this.panels.findIndex((panel) => panel.contains(target)) + 1;
            const modified = event.ctrlKey || event.altKey || event.shiftKey || event.metaKey;
            const answered = this.program._quintel_key(key, modified, event.repeat, where) !== 0;
            // A held key is not the browser's either: Return held on a button would click it again.
            if (answered || (event.repeat && !modified)) event.preventDefault();
        }

        // Tab goes round the main window's controls that can take the focus, in their order,
        // then the panels open beside it, in theirs: the browser's own order would leave the
        // page after its last control, for its address bar, and the window has no other way
        // back than the mouse. After Tauschen Start is its only such control.
        private Tab(back: boolean): void {
            const open = this.panels.filter((panel) => !panel.hidden)
                .sort((a, b) => Number(a.style.order) - Number(b.style.order));
            const order = [this.form, ...open].flatMap((window) =>
                Array.from(window.querySelectorAll<HTMLElement>("button, input, [tabindex='0']"))
                    .filter((control) => !(control as HTMLButtonElement).disabled));
            if (order.length === 0) return;
            const at = order.indexOf(document.activeElement as HTMLElement);
            const next = at < 0 ? (back ? order.length - 1 : 0) : at + (back ? -1 : 1);
            order[(next + order.length) % order.length].focus();
        }

        private Mouse(event: MouseEvent, pressed: boolean): void {
            if (!this.program) return;
            // Only the buttons and boxes take the focus, as in the desktop's window.
            if (pressed && !(event.target instanceof HTMLButtonElement) &&
                !(event.target instanceof HTMLInputElement)) {
                event.preventDefault();
            }
            const at = this.form.getBoundingClientRect();
            this.program._quintel_mouse(
                pressed,
                event.button === 0,
                Math.floor(event.clientX - at.left),
                Math.floor(event.clientY - at.top),
            );
        }

        // Each frame holds, for a screen reader, what lies within it: its card, or its texts. Found
        // once the program's call has returned, as a deal moves many cards in one, and measuring
        // the places lays the page out.
        private Own(): void {
            if (this.owning) return;
            this.owning = true;
            queueMicrotask(() => {
                this.owning = false;
                this.Owned();
            });
        }

        private Owned(): void {
            const inside = (outer: HTMLElement, inner: HTMLElement) =>
                inner.offsetLeft >= outer.offsetLeft && inner.offsetTop >= outer.offsetTop &&
                inner.offsetLeft + inner.offsetWidth <= outer.offsetLeft + outer.offsetWidth + 2 &&
                inner.offsetTop + inner.offsetHeight <= outer.offsetTop + outer.offsetHeight + 1;
            const children = Array.from(this.form.children) as HTMLElement[];
            for (const frame of children.filter((child) => child.classList.contains("frame"))) {
                const owned = children.filter(
                    (child) => child !== frame && !child.hidden && child.id &&
                        !child.classList.contains("frame") && inside(frame, child),
                );
                frame.setAttribute("aria-owns", owned.map((child) => child.id).join(" "));
            }
        }

        // The faces at the size the screen asks for, each set in one request; the larger ones
        // only where a CSS pixel is more than one of the screen's, and once the ratio rises there.
        private LoadFaces(): void {
            const wide = matchMedia("(min-resolution: 1.01dppx)");
            const load = () => {
                const scale = wide.matches ? 1 : 0;
                this.scale = scale;
                if (this.faces[scale]) return this.ShowFaces(scale);
                const file = scale === 1 ? "cards-2x.bin" : "cards.bin";
                const lengths = (this.form.dataset[scale === 1 ? "faces-2x" : "faces"] ?? "")
                    .split(" ")
                    .map(Number);
                fetch(file)
                    .then((answer) => {
                        if (!answer.ok) throw new Error(`${file}: ${answer.status} ${answer.statusText}`);
                        return answer.arrayBuffer();
                    })
                    .then((data) => {
                        // The streams' shared header, then the rest of each in turn.
                        const bytes = new Uint8Array(data);
                        let at = lengths[0];
                        const rests = lengths.slice(1).map((length) => {
                            at += length;
                            return bytes.subarray(at - length, at);
                        });
                        if (at !== data.byteLength) throw new Error(`${file}: ${data.byteLength} bytes`);
                        this.faces[scale] = { head: bytes.subarray(0, lengths[0]), rests, addresses: [] };
                        this.ShowFaces(scale);
                    })
                    .catch((why) => this.Failed("faces", why));
            };
            wide.addEventListener("change", load);
            load();
        }

        // The faces of the size wanted to the pictures that have one already or are in view.
        private ShowFaces(scale: number): void {
            if (scale !== this.scale) return;
            for (let n = 1; n <= 52; ++n) {
                const image = ById<HTMLImageElement>(`Image${n}`);
                if (!image.hidden || image.hasAttribute("src")) this.ShowFace(image, n);
            }
        }

        // A picture gets its face when it is first shown, not with the others: even from an
        // address that holds it, each picture's load is a request of the page's, some
        // milliseconds apiece that the first deal would wait for, and so is making the address.
        private ShowFace(image: HTMLImageElement, n: number): void {
            const faces = this.faces[this.scale];
            if (!faces) return;
            const face = faces.addresses[n - 1] ?? JpegAddress(faces.head, faces.rests[n - 1]);
            faces.addresses[n - 1] = face;
            if (image.getAttribute("src") !== face) image.src = face;
        }

        // A page beside the window: its blocks top to bottom, each its gap below the one before.
        // Drawn again, it keeps each element whose kind stays and writes only what changed: the
        // analysis is drawn at every deal and settlement, and new elements would all be styled
        // anew before the focus can move on in the same task.
        private Draw(panel: HTMLElement, page: SidePage): void {
            const view = panel.querySelector<HTMLElement>(".page");
            const close = panel.querySelector("button");
            if (!view || !close) return;
            if (panel.getAttribute("aria-label") !== page.title) panel.setAttribute("aria-label", page.title);
            Write(close, page.close);
            Styled(view, "padding", `${page.margin}px`);
            Styled(view, "width", `${page.width}px`);
            // Announced blocks stay the same elements, so that a screen reader hears their change,
            // at every page drawn, as the desktop's windows say it.
            const announced = Array.from(view.querySelectorAll<HTMLElement>("[aria-live]"));
            // Where the page stands is kept as it scrolls: asked here, after the changes below,
            // it would lay the page out once more.
            const scrolled = this.scrolled.get(view) ?? 0;
            const changed = Kept(view, page.blocks.length, (i, shown) => {
                const block = page.blocks[i];
                if (block.announced) {
                    const element = announced.shift() ?? Make("p", "");
                    element.setAttribute("aria-live", "polite");
                    Classed(element, block.bold ? "bold" : "");
                    element.textContent = block.text;
                    return element;
                }
                return this.Block(block, page, shown);
            }, (element, i) => Styled(element, "marginTop", `${page.blocks[i].gap}px`));
            if (changed && scrolled > 0) view.scrollTop = scrolled;
        }

        // The element of a block: the one shown where it is of the block's kind, or a new one.
        private Block(block: PageBlock, page: SidePage, shown: HTMLElement | undefined): HTMLElement {
            const fits = (tag: string, className: string) => shown?.tagName === tag &&
                !shown.hasAttribute("aria-live") && (!className || shown.classList.contains(className));
            switch (block.kind) {
                case "heading": {
                    const heading = fits("H2", "") ? shown! : Make("h2", "");
                    Write(heading, block.text);
                    return heading;
                }
                case "line": {
                    const line = fits("P", "") ? shown! : Make("p", "");
                    Classed(line, block.bold ? "bold" : "");
                    Write(line, block.text || "\u00a0");
                    return line;
                }
                case "paragraphs": {
                    const text = fits("DIV", "paragraphs") ? shown! : Make("div", "paragraphs");
                    Styled(text, "width", `${page.wrap}px`);
                    const lines = block.text.split("\n").filter((line) => line !== "");
                    Kept(text, lines.length, (i, line) => line ?? Make("p", ""),
                        (line, i) => Write(line, lines[i]));
                    return text;
                }
                case "table": {
                    const grid = fits("DIV", "table") ? shown! : Make("div", "table");
                    this.Table(grid, block.table as PageTable);
                    return grid;
                }
            }
        }

        // Each row reads to a screen reader as its one line; the cells are for the eye.
        private Table(grid: HTMLElement, table: PageTable): void {
            if (grid.getAttribute("role") !== "list") grid.setAttribute("role", "list");
            Styled(grid, "rowGap", `${table.rowGap}px`);
            const columns = table.columns.map((column) => `${column.width}px`).join(" ");
            const rows = table.rows;
            const count = Math.max(rows.length, table.room);
            Kept(grid, count, (r, shown) => {
                if (r >= rows.length) {
                    if (shown?.getAttribute("aria-hidden") === "true") return shown;
                    const spare = Make("div", "row", "\u00a0");
                    spare.setAttribute("aria-hidden", "true");
                    return spare;
                }
                const cells = rows[r].cells.length;
                if (shown?.getAttribute("role") === "listitem" && shown.children.length === cells + 1) {
                    return shown;
                }
                const item = Make("div", "row");
                item.setAttribute("role", "listitem");
                item.append(Make("span", "unseen"));
                rows[r].cells.forEach((_, c) => {
                    const text = Make("span", table.columns[c]?.right ? "right" : "");
                    text.setAttribute("aria-hidden", "true");
                    item.append(text);
                });
                return item;
            }, (item, r) => {
                if (r >= rows.length) return;
                const row = rows[r];
                Styled(item, "gridTemplateColumns", columns);
                Styled(item, "columnGap", `${table.gap}px`);
                item.classList.toggle("marked", row.marked);
                item.classList.toggle("bold", table.headed && r === 0);
                const [line, ...cells] = Array.from(item.children) as HTMLElement[];
                Write(line, row.line);
                if (row.description) {
                    if (line.getAttribute("aria-description") !== row.description) {
                        line.setAttribute("aria-description", row.description);
                    }
                } else {
                    line.removeAttribute("aria-description");
                }
                cells.forEach((text, c) => {
                    Write(text, row.cells[c]);
                    Styled(text, "padding", `0px ${table.inset}px`);
                    Styled(text, "height", table.rowHeight > 0 ? `${table.rowHeight}px` : "");
                });
            });
        }
    }
}

// The page is drawn from its HTML before any of this runs; this script comes first in the
// program's own (quintel.js), before its loader, which takes the hooks it finds on Module.
declare var Module: {
    page: Quintel.Page;
    compiled: Promise<WebAssembly.Module>;
    onAbort: (what: unknown) => void;
    onRuntimeInitialized: () => void;
    instantiateWasm: (imports: WebAssembly.Imports,
        receive: (instance: WebAssembly.Instance) => void) => object;
};
{
    const page = new Quintel.Page();
    Module.page = page;
    Module.onAbort = (what: unknown) => page.Failed("program", what);
    Module.onRuntimeInitialized = () => page.Start(Module as unknown as Quintel.Program);
    // The program as the page's head has asked for it and compiled it (page_html.cpp).
    Module.instantiateWasm = (imports, receive) => {
        Module.compiled
            .then((compiled) => WebAssembly.instantiate(compiled, imports))
            .then(receive, (why) => page.Failed("program", why));
        return {};
    };
}
