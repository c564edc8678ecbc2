"""The order the levels ship in.

The designs keep the numbers they were drawn with (level_N in the tier modules); the
level shipped as number i + 1 is design ORDER[i]. The order follows each level's
difficulty for a person, its score in data/ratings.jsonl (tools/rate/rate_all.sh), so
that the levels grow harder steadily through the four tiers.
"""

ORDER = [
    38, 8, 15, 6, 12, 43, 2, 59, 11, 16,
    20, 4, 5, 1, 39, 7, 29, 14, 48, 19,
    3, 47, 18, 31, 42, 27, 9, 36, 57, 22,
    53, 58, 63, 67, 72, 34, 44, 23, 73, 41,
    25, 50, 70, 32, 30, 17, 66, 21, 54, 13,
    62, 35, 49, 40, 55, 10, 33, 37, 65, 60,
    28, 64, 45, 56, 76, 61, 26, 52, 24, 71,
    46, 69, 79, 68, 78, 51, 75, 77, 80, 74,
]
