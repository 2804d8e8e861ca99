// Replays the figure's painter calls, recorded by the core as numbers and
// strings, onto a canvas. This is no drawing of its own: every position,
// colour and text comes from the model the core built, as on the desktop.

// The family under which the bundled DejaVu Sans is registered.
export const FIGURE_FONT = "Interpolace DejaVu Sans";

// Dashes and gaps in multiples of the line's width, by line style (solid,
// dash, dot, dash-dot, dash-dot-dot), as the core's DashPattern.
const DASHES = [[], [4, 2], [1, 2], [4, 2, 1, 2], [4, 2, 1, 2, 1, 2]];

function setStroke(ctx, colour, width, style) {
  ctx.strokeStyle = colour;
  ctx.lineWidth = width;
  const pattern = DASHES[style] ?? [];
  ctx.setLineDash(pattern.length ? pattern.map((length) => length * width) : pattern);
  // Each path starts its pattern afresh, and runs it on across its segments.
  ctx.lineDashOffset = 0;
}

// Diagonal lines rising to the right every 8 pixels across the rectangle.
function hatch(ctx, x, y, w, h, colour) {
  ctx.save();
  ctx.beginPath();
  ctx.rect(x, y, w, h);
  ctx.clip();
  ctx.beginPath();
  const start = Math.floor(x / 8) * 8 - h;
  for (let d = start; d < x + w; d += 8) {
    ctx.moveTo(d, y + h);
    ctx.lineTo(d + h, y);
  }
  setStroke(ctx, colour, 1, 0);
  ctx.stroke();
  ctx.restore();
}

// Plays the commands { numbers: Float32Array, strings: string[] } onto ctx,
// whose transform maps the figure's logical pixels.
export function play(ctx, commands) {
  const n = commands.numbers;
  const s = commands.strings;
  const length = n.length;
  ctx.lineCap = "butt";
  ctx.lineJoin = "bevel";
  ctx.textBaseline = "alphabetic";
  let font = "";
  let clips = 0;
  let i = 0;
  while (i < length) {
    switch (n[i]) {
      case 1: // FillRect x y w h colour
        ctx.fillStyle = s[n[i + 5]];
        ctx.fillRect(n[i + 1], n[i + 2], n[i + 3], n[i + 4]);
        i += 6;
        break;
      case 2: // StrokeRect x y w h colour width style
        setStroke(ctx, s[n[i + 5]], n[i + 6], n[i + 7]);
        ctx.lineJoin = "miter";
        ctx.strokeRect(n[i + 1], n[i + 2], n[i + 3], n[i + 4]);
        ctx.lineJoin = "bevel";
        i += 8;
        break;
      case 3: // HatchRect x y w h colour
        hatch(ctx, n[i + 1], n[i + 2], n[i + 3], n[i + 4], s[n[i + 5]]);
        i += 6;
        break;
      case 4: // Line x1 y1 x2 y2 colour width style
        if (n[i + 6] > 0) {
          setStroke(ctx, s[n[i + 5]], n[i + 6], n[i + 7]);
          ctx.beginPath();
          ctx.moveTo(n[i + 1], n[i + 2]);
          ctx.lineTo(n[i + 3], n[i + 4]);
          ctx.stroke();
        }
        i += 8;
        break;
      case 5: { // Polyline count colour width style, points
        const count = n[i + 1];
        const at = i + 5;
        if (n[i + 3] > 0) {
          setStroke(ctx, s[n[i + 2]], n[i + 3], n[i + 4]);
          ctx.beginPath();
          ctx.moveTo(n[at], n[at + 1]);
          for (let k = 1; k < count; k += 1) ctx.lineTo(n[at + 2 * k], n[at + 2 * k + 1]);
          ctx.stroke();
        }
        i = at + 2 * count;
        break;
      }
      case 6: { // Discs count radius fill outline outlineWidth, centres
        const count = n[i + 1];
        const radius = n[i + 2];
        const outlineWidth = n[i + 5];
        const at = i + 6;
        ctx.beginPath();
        for (let k = 0; k < count; k += 1) {
          const x = n[at + 2 * k];
          const y = n[at + 2 * k + 1];
          ctx.moveTo(x + radius, y);
          ctx.arc(x, y, radius, 0, 2 * Math.PI);
        }
        ctx.fillStyle = s[n[i + 3]];
        ctx.fill();
        if (outlineWidth > 0) {
          setStroke(ctx, s[n[i + 4]], outlineWidth, 0);
          ctx.stroke();
        }
        i = at + 2 * count;
        break;
      }
      case 7: // HalfCircle cx cy radius colour width style: the upper half
        setStroke(ctx, s[n[i + 4]], n[i + 5], n[i + 6]);
        ctx.beginPath();
        ctx.arc(n[i + 1], n[i + 2], n[i + 3], Math.PI, 2 * Math.PI);
        ctx.stroke();
        i += 7;
        break;
      case 8: { // Text x y text pixels colour
        const wanted = `${Math.max(1, Math.round(n[i + 4]))}px "${FIGURE_FONT}"`;
        if (wanted !== font) ctx.font = font = wanted;
        ctx.fillStyle = s[n[i + 5]];
        ctx.fillText(s[n[i + 3]], n[i + 1], n[i + 2]);
        i += 6;
        break;
      }
      case 9: // PushClip x y w h
        ctx.save();
        ctx.beginPath();
        ctx.rect(n[i + 1], n[i + 2], n[i + 3], n[i + 4]);
        ctx.clip();
        clips += 1;
        font = "";
        i += 5;
        break;
      case 10: // PopClip
        if (clips > 0) {
          ctx.restore();
          clips -= 1;
          font = "";
        }
        i += 1;
        break;
      default:
        throw new Error(`figure command ${n[i]} at ${i} is unknown`);
    }
  }
  while (clips-- > 0) ctx.restore();
}

// The figure's texts measured as the canvas draws them, in whole pixels.
export function canvasMeasure() {
  const ctx = document.createElement("canvas").getContext("2d");
  let font = "";
  const use = (pixels) => {
    const wanted = `${pixels}px "${FIGURE_FONT}"`;
    if (wanted !== font) ctx.font = font = wanted;
  };
  return {
    width(text, pixels) {
      use(pixels);
      return ctx.measureText(text).width;
    },
    metrics(pixels) {
      use(pixels);
      const m = ctx.measureText("Hg");
      return [m.fontBoundingBoxAscent ?? pixels * 0.928, m.fontBoundingBoxDescent ?? pixels * 0.236];
    },
  };
}
