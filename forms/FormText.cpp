#include "forms/FormText.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace FormText {

namespace {

bool isParenthesizedIdeograph(QChar c)
{
    return c.unicode() >= 0x3220 && c.unicode() <= 0x3243;
}

// Families known to draw the parenthesized ideographs too small.
bool smallParenthesizedIdeographs(const QFont& font)
{
    return font.family().startsWith(QLatin1String("WenQuanYi Zen Hei"), Qt::CaseInsensitive);
}

const QString& standInFamily()
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char* candidate : {"Droid Sans Fallback", "Noto Sans CJK SC"})
            if (installed.contains(QLatin1String(candidate), Qt::CaseInsensitive))
                return QString::fromLatin1(candidate);
        return QString();
    }();
    return family;
}

bool needsStandIn(const QFont& font, const QString& text)
{
    if (!smallParenthesizedIdeographs(font) || standInFamily().isEmpty())
        return false;
    for (QChar c : text)
        if (isParenthesizedIdeograph(c))
            return true;
    return false;
}

} // namespace

bool drawnByStandIn(const QFont& font, QChar character)
{
    return isParenthesizedIdeograph(character) && smallParenthesizedIdeographs(font) &&
           !standInFamily().isEmpty();
}

QFont standIn(const QFont& font)
{
    if (standInFamily().isEmpty())
        return font;
    QFont f = font;
    f.setFamily(standInFamily());
    return f;
}

void draw(QPainter& painter, const QRect& rect, int flags, const QString& text)
{
    const QFont font = painter.font();
    if (!needsStandIn(font, text)) {
        painter.drawText(rect, flags, text);
        return;
    }
    const QFont other = standIn(font);
    const QFontMetrics fm(font);
    QTextOption option(Qt::Alignment(flags & Qt::AlignHorizontal_Mask));
    option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::NoWrap);

    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    int lines = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QList<QTextLayout::FormatRange> ranges;
        for (qsizetype i = 0; i < paragraph.size(); ++i) {
            if (!isParenthesizedIdeograph(paragraph.at(i)))
                continue;
            QTextLayout::FormatRange range;
            range.start = static_cast<int>(i);
            range.length = 1;
            range.format.setFont(other);
            ranges << range;
        }
        auto layout = std::make_unique<QTextLayout>(paragraph, font, painter.device());
        layout->setTextOption(option);
        layout->setFormats(ranges);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(rect.width());
            // Lines as the window font spaces them, on its baseline, however
            // high the stand-in's own ascent is.
            line.setPosition(QPointF(0, lines * fm.height() + fm.ascent() - line.ascent()));
            ++lines;
        }
        layout->endLayout();
        paragraphs.push_back(std::move(layout));
    }
    int top = rect.top();
    if (flags & Qt::AlignVCenter)
        top += (rect.height() - lines * fm.height()) / 2;
    for (const auto& layout : paragraphs)
        layout->draw(&painter, QPointF(rect.left(), top));
}

} // namespace FormText
