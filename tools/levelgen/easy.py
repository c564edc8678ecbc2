"""Levels 1-24, the easy tier: learn to run, jump, brake and wall-jump."""

from level_kit import Level


def level_1():
    # A closed room: run right, hop onto a low block, take three melons and touch the
    # red door. Walls on both sides catch a player who has not learnt to brake yet.
    lv = Level("first steps")
    lv.exit(11700, 7200, 600, 1200)        # the red door, standing on the floor
    lv.box(1800, 8400, 10500, 300)         # the floor
    lv.box(1800, 5400, 300, 3000)          # left wall
    lv.box(11700, 5400, 600, 1800)         # wall above the door
    lv.box(6300, 7800, 1200, 600)          # a low block to hop onto
    lv.start_on(2400, 8400)
    lv.melon(4200, 8100)
    lv.melon(6800, 7450)
    lv.melon(9500, 8100)
    return lv


def level_2():
    # Three islands over the void: a fall between them leaves the world. A wall at the
    # far end stops an overshoot.
    lv = Level("mind the gap")
    lv.exit(11400, 5700, 600, 600)
    lv.box(1800, 7800, 3000, 300)
    lv.box(6000, 7200, 2400, 300)
    lv.box(9600, 6300, 2700, 300)
    lv.box(12000, 3600, 300, 3000)         # the far wall
    lv.start_on(2100, 7800)
    lv.melon(5300, 6600)                   # over the first gap, on the jump's arc
    lv.melon(7100, 6900)
    lv.melon(9000, 5700)                   # over the second gap
    return lv


def level_3():
    # A staircase of ledges between two high walls up to the exit near the top; one
    # melon is tucked under a ledge.
    lv = Level("going up")
    lv.exit(10200, 2100, 1500, 300)
    lv.box(2100, 9300, 9900, 300)          # the ground
    lv.box(1800, 4800, 300, 4800)          # left wall
    lv.box(12000, 1500, 300, 8100)         # right wall
    lv.box(7500, 7800, 2400, 240)
    lv.box(3600, 6300, 2400, 240)
    lv.box(7200, 4800, 2100, 240)
    lv.box(3900, 3300, 2400, 240)
    lv.start_on(2700, 9300)
    lv.melon(5100, 9000)
    lv.melon(8400, 8250)                   # under the first ledge: drop back down for it
    lv.melon(4500, 6000)
    lv.melon(8100, 4500)
    lv.melon(5700, 3000)
    return lv
