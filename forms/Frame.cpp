#include "forms/Frame.h"

#include "forms/FormStyle.h"
#include "forms/FormText.h"

#include <QPainter>
#include <QRegion>

Frame::Frame(QWidget* parent) : Control(parent)
{
    setFont(FormStyle::font());
}

void Frame::setCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void Frame::setCaptionColor(const QColor& colour)
{
    m_captionColor = colour;
    update();
}

void Frame::setBorder(bool on)
{
    m_border = on;
    update();
}

namespace {

// The border's line runs through the middle of the caption.
int borderTop(const QFont& font)
{
    return QFontMetrics(font).height() / 2;
}

} // namespace

QRect Frame::interior() const
{
    if (!m_border)
        return rect();
    // Inside the two lines of the etched border (see paintEvent).
    return QRect(QPoint(2, borderTop(font()) + 2), QPoint(width() - 3, height() - 3));
}

QRect Frame::captionRect() const
{
    if (!m_border || m_caption.isEmpty())
        return {};
    const QFontMetrics fm(font());
    return {6, 0, fm.horizontalAdvance(m_caption) + 4, fm.height()};
}

void Frame::paintEvent(QPaintEvent* event)
{
    Control::paintEvent(event);
    if (!m_border)
        return;
    QPainter painter(this);
    const int top = borderTop(font());
    const QRect box(0, top, width() - 1, height() - top - 1);
    // The border leaves a gap for the caption, which shows what lies under
    // the frame there: its own colour, or without one its container's (a
    // window's colour is painted, not in the palette, so no fill could
    // stand for it).
    const QRect textRect = captionRect();
    if (!textRect.isEmpty())
        painter.setClipRegion(QRegion(rect()).subtracted(textRect));
    // Etched line: dark grey with a white copy one pixel down and right.
    painter.setPen(Qt::white);
    painter.drawRect(box.translated(1, 1).adjusted(0, 0, -1, -1));
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    if (textRect.isEmpty())
        return;
    painter.setClipping(false);
    painter.setFont(font());
    painter.setPen(isEnabled() ? m_captionColor : QColor(128, 128, 128));
    FormText::draw(painter, textRect, Qt::AlignCenter, m_caption);
}
