"""Designs 75-80, drawn for "give up now": everything the rules offer at once, with routes long
enough that the butter clock presses a human player all the way."""

from level_kit import Level


def level_75():
    # Guard-width posts over the void, climbing off the top of the window and back
    # down the other side of a thin wall; beside every third step a guard stands on a
    # post of its own, so a jump gone wide ends on a guard.
    lv = Level("needles and pins", offscreen=True)
    lv.exit(11850, 8400, 450, 300, guard=True)
    lv.box(1800, 9300, 900, 300)
    posts = [(3300, 8100), (4800, 6600), (3300, 5100), (4800, 3600), (3300, 2100),
             (4950, 600), (6600, -900), (8400, 600), (9900, 2100), (8400, 3600),
             (9900, 5100), (11400, 6600), (9900, 8100)]
    for i, (x, y) in enumerate(posts):
        # A drop onto a post wants a little more of it, but for the two the way down
        # swings out to.
        w = 450 if i < 6 or i in (9, 11) else 600
        lv.box(x, y, w, 240)
        # Melons over the outer posts of the climb, the crest and every post of the way
        # down but its first, so the way down zig-zags instead of dropping straight.
        if i % 2 == 0 or i in (9, 11):
            lv.melon(x + w // 2 - 105, y - 700)
    for x, y in [(6300, 5100), (3300, -900), (6600, 900), (8400, 6600)]:
        lv.guarded(x, y, 450, 240)
    lv.box(6750, 1140, 150, 8460)          # a thin wall under a guard keeps the two sides apart
    lv.start_on(1950, 9300)
    return lv


def level_76():
    # The abyss: lone walls and crumbs of ledge, a squeeze under a low roof and no
    # floor anywhere. The high crumb between the two lone walls is the broadest, so a
    # long leap onto it from either side can stop there.
    lv = Level("abyss", offscreen=True)
    lv.exit(-2400, -4500, 600, 300)
    lv.box(5700, 9300, 1200, 300)
    lv.box(8700, 3600, 900, 4800)          # a lone wall on the right
    lv.box(10650, 3000, 900, 240)
    lv.box(12600, -1800, 900, 5400)        # another, further out
    lv.box(10230, -2700, 1140, 240)
    lv.box(8100, -2250, 900, 240)
    lv.box(4650, -2100, 1800, 240)         # a low roof...
    lv.box(4050, -1260, 3600, 240)         # ...over a floor 600 below it, lipped to land on
    lv.box(1950, -4500, 900, 4500)         # the last lone wall
    lv.box(3600, -3600, 900, 240)          # a crumb off the roof's end
    lv.box(-3300, -4200, 2400, 240)
    lv.box(5100, 4800, 900, 240)
    lv.box(9900, 9900, 1200, 240)          # a crumb beyond the first wall's foot
    lv.start_on(6000, 9300)
    lv.melon(10050, 9000)
    lv.melon(8100, 4800)
    lv.melon(11000, 2700)
    lv.melon(12945, -2100)
    lv.melon(10700, -3000)
    lv.melon(6000, -1500)                  # in the squeeze
    lv.melon(5000, -1500)
    lv.melon(3000, -3300)
    lv.melon(2295, -4800)
    lv.melon(5450, 4500)
    lv.melon(-2100, -6000)
    return lv


def level_77():
    # A grand tour round the outside of the window: out to the east, up a lone wall at
    # the edge of the world, back west along stepping stones high above the window,
    # and home, by the far west side or in one long fall. Two melons, both high: over the
    # high guard and on the last high stone. Each stone but the two last high ones has
    # a wall at its far end to land against (the jumps are long and fast); those two have
    # none, so stopping on them is the test. The two guards patrol the near half of a
    # stone whose far half is a step of their own to stand on.
    lv = Level("grand tour", offscreen=True)
    lv.exit(6600, 9000, 900, 300)
    lv.box(5400, 9300, 3300, 300)
    stone, lip, lip_h = 900, 240, 900

    def east_stone(x, y):                  # landed on going east: its wall at the east end
        lv.box(x, y, stone, 240)
        lv.box(x + stone, y - lip_h, lip, lip_h + 240)

    def west_stone(x, y):                  # and going west, at the west end
        lv.box(x, y, stone, 240)
        lv.box(x - lip, y - lip_h, lip, lip_h + 240)

    east_stone(11400, 8400)
    lv.guarded(14700, 7800, 1200, 240)
    east_stone(15900, 7800)
    east_stone(18900, 6900)
    lv.box(21900, 5700, 1500, 240)         # runs up under the foot of the lone wall
    lv.box(23400, -6000, 450, 11400)       # the lone wall at the world's eastern edge
    lv.box(23400, -6240, 1050, 240)        # a cap on it, lipped, to come to a stand on,
    lv.box(24450, -7080, 240, 1080)
    lv.box(22200, -7180, 1650, 240)        # under a roof that ends a climb at its top
    west_stone(19800, -6600)
    west_stone(15000, -7200)
    lv.guarded(11100, -7800, 1200, 240)
    west_stone(10200, -7800)
    lv.box(5400, -7200, stone, 240)        # no wall to land against on this one
    lv.box(600, -6600, stone, 240)         # nor this one, the last before the drop
    west_stone(-4200, 1800)                # caught on the way down the far west side
    east_stone(-1800, 6000)
    east_stone(1800, 8400)
    lv.start_on(7800, 9300)
    for x, y in [(11600, -8550), (700, -6900)]:
        lv.melon(x, y)
    return lv


def level_78():
    # A fortress of three storeys: guards on every table, a melon hanging off the end
    # of the upper ones, a crawlspace under the roof, and the exit guarded on top. The
    # climb to the first floor goes up the wall past the last table's guard.
    lv = Level("fortress")
    lv.exit(6900, 1800, 750, 300, guard=True)
    lv.box(1800, 9600, 10500, 300)
    lv.box(1800, 2100, 300, 7500)
    lv.box(12000, 2100, 300, 7500)
    lv.guarded(2100, 8100, 1500, 240)      # ground floor tables
    lv.guarded(4800, 8100, 1500, 240)
    lv.guarded(7500, 8100, 1500, 240)
    lv.guarded(10200, 8100, 1500, 240)     # the last stops short of the wall, so its guard turns in sight
    lv.box(2100, 6300, 8700, 300)          # first floor, hole on the right
    lv.guarded(3600, 5100, 900, 240)
    lv.guarded(6000, 5100, 900, 240)
    lv.guarded(8700, 5100, 900, 240)
    lv.box(2100, 4800, 600, 240)           # a step up to the next hole
    lv.box(3300, 3300, 8700, 300)          # second floor, hole on the left
    lv.box(2100, 2100, 8400, 300)          # the roof, hole on the right: 900 of crawlspace below it
    lv.start_on(2400, 9600)
    for x, y in [(9890, 7500), (11400, 9300),
                 (4600, 4200), (7000, 4200), (9700, 4200), (11400, 6000),
                 (5000, 3000), (8000, 3000), (4000, 1800), (10000, 1800)]:
        lv.melon(x, y)
    return lv


def level_79():
    # Clockwork: a ring of posts over the void, every other one guarded with a walled
    # perch beside it, some under low lids that cut the jump off them short; the exit is
    # the last post of the ring. Only two melons, over the guards at the top and on the
    # west, so the way round is the whole ring and not a choice among many orders.
    lv = Level("clockwork")
    lv.exit(6825, 8700, 450, 240, guard=True)
    lv.box(6600, 9600, 900, 300)
    ring = [(9300, 8700), (11100, 7200), (11700, 5100), (10650, 3000), (9300, 1500),
            (6825, 900), (4350, 1500), (2550, 3000), (2100, 5100), (2550, 7200), (4350, 8700)]
    # where each guarded post's perch is, and whether its wall stands at the perch's far
    # end rather than against the guard
    perch = {1: (-1, False), 3: (1, False), 5: (-1, True), 7: (1, False), 9: (-1, False)}
    for i, (x, y) in enumerate(ring):
        lv.box(x, y, 450, 240, guard=(i % 2 == 1))
        if i in perch:
            # a place to stand beside the guard, with a wall to stop on
            side, far = perch[i]
            px = x + 450 if side > 0 else x - 600
            lv.box(px, y, 600, 240)
            lv.box(px + 450 if (side > 0) == far else px, y - 600, 150, 600)
        if i in (4, 6):
            lv.box(x, y - 400, 150, 400)             # the top posts catch a jump going west
        if i in (2, 8):
            # a lid over the post; on the east it is flush with the post's inner end, so
            # that a jump off that end clears it
            if x > 6825:
                lv.box(x, y - 1200, 750, 240)
            else:
                lv.box(x - 300, y - 1200, 1050, 240)
    lv.start_on(6765, 9600)
    for x, y in ring[5:8:2]:
        lv.melon(x + 120, y - 650)         # over the top guard and the west one
    return lv


def level_80():
    # The end: a shaft out of a pit, a squeeze, guards on posts over the void, a climb up
    # a lone wall to a trip far above the window and off its left edge, and the exit
    # guarded at the last. Eight melons, so the way round is long but always the same;
    # the guarded posts out west have a bare place beside them to wait on for the guard.
    lv = Level("the end", offscreen=True)
    lv.exit(11550, 3300, 450, 300, guard=True)
    lv.box(5700, 9600, 1500, 300)          # the pit's floor
    lv.box(5100, 5400, 600, 4500)          # its walls
    lv.box(7200, 4800, 600, 5100)
    lv.box(7800, 4800, 3000, 240)          # a roof over...
    lv.box(7800, 5850, 3000, 240)          # ...a squeeze 810 high
    lv.guarded(11100, 6600, 600, 240)
    lv.guarded(9000, 8100, 600, 240)
    lv.box(11550, 8700, 450, 240)
    lv.box(2400, -3600, 450, 7200)         # a lone wall up past the top
    lv.box(2850, -900, 450, 240)           # a ledge on its face, halfway up
    lv.box(-1800, -4500, 600, 240)
    lv.box(-6000, -3000, 450, 240, guard=True)
    lv.box(-5550, -3000, 600, 240)         # a bare lip beside that guard...
    lv.box(-5550, -3600, 150, 600)         # ...walled off from it
    lv.box(3600, 2700, 600, 240, guard=True)
    lv.box(4200, 2700, 450, 240)           # a bare half beside the guard
    lv.box(6300, -5400, 450, 240)
    lv.box(9300, -2400, 450, 240)
    lv.start_on(6150, 9600)
    for x, y in [(6350, 7800), (6350, 5400), (4320, 2300), (6420, -5700), (-1600, -4800),
                 (9000, 5400), (11670, 8400), (-5300, -3500)]:
        lv.melon(x, y)
    return lv
