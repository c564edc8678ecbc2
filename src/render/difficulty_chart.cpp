#include "render/difficulty_chart.h"

#include <QFontMetricsF>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

#include "render/success_colour.h"

namespace zorblax::chart {

namespace {

constexpr int kWidth = 1400, kHeight = 814;         // pixels
constexpr int kLeft = 80, kRight = 60, kTop = 104;  // (room above for the title, the key and the tiers)
constexpr int kScoreHeight = 440;                   // the score panel
constexpr int kGap = 50;
constexpr int kSuccessHeight = 160;   // the hardest-move panel
constexpr double kLabelWidth = 300;   // a tier's name and medians above its band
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

// The kinds of player a chart may show, in the order they are drawn and named: the
// first one present has its points coloured by its hardest move and its bars below; the
// others are lines of their own colour.
struct Kind {
    const char* profile;  // "" for the default model
    const char* name;
    QColor colour;
};
const std::array<Kind, 3> kKinds = {{
    {"", "practised, going on the tick", QColor(80, 80, 120)},
    {"skilled", "skilled", QColor(30, 110, 200)},
    {"casual", "casual", QColor(220, 120, 20)},
}};

// A line through `points` in the level order, each at the height `y_of` gives it.
template <typename XOf, typename YOf>
QPainterPath line_through(const std::vector<LevelPoint>& points, XOf x_of, YOf y_of) {
    QPainterPath line;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPointF at(x_of(points[i].level), y_of(points[i]));
        if (i == 0)
            line.moveTo(at);
        else
            line.lineTo(at);
    }
    return line;
}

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
                          o.value("expected_lives").toDouble(), o.value("profile").toString()});
    }
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.level < b.level; });
    return points;
}

QImage drawDifficulty(const std::vector<LevelPoint>& all_points) {
    // the points of each kind shown, the first kind present leading
    std::vector<std::pair<const Kind*, std::vector<LevelPoint>>> kinds;
    for (const Kind& k : kKinds) {
        std::vector<LevelPoint> of_kind;
        for (const LevelPoint& pt : all_points)
            if (pt.profile == QLatin1String(k.profile)) of_kind.push_back(pt);
        if (!of_kind.empty()) kinds.emplace_back(&k, std::move(of_kind));
    }
    static const std::vector<LevelPoint> kNone;
    const std::vector<LevelPoint>& points = kinds.empty() ? kNone : kinds.front().second;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    int last_level = kTiers.back().last;
    double top_score = 10;
    for (const LevelPoint& pt : all_points) {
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
        p.setPen(QColor(60, 60, 60));
        // (a narrow band's texts may spill over its edges, centred on it)
        const double centre = std::min(band.center().x(), kWidth - kLabelWidth / 2 - 4);  // (kept inside the picture)
        const QRectF label(centre - kLabelWidth / 2, kTop - 44, kLabelWidth, 20);
        p.drawText(label, Qt::AlignCenter, t.name);
        // each kind's median score in the tier: a dashed line in its colour, the figures
        // in the kinds' order under the tier's name
        QStringList medians;
        for (const auto& [kind, of_kind] : kinds) {
            std::vector<double> scores;
            for (const LevelPoint& pt : of_kind)
                if (pt.level >= t.first && pt.level <= t.last) scores.push_back(pt.score);
            if (scores.empty()) continue;
            const double m = median(scores);
            const double y = y_of_score(m);
            p.setPen(QPen(kind->colour, 2, Qt::DashLine));
            p.drawLine(QPointF(band.left(), y), QPointF(band.right(), y));
            medians << QString::number(m, 'f', m < 10 ? 2 : 1);
        }
        if (!medians.isEmpty()) {
            QFont small = font;
            small.setPixelSize(13);  // (three kinds' figures fit above the narrow last band)
            p.setFont(small);
            p.setPen(QColor(60, 60, 60));
            p.drawText(label.translated(0, 20), Qt::AlignCenter, QStringLiteral("median ") + medians.join(" / "));
            p.setFont(font);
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

    // the leading kind's curve, each point coloured by its hardest move; below, that
    // move's success
    const auto score_of = [&](const LevelPoint& pt) { return y_of_score(pt.score); };
    const auto success_of = [&](const LevelPoint& pt) { return y_of_success(pt.hardest_success); };
    const QPainterPath curve = line_through(points, x_of, score_of);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kinds.empty() ? QColor(80, 80, 120) : kinds.front().first->colour, 1.5));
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
    // the other kinds over it, as lines of their own colour in both panels
    for (std::size_t k = 1; k < kinds.size(); ++k) {
        const auto& [kind, of_kind] = kinds[k];
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kind->colour, 1.8));
        p.drawPath(line_through(of_kind, x_of, score_of));
        p.drawPath(line_through(of_kind, x_of, success_of));
        p.setBrush(kind->colour);
        p.setPen(Qt::NoPen);
        for (const LevelPoint& pt : of_kind) p.drawEllipse(QPointF(x_of(pt.level), y_of_score(pt.score)), 2.5, 2.5);
    }

    p.setPen(QColor(40, 40, 40));
    font.setPixelSize(17);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(kLeft, 6, plot_w, 22), Qt::AlignLeft,
               "Difficulty of the levels for a person: score, and below it the chance that the hardest move succeeds");
    // the key to the kinds of player, when there is more than one
    if (kinds.size() > 1) {
        font.setPixelSize(13);
        font.setBold(false);
        p.setFont(font);
        const QFontMetricsF metrics(font);
        double x = kLeft;
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            const Kind& kind = *kinds[k].first;
            const QString text =
                QString::fromLatin1(kind.name) + (k == 0 ? QStringLiteral(" (bars below)") : QString());
            p.setPen(QPen(kind.colour, 3));
            p.drawLine(QPointF(x, 38), QPointF(x + 22, 38));
            p.setPen(QColor(40, 40, 40));
            p.drawText(QPointF(x + 28, 43), text);
            x += 28 + metrics.horizontalAdvance(text) + 24;
        }
    }
    return image;
}

}  // namespace zorblax::chart
