#!/usr/bin/env python3
"""Writes the English translation of a Qt Linguist file as a C++ table.

usage: texts_table.py interpolace_en.ts out.cpp

The table lets code without Qt (the browser edition) speak the same English
as the desktop, from the same file. Entries without a finished translation
are left out, so that they stay Czech as they would under Qt's translator.
"""
import sys
import xml.etree.ElementTree as ElementTree


def cpp_string(text):
    out = []
    for byte in text.encode("utf-8"):
        if byte in (0x22, 0x5C):
            out.append("\\" + chr(byte))
        elif 0x20 <= byte < 0x7F and byte != 0x3F:  # '?' would start a trigraph
            out.append(chr(byte))
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


def main(source, target):
    entries = []
    for context in ElementTree.parse(source).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            entries.append((name, message.findtext("source"), translation.text or ""))
    entries.sort()
    lines = [
        "// Made by tools/texts_table.py from translations/interpolace_en.ts; do not edit.",
        '#include "kit/TableTexts.h"',
        "",
        "const TTextEntry kEnglishTexts[] = {",
    ]
    for context, text, translation in entries:
        lines.append("    {%s, %s, %s}," % (cpp_string(context), cpp_string(text), cpp_string(translation)))
    lines += ["};", "const std::size_t kEnglishTextCount = %d;" % len(entries), ""]
    with open(target, "w", encoding="utf-8") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
