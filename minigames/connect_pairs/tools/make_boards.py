#!/usr/bin/env python3
"""Makes the connect-the-pairs boards: resources/data/connect_pairs/kind_<n>.json.

Each board is a random cover of the grid by paths: a random path through every cell (backbite moves
on a snake), cut into pieces of three or more cells whose ends are not neighbours. A board that is a
turned, mirrored or recoloured copy of one already made is dropped. Run it again with another seed to
make new boards; the game reads only the JSON.
"""
import json
import random
import sys
from pathlib import Path

# kind: (columns, rows, (fewest pairs, most pairs))
KINDS = [(3, 4, (3, 3)), (4, 4, (3, 4)), (4, 5, (4, 4)), (5, 5, (4, 5)), (5, 6, (5, 5)), (6, 6, (6, 6)),
         (6, 7, (7, 7))]
BOARDS_PER_KIND = 20


def neighbours(cell, cols, rows):
    r, c = divmod(cell, cols)
    for dr, dc in ((0, 1), (0, -1), (-1, 0), (1, 0)):
        if 0 <= r + dr < rows and 0 <= c + dc < cols:
            yield (r + dr) * cols + c + dc


def random_cover(cols, rows, rng):
    """A path through every cell: a snake, shaken by backbite moves."""
    path = []
    for r in range(rows):
        row = [r * cols + c for c in range(cols)]
        path += row if r % 2 == 0 else row[::-1]
    for _ in range(cols * rows * 60):
        if rng.random() < 0.5:
            path.reverse()
        head = path[0]
        options = [n for n in neighbours(head, cols, rows) if n != path[1]]
        n = rng.choice(options)
        i = path.index(n)
        path[:i] = path[:i][::-1]
    return path


def adjacent(a, b, cols):
    ra, ca = divmod(a, cols)
    rb, cb = divmod(b, cols)
    return abs(ra - rb) + abs(ca - cb) == 1


def cut(path, pairs, cols, rng):
    """Cuts the cover into `pairs` pieces of 3 or more cells whose ends are not neighbours."""
    n = len(path)
    for _ in range(200):
        points = sorted(rng.sample(range(3, n - 2), pairs - 1))
        bounds = [0] + points + [n]
        pieces = [path[bounds[i]:bounds[i + 1]] for i in range(pairs)]
        if all(len(p) >= 3 and not adjacent(p[0], p[-1], cols) for p in pieces):
            # Long pieces that wander are fine; very long ones make dull boards.
            if max(len(p) for p in pieces) <= max(6, 2 * n // pairs):
                return pieces
    return None


def symmetries(cols, rows):
    maps = [lambda r, c: (r, c), lambda r, c: (r, cols - 1 - c), lambda r, c: (rows - 1 - r, c),
            lambda r, c: (rows - 1 - r, cols - 1 - c)]
    if cols == rows:
        maps += [lambda r, c: (c, r), lambda r, c: (cols - 1 - c, r), lambda r, c: (c, rows - 1 - r),
                 lambda r, c: (cols - 1 - c, rows - 1 - r)]
    return maps


def canonical(pieces, cols, rows):
    forms = []
    for m in symmetries(cols, rows):
        def move(cell):
            r, c = m(*divmod(cell, cols))
            return r * cols + c
        forms.append(tuple(sorted(tuple(sorted((move(p[0]), move(p[-1])))) for p in pieces)))
    return min(forms)


def make_kind(kind, rng):
    cols, rows, (low, high) = KINDS[kind]
    seen, boards = set(), []
    while len(boards) < BOARDS_PER_KIND:
        pairs = rng.randint(low, high)
        pieces = cut(random_cover(cols, rows, rng), pairs, cols, rng)
        if not pieces:
            continue
        key = canonical(pieces, cols, rows)
        if key in seen:
            continue
        seen.add(key)
        rng.shuffle(pieces)
        pieces = [p if rng.random() < 0.5 else p[::-1] for p in pieces]
        boards.append({"pairs": [{"first": p[0], "second": p[-1], "helpPath": p} for p in pieces]})
    return {"columns": cols, "rows": rows, "allowedMovements": "FOUR_MOVEMENTS", "levels": boards}


def main():
    seed = int(sys.argv[1]) if len(sys.argv) > 1 else 14
    rng = random.Random(seed)
    out = Path(__file__).resolve().parents[3] / "resources/data/connect_pairs"
    out.mkdir(parents=True, exist_ok=True)
    for kind in range(len(KINDS)):
        data = make_kind(kind, rng)
        lines = [f'{{"columns": {data["columns"]}, "rows": {data["rows"]}, '
                 f'"allowedMovements": "{data["allowedMovements"]}", "levels": [']
        lines.append(",\n".join("  " + json.dumps(b, separators=(", ", ": ")) for b in data["levels"]))
        lines.append("]}")
        (out / f"kind_{kind}.json").write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
