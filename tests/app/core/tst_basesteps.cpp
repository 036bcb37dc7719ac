#include "app/core/BaseSteps.h"
#include "app/core/BaseTables.h"
#include "app/core/CaptionArithmetic.h"
#include "app/core/Numbers.h"
#include "tests/app/core/CaptionText.h"
#include "tests/app/core/LevelTable.h"

#include <QtTest>

using namespace BaseSettings;

Q_DECLARE_METATYPE(BaseSettings::HeightCase)

namespace {

const QString SpecialTip =
    QStringLiteral("抱歉！此角色增减身高产生的能力特殊，暂时不开放选择偏高和偏矮。请选择训练。");
const QString ChooseTip =
    QStringLiteral("请选择身高。（比如170-173表示偏矮，174-176表示中等，177-180表示偏高。）");
const QString TrainingTip = QStringLiteral("请选择训练。");

// The positions the character choice offers for a record's class.
QStringList positionsOf(const QString& recordClass)
{
    if (recordClass == u"可选择")
        return {"C", "F", "PF", "SF", "G", "SG", "PG"};
    if (recordClass == u"C")
        return {"C"};
    if (recordClass == u"F")
        return {"F", "PF", "SF"};
    if (recordClass == u"G")
        return {"G", "SG", "PG"};
    return {};
}

// How much each position row changes the sum, as the position table lists it.
int positionChange(const QString& position, const QString& recordClass)
{
    if (position == u"SF")
        return 107;
    if (position == u"PF")
        return 114;
    if (recordClass == u"G")
        return position == u"SG" ? 86 : position == u"PG" ? 117 : 0;
    if (recordClass == u"可选择")
        return position == u"PG" ? 117 : position == u"SG" ? 86 : position == u"C" ? 10 : 0;
    return 0;
}

int trainingChange(const QString& training)
{
    const QStringList order{"无训练", "训练Ⅰ", "训练Ⅱ", "训练Ⅲ", "训练Ⅳ"};
    const int changes[] = {0, 12, 19, 36, 48};
    return changes[order.indexOf(training)];
}

// What a level row adds to the sum, from the hand-written table.
int levelRowSum(const QString& level, const QString& position)
{
    int sum = 0;
    for (int amount : levelAmounts(level, position))
        sum += amount;
    return sum;
}

} // namespace

class TestBaseSteps : public QObject {
    Q_OBJECT
private slots:
    // clang-format off
    void positionStep_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("recordClass");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("sum");
        const QString fives = "05,05,05,05,05,05,05,05,05,05,05,05";
        QTest::newRow("C picks C: no row")                        << "10,20,40,20,10,40,40,10,10,10,40,40" << "C"  << "C"
                                                                  << "10,20,40,20,10,40,40,10,10,10,40,40" << "290";
        QTest::newRow("F picks F: no row, zeros kept")            << fives << "F"  << "F"   << fives << "60";
        QTest::newRow("selectable picks F: no row")               << fives << "F"  << "可选择" << fives << "60";
        QTest::newRow("G picks G: no row")                        << fives << "G"  << "G"   << fives << "60";
        QTest::newRow("SG for class G, padded")                   << fives << "SG" << "G"
                                                                  << "20,08,08,06,06,08,08,20,26,20,08,08" << "146";
        QTest::newRow("SG for class selectable, negatives")       << fives << "SG" << "可选择"
                                                                  << "40,-22,-2,26,26,-2,-2,40,06,40,-2,-2" << "146";
        QTest::newRow("PF leaves dot cells as loaded")            << fives << "PF" << "F"
                                                                  << "05,20,26,12,05,26,12,05,06,05,26,26" << "174";
        QTest::newRow("PF same row for selectable")               << fives << "PF" << "可选择"
                                                                  << "05,20,26,12,05,26,12,05,06,05,26,26" << "174";
        QTest::newRow("SF same row for any class")                << fives << "SF" << ""
                                                                  << "26,06,12,12,12,12,05,12,20,26,12,12" << "167";
        QTest::newRow("C selectable rewrites 05 as 5")            << "20,40,20,05,20,20,20,20,40,20,20,20" << "C" << "可选择"
                                                                  << "10,20,40,5,10,40,40,10,10,10,40,40"  << "275";
        QTest::newRow("C selectable: 08 to 8 and back to 08")     << "20,40,20,08,20,20,20,20,40,20,20,20" << "C" << "可选择"
                                                                  << "10,20,40,08,10,40,40,10,10,10,40,40" << "278";
        QTest::newRow("G selectable below zero counts negative")  << "20,25,20,20,20,20,20,20,40,20,20,20" << "G" << "可选择"
                                                                  << "40,-5,10,40,40,10,10,40,20,40,10,10" << "265";
        QTest::newRow("position compared exactly")                << fives << "sg" << "G" << fives << "60";
        QTest::newRow("class compared exactly")                   << fives << "SG" << "g" << fives << "60";
        QTest::newRow("record without values")                    << ",,,,,,,,,,," << "SF" << "" << ",,,,,,,,,,," << "0";
    }
    // clang-format on
    void positionStep()
    {
        QFETCH(QString, stored);
        QFETCH(QString, position);
        QFETCH(QString, recordClass);
        QFETCH(QString, shown);
        QFETCH(QString, sum);
        const StepValues r = PositionStep(captions(stored), position, recordClass);
        QCOMPARE(text(r.captions), shown);
        QCOMPARE(r.sum, sum);
    }

    // clang-format off
    void levelItems_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<bool>("hasEntry");
        QTest::addColumn<QStringList>("items");
        const QStringList low{"1级", "11级"};
        const QStringList high{"16级", "31级", "45级", "50级"};
        QTest::newRow("F") << "F" << true << low;
        QTest::newRow("G") << "G" << true << low;
        QTest::newRow("C") << "C" << true << QStringList{"1级", "11级", "16级", "31级", "45级", "50级"};
        for (const char* p : {"PG", "SG", "SF", "PF"})
            QTest::newRow(p) << p << true << high;
        QTest::newRow("lower case") << "pg" << false << QStringList{};
        QTest::newRow("empty") << "" << false << QStringList{};
    }
    // clang-format on
    void levelItems()
    {
        QFETCH(QString, position);
        QFETCH(bool, hasEntry);
        QFETCH(QStringList, items);
        const auto got = LevelItems(position);
        QCOMPARE(got.has_value(), hasEntry);
        if (hasEntry)
            QCOMPARE(*got, items);
    }

    // clang-format off
    void special_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("special");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("01") << "01" << true;
        QTest::newRow("1.0") << "1.0" << true;
        QTest::newRow("+1") << "+1" << true;
        QTest::newRow("missing key") << "" << false;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("2") << "2" << false;
        QTest::newRow("-1") << "-1" << false;
        QTest::newRow("1.5") << "1.5" << false;
        QTest::newRow("not a number") << "是" << false;
        QTest::newRow("number with tail") << "1a" << false;
        QTest::newRow("full-width one") << "１" << false;
    }
    // clang-format on
    void special()
    {
        QFETCH(QString, value);
        QFETCH(bool, special);
        QCOMPARE(IsSpecialRecord(value), special);
        QCOMPARE(SettleHeight(value, QStringLiteral("可设置")).heightCase,
                 special ? HeightCase::Special : HeightCase::Choose);
    }

    // clang-format off
    void levelStep_data()
    {
        QTest::addColumn<QString>("recordSpecial");
        QTest::addColumn<QString>("recordHeight");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("before");
        QTest::addColumn<HeightCase>("heightCase");
        QTest::addColumn<QStringList>("heightItems");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("nested");  // what the nested height step wrote; "-": it did not run
        QTest::addColumn<QStringList>("training");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("sum");
        const QString start = "40,06,05,40,40,10,10,40,20,40,10,10";
        const QString level11G = "50,8,7,50,50,12,12,50,24,50,12,12";
        const QStringList low{"无训练", "训练Ⅰ"};
        const QStringList all{"无训练", "训练Ⅰ", "训练Ⅱ", "训练Ⅲ", "训练Ⅳ"};
        QTest::newRow("special with selectable height")
            << "1" << "可设置" << "11级" << "G" << start
            << HeightCase::Special << QStringList{"中等"} << "中等" << SpecialTip
            << start << low << level11G << "337";
        QTest::newRow("special with fixed height")
            << "01" << "175" << "11级" << "G" << start
            << HeightCase::Special << QStringList{"中等"} << "中等" << SpecialTip
            << start << low << level11G << "337";
        QTest::newRow("selectable height waits, unpadded")
            << "" << "可设置" << "11级" << "G" << start
            << HeightCase::Choose << QStringList{"偏矮", "中等", "偏高"} << "" << ChooseTip
            << "-" << low << level11G << "337";
        QTest::newRow("fixed height")
            << "0" << "175" << "11级" << "G" << start
            << HeightCase::Fixed << QStringList{"175"} << "175" << TrainingTip
            << start << low << level11G << "337";
        QTest::newRow("fixed height 偏矮 adds its row first")
            << "" << "偏矮" << "11级" << "G" << start
            << HeightCase::Fixed << QStringList{"偏矮"} << "偏矮" << TrainingTip
            << "41,06,05,40,41,09,09,41,21,40,09,09" << low << "51,8,7,50,51,11,11,51,25,50,11,11" << "337";
        QTest::newRow("empty height: nested step does nothing")
            << "" << "" << "11级" << "G" << start
            << HeightCase::Fixed << QStringList{""} << "" << TrainingTip
            << "-" << low << level11G << "337";
        QTest::newRow("1级 has no row")
            << "" << "180" << "1级" << "C" << start
            << HeightCase::Fixed << QStringList{"180"} << "180" << TrainingTip
            << start << low << start << "271";
        QTest::newRow("16级 PF has no row")
            << "" << "180" << "16级" << "PF" << start
            << HeightCase::Fixed << QStringList{"180"} << "180" << TrainingTip
            << start << all.mid(0, 3) << start << "271";
        QTest::newRow("50级 C passes 99")
            << "" << "190" << "50级" << "C" << "99,99,99,99,99,99,99,99,99,99,99,99"
            << HeightCase::Fixed << QStringList{"190"} << "190" << TrainingTip
            << "99,99,99,99,99,99,99,99,99,99,99,99" << all << "110,120,139,119,110,139,139,110,110,109,140,139" << "1484";
    }
    // clang-format on
    void levelStep()
    {
        QFETCH(QString, recordSpecial);
        QFETCH(QString, recordHeight);
        QFETCH(QString, level);
        QFETCH(QString, position);
        QFETCH(QString, before);
        QFETCH(HeightCase, heightCase);
        QFETCH(QStringList, heightItems);
        QFETCH(QString, selected);
        QFETCH(QString, tip);
        QFETCH(QString, nested);
        QFETCH(QStringList, training);
        QFETCH(QString, after);
        QFETCH(QString, sum);
        const LevelStepValues r = LevelStep(captions(before), level, position, recordSpecial, recordHeight);
        QCOMPARE(r.height.heightCase, heightCase);
        QCOMPARE(r.height.heightItems, heightItems);
        QCOMPARE(r.height.selectedHeight, selected);
        QCOMPARE(r.height.tip, tip);
        QCOMPARE(r.nestedHeight ? text(r.nestedHeight->captions) : QStringLiteral("-"), nested);
        QVERIFY(r.trainingItems.has_value());
        QCOMPARE(*r.trainingItems, training);
        QCOMPARE(text(r.values.captions), after);
        QCOMPARE(r.values.sum, sum);
    }

    // Each row through the step, on a record with every value 30 and a fixed
    // height: every amount lands on its own ability, and nowhere else.
    void levelRowsReachTheirAbilities_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("sum");
        for (const LevelTableRow& row : LevelTable) {
            QStringList after;
            int sum = 0;
            for (int amount : levelAmounts(row)) {
                after << QString::number(30 + amount);
                sum += 30 + amount;
            }
            QTest::newRow(qPrintable(levelRowName(row)))
                << QString::fromUtf8(row.level) << QString::fromUtf8(row.position) << after.join(u',')
                << QString::number(sum);
        }
    }
    void levelRowsReachTheirAbilities()
    {
        QFETCH(QString, level);
        QFETCH(QString, position);
        QFETCH(QString, after);
        QFETCH(QString, sum);
        const LevelStepValues r =
            LevelStep(captions("30,30,30,30,30,30,30,30,30,30,30,30"), level, position, QString(), "175");
        QCOMPARE(text(r.values.captions), after);
        QCOMPARE(r.values.sum, sum);
    }

    // With a selectable height the level amounts come first and the height
    // pick pads afterwards, so a 7 gets its zero back.
    void heightPickedAfterLevel()
    {
        const LevelStepValues level =
            LevelStep(captions("40,06,05,40,40,10,10,40,20,40,10,10"), u"11级", u"G", QString(), "可设置");
        QCOMPARE(text(HeightStep(level.values.captions, u"中等").captions),
                 QStringLiteral("50,08,07,50,50,12,12,50,24,50,12,12"));
        const StepValues shorter = HeightStep(level.values.captions, u"偏矮");
        QCOMPARE(text(shorter.captions), QStringLiteral("51,08,07,50,51,11,11,51,25,50,11,11"));
        QCOMPARE(shorter.sum, level.values.sum);
    }

    // clang-format off
    void heightStep_data()
    {
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const QString values = "10,8,7,20,6,20,20,5,20,20,20,20";
        QTest::newRow("中等 only pads") << "中等" << values << "10,08,07,20,06,20,20,5,20,20,20,20";
        QTest::newRow("偏矮") << "偏矮" << values << "11,08,07,20,07,19,19,06,21,20,19,19";
        QTest::newRow("偏高") << "偏高" << values << "09,08,07,20,5,21,21,4,19,20,21,21";
        QTest::newRow("own height text") << "175" << values << "10,08,07,20,06,20,20,5,20,20,20,20";
    }
    // clang-format on
    void heightStep()
    {
        QFETCH(QString, height);
        QFETCH(QString, before);
        QFETCH(QString, after);
        const StepValues r = HeightStep(captions(before), height);
        QCOMPARE(text(r.captions), after);
        QCOMPARE(r.sum, CaptionSum(captions(before)));
    }

    // clang-format off
    void trainingStep_data()
    {
        QTest::addColumn<QString>("training");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("sum");
        const QString tens = "10,10,10,10,10,10,10,10,10,10,10,10";
        const QString low = "06,05,10,10,10,10,10,10,10,10,10,10";
        QTest::newRow("无训练 keeps texts")     << "无训练" << low  << low                                   << "111";
        QTest::newRow("训练Ⅰ without padding")  << "训练Ⅰ"  << low  << "7,6,11,11,11,11,11,11,11,11,11,11"   << "123";
        QTest::newRow("训练Ⅱ uneven")           << "训练Ⅱ"  << tens << "12,12,12,12,12,12,12,11,11,11,11,11" << "139";
        QTest::newRow("训练Ⅲ")                  << "训练Ⅲ"  << tens << "13,13,13,13,13,13,13,13,13,13,13,13" << "156";
        QTest::newRow("训练Ⅳ")                  << "训练Ⅳ"  << tens << "14,14,14,14,14,14,14,14,14,14,14,14" << "168";
        QTest::newRow("ASCII II is no training") << "训练II" << tens << tens                                  << "120";
    }
    // clang-format on
    void trainingStep()
    {
        QFETCH(QString, training);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, sum);
        const StepValues r = TrainingStep(captions(before), training);
        QCOMPARE(text(r.captions), after);
        QCOMPARE(r.sum, sum);
    }

    // clang-format off
    void trainingItems_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("count");  // -1: no row
        QTest::newRow("1级") << "1级" << 2;
        QTest::newRow("11级") << "11级" << 2;
        QTest::newRow("16级") << "16级" << 3;
        QTest::newRow("31级") << "31级" << 4;
        QTest::newRow("45级") << "45级" << 5;
        QTest::newRow("50级 as 45级") << "50级" << 5;
        QTest::newRow("unknown level") << "60级" << -1;
    }
    // clang-format on
    void trainingItems()
    {
        QFETCH(QString, level);
        QFETCH(int, count);
        const QStringList all{"无训练", "训练Ⅰ", "训练Ⅱ", "训练Ⅲ", "训练Ⅳ"};
        const auto items = TrainingItems(level);
        QCOMPARE(items.has_value(), count >= 0);
        if (items)
            QCOMPARE(*items, all.mid(0, count));
    }

    // clang-format off
    void vipStep_data()
    {
        QTest::addColumn<QString>("vip");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("sum");
        const QString before = "06,07,08,98,-3,10,10,10,10,10,10,10";
        QTest::newRow("VIP adds 2 each") << "VIP" << "8,9,10,100,-1,12,12,12,12,12,12,12" << "210";
        QTest::newRow("无VIP") << "无VIP" << before << "186";
        QTest::newRow("lower case is no VIP") << "vip" << before << "186";
    }
    // clang-format on
    void vipStep()
    {
        QFETCH(QString, vip);
        QFETCH(QString, after);
        QFETCH(QString, sum);
        const StepValues r = VipStep(captions("06,07,08,98,-3,10,10,10,10,10,10,10"), vip);
        QCOMPARE(text(r.captions), after);
        QCOMPARE(r.sum, sum);
        QCOMPARE(VipItems(), (QStringList{"无VIP", "VIP"}));
    }

    void tips()
    {
        QCOMPARE(TipAfterPosition(), QStringLiteral("请选择等级。"));
        QCOMPARE(TipAfterHeight(), QStringLiteral("请选择训练。"));
        QCOMPARE(TipAfterTraining(), QStringLiteral("请选择VIP。"));
        QCOMPARE(TipAfterVip(),
                 QStringLiteral("设定角色的衣物能力。[ 双击“角色能力设定”可切换查看㈠㈡㈢㈣ ]"));
    }

    // Every build a record allows, through every choice the lists offer: the
    // sum after VIP is the stored total plus what each row adds.
    // clang-format off
    void sumAfterVip_data()
    {
        QTest::addColumn<QString>("recordClass");
        QTest::addColumn<QString>("recordSpecial");
        QTest::addColumn<QString>("recordHeight");
        QTest::addColumn<QString>("stored");
        QTest::newRow("selectable, height chosen")          << "可选择" << ""    << "可设置" << "20,40,20,05,20,20,20,20,40,20,20,07";
        QTest::newRow("selectable, low values go negative") << "可选择" << ""    << "可设置" << "01,02,03,04,05,06,07,08,09,10,11,12";
        QTest::newRow("selectable, special")                << "可选择" << "1"   << "可设置" << "30,35,20,20,25,20,20,20,40,20,20,20";
        QTest::newRow("C, fixed height")                    << "C"      << ""    << "185"    << "10,20,40,20,10,40,40,10,10,10,40,40";
        QTest::newRow("F, fixed height 偏高")               << "F"      << ""    << "偏高"   << "20,40,20,20,20,20,20,20,40,20,20,20";
        QTest::newRow("F, special fixed height")            << "F"      << "1.0" << "182"    << "25,45,09,20,20,20,20,20,40,20,20,20";
        QTest::newRow("G, special 01")                      << "G"      << "01"  << "可设置" << "40,10,10,40,40,10,10,40,20,40,10,10";
        QTest::newRow("G, fixed height")                    << "G"      << ""    << "176"    << "45,08,06,40,35,10,10,40,20,40,10,10";
    }
    // clang-format on
    void sumAfterVip()
    {
        QFETCH(QString, recordClass);
        QFETCH(QString, recordSpecial);
        QFETCH(QString, recordHeight);
        QFETCH(QString, stored);
        const AbilityCaptions record = captions(stored);
        const DecimalNumber storedTotal = LenientNumber(CaptionSum(record));
        int builds = 0;
        for (const QString& position : positionsOf(recordClass)) {
            const StepValues afterPosition = PositionStep(record, position, recordClass);
            const DecimalNumber withPosition = storedTotal + positionChange(position, recordClass);
            QCOMPARE(afterPosition.sum, NumberText(withPosition));
            const auto levels = LevelItems(position);
            QVERIFY(levels && !levels->isEmpty());
            for (const QString& level : *levels) {
                const LevelStepValues afterLevel =
                    LevelStep(afterPosition.captions, level, position, recordSpecial, recordHeight);
                const DecimalNumber withLevel = withPosition + levelRowSum(level, position);
                QCOMPARE(afterLevel.values.sum, NumberText(withLevel));
                QStringList heights{afterLevel.height.selectedHeight};
                if (afterLevel.height.heightCase == HeightCase::Choose)
                    heights = afterLevel.height.heightItems;
                QVERIFY(afterLevel.trainingItems && !afterLevel.trainingItems->isEmpty());
                for (const QString& height : heights) {
                    AbilityCaptions current = afterLevel.values.captions;
                    if (afterLevel.height.heightCase == HeightCase::Choose)
                        current = HeightStep(current, height).captions;
                    for (const QString& training : *afterLevel.trainingItems) {
                        const StepValues afterTraining = TrainingStep(current, training);
                        for (const QString& vip : VipItems()) {
                            const StepValues afterVip = VipStep(afterTraining.captions, vip);
                            const QString build =
                                position + '/' + level + '/' + height + '/' + training + '/' + vip;
                            const DecimalNumber expected =
                                withLevel + trainingChange(training) + (vip == u"VIP" ? 24 : 0);
                            QCOMPARE(build + ' ' + afterVip.sum, build + ' ' + NumberText(expected));
                            QCOMPARE(afterVip.sum, CaptionSum(afterVip.captions));
                            ++builds;
                        }
                    }
                }
            }
        }
        QVERIFY(builds > 0);
    }
};

QTEST_GUILESS_MAIN(TestBaseSteps)
#include "tst_basesteps.moc"
