// The lab's page: the sidebar's controls over the core compiled to
// WebAssembly. Every number shown comes from the core and is formatted there,
// as the desktop formats it; this file only reads controls and shows results.
import createCore from "interpolace-core";
import katex from "katex";
import "katex/dist/katex.min.css";
import "./style.css";
import { renderSolution } from "./solution.js";
import { FigureView } from "./figure.js";
import { canvasMeasure, FIGURE_FONT } from "./player.js";
import fontUrl from "figure-font";

const SPEEDS = { slow: 1000, medium: 500, fast: 250, veryFast: 100 };
const LEGEND_PLACES = ["automatic", "outsideRight", "outsideBelow", "topLeft", "topRight", "bottomLeft", "bottomRight", "hidden"];
const SCALES = [0.8, 1, 1.25, 1.5, 1.75, 2];
const PRESENTATION_KEYS = ["CountUp", "CountDown", "Family", "Compare", "Legend", "Film", "Pages", "Scale", "Help", "Leave"];

// A menu's text without its keyboard accelerator: "&Legenda" is "Legenda".
function plain(text) {
  return text.replace(/&(?=\S)/g, "");
}

// The desktop's rule: Czech for Czech and Slovak readers, English for every other.
function browserLanguage() {
  const saved = localStorage.getItem("interpolace-language");
  if (saved === "cs" || saved === "en") return saved;
  for (const tag of navigator.languages || [navigator.language || ""]) {
    const primary = tag.toLowerCase().split("-")[0];
    if (primary === "cs" || primary === "sk") return "cs";
    if (primary) return "en";
  }
  return "cs";
}

function el(tag, attributes = {}, ...children) {
  const node = document.createElement(tag);
  for (const [key, value] of Object.entries(attributes)) {
    if (key === "on") for (const [event, handler] of Object.entries(value)) node.addEventListener(event, handler);
    else if (key === "text") node.textContent = value;
    else if (value === true) node.setAttribute(key, "");
    else if (value !== false && value != null) node.setAttribute(key, value);
  }
  for (const child of children.flat()) if (child != null) node.append(child);
  return node;
}

function fill(pattern, ...values) {
  return pattern.replace(/%(\d)/g, (_, k) => String(values[Number(k) - 1]));
}

function save(name, text, type = "text/csv") {
  const url = URL.createObjectURL(text instanceof Blob ? text : new Blob([text], { type }));
  const link = el("a", { href: url, download: name });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

class Page {
  constructor(core, fontProblem) {
    this.core = core;
    this.lab = new core.Lab();
    this.names = core.names();
    this.film = null;
    this.customTexts = null; // the custom nodes as typed, [xs, ys]
    this.fontProblem = fontProblem;
    this.presenting = false;
    this.resizeObserver = new ResizeObserver(() => this.fitFigure());
    // Esc, or the browser's own way out of full screen, ends the presentation.
    document.addEventListener("fullscreenchange", () => {
      if (!document.fullscreenElement && this.presenting) this.setPresenting(false);
    });
    this.figure = new FigureView(core, this.lab, canvasMeasure(), this);
    this.figure.onLaidOut = () => this.renderTabs();
    this.figure.onCursor = (at) => {
      this.cursor.textContent = at ? `x = ${this.core.readerText(at.x, 5, this.lab.language())}    y = ${this.core.readerText(at.y, 5, this.lab.language())}` : "";
    };
    this.setLanguage(browserLanguage(), false);
    this.build();
    this.render();
    this.fitFigure();
  }

  setLanguage(language, rebuild = true) {
    this.lab.setLanguage(language);
    this.T = this.lab.pageTexts();
    document.documentElement.lang = language;
    document.title = this.T.title;
    if (rebuild) {
      this.build();
      this.render();
    }
  }

  name(kind, entry) {
    return this.lab.text("Names", entry.czech);
  }

  build() {
    const T = this.T;
    const state = this.lab.state();
    const app = document.getElementById("app");
    app.replaceChildren();
    app.removeAttribute("aria-busy");

    const language = el(
      "select",
      { id: "language", on: { change: (e) => { localStorage.setItem("interpolace-language", e.target.value); this.setLanguage(e.target.value); } } },
      el("option", { value: "cs", text: "Čeština", selected: this.lab.language() === "cs" }),
      el("option", { value: "en", text: "English", selected: this.lab.language() === "en" }),
    );
    const header = el("header", {}, el("h1", { text: T.title }), el("label", { for: "language", text: T.language }), language);

    // The function and its domain.
    this.formula = el("input", {
      id: "formula", type: "text", value: state.formula, placeholder: T.formulaPlaceholder, spellcheck: "false",
      autocomplete: "off", "aria-describedby": "formula-message",
      on: { input: (e) => this.change(() => this.lab.setFormula(e.target.value)) },
    });
    this.formulaMessage = el("div", { id: "formula-message", class: "message", role: "alert" });
    this.domainA = el("input", { id: "domain-a", type: "text", inputmode: "decimal", value: this.core.shortest(state.domain[0]), "aria-label": T.domainStart, on: { input: () => this.changeDomain() } });
    this.domainB = el("input", { id: "domain-b", type: "text", inputmode: "decimal", value: this.core.shortest(state.domain[1]), "aria-label": T.domainEnd, on: { input: () => this.changeDomain() } });
    this.domainMessage = el("div", { id: "domain-message", class: "message", role: "alert" });
    const functionGroup = el("fieldset", {}, el("legend", { text: T.function }),
      el("label", { for: "formula", class: "visually-hidden", text: "f(x)" }),
      el("div", { class: "row" }, el("span", { text: "f(x) =" }), this.formula),
      this.formulaMessage,
      el("div", { class: "row", role: "group", "aria-label": T.domain }, el("span", { text: "D(f):" }), this.domainA, el("span", { text: T.to }), this.domainB),
      this.domainMessage);

    // The nodes.
    const familyOptions = this.names.families.map((f) => el("option", { value: f.name, text: this.name("family", f), selected: f.name === state.family }));
    this.family = el("select", { id: "family", on: { change: (e) => this.change(() => this.lab.setFamily(e.target.value)) } }, familyOptions);
    this.countRange = el("input", { id: "count-range", type: "range", min: 2, max: 100, value: state.count, "aria-label": T.count, on: { input: (e) => this.changeCount(e.target.value) } });
    this.count = el("input", { id: "count", type: "number", min: 2, max: 100, value: state.count, "aria-describedby": "count-message", on: { input: (e) => this.changeCount(e.target.value) } });
    this.seedMessage = el("div", { id: "seed-message", class: "message", role: "alert" });
    this.countMessage = el("div", { id: "count-message", class: "message", role: "alert" });
    this.seed = el("input", { id: "seed", type: "text", inputmode: "numeric", value: state.seed, "aria-describedby": "seed-message", on: { input: (e) => this.change(() => {
      this.seedMessage.textContent = this.lab.setSeed(e.target.value.trim()) ? "" : this.T.seedRange;
    }) } });
    const newRandom = el("button", { type: "button", id: "new-random", text: T.newRandom, on: { click: () => this.newRandom() } });
    const compareOptions = [el("option", { value: "", text: T.none }),
      ...this.names.families.filter((f) => f.name !== "custom").map((f) => el("option", { value: f.name, text: this.name("family", f), selected: f.name === state.compare }))];
    this.compare = el("select", { id: "compare", on: { change: (e) => this.change(() => this.lab.setCompare(e.target.value)) } }, compareOptions);
    this.nodesMessage = el("div", { id: "nodes-message", class: "message", role: "alert" });
    this.custom = el("div", { id: "custom-nodes" });
    const speed = el("select", { id: "speed", "aria-label": T.speed },
      ["slow", "medium", "fast", "veryFast"].map((k) => el("option", { value: k, text: T[k], selected: k === "medium" })));
    this.loop = el("input", { id: "loop", type: "checkbox" });
    this.playButton = el("button", { type: "button", id: "play", title: T.playHint, text: T.play, on: { click: () => this.toggleFilm() } });
    this.speed = speed;
    const nodesGroup = el("fieldset", {}, el("legend", { text: T.nodes }),
      el("div", { class: "grid" },
        el("label", { for: "family", text: T.family }), this.family,
        el("label", { for: "count", text: T.count }), el("div", { class: "row" }, this.countRange, this.count),
        el("label", { for: "seed", text: T.seed }), el("div", { class: "row" }, this.seed, newRandom),
        el("label", { for: "compare", text: T.compare }), this.compare),
      this.countMessage,
      this.seedMessage,
      this.custom,
      this.nodesMessage,
      el("div", { class: "row" }, this.playButton, speed, el("label", {}, this.loop, " " + T.loop)),
      el("p", { class: "hint", text: T.nodesHint }),
      el("p", { class: "hint", text: T.touchHint }));

    // The methods with their readouts.
    this.methodBoxes = {};
    this.readouts = {};
    const methodRows = this.names.methods.map((m) => {
      const box = el("input", { type: "checkbox", id: `method-${m.name}`, checked: state.methods.includes(m.name), on: { change: () => this.changeMethods() } });
      this.methodBoxes[m.name] = box;
      this.readouts[m.name] = el("output", { id: `readout-${m.name}`, for: `method-${m.name}`, class: "readout" });
      return el("div", { class: "method" }, el("label", { for: `method-${m.name}` }, box, " " + this.name("method", m)), this.readouts[m.name]);
    });
    this.methodsMessage = el("div", { id: "methods-message", class: "message", role: "alert" });
    this.notes = el("div", { id: "notes", class: "notes", "aria-live": "polite" });
    const methodsGroup = el("fieldset", {}, el("legend", { text: T.interpolation }),
      el("p", { class: "hint", text: T.maxErrorHint }), methodRows, this.methodsMessage, this.notes);

    // Why Chebyshev nodes work: the theory's numbers.
    this.theoryBoxes = {};
    const options = this.figure.figure.options();
    const theoryOptions = { omega: "showOmega", lebesgue: "showLebesgue", bound: "showBound", halfCircle: "showHalfCircle" };
    const theoryRows = Object.entries(theoryOptions).map(([k, option]) => {
      const box = el("input", { type: "checkbox", id: `theory-${k}`, checked: options[option],
        on: { change: (e) => { this.setFigureOptions({ [option]: e.target.checked }); this.renderTheory(); } } });
      this.theoryBoxes[k] = box;
      return el("div", {}, el("label", { for: `theory-${k}` }, box, " " + T[k]));
    });
    this.theory = el("div", { id: "theory", class: "notes", "aria-live": "polite" });
    const theoryGroup = el("fieldset", {}, el("legend", { text: T.why }), theoryRows, this.theory, el("p", { class: "hint", text: T.basisHint }));

    // What the figure shows, and where its legends go.
    const layerOptions = { showFunction: "showFunction", showNodes: "showNodes", showErrors: "showErrors", logErrors: "logErrors", showConvergence: "showConvergence" };
    this.layerBoxes = {};
    const layerRows = Object.entries(layerOptions).map(([k, option]) => {
      const box = el("input", { type: "checkbox", id: `layer-${k}`, checked: options[option],
        on: { change: (e) => this.setFigureOptions({ [option]: e.target.checked }) } });
      this.layerBoxes[k] = box;
      return el("div", {}, el("label", { for: `layer-${k}` }, box, " " + T[k]));
    });
    this.legendPlace = el("select", { id: "legend-place", on: { change: (e) => this.setFigureOptions({ legend: e.target.value }) } },
      LEGEND_PLACES.map((place) => el("option", { value: place, text: plain(T[`legend${place[0].toUpperCase()}${place.slice(1)}`]), selected: options.legend === place })));
    const showGroup = el("fieldset", {}, el("legend", { text: T.show }), layerRows,
      el("div", { class: "row" }, el("label", { for: "legend-place", text: plain(T.legend) + ":" }), this.legendPlace),
      el("p", { class: "hint", text: T.viewHint }));

    // Files.
    const files = el("fieldset", {}, el("legend", { text: T.files }),
      el("div", { class: "buttons" },
        el("button", { type: "button", id: "save-convergence", text: T.saveConvergence, on: { click: () => save("konvergence.csv", this.lab.convergenceCsv()) } }),
        el("button", { type: "button", id: "save-errors", text: T.saveErrors, on: { click: () => save("chyby.csv", this.lab.errorsCsv()) } }),
        el("button", { type: "button", id: "save-theory", text: T.saveTheory, on: { click: () => save("teorie.csv", this.lab.theoryCsv(true)) } }),
        el("button", { type: "button", id: "save-lebesgue", text: T.saveLebesgue, on: { click: () => save("lebesgue.csv", this.lab.lebesgueCsv()) } })));

    // The worked solution.
    this.at = el("input", { id: "at", type: "text", inputmode: "decimal", placeholder: T.atPlaceholder, on: { input: () => this.renderSolution() } });
    this.copyButton = el("button", { type: "button", id: "copy-latex", text: T.copyLatex, on: { click: () => this.copyLatex() } });
    this.copyStatus = el("span", { id: "copy-status", role: "status" });
    this.solution = el("div", { id: "solution-body" });
    // Open beside the controls on wide screens, as the desktop's panel; typeset only while open.
    const solution = el("details", { id: "solution", open: this.solutionOpen ?? window.innerWidth >= 1600,
      on: { toggle: (e) => { this.solutionOpen = e.target.open; this.renderSolution(); } } },
      el("summary", {}, el("h2", { id: "solution-title", text: T.solution })),
      el("div", { class: "row" }, el("label", { for: "at", text: T.at }), this.at, this.copyButton, this.copyStatus),
      this.solution);
    this.solutionPanel = solution;

    const sidebar = el("form", { id: "sidebar", on: { submit: (e) => e.preventDefault() } }, functionGroup, nodesGroup, methodsGroup, showGroup, theoryGroup, files);
    const main = el("main", {}, this.buildFigure(), solution);
    app.append(header, el("div", { class: "layout" }, sidebar, main));
    document.onkeydown = (e) => this.key(e);
  }

  // The figure with its pages as tabs above it, the keys' overlay over it,
  // and its tools below: the view, the presentation, saving.
  buildFigure() {
    const T = this.T;
    this.tabs = el("div", { id: "figure-tabs", role: "tablist", "aria-label": T.pages, hidden: true });
    this.keysOverlay = el("div", { id: "keys-overlay", hidden: true },
      el("h2", { text: T.keysTitle }),
      el("table", {}, el("tbody", {}, PRESENTATION_KEYS.map((k) => el("tr", {}, el("th", { scope: "row", text: T[`key${k}`] }), el("td", { text: T[`does${k}`] }))))));
    this.figure.canvas.setAttribute("aria-label", T.figureLabel);
    this.presentMessage = el("div", { id: "present-message", role: "status" });
    this.figureBox = el("div", { id: "figure-box" }, this.figure.canvas, this.keysOverlay, this.presentMessage);
    this.resizeObserver.disconnect();
    this.resizeObserver.observe(this.figureBox);
    this.figureFrame = el("section", { id: "figure", "aria-label": T.figure }, this.tabs, this.figureBox);
    this.cursor = el("span", { id: "cursor", "aria-hidden": "true" });
    this.saveSize = el("select", { id: "figure-size", "aria-label": T.figureSize },
      el("option", { value: "screen", id: "size-screen" }),
      el("option", { value: "slide", text: T.sizeSlide }),
      el("option", { value: "a4", text: T.sizeA4 }));
    const tools = el("div", { class: "row", id: "figure-tools" },
      el("button", { type: "button", id: "reset-view", text: plain(T.resetView), on: { click: () => { this.figure.figure.resetView(); this.figure.render(); } } }),
      el("button", { type: "button", id: "present", text: plain(T.present), on: { click: () => this.setPresenting(true) } }),
      this.saveSize,
      el("button", { type: "button", id: "save-png", text: T.savePng, on: { click: () => this.saveFigure("png") } }),
      el("button", { type: "button", id: "save-svg", text: T.saveSvg, on: { click: () => this.saveFigure("svg") } }),
      this.cursor);
    this.figureMessage = el("div", { id: "figure-message", class: "message", role: "alert", text: this.fontProblem ? T.fontFailed : "" });
    this.omittedNote = el("p", { id: "figure-omitted", class: "hint", "aria-live": "polite" });
    return el("div", { class: "figure-column" }, this.figureFrame, tools, this.omittedNote, this.figureMessage);
  }

  // Keys of the page; in the presentation also the desktop's presentation keys.
  key(e) {
    if (e.key === "F6") {
      e.preventDefault();
      this.toggleFilm();
      return;
    }
    if (e.key === "F9" && !this.presenting) {
      e.preventDefault();
      this.solutionPanel.open = !this.solutionPanel.open;
      return;
    }
    if (!this.presenting || e.altKey || e.metaKey) return;
    const step = { ArrowRight: 1, ArrowUp: 1, ArrowLeft: -1, ArrowDown: -1 }[e.key];
    const scale = e.ctrlKey ? { "+": 1, "=": 1, "-": -1, "0": 0 }[e.key] : undefined;
    const letter = e.ctrlKey ? "" : e.key.toLowerCase();
    let done = true;
    if (scale !== undefined) this.stepScale(scale);
    else if (e.ctrlKey) done = false;
    else if (step) this.stepCount(step);
    else if (letter === "r") this.stepFamily();
    else if (letter === "p") this.stepCompare();
    else if (letter === "l") this.stepLegend();
    else if (e.key === "PageDown") this.stepPage(1);
    else if (e.key === "PageUp") this.stepPage(-1);
    else if (e.key === "F1" || e.key === "?") this.keysOverlay.hidden = !this.keysOverlay.hidden;
    else if (e.key === "F5" || e.key === "Escape") this.setPresenting(false);
    else done = false;
    if (done) e.preventDefault();
  }

  say(text) {
    this.presentMessage.textContent = text;
    clearTimeout(this.sayTimer);
    this.sayTimer = setTimeout(() => { this.presentMessage.textContent = ""; }, 3000);
  }

  stepCount(direction) {
    const state = this.lab.state();
    if (state.family === "custom") return this.say(this.T.customByClick);
    this.changeCount(String(Math.min(100, Math.max(2, state.count + direction))));
  }

  // The generated families in turn; own nodes are made with the pointer.
  stepFamily() {
    const families = this.names.families.map((f) => f.name).filter((name) => name !== "custom");
    const at = families.indexOf(this.lab.state().family);
    this.change(() => this.lab.setFamily(families[(at + 1) % families.length]));
  }

  // The families to compare with in turn, then none; never the nodes' own.
  stepCompare() {
    const state = this.lab.state();
    const choices = ["", ...this.names.families.map((f) => f.name).filter((name) => name !== "custom" && name !== state.family)];
    const at = choices.indexOf(state.compare);
    this.change(() => this.lab.setCompare(choices[(at + 1) % choices.length]));
  }

  stepLegend() {
    const at = LEGEND_PLACES.indexOf(this.figure.figure.options().legend);
    this.setFigureOptions({ legend: LEGEND_PLACES[(at + 1) % LEGEND_PLACES.length] });
  }

  stepScale(direction) {
    const now = this.figure.figure.options().scale;
    let scale = 1;
    if (direction > 0) scale = SCALES.find((s) => s > now + 1e-9) ?? SCALES[SCALES.length - 1];
    else if (direction < 0) scale = [...SCALES].reverse().find((s) => s < now - 1e-9) ?? SCALES[0];
    this.setFigureOptions({ scale });
    this.say(fill(this.T.scaleShown, Math.round(scale * 100)));
  }

  stepPage(direction) {
    const pages = this.figure.figure.pageNames().length;
    if (pages < 2) return;
    this.showPage((((this.figure.figure.page() + direction) % pages) + pages) % pages);
  }

  showPage(page) {
    this.figure.figure.setPage(page);
    this.renderTabs();
    this.figure.render();
  }

  // The figure alone on the whole screen, as the desktop's presentation.
  setPresenting(on) {
    if (on === this.presenting) return;
    this.presenting = on;
    document.body.classList.toggle("presenting", on);
    if (on) {
      this.figureFrame.requestFullscreen?.().catch(() => {});
    } else {
      this.keysOverlay.hidden = true;
      if (document.fullscreenElement) document.exitFullscreen?.().catch(() => {});
    }
    this.fitFigure();
  }

  setFigureOptions(options) {
    if (!this.figure.figure.setOptions(options)) return;
    this.figure.render();
    const legend = this.figure.figure.options().legend;
    if (this.legendPlace && this.legendPlace.value !== legend) this.legendPlace.value = legend;
  }

  // The figure fills its box, its page's width and the window's height less the tools'.
  fitFigure() {
    if (!this.figureBox) return;
    const box = this.figureBox.getBoundingClientRect();
    if (this.figure.resize(box.width, box.height)) this.figure.render();
    const screen = this.saveSize.querySelector("#size-screen");
    if (screen) screen.textContent = fill(this.T.sizeScreen, this.figure.width, this.figure.height);
  }

  renderTabs() {
    // Plots with no room at this size are said, never silently missing.
    const omitted = this.figure.figure.omitted();
    const note = omitted.length ? fill(this.T.omitted, omitted.join(", ")) : "";
    if (this.omittedNote && this.omittedNote.textContent !== note) this.omittedNote.textContent = note;
    const names = this.figure.figure.pageNames();
    const page = this.figure.figure.page();
    this.tabs.hidden = names.length < 2;
    if (names.length < 2) return this.tabs.replaceChildren();
    this.tabs.replaceChildren(...names.map((name, k) => el("button", {
      type: "button", role: "tab", id: `figure-tab-${k}`, "aria-selected": k === page ? "true" : "false", tabindex: k === page ? "0" : "-1",
      text: name, on: { click: () => this.showPage(k), keydown: (e) => {
        if (e.key === "ArrowRight" || e.key === "ArrowLeft") {
          e.preventDefault();
          this.stepPage(e.key === "ArrowRight" ? 1 : -1);
          this.tabs.querySelector('[aria-selected="true"]')?.focus();
        }
      } } })));
  }

  async saveFigure(format) {
    const choice = this.saveSize.value;
    const [width, height, ratio] = choice === "slide" ? [1920, 1080, 1] : choice === "a4" ? [842, 595, 300 / 72] : [this.figure.width, this.figure.height, 1];
    if (format === "svg") {
      save("interpolace.svg", this.figure.svg(width, height), "image/svg+xml");
      return;
    }
    const canvas = this.figure.image(width, height, ratio);
    const blob = await new Promise((resolve) => canvas.toBlob(resolve, "image/png"));
    if (blob) save("interpolace.png", blob);
  }

  // A fault of an event: said on the page, and the page goes on.
  fault(error) {
    this.figureMessage.textContent = String(error?.message ?? error);
    console.error(error);
  }

  // An edit of the nodes by the pointer: while a node is dragged only the
  // readouts follow (the figure paints its frame itself); on release all.
  edited(dragging) {
    this.stopFilm();
    if (dragging) return this.renderReadouts(this.lab.state());
    this.customTexts = null;
    this.custom.replaceChildren();
    this.render();
  }

  // A node of a generated family grabbed: the nodes become one's own.
  takeCustom() {
    this.stopFilm();
    this.lab.setFamily("custom");
    this.customTexts = null;
    this.render();
  }

  // Any edit of the inputs stops the film, and the chosen count comes back.
  change(action) {
    this.stopFilm();
    action();
    this.render();
  }

  changeDomain() {
    const a = this.domainA.value.replace(",", ".");
    const b = this.domainB.value.replace(",", ".");
    const number = /^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?\s*$/;
    if (!number.test(a) || !number.test(b)) {
      this.domainMessage.textContent = this.T.domainNumbers;
      return;
    }
    this.change(() => this.lab.setDomain(Number(a), Number(b)));
  }

  // As the desktop's spin box, the count stays within 2 to 100; a number
  // outside says so, and an empty box waits for one.
  changeCount(value) {
    if (value === "") return;
    const count = Math.round(Number(value));
    const fits = Number.isFinite(count) && count >= 2 && count <= 100;
    this.countMessage.textContent = fits ? "" : this.T.countRange;
    if (fits) this.change(() => this.lab.setCount(count));
  }

  changeMethods() {
    const chosen = this.names.methods.map((m) => m.name).filter((name) => this.methodBoxes[name].checked);
    this.change(() => this.lab.setMethods(chosen.join(",")));
  }

  newRandom() {
    const seed = BigInt(this.lab.state().seed) + 1n;
    this.change(() => {
      this.lab.setSeed(String(seed % 18446744073709551616n));
      this.lab.setFamily("random");
    });
  }

  toggleFilm() {
    if (this.film) this.stopFilm();
    else this.startFilm();
  }

  startFilm() {
    const chosen = this.lab.state().count;
    if (this.lab.state().family === "custom" || chosen <= 2) return;
    let n = 2;
    let step = 1;
    this.film = { chosen, timer: 0 };
    this.figure.figure.startFilm(chosen);
    const tick = () => {
      this.lab.setCount(n);
      this.render();
      if (n === chosen) {
        if (!this.loop.checked) return this.stopFilm(true);
        step = -1;
      } else if (n === 2 && step < 0) {
        step = 1;
      }
      n += step;
      this.film.timer = setTimeout(tick, SPEEDS[this.speed.value]);
    };
    this.playButton.textContent = this.T.stop;
    tick();
  }

  stopFilm(finished = false) {
    if (!this.film) return;
    clearTimeout(this.film.timer);
    this.figure.figure.stopFilm();
    if (!finished) this.lab.setCount(this.film.chosen);
    this.film = null;
    this.playButton.textContent = this.T.play;
    this.render();
  }

  renderCustom(state) {
    const T = this.T;
    if (state.family !== "custom") {
      this.custom.replaceChildren();
      this.customTexts = null;
      return;
    }
    if (!this.customTexts) {
      const nodes = state.nodes;
      this.customTexts = nodes ? [Array.from(nodes.x, (v) => this.core.shortest(v)), Array.from(nodes.y, (v) => this.core.shortest(v))] : [[], []];
    }
    const [xs, ys] = this.customTexts;
    // Rebuilt only when a row comes or goes: typing keeps its place.
    if (this.custom.querySelectorAll("tbody tr").length === xs.length && this.custom.firstChild) return;
    const apply = () => this.change(() => {
      const problem = this.lab.setCustomNodes(xs, ys);
      this.nodesMessage.textContent = problem;
    });
    const rows = xs.map((_, k) => el("tr", {},
      el("td", {}, el("input", { type: "text", inputmode: "decimal", value: xs[k], "aria-label": fill(T.nodeX, k + 1), on: { change: (e) => { xs[k] = e.target.value; apply(); } } })),
      el("td", {}, el("input", { type: "text", inputmode: "decimal", value: ys[k], "aria-label": fill(T.nodeY, k + 1), on: { change: (e) => { ys[k] = e.target.value; apply(); } } })),
      el("td", {}, el("button", { type: "button", class: "remove", "aria-label": fill(T.removeNode, k + 1), text: "×", on: { click: () => { xs.splice(k, 1); ys.splice(k, 1); apply(); this.renderCustom(this.lab.state()); } } }))));
    const add = el("button", { type: "button", id: "add-node", text: T.addNode, on: { click: () => {
      const last = xs.length ? Number(xs[xs.length - 1].replace(",", ".")) : 0;
      xs.push(String(Number.isFinite(last) ? last + 1 : xs.length));
      ys.push("0");
      apply();
      this.renderCustom(this.lab.state());
    } } });
    this.custom.replaceChildren(el("table", { class: "custom" },
      el("caption", { text: T.customNodes }),
      el("thead", {}, el("tr", {}, el("th", { scope: "col", text: "x" }), el("th", { scope: "col", text: "y" }), el("th", {}))),
      el("tbody", {}, rows)), add);
  }

  render() {
    const state = this.lab.state();
    const messages = Object.fromEntries(state.messages.map((m) => [m.field, m]));
    const formula = messages.formula;
    this.formula.setAttribute("aria-invalid", formula ? "true" : "false");
    this.formulaMessage.replaceChildren();
    if (formula) {
      this.formulaMessage.append(el("span", { text: formula.text }));
      if (formula.character > 0) {
        // The formula again, the character where it goes wrong marked.
        const characters = Array.from(this.formula.value);
        const at = formula.character - 1;
        this.formulaMessage.append(el("code", { class: "place", "aria-hidden": "true" },
          characters.slice(0, at).join(""), el("mark", { text: characters[at] ?? " " }), characters.slice(at + 1).join("")));
      }
    }
    this.domainMessage.textContent = messages.domain ? messages.domain.text : "";
    const nodeMessages = [messages.nodes, messages.count].filter(Boolean).map((m) => m.text);
    if (state.outsideNote) nodeMessages.push(state.outsideNote);
    if (messages.compare) nodeMessages.push(messages.compare.text);
    this.nodesMessage.textContent = nodeMessages.join("\n");
    this.methodsMessage.textContent = messages.methods ? messages.methods.text : "";

    if (!this.film) {
      this.family.value = state.family;
      this.count.value = state.count;
      this.countRange.value = state.count;
      this.count.disabled = this.countRange.disabled = state.family === "custom";
      if (document.activeElement !== this.seed) this.seed.value = state.seed;
    }
    this.renderReadouts(state);
    this.renderCustom(state);
    this.renderTheory();
    this.renderSolution();
    this.figure.render();
  }

  renderReadouts(state) {
    for (const [name, output] of Object.entries(this.readouts)) {
      const readout = state.readouts.find((r) => r.method === name);
      const text = !readout ? "–" : readout.compareText
        ? `${readout.text}\n(${this.lab.text("Names", this.names.families.find((f) => f.name === state.compare).czech)}: ${readout.compareText})`
        : readout.text;
      if (output.textContent !== text) output.textContent = text;
      output.title = readout ? readout.noiseNote : "";
    }
    const notes = [state.undefinedNote, state.extrapolationNote].filter(Boolean);
    if (this.notes.textContent !== notes.join("")) this.notes.replaceChildren(...notes.map((t) => el("p", { text: t })));
  }

  renderTheory() {
    const wanted = Object.entries(this.theoryBoxes).filter(([, box]) => box.checked).map(([k]) => k);
    if (!wanted.length) return this.theory.replaceChildren();
    const theory = this.lab.theory(wanted.includes("bound"));
    if (!theory) return this.theory.replaceChildren();
    const notes = { omega: theory.omegaNote, lebesgue: theory.lebesgueNote, bound: theory.boundNote };
    this.theory.replaceChildren(...wanted.map((k) => el("p", { id: `theory-${k}-note`, text: notes[k] })));
  }

  // Typesetting a dozen nodes' solution takes a while: it waits until the
  // edits pause, and happens only while the panel is open.
  renderSolution() {
    clearTimeout(this.solutionTimer);
    if (!this.solutionPanel.open) return;
    this.solutionTimer = setTimeout(() => this.typesetSolution(), this.solution.childElementCount ? 120 : 0);
  }

  typesetSolution() {
    const at = this.at.value.trim();
    const result = this.lab.solutionMarkdown(at);
    this.copyButton.disabled = !result.ok;
    this.solution.dataset.ready = "true";
    if (!result.ok) {
      this.solution.replaceChildren(el("p", { text: result.text || this.T.noNodes }));
      return;
    }
    renderSolution(this.solution, result.text, katex);
  }

  async copyLatex() {
    const result = this.lab.solutionLatex(this.at.value.trim(), false);
    if (!result.ok) return;
    const latex = "% \\usepackage{amsmath, graphicx}\n% \\setcounter{MaxMatrixCols}{20}\n" + result.text;
    try {
      await navigator.clipboard.writeText(latex);
      this.copyStatus.textContent = this.T.copied;
    } catch {
      this.copyStatus.textContent = this.T.copyFailed;
    }
  }
}

// The figure's face, bundled, loaded before the first layout measures with it.
async function loadFont() {
  const face = new FontFace(FIGURE_FONT, `url(${fontUrl})`);
  document.fonts.add(face);
  await face.load();
}

async function start() {
  try {
    const [core, font] = await Promise.all([createCore(), loadFont().then(() => null, (error) => error)]);
    window.interpolace = new Page(core, font);
    performance.mark("interactive");
  } catch (error) {
    const status = document.getElementById("status");
    status.textContent = `Výpočetní jádro se nepodařilo načíst / The core could not be loaded: ${error}`;
    throw error;
  }
  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("sw.js").catch(() => {});
  }
}

start();
