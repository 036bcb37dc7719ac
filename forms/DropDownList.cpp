#include "forms/DropDownList.h"


#include <QSignalBlocker>
#include <QWheelEvent>

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    connect(this, &QComboBox::activated, this, [this] { emit Click(); });
}

void DropDownList::addItem(const QString& text)
{
    const int keep = currentIndex();
    const QSignalBlocker quiet(this);
    QComboBox::addItem(text);
    if (currentIndex() != keep)
        QComboBox::setCurrentIndex(keep);
}

void DropDownList::addItems(const QStringList& texts)
{
    for (const QString& text : texts)
        addItem(text);
}

void DropDownList::clear()
{
    const QSignalBlocker quiet(this);
    QComboBox::clear();
    QComboBox::setCurrentIndex(-1);
}

QString DropDownList::text() const
{
    return currentIndex() < 0 ? QString() : itemText(currentIndex());
}

bool DropDownList::setText(const QString& itemText)
{
    const int index = findText(itemText, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    {
        const QSignalBlocker quiet(this);
        QComboBox::setCurrentIndex(index);
    }
    emit Click();
    return true;
}

void DropDownList::wheelEvent(QWheelEvent* event)
{
    event->accept();
}
