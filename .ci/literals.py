#!/usr/bin/env python3
"""Fails on a string or character literal with a character outside ASCII that
does not go through a code-page conversion.

Source files are UTF-8, so such a literal is UTF-8 bytes, while the program's
texts (files, reports, the log, the record) are Windows-1252. A literal is
accepted when it is an argument of a call that takes UTF-8 and converts it:
the conversion platform::w(...), Qt's own QStringLiteral(...),
QString::fromUtf8(...) and tr(...), or one of the program's helpers listed in
UTF8_CALLS below, each of which converts its text itself. A literal that is
kept for a later conversion (a table of texts, a text that a helper converts)
says so with a comment holding "UTF-8" on its line or on the line that opens
the table or call around it. Adjacent literals joined into one count as one;
comments are passed over.

Usage: literals.py [FOLDER ...]   (default: src tools bench)
"""
import pathlib
import re
import sys

# Calls whose text arguments are UTF-8 and converted by the callee.
UTF8_CALLS = {
    "w", "QStringLiteral", "fromUtf8", "tr", "QString",
    # Qt object and property names are UTF-8 by Qt's own rule.
    "setObjectName", "setProperty", "property", "findChild", "findChildren",
    # The program's widget helpers, which pass their texts through fromUtf8.
    "u", "etikett", "kryss", "ram", "ruta", "skapa", "uppstartssteg",
    # Seat texts: converted with w() inside (src/live/guide_step.cpp).
    "sätt_plats",
}
IDENT = re.compile(r"[A-Za-z_\u00c0-\uffff][A-Za-z0-9_\u00c0-\uffff]*$")


def scan(text):
    """The literals (start, end, body), and the text with comments and literal
    bodies blanked, so that brackets can be matched on it."""
    out, lits = list(text), []
    i, n = 0, len(text)

    def blank(a, b):
        for k in range(a, b):
            if out[k] != "\n":
                out[k] = " "

    while i < n:
        c = text[i]
        if text.startswith("//", i):
            e = text.find("\n", i)
            e = n if e < 0 else e
            i = e
        elif text.startswith("/*", i):
            e = text.find("*/", i + 2)
            e = n if e < 0 else e + 2
            i = e
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            d = text.index("(", i + 2)
            delim = ")" + text[i + 2:d] + '"'
            e = text.index(delim, d) + len(delim)
            lits.append((i, e, text[d + 1:e - len(delim)]))
            blank(i + 1, e - 1)
            i = e
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # digit separator 1'000
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            lits.append((i, j + 1, text[i + 1:j]))
            blank(i + 1, j)
            i = j + 1
        else:
            i += 1
    return lits, "".join(out)


def opener(blanked, pos):
    """Position of the innermost unmatched bracket before pos, or -1."""
    depth = 0
    close = {")": "(", "]": "[", "}": "{"}
    for k in range(pos - 1, -1, -1):
        ch = blanked[k]
        if ch in close:
            depth += 1
        elif ch in "([{":
            if depth == 0:
                return k
            depth -= 1
    return -1


def callee(blanked, k):
    """The name called by the "(" at k (template arguments skipped)."""
    j = k
    while j > 0 and blanked[j - 1].isspace():
        j -= 1
    if j > 0 and blanked[j - 1] == ">":
        depth = 0
        while j > 0:
            j -= 1
            if blanked[j] == ">":
                depth += 1
            elif blanked[j] == "<":
                depth -= 1
                if depth == 0:
                    break
    m = IDENT.search(blanked[:j])
    return m.group(0) if m else ""


def line_of(text, pos):
    return text.count("\n", 0, pos)


def faults(path, shown):
    text = path.read_text(encoding="utf-8")
    lits, blanked = scan(text)
    lines = text.split("\n")
    groups, current = [], []
    for lit in lits:
        if current and blanked[current[-1][1]:lit[0]].strip() in ("", "u8", "u", "U", "L"):
            current.append(lit)
        else:
            if current:
                groups.append(current)
            current = [lit]
    if current:
        groups.append(current)

    def marked(*line_numbers):
        return any(0 <= ln < len(lines) and "UTF-8" in lines[ln] for ln in line_numbers)

    out = []
    for g in groups:
        if all(body.isascii() for _, _, body in g):
            continue
        start = g[0][0]
        k = opener(blanked, start)
        # Up through brackets that only group (a "( ... ? a : b)" inside a call).
        while k >= 0 and blanked[k] == "(" and callee(blanked, k) == "":
            k2 = opener(blanked, k)
            if k2 < 0:
                break
            k = k2
        if k >= 0 and blanked[k] == "(" and callee(blanked, k) in UTF8_CALLS:
            continue
        here = line_of(text, start)
        # A comment with "UTF-8" on the literal's line, on the line of any
        # bracket around it or the line above that, or on the lines of the
        # statement up to the literal and the line above the statement.
        outer, ok = start, marked(here)
        while not ok and k >= 0:
            ok = marked(line_of(text, k), line_of(text, k) - 1)
            outer, k = k, opener(blanked, k)
        if not ok:
            b = max(blanked.rfind(";", 0, outer), blanked.rfind("{", 0, outer), blanked.rfind("}", 0, outer))
            first = line_of(text, b + 1) if b >= 0 else 0
            ok = marked(*range(first - 1, here + 1))
        if ok:
            continue
        bad = next(body for _, _, body in g if not body.isascii())
        out.append(f"{shown}:{here + 1}: not converted to the code page: \"{bad}\"")
    return out


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    folders = sys.argv[1:] or ["src", "tools", "bench"]
    found = []
    for folder in folders:
        for p in sorted((root / folder).rglob("*")):
            if p.suffix in (".cpp", ".h", ".hpp", ".cc"):
                found += faults(p, p.relative_to(root))
    for f in found:
        print(f)
    if found:
        print(f"{len(found)} literal(s) with characters outside ASCII do not go through the code-page "
              "conversion: wrap each in platform::w(...) (8-bit text) or QStringLiteral(...) (a widget), "
              "or say with a comment holding UTF-8 where a kept text is converted")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
