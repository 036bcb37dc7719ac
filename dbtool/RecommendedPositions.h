#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The recommended positions the character editor offers for a class ("职业"):
// "F" gives PF and SF, "G" gives SG and PG, "可选择" all five positions. For
// "C", and for any other text, there is nothing to offer and the box keeps
// the choices it had (std::nullopt): the editor then leaves it untouched.
class RecommendedPositions {
public:
    static std::optional<QStringList> choicesFor(const QString& characterClass);
};
