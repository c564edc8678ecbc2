"""Building blocks for ZORBLAX! levels and the writer of the level file text.

All numbers are twips, y grows downwards. Box 0 of a level is its red exit.
The window is 13125 x 10320; the lives/points labels and the butter bar sit in
its top-left corner (x < 1700, y < 4700), so play keeps clear of that corner.
"""

from dataclasses import dataclass, field

PLAYER = 570          # the player's sprite is square
MELON = 210           # melons are square
GUARD = 450           # guards are square
GUARD_REACH = 383     # a guard's hit box ends this far above the top of its box
WINDOW_W = 13125
WINDOW_H = 10320
HUD_RIGHT = 1700      # the labels and the butter bar end here...
HUD_BOTTOM = 4700     # ...and here
WORLD = 25000         # a coordinate beyond this costs a life
FILE_LIMIT = 32767    # the loader refuses files this long or longer


@dataclass
class Box:
    x: int
    y: int
    w: int
    h: int
    guard: bool = False


def clear_of_guard(b: Box, mx, margin=60):
    """Whether the guard on box b ever walks far enough from a melon at x = mx for the
    player to touch the melon without touching the guard's hit box (by `margin` twips)."""
    hit_left, hit_right = 0.15 * GUARD, 0.85 * GUARD
    best = 0
    for left in range(b.x - 10, b.x + b.w - GUARD + 16, 5):   # where the guard walks
        lo, hi = mx - PLAYER, mx + MELON                      # player lefts touching the melon
        before = min(hi, left + hit_left - PLAYER) - lo       # the player left of the guard
        after = hi - max(lo, left + hit_right)                # or right of it
        best = max(best, before, after)
    return best >= margin


@dataclass
class Level:
    """A level under construction. The exit is given first, then the rest in any order."""
    name: str                      # a short working title, kept only in the generator
    start: tuple = (0, 0)
    boxes: list = field(default_factory=list)
    melons: list = field(default_factory=list)
    offscreen: bool = False        # the level means the player to leave the window

    def exit(self, x, y, w, h, guard=False):
        assert not self.boxes, "the exit must be box 0"
        self.boxes.append(Box(x, y, w, h, guard))
        return self

    def box(self, x, y, w, h, guard=False):
        assert self.boxes, "give the exit first"
        self.boxes.append(Box(x, y, w, h, guard))
        return self

    def guarded(self, x, y, w, h):
        return self.box(x, y, w, h, guard=True)

    def melon(self, x, y):
        self.melons.append((x, y))
        return self

    def melon_on(self, b: Box, dx, lift=150):
        """A melon resting just above box b, dx twips in from its left end."""
        return self.melon(b.x + dx, b.y - MELON - lift)

    def start_on(self, x, top):
        """The player starts just above the top of a box whose top is `top`."""
        self.start = (x, top - PLAYER - 30)
        return self

    def last(self) -> Box:
        return self.boxes[-1]

    # ---- the file
    def text(self) -> str:
        fields = [self.start[0], self.start[1], len(self.boxes)]
        for b in self.boxes:
            fields += [b.x, b.y, b.w, b.h]
        fields.append(len(self.melons))
        for mx, my in self.melons:
            fields += [mx, my]
        for b in self.boxes:
            fields += ["-", "true" if b.guard else "false"]
        return "".join(f"{f};" for f in fields) + "\n"

    def problems(self):
        """What is wrong with the level as data (empty when it is fine)."""
        out = []
        if not self.boxes:
            out.append("no exit")
        text = self.text()
        if len(text.encode("latin-1")) >= FILE_LIMIT // 2:
            out.append(f"file of {len(text)} bytes is not well under 32 KB")
        sx, sy = self.start
        below = [b for b in self.boxes
                 if b.x < sx + PLAYER and sx < b.x + b.w and b.y >= sy + PLAYER]
        if not below:
            out.append("nothing below the start")
        for b in self.boxes:
            if b.x < sx + PLAYER and sx < b.x + b.w and b.y < sy + PLAYER and sy < b.y + b.h:
                out.append(f"start overlaps box {b}")
        for b in self.boxes:
            if b.w <= 0 or b.h <= 0:
                out.append(f"empty box {b}")
            if not self.offscreen and (b.x < 0 or b.y < 0 or b.x + b.w > WINDOW_W or b.y + b.h > WINDOW_H):
                out.append(f"box outside the window {b}")
            if b.x < HUD_RIGHT and b.x + b.w > 0 and b.y < HUD_BOTTOM and b.y + b.h > 0:
                out.append(f"box under the labels {b}")
            if max(abs(b.x), abs(b.y), abs(b.x + b.w), abs(b.y + b.h)) > WORLD:
                out.append(f"box beyond the world {b}")
        for i, a in enumerate(self.boxes):
            for b in self.boxes[i + 1:]:
                if a.x < b.x + b.w and b.x < a.x + a.w and a.y < b.y + b.h and b.y < a.y + a.h:
                    out.append(f"boxes overlap: {a} and {b}")
        for mx, my in self.melons:
            if not self.offscreen and (mx < 0 or my < 0 or mx + MELON > WINDOW_W or my + MELON > WINDOW_H):
                out.append(f"melon outside the window {(mx, my)}")
            if mx < HUD_RIGHT and mx + MELON > 0 and my < HUD_BOTTOM and my + MELON > 0:
                out.append(f"melon under the labels {(mx, my)}")
            for b in self.boxes:
                if b.x < mx + MELON and mx < b.x + b.w and b.y < my + MELON and my < b.y + b.h:
                    out.append(f"melon {(mx, my)} inside box {b}")
                # A guard's hit box reaches 0.85 of its height above its box: a melon lower
                # than that over a guarded box can only be taken while the guard is away
                # from it, which a short box may never allow.
                if (b.guard and b.x < mx + MELON and mx < b.x + b.w and my < b.y
                        and my > b.y - GUARD_REACH - MELON // 2 and not clear_of_guard(b, mx)):
                    out.append(f"melon {(mx, my)} cannot be taken clear of the guard on {b}")
        return out
