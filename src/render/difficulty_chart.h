#pragma once
// The difficulty curve as a picture: each level's score against its number, the four
// tiers as bands, and below it each level's hardest move's chance of success.

#include <QByteArray>
#include <QImage>
#include <vector>

namespace zorblax::chart {

struct LevelPoint {
    int level = 0;
    double score = 0;
    double hardest_success = 0;
    double expected_lives = 0;
};

// The ratings in `text`, one JSON object per line (zorblax-rate's output); lines that are
// not one are skipped and counted in `skipped`.
std::vector<LevelPoint> ratingsFromText(const QByteArray& text, int& skipped);

QImage drawDifficulty(const std::vector<LevelPoint>& points);

}  // namespace zorblax::chart
