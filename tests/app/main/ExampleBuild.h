#pragma once

// A small database with one team and two characters, and the way through
// panel ㈠ that a user takes with 阿可 of 蓝鲸队: SF, 45级, 偏高, 训练Ⅱ, VIP.

#include "OutfitWindow.h"

namespace ExampleBuild {

inline const QStringList Stored{"40", "35", "30", "45", "50", "28", "22", "47", "55", "60", "38", "44"};
inline const QString Link = QStringLiteral("http://bbs.example.cn/thread-7-1-1.html");

inline QStringList database()
{
    QStringList lines{"[所有球队]",  "球队0=蓝鲸队", "[所有角色]", "角色0=白石", "角色1=阿可",
                      "[蓝鲸队]",    "角色1=阿可",   "[阿可]",     "性别=男",    "职业=F",
                      "推荐职业=SF", "身高=可设置",  "球队=蓝鲸队"};
    const QStringList keys{"跑动", "弹跳", "对抗", "传球", "运球", "篮板",
                           "盖帽", "抢断", "中投", "三分", "灌篮", "近投"};
    for (int i = 0; i < keys.size(); ++i)
        lines << keys.at(i) + u'=' + Stored.at(i);
    lines << QStringLiteral("链接=") + Link;
    lines << "[白石]"
          << "性别=女"
          << "职业=G"
          << "身高=175"
          << "球队=【无所属球队】";
    return lines;
}

// The team, the character and the five steps of panel ㈠, each a user's
// pick; the blink of the values ended. False at the first pick that fails.
inline bool basePanel(OutfitWindow& window)
{
    Main* main = window.main;
    if (OutfitWindow::items(main->Frame1->Qiudui) != QStringList{"蓝鲸队", "【查看所有角色】"})
        return false;
    const std::pair<DropDownList*, const char*> picks[] = {
        {main->Frame1->Qiudui, "蓝鲸队"}, {main->Frame1->Xingming, "阿可"}, {main->Frame2->ZYe, "SF"},
        {main->Frame2->Dji, "45级"},      {main->Frame2->Sgao, "偏高"},     {main->Frame2->Xlian, "训练Ⅱ"},
        {main->Frame2->Vip, "VIP"},
    };
    for (const auto& [list, text] : picks)
        if (!window.pick(list, QString::fromUtf8(text)))
            return false;
    main->Timer5->tick();
    return true;
}

} // namespace ExampleBuild
