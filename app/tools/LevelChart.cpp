/*
 * Draws the levelling calculator's experience chart into a pixmap of the given size: a bordered
 * background, a title row, four column groups of up to thirteen rows each, and a note at the foot.
 * Each row takes the next entry of Levelling::LevelStepTable and shows its level pair, the
 * experience of that step and a running total that carries on from one group into the next. Steps
 * that give no ability points get a star and are drawn in red, and the footer note explains the
 * star.
 */
#include "app/tools/LevelChart.h"

#include "app/core/Levelling.h"
#include "forms/Colors.h"
#include "forms/FormStyle.h"

#include <QPainter>

namespace LevelChart {

namespace {

// Pads the level with zeros to two digits, so 5 gives "05" and the level pairs line up in their
// column.
QString twoDigits(int level)
{
    return QStringLiteral("%1").arg(level, 2, 10, QLatin1Char('0'));
}

} // namespace

QPixmap picture(const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(Colors::rgb(246, 251, 246));
    QPainter painter(&pixmap);
    // One pixel smaller than the pixmap, because drawRect with a one-pixel pen covers width+1 by
    // height+1 pixels; without this the right and bottom edges of the border would fall outside.
    const QRect area(QPoint(0, 0), size - QSize(1, 1));
    painter.setPen(Colors::rgb(64, 128, 64));
    painter.drawRect(area);

    const int titleHeight = 22;
    const int noteHeight = 20;
    const int groups = 4;
    const int rowsPerGroup = 13;
    // Fourteen rows share the height left after the title, the note and a 4-pixel margin: one
    // header band and thirteen steps. For example, a height of 270 gives (270-22-20-4)/14 = 16
    // pixels per row.
    const int rowHeight = (size.height() - titleHeight - noteHeight - 4) / (rowsPerGroup + 1);
    // For example, a width of 620 gives (620-8)/4 = 153 pixels per group.
    const int groupWidth = (size.width() - 8) / groups;

    painter.setFont(FormStyle::font(10, true));
    painter.setPen(Colors::rgb(0, 64, 0));
    painter.drawText(QRect(8, 2, size.width() - 16, titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("霄溟 升级经验一览（01-02 至 49-50）"));
    painter.setFont(FormStyle::font(8));
    painter.drawText(QRect(8, 2, size.width() - 16, titleHeight), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("升级经验 / 累计经验"));

    const auto& steps = Levelling::LevelStepTable();
    // Declared outside the group loop so that the total keeps running across all four columns.
    long long total = 0;
    for (int g = 0; g < groups; ++g) {
        const int left = 4 + g * groupWidth;
        const int top = titleHeight + 2;
        // Header band of the group.
        painter.fillRect(QRect(left + 2, top, groupWidth - 4, rowHeight), Colors::rgb(108, 193, 255));
        painter.setPen(Colors::rgb(0, 0, 0));
        // Column edges are fractions of the group width, measured from left: the level text starts
        // at left+6, and the step and total figures are right-aligned to 61% of the width and to
        // width-8.
        const int levelWidth = groupWidth * 30 / 100;
        const int stepRight = groupWidth * 61 / 100;
        const int totalRight = groupWidth - 8;
        painter.drawText(QRect(left + 6, top, levelWidth, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("等级"));
        painter.drawText(QRect(left, top, stepRight, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("升级"));
        painter.drawText(QRect(left, top, totalRight, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("累计"));
        for (int r = 0; r < rowsPerGroup; ++r) {
            // Group g, row r shows table entry g*13+r, so group 1, row 0 is entry 13. A shorter
            // table leaves the remaining rows empty, and entries past index 51 are not drawn.
            const size_t index = static_cast<size_t>(g * rowsPerGroup + r);
            if (index >= steps.size())
                break;
            const Levelling::LevelStep& step = steps[index];
            total += step.experience;
            const int y = top + (r + 1) * rowHeight;
            if (r % 2 == 1)
                painter.fillRect(QRect(left + 2, y, groupWidth - 4, rowHeight), Colors::rgb(226, 240, 228));
            // For example, fromLevel 9 gives "09-10".
            QString levels = twoDigits(step.fromLevel) + u'-' + twoDigits(step.fromLevel + 1);
            if (!step.abilityPoints)
                levels += u'*';
            painter.setPen(step.abilityPoints ? Colors::rgb(0, 0, 0) : Colors::rgb(160, 0, 0));
            painter.drawText(QRect(left + 6, y, levelWidth + 8, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                             levels);
            painter.setPen(Colors::rgb(0, 0, 128));
            painter.drawText(QRect(left, y, stepRight, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(step.experience));
            painter.setPen(Colors::rgb(0, 96, 0));
            painter.drawText(QRect(left, y, totalRight, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(total));
        }
        // Every group except the first gets a vertical divider at its left edge, running through
        // the header and all thirteen rows.
        if (g > 0) {
            painter.setPen(Colors::rgb(160, 200, 160));
            painter.drawLine(left, top, left, top + (rowsPerGroup + 1) * rowHeight);
        }
    }

    painter.setPen(Colors::rgb(160, 0, 0));
    painter.drawText(QRect(8, size.height() - noteHeight - 2, size.width() - 16, noteHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("注：标 * 的等级升级时不获得能力点。"));
    return pixmap;
}

} // namespace LevelChart
