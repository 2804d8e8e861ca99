// Shows the worked solution from the core's Markdown writer: its headings,
// paragraphs and tables as HTML, its LaTeX formulas typeset by KaTeX. The
// writer is the core's; this only lays its text out.

function math(katex, tex, displayMode) {
  const span = document.createElement(displayMode ? "div" : "span");
  katex.render(tex, span, { displayMode, throwOnError: true, strict: "error", output: "htmlAndMathml" });
  return span;
}

// A line of text with $…$ formulas and Markdown's escapes (\_, \*).
function inline(katex, text) {
  const parts = [];
  let rest = text;
  while (rest.length) {
    const start = rest.indexOf("$");
    const end = start < 0 ? -1 : rest.indexOf("$", start + 1);
    if (start < 0 || end < 0) {
      parts.push(unescape(rest));
      break;
    }
    if (start > 0) parts.push(unescape(rest.slice(0, start)));
    parts.push(math(katex, rest.slice(start + 1, end), false));
    rest = rest.slice(end + 1);
  }
  return parts;
}

function unescape(text) {
  return text.replace(/\\([\\`*_{}\[\]()#+\-.!|$])/g, "$1");
}

function cells(line) {
  return line.trim().replace(/^\|/, "").replace(/\|$/, "").split("|").map((cell) => cell.trim());
}

export function renderSolution(container, markdown, katex) {
  const out = [];
  const lines = markdown.split("\n");
  for (let i = 0; i < lines.length; ) {
    const line = lines[i];
    if (line.trim() === "$$") {
      const body = [];
      for (i += 1; i < lines.length && lines[i].trim() !== "$$"; i += 1) body.push(lines[i]);
      i += 1;
      out.push(math(katex, body.join("\n"), true));
    } else if (/^#{1,4} /.test(line)) {
      const level = line.indexOf(" ");
      const heading = document.createElement(`h${Math.min(level + 2, 6)}`);
      heading.append(...inline(katex, line.slice(level + 1)));
      out.push(heading);
      i += 1;
    } else if (line.trim().startsWith("|")) {
      const table = document.createElement("table");
      const rows = [];
      for (; i < lines.length && lines[i].trim().startsWith("|"); i += 1) rows.push(lines[i]);
      rows.forEach((row, k) => {
        if (k === 1 && /^\|?\s*-{3}/.test(row.trim())) return;
        const tr = document.createElement("tr");
        for (const cell of cells(row)) {
          const td = document.createElement(k === 0 ? "th" : "td");
          if (k === 0) td.scope = "col";
          td.append(...inline(katex, cell));
          tr.append(td);
        }
        table.append(tr);
      });
      const wrapper = document.createElement("div");
      wrapper.className = "table";
      wrapper.append(table);
      out.push(wrapper);
    } else if (line.trim() === "") {
      i += 1;
    } else {
      const paragraph = document.createElement("p");
      const text = [];
      for (; i < lines.length && lines[i].trim() !== "" && lines[i].trim() !== "$$" && !/^(#{1,4} |\|)/.test(lines[i]); i += 1)
        text.push(lines[i]);
      paragraph.append(...inline(katex, text.join(" ")));
      out.push(paragraph);
    }
  }
  container.replaceChildren(...out);
}
