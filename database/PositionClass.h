#pragma once

#include <QString>

// The position class of a character record: the class whose section "角色" +
// class lists it. "C" for a centre, otherwise the recommended position.
class PositionClass {
public:
    // "C" when the class ("职业") is "C", otherwise the recommended position
    // ("推荐职业"), which may be empty.
    static QString of(const QString& characterClass, const QString& recommendedPosition);
    // The section that lists the characters of a position class: "角色" + class.
    static QString sectionOf(const QString& positionClass);
    // A character of any gender ("性别" is "可选择") is registered in no class.
    static bool isRegistered(const QString& gender);
};
