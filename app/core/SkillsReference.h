#pragma once

#include <QString>
#include <QStringList>

#include <array>

// What the skills reference computes without a widget: its five positions,
// the position it preselects from Main's build, the captions of its counts
// and the slide of its link strip.

// One position of the window, in the order of its option buttons. The option
// button is named like the position's database section ("C" ... "PG").
struct SkillsPosition {
    QString name;
    QString caption;
    // The background of the two lists and the detail panel while it is chosen.
    int red;
    int green;
    int blue;
    // The caption of the link strip while it is chosen.
    QString linkText;
};

const std::array<SkillsPosition, 5>& SkillsPositions();
// The index of a position in SkillsPositions(), or -1 for any other text.
int SkillsPositionIndex(const QString& name);

// The positions the window chooses when it loads, in the order it chooses
// them, from the class of the record loaded in Main (Main's Zhiye: "C", "F",
// "G", "可选择", or empty) and the position chosen there (ZYe's text, or
// empty). A class "F" or "G" chooses its first position and then lets the
// chosen position of that class replace it, so two choices may be made
// ("PF", "SF"); the same position twice ("PF", "PF") is one choice made again.
// Texts are compared exactly.
QStringList SkillsPreselection(const QString& mainClass, const QString& mainPosition);

// "技能（共计12个）" and "花式动作（共计3个）": the captions of the two list frames.
QString SkillCountCaption(int skills);
QString MoveCountCaption(int moves);

// The link strip slides in from the left edge of the detail frame to the
// left edge of the skill frame, 15 twips every 35 ms, and stops there.
inline constexpr int SkillsSlideIntervalMs = 35;
inline constexpr int SkillsSlideStepTwips = 15;

struct SkillsSlideStep {
    int left;     // the strip's new left edge
    bool arrived; // at or left of the stop edge: the timer stops
};
SkillsSlideStep SkillsSlideNext(int stripLeft, int stopLeft);
