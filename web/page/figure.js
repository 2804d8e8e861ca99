// The lab's figure on a canvas: laid out and built by the core, replayed by
// the player. The pointer does what the desktop's mouse does: a click adds a
// node on f (custom nodes), dragging a node moves it (Shift: to the cursor's
// y), the right button or a long touch removes one, the wheel or two fingers
// zoom about the pointer, dragging empty space pans, a double click resets
// the view. While a node is dragged the layout stays and what does not move
// is kept as pixels (the backdrop), so that each frame draws only the rest.
import { play } from "./player.js";

const PART = { whole: 0, backdrop: 1, overlay: 2 };
// A press that moves less than this is a click.
const CLICK_SLACK = 4;
// A wheel notch (120 units) zooms by about 1.2, as on the desktop.
const ZOOM_PER_UNIT = 1.0015;

function canvasOf(width, height) {
  const canvas = document.createElement("canvas");
  canvas.width = width;
  canvas.height = height;
  return canvas;
}

export class FigureView {
  // page: the Page, told of edits (edited()) and of a node grabbed from a generated family.
  constructor(core, lab, measure, page) {
    this.core = core;
    this.lab = lab;
    this.page = page;
    // Kept so that a second figure (a test's, a benchmark's) measures as this one.
    this.measure = measure;
    this.figure = new core.Figure(lab, measure);
    this.canvas = document.createElement("canvas");
    this.canvas.id = "figure-canvas";
    this.canvas.setAttribute("role", "img");
    this.backdrop = null; // the kept still part, in device pixels
    this.ratio = 1;
    this.width = 0;
    this.height = 0;
    this.pointers = new Map();
    this.drag = null;
    this.frameWanted = false;
    this.addedNode = -1;
    this.addedFrom = null; // where the click that added it was, for the double click that takes it back
    this.addedAt = 0;
    this.clicked = null;
    this.onLaidOut = () => {};
    this.onCursor = () => {};
    this.listen();
  }

  // The figure's size in CSS pixels; the canvas takes devicePixelRatio times
  // as many, so that lines and texts are crisp on HiDPI screens and phones.
  resize(width, height) {
    const ratio = window.devicePixelRatio || 1;
    width = Math.max(1, Math.floor(width));
    height = Math.max(1, Math.floor(height));
    if (width === this.width && height === this.height && ratio === this.ratio) return false;
    this.width = width;
    this.height = height;
    this.ratio = ratio;
    this.canvas.style.width = `${width}px`;
    this.canvas.style.height = `${height}px`;
    this.canvas.width = Math.round(width * ratio);
    this.canvas.height = Math.round(height * ratio);
    this.figure.setSize(width, height);
    this.backdrop = null;
    return true;
  }

  // Paints the whole page anew (the layout made again where anything changed).
  render() {
    if (!this.width) return;
    this.backdrop = null;
    const layouts = this.figure.layouts();
    const ctx = this.canvas.getContext("2d");
    ctx.setTransform(this.ratio, 0, 0, this.ratio, 0, 0);
    play(ctx, this.figure.paint(PART.whole));
    if (this.figure.layouts() !== layouts) this.onLaidOut();
  }

  // One frame of a drag: the kept backdrop, the moving part over it.
  renderDragFrame() {
    if (!this.backdrop) {
      this.backdrop = canvasOf(this.canvas.width, this.canvas.height);
      const still = this.backdrop.getContext("2d");
      still.setTransform(this.ratio, 0, 0, this.ratio, 0, 0);
      play(still, this.figure.paint(PART.backdrop));
    }
    const ctx = this.canvas.getContext("2d");
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.drawImage(this.backdrop, 0, 0);
    ctx.setTransform(this.ratio, 0, 0, this.ratio, 0, 0);
    play(ctx, this.figure.paint(PART.overlay));
  }

  // The figure in an image of another size (CSS pixels times ratio), for saving.
  image(width, height, ratio) {
    this.figure.setSize(width, height);
    const canvas = canvasOf(Math.round(width * ratio), Math.round(height * ratio));
    const ctx = canvas.getContext("2d");
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    try {
      play(ctx, this.figure.paint(PART.whole));
    } finally {
      this.figure.setSize(this.width, this.height);
    }
    return canvas;
  }

  svg(width, height) {
    this.figure.setSize(width, height);
    try {
      return this.figure.svg();
    } finally {
      this.figure.setSize(this.width, this.height);
    }
  }

  point(event) {
    const box = this.canvas.getBoundingClientRect();
    return { x: event.clientX - box.left, y: event.clientY - box.top };
  }

  listen() {
    const c = this.canvas;
    c.addEventListener("pointerdown", (e) => this.guard(() => this.pointerDown(e)));
    c.addEventListener("pointermove", (e) => this.guard(() => this.pointerMove(e)));
    c.addEventListener("pointerup", (e) => this.guard(() => this.pointerUp(e)));
    c.addEventListener("pointercancel", (e) => this.guard(() => this.pointerUp(e, true)));
    c.addEventListener("pointerleave", () => this.guard(() => this.pointerLeave()));
    c.addEventListener("click", (e) => this.guard(() => this.click(e)));
    c.addEventListener("dblclick", (e) => this.guard(() => this.doubleClick(e)));
    c.addEventListener("contextmenu", (e) => this.guard(() => this.contextMenu(e)));
    c.addEventListener("wheel", (e) => this.guard(() => this.wheel(e)), { passive: false });
  }

  // One place where a fault of an event ends: a message on the page, never a dead figure.
  guard(action) {
    try {
      action();
    } catch (error) {
      this.drag = null;
      this.figure.setDragging(false);
      this.page.fault(error);
    }
  }

  pointerDown(e) {
    const at = this.point(e);
    this.pointers.set(e.pointerId, at);
    if (this.pointers.size === 2) {
      // A second finger: the drag becomes a pinch.
      this.endNodeDrag();
      this.drag = { kind: "pinch", ...this.pinchState() };
      return;
    }
    if (this.pointers.size > 2 || e.button !== 0) return;
    this.canvas.setPointerCapture?.(e.pointerId);
    this.clicked = null;
    const plot = this.figure.plotAt(at.x, at.y);
    if (plot === "main") {
      const node = this.figure.nodeAt(at.x, at.y);
      if (node >= 0) {
        this.drag = { kind: "node", node, from: at, moved: false };
        return;
      }
      this.drag = { kind: "pan", from: at, view: this.figure.view(), moved: false };
    } else if (plot === "errors") {
      this.drag = { kind: "panX", from: at, view: this.figure.view(), moved: false };
    } else {
      this.drag = null;
    }
  }

  pinchState() {
    const [a, b] = [...this.pointers.values()];
    return { mid: { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 }, distance: Math.hypot(a.x - b.x, a.y - b.y) };
  }

  pointerMove(e) {
    const at = this.point(e);
    if (this.pointers.has(e.pointerId)) this.pointers.set(e.pointerId, at);
    const drag = this.drag;
    if (!drag) return this.hover(e, at);
    if (drag.kind === "pinch") {
      if (this.pointers.size < 2) return;
      const now = this.pinchState();
      // Zoom about the fingers' middle, and follow it.
      let changed = false;
      if (drag.distance > 0 && now.distance > 0) changed = this.figure.zoomAt(now.mid.x, now.mid.y, drag.distance / now.distance);
      changed = this.figure.panFrom(this.figure.view(), now.mid.x - drag.mid.x, now.mid.y - drag.mid.y, false) || changed;
      Object.assign(drag, now);
      if (changed) this.viewChanged();
      return;
    }
    if (!drag.moved && Math.hypot(at.x - drag.from.x, at.y - drag.from.y) < CLICK_SLACK) return;
    if (!drag.moved) {
      drag.moved = true;
      if (drag.kind === "node") this.grabNode();
    }
    if (drag.kind === "node") {
      drag.to = at;
      drag.atCursor = e.shiftKey;
      this.wantFrame();
      return;
    }
    if (this.figure.panFrom(drag.view, at.x - drag.from.x, at.y - drag.from.y, drag.kind === "panX")) this.viewChanged();
  }

  // Dragging a node of a generated family makes the nodes one's own; the
  // layout is kept from before, so that the node stays under the pointer
  // although the legend now names other nodes.
  grabNode() {
    this.figure.setDragging(true);
    if (this.lab.state().family !== "custom") this.page.takeCustom();
  }

  // The latest pointer position is taken once a frame.
  wantFrame() {
    if (this.frameWanted) return;
    this.frameWanted = true;
    requestAnimationFrame(() => this.guard(() => {
      this.frameWanted = false;
      if (this.drag?.kind === "node" && this.drag.to) this.dragTo(this.drag.to.x, this.drag.to.y, this.drag.atCursor);
    }));
  }

  // One step of a node's drag: the node moved, the readouts and the moving part repainted.
  dragTo(x, y, atCursor = false) {
    const drag = this.drag;
    this.addedNode = -1;
    const node = this.figure.nodeFor(x, y, atCursor);
    drag.node = this.lab.moveNode(drag.node, node.x, node.y);
    this.page.edited(true);
    this.renderDragFrame();
  }

  endNodeDrag() {
    if (this.drag?.kind !== "node" || !this.drag.moved) return;
    if (this.drag.to) this.dragTo(this.drag.to.x, this.drag.to.y, this.drag.atCursor);
    this.drag = null;
    this.figure.setDragging(false);
    this.page.edited(false);
  }

  pointerUp(e, cancelled = false) {
    this.pointers.delete(e.pointerId);
    const drag = this.drag;
    if (!drag) return;
    if (drag.kind === "pinch") {
      if (this.pointers.size === 0) this.drag = null;
      return;
    }
    if (drag.kind === "node") {
      if (drag.moved) this.endNodeDrag();
      this.drag = null;
      return;
    }
    this.drag = null;
    if (!cancelled && drag.kind === "pan" && !drag.moved) this.clicked = drag.from;
  }

  // A click on empty space of the main plot adds a node to one's own; the
  // second click of a double click does not (the double click resets the view).
  click(e) {
    const clicked = this.clicked;
    this.clicked = null;
    if (!clicked || e.detail > 1 || this.lab.state().family !== "custom") return;
    const node = this.figure.nodeFor(clicked.x, clicked.y, e.shiftKey);
    this.addedNode = this.lab.addNode(node.x, node.y);
    this.addedAt = e.timeStamp;
    this.addedFrom = clicked;
    this.page.edited(false);
  }

  pointerLeave() {
    this.onCursor(null);
    if (this.figure.options().basisIndex >= 0 && !this.drag) {
      this.figure.setOptions({ basisIndex: -1 });
      this.render();
    }
  }

  // Alt over a node shows its Lagrange basis polynomial; the cursor shows where a node can be grabbed.
  hover(e, at) {
    const plot = this.figure.plotAt(at.x, at.y);
    this.onCursor(plot === "main" ? this.figure.worldAt(at.x, at.y) : null);
    const node = plot === "main" ? this.figure.nodeAt(at.x, at.y) : -1;
    this.canvas.style.cursor = node >= 0 ? "grab" : plot ? "crosshair" : "default";
    const basis = e.altKey ? node : -1;
    if (basis !== this.figure.options().basisIndex) {
      this.figure.setOptions({ basisIndex: basis });
      this.render();
    }
  }

  doubleClick(e) {
    if (e.button !== 0) return;
    const at = this.point(e);
    // The click before added a node; a double click means the view, so that
    // very node goes again. One on a node already there is no reset.
    const added = this.addedFrom && Math.hypot(at.x - this.addedFrom.x, at.y - this.addedFrom.y) < CLICK_SLACK;
    if (this.addedNode >= 0 && added && e.timeStamp - this.addedAt < 1000) {
      this.lab.removeNode(this.addedNode);
      this.addedNode = -1;
      this.page.edited(false);
    } else if (this.figure.nodeAt(at.x, at.y) >= 0) {
      return;
    }
    this.figure.resetView();
    this.viewChanged();
  }

  contextMenu(e) {
    const at = this.point(e);
    const node = this.figure.plotAt(at.x, at.y) === "main" ? this.figure.nodeAt(at.x, at.y) : -1;
    if (node < 0 || this.lab.state().family !== "custom") return;
    e.preventDefault();
    this.drag = null;
    this.addedNode = -1;
    this.lab.removeNode(node);
    this.page.edited(false);
  }

  wheel(e) {
    const at = this.point(e);
    if (!this.figure.plotAt(at.x, at.y)) return;
    e.preventDefault();
    // Pixels, lines or pages to the desktop's wheel units (120 a notch).
    const units = e.deltaY * (e.deltaMode === 1 ? 40 : e.deltaMode === 2 ? 800 : 1.2);
    if (this.figure.zoomAt(at.x, at.y, Math.pow(ZOOM_PER_UNIT, units))) this.viewChanged();
  }

  viewChanged() {
    if (this.viewFrameWanted) return;
    this.viewFrameWanted = true;
    requestAnimationFrame(() => this.guard(() => {
      this.viewFrameWanted = false;
      this.render();
    }));
  }
}
