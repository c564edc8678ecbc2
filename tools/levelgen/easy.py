"""Designs 1-24, drawn for the easy tier: learn to run, jump, brake and wall-jump."""

from level_kit import Level


def level_1():
    # A closed room: run right, jump a low block (its melon hangs over it on the jump's
    # arc), take three melons and touch the red door. Walls and a roof catch a player
    # who has not learnt to brake yet.
    lv = Level("first steps")
    lv.exit(11700, 7200, 600, 1200)        # the red door, standing on the floor
    lv.box(1800, 8400, 10500, 300)         # the floor
    lv.box(1800, 5100, 300, 3300)          # left wall
    lv.box(2100, 4800, 10200, 300)         # the roof
    lv.box(11700, 5100, 600, 2100)         # wall above the door
    lv.box(6300, 7800, 1200, 600)          # a low block to hop onto
    lv.start_on(2400, 8400)
    lv.melon(4200, 8100)
    lv.melon(6800, 6900)                   # over the block, on a jump's arc
    lv.melon(9500, 8100)
    return lv


def level_2():
    # Three islands over the void: a fall between them leaves the world. Walls at both
    # ends stop an overshoot, going out or coming back for a melon, and a post at the
    # middle island's far end, as high as the last island, stops a run along it short
    # of the second gap.
    lv = Level("mind the gap")
    lv.exit(11400, 5700, 600, 600)
    lv.box(1800, 7800, 3000, 300)
    lv.box(5400, 7200, 3600, 300)
    lv.box(9600, 6300, 2400, 300)
    lv.box(12000, 3600, 300, 3000)         # the far wall
    lv.box(1500, 4800, 300, 3300)          # the near wall, behind the start
    lv.box(8850, 6300, 150, 900)           # the post at the middle island's far end
    lv.start_on(2100, 7800)
    lv.melon(5100, 6600)                   # over the first gap, on the jump's arc
    lv.melon(8100, 6600)
    lv.melon(9300, 5400)                   # over the second gap, on the arc up to the third island
    return lv


def level_3():
    # A closed room with a staircase of wide ledges up to the exit near the top; the
    # ledges on the left run into the wall, which stops a jump onto them, and the two
    # wide ledges on the right have a post at one end that does the same. One melon is
    # tucked under the first ledge.
    lv = Level("going up")
    lv.exit(9900, 2700, 2100, 300)
    lv.box(2100, 9300, 9900, 300)          # the ground
    lv.box(1800, 900, 300, 8700)           # left wall
    lv.box(12000, 900, 300, 8700)          # right wall
    lv.box(2100, 900, 9900, 300)           # the roof
    lv.box(7500, 8100, 3000, 240)
    lv.box(7500, 7800, 300, 300)           # a low post stops a jump onto it from the right
    lv.box(2100, 6900, 4500, 240)
    lv.box(7200, 5700, 3000, 240)
    lv.box(9900, 4800, 300, 900)           # a post at its far end catches an overshoot
    lv.box(2100, 4500, 4500, 240)          # ends 600 short of the ledge below: room to jump up
    lv.box(7500, 3600, 1800, 240)
    lv.start_on(2700, 9300)
    lv.melon(5100, 9000)
    lv.melon(8400, 8550)                   # under the first ledge: drop back down for it
    lv.melon(4500, 6600)
    lv.melon(8100, 5400)
    lv.melon(5100, 4200)
    return lv


def level_4():
    # The first guard walks the middle of the floor: jump over it. A melon hangs over
    # its path, so the jump that clears the guard collects it.
    lv = Level("the guard")
    lv.exit(11700, 7800, 600, 1200)
    lv.box(1800, 9000, 3300, 300)
    lv.box(1800, 5100, 300, 3900)          # left wall
    lv.box(1800, 4800, 10500, 300)         # the roof
    lv.guarded(5100, 9000, 3900, 300)
    lv.box(9000, 9000, 3300, 300)
    lv.box(11700, 5100, 600, 2700)         # wall above the door
    lv.start_on(2400, 9000)
    lv.melon(3600, 8700)
    lv.melon(7000, 7500)
    lv.melon(10200, 8700)
    return lv


def level_5():
    # A low corridor: the ceiling cuts every jump short. A melon waits on the roof.
    lv = Level("low ceiling")
    lv.exit(11700, 7200, 600, 1200)
    lv.box(1800, 8400, 10500, 300)
    lv.box(1800, 4800, 300, 3600)
    lv.box(11700, 4800, 600, 2400)
    lv.box(1800, 4500, 10500, 300)         # the roof
    lv.box(4200, 7200, 6000, 300)          # the ceiling
    lv.box(6900, 8250, 900, 150)           # a kerb under the ceiling
    lv.start_on(2400, 8400)
    lv.melon(5100, 8100)
    lv.melon(8700, 8100)
    lv.melon(7100, 6800)                   # on the roof: up at either end
    return lv


def level_6():
    # A pillar taller than any jump: jump at it, hold up against it and kick off it
    # again and again (a wall jump) to climb to its top.
    lv = Level("wall jump")
    lv.exit(11400, 5100, 600, 300)
    lv.box(1800, 9300, 7800, 300)          # the floor
    lv.box(1800, 5400, 300, 3900)          # left wall
    lv.box(9000, 6300, 900, 3000)          # the pillar
    lv.box(9900, 6300, 2400, 300)          # shelf beyond it
    lv.box(12000, 3300, 300, 3000)         # far wall
    lv.start_on(2400, 9300)
    lv.melon(5400, 9000)
    lv.melon(8400, 7200)                   # on the way up the pillar
    lv.melon(10800, 6000)
    return lv


def level_7():
    # Three pits in a solid floor, each holding a melon; every pit is shallow enough to
    # jump out of. A low post at the far end of each floor between two pits catches a
    # jump out of a pit that runs long; the last pit's melon lies nearer its left rim,
    # where a jump over the post before it comes down.
    lv = Level("pits")
    lv.exit(11700, 7800, 600, 900)
    lv.box(1800, 8700, 1650, 1500)
    lv.box(1800, 5100, 300, 3600)
    lv.box(1800, 4800, 10500, 300)         # the roof
    lv.box(3450, 9900, 1800, 300)          # pit 1 floor
    lv.box(5250, 8700, 1650, 1500)
    lv.box(6900, 9900, 1500, 300)          # pit 2 floor
    lv.box(8400, 8700, 1500, 1500)
    lv.box(9900, 9900, 1500, 300)          # pit 3 floor
    lv.box(11400, 8700, 900, 1500)
    lv.box(11700, 5100, 600, 2700)
    lv.box(6750, 8400, 150, 300)           # the posts at the left rims of pits 2 and 3
    lv.box(9750, 8400, 150, 300)
    lv.start_on(2400, 8700)
    lv.melon(4245, 9600)
    lv.melon(7545, 9600)
    lv.melon(10300, 9600)
    return lv


def level_8():
    # No melons at all: a dash over three islands to the exit. Falling leaves the world.
    # A post at the second island's far end stops a jump that would sail on, so a
    # beginner can land there and catch a breath before the leap to the exit.
    lv = Level("dash")
    lv.exit(11100, 4650, 900, 450)         # deep enough to touch on the way up from the last island
    lv.box(1800, 8700, 2400, 300)
    lv.box(5400, 7800, 1500, 300)
    lv.box(6900, 6900, 240, 1200)          # the post, 900 above the island: low enough to hop over
    lv.box(8100, 6600, 1500, 300)
    lv.box(12000, 2700, 300, 3000)         # backstop behind the exit
    lv.start_on(2400, 8700)
    return lv


def level_9():
    # A hill of blocks: up one side, down the other, melons on the slopes and one
    # hidden in the hollow under the summit.
    lv = Level("hill")
    lv.exit(11700, 8100, 600, 1200)
    lv.box(1800, 9300, 10500, 300)
    lv.box(1800, 4800, 300, 4500)
    lv.box(11700, 4800, 600, 3300)
    lv.box(2100, 4500, 9600, 300)          # the roof
    lv.box(3900, 8100, 1500, 1200)         # step 1
    lv.box(5400, 6900, 900, 600)           # step 2, hollow underneath
    lv.box(6300, 5700, 900, 600)           # summit
    lv.box(7200, 6900, 900, 600)
    lv.box(8100, 8100, 1500, 1200)
    lv.start_on(2400, 9300)
    lv.melon(4500, 7800)
    lv.melon(5700, 6600)
    lv.melon(6650, 5400)
    lv.melon(6650, 8700)                   # in the hollow
    lv.melon(8700, 7800)
    return lv


def level_10():
    # Guards on two platforms above a safe floor: wait for a gap and hop across.
    lv = Level("patrols")
    lv.exit(10500, 3600, 1500, 300)
    lv.box(1800, 9300, 10500, 300)
    lv.box(1800, 5400, 300, 3900)
    lv.box(12000, 3000, 300, 6300)
    lv.guarded(3600, 7800, 3000, 240)
    lv.guarded(7200, 6300, 3000, 240)
    lv.box(3900, 4800, 2700, 240)
    lv.start_on(2400, 9300)
    lv.melon(5100, 7500)
    lv.melon(8700, 6000)
    lv.melon(5100, 4500)
    lv.melon(9600, 9000)
    return lv


def level_11():
    # Wide gaps that need a run-up, over the void. A wall hangs over the middle
    # island's far end, 900 above it: a leap that would sail past the island hits it
    # and drops there, and a run along the island passes under it.
    lv = Level("long jumps")
    lv.exit(11700, 6000, 600, 1500)
    lv.box(1800, 7500, 3900, 300)
    lv.box(7200, 7500, 1500, 300)
    lv.box(8460, 5100, 240, 1500)          # the hanging wall
    lv.box(10200, 7500, 2100, 300)
    lv.box(11700, 3000, 600, 3000)
    lv.start_on(2100, 7500)
    lv.melon(6300, 6600)
    lv.melon(9400, 6600)
    lv.melon(7850, 5700)                   # high over the middle island: jump straight up
    return lv


def level_12():
    # A shaft between two walls: wall-jump from side to side up to the top.
    lv = Level("shaft")
    lv.exit(9900, 1500, 2400, 300)
    lv.box(1800, 9300, 10500, 300)
    lv.box(1800, 5400, 300, 3900)
    lv.box(6300, 2400, 300, 6300)          # shaft, left side
    lv.box(8100, 3900, 300, 5400)          # shaft, right side
    lv.box(8100, 3600, 4200, 300)          # ledge right of the shaft top, over its right side
    lv.box(7650, 6300, 450, 240)           # a foothold halfway up: a rest between the climbs
    lv.box(12000, 1800, 300, 1800)
    lv.start_on(2400, 9300)
    lv.melon(4200, 9000)
    lv.melon(7300, 7500)
    lv.melon(7300, 5100)
    lv.melon(10800, 3300)
    return lv


def level_13():
    # The exit is a stretch of the upper floor and a guard walks it. A post at the far
    # end of the middle ledge stops a jump up onto it, and the last melon on the floor
    # lies at the foot of the right wall, where a run along the floor ends.
    lv = Level("guarded exit")
    lv.exit(7500, 6300, 2400, 300, guard=True)
    lv.box(1800, 9300, 10500, 300)
    lv.box(1800, 5400, 300, 3900)
    lv.box(12000, 3900, 300, 5400)
    lv.box(4200, 7800, 2400, 240)
    lv.box(2100, 6300, 2100, 240)
    lv.box(9900, 6300, 2100, 300)          # upper floor right of the exit
    lv.box(4200, 6300, 1500, 240)
    lv.box(6450, 7500, 150, 300)           # the post at the middle ledge's far end
    lv.start_on(2400, 9300)
    lv.melon(5100, 7500)
    lv.melon(3000, 6000)
    lv.melon(10800, 6000)
    lv.melon(11700, 9000)                  # at the foot of the right wall
    return lv


def level_14():
    # From the top-right corner down a zigzag of ledges to an exit on the floor. The
    # post at the first ledge's far end is tall, its top only 600 below the start
    # ledge, so the drop from the start ledge ends against it, by the melon, unless
    # the run off the ledge was headlong.
    lv = Level("zigzag down")
    lv.exit(2100, 8700, 900, 600)
    lv.box(10200, 2100, 1800, 240)         # start ledge
    lv.box(12000, 300, 300, 9000)          # right wall
    lv.box(5400, 3900, 3300, 240)
    lv.box(5400, 2700, 240, 1200)          # a post: the drop from the start ledge ends on it
    lv.box(8700, 5700, 3300, 240)
    lv.box(4500, 7500, 3300, 240)
    lv.box(1800, 9300, 10500, 300)
    lv.box(1800, 5400, 300, 3900)
    lv.start_on(10800, 2100)
    lv.melon(6000, 3600)                   # beside the post
    lv.melon(9900, 5400)
    lv.melon(5400, 7200)
    lv.melon(9600, 9000)
    return lv


def level_15():
    # The floor runs on past the right edge of the window: follow the arrow to a
    # melon out there and come back to the exit.
    lv = Level("beyond the edge", offscreen=True)
    lv.exit(2100, 6300, 600, 2100)
    lv.box(2100, 8400, 16500, 300)         # runs to x = 18600
    lv.box(1800, 4800, 300, 3900)
    lv.box(18600, 5400, 300, 3300)         # far wall, off screen
    lv.box(9000, 7200, 1500, 240)
    lv.start_on(4200, 8400)
    lv.melon(6000, 8100)
    lv.melon(9600, 6900)
    lv.melon(17400, 8100)                  # off screen
    return lv


def level_16():
    # A corridor over three deadly gaps: its ceiling keeps jumps flat, so carry speed.
    # The gaps are 750 wide, so a flat hop clears them. A melon waits on the roof, a
    # good run along it from the near end: climb up there, run out to it and back, and
    # drop down to the corridor.
    lv = Level("tunnel gaps")
    lv.exit(11700, 7500, 600, 900)
    lv.box(1800, 8400, 2775, 300)
    lv.box(1800, 5400, 300, 3000)
    lv.box(5325, 8400, 1950, 300)
    lv.box(8025, 8400, 1950, 300)
    lv.box(10725, 8400, 1575, 300)
    lv.box(3600, 7200, 8700, 300)          # the ceiling
    lv.start_on(2400, 8400)
    lv.melon(6150, 8100)
    lv.melon(8850, 8100)
    lv.melon(11250, 8100)
    lv.melon(7850, 6900)                   # on the roof
    return lv


def level_17():
    # Up one shaft, across the roof and down into the next room for the exit.
    lv = Level("two shafts")
    lv.exit(10500, 9000, 1500, 300)
    lv.box(1800, 9300, 4800, 300)
    lv.box(1800, 5400, 300, 3900)
    lv.box(4500, 2700, 300, 5700)          # left shaft wall
    lv.box(6300, 3900, 300, 5400)          # wall between the rooms
    lv.box(6600, 9300, 5700, 300)          # floor of the second room
    lv.box(12000, 3900, 300, 5400)
    lv.box(7800, 6600, 2700, 240)
    lv.start_on(2400, 9300)
    lv.melon(3300, 9000)
    lv.melon(5400, 6300)
    lv.melon(5400, 3600)
    lv.melon(9000, 6300)
    lv.melon(7200, 9000)
    return lv


def level_18():
    # Guards on short blocks along the floor: each turns quickly, so read its rhythm.
    lv = Level("sentries")
    lv.exit(11700, 7800, 600, 1200)
    lv.box(1800, 9000, 10500, 300)
    lv.box(1800, 5400, 300, 3600)
    lv.box(11700, 5100, 600, 2700)
    lv.guarded(4200, 8400, 1200, 600)
    lv.guarded(6900, 8400, 1200, 600)
    lv.guarded(9600, 8400, 1200, 600)
    lv.start_on(2400, 9000)
    lv.melon(5700, 8700)
    lv.melon(8400, 8700)
    lv.melon(7400, 6900)
    lv.melon(11100, 8700)
    return lv


def level_19():
    # Narrow steps and melons hung above them.
    lv = Level("stepping stones")
    lv.exit(11100, 2700, 900, 300)
    lv.box(1800, 9300, 10500, 300)
    lv.box(1800, 5400, 300, 3900)
    lv.box(12000, 1800, 300, 7500)
    lv.box(3600, 7800, 900, 240)
    lv.box(5700, 6600, 900, 240)
    lv.box(7800, 5400, 900, 240)
    lv.box(9900, 4200, 900, 240)
    lv.box(7200, 3300, 900, 240)
    lv.start_on(2400, 9300)
    lv.melon(3950, 6900)
    lv.melon(6050, 5700)
    lv.melon(8150, 4500)
    lv.melon(7550, 2400)
    lv.melon(10250, 8900)
    return lv


def level_20():
    # A wall splits the room; the only way through is a window near its top.
    lv = Level("the window")
    lv.exit(11100, 9000, 900, 300)
    lv.box(1800, 9300, 10500, 300)
    lv.box(1800, 5400, 300, 3900)
    lv.box(12000, 3600, 300, 5700)
    lv.box(6900, 6300, 600, 3000)          # lower part of the wall
    lv.box(6900, 3000, 600, 2100)          # upper part: the window is 1200 high
    lv.box(4500, 7800, 2400, 240)          # runs up to the wall, which stops an overshoot
    lv.box(2400, 6600, 1500, 240)
    lv.box(8700, 7500, 1800, 240)
    lv.start_on(2700, 9300)
    lv.melon(5400, 7500)
    lv.melon(3000, 6300)
    lv.melon(7100, 5500)                   # in the window
    lv.melon(9600, 7200)
    return lv


def level_21():
    # A melon above the top of the window: climb the chimney past the edge, up to its lid.
    # The chimney's right wall has a window with a floor through it, out to a ledge: climb
    # to the ledge outside, step in, and the climb to the lid starts from a place to stand.
    # A toehold halfway up breaks the climb, and the fall back down lands on the window's floor.
    # The shelf's melon lies near the chimney and the start a little way in: the way round is short.
    lv = Level("chimney", offscreen=True)
    lv.exit(9900, 9000, 2100, 300)         # against the wall: no gap to fall in beside it
    lv.box(1800, 9300, 10500, 300)
    lv.box(1800, 5400, 300, 3900)
    lv.box(12000, 3600, 300, 5700)
    lv.box(6000, -2700, 300, 10500)        # chimney, left; both walls end high enough
    lv.box(7200, -2700, 300, 5550)         # chimney, right, above the window
    lv.box(7200, 4140, 300, 3660)          # chimney, right, below it; to run and jump under them
    lv.box(6300, 3900, 2700, 240)          # the window's floor, out to a ledge
    lv.box(6000, -3000, 1500, 300)         # a lid, so that a climb comes back down the chimney
    lv.box(6930, 900, 270, 240)            # a toehold halfway up
    lv.box(7500, 6600, 2400, 240)          # a shelf under the ledge
    lv.start_on(3300, 9300)                # the first melon a short run ahead
    lv.melon(4500, 9000)
    lv.melon(8000, 3540)                   # on the ledge
    lv.melon(6650, -2400)                  # off the top, under the lid
    lv.melon(8250, 6300)                   # on the shelf, near the chimney: on the way down
    return lv


def level_22():
    # Round the room: up the ledges on the right, back along the roof and down into
    # the middle room for the exit.
    lv = Level("round trip")
    lv.exit(6300, 6000, 900, 300)
    lv.box(1800, 9300, 10500, 300)
    lv.box(1800, 5400, 300, 3900)
    lv.box(12000, 1500, 300, 7800)
    lv.box(3600, 4200, 7200, 300)          # the middle roof
    lv.box(3600, 4500, 300, 3300)          # the middle room's walls
    lv.box(9900, 4500, 300, 3300)
    lv.box(11100, 7800, 900, 240)
    lv.box(10200, 6300, 1200, 240)
    lv.box(11400, 4800, 600, 240)
    lv.box(4800, 6600, 1200, 240)
    lv.box(7500, 6600, 1200, 240)
    lv.start_on(2400, 9300)
    lv.melon(6600, 9000)
    lv.melon(11400, 7500)
    lv.melon(11100, 2700)
    lv.melon(3000, 3900)
    lv.melon(5400, 6300)
    lv.melon(8100, 6300)
    return lv


def level_23():
    # A long bridge over the void with guards on two of its planks.
    lv = Level("bridge")
    lv.exit(11700, 5700, 600, 1800)
    lv.box(1800, 7500, 2400, 300)
    lv.guarded(4200, 7500, 2100, 300)
    lv.box(6300, 7500, 900, 300)
    lv.guarded(7200, 7500, 2100, 300)
    lv.box(9300, 7500, 3000, 300)
    lv.box(11700, 3000, 600, 2700)
    lv.start_on(2100, 7500)
    lv.melon(5250, 6000)
    lv.melon(6650, 7200)
    lv.melon(8250, 6000)
    lv.melon(10200, 7200)
    return lv


def level_24():
    # The easy tier's last test: a deadly gap, a pillar to wall-jump, a guard under a
    # low ceiling (a step beside its walk to wait on) and a climb to the exit in the
    # top-left corner.
    lv = Level("graduation")
    lv.exit(2400, 2400, 1500, 300)
    lv.box(1800, 9300, 6300, 300)
    lv.box(9600, 9300, 2700, 300)          # past a deadly gap
    lv.box(1800, 1200, 300, 8100)          # the left wall, up past the exit to catch a long flight
    lv.box(12000, 2400, 300, 6900)
    lv.box(10500, 5400, 600, 3900)         # the pillar
    lv.guarded(4200, 6600, 2700, 240)
    lv.box(7200, 6600, 1500, 240)          # a step beside the guard's walk, out of its reach
    lv.box(4200, 5400, 3000, 300)          # low ceiling over the guard's walk
    lv.box(8700, 5400, 600, 240)           # a step up from the step beside the guard
    lv.box(9000, 4200, 1200, 240)
    lv.box(5100, 3300, 3600, 240)
    lv.start_on(2400, 9300)
    lv.melon(8700, 9000)                   # over the gap
    lv.melon(11400, 9000)
    lv.melon(10700, 5100)                  # on the pillar
    lv.melon(6700, 6300)                   # under the ceiling, where the guard turns
    lv.melon(6600, 3000)
    return lv
