/*
 * Builds the classic list box on QListWidget. A proxy style trims the item margins, calls that
 * change the items or the selection run under a QSignalBlocker so only user selection raises
 * Click, and a left double-click on an item raises DblClick.
 */
#include "forms/ListBox.h"

#include "forms/FormStyle.h"

#include <QApplication>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QSignalBlocker>

namespace {

// Qt's item views keep PM_FocusFrameHMargin + 1 pixels between an item's
// edge and its text; the classic list box one.
class ClassicItemMargins : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_FocusFrameHMargin)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setFont(FormStyle::font());
    // The proxy wraps the application's current style by name; parenting it to the list deletes it
    // with the list.
    auto* style = new ClassicItemMargins(QApplication::style()->name());
    style->setParent(this);
    setStyle(style);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Keyboard moves change the current row too, so they raise Click as clicks do.
    connect(this, &QListWidget::currentRowChanged, this, [this] { emit Click(); });
}

void ListBox::addItem(const QString& text)
{
    // The blocker silences every signal of the list, including any currentRowChanged the change
    // causes.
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
    // An index out of range has no item and gives an empty string.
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

int ListBox::textWidth() const
{
    // With the proxy style the margin is 0 + 1 = 1, so a viewport 120 pixels wide leaves 118.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return viewport()->width() - 2 * margin;
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidget::mouseDoubleClickEvent(event);
    // A double-click below the last item hits no item and raises nothing.
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
        emit DblClick();
}
