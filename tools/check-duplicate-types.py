#!/usr/bin/env python3
"""Flags two definitions of one namespace-scope type in different files.

Two `struct X` of the same namespace in two headers (or in two sources outside an anonymous namespace)
break the one-definition rule: the linker keeps one inline copy of their member functions, and code built
for the other layout then reads and writes the wrong bytes. Nothing warns at compile time.
"""
import pathlib
import re
import sys

ROOTS = ["engine", "framework", "data", "gameplay", "ui", "monetisation", "puzzle", "scenes", "app"]
TOKEN = re.compile(
    r"\bnamespace\s*([A-Za-z_][\w:]*)?\s*\{"
    r"|\b(struct|class|enum\s+class|enum)\s+([A-Za-z_]\w*)\s*(?:final\s*)?(?:\{|:(?!:))"
    r"|[{}]"
)


def strip(text):
    text = re.sub(r"//[^\n]*", "", text)
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    return re.sub(r'"(?:\\.|[^"\\\n])*"', '""', text)


def definitions(text):
    """Yields the qualified name of every type defined at namespace scope."""
    stack = []  # per open brace: a namespace name, "" for an anonymous namespace, None for anything else
    for match in TOKEN.finditer(strip(text)):
        if match.group(0).startswith("namespace"):
            stack.append(match.group(1) or "")
        elif match.group(3):
            if all(entry is not None for entry in stack) and "" not in stack:
                yield "::".join(stack + [match.group(3)])
            if match.group(0).endswith("{"):
                stack.append(None)
        elif match.group(0) == "{":
            stack.append(None)
        elif stack:
            stack.pop()


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    seen = {}
    problems = 0
    for folder in ROOTS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            rel = path.relative_to(root).as_posix()
            for name in set(definitions(path.read_text(encoding="utf-8", errors="replace"))):
                if name in seen and seen[name] != rel:
                    print(f"{rel}: {name} is also defined in {seen[name]}")
                    problems += 1
                seen.setdefault(name, rel)
    if problems:
        print(f"{problems} type(s) defined twice; rename one or move it into an anonymous namespace")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
