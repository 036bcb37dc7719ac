#pragma once

#include <QString>
#include <QtGlobal>

// The class reference marks beside the value labels and the sum: how far a
// stored value lies above or below its class's reference value.

enum class ClassMarkKind { Above, Below, Level };

struct ClassMark {
    ClassMarkKind kind = ClassMarkKind::Level;
    QString caption; // "↑5", "↓33", or empty for the level kind
};

// Text colour of a kind as a BGR number (Colors::fromBgr makes the colour):
// above red (255), below teal (8421376), level black (0).
quint32 ClassMarkForeColor(ClassMarkKind kind);

// The mark of one ability: its caption read by the strict reading against the
// reference. A caption that is not a number (empty, "12abc") is level.
ClassMark AbilityClassMark(const QString& valueCaption, int reference);

// The mark of the sum: the record's total against the row's total. A total
// below the row's is marked like an ability below its reference ("↓" and the
// shortfall, teal), so the previous character's mark never stays on screen.
ClassMark SumClassMark(const QString& recordTotal, int rowTotal);
