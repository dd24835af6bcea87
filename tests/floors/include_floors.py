#!/usr/bin/env python3
"""The floors of src/: every include runs down or stays in its folder.

A folder may include its own headers and those of folders on lower floors,
never a folder on its own floor or above. main.cpp alone stands on the top
floor, above app. Tools, tests and benchmarks stand outside the house and may
include any floor. The folder graph of the includes must also be free of
circles. Both forms of include count, "core/x.h" and <core/x.h>; an include
in angle brackets whose first folder is not one of src/ (<SDL2/SDL.h>) is a
library's. Run with the source tree's root as the only argument; prints every
upward include and circle found and exits 1 when there is one, or when the
tree has no src/ or no include between its folders to check.
"""
import os
import re
import sys

# Bottom to top. A new folder under src/ must be given its floor here (and in
# the README's layout table) before the check passes.
FLOORS = {
    "defs": 0, "resfile": 0,
    "platform": 1,
    "core": 2,
    "adventure": 3, "world": 3,
    "menus": 4, "actors": 4,
    "stage": 5,
    "app": 6,
    "main.cpp": 7, "main_web.cpp": 7,
}

INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc", ".inc")


def folder_of(path):
    """The folder under src/ that `path` (relative to src/) belongs to; a file
    straight in src/ (main.cpp) is its own."""
    return path.split("/", 1)[0]


def includes(src):
    """Yields (file, line number, including folder, included folder)."""
    for root, _dirs, names in os.walk(src):
        for name in sorted(names):
            if not name.endswith(SOURCE_ENDINGS):
                continue
            full = os.path.join(root, name)
            rel = os.path.relpath(full, src)
            here = folder_of(rel)
            with open(full, encoding="utf-8", errors="replace") as text:
                for number, line in enumerate(text, 1):
                    found = INCLUDE.match(line)
                    if not found:
                        continue
                    quoted, angled = found.groups()
                    if angled is not None:
                        first = angled.split("/", 1)[0]
                        if "/" not in angled or not os.path.isdir(os.path.join(src, first)):
                            continue  # the standard library's or another library's
                        target = angled
                    else:
                        target = quoted
                    # A bare name is a header beside the file: its own folder.
                    there = target.split("/", 1)[0] if "/" in target else here
                    yield rel, number, here, there


def find_circle(edges):
    """One circle in the folder graph as a list of folders, or None."""
    state = {}
    path = []

    def visit(node):
        state[node] = "open"
        path.append(node)
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == "open":
                return path[path.index(nxt):] + [nxt]
            if nxt not in state:
                circle = visit(nxt)
                if circle:
                    return circle
        path.pop()
        state[node] = "done"
        return None

    for node in sorted(edges):
        if node not in state:
            circle = visit(node)
            if circle:
                return circle
    return None


def main():
    if len(sys.argv) != 2:
        print("usage: include_floors.py SOURCE_ROOT", file=sys.stderr)
        return 2
    src = os.path.join(sys.argv[1], "src")
    if not os.path.isdir(src):
        print(f"{src} is not a directory: nothing to check")
        return 1
    problems = []
    edges = {}
    for rel, number, here, there in includes(src):
        if here == there:
            continue
        edges.setdefault(here, set()).add(there)
        for folder in (here, there):
            if folder not in FLOORS:
                problems.append(f"src/{rel}:{number}: folder '{folder}' has no floor; give it one in {__file__}")
        if here in FLOORS and there in FLOORS and FLOORS[there] >= FLOORS[here]:
            way = "sideways" if FLOORS[there] == FLOORS[here] else "upward"
            problems.append(f"src/{rel}:{number}: {here} (floor {FLOORS[here]}) includes {there} "
                            f"(floor {FLOORS[there]}), {way}")
    circle = find_circle(edges)
    if circle:
        problems.append("circle between folders: " + " -> ".join(circle))
    for problem in problems:
        print(problem)
    if problems:
        return 1
    if not edges:
        print(f"no include between the folders of {src}: nothing was checked")
        return 1
    print(f"{sum(len(v) for v in edges.values())} folder-to-folder links, all downward")
    return 0


if __name__ == "__main__":
    sys.exit(main())
