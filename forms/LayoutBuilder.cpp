/*
 * Applies a layout table to the container, logging each problem under its name; without useLayout,
 * nothing.
 */
#include "forms/LayoutBuilder.h"

#include <QWidget>

void LayoutBuilder::applyLayout()
{
    if (m_layout)
        applyLayout(*m_layout);
}

void LayoutBuilder::applyLayout(const LayoutTable& table)
{
    for (const QString& problem : table.apply(m_container))
        qWarning("%s: %s", qPrintable(m_container->objectName()), qPrintable(problem));
}
