#pragma once

#include "forms/DropDownList.h"
#include "forms/Frame.h"
#include "forms/Label.h"

#include <initializer_list>

// A part of the main window: one frame that owns the controls inside it and
// the lines under them. Each part builds its controls in its constructor,
// parented to itself, and wires the handlers that read only its own
// controls; Main composes the parts and wires what crosses them. The rows
// that place a part's controls live in the part's own layout table, which
// Main joins into the window's table (MainLayout.h).
class MainPart : public Frame {
    Q_OBJECT
public:
    // A line from X1, Y1 to X2, Y2 (twips, inside the part) in a colour.
    struct LineRow {
        int x1;
        int y1;
        int x2;
        int y2;
        int red;
        int green;
        int blue;
    };

protected:
    // The frame named `name`, captioned in the window's frame style, inside
    // the window's client area.
    MainPart(QWidget* window, const char* name, const QString& caption);

    // Lines come before the controls, so they lie under them.
    void addLines(std::initializer_list<LineRow> lines);
    Label* label(const char* name, const QString& caption = QString());
    // A drop-down list: white, black text, empty, no selection.
    DropDownList* dropDown(const char* name);
    // A finished row's result in the outfit panels: greyed text in a
    // single-line border, lying under the lists of its row.
    Label* resultLabel(const char* name);
};
