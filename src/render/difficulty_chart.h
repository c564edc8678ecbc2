#pragma once
// The difficulty curve as a picture: each level's score against its number, the four
// tiers as bands, and below it each level's hardest move's chance of success; one curve
// for each kind of player the levels were rated for.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

namespace zorblax::chart {

struct LevelPoint {
    int level = 0;
    double score = 0;
    double hardest_success = 0;
    double expected_lives = 0;
    QString profile;  // the kind of player rated for; empty for the default model
};

// The ratings in `text`, one JSON object per line (zorblax-rate's output, with or without
// a profile); lines that are not one are skipped and counted in `skipped`.
std::vector<LevelPoint> ratingsFromText(const QByteArray& text, int& skipped);

QImage drawDifficulty(const std::vector<LevelPoint>& points);

}  // namespace zorblax::chart
