/*
 * Assembles the shareable build card line by line from values the caller has already gathered, and
 * supplies the fixed recommendation and copy-confirmation texts. The Value overloads decide what
 * reaches the card: a hidden result label or a still-enabled option list contributes an empty
 * string, so only accepted picks of the build on show appear. Every line is a label followed by
 * its value, and the card is joined at the end rather than built as one string.
 */
#include "app/core/ShareText.h"

#include "app/core/AbilityCaptions.h"

#include <QStringList>

namespace {

const char* const Separator = "-----------------";

QString Line(const char* label, const QString& value)
{
    return QString::fromUtf8(label) + value;
}

QString Value(const ShareResultLabel& label)
{
    // A hidden label yields empty even while it still holds a caption.
    return label.visible ? label.caption : QString();
}

QString Value(const ShareOptionList& list)
{
    // An open list yields empty even while it shows a text.
    return list.open ? QString() : list.text;
}

// The opening parenthesis is full-width and the closing one ASCII: that is the
// text players have always pasted, so it stays.
QString WithMark(const ShareAbility& ability)
{
    if (ability.mark.isEmpty())
        return ability.value;
    return ability.value + QStringLiteral("（") + ability.mark + QStringLiteral(")");
}

QString RecommendationSuffix(const QString& position)
{
    // Only a non-empty recommended position adds a suffix: "PF" gives "(推荐PF)", empty gives
    // nothing.
    return position.isEmpty() ? QString() : QStringLiteral("(推荐") + position + QStringLiteral(")");
}

} // namespace

QString ShareText(const ShareTextFields& f, const QString& microblogAddress, const QString& forumHomeAddress)
{
    QStringList lines;
    lines.reserve(45);
    lines << Line("角色：", f.Xingming);
    // A separator line has an empty value, so it is just the dashes.
    lines << Line(Separator, {});
    lines << Line("职业：", f.ZYe + RecommendationSuffix(f.RecordRecommendedPosition));
    lines << Line("身高：", f.Sgao);
    lines << Line("等级：", f.Dji);
    lines << Line("训练：", f.Xlian);
    lines << Line("VIP ：", f.Vip);
    lines << Line(Separator, {});
    lines << Line("有鞋装：", Value(f.Youxie));
    lines << Line("无鞋装：", Value(f.Wuxie));
    lines << Line("上  衣：", Value(f.Shangyi));
    lines << Line("下  衣：", Value(f.Xiayi));
    lines << Line("鞋  子：", Value(f.Xiezi));
    lines << Line(Separator, {});
    lines << Line("加强包：", Value(f.Jiaqiangbao));
    lines << Line("新手装：", Value(f.Xinshouzhuang));
    lines << Line("发  型：", Value(f.Faxing));
    lines << Line("头背部：", Value(f.Toubeibu));
    lines << Line("手肩部：", Value(f.Shoujianbu));
    lines << Line("腿脚部：", Value(f.Tuijiaobu));
    lines << Line(Separator, {});
    lines << Line("队友A角：", Value(f.DuiyouA1));
    lines << Line("队友A龙头：", Value(f.DuiyouA2));
    lines << Line("队友B角：", Value(f.DuiyouB1));
    lines << Line("队友B龙头：", Value(f.DuiyouB2));
    lines << Line(Separator, {});
    // Names are looked up by the same index as the values, so both must follow the same ability
    // order.
    for (std::size_t i = 0; i < f.abilities.size(); ++i)
        lines << BaseSettings::AbilityNames.at(i).toString() + QStringLiteral("：") +
                     WithMark(f.abilities[i]);
    lines << Line("综合：", WithMark(f.Zonghe));
    lines << Line(Separator, {});
    lines << QStringLiteral("“") + f.Xingming + QStringLiteral("”专属讨论帖：");
    lines << f.RecordLink;
    // VersionText is inserted as given, directly after the V.
    lines << QStringLiteral("本数据由【KVT2012 V") + f.VersionText + QStringLiteral("】计算生成");
    lines << QStringLiteral("关注微博【") + microblogAddress + QStringLiteral("】");
    lines << QStringLiteral("澜庭社【") + forumHomeAddress + QStringLiteral("】");
    return lines.join(QStringLiteral("\r\n"));
}

QString RecommendationText(const QString& productThreadAddress)
{
    // The thread address follows the colon directly, with no separator.
    return QStringLiteral("霄溟砚澄，可用来查角色、查能力、查技能、测延迟……非常方便、实用！"
                          "WZ玩家必备资料软件。非外挂！澜庭社·荣誉出品：") +
           productThreadAddress;
}

QString ShareCopiedMessage()
{
    return QStringLiteral("复制成功！现在你可以在文本框内按 Ctrl V 粘贴内容。");
}

QString RecommendationCopiedMessage()
{
    return QStringLiteral("现在你可以在文本框内按 Ctrl V 粘贴内容，发送给你的朋友们。");
}
