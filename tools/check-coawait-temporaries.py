#!/usr/bin/env python3
"""Flags co_await expressions that build a lambda with by-value captures or a braced temporary.

g++ 12 destroys such temporaries twice when the coroutine resumes (a use after free under ASan). Name the
lambda or object in a local variable first, then co_await with the variable.
"""
import pathlib
import re
import sys

ROOTS = ["engine", "framework", "data", "gameplay", "ui", "monetisation", "puzzle", "scenes", "app", "tests"]
CAPTURE = re.compile(r"\[([^\[\]]*)\]\s*(\(|\{|mutable|->)")
BRACED = re.compile(r"\b[A-Z][A-Za-z0-9_:<>]*\{")
SAFE_CAPTURE = re.compile(r"^\s*(|&|this|&[A-Za-z_]\w*|\*this)\s*$")


def expressions(text):
    for match in re.finditer(r"(?<!operator )\bco_await\b", text):
        end = text.find(";", match.end())
        yield match.start(), text[match.end():end if end >= 0 else len(text)]


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    problems = 0
    for folder in ROOTS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h") or "build" in path.parts[0]:
                continue
            # Comments blanked out, lines kept.
            text = re.sub(r"//[^\n]*", "", path.read_text(errors="replace"))
            for start, expr in expressions(text):
                bad = []
                for cap in CAPTURE.finditer(expr):
                    parts = [p.strip() for p in cap.group(1).split(",")] if cap.group(1).strip() else []
                    if any(not SAFE_CAPTURE.match(p) for p in parts):
                        bad.append("lambda [" + cap.group(1) + "]")
                if BRACED.search(expr):
                    bad.append("braced temporary")
                if bad:
                    line = text.count("\n", 0, start) + 1
                    print(f"{path.relative_to(root)}:{line}: co_await with {', '.join(bad)}")
                    problems += 1
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
