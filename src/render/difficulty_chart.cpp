#include "render/difficulty_chart.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

#include "render/success_colour.h"

namespace zorblax::chart {

namespace {

constexpr int kWidth = 1400, kHeight = 790;  // pixels
constexpr int kLeft = 80, kRight = 60, kTop = 80;
constexpr int kScoreHeight = 440;  // the score panel
constexpr int kGap = 50;
constexpr int kSuccessHeight = 160;   // the hardest-move panel
constexpr double kLowestScore = 0.1;  // the score axis is logarithmic from here
constexpr double kEasyHardest = 0.8;  // the easy tier's bar for its hardest move
constexpr double kAnyHardest = 0.02;  // no move anywhere below this

struct Tier {
    const char* name;
    int first, last;
    QColor colour;
};
const std::array<Tier, 4> kTiers = {{
    {"easy", 1, 24, QColor(222, 241, 222)},
    {"hard", 25, 49, QColor(250, 240, 210)},
    {"insane", 50, 74, QColor(250, 222, 210)},
    {"give up now", 75, 80, QColor(232, 214, 240)},
}};

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

std::vector<LevelPoint> ratingsFromText(const QByteArray& text, int& skipped) {
    std::vector<LevelPoint> points;
    skipped = 0;
    for (const QByteArray& raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty()) continue;
        const QJsonDocument doc = QJsonDocument::fromJson(line);
        const QJsonObject o = doc.object();
        if (!doc.isObject() || !o.value("level").isDouble() || !o.value("score").isDouble() ||
            !o.value("hardest_success").isDouble()) {
            ++skipped;
            continue;
        }
        points.push_back({o.value("level").toInt(), o.value("score").toDouble(), o.value("hardest_success").toDouble(),
                          o.value("expected_lives").toDouble()});
    }
    std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.level < b.level; });
    return points;
}

QImage drawDifficulty(const std::vector<LevelPoint>& points) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    int last_level = kTiers.back().last;
    double top_score = 10;
    for (const LevelPoint& pt : points) {
        last_level = std::max(last_level, pt.level);
        top_score = std::max(top_score, pt.score);
    }
    const double log_low = std::log10(kLowestScore), log_high = std::ceil(std::log10(top_score));
    const int plot_w = kWidth - kLeft - kRight;
    auto x_of = [&](double level) { return kLeft + (level - 0.5) / last_level * plot_w; };
    auto y_of_score = [&](double s) {
        const double l = std::log10(std::max(s, kLowestScore));
        return kTop + kScoreHeight - (l - log_low) / (log_high - log_low) * kScoreHeight;
    };
    const int success_top = kTop + kScoreHeight + kGap;
    auto y_of_success = [&](double s) { return success_top + kSuccessHeight - s * kSuccessHeight; };

    // tiers as bands across both panels, each with its name and median score
    QFont font = p.font();
    font.setPixelSize(15);
    p.setFont(font);
    for (const Tier& t : kTiers) {
        const QRectF band(QPointF(x_of(t.first - 0.5), kTop),
                          QPointF(x_of(t.last + 0.5), success_top + kSuccessHeight));
        p.fillRect(band, t.colour);
        std::vector<double> scores;
        for (const LevelPoint& pt : points)
            if (pt.level >= t.first && pt.level <= t.last) scores.push_back(pt.score);
        p.setPen(QColor(60, 60, 60));
        // (a narrow band's texts may spill over its edges, centred on it)
        const QRectF label(band.center().x() - 100, kTop - 44, 200, 20);
        p.drawText(label, Qt::AlignCenter, t.name);
        if (!scores.empty()) {
            const double m = median(scores);
            const double y = y_of_score(m);
            p.setPen(QPen(QColor(90, 90, 90), 2, Qt::DashLine));
            p.drawLine(QPointF(band.left(), y), QPointF(band.right(), y));
            p.setPen(QColor(60, 60, 60));
            p.drawText(label.translated(0, 20), Qt::AlignCenter, QStringLiteral("median %1").arg(m, 0, 'f', 2));
        }
    }

    // axes and grid
    p.setPen(QColor(170, 170, 170));
    font.setPixelSize(13);
    p.setFont(font);
    for (int e = static_cast<int>(log_low); e <= static_cast<int>(log_high); ++e) {
        const double y = y_of_score(std::pow(10.0, e));
        p.setPen(QColor(190, 190, 190));
        p.drawLine(QPointF(kLeft, y), QPointF(kWidth - kRight, y));
        p.setPen(QColor(60, 60, 60));
        p.drawText(QRectF(0, y - 9, kLeft - 8, 18), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(std::pow(10.0, e), 'g', 3));
    }
    for (const double s : {0.0, kAnyHardest, 0.5, kEasyHardest, 1.0}) {
        const double y = y_of_success(s);
        p.setPen(QPen(QColor(150, 150, 150), 1, s == kEasyHardest || s == kAnyHardest ? Qt::DashLine : Qt::SolidLine));
        p.drawLine(QPointF(kLeft, y), QPointF(kWidth - kRight, y));
        p.setPen(QColor(60, 60, 60));
        // the two bars' values at the right, the scale's at the left
        if (s == kEasyHardest || s == kAnyHardest)
            p.drawText(QRectF(kWidth - kRight + 4, y - 9, kRight - 4, 18), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::number(s));
        else
            p.drawText(QRectF(0, y - 9, kLeft - 8, 18), Qt::AlignRight | Qt::AlignVCenter, QString::number(s));
    }
    for (int level = 5; level <= last_level; level += 5) {
        p.drawText(QRectF(x_of(level) - 20, success_top + kSuccessHeight + 4, 40, 18), Qt::AlignCenter,
                   QString::number(level));
    }
    p.drawText(QRectF(kLeft, kHeight - 22, plot_w, 20), Qt::AlignCenter, "level");
    p.save();
    p.translate(16, kTop + kScoreHeight / 2);
    p.rotate(-90);
    p.drawText(QRectF(-120, -10, 240, 20), Qt::AlignCenter, "score (log scale)");
    p.restore();
    p.save();
    p.translate(16, success_top + kSuccessHeight / 2);
    p.rotate(-90);
    p.drawText(QRectF(-90, -10, 180, 20), Qt::AlignCenter, "hardest move");
    p.restore();

    // the curve, each point coloured by its hardest move; below, that move's success
    QPainterPath curve;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPointF at(x_of(points[i].level), y_of_score(points[i].score));
        if (i == 0)
            curve.moveTo(at);
        else
            curve.lineTo(at);
    }
    p.setPen(QPen(QColor(80, 80, 120), 1.5));
    p.drawPath(curve);
    const double bar = plot_w / static_cast<double>(last_level) * 0.7;
    for (const LevelPoint& pt : points) {
        const QColor c = render::successColour(pt.hardest_success);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(c);
        p.drawEllipse(QPointF(x_of(pt.level), y_of_score(pt.score)), 5.5, 5.5);
        const double y = y_of_success(pt.hardest_success);
        p.fillRect(QRectF(x_of(pt.level) - bar / 2, y, bar, success_top + kSuccessHeight - y), c);
    }
    p.setPen(QColor(40, 40, 40));
    font.setPixelSize(17);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(kLeft, 6, plot_w, 22), Qt::AlignLeft,
               "Difficulty of the levels for a person: score, and below it the chance that the hardest move succeeds");
    return image;
}

}  // namespace zorblax::chart
