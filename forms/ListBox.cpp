#include "forms/ListBox.h"

#include "forms/FormStyle.h"

#include <QMouseEvent>
#include <QSignalBlocker>

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    FormStyle::applyToApplication();
    setFont(FormStyle::font());
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::currentRowChanged, this, [this] { emit Click(); });
}

void ListBox::addItem(const QString& text)
{
    const QSignalBlocker quiet(this);
    QListWidget::addItem(text);
}

void ListBox::clear()
{
    const QSignalBlocker quiet(this);
    QListWidget::clear();
}

QString ListBox::itemText(int index) const
{
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

void ListBox::setListIndex(int index)
{
    const QSignalBlocker quiet(this);
    setCurrentRow(index);
}

QString ListBox::text() const
{
    return itemText(currentRow());
}

void ListBox::setBackColor(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
        emit DblClick();
}
