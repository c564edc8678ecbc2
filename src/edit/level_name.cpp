#include "edit/level_name.h"

#include <QRegularExpression>

#include "game/integer.h"

namespace zorblax::edit {

namespace {

struct Tier {
    int first;  // the level whose banner opens the tier
    const char* name;
};
// The banners' own words, without their faces.
constexpr Tier kTiers[] = {{75, "Give up now"}, {50, "Insane!"}, {25, "Hard"}, {1, "Easy"}};

}  // namespace

std::optional<int> levelNumber(const QString& fileName) {
    static const QRegularExpression name(QStringLiteral("^lvl(-?[0-9]+)\\.txt$"));
    const QRegularExpressionMatch m = name.match(fileName);
    if (!m.hasMatch()) return std::nullopt;
    bool ok = false;
    const int n = m.captured(1).toInt(&ok);
    // the game writes the number with no leading zeros
    if (!ok || n < kIntegerMin || n > kIntegerMax || QString::number(n) != m.captured(1)) return std::nullopt;
    return n;
}

QString tierName(int level) {
    for (const Tier& t : kTiers)
        if (level >= t.first) return QString::fromLatin1(t.name);
    return QStringLiteral("Easy");  // before level 1 no banner has shown yet
}

bool showsBanner(int level) {
    for (const Tier& t : kTiers)
        if (level == t.first) return true;
    return false;
}

}  // namespace zorblax::edit
