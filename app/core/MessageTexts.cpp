/*
 * Builds the texts of Main's message line and its boxes. The explanations are assembled once into
 * a static table, and AbilityRowOf searches it by label name. For the class list, ClassListRefusal
 * decides whether a list is shown at all, and ClassListPosition and ClassListText then give its
 * heading and lines.
 */
#include "app/core/MessageTexts.h"

#include <iterator>

QString MainBoxTitle()
{
    return QStringLiteral("砚澄提示：");
}

const std::array<AbilityExplanation, AbilityRowCount>& AbilityExplanations()
{
    // In the order of the rows. The rankings use full-width parentheses
    // around ASCII ">" and "=".
    // clang-format off
    static const QString texts[] = {
        QStringLiteral("跑动（SG=PG>SF>PF>C）：影响角色无球和带球时的移动速度。"),
        QStringLiteral("弹跳（PF>SF>C>PG>SG）：影响角色上篮距离、扣篮几率、无球速度、抢板范围高度、盖帽距离。"),
        QStringLiteral("对抗（C>PF>SF>PG>SG）：影响上篮灌篮时盖帽成功率以及对方命中率。"),
        QStringLiteral("传球（PG>SG>C=PF=SF）：影响角色的传球速度以及传球时被截断的几率。"),
        QStringLiteral("运球（PG>SG>SF>PF>C）：影响角色带球速度以及控球能力。"),
        QStringLiteral("篮板（C>PF>SF>SG=PG）：影响角色抢板的范围。"),
        QStringLiteral("盖帽（C>PF>SF=PG>SG）：影响角色盖帽的范围和时间。"),
        QStringLiteral("抢断（PG=SG>SF>PF>C）：影响角色抢断速度以及空中传球时断球几率。"),
        QStringLiteral("中投（SF>PF=SG>PG>C）：影响角色的中投命中（包括凌波微步、虚幻转身抛射、后仰中投、中距离后撤投篮）。"),
        QStringLiteral("三分（SG>PG=SF>PF>C）：影响角色的三分命中率（包括后仰三分、虚实转身3分）以及中投、灌篮近投命中率。"),
        QStringLiteral("灌篮（C>PF>SF>PG>SG）：影响角色上篮/扣篮命中率（包括补扣）。"),
        QStringLiteral("近投（C>PF>SF>SG=PG）：影响篮下投篮的命中率（包括补篮，不包括虚实）。"),
        QStringLiteral("综合（C>PG>PF>SF>SG）：12项能力值总和。（无特别意义。）"),
    };
    // clang-format on
    static_assert(std::size(texts) == AbilityRowCount, "an explanation for every row");
    // The table is built by the lambda on the first call and reused after that. Each explanation
    // is paired with AbilityNameLabels and AbilityRows by index, so the texts must stay in the
    // order of those rows.
    static const std::array<AbilityExplanation, AbilityRowCount> rows = [] {
        std::array<AbilityExplanation, AbilityRowCount> made{};
        for (std::size_t i = 0; i < AbilityRowCount; ++i)
            made[i] = {AbilityNameLabels[i].c_str(), AbilityRows[i].pinyin, texts[i]};
        return made;
    }();
    return rows;
}

int AbilityRowOf(const QString& labelName)
{
    const auto& rows = AbilityExplanations();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A row is found from either of its two labels, so the name label and the value label
        // beside it give the same index.
        if (labelName == QLatin1String(rows[i].nameLabel) || labelName == QLatin1String(rows[i].valueLabel))
            return static_cast<int>(i);
    }
    return -1;
}

QString TipToolTip(const QString& tipCaption)
{
    return QStringLiteral("左击可查看职业汇总；右击可复制滚动信息：『") + tipCaption + QStringLiteral("』");
}

QString TipCopyText(const QString& tipCaption, const QString& versionText)
{
    return tipCaption + QStringLiteral("[KVT2012 - ") + versionText + QStringLiteral("]");
}

QString TipCopiedMessage()
{
    return QStringLiteral("复制成功！现在在文本框内按 Ctrl V 可粘贴内容。");
}

std::optional<QString> ClassListRefusal(const QString& zhiyeCaption, const QString& xingbieCaption)
{
    // The empty-class check comes first, so a record without a class gives the no-character text
    // even when Xingbie reads 可选择.
    if (zhiyeCaption.isEmpty())
        return QStringLiteral("未选择任何角色！");
    if (xingbieCaption == QStringLiteral("可选择"))
        return QStringLiteral("无任何职业信息！");
    return std::nullopt;
}

QString ClassListPosition(const QString& zhiyeCaption, const QString& recommendedPosition)
{
    // Only the exact text C overrides. G, F and any other class fall back to the recommended
    // position, even an empty one.
    return zhiyeCaption == QLatin1String("C") ? QStringLiteral("C") : recommendedPosition;
}

QString ClassListText(const QString& position, const std::vector<ClassListEntry>& entries)
{
    QString text = QStringLiteral("“") + position + QStringLiteral("”角色列表：");
    for (const ClassListEntry& entry : entries) {
        // Empty entries are skipped without renumbering: with entries 1, 2 and 3 where 2 is empty,
        // the lines are numbered 1、 and 3、.
        if (entry.value.isEmpty())
            continue;
        // CR LF goes before each line rather than after it, so the text never ends with a line
        // break.
        text += QStringLiteral("\r\n") + QString::number(entry.index) + QStringLiteral("、") + entry.value;
    }
    return text;
}
