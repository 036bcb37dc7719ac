#pragma once

#include "kit/KitExport.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

class QWidget;

// Where a window's controls sit, as data: one row per control with its
// container and its Left, Top, Width and Height in twips inside that
// container, so the numbers of a window live in one table that reads line by
// line against its design and nowhere else.
//
// Every window builds its controls with their object names and parents, then
// hands its table to apply() once, at the end of its constructor
// (Form::applyLayout). apply() places each control of the table and reports
// what the window and its table disagree on. A disagreement is a programming
// error: each window's test applies the table to a fresh window and expects
// an empty report, and at run time the report is only logged, never a reason
// to touch a control that is not there.
struct KVT_KIT_EXPORT LayoutPlace {
    const char* name;
    // The object name of the control holding it; "" (or the window's own
    // name) for the window's client area.
    const char* container;
    int left;
    int top;
    int width;
    int height;

    // Width and height 0: no designed size; an auto-size label takes the
    // size of its caption and keeps only its Left and Top.
    bool autoSize() const { return width == 0 && height == 0; }
};

class KVT_KIT_EXPORT LayoutTable {
public:
    LayoutTable(std::initializer_list<LayoutPlace> places);

    const std::vector<LayoutPlace>& places() const { return m_places; }
    // The row of a control; nullptr when the table has none of that name.
    const LayoutPlace* find(const QString& name) const;

    // Places every control of the table that the window holds, where its row
    // says; an auto-size label is fitted to its caption again after. Returns
    // one line per disagreement, naming the control: a row whose control the
    // window lacks or holds in another container, and a named control of the
    // window (lines and Qt's own parts aside) that has no row. Those rows
    // and controls are left alone.
    QStringList apply(QWidget* window) const;
    // What the last apply() to the window reported, kept on the window so a
    // test can check every window as its constructor left it.
    static QStringList problemsOf(const QWidget* window);
    // Whether a table was applied to the window at all.
    static bool appliedTo(const QWidget* window);

private:
    std::vector<LayoutPlace> m_places;
};
