"""Designs 25-49, drawn for the hard tier: fewer walls to catch a mistake, narrower footholds,
guards that must be timed, longer climbs and trips beyond the window's edges."""

from level_kit import Level


def level_25():
    # Narrow islands over the void and nothing to stop an overshoot.
    lv = Level("archipelago")
    lv.exit(11700, 3000, 600, 300)
    lv.box(2100, 8700, 1500, 300)
    lv.box(4800, 7800, 900, 240)
    lv.box(7200, 8700, 900, 240)
    lv.box(9600, 7200, 900, 240)
    lv.box(7500, 5700, 900, 240)
    lv.box(10200, 4500, 900, 240)
    lv.start_on(2400, 8700)
    lv.melon(5150, 7500)
    lv.melon(7550, 8400)
    lv.melon(9950, 6900)
    lv.melon(7850, 5400)
    lv.melon(6300, 6300)                   # between two islands, high
    return lv


def level_26():
    # A staircase of short ledges, each with a guard on one end: jump over the guard (and
    # the melon hanging over it), land behind it and move on. A wall stands past the top.
    lv = Level("guarded stairs")
    lv.exit(11400, 1800, 900, 300)
    lv.box(1800, 9300, 2400, 300)
    for x, y in ((4500, 8100), (6600, 6900), (8700, 5700), (10800, 4500)):
        lv.guarded(x, y, 600, 240)
        lv.box(x + 600, y, 900, 240)
        lv.melon(x + 200, y - 800)         # over the guard
    lv.guarded(8400, 3300, 600, 240)       # the last ledge is climbed to leftwards
    lv.box(9000, 3300, 900, 240)
    lv.melon(10200, 3000)                  # on the way up to it
    lv.box(1800, 6000, 300, 3300)
    lv.box(12300, 1500, 300, 3240)         # a wall past the top ledges and the exit
    lv.start_on(2400, 9300)
    return lv


def level_27():
    # A corridor whose ceiling hangs over wide gaps. Each gap is a pit with a floor, so a
    # short jump costs a climb out rather than a life; one melon sits down in the first
    # pit, and one on the roof, against the post at its far end.
    lv = Level("flat out")
    lv.exit(12000, 7500, 300, 900)
    lv.box(1800, 8400, 3300, 300)
    lv.box(6600, 8400, 2400, 300)
    lv.box(10200, 8400, 2100, 300)
    lv.box(3300, 7200, 9000, 300)          # the ceiling
    lv.box(12000, 6300, 300, 900)          # a post at the roof's far end stops a run along it
    lv.box(1800, 5400, 300, 3000)
    lv.box(4800, 9600, 2100, 240)          # the floor of the first pit
    lv.box(4800, 8700, 300, 900)           # its sides, down to its floor
    lv.box(6600, 8700, 300, 900)
    lv.box(8700, 9600, 1800, 240)          # the second pit
    lv.box(8700, 8700, 300, 900)
    lv.box(10200, 8700, 300, 900)
    lv.start_on(2400, 8400)
    lv.melon(5700, 9300)
    lv.melon(7500, 8100)
    lv.melon(9500, 8100)                   # over the second pit
    lv.melon(11100, 8100)
    lv.melon(11600, 6900)                  # on the roof, against the post
    return lv


def level_28():
    # Start at the bottom of a narrow well and wall-jump out of it, taking the melons
    # in the alcoves on the way; the exit hangs just past the right-hand alcove.
    lv = Level("the well")
    lv.exit(10500, 3000, 1500, 300)
    lv.box(5700, 9300, 1800, 300)          # floor of the well
    lv.box(5400, 2400, 300, 7200)          # left wall
    lv.box(7500, 3600, 300, 6000)          # right wall
    lv.box(4200, 6300, 1200, 240)          # alcove out to the left
    lv.box(7800, 4800, 2400, 240)          # alcove out to the right, reaching past the lip
    lv.box(7800, 3600, 1800, 240)          # lip at the top
    lv.box(3600, 6300, 600, 900)
    lv.start_on(6300, 9300)
    lv.melon(6500, 8400)
    lv.melon(4500, 6000)                   # outside the well: climb out and drop in for it
    lv.melon(8400, 4500)
    lv.melon(6500, 4200)
    lv.melon(9300, 3300)
    return lv


def level_29():
    # The way on lies off the left edge of the window: follow the arrow, collect the
    # melons out there and find the way back.
    lv = Level("westward", offscreen=True)
    lv.exit(10800, 7200, 1500, 300)
    lv.box(9000, 8700, 3300, 300)          # start shelf
    lv.box(2100, 8700, 4800, 240)
    lv.box(-3000, 8100, 3600, 240)
    lv.box(-7200, 7200, 2700, 240)
    lv.box(-9300, 5400, 300, 2700)         # far wall
    lv.box(-4800, 5700, 2400, 240)
    lv.box(12300, 5400, 300, 3600)
    lv.start_on(11100, 8700)
    lv.melon(4500, 8400)
    lv.melon(-1500, 7800)
    lv.melon(-6000, 6900)
    lv.melon(-3600, 5400)
    lv.melon(8100, 7500)
    return lv


def level_30():
    # No melons: only the exit, across pillars with guards on their tops. Each gap between
    # two pillars is filled to a trench, a walled place to land and wait in.
    lv = Level("gauntlet")
    lv.exit(11700, 5700, 600, 300)
    lv.box(1800, 8400, 1500, 300)
    lv.guarded(4200, 7800, 900, 2400)
    lv.guarded(6300, 7200, 900, 3000)
    lv.guarded(8400, 6600, 900, 3600)
    lv.guarded(10200, 6000, 900, 4200)
    lv.box(5100, 8100, 1200, 2100)         # the trenches, each a little below the pillar before it
    lv.box(7200, 7500, 1200, 2700)
    lv.box(9300, 6900, 900, 3300)
    lv.start_on(2100, 8400)
    return lv


def level_31():
    # Melons hang under the planks of a high walkway: drop off, catch them, and kick
    # back up off the planks' ends.
    lv = Level("underside")
    lv.exit(11400, 3600, 900, 300)
    lv.box(2100, 5400, 1800, 300)
    lv.box(4800, 5400, 1500, 300)
    lv.box(7200, 5400, 1500, 300)
    lv.box(9600, 5400, 1500, 300)
    lv.box(1800, 9300, 10500, 300)         # a floor far below
    lv.box(12000, 3900, 300, 5400)
    lv.start_on(2400, 5400)
    lv.melon(5400, 6000)
    lv.melon(7800, 6000)
    lv.melon(10200, 6000)
    lv.melon(3000, 9000)
    lv.melon(11700, 9000)
    return lv


def level_32():
    # The exit is a narrow step with a guard on it, at the top of a climb past a second
    # guard, whose walk has a step at each end to wait on. The ledges either side sit
    # low enough to reach from those steps in one sure jump.
    lv = Level("sentinel")
    lv.exit(6600, 2400, 900, 300, guard=True)
    lv.box(1800, 9300, 10500, 300)
    lv.box(1800, 5400, 300, 3900)
    lv.box(12000, 2400, 300, 6900)
    lv.box(3600, 7800, 1500, 240)
    lv.box(8700, 7800, 1500, 240)
    lv.box(6300, 6300, 1500, 240, guard=True)
    lv.box(5400, 6300, 600, 240)           # a step each side of the guard's walk
    lv.box(8100, 6300, 600, 240)
    lv.box(3300, 5000, 1200, 240)
    lv.box(9300, 5000, 1200, 240)
    lv.box(6300, 3600, 1500, 240)
    lv.start_on(2400, 9300)
    lv.melon(4200, 7500)
    lv.melon(9300, 7500)
    lv.melon(6900, 6000)
    lv.melon(3750, 4700)
    lv.melon(9750, 4700)
    lv.melon(11500, 9000)
    return lv


def level_33():
    # Melons above the top of the window: climb a lone wall far up past the edge, from
    # perch to perch, and come back down to the exit.
    lv = Level("skyward", offscreen=True)
    lv.exit(2400, 8700, 900, 300)
    lv.box(1800, 9300, 10500, 300)
    lv.box(7800, -5760, 600, 15060)        # the lone wall
    lv.box(6600, -6000, 1800, 240)         # a shelf on its top, out over the far side
    for y in (3600, -1200):                # perches off its face, to catch a breath on
        lv.box(9300, y, 900, 240)
    lv.box(12000, 5400, 300, 3900)
    lv.box(4800, 6600, 1500, 240)
    lv.start_on(10800, 9300)
    lv.melon(9300, 3000)
    lv.melon(6600, -1800)                  # on the way down past the shelf's end
    lv.melon(7200, -6300)                  # on the shelf, far above the window
    lv.melon(5400, 6300)
    return lv


def level_34():
    # A cave closed on every side but for a hole in its floor, over a wide step. Its two
    # melons lie against its walls and a third hangs over the hole, where the hop in
    # and the hop across both pass; the melon on the ground lies against the far wall.
    # A low post on the step stops a landing that slides along it right under the hole,
    # where the hop up into the cave starts.
    lv = Level("the cave")
    lv.exit(10200, 7500, 1500, 300)
    lv.box(1800, 9300, 10500, 300)
    lv.box(1800, 5400, 300, 3900)
    lv.box(12000, 3600, 300, 5700)
    lv.box(3900, 3600, 5400, 300)          # cave roof
    lv.box(3900, 3900, 300, 2700)          # cave walls
    lv.box(9000, 3900, 300, 2700)
    lv.box(3900, 6600, 2100, 300)          # cave floor, left of the hole
    lv.box(7500, 6600, 1800, 300)          # cave floor, right of the hole
    lv.box(5100, 7800, 3300, 240)          # a wide step under the hole
    lv.box(7300, 7650, 150, 150)           # a post under the hole's far side
    lv.start_on(2400, 9300)
    lv.melon(4300, 6300)
    lv.melon(8700, 6300)
    lv.melon(6650, 5700)                   # over the hole, on the hop across
    lv.melon(2400, 6300)
    lv.melon(11500, 9000)                  # against the wall: a run there stops on it
    return lv


def level_35():
    # Down a stair of narrow steps over the void; guards stand on every other one, their
    # melons hanging high over them on the jump past.
    lv = Level("descent")
    lv.exit(11700, 9000, 600, 300)
    lv.box(1800, 5100, 1500, 240)
    lv.box(4200, 5700, 900, 240)
    lv.guarded(5700, 6300, 1200, 240)
    lv.box(7500, 6900, 900, 240)
    lv.guarded(9000, 7500, 1200, 240)
    lv.box(10500, 8100, 900, 240)
    lv.box(3600, 3600, 900, 240)
    lv.start_on(2100, 5100)
    lv.melon(3900, 3300)                   # up first, on a step of its own
    lv.melon(4500, 5400)
    lv.melon(6300, 5400)                   # over a guard, out of its reach
    lv.melon(7800, 6600)
    lv.melon(9600, 6600)                   # over the other guard
    lv.melon(10800, 7800)
    return lv


def level_36():
    # Teeth hang from the ceiling and the floor has two holes, each a shallow pit: thread
    # between them. The melons up between the teeth are a plain jump from the floor.
    lv = Level("jaws")
    lv.exit(11700, 6900, 600, 1500)
    lv.box(1800, 8400, 2850, 300)          # holes of 600: a hop clears them
    lv.box(5250, 8400, 3600, 300)          # one long floor under the middle tooth
    lv.box(9450, 8400, 2850, 300)
    lv.box(1800, 5400, 10500, 300)         # the ceiling
    lv.box(4200, 5700, 600, 1500)          # teeth
    lv.box(6600, 5700, 600, 1500)
    lv.box(9000, 5700, 600, 1500)
    lv.box(1800, 5700, 300, 2700)
    for x in (4650, 8850):
        lv.box(x - 300, 9300, 1200, 240)   # a floor under each hole, and its sides
        lv.box(x - 300, 8700, 300, 600)
        lv.box(x + 600, 8700, 300, 600)
    lv.start_on(2400, 8400)
    lv.melon(5000, 8100)
    lv.melon(7100, 8100)
    lv.melon(9200, 8100)
    lv.melon(5700, 6300)                   # up between the teeth
    lv.melon(8100, 6300)
    lv.melon(10500, 6300)
    return lv


def level_37():
    # A tower: ledges on its outside, a guard on each; climb round it to the top.
    lv = Level("tower")
    lv.exit(6600, 1200, 1200, 300, guard=True)
    lv.box(1800, 9300, 10500, 300)
    lv.box(6300, 2700, 1800, 6600)         # the tower
    lv.guarded(4500, 7500, 1800, 240)
    lv.guarded(8100, 6000, 1800, 240)
    lv.guarded(4500, 4500, 1800, 240)
    lv.box(8100, 3000, 1500, 240)
    lv.box(1800, 5400, 300, 3900)
    lv.box(12000, 5400, 300, 3900)
    lv.start_on(2400, 9300)
    lv.melon(3000, 9000)
    lv.melon(5100, 7200)
    lv.melon(9000, 5700)
    lv.melon(5100, 4200)
    lv.melon(8700, 2700)
    lv.melon(11100, 9000)
    return lv


def level_38():
    # No melons; the exit sits in a closed-off corner and the way there winds. The
    # corner's wall stops 860 below the top shelf, so the climb up its face slips
    # over it into the corner without threading a slot hardly taller than the player.
    lv = Level("winding")
    lv.exit(10800, 9000, 1200, 300)
    lv.box(1800, 9300, 8400, 300)
    lv.box(10200, 9300, 2100, 300)
    lv.box(1800, 5400, 300, 3900)
    lv.box(12000, 2700, 300, 6600)
    lv.box(10200, 4400, 300, 4900)         # the corner's wall
    lv.box(3000, 7800, 6000, 240)
    lv.box(4200, 6300, 6000, 240)
    lv.box(2700, 4800, 6000, 240)
    lv.box(4200, 3300, 6300, 240)
    lv.box(10200, 2700, 1800, 240)
    lv.start_on(2400, 9300)
    return lv


def level_39():
    # Out past the right edge of the window along a broken road, then back; the melons
    # nearest home hang on the way back, where a leap home from the far end passes. A
    # low kerb at the far end of each stretch of road catches a leap that runs long.
    lv = Level("far east", offscreen=True)
    lv.exit(2100, 6600, 600, 1800)
    lv.box(2100, 8400, 3600, 300)
    lv.box(7200, 8400, 2100, 300)
    lv.box(10800, 7800, 1500, 240)
    lv.box(14100, 7200, 1500, 240)
    lv.box(17700, 6600, 1500, 240)
    lv.box(21000, 6000, 1500, 240)
    lv.box(22500, 3000, 300, 3240)
    lv.box(1800, 4800, 300, 3900)
    for end, top in ((9300, 8400), (12300, 7800), (15600, 7200), (19200, 6600)):
        lv.box(end - 180, top - 180, 180, 180)   # the kerbs
    lv.start_on(3000, 8400)
    lv.melon(8100, 6900)                   # high over the second stretch of road
    lv.melon(14700, 6900)
    lv.melon(18300, 5400)
    lv.melon(21600, 5700)
    lv.melon(12600, 6600)                  # over a gap
    return lv


def level_40():
    # Two guards share a floor, one on each half; the melons lie where they walk. A step
    # over the place where their walks meet, out of their reach and a jump off the floor,
    # is somewhere to stand between the two middle melons.
    lv = Level("two guards")
    lv.exit(6300, 3600, 900, 300)
    lv.box(1800, 9300, 2100, 300)
    lv.guarded(3900, 9300, 3300, 300)
    lv.guarded(7200, 9300, 3300, 300)
    lv.box(10500, 9300, 1800, 300)
    lv.box(1800, 5400, 300, 3900)
    lv.box(12000, 5400, 300, 3900)
    lv.box(4500, 6900, 1500, 240)
    lv.box(8400, 6900, 1500, 240)
    lv.box(6000, 5100, 2400, 240)
    lv.box(6825, 7500, 750, 240)           # the step
    lv.start_on(2400, 9300)
    lv.melon(4800, 9000)
    lv.melon(6600, 9000)
    lv.melon(7800, 9000)
    lv.melon(9600, 9000)
    lv.melon(11100, 9000)
    lv.melon(7100, 4800)
    return lv


def level_41():
    # Thin posts over the void, each just wide enough to stand on.
    lv = Level("tightrope")
    lv.exit(12000, 4800, 300, 900)
    lv.box(1800, 7800, 1200, 300)
    lv.box(4200, 7500, 600, 2700)
    lv.box(6000, 7200, 600, 3000)
    lv.box(7800, 6900, 600, 3300)
    lv.box(9600, 6600, 600, 3600)
    lv.box(11100, 6300, 600, 3900)
    lv.start_on(2100, 7800)
    lv.melon(5200, 6600)
    lv.melon(7000, 6300)
    lv.melon(8800, 6000)
    lv.melon(10500, 5700)
    lv.melon(3600, 9300)                   # low down before the first post
    return lv


def level_42():
    # Drop into a narrow chute and stop on its ledges for the melons on the way down.
    lv = Level("chute")
    lv.exit(6300, 9600, 1500, 300)
    lv.box(2100, 2400, 3300, 240)          # start ledge
    lv.box(5400, 1500, 300, 7200)          # chute, left wall
    lv.box(7500, 2700, 300, 6000)          # chute, right wall
    lv.box(5700, 4200, 750, 200)           # ledges inside
    lv.box(6750, 5700, 750, 200)
    lv.box(5700, 7200, 675, 200)
    lv.box(7800, 2700, 2400, 240)          # shelf on the right, over the chute's mouth
    lv.box(10200, 300, 300, 2640)          # a wall at the shelf's end catches the jump over
    lv.start_on(2400, 2400)
    lv.melon(5900, 3900)
    lv.melon(7100, 5400)
    lv.melon(5900, 6900)
    lv.melon(9600, 2400)
    lv.melon(6720, 8700)                   # in the mouth, where a walk off the last ledge falls
    return lv


def level_43():
    # A long low corridor over gaps: the ceiling is barely above head height, so every
    # gap is crossed at speed.
    lv = Level("crawlspace")
    lv.exit(12000, 7500, 300, 900)
    lv.box(1800, 8400, 2625, 300)
    lv.box(5175, 8400, 1650, 300)          # gaps of 750: at a run the player hardly sinks over one
    lv.box(7575, 8400, 1650, 300)
    lv.box(9975, 8400, 2325, 300)
    lv.box(2700, 7500, 9300, 300)          # ceiling: 600 of room for a player 570 high
    lv.box(1800, 5400, 300, 3000)
    lv.start_on(2100, 8400)
    lv.melon(6000, 8100)
    lv.melon(8400, 8100)
    lv.melon(9600, 8100)                   # over the third gap
    lv.melon(10800, 8100)
    lv.melon(7200, 7200)                   # on the corridor's roof
    return lv


def level_44():
    # A tall shaft with ledges sticking out of alternate sides; guards walk the wall ends
    # of two of them, each over a melon.
    lv = Level("zigzag shaft")
    lv.exit(6000, 600, 1800, 300)
    lv.box(4800, 9300, 4200, 300)
    lv.box(4500, 1500, 300, 8100)
    lv.box(9000, 2400, 300, 7200)
    lv.box(4800, 7800, 1500, 240)
    lv.box(6900, 6300, 1200, 240)
    lv.guarded(8100, 6300, 900, 240)
    lv.box(4800, 4800, 1500, 240)
    lv.box(6900, 3300, 1200, 240)
    lv.guarded(8100, 3300, 900, 240)
    lv.start_on(7500, 9300)
    lv.melon(5100, 7500)
    lv.melon(8250, 6000)
    lv.melon(5100, 4500)
    lv.melon(8250, 3000)
    lv.melon(6900, 2100)
    return lv


def level_45():
    # Islands over the void, a guard on each of the middle three. A guard walks only the
    # far part of its island; the near part is a place to land and wait, and its melon
    # hangs over it on the jump past.
    lv = Level("guarded isles")
    lv.exit(11700, 6000, 600, 300)
    lv.box(1800, 7800, 1200, 300)
    for x, y in ((3600, 7200), (6000, 6600), (8400, 7500)):
        lv.box(x, y, 900, 240)
        lv.guarded(x + 900, y, 900, 240)
    lv.box(10800, 8400, 900, 240)
    lv.start_on(2100, 7800)
    lv.melon(4800, 6400)                   # over each guard, out of its reach
    lv.melon(7200, 5800)
    lv.melon(9600, 6700)
    lv.melon(11100, 8100)
    lv.melon(7500, 4500)                   # high over the middle isle
    return lv


def level_46():
    # A wall through the middle reaches far above the window: go over the top of it.
    # A foothold on its left face, near the top of the window, is the last place to
    # stand before the climb out of sight.
    lv = Level("over the top", offscreen=True)
    lv.exit(11100, 9000, 900, 300)
    lv.box(1800, 9300, 10500, 300)
    lv.box(6900, -4500, 600, 13800)        # the wall
    lv.box(1800, 5400, 300, 3900)
    lv.box(12000, 5400, 300, 3900)
    lv.box(4800, 6600, 1500, 240)
    lv.box(2700, 4200, 1500, 240)
    lv.box(9000, 6000, 1500, 240)
    lv.box(6450, 900, 450, 240)            # the foothold
    lv.start_on(2400, 9300)
    lv.melon(5400, 6300)
    lv.melon(3300, 3900)
    lv.melon(6300, -1500)                  # along the wall's left face, above the window
    lv.melon(7800, -3600)                  # and its right face
    lv.melon(9600, 5700)
    return lv


def level_47():
    # Melons off both edges of the window.
    lv = Level("both ways", offscreen=True)
    lv.exit(6600, 4500, 900, 300)
    lv.box(4500, 8700, 4800, 300)
    lv.box(600, 8100, 2700, 240)
    lv.box(-3300, 7500, 2700, 240)
    lv.box(10500, 8100, 2700, 240)
    lv.box(14400, 7500, 2700, 240)
    lv.box(6000, 6300, 2100, 240)
    lv.start_on(6600, 8700)
    lv.melon(1500, 7800)
    lv.melon(-2400, 7200)
    lv.melon(11400, 7800)
    lv.melon(15300, 7200)
    lv.melon(6900, 6000)
    return lv


def level_48():
    # Three rooms stacked up, joined by narrow holes at alternate ends.
    lv = Level("floors")
    lv.exit(2100, 1800, 900, 300)          # on the top floor
    lv.box(1800, 9300, 10500, 300)
    lv.box(1800, 1500, 300, 7800)
    lv.box(12000, 1500, 300, 7800)
    lv.box(2100, 6900, 8850, 300)          # hole at the right end
    lv.box(3150, 4500, 8850, 300)          # hole at the left end
    lv.box(2100, 2100, 8400, 300)          # hole at the right end
    lv.guarded(5100, 9000, 2400, 300)
    lv.box(11100, 8400, 900, 900)          # a block under each hole, low enough to jump
    lv.box(2100, 6000, 900, 900)           # onto without a bump on the floor above
    lv.box(11100, 3600, 900, 900)
    lv.start_on(2400, 9300)
    lv.melon(6300, 7200)                   # over the guard, on a jump's arc
    lv.melon(4200, 6300)                   # the rest hang high enough to take on a hop
    lv.melon(9000, 3900)
    lv.melon(6000, 1500)
    lv.melon(3600, 1500)
    return lv


def level_49():
    # The hard tier's last test: a shaft with a ledge on each face, a guarded bridge over
    # the void, a low ceiling over its middle and a melon off the top of the window.
    lv = Level("hard exam", offscreen=True)
    lv.exit(11700, 2700, 600, 600, guard=True)
    lv.box(1800, 9300, 3000, 300)
    lv.box(1800, 5400, 300, 3900)
    lv.box(4800, 2400, 300, 7200)          # shaft, right side
    lv.box(3300, 1200, 300, 6900)          # shaft, left side
    lv.guarded(5100, 5400, 2400, 240)      # bridge planks
    lv.box(7500, 5400, 1800, 240)
    lv.guarded(9300, 5400, 1500, 240)
    lv.box(7200, 4500, 1500, 240)          # low ceiling over the middle plank, open at its far end
    lv.box(3600, 6300, 300, 240)           # a ledge on each face of the shaft to rest on
    lv.box(4500, 3900, 300, 240)
    lv.box(5100, 2400, 900, 240)           # a perch on top of the shaft
    lv.box(10800, 3300, 1500, 240)
    lv.box(10800, 6300, 1200, 240)
    lv.box(12300, 4800, 600, 240)          # a step from the low ledge up to the exit's side
    lv.start_on(2400, 9300)
    lv.melon(4000, 7500)
    lv.melon(4000, 3600)
    lv.melon(3900, -300)                   # above the window, over the shaft
    lv.melon(7850, 5100)
    lv.melon(9300, 5100)
    lv.melon(11300, 6000)
    return lv
