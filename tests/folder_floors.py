#!/usr/bin/env python3
"""Fails when the folders' includes no longer stand as docs/architecture.md says.

Every folder of C++ sources is a room with a row in the architecture's table of rooms; the row
names the rooms its sources include. This check reads the includes as they are and fails on
  - an include between two rooms that close a cycle (a floor that stands on itself),
  - a room whose includes differ from its row (one it uses and the row leaves out, or one the row
    names and no source uses), unless its row says "any",
  - a folder of sources without a row, or a row without a folder.
Usage: folder_floors.py [ROOT]
"""
import os
import re
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
DOC = os.path.join(ROOT, "docs", "architecture.md")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"')
ROOM = re.compile(r"`([a-z_]+)/`")


def source_rooms():
    """Each top folder holding C++ sources, with the rooms its sources include and one witness each."""
    rooms = {}
    for top in sorted(os.listdir(ROOT)):
        path = os.path.join(ROOT, top)
        if top.startswith((".", "build")) or not os.path.isdir(path):
            continue
        uses = {}
        has_sources = False
        for folder, _, files in os.walk(path):
            for name in files:
                if not name.endswith((".h", ".cpp")):
                    continue
                has_sources = True
                file = os.path.join(folder, name)
                with open(file, encoding="utf-8", errors="replace") as text:
                    for line in text:
                        match = INCLUDE.match(line)
                        if match and match.group(1) != top:
                            uses.setdefault(match.group(1), os.path.relpath(file, ROOT))
        if has_sources:
            rooms[top] = uses
    return rooms


def documented_rooms():
    """The table of rooms: the first column's room and the includes its last column names."""
    rows = {}
    in_section = False
    with open(DOC, encoding="utf-8") as text:
        for line in text:
            if line.startswith("## "):
                in_section = line.startswith("## Rooms")
            if not in_section:
                continue
            cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
            if len(cells) < 3 or not re.fullmatch(r"`[a-z_]+/`", cells[0]):
                continue
            allowed = cells[-1]
            rows[cells[0].strip("`/")] = None if allowed == "any" else set(ROOM.findall(allowed))
    return rows


def cycle(graph):
    """One cycle of the graph as a list of rooms, or None."""
    state = {}

    def visit(room, path):
        state[room] = "open"
        for target in sorted(graph.get(room, ())):
            if state.get(target) == "open":
                return path[path.index(target):] + [target]
            if target not in state:
                found = visit(target, path + [target])
                if found:
                    return found
        state[room] = "done"
        return None

    for room in sorted(graph):
        if room not in state:
            found = visit(room, [room])
            if found:
                return found
    return None


def main():
    actual = source_rooms()
    documented = documented_rooms()
    problems = []
    graph = {room: {target for target in uses if target in actual} for room, uses in actual.items()}
    loop = cycle(graph)
    if loop:
        steps = [f"{a}/ -> {b}/ ({actual[a][b]})" for a, b in zip(loop, loop[1:])]
        problems.append("a cycle between folders: " + ", ".join(steps))
    for room in sorted(set(actual) - set(documented)):
        problems.append(f"{room}/ has sources but no row in the table of rooms")
    for room in sorted(set(documented) - set(actual)):
        problems.append(f"the table of rooms names {room}/, which holds no sources")
    for room in sorted(set(actual) & set(documented)):
        allowed = documented[room]
        if allowed is None:
            continue
        for target in sorted(graph[room] - allowed):
            problems.append(f"{room}/ includes {target}/ ({actual[room][target]}), which its row leaves out")
        for target in sorted(allowed - graph[room]):
            problems.append(f"the row of {room}/ names {target}/, which none of its sources includes")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
