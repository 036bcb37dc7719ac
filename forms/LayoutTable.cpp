#include "forms/LayoutTable.h"

#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/Twips.h"

#include <QSet>
#include <QVariant>
#include <QWidget>

#include <utility>

LayoutTable::LayoutTable(std::initializer_list<LayoutPlace> places) : m_places(places) {}

LayoutTable::LayoutTable(std::vector<LayoutPlace> places) : m_places(std::move(places)) {}

const LayoutPlace* LayoutTable::find(const QString& name) const
{
    for (const LayoutPlace& place : m_places)
        if (name == QLatin1String(place.name))
            return &place;
    return nullptr;
}

namespace {

const char* const kProblemsProperty = "kvtLayoutProblems";

bool isClientArea(const QWidget* window, const char* container)
{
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

QStringList LayoutTable::apply(QWidget* window) const
{
    QStringList problems;
    QSet<QString> rows;
    for (const LayoutPlace& place : m_places) {
        const QString name = QLatin1String(place.name);
        rows.insert(name);
        auto* control = window->findChild<QWidget*>(name);
        if (!control) {
            problems << name + QStringLiteral(": the window has no such control");
            continue;
        }
        const QWidget* container = control->parentWidget();
        const bool inItsContainer =
            isClientArea(window, place.container)
                ? container == window
                : container && container->objectName() == QLatin1String(place.container);
        if (!inItsContainer) {
            problems << name + QStringLiteral(": not inside %1").arg(QLatin1String(place.container));
            continue;
        }
        Twips::setGeometry(control, place.left, place.top, place.width, place.height);
        // An auto-size label keeps its Left and Top and the size of its caption.
        if (auto* label = qobject_cast<Label*>(control); label && label->autoSize())
            label->setAutoSize(true);
    }
    for (const QWidget* widget : window->findChildren<QWidget*>())
        if (isPlacedControl(widget) && !rows.contains(widget->objectName()))
            problems << widget->objectName() + QStringLiteral(": no row in the layout table");
    window->setProperty(kProblemsProperty, problems);
    return problems;
}

QStringList LayoutTable::problemsOf(const QWidget* window)
{
    return window->property(kProblemsProperty).toStringList();
}

bool LayoutTable::appliedTo(const QWidget* window)
{
    return window->property(kProblemsProperty).isValid();
}
