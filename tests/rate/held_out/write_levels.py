#!/usr/bin/env python3
"""Writes the held-out levels lvl1.txt to lvl20.txt beside this file.

These levels judge the difficulty rating; nothing may be tuned on them (see README.md).
Each design below says what it is for. Run from anywhere: python3 write_levels.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "levelgen"))
from level_kit import Level  # noqa: E402

FLOOR = 9300          # top of the ground in most designs
DOOR_W, DOOR_H = 600, 1200


def door_on_floor(lv, x, top=FLOOR):
    return lv.exit(x, top - DOOR_H, DOOR_W, DOOR_H)


def h1():
    # Plain and easy: a walk along the ground past two melons to the door.
    lv = Level("walk")
    door_on_floor(lv, 11700)
    lv.box(1800, FLOOR, 10500, 300)
    lv.box(1800, 6000, 300, 3300)
    lv.start_on(2400, FLOOR)
    lv.melon(5100, FLOOR - 360)
    lv.melon(8400, FLOOR - 360)
    return lv


def h2():
    # Plain: three wide steps up and down again, a melon over the top step.
    lv = Level("steps")
    door_on_floor(lv, 11700)
    lv.box(1800, FLOOR, 10500, 300)
    lv.box(1800, 6000, 300, 3300)
    lv.box(5100, 8700, 1500, 600)
    lv.box(6600, 8100, 1500, 1200)
    lv.box(8100, 7500, 1500, 1800)
    lv.start_on(2400, FLOOR)
    lv.melon(8700, 7140)
    lv.melon(10200, FLOOR - 360)
    return lv


def h3():
    # An easy drop: off a high shelf onto a wide one below, then down to the door.
    lv = Level("gentle drop")
    lv.exit(2100, FLOOR - DOOR_H, DOOR_W, DOOR_H)
    lv.box(1800, FLOOR, 10500, 300)
    lv.box(8400, 3900, 3600, 300)
    lv.box(5100, 6300, 2700, 300)
    lv.box(12000, 2400, 300, 6900)
    lv.start_on(11100, 3900)
    lv.melon(6300, 6300 - 360)
    lv.melon(4200, FLOOR - 360)
    return lv


def h4():
    # A hard drop: from the top shelf a long fall onto a small ledge over the void,
    # the only way to the door, which floats up to the left. A miss leaves the world.
    lv = Level("needle drop")
    lv.exit(2700, 5100, 600, 600)
    lv.box(9300, 2400, 2700, 300)
    lv.box(5700, 7200, 750, 300)
    lv.start_on(11100, 2400)
    lv.melon(5970, 7200 - 360)
    return lv


def h5():
    # A drop past a guard: down onto a safe ledge, wait there while the guard on the
    # next ledge walks off to the far end, cross behind it (its melon near the near
    # end), and drop on to the ground and the door.
    lv = Level("drop past the guard")
    lv.exit(11700, FLOOR - DOOR_H, DOOR_W, DOOR_H)
    lv.box(1800, FLOOR, 10500, 300)
    lv.box(1800, 2700, 2100, 300)
    lv.box(2700, 5700, 1800, 300)
    lv.guarded(4800, 5700, 3600, 300)
    lv.box(9000, 7500, 1500, 300)
    lv.start_on(2100, 2700)
    lv.melon(5100, 5700 - 360)
    lv.melon(9600, 7500 - 360)
    return lv


def h6():
    # An easy crawl: a tunnel only a little taller than the player, its melons inside.
    lv = Level("crawl")
    door_on_floor(lv, 11700)
    lv.box(1800, FLOOR, 10500, 300)
    lv.box(1800, 6000, 300, 3300)
    lv.box(3900, FLOOR - 700 - 300, 6900, 300)
    lv.start_on(2400, FLOOR)
    lv.melon(5700, FLOOR - 300)
    lv.melon(9000, FLOOR - 300)
    return lv


def h7():
    # A crawl that climbs: four stretches of tunnel, each a step higher than the last,
    # with room over each step for a short hop and no more.
    lv = Level("crawl up")
    lv.exit(11400, 8500 - 1200, 600, 1200)
    lv.box(1800, FLOOR, 2400, 300)
    lv.box(1800, 6000, 300, 3300)
    melons = []
    for i in range(4):
        x, top = 4200 + 1800 * i, FLOOR - 200 * (i + 1)
        lv.box(x, top, 1800, 9600 - top)
        lv.box(x, top - 900 - 300, 1800, 300)
        melons.append((x + 800, top - 300))
    lv.box(11400, 8500, 900, 1100)
    for m in melons:
        lv.melon(*m)
    lv.start_on(2400, FLOOR)
    return lv


def h8():
    # A guard hall in a crawl: the tunnel opens into a taller hall whose floor a guard
    # walks. Wait at the tunnel's mouth for it, then go in and hop over it.
    lv = Level("hall in the crawl")
    door_on_floor(lv, 11700)
    lv.box(1800, FLOOR, 3300, 300)
    lv.box(1800, 6000, 300, 3300)
    lv.box(2700, FLOOR - 700 - 300, 2400, 300)
    lv.guarded(5100, FLOOR, 3000, 300)
    lv.box(5100, FLOOR - 1500 - 300, 3000, 300)
    lv.box(8100, FLOOR, 4200, 300)
    lv.box(8100, FLOOR - 700 - 300, 2700, 300)
    lv.start_on(2100, FLOOR)
    lv.melon(3600, FLOOR - 300)
    lv.melon(9600, FLOOR - 300)
    return lv


def h9():
    # The guard hall: a long guarded floor under a low roof. Wait at the near end for
    # the guard, run in behind or at it, and hop it where the roof allows.
    lv = Level("guard hall")
    door_on_floor(lv, 11700)
    lv.box(1800, FLOOR, 2100, 300)
    lv.box(1800, 6000, 300, 3300)
    lv.guarded(3900, FLOOR, 4500, 300)
    lv.box(8400, FLOOR, 3900, 300)
    lv.box(3300, FLOOR - 1300 - 300, 6000, 300)
    lv.start_on(2400, FLOOR)
    lv.melon(9300, FLOOR - 360)
    return lv


def h10():
    # Two guards, one hall, a safe island between them: wait, cross, wait, cross.
    lv = Level("two guards")
    door_on_floor(lv, 11700)
    lv.box(1800, FLOOR, 1800, 300)
    lv.box(1800, 6000, 300, 3300)
    lv.guarded(3600, FLOOR, 3000, 300)
    lv.box(6600, FLOOR, 1200, 300)
    lv.guarded(7800, FLOOR, 3000, 300)
    lv.box(10800, FLOOR, 1500, 300)
    lv.box(3000, FLOOR - 1400 - 300, 8400, 300)
    lv.start_on(2100, FLOOR)
    lv.melon(7050, FLOOR - 360)
    lv.melon(11100, FLOOR - 360)
    return lv


def h11():
    # A zig-zag climb over five ledges, the second and the fourth guarded: stand on the
    # ledge below, watch the guard, and go when it has passed.
    lv = Level("zig-zag with guards")
    lv.exit(7800, 3300 - 600, 600, 600)
    lv.box(1800, FLOOR, 10500, 300)
    lv.box(7200, 8100, 1800, 240)
    lv.guarded(3600, 6900, 2100, 240)
    lv.box(7200, 5700, 1800, 240)
    lv.guarded(3600, 4500, 2100, 240)
    lv.box(7200, 3300, 1800, 240)
    lv.start_on(2400, FLOOR)
    lv.melon(8100, 8100 - 360)
    lv.melon(8100, 5700 - 360)
    return lv


def h12():
    # A guarded ledge with a melon high over it: from the safe ledge before it, wait
    # for the guard and jump over it, taking the melon, to the safe ledge after it.
    lv = Level("guarded ledge")
    door_on_floor(lv, 11700)
    lv.box(1800, FLOOR, 10500, 300)
    lv.box(1800, 6000, 300, 3300)
    lv.box(3000, 8100, 900, 1200)
    lv.box(4200, 6900, 1200, 300)
    lv.guarded(5700, 6900, 2700, 300)
    lv.box(8700, 6900, 1500, 300)
    lv.start_on(2400, FLOOR)
    lv.melon(6900, 5400)
    lv.melon(9300, 6900 - 360)
    return lv


def h13():
    # A guarded exit: the door is a platform a guard walks. Climb to the ledge beside
    # it and touch it while the guard is at the far end.
    lv = Level("guarded door")
    lv.exit(6900, 6300, 2400, 300, guard=True)
    lv.box(1800, FLOOR, 10500, 300)
    lv.box(1800, 6000, 300, 3300)
    lv.box(3600, 7800, 1500, 300)
    lv.box(5100, 6300, 1200, 300)
    lv.start_on(2400, FLOOR)
    lv.melon(4200, 7800 - 360)
    lv.melon(5700, 6300 - 360)
    return lv


def h14():
    # A long climb with no guard: seven narrow ledges zig-zag up to the door.
    lv = Level("zig-zag tower")
    lv.exit(6300, 1500 - 600, 600, 600)
    lv.box(1800, FLOOR, 10500, 300)
    for i in range(7):
        top = 8200 - 1100 * i
        x = 8100 if i % 2 == 0 else 5100
        lv.box(x, top, 1200, 240)
    lv.start_on(2400, FLOOR)
    lv.melon(5550, 7100 - 360)
    lv.melon(5550, 4900 - 360)
    lv.melon(8550, 2600 - 360)
    return lv


def h15():
    # A wall-jump chimney: crawl in under the left wall into a shaft a little wider
    # than the player, and climb it to the ledge and the door at its top. A melon
    # hangs halfway up.
    lv = Level("chimney")
    lv.exit(9900, 3000 - 600, 600, 600)
    lv.box(1800, FLOOR, 10500, 300)
    lv.box(5400, 2400, 600, 6300)
    lv.box(6900, 3000, 600, 5700)
    lv.box(7500, 3000, 3600, 300)
    lv.start_on(2400, FLOOR)
    lv.melon(6345, 5700)
    return lv


def h16():
    # A wide chimney, hard: crawl in under the left wall; the walls are far apart, so
    # each wall jump must be steered back to the wall; a small ledge halfway lets a
    # person stop and breathe. Out over the left wall at the top to the door.
    lv = Level("wide chimney")
    lv.exit(3000, 2400 - 600, 600, 600)
    lv.box(1800, FLOOR, 10500, 300)
    lv.box(4800, 2400, 600, 6300)
    lv.box(6600, 3000, 600, 6300)
    lv.box(5400, 5700, 300, 150)
    lv.box(2400, 2400, 2400, 300)
    lv.box(1800, 6000, 300, 3300)
    lv.start_on(2400, FLOOR)
    lv.melon(5895, 4200)
    return lv


def h17():
    # A drop into a crawl: fall from the high shelf into the low mouth of a tunnel,
    # crawl through it to the door.
    lv = Level("drop into the crawl")
    door_on_floor(lv, 2100)
    lv.box(1800, FLOOR, 10500, 300)
    lv.box(9000, 4200, 3000, 300)
    lv.box(3000, FLOOR - 700 - 300, 5100, 300)
    lv.box(3000, 3600, 300, 4700)
    lv.start_on(11100, 4200)
    lv.melon(4200, FLOOR - 300)
    lv.melon(6900, FLOOR - 300)
    return lv


def h18():
    # Guarded steps, hard: narrow safe ledges with short guarded ones between them,
    # climbing to the right; each guard leaves little room.
    lv = Level("guarded steps")
    lv.exit(11400, 3600 - 600, 600, 600)
    lv.box(1800, FLOOR, 10500, 300)
    steps = [(2700, 8100, 900, False), (3900, 7500, 1200, True), (5700, 6900, 750, False),
             (6900, 6000, 1200, True), (8700, 5100, 750, False), (9900, 4200, 1200, True),
             (11100, 3600, 1200, False)]
    for x, top, w, guarded in steps:
        lv.box(x, top, w, 240, guard=guarded)
    lv.start_on(1900, FLOOR)
    lv.melon(6000, 6900 - 360)
    lv.melon(9000, 5100 - 360)
    return lv


def h19():
    # Hall, crawl, climb: a guard hall, then a crawl, then a climb up three ledges.
    lv = Level("hall crawl climb")
    lv.exit(5400, 3900 - 600, 600, 600)
    lv.box(1800, FLOOR, 1500, 300)
    lv.box(1800, 6000, 300, 3300)
    lv.guarded(3300, FLOOR, 2700, 300)
    lv.box(6000, FLOOR, 6300, 300)
    lv.box(2700, FLOOR - 1300 - 300, 3900, 300)
    lv.box(6600, FLOOR - 700 - 300, 3300, 300)
    lv.box(12000, 5400, 300, 3900)
    lv.box(10200, 7500, 1200, 240)
    lv.box(7800, 6300, 1500, 240)
    lv.box(4800, 5100, 1500, 240)
    lv.start_on(2100, FLOOR)
    lv.melon(8100, FLOOR - 300)
    lv.melon(10800, 7500 - 360)
    lv.melon(8400, 6300 - 360)
    return lv


def h20():
    # Drops and guards, medium: down a field of ledges from the top left to the door
    # at the bottom right, two of the wide ones guarded.
    lv = Level("drop field")
    lv.exit(11700, FLOOR - DOOR_H, DOOR_W, DOOR_H)
    lv.box(1800, FLOOR, 10500, 300)
    lv.box(2400, 1500, 2100, 300)
    lv.guarded(5100, 3300, 3000, 300)
    lv.box(8700, 4800, 1500, 300)
    lv.guarded(4200, 6300, 3600, 300)
    lv.box(2400, 7800, 1500, 300)
    lv.start_on(2700, 1500)
    lv.melon(9300, 4800 - 360)
    lv.melon(3000, 7800 - 360)
    lv.melon(7200, FLOOR - 360)
    return lv


DESIGNS = [h1, h2, h3, h4, h5, h6, h7, h8, h9, h10, h11, h12, h13, h14, h15, h16, h17, h18, h19, h20]


def main():
    bad = False
    for n, design in enumerate(DESIGNS, start=1):
        lv = design()
        for problem in lv.problems():
            print(f"lvl{n} ({lv.name}): {problem}", file=sys.stderr)
            bad = True
        with open(os.path.join(HERE, f"lvl{n}.txt"), "w", encoding="latin-1", newline="\n") as f:
            f.write(lv.text())
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
