#pragma once

#include "forms/DropDownList.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/LayoutBuilder.h"

// A part of the main window: one frame that owns the controls inside it and
// the lines under them. Each part builds its controls in its constructor
// from the rows of its own layout table, in which the part is their
// container (useLayout(layout()), add<T>(name), as every window does), and
// wires the handlers that read only its own controls; Main composes the
// parts, joins their tables into the window's (MainLayout.h), places them
// all with it and wires what crosses them.
class MainPart : public Frame, protected LayoutBuilder {
    Q_OBJECT
protected:
    // The frame named `name`, captioned in the window's frame style, inside
    // the window's client area.
    MainPart(QWidget* window, const char* name, const QString& caption);

    // A finished row's result in the outfit panels: greyed text in a
    // single-line border in the place of the lists of its row, hidden until
    // the row is finished.
    static void styleResult(Label* result);
};
