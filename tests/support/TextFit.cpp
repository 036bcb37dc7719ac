#include "tests/support/TextFit.h"

#include "forms/CheckBox.h"
#include "forms/FormText.h"
#include "forms/Label.h"
#include "forms/OptionButton.h"
#include "forms/TextBox.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>
#include <utility>

namespace TextFit {

namespace {

QString sizeText(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QString nameOf(const QWidget* control)
{
    return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                           : control->objectName();
}

QString tooSmall(const QWidget* control, const QString& text, const QSize& needed, const QSize& room)
{
    return QStringLiteral("%1: \"%2\" needs %3, has %4")
        .arg(nameOf(control), text, sizeText(needed), sizeText(room));
}

// The lines a label draws, as Label::paintEvent breaks them.
QString labelText(const Label* label)
{
    QString text = label->caption();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The widest line and the number of lines of a label's text: lines break at
// '\n' and, in a wrapping label, where QPainter::drawText breaks them too.
QSize linesOf(const QString& text, const QFont& font, int wrapWidth)
{
    const QFontMetrics fm(font);
    int widest = 0;
    int lines = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        if (wrapWidth < 0) {
            widest = std::max(widest, fm.horizontalAdvance(paragraph));
            ++lines;
            continue;
        }
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(wrapWidth);
            // The blanks a line breaks after take no room.
            widest = std::max(widest, qRound(line.naturalTextWidth()));
            ++lines;
        }
        layout.endLayout();
    }
    return {widest, lines};
}

// The rows of a label's text area that its glyphs cover, drawn as the label
// draws them (the kit's text drawing, from the top of the area, in the
// label's alignment and wrapping), on a canvas that leaves room above and
// below: {first, last}, relative to the area's top; {0, -1} for no ink. The
// underline is left out: a label that could not hold its font's underline
// draws one of its own on its last row.
std::pair<int, int> inkRows(const Label* label, const QString& text, int width, int lines)
{
    QFont font = label->font();
    font.setUnderline(false);
    const int lineHeight = QFontMetrics(font).height();
    const int margin = 2 * lineHeight;
    QImage canvas(std::max(width, 1), lines * lineHeight + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.setPen(Qt::black);
        const int flags = static_cast<int>(label->alignment()) | Qt::AlignTop |
                          (!label->autoSize() && label->wordWrap() ? Qt::TextWordWrap : 0);
        FormText::draw(painter, QRect(0, margin, canvas.width(), lines * lineHeight), flags, text);
        // A disabled label's etched copy, one pixel down and right.
        if (!label->isEnabled())
            FormText::draw(painter, QRect(1, margin + 1, canvas.width(), lines * lineHeight), flags, text);
    }
    int first = -1;
    int last = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        if (std::any_of(row, row + canvas.width(), [](QRgb pixel) { return qAlpha(pixel) != 0; })) {
            if (first < 0)
                first = y;
            last = y;
        }
    }
    if (first < 0)
        return {0, -1};
    return {first - margin, last - margin};
}

// Across, a label needs the advance of its widest line; down, the rows its
// glyphs cover, descenders and accents included: a line's room below its
// glyphs (a font's line leaves room for descenders that digits never have)
// is not text.
void checkLabel(const Label* label, QStringList& problems)
{
    const QString text = labelText(label);
    if (text.isEmpty())
        return;
    const QRect area = label->contentsRect();
    const bool wraps = !label->autoSize() && label->wordWrap();
    // A wrapping label breaks at its width and may then run out of height;
    // a word wider than the label stays wider.
    const QSize lines = linesOf(text, label->font(), wraps ? area.width() : -1);
    const auto [top, bottom] = inkRows(label, text, std::max(area.width(), lines.width()), lines.height());
    const QSize needed(lines.width(), bottom + 1);
    if (needed.width() > area.width() || top < 0 || needed.height() > area.height())
        problems << tooSmall(label, text, needed, area.size());
}

// The text beside an option button's or check box's indicator, or on a
// graphical option button's face.
void checkButton(const QAbstractButton* button, QStyle::SubElement contents, QStringList& problems)
{
    const QString text = button->text();
    if (text.isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QRect area = button->style()->subElementRect(contents, &option, button);
    const QFontMetrics fm(button->font());
    const QSize needed(fm.horizontalAdvance(QString(text).remove(QLatin1Char('&'))), fm.height());
    if (needed.width() > area.width() || needed.height() > area.height())
        problems << tooSmall(button, text, needed, area.size());
}

// As QLineEdit lays out its one line: inside the frame and the text margins,
// two pixels in from either side, centred from top to bottom; a text wider
// than that scrolls, and what reaches above or below it is cut. A box's text
// is what was typed into it, so its height is measured by the glyphs of that
// text, descenders and all: a box that takes digits only needs no room for
// the descenders of letters it never shows.
void checkBox(const TextBox* box, QStringList& problems)
{
    const QString text = box->displayText();
    if (text.isEmpty())
        return;
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->contentsRect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (box->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    constexpr int horizontalMargin = 2;
    const QRect area = box->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                           .marginsRemoved(box->textMargins());
    const QFontMetrics fm(box->font());
    const int lineHeight = std::max(fm.height(), fm.boundingRect(text).height());
    const int baseline = area.top() + (area.height() - lineHeight + 1) / 2 + fm.ascent();
    const QRect ink = fm.tightBoundingRect(text).translated(0, baseline);
    // The box keeps one pixel after the text for the cursor.
    const int width = fm.horizontalAdvance(text) + 1;
    if (width > area.width() - 2 * horizontalMargin || ink.top() < area.top() || ink.bottom() > area.bottom())
        problems << QStringLiteral("%1: \"%2\" needs %3 wide from %4 to %5, has %6 from %7 to %8")
                        .arg(nameOf(box), text)
                        .arg(width)
                        .arg(ink.top())
                        .arg(ink.bottom())
                        .arg(area.width() - 2 * horizontalMargin)
                        .arg(area.top())
                        .arg(area.bottom());
}

// The control's rectangle inside each container up to the window: any part
// outside one of them is cut. A control that slides sideways is only held to
// its containers' height.
void checkPlace(const QWidget* control, const QWidget* window, bool sideways, QStringList& problems)
{
    QRect rect = control->rect();
    const QWidget* child = control;
    while (child != window && child->parentWidget()) {
        const QWidget* container = child->parentWidget();
        rect = rect.translated(child->pos());
        const QRect within =
            sideways ? QRect(rect.left(), 0, rect.width(), container->height()) : container->rect();
        if (!within.contains(rect)) {
            problems << QStringLiteral("%1: %2,%3 %4 reaches out of %5 (%6)")
                            .arg(nameOf(control))
                            .arg(rect.x())
                            .arg(rect.y())
                            .arg(sizeText(rect.size()), nameOf(container), sizeText(container->size()));
            return;
        }
        child = container;
    }
}

} // namespace

QStringList problemsOf(const QWidget* window, const QList<const QWidget*>& sliding)
{
    QStringList problems;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const Label*>(control)) {
            checkLabel(label, problems);
        } else if (const auto* option = qobject_cast<const OptionButton*>(control)) {
            checkButton(option,
                        option->graphical() ? QStyle::SE_PushButtonContents : QStyle::SE_RadioButtonContents,
                        problems);
        } else if (const auto* check = qobject_cast<const CheckBox*>(control)) {
            checkButton(check, QStyle::SE_CheckBoxContents, problems);
        } else if (const auto* box = qobject_cast<const TextBox*>(control)) {
            checkBox(box, problems);
        } else if (qobject_cast<const QPlainTextEdit*>(control)) {
            // Its lines scroll: only its place is measured.
        } else {
            continue;
        }
        checkPlace(control, window, sliding.contains(control), problems);
    }
    return problems;
}

bool showsTextsWhole(const QWidget* window, const QList<const QWidget*>& sliding)
{
    const QStringList problems = problemsOf(window, sliding);
    for (const QString& problem : problems)
        qWarning("%s", qPrintable(problem));
    return problems.isEmpty();
}

} // namespace TextFit
