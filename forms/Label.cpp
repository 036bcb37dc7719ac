/*
 * Draws a plain-text caption inside the contents rectangle and, with auto size on, resizes itself
 * to fit it. Caption, border, auto-size and font changes all end in fit(), which resizes to
 * sizeHint() only for auto size; sizeHint() and paintEvent() use the same normalised text.
 * Painting layers the Control background, the optional sunken border, the text, and, for a
 * one-line label too short for the font's underline, an underline drawn by hand.
 */
#include "forms/Label.h"

#include "forms/FormStyle.h"
#include "forms/FormText.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int BorderPixels = 2; // pixels of the sunken single-line border
}

Label::Label(QWidget* parent) : Control(parent)
{
    setFont(FormStyle::font());
}

void Label::setCaption(const QString& caption)
{
    m_caption = caption;
    fit();
    update();
}

void Label::setForeColor(const QColor& colour)
{
    m_foreColor = colour;
    update();
}

void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    fit();
}

void Label::setAlignment(Qt::Alignment horizontal)
{
    // Vertical bits are dropped; paintEvent always adds Qt::AlignTop.
    m_alignment = horizontal & Qt::AlignHorizontal_Mask;
    update();
}

void Label::setBorder(bool on)
{
    m_border = on;
    // The text keeps inside the border: contentsRect() is where it goes.
    const int margin = on ? BorderPixels : 0;
    setContentsMargins(margin, margin, margin, margin);
    fit();
    update();
}

void Label::setFontBold(bool on)
{
    QFont f = font();
    f.setBold(on);
    changeFont(f);
}

void Label::setFontSize(qreal points)
{
    QFont f = font();
    f.setPointSizeF(points);
    changeFont(f);
}

void Label::setFontUnderline(bool on)
{
    QFont f = font();
    f.setUnderline(on);
    changeFont(f);
}

void Label::setFontItalic(bool on)
{
    QFont f = font();
    f.setItalic(on);
    changeFont(f);
}

void Label::changeFont(const QFont& f)
{
    // A font equal to the current one is not set again.
    if (f == font())
        return;
    setFont(f);
}

void Label::changeEvent(QEvent* event)
{
    // Covers the font setters and fonts changed from outside alike, so auto size follows either.
    if (event->type() == QEvent::FontChange)
        fit();
    Control::changeEvent(event);
}

QString Label::shownText() const
{
    // CR LF is replaced before a lone CR, so it makes one line break, not two.
    QString text = m_caption;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QSize Label::sizeHint() const
{
    const QFontMetrics fm(font());
    const QStringList lines = shownText().split(QLatin1Char('\n'));
    int w = 0;
    for (const QString& line : lines)
        w = std::max(w, fm.horizontalAdvance(line));
    // Example: two lines, widest 60 px, font height 15, with border: 60+4 by 30+4, giving 64 x 34.
    const int h = fm.height() * static_cast<int>(lines.size());
    const int frame = m_border ? 2 * BorderPixels : 0;
    return {w + frame, h + frame};
}

void Label::fit()
{
    if (m_autoSize)
        resize(sizeHint());
}

void Label::paintEvent(QPaintEvent* event)
{
    Control::paintEvent(event);
    QPainter painter(this);
    const QRect area = contentsRect();
    if (m_border) {
        // Dark top and left, light bottom and right give a sunken edge.
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(0, 0, width() - 1, 0);
        painter.drawLine(0, 0, 0, height() - 1);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(0, height() - 1, width() - 1, height() - 1);
        painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
    }
    // An auto-size label, sized to its text, and a label with word wrap off are never wrapped;
    // text past the width is cut.
    const int flags =
        static_cast<int>(m_alignment) | Qt::AlignTop | (m_autoSize || !m_wordWrap ? 0 : Qt::TextWordWrap);
    const QString text = shownText();
    // The window font puts its underline lower than the font the windows were
    // designed for: in a one-line label as tall as the font's size it falls
    // below the label, and a link's hover look would not show. Such a label
    // draws its underline itself, on its last row.
    QFont textFont = font();
    const QFontMetrics metrics(textFont);
    // Example: ascent 12, underline position 2, area 12 high: 14 >= 12, so the font's underline is
    // turned off and drawn by hand below.
    const bool underlineInside = textFont.underline() && !text.isEmpty() && !text.contains(u'\n') &&
                                 metrics.ascent() + metrics.underlinePos() >= area.height();
    if (underlineInside)
        textFont.setUnderline(false);
    painter.setFont(textFont);
    if (!isEnabled()) {
        // The classic greyed text: an etched white copy under a grey one.
        painter.setPen(Qt::white);
        // The white copy goes first so the grey text covers all but its offset edge.
        FormText::draw(painter, area.translated(1, 1), flags, text);
        painter.setPen(QColor(128, 128, 128));
    } else {
        painter.setPen(m_foreColor);
    }
    FormText::draw(painter, area, flags, text);
    if (underlineInside) {
        // The width is capped at the area; centring or right alignment shifts the start by the
        // spare width, as the text itself is aligned.
        const int width = std::min(metrics.horizontalAdvance(text), area.width());
        int left = area.left();
        if (m_alignment & Qt::AlignHCenter)
            left += (area.width() - width) / 2;
        else if (m_alignment & Qt::AlignRight)
            left += area.width() - width;
        // The underline's rows end on the area's last row: a line width of 1 puts y at
        // area.bottom().
        const int y = area.bottom() - (metrics.lineWidth() - 1);
        painter.fillRect(QRect(left, y, width, metrics.lineWidth()), painter.pen().color());
    }
}

void Label::setWordWrap(bool on)
{
    m_wordWrap = on;
    update();
}
