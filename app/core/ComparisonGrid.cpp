#include "app/core/ComparisonGrid.h"

#include <array>

namespace ComparisonGrid {

namespace {

const std::array<const char*, Rows> kStems = {
    "juese",    "zhiye",   "shengao",  "dengji", "xunlian", "vip",    "paodong",
    "tantiao",  "duikang", "chuanqiu", "yunqiu", "lanban",  "gaimao", "qiangduan",
    "zhongtou", "sanfen",  "guanlan",  "jintou", "Zonghe",
};

} // namespace

QString Section()
{
    return QStringLiteral("wza");
}

QString Key(int row, int column)
{
    return QLatin1String(kStems.at(static_cast<std::size_t>(row))) + QString::number(column + 1);
}

CellPlace PlaceInKeyOrder(int index)
{
    return {index % Rows, index / Rows};
}

int PlacedLeft(int screenRight, int mainLeft, int mainWidth, int ownWidth)
{
    const int free = screenRight - mainLeft - mainWidth - GapTwips;
    if (free > ownWidth)
        return mainLeft + mainWidth + GapTwips;
    return mainLeft - ownWidth - GapTwips;
}

QStringList ImportedTexts(const QStringList& shownBuild)
{
    QStringList texts = shownBuild.mid(0, Rows);
    while (texts.size() < Rows)
        texts.append(QString());
    if (texts[TrainingRow].isEmpty())
        texts[TrainingRow] = QStringLiteral("无训练");
    if (texts[VipRow].isEmpty())
        texts[VipRow] = QStringLiteral("无VIP");
    return texts;
}

} // namespace ComparisonGrid
