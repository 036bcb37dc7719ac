#include "forms/FormText.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QResource>
#include <QTextLayout>

#include <bitset>
#include <memory>
#include <vector>

namespace FormText {

namespace {

constexpr char16_t FirstIdeograph = 0x3220;
constexpr char16_t LastIdeograph = 0x3243;

bool isParenthesizedIdeograph(QChar c)
{
    return c.unicode() >= FirstIdeograph && c.unicode() <= LastIdeograph;
}

// Families known to draw the parenthesized ideographs too small.
bool smallParenthesizedIdeographs(const QFont& font)
{
    return font.family().startsWith(QLatin1String("WenQuanYi Zen Hei"), Qt::CaseInsensitive);
}

struct StandInFont {
    QString family; // empty when it cannot be loaded
    std::bitset<LastIdeograph - FirstIdeograph + 1> has;
};

// The stand-in font, from the kit's resources (forms/CMakeLists.txt), under
// a family name of its own. It is added to Qt's fonts when a text first
// needs it, not at every program's start: adding a font makes Qt read its
// font database again, and most programs and windows never draw these
// characters.
const StandInFont& standInFont()
{
    static const StandInFont font = [] {
        StandInFont f;
        // The resource's bytes in the library, not a copy of them.
        const QResource file(QStringLiteral(":/kvt/StandIn.ttf"));
        const QResource characters(QStringLiteral(":/kvt/StandIn.txt"));
        if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression ||
            !characters.isValid())
            return f;
        const int id = QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char*>(file.data()), static_cast<qsizetype>(file.size())));
        f.family = QFontDatabase::applicationFontFamilies(id).value(0);
        // Which characters it has, as the build listed them: asking Qt would
        // load the font once more for nothing.
        if (!f.family.isEmpty())
            for (QChar c : QString::fromUtf8(characters.uncompressedData()))
                if (isParenthesizedIdeograph(c))
                    f.has[c.unicode() - FirstIdeograph] = true;
        return f;
    }();
    return font;
}

bool needsStandIn(const QFont& font, const QString& text)
{
    for (QChar c : text)
        if (drawnByStandIn(font, c))
            return true;
    return false;
}

} // namespace

bool drawnByStandIn(const QFont& font, QChar character)
{
    // The character first: the stand-in is loaded only for a text that has one.
    return isParenthesizedIdeograph(character) && smallParenthesizedIdeographs(font) &&
           standInFont().has[character.unicode() - FirstIdeograph];
}

QFont standIn(const QFont& font)
{
    if (standInFont().family.isEmpty())
        return font;
    QFont f = font;
    f.setFamily(standInFont().family);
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
            if (!drawnByStandIn(font, paragraph.at(i)))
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
