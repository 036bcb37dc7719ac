/*
 * Holds a window's rows sorted by kind into controls, lines and timers, each with a name index of
 * positions into its vector, rebuilt by every constructor and by joined() once the vectors are
 * final. make() and containerOf() use those indexes while a window builds its controls, and
 * apply() then walks the rows and the window's named descendants to place controls and list
 * disagreements. The list is kept on the window as a dynamic property, which problemsOf() and
 * appliedTo() read back later.
 */
#include "forms/LayoutTable.h"

#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/Timer.h"
#include "forms/Twips.h"

#include <QSet>
#include <QVariant>
#include <QWidget>

LayoutTable::LayoutTable(std::initializer_list<LayoutRow> rows)
{
    // Each row goes to its kind's vector, keeping table order within the kind.
    for (const LayoutRow& row : rows) {
        switch (row.m_kind) {
        case LayoutRow::Kind::Place:
            m_places.push_back(row.m_place);
            break;
        case LayoutRow::Kind::Line:
            m_lines.push_back(row.m_line);
            break;
        case LayoutRow::Kind::Timer:
            m_timers.push_back(row.m_timer);
            break;
        }
    }
    index();
}

LayoutTable::LayoutTable(const std::vector<LayoutPlace>& places) : m_places(places)
{
    index();
}

LayoutTable LayoutTable::joined(std::initializer_list<const LayoutTable*> tables)
{
    LayoutTable all(std::vector<LayoutPlace>{});
    // Tables are appended in argument order, and indexing happens once at the end so positions
    // refer to the joined vectors.
    for (const LayoutTable* table : tables) {
        all.m_places.insert(all.m_places.end(), table->m_places.begin(), table->m_places.end());
        all.m_lines.insert(all.m_lines.end(), table->m_lines.begin(), table->m_lines.end());
        all.m_timers.insert(all.m_timers.end(), table->m_timers.begin(), table->m_timers.end());
    }
    all.index();
    return all;
}

namespace {

template <class Row>
void indexRows(const std::vector<Row>& rows, std::unordered_map<std::string_view, std::size_t>& index)
{
    index.clear();
    index.reserve(rows.size());
    // emplace keeps an existing key, so with two rows named Label1 the index points at the first;
    // keys view the names' characters, not copies.
    for (std::size_t i = 0; i < rows.size(); ++i)
        index.emplace(rows[i].name, i);
}

template <class Row>
const Row* findRow(const std::vector<Row>& rows,
                   const std::unordered_map<std::string_view, std::size_t>& index, std::string_view name)
{
    const auto found = index.find(name);
    return found == index.end() ? nullptr : &rows[found->second];
}

const char* const ProblemsProperty = "kvtLayoutProblems";

bool isClientArea(const QWidget* window, const char* container)
{
    // An empty container name or the window's own name means the client area.
    return container[0] == '\0' || window->objectName() == QLatin1String(container);
}

// A control the table is expected to place: named by the window, and neither
// a line (placed by its end points) nor one of Qt's own inner widgets.
bool isPlacedControl(const QWidget* widget)
{
    const QString name = widget->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && !qobject_cast<const Line*>(widget);
}

} // namespace

void LayoutTable::index()
{
    indexRows(m_places, m_placeIndex);
    indexRows(m_lines, m_lineIndex);
    indexRows(m_timers, m_timerIndex);
}

const LayoutPlace* LayoutTable::placeRow(std::string_view name) const
{
    return findRow(m_places, m_placeIndex, name);
}

const LayoutLine* LayoutTable::lineRow(std::string_view name) const
{
    return findRow(m_lines, m_lineIndex, name);
}

const LayoutTimer* LayoutTable::timerRow(std::string_view name) const
{
    return findRow(m_timers, m_timerIndex, name);
}

const LayoutPlace* LayoutTable::find(const QString& name) const
{
    const QByteArray latin1 = name.toLatin1();
    return placeRow(std::string_view(latin1.constData(), static_cast<std::size_t>(latin1.size())));
}

const LayoutLine* LayoutTable::findLine(const QString& name) const
{
    const QByteArray latin1 = name.toLatin1();
    return lineRow(std::string_view(latin1.constData(), static_cast<std::size_t>(latin1.size())));
}

const LayoutTimer* LayoutTable::findTimer(const QString& name) const
{
    const QByteArray latin1 = name.toLatin1();
    return timerRow(std::string_view(latin1.constData(), static_cast<std::size_t>(latin1.size())));
}

QWidget* LayoutTable::containerOf(QWidget* window, const char* name) const
{
    // Control rows are looked up before line rows; a name in neither keeps "" and so gets the
    // client area.
    const char* container = "";
    if (const LayoutPlace* place = placeRow(name))
        container = place->container;
    else if (const LayoutLine* line = lineRow(name))
        container = line->container;
    if (isClientArea(window, container))
        return window;
    // The container is found by object name among all the window's descendants, so it must be made
    // first; if none is found the control lands in the window, where apply() reports it.
    auto* widget = window->findChild<QWidget*>(QLatin1String(container));
    return widget ? widget : window;
}

template <> Line* LayoutTable::make<Line>(QWidget* window, const char* name) const
{
    auto* line = new Line(containerOf(window, name));
    line->setObjectName(QLatin1String(name));
    // Without a row the line is only named and keeps its defaults.
    if (const LayoutLine* row = lineRow(name)) {
        line->setPoints(row->x1, row->y1, row->x2, row->y2);
        line->setColor(row->colour);
        line->setBorderWidth(row->width);
    }
    return line;
}

template <> Timer* LayoutTable::make<Timer>(QWidget* window, const char* name) const
{
    // Timer rows have no container: the timer is always the given window's child.
    auto* timer = new Timer(window);
    timer->setObjectName(QLatin1String(name));
    if (const LayoutTimer* row = timerRow(name)) {
        timer->setInterval(row->interval);
        timer->setEnabled(row->enabled);
    }
    return timer;
}

QStringList LayoutTable::apply(QWidget* window) const
{
    QStringList problems;
    QSet<QString> rows;
    // Every row name is collected so the last pass can tell which named widgets have none.
    for (const LayoutPlace& place : m_places) {
        const QString name = QLatin1String(place.name);
        rows.insert(name);
        auto* control = window->findChild<QWidget*>(name);
        if (!control) {
            problems << name + QStringLiteral(": the window has no such control");
            continue;
        }
        const QWidget* container = control->parentWidget();
        // Client-area rows need the window itself as direct parent; other rows only need a parent
        // whose object name matches, so any widget of that name passes.
        const bool inItsContainer =
            isClientArea(window, place.container)
                ? container == window
                : container && container->objectName() == QLatin1String(place.container);
        if (!inItsContainer) {
            problems << name + QStringLiteral(": not inside %1").arg(QLatin1String(place.container));
            continue;
        }
        // Sets the whole row geometry; for an auto-size label the setAutoSize(true) below runs
        // fit(), which then resizes it to sizeHint() without moving it.
        Twips::setGeometry(control, place.left, place.top, place.width, place.height);
        // An auto-size label keeps its Left and Top and the size of its caption.
        if (auto* label = qobject_cast<Label*>(control); label && label->autoSize())
            label->setAutoSize(true);
    }
    for (const LayoutLine& row : m_lines) {
        const QString name = QLatin1String(row.name);
        rows.insert(name);
        // Lines are only checked here, never moved, so code may reposition them afterwards.
        const auto* line = window->findChild<Line*>(name);
        if (!line) {
            problems << name + QStringLiteral(": the window has no such line");
            continue;
        }
        const QWidget* container = line->parentWidget();
        if (isClientArea(window, row.container)
                ? container != window
                : !container || container->objectName() != QLatin1String(row.container))
            problems << name + QStringLiteral(": not inside %1").arg(QLatin1String(row.container));
    }
    // A part's timer is the part's child, not the window's.
    for (const LayoutTimer& row : m_timers)
        if (!window->findChild<Timer*>(QLatin1String(row.name)))
            problems << QLatin1String(row.name) + QStringLiteral(": the window has no such timer");
    // findChildren searches recursively, so controls inside frames are checked too.
    for (const QWidget* widget : window->findChildren<QWidget*>())
        if (isPlacedControl(widget) && !rows.contains(widget->objectName()))
            problems << widget->objectName() + QStringLiteral(": no row in the layout table");
    // Stored even when empty: an empty list is still a valid property, which is what appliedTo()
    // tests.
    window->setProperty(ProblemsProperty, problems);
    return problems;
}

QStringList LayoutTable::problemsOf(const QWidget* window)
{
    // Before any apply() the property is invalid and yields an empty list, the same as a clean
    // apply; appliedTo() tells the two apart.
    return window->property(ProblemsProperty).toStringList();
}

bool LayoutTable::appliedTo(const QWidget* window)
{
    return window->property(ProblemsProperty).isValid();
}
