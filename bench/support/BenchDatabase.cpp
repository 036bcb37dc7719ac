/*
 * Builds the lines of a generated character database from a few fixed names, so that every part's
 * content follows from its counts alone. record(), team() and entry() make the section names; the
 * add functions append whole sections, which refer to one another through those names. gbk() turns
 * the finished list into the file's bytes.
 */
#include "bench/support/BenchDatabase.h"

#include "common/Gbk.h"

#include <cstdlib>

namespace BenchDatabase {

const char* const Positions[5] = {"C", "PF", "SF", "SG", "PG"};

namespace {

const char* const Abilities[] = {"跑动", "弹跳", "对抗", "传球", "运球", "篮板",
                                 "盖帽", "抢断", "中投", "三分", "灌篮", "近投"};

} // namespace

QString record(int r)
{
    return QStringLiteral("角色名%1").arg(r);
}

QString team(int t)
{
    return QStringLiteral("球队名%1").arg(t);
}

// The position, the kind and the number run together: ("PF", kind, 3) gives PF, then the kind,
// then 3.
QString entry(const char* position, const char* kind, int i)
{
    return QStringLiteral("%1%2%3").arg(QLatin1String(position), QString::fromUtf8(kind)).arg(i);
}

void addHeader(QStringList& l)
{
    l << QStringLiteral(";此为霄溟砚澄KVT2012数据库文件") << QStringLiteral("原作者：墨石匠")
      << QStringLiteral(";官方数据库下载地址：http://bbs.kvt2012.net/thread-150-1-1.html")
      << QStringLiteral("[数据信息]") << QStringLiteral("升级日期=2012/05/01")
      << QStringLiteral("修改者=墨石匠") << QStringLiteral("变更内容=……");
}

void addRecords(QStringList& l, int count)
{
    for (int r = 0; r < count; ++r) {
        // Positions cycle every five records, so record 7 is SF.
        const QString position = QLatin1String(Positions[r % 5]);
        // C keeps its class; the others keep their last letter, so PF and SF become F, and SG and
        // PG become G.
        const QString cls = position == QLatin1String("C") ? position : position.right(1);
        l << QLatin1Char('[') + record(r) + QLatin1Char(']') << QStringLiteral("性别=男")
          << QStringLiteral("职业=") + cls
          << QStringLiteral("推荐职业=") + (cls == QLatin1String("C") ? QString() : position)
          << QStringLiteral("身高=198 cm") << QStringLiteral("球队=") + team(r % 21);
        // Ability values stay between 10 and 89: record 5, ability 3 gives 10 + 8 % 80 = 18.
        for (int a = 0; a < 12; ++a)
            l << QString::fromUtf8(Abilities[a]) + QStringLiteral("=%1").arg(10 + (r + a) % 80);
        l << QStringLiteral("链接=http://bbs.kvt2012.net/thread-%1-1-1.html").arg(300 + r);
    }
}

void addDetails(QStringList& l, int details)
{
    for (const char* position : Positions)
        for (const char* kind : {"技能", "动作"})
            for (int i = 1; i <= details; ++i) {
                // Each position gets details entries for skills and then details for moves, with
                // the same fields each time. Only the type and the level differ between them.
                l << QLatin1Char('[') + entry(position, kind, i) + QLatin1Char(']')
                  << QStringLiteral("必备指数=★★★☆☆")
                  << QStringLiteral("类型=") +
                         (qstrcmp(kind, "技能") == 0 ? QStringLiteral("技能") : QStringLiteral("花式动作"))
                  << QStringLiteral("职业=%1").arg(QLatin1String(position))
                  << QStringLiteral("等级=%1级").arg(i) << QStringLiteral("价格=1200 SP")
                  << QStringLiteral("触发条件=持球时") << QStringLiteral("其他说明=无");
            }
}

void addLists(QStringList& l, const Listed& listed)
{
    l << QStringLiteral("[所有球队]");
    for (int t = 0; t <= 20; ++t)
        l << QStringLiteral("球队%1=").arg(t) + team(t);
    l << QStringLiteral("[所有角色]");
    for (int c = 0; c <= 60; ++c)
        l << QStringLiteral("角色%1=").arg(c) + listed(c);
    // Each class list wraps around the 61 listed characters: position 3, entry 5 takes (60 + 5) %
    // 61 = 4.
    for (int p = 0; p < 5; ++p) {
        l << QStringLiteral("[角色%1]").arg(QLatin1String(Positions[p]));
        for (int i = 1; i <= 20; ++i)
            l << QStringLiteral("角色%1=").arg(i) + listed((p * 20 + i) % 61);
    }
    for (int t = 0; t <= 20; ++t) {
        l << QLatin1Char('[') + team(t) + QLatin1Char(']');
        int member = 1;
        // Members step by 21, so teams 0 to 18 get three members and teams 19 and 20 get two;
        // member never reaches 5.
        for (int c = t; c <= 60 && member <= 5; c += 21)
            l << QStringLiteral("角色%1=").arg(member++) + listed(c);
    }
}

void addPositionLists(QStringList& l, int details)
{
    for (const char* position : Positions) {
        l << QStringLiteral("[%1]").arg(QLatin1String(position));
        for (int i = 1; i <= details; ++i)
            l << QStringLiteral("技能%1=").arg(i) + entry(position, "技能", i);
        for (int i = 1; i <= details; ++i)
            l << QStringLiteral("花式动作%1=").arg(i) + entry(position, "动作", i);
        // The thread number is 20 plus the character code of the position's first letter: C gives
        // 87, and PF and PG share 100.
        l << QStringLiteral("链接=http://bbs.kvt2012.net/thread-%1-1-1.html").arg(20 + position[0]);
    }
}

QByteArray gbk(const QStringList& lines)
{
    const std::optional<QByteArray> bytes =
        ToGbk(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    // Ends the program rather than returning bytes for a text that GBK cannot hold.
    if (!bytes)
        std::abort();
    return *bytes;
}

} // namespace BenchDatabase
