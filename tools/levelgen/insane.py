"""Levels 50-74, the insane tier: footholds barely wider than the player, guards on
them, climbs over the void, long trips off the window and long routes against the
butter clock."""

from level_kit import Level


def level_50():
    # Posts as narrow as a guard, zigzagging over the void.
    lv = Level("pinpoints")
    lv.exit(11850, 3300, 450, 300)
    lv.box(1800, 8100, 900, 300)
    for x, y in [(3600, 7200), (5400, 8400), (7200, 6900), (9000, 7800), (10500, 6000), (8400, 4800)]:
        lv.box(x, y, 450, 240)
        lv.melon(x + 120, y - 600)
    lv.start_on(1950, 8100)
    return lv


def level_51():
    # Every foothold is short and has a guard on it.
    lv = Level("guard posts")
    lv.exit(11700, 3000, 600, 300)
    lv.box(1800, 8700, 1200, 300)
    lv.guarded(3900, 7800, 900, 240)
    lv.guarded(5700, 8700, 900, 240)
    lv.guarded(7500, 7500, 900, 240)
    lv.guarded(9300, 6300, 900, 240)
    lv.guarded(7200, 4800, 900, 240)
    lv.guarded(9600, 3900, 900, 240)
    lv.start_on(2100, 8700)
    lv.melon(4200, 7500)
    lv.melon(6000, 8400)
    lv.melon(7800, 7200)
    lv.melon(9600, 6000)
    lv.melon(7500, 4500)
    lv.melon(9900, 3600)
    return lv


def level_52():
    # A lone wall over the void: climb it by kicking off its face, with nothing below.
    lv = Level("void climb")
    lv.exit(9000, 1200, 1500, 300)
    lv.box(3000, 9300, 1500, 300)
    lv.box(6600, 2400, 600, 6000)          # the wall, hanging in the air
    lv.box(7200, 2400, 2100, 240)
    lv.start_on(3300, 9300)
    lv.melon(6000, 8100)
    lv.melon(6000, 6000)
    lv.melon(7500, 5100)                   # round the far side
    lv.melon(6000, 3600)
    lv.melon(8700, 2100)
    return lv


def level_53():
    # A corridor with room for the player and no more, over wide gaps.
    lv = Level("squeeze")
    lv.exit(12000, 5100, 300, 900)
    lv.box(1800, 6000, 2100, 300)
    lv.box(6000, 6000, 900, 300)
    lv.box(9000, 6000, 900, 300)
    lv.box(11400, 6000, 900, 300)
    lv.box(2700, 5100, 9600, 300)          # ceiling: 600 of room
    lv.box(1800, 3300, 300, 2700)
    lv.box(6300, 8700, 900, 240)           # a sill far under the second gap
    lv.start_on(2100, 6000)
    lv.melon(5000, 5700)
    lv.melon(8000, 5700)
    lv.melon(10600, 5700)
    lv.melon(6600, 8400)
    lv.melon(7400, 4800)                   # on the roof
    return lv


def level_54():
    # High above the window and off to its left: a climb by footholds out of sight.
    lv = Level("lost in the sky", offscreen=True)
    lv.exit(9600, 9000, 600, 300)
    lv.box(9300, 9300, 3000, 300)
    lv.box(12000, 5400, 300, 3900)
    lv.box(6900, 7800, 900, 240)
    lv.box(4500, 6300, 900, 240)
    lv.box(2400, 4800, 900, 240)
    lv.box(-1200, 3300, 900, 240)
    lv.box(2100, 1800, 900, 240)
    lv.box(-1500, 300, 900, 240)
    lv.box(2400, -1200, 900, 240)
    lv.box(-1800, -2700, 900, 240)
    lv.start_on(11100, 9300)
    lv.melon(7200, 7500)
    lv.melon(2700, 4500)
    lv.melon(-900, 3000)
    lv.melon(2400, 1500)
    lv.melon(2700, -1500)
    lv.melon(-1500, -3000)
    return lv


def level_55():
    # Bottomless pits with a melon just inside each lip: drop in, grab it and kick
    # back out off the pit's sides.
    lv = Level("lips")
    lv.exit(11700, 6300, 600, 1200)
    lv.box(1800, 7500, 2400, 2700)
    lv.box(5700, 7500, 1500, 2700)
    lv.box(8700, 7500, 1500, 2700)
    lv.box(11400, 7500, 900, 2700)
    lv.box(1800, 4800, 300, 2700)
    lv.box(11700, 3900, 600, 2400)
    lv.start_on(2400, 7500)
    lv.melon(4350, 8400)
    lv.melon(5400, 8700)
    lv.melon(7350, 8700)
    lv.melon(8400, 8400)
    lv.melon(10350, 8700)
    lv.melon(11100, 8400)
    return lv


def level_56():
    # Narrow steps up the screen, a guard on every one and the exit guarded too.
    lv = Level("watchtower")
    lv.exit(6150, 900, 750, 300, guard=True)
    lv.box(1800, 9300, 1500, 300)
    lv.guarded(4200, 8400, 750, 240)
    lv.guarded(6300, 7500, 750, 240)
    lv.guarded(8400, 6600, 750, 240)
    lv.guarded(10500, 5400, 750, 240)
    lv.guarded(8400, 4200, 750, 240)
    lv.guarded(6000, 3300, 750, 240)
    lv.guarded(3900, 2400, 750, 240)
    lv.start_on(2100, 9300)
    lv.melon(4500, 8100)
    lv.melon(6600, 7200)
    lv.melon(8700, 6300)
    lv.melon(10800, 5100)
    lv.melon(8700, 3900)
    lv.melon(6300, 3000)
    lv.melon(4200, 2100)
    return lv


def level_57():
    # Round and round a hollow tower from the outside in, to the exit at its heart.
    lv = Level("spiral")
    lv.exit(6600, 6000, 600, 300)
    lv.box(2100, 9600, 9900, 300)          # outer ring, bottom
    lv.box(1800, 2100, 300, 7800)          # outer ring, left
    lv.box(12000, 1500, 300, 8400)         # outer ring, right
    lv.box(3600, 1500, 8400, 300)          # outer ring, top, open at its left
    lv.box(3600, 3300, 6900, 300)          # inner ring, top
    lv.box(3600, 3600, 300, 4500)          # inner ring, left
    lv.box(10200, 3600, 300, 4500)         # inner ring, right
    lv.box(5100, 8100, 5400, 300)          # inner ring, bottom, open at its left
    lv.box(5100, 4800, 300, 3300)          # heart, left
    lv.box(5400, 6300, 3300, 300)          # heart floor
    lv.start_on(2700, 9600)
    lv.melon(11100, 9300)
    lv.melon(11100, 2400)
    lv.melon(2400, 1200)
    lv.melon(6900, 1800)
    lv.melon(4200, 7800)
    lv.melon(9600, 7800)
    lv.melon(9600, 3900)
    return lv
