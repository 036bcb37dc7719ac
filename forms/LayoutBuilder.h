#pragma once

#include "kit/KitExport.h"

#include "forms/LayoutTable.h"

class QWidget;

// The one way a window, or a part of one, makes its controls from its layout
// table (forms/LayoutTable.h): the table is named first in the constructor,
// the controls are then made from their rows with add(), in the order they
// stack, and placed by applyLayout() when all are built:
//
//     useLayout(WindowLayout);
//     Frame1 = add<Frame>("Frame1");
//     Line1 = add<Line>("Line1");     // under the controls made after it
//     Label1 = add<Label>("Label1");  // inside Frame1, as its row says
//     Timer1 = add<Timer>("Timer1");  // interval and Enabled from its row
//     ...
//     applyLayout();
//
// Form holds it for every window, and a part of a window that owns its
// controls (a Frame whose rows name it as their container) holds it too;
// such a part leaves the placing to the window, whose table joins the part's
// rows.
//
// Only its functions are exported: the class itself is not, so a program
// whose own classes derive from it keeps its type information to itself.
class LayoutBuilder {
public:
    LayoutBuilder(const LayoutBuilder&) = delete;
    LayoutBuilder& operator=(const LayoutBuilder&) = delete;

protected:
    // The widget the controls are made in: a row whose container is "" or
    // its own name puts its control straight into it.
    explicit LayoutBuilder(QWidget* container) : m_container(container) {}
    ~LayoutBuilder() = default;

    void useLayout(const LayoutTable& table) { m_layout = &table; }
    template <class T> T* add(const char* name) { return m_layout->make<T>(m_container, name); }
    // For a name held as data (a list of options, say).
    template <class T> T* add(const QString& name) { return add<T>(name.toLatin1().constData()); }
    // Places the controls by the table, once, when they are all built
    // (LayoutTable::apply). What the table and the controls disagree on is a
    // programming error that the window's test catches; here it is only
    // logged, and the control concerned keeps where it was.
    KVT_KIT_EXPORT void applyLayout();
    KVT_KIT_EXPORT void applyLayout(const LayoutTable& table);

private:
    QWidget* m_container;
    const LayoutTable* m_layout = nullptr;
};
