"""Designs 50-74, drawn for the insane tier: footholds barely wider than the player, guards on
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
    # Every foothold is short and has a guard on it; only a walled lip at one end of
    # each is out of the guard's reach, and its melon hangs beside the lip.
    lv = Level("guard posts")
    lip = 900                              # the safe end of a post
    lv.exit(11700, 3000, 600, 300)
    lv.box(1800, 8700, 1200, 300)
    posts = [(3900, 7800, 1), (5700, 8700, 1), (7500, 7500, 1), (9300, 6300, 1),
             (7200, 4800, -1), (9600, 3900, 1)]
    for x, y, side in posts:
        lv.guarded(x, y, 900, 240)
        lip_x = x + 900 if side > 0 else x - lip
        lv.box(lip_x, y, lip, 240)
        lv.box(lip_x + lip if side > 0 else lip_x - 150, y - 600, 150, 840)   # catches an overshoot
        lv.melon(x + 600 if side > 0 else x + 90, y - 300)   # by the lip
    lv.start_on(2100, 8700)
    return lv


def level_52():
    # A lone wall over the void: climb it by kicking off its face, with nothing below but
    # a toehold halfway up to catch a breath on. The ledge under the exit stands apart from
    # the wall's top, by a gap a little wider than the player, so after the melon round the
    # far side you kick back up the far face through it.
    lv = Level("void climb")
    lv.exit(9000, 1200, 1500, 300)
    lv.box(3000, 9300, 1500, 300)
    lv.box(6600, 2400, 600, 6000)          # the wall, hanging in the air
    lv.box(6300, 6300, 300, 240)           # a toehold halfway up its face
    lv.box(7875, 2400, 1425, 240)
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
    lv.box(2700, 5100, 9300, 300)          # ceiling: 600 of room
    lv.box(1800, 3300, 300, 2700)
    lv.box(6300, 8700, 900, 240)           # a sill far under the second gap
    lv.box(7650, 7350, 450, 240)           # and a step back up from it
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
    # back out off the pit's sides. The melon by a pit's far wall hangs lower than
    # the one by its near wall: least so in the middle pit, most in the last, by the exit.
    lv = Level("lips")
    lv.exit(11700, 6300, 600, 1200)
    lv.box(1800, 7500, 2400, 2700)
    lv.box(5700, 7500, 1500, 2700)
    lv.box(8700, 7500, 1500, 2700)
    lv.box(11400, 7500, 900, 2700)
    lv.box(1800, 4800, 300, 2700)
    lv.box(11700, 3900, 600, 2400)
    lv.start_on(2400, 7500)
    lv.melon(4350, 8100)
    lv.melon(5400, 8325)
    lv.melon(7350, 8250)
    lv.melon(8400, 8100)
    lv.melon(10350, 8400)
    lv.melon(11100, 8100)
    return lv


def level_56():
    # Narrow steps up the screen, a guard on every one and the exit guarded too. Beside each
    # step, on the side you come from, a bare landing to catch your breath; each melon hangs
    # at the step's near end, so you take it while the guard is away at the far end. The
    # step where the climb turns back sits further in, so that from its near end the leap
    # on to the next landing is no longer than the others.
    lv = Level("watchtower")
    lv.exit(6150, 900, 750, 300, guard=True)
    lv.box(1800, 9300, 1500, 300)
    step, landing, gap = 1050, 600, 120
    for x, y, rightward in [(4200, 8400, True), (6300, 7500, True), (8400, 6600, True),
                            (10500, 5400, True), (8000, 4200, False), (6000, 3300, False),
                            (3900, 2400, False)]:
        lv.guarded(x, y, step, 240)
        if rightward:
            lv.box(x - gap - landing, y, landing, 240)
            lv.melon(x + 60, y - 300)
        else:
            lv.box(x + step + gap, y, landing, 240)
            lv.melon(x + step - 60 - 210, y - 300)
    lv.start_on(2100, 9300)
    return lv


def level_57():
    # Round and round a hollow tower from the outside in, to the exit at its heart.
    lv = Level("spiral")
    lv.exit(6600, 6000, 600, 300)
    lv.box(2100, 9600, 9900, 300)          # outer ring, bottom
    lv.box(1800, 1800, 300, 8100)          # outer ring, left
    lv.box(12000, 1500, 300, 8400)         # outer ring, right
    lv.box(3600, 1500, 8400, 300)          # outer ring, top, open at its left
    lv.box(3600, 3300, 6900, 300)          # inner ring, top
    lv.box(3600, 3600, 300, 4500)          # inner ring, left
    lv.box(10200, 3600, 300, 4500)         # inner ring, right
    lv.box(5100, 8100, 5400, 300)          # inner ring, bottom, open at its left
    lv.box(5100, 4800, 300, 3300)          # heart, left
    lv.box(5400, 6300, 3300, 300)          # heart floor
    lv.box(3900, 7500, 450, 240)           # footholds up the way in, on alternate walls
    lv.box(4650, 6000, 450, 240)
    lv.box(2100, 2100, 450, 240)           # a sill in the open corner, under its melon
    lv.start_on(2700, 9600)
    lv.melon(11100, 9300)
    lv.melon(11100, 2400)
    lv.melon(2400, 1200)
    lv.melon(6900, 1800)
    lv.melon(4020, 7140)
    lv.melon(9600, 7800)
    lv.melon(9600, 3900)
    return lv


def level_58():
    # Little shelves hung just under a ceiling: only a short hop lands on them.
    lv = Level("hanging gardens")
    lv.exit(11400, 2700, 600, 600)
    lv.box(1800, 9300, 10500, 300)
    lv.box(1800, 5400, 300, 3900)
    lv.box(12000, 2400, 300, 6900)
    lv.box(3000, 5700, 8400, 300)          # the ceiling
    lv.box(3600, 6900, 900, 240)           # shelves 900 under it
    lv.box(6000, 6900, 900, 240)
    lv.box(8400, 6900, 900, 240)
    lv.box(4800, 8100, 600, 240)
    lv.box(7200, 8100, 600, 240)
    lv.box(9900, 3900, 900, 240)
    lv.box(6600, 3600, 900, 240)
    lv.start_on(2400, 9300)
    lv.melon(3900, 6600)
    lv.melon(6300, 6600)
    lv.melon(8700, 6600)
    lv.melon(10800, 6600)                  # under the ceiling's end
    lv.melon(6900, 3300)
    lv.melon(3900, 5400)
    return lv


def level_59():
    # No melons: the exit waits at the very edge of the world, far to the right. Each
    # stepping stone has a post at its far end that catches an overshoot. The first
    # post stands 1200 high, not 900: the long leap from the start comes in high.
    lv = Level("world's end", offscreen=True)
    lv.exit(23700, 3600, 600, 600)
    lv.box(1800, 8400, 2400, 300)
    for x, y, w, post in [(6600, 7800, 1200, 1200), (10200, 7200, 900, 900), (13800, 6600, 900, 900),
                          (17100, 6000, 600, 900), (20100, 5100, 900, 900), (22200, 4200, 600, 900)]:
        lv.box(x, y, w, 240)
        lv.box(x + w, y - post, 240, post + 240)  # the post
    lv.box(24300, 1200, 300, 3000)         # the world's edge is walled: an overshoot drops onto the exit
    lv.start_on(2100, 8400)
    return lv


def level_60():
    # A shaft hardly wider than the player, far above the window, with melons in its
    # side pockets: ways out through its walls, to stand in them and catch a breath.
    lv = Level("needle", offscreen=True)
    lv.exit(7800, -5400, 1500, 300)
    lv.box(1800, 9300, 10500, 300)
    lv.box(1800, 5400, 300, 3900)
    lv.box(12000, 5400, 300, 3900)
    lv.box(6300, -5100, 300, 3600)         # needle, left, with a way out to its pocket
    lv.box(6300, -600, 300, 8700)
    lv.box(7350, -5100, 300, 7300)         # needle, right: 750 apart, with ways out
    lv.box(7350, 3000, 300, 2300)
    lv.box(7350, 6000, 300, 1800)
    lv.box(7650, 3000, 900, 240)           # pockets on the right
    lv.box(7650, 6000, 900, 240)
    lv.box(5400, -600, 900, 240)           # pocket on the left
    lv.start_on(2400, 9300)
    lv.melon(6800, 6000)
    lv.melon(7800, 2700)
    lv.melon(5700, -900)
    lv.melon(6800, -3600)
    lv.melon(6900, 8700)
    return lv


def level_61():
    # The exit is a narrow island over the void with a guard on it, reached only by a
    # long jump from a high perch, over a guarded post.
    lv = Level("the last step")
    lv.exit(10800, 6600, 750, 300, guard=True)
    lv.box(1800, 8100, 1200, 300)
    lv.box(3900, 6600, 600, 240)
    lv.box(5700, 5100, 600, 240)
    lv.box(7500, 3600, 600, 240)
    lv.box(4800, 3000, 600, 240)
    lv.guarded(9300, 4800, 900, 240)
    lv.box(8550, 4200, 600, 240)           # a perch to watch the guard from
    lv.start_on(2100, 8100)
    lv.melon(4100, 6300)
    lv.melon(5900, 4800)
    lv.melon(7700, 3300)
    lv.melon(5000, 2700)
    lv.melon(8850, 3900)                   # on the perch beside the guard's post
    lv.melon(10500, 5700)                  # low, between the guard's post and the exit
    return lv


def level_62():
    # A checkerboard of small blocks over the void.
    lv = Level("checkerboard")
    lv.exit(11700, 1800, 600, 300)
    lv.box(1800, 9000, 1200, 300)
    for row, y in enumerate([7800, 6300, 4800, 3300]):
        for col in range(4):
            if (row + col) % 2 == 0:
                lv.box(3300 + col * 2100, y, 600, 300)
    lv.start_on(2100, 9000)
    lv.melon(3450, 7500)
    lv.melon(9750, 6000)
    lv.melon(5550, 6000)
    lv.melon(7650, 4500)
    lv.melon(3450, 4500)
    lv.melon(9750, 3000)
    lv.melon(5550, 3000)
    return lv


def level_63():
    # Start far above the window and dive down a chimney of ledges; a miss ends far
    # below.
    lv = Level("deep dive", offscreen=True)
    lv.exit(6000, 9000, 1200, 300)
    lv.box(5700, -8400, 2700, 300)         # the start, high above: the way down is past its left end
    lv.box(4500, -9600, 300, 18300)        # chimney walls, rising above the start
    lv.box(8400, -9600, 300, 18300)
    lv.box(4800, -4800, 900, 200)
    lv.box(7500, -2100, 900, 200)
    lv.box(4800, 600, 900, 200)
    lv.box(7500, 3300, 900, 200)
    lv.box(4800, 6000, 900, 200)
    lv.box(4800, 9300, 3600, 300)          # the chimney's floor
    lv.start_on(6300, -8400)
    lv.melon(5100, -5100)
    lv.melon(7800, -2400)
    lv.melon(5100, 300)
    lv.melon(7800, 3000)
    lv.melon(5100, 5700)
    return lv


def level_64():
    # A floor of guards, every short plank with its own. Thick shelves hang just over the
    # guards' heads: the only places to stand still. Each floor melon lies at the near end of
    # a long plank, at the foot of a chimney between two shelves (the last one between the
    # last shelf and the exit): drop in while that plank's guard is at its far end, and jump
    # back out before it comes round. The first chimney is 75 wider than the others, a little
    # more room to drop in and jump back out. The third long plank is the longest,
    # so its guard, watched from the shelf past the chimney, is away long enough to go in and out.
    lv = Level("crowd")
    lv.exit(12150, 7200, 300, 1800)
    lv.box(1800, 9000, 1500, 300)
    for x, w in [(3300, 1050), (4350, 1650), (6000, 450), (6450, 1650), (8100, 450),
                 (8550, 1800), (10350, 450), (10800, 1050)]:
        lv.guarded(x, 9000, w, 300)
    gap = 900                              # between two shelves: room for the player to drop in
    shelf = 360                            # thick, so a chimney's walls catch a drift
    lv.box(3300, 8100, 1050, shelf)
    lv.box(4350 + gap + 75, 8100, 2100 - gap - 75, shelf)   # the first chimney a little wider
    lv.box(6450 + gap, 8100, 2100 - gap, shelf)
    lv.box(8550 + gap, 8100, 2600 - gap, shelf)   # the last one stops short of the exit
    lv.box(11850, 9000, 600, 300)
    lv.box(1800, 5400, 300, 3600)
    lv.box(3300, 6600, 8850, 300)          # a roof that caps the hops
    lv.start_on(2100, 9000)
    lv.melon(4500, 8700)
    lv.melon(6600, 8700)
    lv.melon(8700, 8700)
    lv.melon(11450, 8700)                  # between the last shelf and the exit
    lv.melon(7200, 6300)                   # on the roof
    return lv


def level_65():
    # A long haul for the butter clock: melons far out on both sides of the window and
    # high above it, on a tower with a toehold on its far face to catch a breath on.
    lv = Level("long haul", offscreen=True)
    lv.exit(7800, 8400, 900, 300)
    lv.box(3900, 9300, 5400, 300)
    lv.box(-3600, 8700, 3600, 240)
    lv.box(-11400, 7800, 3600, 240)
    lv.box(-19500, 6900, 3600, 240)
    lv.box(13500, 8700, 3600, 240)
    lv.box(21000, 7800, 2700, 240)
    lv.box(23700, 3000, 300, 5040)
    lv.box(6000, -2700, 600, 11100)        # tower over the start
    lv.box(6600, 2400, 300, 240)           # a toehold on the tower's far face
    lv.start_on(4500, 9300)
    lv.melon(-2100, 8400)
    lv.melon(-9900, 7500)
    lv.melon(-18300, 6600)
    lv.melon(15300, 8400)
    lv.melon(22500, 7500)
    lv.melon(6200, -3300)                  # on top of the tower
    return lv


def level_66():
    # Slalom over the void: blocks hang from above and stand from below, alternately,
    # and the last melon lies low in the gap before the exit's ledge.
    lv = Level("slalom")
    lv.exit(12000, 5400, 300, 1200)
    lv.box(1800, 6600, 1800, 300)
    lv.box(3000, 2400, 9300, 300)          # the ceiling
    lv.box(4200, 2700, 600, 3300)          # hanging
    lv.box(5700, 6000, 600, 4200)          # standing
    lv.box(7200, 2700, 600, 3600)
    lv.box(8700, 6300, 600, 3900)
    lv.box(7800, 7500, 900, 240)           # a toehold on its face, to climb out from
    lv.box(10200, 2700, 600, 3300)
    lv.box(11350, 6600, 950, 300)          # the ledge before the exit, wide enough to land on
    lv.start_on(2100, 6600)
    lv.melon(5000, 6300)
    lv.melon(5900, 5400)
    lv.melon(6500, 6900)
    lv.melon(7400, 6900)
    lv.melon(8900, 5700)
    lv.melon(9900, 6900)
    lv.melon(10400, 6300)
    return lv


def level_67():
    # Lone walls over the void, each higher than the last: climb one, leap to the next.
    lv = Level("steeples", offscreen=True)
    lv.exit(11700, -2400, 600, 300)
    lv.box(1800, 9000, 1200, 300)
    lv.box(3600, 5400, 450, 3000)
    lv.box(6000, 3000, 450, 3600)
    lv.box(8400, 300, 450, 4200)
    lv.box(10800, -2100, 450, 4800)
    lv.start_on(2100, 9000)
    lv.melon(3000, 6000)
    lv.melon(5400, 3600)
    lv.melon(7800, 900)
    lv.melon(10200, -1500)
    lv.melon(3720, 4800)                   # on the first steeple's top
    lv.melon(8520, -300)                   # on the third's
    return lv


def level_68():
    # Two towers over the void with melons on their tops and round their feet; the
    # exit is a guarded post between them, a little wider than its guard, so that one
    # end of it is always clear. The ledge off the far tower is wide enough to land on
    # from the tower's top.
    lv = Level("twin towers")
    lv.exit(6825, 6000, 750, 300, guard=True)
    lv.box(1800, 9300, 1500, 300)
    lv.box(4200, 2700, 1500, 6300)
    lv.box(8700, 2700, 1500, 6300)
    lv.box(3600, 9000, 600, 240)           # toeholds at the towers' feet
    lv.box(10200, 9000, 600, 240)
    lv.box(3600, 5700, 600, 240)           # a foothold halfway up the first tower's face
    lv.box(11400, 6000, 900, 240)          # a ledge off the far tower
    lv.start_on(2100, 9300)
    lv.melon(4700, 2400)
    lv.melon(9500, 2400)
    lv.melon(3750, 8700)
    lv.melon(10350, 8700)
    lv.melon(11850, 5700)
    lv.melon(7100, 4200)                   # high between the towers
    return lv


def level_69():
    # A maze of rooms with guards in the corridors.
    lv = Level("labyrinth")
    lv.exit(2400, 2100, 900, 300)
    lv.box(1800, 9300, 6600, 300)
    lv.guarded(8400, 9300, 2100, 300)      # a guarded stretch of the floor, under a low roof
    lv.box(10500, 9300, 1800, 300)
    lv.box(1800, 2400, 300, 6900)
    lv.box(12000, 900, 300, 8400)
    lv.box(2100, 2400, 8400, 300)          # top shelf, open at the right
    lv.guarded(3600, 7800, 6900, 300)      # middle floors
    lv.box(2100, 5400, 1500, 300)          # an unwatched end to the upper floor, a place to breathe
    lv.guarded(3600, 5400, 5100, 300)
    lv.box(8700, 5400, 1800, 300)
    lv.box(10500, 4200, 300, 3900)         # inner wall on the right
    lv.box(5700, 2700, 300, 1800)          # inner wall on the top floor
    lv.start_on(2400, 9300)
    lv.melon(9300, 9000)
    lv.melon(11400, 9000)
    lv.melon(6600, 7500)
    lv.melon(3000, 5100)
    lv.melon(9600, 5100)
    lv.melon(4500, 4200)
    lv.melon(7800, 3000)
    lv.melon(11400, 1500)
    return lv


def level_70():
    # A long fall from high above the window; small ledges to stop on on the way down,
    # first on one side, then on the other.
    lv = Level("the drop", offscreen=True)
    lv.exit(6300, 9600, 600, 300)
    lv.box(5700, -9300, 1200, 300)
    ledges = [(3900, -6300), (8700, -3300), (3900, -300), (8700, 2700), (3900, 5700), (8700, 8100)]
    for x, y in ledges:
        lv.box(x, y, 750, 200)
        lv.melon(x + 270, y - 300)
    lv.start_on(6000, -9300)
    return lv


def level_71():
    # Thin bridges high above the window, a guard walking each one but for a bare end.
    lv = Level("sky bridges", offscreen=True)
    lv.exit(11100, 7800, 900, 300)
    lv.box(1800, 9300, 10500, 300)
    lv.box(1800, 5400, 300, 3900)
    lv.box(12000, 5400, 300, 3900)
    lv.box(3000, 7800, 600, 240)
    lv.box(4200, 6000, 600, 240)
    lv.box(3000, 4200, 600, 240)
    lv.box(4200, 2400, 600, 240)
    lv.box(3000, 600, 600, 240)
    lv.box(4500, -900, 900, 150)           # each bridge begins with a bare end to stand on
    lv.guarded(5700, -900, 2400, 150)
    lv.box(8700, -2400, 900, 150)
    lv.guarded(9900, -2400, 2400, 150)
    lv.guarded(4500, -3900, 2400, 150)
    lv.box(7200, -3900, 900, 150)
    lv.box(10800, 5400, 600, 240)
    lv.start_on(2400, 9300)
    lv.melon(5900, -1600)                  # over each guard's walk, out of its reach
    lv.melon(10100, -3100)
    lv.melon(6700, -4600)
    lv.melon(3300, 300)
    lv.melon(11000, 5100)
    return lv


def level_72():
    # A closed room full of small blocks, guards on some of them; the melons hide in
    # its corners. The one under the ceiling hangs at the near end of the top guard's
    # block, to be snatched as the guard walks off, and the exit is wide enough to
    # come down on.
    lv = Level("pinball")
    lv.exit(6975, 5550, 600, 300)
    lv.box(1800, 9600, 10500, 300)
    lv.box(1800, 900, 300, 8700)
    lv.box(12000, 900, 300, 8700)
    lv.box(2100, 900, 9900, 300)
    for i, (x, y) in enumerate([(3600, 8100), (6600, 8100), (9600, 8100), (5100, 6600), (8100, 6600),
                                (3000, 5100), (9900, 5100), (5100, 3600), (8100, 3600), (3600, 2400),
                                (6900, 2400), (9600, 2400)]):
        lv.box(x, y, 600, 300, guard=(i % 3 == 1))
    lv.start_on(2400, 9600)
    lv.melon(11600, 9300)
    lv.melon(11600, 1500)
    lv.melon(2300, 1500)
    lv.melon(2300, 5700)
    lv.melon(11600, 5700)
    lv.melon(6800, 1560)
    lv.melon(6800, 9300)
    return lv


def level_73():
    # Up a shaft, down the next, up a third: each one narrower than the last.
    lv = Level("three shafts")
    lv.exit(10500, 600, 1500, 300)
    lv.box(1800, 9300, 10500, 300)
    lv.box(1800, 2400, 300, 6900)
    lv.box(3600, 2400, 300, 6000)          # first shaft: 1500 wide
    lv.box(6000, 1200, 300, 8100)          # second: between 3900 and 6000
    lv.box(7200, 2400, 300, 6000)          # third: 900 wide
    lv.box(8400, 1800, 300, 7500)
    lv.box(8700, 1800, 3300, 240)
    lv.box(12000, 300, 300, 1740)
    lv.start_on(2400, 9300)
    lv.melon(2700, 5400)
    lv.melon(2700, 2100)
    lv.melon(4800, 4500)
    lv.melon(5100, 9000)
    lv.melon(6600, 9000)
    lv.melon(6600, 5400)
    lv.melon(7900, 4200)
    lv.melon(7900, 1200)
    lv.melon(11100, 1500)
    return lv


def level_74():
    # The insane tier's last test: off both edges, a lone-wall climb over the void,
    # guards on narrow posts and the exit guarded. Beyond each guard's post is a step
    # of its own to stand on (and to bounce high off), the stones and the tops of the
    # walls out over the void are lipped on their far side, and the lone wall wears a
    # lipped cap on which to take its melon. Three melons, one off each edge and one on
    # the cap, so that the way round is the exam, not the order of the melons. The leap
    # out to the western stone, 2160 from its wall's lip, is 300 longer than the eastern one.
    lv = Level("insane exam", offscreen=True)
    lv.exit(6600, 3900, 600, 300, guard=True)
    lv.box(5700, 9300, 2400, 300)
    lv.guarded(2400, 8400, 750, 240)
    lv.box(1650, 8400, 750, 240)
    lv.box(1410, 7500, 240, 1140)
    lv.box(-1350, 7500, 600, 240)
    lv.box(-1590, 6600, 240, 1140)
    lv.box(-4800, 6600, 450, 3000)
    lv.box(-5040, 5760, 240, 1080)
    lv.guarded(10500, 8400, 750, 240)
    lv.box(11250, 8400, 750, 240)
    lv.box(12000, 7500, 240, 1140)
    lv.box(14100, 7500, 600, 240)
    lv.box(14700, 6600, 240, 1140)
    lv.box(17700, 6600, 450, 3000)
    lv.box(18150, 5760, 240, 1080)
    lv.box(7200, -3000, 450, 6450)         # lone wall above the exit, in reach of a jump
    lv.box(6450, -3240, 1200, 240)         # its cap, overhanging on the west
    lv.box(6210, -4080, 240, 1080)
    lv.box(4200, 5400, 600, 240)
    lv.box(3960, 4500, 240, 1140)
    lv.box(8100, 5100, 900, 240)           # the foot of the climb, a jump from the wall
    lv.start_on(6600, 9300)
    lv.melon(-4680, 6300)
    lv.melon(17820, 6300)
    lv.melon(7320, -3540)
    return lv
