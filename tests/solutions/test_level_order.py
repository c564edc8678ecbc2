"""The playing order made from the ratings: the easy tier holds the gentlest fair levels.

    python3 test_level_order.py PROJECT_DIR
"""

import pathlib
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(sys.argv.pop(1)) / "tools" / "levelgen"))

import order_by_rating  # noqa: E402

FAIR = {"hardest_success": 0.9, "expected_lives": 0.1}
ONE_NASTY_MOVE = {"hardest_success": 0.5, "expected_lives": 0.1}
LOSES_LIVES = {"hardest_success": 0.9, "expected_lives": 0.8}


def rated(score, kind):
    return dict(kind, score=score)


class PlayingOrder(unittest.TestCase):
    def test_unfair_levels_wait_for_the_hard_tier(self):
        # designs 1..30 scored by their number, but designs 2 and 3 are unfair
        shipped = list(range(30, 0, -1))
        ratings = {d: rated(d, FAIR) for d in shipped}
        ratings[2] = rated(2, ONE_NASTY_MOVE)
        ratings[3] = rated(3, LOSES_LIVES)
        order = order_by_rating.playing_order(shipped, ratings)
        self.assertEqual(order[:24], [1] + list(range(4, 27)))
        self.assertEqual(order[24:], [2, 3, 27, 28, 29, 30])

    def test_too_few_fair_levels_are_filled_with_the_gentlest_others(self):
        shipped = list(range(1, 31))
        ratings = {d: rated(d, FAIR if d % 2 else ONE_NASTY_MOVE) for d in shipped}
        ratings[1] = rated(5.5, ONE_NASTY_MOVE)  # the first steps open the game, whatever they score
        order = order_by_rating.playing_order(shipped, ratings)
        self.assertEqual(order[0], 1)
        self.assertEqual(sorted(order), shipped)
        # all 14 fair levels besides the first are easy; the 9 gentlest unfair ones fill up
        easy = order[:24]
        self.assertEqual(sorted(d for d in easy if d % 2 and d != 1), list(range(3, 30, 2)))
        self.assertEqual(sorted(d for d in easy if d % 2 == 0), list(range(2, 20, 2)))
        self.assertEqual(easy[1:], sorted(easy[1:], key=lambda d: ratings[d]["score"]))
        self.assertEqual(order[24:], list(range(20, 31, 2)))


if __name__ == "__main__":
    unittest.main()
