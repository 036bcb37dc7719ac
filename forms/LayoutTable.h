#pragma once

#include "kit/KitExport.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <string_view>
#include <unordered_map>
#include <vector>

class Line;
class Timer;
class QWidget;

// Where a window's controls sit, as data: one row per control with its
// container and its Left, Top, Width and Height in twips inside that
// container, so the numbers of a window live in one table that reads line by
// line against its design and nowhere else. Lines and timers have rows of
// their own kinds (LayoutLine, LayoutTimer), so the table is the window's
// whole layout:
//
//     const LayoutTable WindowLayout = {
//         {"Frame1", "", 120, 240, 3000, 1500},
//         {"Label1", "Frame1", 150, 300, 0, 0},
//         LayoutLine{"Line1", "Frame1", 0, 540, 3000, 540, Colors::rgb(128, 128, 128)},
//         LayoutTimer{"Timer1", 100, false},
//     };
//
// Every window builds its controls from their rows (LayoutBuilder::add, which names
// each and puts it in its row's container; a line takes its points, colour
// and width from its row, a timer its interval and whether it runs), then
// hands its table to apply() once, at the end of its constructor
// (LayoutBuilder::applyLayout). apply() places each control of the table and reports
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

// A line's row: its end points in twips inside its container, its colour
// and its width in pixels.
struct LayoutLine {
    const char* name;
    const char* container;
    int x1;
    int y1;
    int x2;
    int y2;
    QColor colour;
    int width = 1;
};

// A timer's row: its interval in milliseconds and whether it runs from the
// start. A timer belongs to the window, or to the part of it (a frame that
// makes its own controls) whose table holds its row.
struct LayoutTimer {
    const char* name;
    int interval;
    bool enabled;
};

// One row of a table, of any of the three kinds; a braced row of a name, a
// container and four numbers is a control's row.
class LayoutRow {
public:
    LayoutRow(const char* name, const char* container, int left, int top, int width, int height)
        : m_kind(Kind::Place), m_place{name, container, left, top, width, height}
    {}
    LayoutRow(const LayoutPlace& place) : m_kind(Kind::Place), m_place(place) {}
    LayoutRow(const LayoutLine& line) : m_kind(Kind::Line), m_line(line) {}
    LayoutRow(const LayoutTimer& timer) : m_kind(Kind::Timer), m_timer(timer) {}

private:
    friend class LayoutTable;
    enum class Kind { Place, Line, Timer };
    Kind m_kind;
    LayoutPlace m_place{};
    LayoutLine m_line{};
    LayoutTimer m_timer{};
};

class KVT_KIT_EXPORT LayoutTable {
public:
    LayoutTable(std::initializer_list<LayoutRow> rows);
    // A table of controls' rows alone.
    explicit LayoutTable(const std::vector<LayoutPlace>& places);
    // The rows of several tables in one, table after table: a window made
    // of parts that each own their rows.
    static LayoutTable joined(std::initializer_list<const LayoutTable*> tables);

    // The controls' rows, in table order.
    const std::vector<LayoutPlace>& places() const { return m_places; }
    const std::vector<LayoutLine>& lines() const { return m_lines; }
    const std::vector<LayoutTimer>& timers() const { return m_timers; }
    // The row of a control, line or timer; nullptr when the table has none
    // of that name.
    const LayoutPlace* find(const QString& name) const;
    const LayoutLine* findLine(const QString& name) const;
    const LayoutTimer* findTimer(const QString& name) const;

    // A control made from its row: a T in the container its row names (made
    // before it), named as the row. A name without a row makes it in the
    // client area, where apply() reports it. LayoutBuilder::add is the
    // windows' way in.
    template <class T> T* make(QWidget* window, const char* name) const
    {
        auto* control = new T(containerOf(window, name));
        control->setObjectName(QLatin1String(name));
        return control;
    }
    // The container a row names: the window for its client area, else the
    // control of that name made so far.
    QWidget* containerOf(QWidget* window, const char* name) const;

    // Places every control of the table that the window holds, where its row
    // says; an auto-size label is fitted to its caption again after. Returns
    // one line per disagreement, naming the control: a row whose control
    // (line, timer) the window lacks or holds in another container, and a
    // named control of the window (lines, timers and Qt's own parts aside)
    // that has no row. Those rows and controls are left alone. Lines and
    // timers are set from their rows when they are made (LayoutBuilder::add), so
    // apply() only checks that they are there: a line code moves later (a
    // bar that grows) keeps where its code put it.
    QStringList apply(QWidget* window) const;
    // What the last apply() to the window reported, kept on the window so a
    // test can check every window as its constructor left it.
    static QStringList problemsOf(const QWidget* window);
    // Whether a table was applied to the window at all.
    static bool appliedTo(const QWidget* window);

private:
    using Index = std::unordered_map<std::string_view, std::size_t>;
    // Rows by name (the first of a name), so that making a window's controls
    // one by one costs no search through its table each time.
    void index();
    const LayoutPlace* placeRow(std::string_view name) const;
    const LayoutLine* lineRow(std::string_view name) const;
    const LayoutTimer* timerRow(std::string_view name) const;

    std::vector<LayoutPlace> m_places;
    std::vector<LayoutLine> m_lines;
    std::vector<LayoutTimer> m_timers;
    Index m_placeIndex;
    Index m_lineIndex;
    Index m_timerIndex;
};

// A line takes its end points, colour and width from its row; a timer, a
// child of the window, its interval and whether it runs.
template <> Line* LayoutTable::make<Line>(QWidget* window, const char* name) const;
template <> Timer* LayoutTable::make<Timer>(QWidget* window, const char* name) const;
