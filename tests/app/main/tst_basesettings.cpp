/*
 * Drives a Main held by BuildWindow through the base settings in order: position ZYe, level Dji,
 * height Sgao, training Xlian, then VIP Vip. After each pick it checks the twelve ability
 * captions, the Zonghe sum, the Tip text, focus, which lists are enabled or filled, and the panel
 * on show. Every test builds a fresh window from a record list, loads a character by name and
 * picks as a user would. The tests expect each later list to stay empty and disabled until the one
 * before it is picked. The anonymous-namespace helpers read label visibility and outfit-list
 * contents straight from the Main.
 */
#include "tests/app/main/BuildWindow.h"

#include <QTest>

// The five steps of panel ㈠ in a real Main: a character is loaded from the
// database and the lists are picked from as a user does. Each row's captions
// are worked out by hand from the adjustment tables.

namespace {

using Record = BuildWindow::Record;

// Shared by the four 可选择 records, so their results differ only by height and 特殊. 阿字 uses the same
// string with its first entry replaced by text.
const QString Stored = QStringLiteral("02,40,20,05,20,20,20,20,40,20,20,07"); // total 234

// Records of class 可选择 with the same values and each kind of height.
const QList<Record> Records{
    {"阿可", "可选择", "可设置", "", Stored},
    {"阿特", "可选择", "可设置", "01", Stored},
    {"阿固", "可选择", "175", "", Stored},
    {"阿矮", "可选择", "偏矮", "", Stored},
    {"阿卫", "G", "175", "", "40,10,10,40,40,10,10,40,20,40,05,08"},    // total 273
    {"阿中", "C", "可设置", "", "10,20,40,20,10,40,40,10,10,10,40,40"}, // total 290
    {"阿空", "可选择", "可设置", "", ""},
    {"阿字", "可选择", "175", "", "abc,40,20,05,20,20,20,20,40,20,20,07"},
};

// Expected in Tip when 特殊 reads as 1. Sgao then holds only 中等, already chosen, and the captions
// are shown right after the level pick.
const QString SpecialTip =
    QStringLiteral("抱歉！此角色增减身高产生的能力特殊，暂时不开放选择偏高和偏矮。请选择训练。");
// Expected when the height is settable and not special. Sgao opens with three choices and the
// captions stay hidden until one is picked.
const QString HeightTip =
    QStringLiteral("请选择身高。（比如170-173表示偏矮，174-176表示中等，177-180表示偏高。）");
// Expected once either Vip choice is picked, together with the move to panel 2.
const QString VipTip = QStringLiteral("设定角色的衣物能力。[ 双击“角色能力设定”可切换查看㈠㈡㈢㈣ ]");

// Expected Dji items after the position pick. All six appear for C on 阿可 and 阿中, UpperLevels for
// PF and SG, and FirstLevels for G and F.
const QStringList AllLevels{"1级", "11级", "16级", "31级", "45级", "50级"};
const QStringList FirstLevels{"1级", "11级"};
const QStringList UpperLevels{"16级", "31级", "45级", "50级"};

// Returns "(none)" rather than an empty string when nothing has focus, so a failed QCOMPARE names
// the case.
QString focusName()
{
    QWidget* w = BuildWindow::focused();
    return w ? w->objectName() : QStringLiteral("(none)");
}

// True only if every row value label is visible and AbilitiesShown is set. A half-shown state
// counts as neither shown nor hidden.
bool valuesShown(Main* m)
{
    for (Label* label : m->Frame4->RowValueLabels) {
        if (!label->isVisible())
            return false;
    }
    return m->AbilitiesShown;
}

// The strict opposite of valuesShown: all labels hidden and the flag cleared. Either helper fails
// on a mixed state.
bool valuesHidden(Main* m)
{
    for (Label* label : m->Frame4->RowValueLabels) {
        if (label->isVisible())
            return false;
    }
    return !m->AbilitiesShown;
}

// The sixteen lists FillOutfitLists fills, in filling order.
QList<DropDownList*> outfitLists(Main* m)
{
    // The second lists such as Youxie2 or Xiezi2 are not part of these sixteen.
    return {m->Frame2_2->Youxie1,      m->Frame2_2->Wuxie,         m->Frame2_2->Shangyi1,
            m->Frame2_2->Xiayi1,       m->Frame2_2->Xiezi1,        m->Frame2_3->Jiaqiangbao1,
            m->Frame2_3->Jiaqiangbao2, m->Frame2_3->Xinshouzhuang, m->Frame2_3->Faxing,
            m->Frame2_3->Toubeibu,     m->Frame2_3->Shoujianbu,    m->Frame2_4->Tuijiaobu,
            m->Frame2_4->DuiyouA1,     m->Frame2_4->DuiyouA2,      m->Frame2_4->DuiyouB1,
            m->Frame2_4->DuiyouB2};
}

// At 1级, 11级 and 50级 this totals 273: 35 clothing items plus 238 in the other eleven lists. It is
// 303 at 16级 and 333 at 31级 and 45级.
int outfitItemCount(Main* m)
{
    int n = 0;
    for (DropDownList* list : outfitLists(m))
        n += list->listCount();
    return n;
}

} // namespace

// Each private slot is one test. A slot with a matching _data slot runs once per newRow and
// fetches that row's columns by name.
class TestBaseSettings : public QObject {
    Q_OBJECT
private slots:
    void positionStep_data();
    void positionStep();
    void positionAgainStartsOver();
    void levelStep_data();
    void levelStep();
    void specialReading_data();
    void specialReading();
    void heightPick_data();
    void heightPick();
    void trainingStep_data();
    void trainingStep();
    void vipStep_data();
    void vipStep();
    void optionListsByLevel_data();
    void optionListsByLevel();
    void optionTextsAsWritten();
    void secondPassAtAnotherLevel();
    void recordWithoutValues();
    void captionThatIsNoNumber();
};

// ---- Position ---------------------------------------------------------------

void TestBaseSettings::positionStep_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QStringList>("levels");
    // 02 minus 10 shows -8 with no padding, and 05 with no change is rewritten as 5. The captions
    // sum to -8+20+40+5+10+40+40+10+10+10+40+27 = 244.
    QTest::newRow("selectable C: minus sign, +0 rewrites 05")
        << "阿可" << "C" << "-8,20,40,5,10,40,40,10,10,10,40,27" << "244" << AllLevels;
    QTest::newRow("selectable PF: dots keep 02")
        << "阿可" << "PF" << "02,55,41,12,20,41,27,20,41,20,41,28" << "348" << UpperLevels;
    QTest::newRow("selectable G: the sum stays")
        << "阿可" << "G" << "22,10,10,25,40,10,10,40,20,40,10,-3" << "234" << FirstLevels;
    // F here, and G for 阿卫 below, leave the stored string untouched, padding included.
    QTest::newRow("selectable F: no row")
        << "阿可" << "F" << Stored << "234" << FirstLevels;
    // The guard's SG row adds 15 to each 40 and 3 to each 10. 05 plus 3 keeps two digits as 08,
    // unlike C's rewrite of 05 to 5.
    QTest::newRow("guard SG: 05 plus 3 shows 08")
        << "阿卫" << "SG" << "55,13,13,41,41,13,13,55,41,55,08,11" << "359" << UpperLevels;
    QTest::newRow("guard G: no row, zeros kept")
        << "阿卫" << "G" << "40,10,10,40,40,10,10,40,20,40,05,08" << "273" << FirstLevels;
    QTest::newRow("centre C: no row")
        << "阿中" << "C" << "10,20,40,20,10,40,40,10,10,10,40,40" << "290" << AllLevels;
    // clang-format on
}

void TestBaseSettings::positionStep()
{
    QFETCH(QString, name);
    QFETCH(QString, position);
    QFETCH(QString, values);
    QFETCH(QString, sum);
    QFETCH(QStringList, levels);
    // A new window per row, so no picks carry over between rows.
    BuildWindow w(Records);
    QVERIFY(w.isActive());
    QVERIFY(w.loadCharacter(name));
    QVERIFY(w.pick(w->Frame2->ZYe, position));

    // values() joins the twelve captions with commas in row order.
    QCOMPARE(w.values(), values);
    QCOMPARE(w->Frame4->Zonghe->caption(), sum);
    QVERIFY(valuesHidden(w.main()));
    QCOMPARE(w->Frame6->Tip->caption(), QStringLiteral("请选择等级。"));
    QCOMPARE(BuildWindow::items(w->Frame2->Dji), levels);
    // -1 means no item is selected yet, so the user must choose a level.
    QCOMPARE(w->Frame2->Dji->listIndex(), -1);
    QVERIFY(w->Frame2->Dji->isEnabled());
    QCOMPARE(focusName(), QStringLiteral("Dji"));
    // Height, training and VIP must be both disabled and empty until the level is chosen.
    for (DropDownList* later : {w->Frame2->Sgao, w->Frame2->Xlian, w->Frame2->Vip}) {
        QVERIFY(!later->isEnabled());
        QCOMPARE(later->listCount(), 0);
    }
    QCOMPARE(w->Frame2->ZYe->text(), position);
    QVERIFY(w->Frame2->ZYe->isEnabled());
    // The build stays on panel 1 until VIP is picked.
    QCOMPARE(w.panelOnShow(), 1);
}

// A new position after a level drops the level's amounts; repeating a
// position gives the same values, never the deltas twice.
void TestBaseSettings::positionAgainStartsOver()
{
    // 阿固 has a fixed height, so the 31级 pick shows the values at once without a height step.
    BuildWindow w(Records);
    QVERIFY(w.isActive());
    QVERIFY(w.loadCharacter("阿固"));
    QVERIFY(w.pick(w->Frame2->ZYe, "C"));
    QVERIFY(w.pick(w->Frame2->Dji, "31级"));
    QVERIFY(valuesShown(w.main()));

    // The second pass checks that picking PF again leaves the same result, with no offsets added
    // twice.
    for (int pass = 0; pass < 2; ++pass) {
        QVERIFY(w.pick(w->Frame2->ZYe, "PF"));
        // Equal to 阿可's PF row, since both records share the stored values. Nothing from 31级
        // remains.
        QCOMPARE(w.values(), QStringLiteral("02,55,41,12,20,41,27,20,41,20,41,28"));
        QCOMPARE(w->Frame4->Zonghe->caption(), QStringLiteral("348"));
        QVERIFY(valuesHidden(w.main()));
        QCOMPARE(BuildWindow::items(w->Frame2->Dji), UpperLevels);
        QCOMPARE(w->Frame2->Dji->listIndex(), -1);
        QVERIFY(w->Frame2->Dji->isEnabled());
        QCOMPARE(w->Frame2->Sgao->listCount(), 0);
        QCOMPARE(w->Frame2->Xlian->listCount(), 0);
        QVERIFY(!w->Frame2->Sgao->isEnabled());
        QVERIFY(!w->Frame2->Xlian->isEnabled());
    }
}

// ---- Level ------------------------------------------------------------------

// Position F then 11级 (F row: +4 +10 +4 +4 +4 +4 +4 +4 +10 +4 +4 +4). The
// nested height step pads before the level amounts, so 02 + 4 shows 6 and
// 05 + 4 shows 9 without a zero in every case.
void TestBaseSettings::levelStep_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("heights");
    QTest::addColumn<QString>("height");
    QTest::addColumn<bool>("heightOpen");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("focus");

    // Stored plus the F 11级 row, giving 234 + 60 = 294.
    const QString leveled = QStringLiteral("6,50,24,9,24,24,24,24,50,24,24,11");
    // The special record gets Sgao filled with 中等 and set, so the flow skips straight to Xlian.
    QTest::newRow("special record with settable height")
        << "阿特" << QStringList{"中等"} << "中等" << false << SpecialTip << true << leveled << "Xlian";
    QTest::newRow("settable height: waits for the height")
        << "阿可" << QStringList{"偏矮", "中等", "偏高"} << "" << true << HeightTip << false << leveled << "Sgao";
    // A fixed height appears as the single Sgao item, already chosen, with training next.
    QTest::newRow("fixed height") << "阿固" << QStringList{"175"} << "175" << false << "请选择训练。" << true << leveled
                                  << "Xlian";
    // 偏矮 applies through the nested step: 02+1 = 3, 07-1 = 6 padded to 06,
    // and then the level: 3+4 = 7, 06+4 = 10.
    QTest::newRow("fixed height 偏矮 through the nested step")
        << "阿矮" << QStringList{"偏矮"} << "偏矮" << false << "请选择训练。" << true
        << "7,50,24,9,25,23,23,25,51,24,23,10" << "Xlian";
    // clang-format on
}

void TestBaseSettings::levelStep()
{
    QFETCH(QString, name);
    QFETCH(QStringList, heights);
    QFETCH(QString, height);
    QFETCH(bool, heightOpen);
    QFETCH(QString, tip);
    QFETCH(bool, shown);
    QFETCH(QString, values);
    QFETCH(QString, focus);
    BuildWindow w(Records);
    QVERIFY(w.isActive());
    QVERIFY(w.loadCharacter(name));
    QVERIFY(w.pick(w->Frame2->ZYe, "F"));
    QVERIFY(w.pick(w->Frame2->Dji, "11级"));

    QCOMPARE(w.values(), values);
    // 294 in every row, because 偏矮 adds +1 to four captions and -1 to four others, which cancels
    // in the sum.
    QCOMPARE(w->Frame4->Zonghe->caption(), QStringLiteral("294"));
    // The ternary demands the complete state each way, not just the flag.
    QCOMPARE(shown ? valuesShown(w.main()) : valuesHidden(w.main()), true);
    QCOMPARE(BuildWindow::items(w->Frame2->Sgao), heights);
    QCOMPARE(w->Frame2->Sgao->text(), height);
    QCOMPARE(w->Frame2->Sgao->isEnabled(), heightOpen);
    // Exactly one of Sgao and Xlian is open: the height while it is still to be chosen, otherwise
    // training.
    QCOMPARE(w->Frame2->Xlian->isEnabled(), !heightOpen);
    // At 11级 only two training choices are offered. At 45级 all five appear.
    QCOMPARE(BuildWindow::items(w->Frame2->Xlian), (QStringList{"无训练", "训练Ⅰ"}));
    QCOMPARE(w->Frame2->Xlian->listIndex(), -1);
    QCOMPARE(w->Frame6->Tip->caption(), tip);
    QCOMPARE(focusName(), focus);
    QVERIFY(!w->Frame2->Dji->isEnabled());
    QCOMPARE(w->Frame2->Dji->text(), QStringLiteral("11级"));
    QVERIFY(!w->Frame2->Vip->isEnabled());
    QCOMPARE(w->Frame2->Vip->listCount(), 0);
}

// 特殊 is special when it reads as the number 1, whatever the height.
void TestBaseSettings::specialReading_data()
{
    // clang-format off
    QTest::addColumn<QString>("special");
    QTest::addColumn<bool>("isSpecial");
    QTest::newRow("1") << "1" << true;
    QTest::newRow("01") << "01" << true;
    QTest::newRow("1.0") << "1.0" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("2") << "2" << false;
    QTest::newRow("not a number") << "是" << false;
    QTest::newRow("no key") << "" << false;
    // clang-format on
}

void TestBaseSettings::specialReading()
{
    QFETCH(QString, special);
    QFETCH(bool, isSpecial);
    // A one-record window, so only the 特殊 text varies between rows.
    BuildWindow w({{"阿特", "可选择", "可设置", special, Stored}});
    QVERIFY(w.isActive());
    QVERIFY(w.loadCharacter("阿特"));
    QVERIFY(w.pick(w->Frame2->ZYe, "C"));
    QVERIFY(w.pick(w->Frame2->Dji, "1级"));
    // "01" and "1.0" count as special like "1". Text, "0", "2" or an empty entry fall back to the
    // three heights.
    const QStringList heights = isSpecial ? QStringList{"中等"} : QStringList{"偏矮", "中等", "偏高"};
    QCOMPARE(BuildWindow::items(w->Frame2->Sgao), heights);
    QCOMPARE(w->Frame6->Tip->caption(), isSpecial ? SpecialTip : HeightTip);
    // A special record shows its values after the level pick. Otherwise they wait for the height.
    QCOMPARE(w.main()->AbilitiesShown, isSpecial);
}

// ---- Height -----------------------------------------------------------------

// After F and 11级 the hidden captions are 6,50,24,9,...; the user's height
// pick pads them after the level amounts.
void TestBaseSettings::heightPick_data()
{
    // clang-format off
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("values");
    // 中等 adds nothing but pads 6 and 9 to 06 and 09. 偏矮 is +1 on the 1st, 5th, 8th and 9th
    // captions and -1 on the 6th, 7th, 11th and 12th; 偏高 is the reverse. Here 偏矮's 7 shows as 07
    // while 偏高's 5 shows unpadded.
    QTest::newRow("中等: padded only") << "中等" << "06,50,24,09,24,24,24,24,50,24,24,11";
    QTest::newRow("偏矮: 6+1 padded to 07") << "偏矮" << "07,50,24,09,25,23,23,25,51,24,23,10";
    QTest::newRow("偏高: 6-1 shows 5") << "偏高" << "5,50,24,09,23,25,25,23,49,24,25,12";
    // clang-format on
}

void TestBaseSettings::heightPick()
{
    QFETCH(QString, height);
    QFETCH(QString, values);
    BuildWindow w(Records);
    QVERIFY(w.isActive());
    QVERIFY(w.loadCharacter("阿可"));
    QVERIFY(w.pick(w->Frame2->ZYe, "F"));
    QVERIFY(w.pick(w->Frame2->Dji, "11级"));
    QVERIFY(w.pick(w->Frame2->Sgao, height));

    QCOMPARE(w.values(), values);
    // The height offsets cancel, so the sum stays 294.
    QCOMPARE(w->Frame4->Zonghe->caption(), QStringLiteral("294"));
    QVERIFY(valuesShown(w.main()));
    // Sgao closes after the pick, and training becomes the only open list.
    QVERIFY(!w->Frame2->Sgao->isEnabled());
    QCOMPARE(w->Frame2->Sgao->text(), height);
    QVERIFY(w->Frame2->Xlian->isEnabled());
    QCOMPARE(BuildWindow::items(w->Frame2->Xlian), (QStringList{"无训练", "训练Ⅰ"}));
    QCOMPARE(focusName(), QStringLiteral("Xlian"));
    QCOMPARE(w->Frame6->Tip->caption(), QStringLiteral("请选择训练。"));
}

// ---- Training ---------------------------------------------------------------

// C then 45级 on the fixed-height record: 2,40,80,25,20,80,80,20,20,20,80,67 (534).
void TestBaseSettings::trainingStep_data()
{
    // clang-format off
    QTest::addColumn<QString>("training");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("sum");
    // 训练Ⅰ, Ⅲ and Ⅳ add 1, 3 and 4 to all twelve (534 + 12, + 36, + 48). 训练Ⅱ adds 2 to the first
    // seven and 1 to the last five (534 + 14 + 5 = 553).
    QTest::newRow("无训练") << "无训练" << "2,40,80,25,20,80,80,20,20,20,80,67" << "534";
    QTest::newRow("训练Ⅰ") << "训练Ⅰ" << "3,41,81,26,21,81,81,21,21,21,81,68" << "546";
    QTest::newRow("训练Ⅱ: +2 on seven, +1 on five") << "训练Ⅱ" << "4,42,82,27,22,82,82,21,21,21,81,68" << "553";
    QTest::newRow("训练Ⅲ") << "训练Ⅲ" << "5,43,83,28,23,83,83,23,23,23,83,70" << "570";
    QTest::newRow("训练Ⅳ: 6 without a zero") << "训练Ⅳ" << "6,44,84,29,24,84,84,24,24,24,84,71" << "582";
    // clang-format on
}

void TestBaseSettings::trainingStep()
{
    QFETCH(QString, training);
    QFETCH(QString, values);
    QFETCH(QString, sum);
    BuildWindow w(Records);
    QVERIFY(w.isActive());
    QVERIFY(w.loadCharacter("阿固"));
    QVERIFY(w.pick(w->Frame2->ZYe, "C"));
    QVERIFY(w.pick(w->Frame2->Dji, "45级"));
    // 45级 offers all five training levels, so 阿固 can try each row.
    QCOMPARE(BuildWindow::items(w->Frame2->Xlian),
             (QStringList{"无训练", "训练Ⅰ", "训练Ⅱ", "训练Ⅲ", "训练Ⅳ"}));
    QVERIFY(w.pick(w->Frame2->Xlian, training));

    QCOMPARE(w.values(), values);
    QCOMPARE(w->Frame4->Zonghe->caption(), sum);
    QVERIFY(!w->Frame2->Xlian->isEnabled());
    QCOMPARE(w->Frame2->Xlian->text(), training);
    QCOMPARE(BuildWindow::items(w->Frame2->Vip), (QStringList{"无VIP", "VIP"}));
    QCOMPARE(w->Frame2->Vip->listIndex(), -1);
    QVERIFY(w->Frame2->Vip->isEnabled());
    QCOMPARE(focusName(), QStringLiteral("Vip"));
    QCOMPARE(w->Frame6->Tip->caption(), QStringLiteral("请选择VIP。"));
    // Still panel 1, since the move to panel 2 waits for the VIP pick.
    QCOMPARE(w.panelOnShow(), 1);
}

// ---- VIP --------------------------------------------------------------------

// F, 11级, 中等, 无训练: 06,50,24,09,24,24,24,24,50,24,24,11 (294).
void TestBaseSettings::vipStep_data()
{
    // clang-format off
    QTest::addColumn<QString>("vip");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("sum");
    // VIP adds 2 to every caption: 06 + 2 shows 8, and 294 + 24 = 318. 无VIP keeps the padded
    // captions exactly.
    QTest::newRow("VIP: +2 each, zeros dropped") << "VIP" << "8,52,26,11,26,26,26,26,52,26,26,13" << "318";
    QTest::newRow("无VIP: values as they were") << "无VIP" << "06,50,24,09,24,24,24,24,50,24,24,11" << "294";
    // clang-format on
}

void TestBaseSettings::vipStep()
{
    QFETCH(QString, vip);
    QFETCH(QString, values);
    QFETCH(QString, sum);
    BuildWindow w(Records);
    QVERIFY(w.isActive());
    QVERIFY(w.loadCharacter("阿可"));
    QVERIFY(w.pick(w->Frame2->ZYe, "F"));
    QVERIFY(w.pick(w->Frame2->Dji, "11级"));
    // 阿可 has a settable height, so Sgao must be picked before training.
    QVERIFY(w.pick(w->Frame2->Sgao, "中等"));
    QVERIFY(w.pick(w->Frame2->Xlian, "无训练"));
    QVERIFY(w.pick(w->Frame2->Vip, vip));

    QCOMPARE(w.values(), values);
    QCOMPARE(w->Frame4->Zonghe->caption(), sum);
    QVERIFY(valuesShown(w.main()));
    // After the VIP step no ability value label may keep the tag "1".
    for (Label* label : w->Frame4->AbilityValueLabels)
        QVERIFY2(label->tag() != QStringLiteral("1"), qPrintable(label->objectName()));
    QVERIFY(!w->Frame2->Vip->isEnabled());
    QCOMPARE(w->Frame2->Vip->text(), vip);
    QCOMPARE(w->Frame6->Tip->caption(), VipTip);
    // The VIP pick switches to panel 2 and hands focus to its first outfit list.
    QCOMPARE(w.panelOnShow(), 2);
    QVERIFY(w->Frame2_2->Youxie1->isEnabled());
    QCOMPARE(focusName(), QStringLiteral("Youxie1"));
    QVERIFY(w->Frame2->ZYe->isEnabled());

    // 273 is the 11级 total: base clothing lists plus the fixed other lists.
    QCOMPARE(outfitItemCount(w.main()), 273);
    // Every outfit list starts unselected, and only Youxie1 is open for the first choice.
    for (DropDownList* list : outfitLists(w.main())) {
        QCOMPARE(list->listIndex(), -1);
        if (list != w->Frame2_2->Youxie1)
            QVERIFY2(!list->isEnabled(), qPrintable(list->objectName()));
    }
    // Jiaqiangbao2 is filled with its five items yet stays hidden.
    QVERIFY(!w->Frame2_3->Jiaqiangbao2->isVisible());
    // The second lists are not filled by this step and stay empty.
    for (DropDownList* second :
         {w->Frame2_2->Youxie2, w->Frame2_2->Shangyi2, w->Frame2_2->Xiayi2, w->Frame2_2->Xiezi2})
        QCOMPARE(second->listCount(), 0);
}

// ---- Outfit option lists ----------------------------------------------------

// Counts of the five clothing lists and their last items by level; the
// lists of panels ㈢ and ㈣ are the same at every level.
void TestBaseSettings::optionListsByLevel_data()
{
    // clang-format off
    QTest::addColumn<QString>("level");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QStringList>("lastItems");
    QTest::addColumn<int>("total");
    // Counts and last items of Youxie1, Wuxie, Shangyi1, Xiayi1 and Xiezi1, in that order.
    const QList<int> base{10, 10, 5, 6, 4};
    const QStringList baseLast{"近投+7", "近投+7", "近投+5", "抢断+5", "对抗+5"};
    const QList<int> tier1{19, 19, 9, 11, 7};
    const QStringList tier1Last{"近投+9", "近投+9", "近投+7", "抢断+7", "对抗+7"};
    const QList<int> tier2{28, 28, 13, 16, 10};
    const QStringList tier2Last{"近投+11", "近投+11", "近投+9", "抢断+9", "对抗+9"};
    QTest::newRow("1级") << "1级" << base << baseLast << 273;
    QTest::newRow("11级") << "11级" << base << baseLast << 273;
    QTest::newRow("16级") << "16级" << tier1 << tier1Last << 303;
    QTest::newRow("31级") << "31级" << tier2 << tier2Last << 333;
    QTest::newRow("45级") << "45级" << tier2 << tier2Last << 333;
    // 50级 matches no tier and falls back to the base counts.
    QTest::newRow("50级 names no tier") << "50级" << base << baseLast << 273;
    // clang-format on
}

void TestBaseSettings::optionListsByLevel()
{
    QFETCH(QString, level);
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, lastItems);
    QFETCH(int, total);
    BuildWindow w(Records);
    QVERIFY(w.isActive());
    // 阿固's fixed height lets the flow skip Sgao and pick training right after the level.
    QVERIFY(w.loadCharacter("阿固"));
    QVERIFY(w.pick(w->Frame2->ZYe, "C"));
    QVERIFY(w.pick(w->Frame2->Dji, level));
    QVERIFY(w.pick(w->Frame2->Xlian, "无训练"));
    QVERIFY(w.pick(w->Frame2->Vip, "VIP"));

    QCOMPARE(outfitItemCount(w.main()), total);
    const QList<DropDownList*> clothing{w->Frame2_2->Youxie1, w->Frame2_2->Wuxie, w->Frame2_2->Shangyi1,
                                        w->Frame2_2->Xiayi1, w->Frame2_2->Xiezi1};
    for (int i = 0; i < clothing.size(); ++i) {
        QCOMPARE(clothing[i]->listCount(), counts[i]);
        // Every clothing list begins with 不选择, whatever the level.
        QCOMPARE(clothing[i]->itemText(0), QStringLiteral("不选择"));
        QCOMPARE(clothing[i]->itemText(clothing[i]->listCount() - 1), lastItems[i]);
    }
    const QList<DropDownList*> others{
        w->Frame2_3->Jiaqiangbao1, w->Frame2_3->Jiaqiangbao2, w->Frame2_3->Xinshouzhuang,
        w->Frame2_3->Faxing,       w->Frame2_3->Toubeibu,     w->Frame2_3->Shoujianbu,
        w->Frame2_4->Tuijiaobu,    w->Frame2_4->DuiyouA1,     w->Frame2_4->DuiyouA2,
        w->Frame2_4->DuiyouB1,     w->Frame2_4->DuiyouB2};
    // These sum to 238 at every level, which added to the clothing counts gives the totals above.
    const QList<int> otherCounts{5, 5, 4, 49, 49, 37, 37, 13, 13, 13, 13};
    for (int i = 0; i < others.size(); ++i)
        QCOMPARE(others[i]->listCount(), otherCounts[i]);
}

// Lists written out in full, at 31级.
void TestBaseSettings::optionTextsAsWritten()
{
    BuildWindow w(Records);
    QVERIFY(w.isActive());
    QVERIFY(w.loadCharacter("阿固"));
    // PG with 31级 and 训练Ⅲ. Only the list texts are checked here, not the captions.
    QVERIFY(w.pick(w->Frame2->ZYe, "PG"));
    QVERIFY(w.pick(w->Frame2->Dji, "31级"));
    QVERIFY(w.pick(w->Frame2->Xlian, "训练Ⅲ"));
    QVERIFY(w.pick(w->Frame2->Vip, "无VIP"));

    // 28 items: 不选择 and then nine names at +7, +9 and +11, matching the tier2 count.
    const QStringList sets{"不选择",  "传球+7",  "运球+7",  "篮板+7",  "盖帽+7",  "抢断+7",  "中投+7",
                           "三分+7",  "灌篮+7",  "近投+7",  "传球+9",  "运球+9",  "篮板+9",  "盖帽+9",
                           "抢断+9",  "中投+9",  "三分+9",  "灌篮+9",  "近投+9",  "传球+11", "运球+11",
                           "篮板+11", "盖帽+11", "抢断+11", "中投+11", "三分+11", "灌篮+11", "近投+11"};
    QCOMPARE(BuildWindow::items(w->Frame2_2->Youxie1), sets);
    QCOMPARE(BuildWindow::items(w->Frame2_2->Wuxie), sets);
    QCOMPARE(BuildWindow::items(w->Frame2_2->Shangyi1),
             (QStringList{"不选择", "中投+5", "三分+5", "灌篮+5", "近投+5", "中投+7", "三分+7", "灌篮+7",
                          "近投+7", "中投+9", "三分+9", "灌篮+9", "近投+9"}));
    QCOMPARE(BuildWindow::items(w->Frame2_3->Jiaqiangbao1),
             (QStringList{"不选择", "中投+2", "三分+2", "灌篮+2", "近投+2"}));
    QCOMPARE(BuildWindow::items(w->Frame2_3->Jiaqiangbao2),
             (QStringList{"传球+2", "运球+2", "篮板+2", "盖帽+2", "抢断+2"}));
    QCOMPARE(BuildWindow::items(w->Frame2_3->Xinshouzhuang),
             (QStringList{"不选择", "跑动+3", "弹跳+3", "对抗+3"}));

    // The twelve names in caption order. amounts repeats them at +1, +2 and +3 for 36 items.
    const QStringList names{"跑动", "弹跳", "对抗", "传球", "运球", "篮板",
                            "盖帽", "抢断", "中投", "三分", "灌篮", "近投"};
    QStringList horns{"不选择"};
    QStringList heads{"不选择"};
    QStringList amounts;
    for (const QString& n : names) {
        horns << n + "角";
        heads << n + "龙头";
    }
    for (const QString& plus : {QStringLiteral("+1"), QStringLiteral("+2"), QStringLiteral("+3")})
        for (const QString& n : names)
            amounts << n + plus;
    // 1 + 12 + 36 = 49 items, as in the count table. Faxing's 龙头 list is built the same way.
    QCOMPARE(BuildWindow::items(w->Frame2_3->Toubeibu), horns + amounts);
    QCOMPARE(BuildWindow::items(w->Frame2_3->Faxing), heads + amounts);
    QCOMPARE(BuildWindow::items(w->Frame2_3->Shoujianbu), QStringList{"不选择"} + amounts);
    QCOMPARE(BuildWindow::items(w->Frame2_4->Tuijiaobu), QStringList{"不选择"} + amounts);
    // The 队友 lists hold only the 不选择-led names with 角 or 龙头, 13 items each.
    QCOMPARE(BuildWindow::items(w->Frame2_4->DuiyouA1), horns);
    QCOMPARE(BuildWindow::items(w->Frame2_4->DuiyouB1), horns);
    QCOMPARE(BuildWindow::items(w->Frame2_4->DuiyouA2), heads);
    QCOMPARE(BuildWindow::items(w->Frame2_4->DuiyouB2), heads);
}

// A new pass (here after picking the character again) starts from emptied
// lists; the pass at another level leaves only that level's items, nothing
// doubled.
void TestBaseSettings::secondPassAtAnotherLevel()
{
    BuildWindow w(Records);
    QVERIFY(w.isActive());
    QVERIFY(w.loadCharacter("阿固"));
    QVERIFY(w.pick(w->Frame2->ZYe, "C"));
    QVERIFY(w.pick(w->Frame2->Dji, "31级"));
    QVERIFY(w.pick(w->Frame2->Xlian, "无训练"));
    QVERIFY(w.pick(w->Frame2->Vip, "VIP"));
    // 333 at 31级 before the character is loaded again.
    QCOMPARE(outfitItemCount(w.main()), 333);

    // Loading again goes back to panel 1 and empties all sixteen outfit lists.
    QVERIFY(w.loadCharacter("阿固"));
    QCOMPARE(w.panelOnShow(), 1);
    QCOMPARE(outfitItemCount(w.main()), 0);
    QVERIFY(w.pick(w->Frame2->ZYe, "C"));
    QVERIFY(w.pick(w->Frame2->Dji, "1级"));
    QVERIFY(w.pick(w->Frame2->Xlian, "训练Ⅰ"));
    QVERIFY(w.pick(w->Frame2->Vip, "VIP"));
    // Exactly the 1级 total. Nothing from the 31级 pass survives, and nothing is added twice.
    QCOMPARE(outfitItemCount(w.main()), 273);
    QCOMPARE(w->Frame2_2->Youxie1->listCount(), 10);
    QCOMPARE(w->Frame2_2->Youxie1->itemText(9), QStringLiteral("近投+7"));
    QCOMPARE(w.panelOnShow(), 2);
}

// ---- Captions that are not numbers --------------------------------------------

// A name without ability values: every step goes through, the captions stay
// empty and count 0, and the build reaches panel ㈡.
void TestBaseSettings::recordWithoutValues()
{
    BuildWindow w(Records);
    QVERIFY(w.isActive());
    QVERIFY(w.loadCharacter("阿空"));
    QVERIFY(w.pick(w->Frame2->ZYe, "C"));
    // Twelve empty captions joined by eleven commas, which sum to 0.
    QCOMPARE(w.values(), QStringLiteral(",,,,,,,,,,,"));
    QCOMPARE(w->Frame4->Zonghe->caption(), QStringLiteral("0"));
    QVERIFY(w.pick(w->Frame2->Dji, "45级"));
    // 阿空's height is settable, so Sgao needs a pick here.
    QVERIFY(w.pick(w->Frame2->Sgao, "偏矮"));
    QVERIFY(w.pick(w->Frame2->Xlian, "训练Ⅳ"));
    QVERIFY(w.pick(w->Frame2->Vip, "VIP"));
    QCOMPARE(w.values(), QStringLiteral(",,,,,,,,,,,"));
    QCOMPARE(w->Frame4->Zonghe->caption(), QStringLiteral("0"));
    QCOMPARE(w.panelOnShow(), 2);
    // 333 because 45级 fills the tier2 lists even without values.
    QCOMPARE(outfitItemCount(w.main()), 333);
}

// One caption that is no number stays as it is through every step and counts
// 0; the others are worked as usual (F, 11级, 175, 训练Ⅰ, VIP).
void TestBaseSettings::captionThatIsNoNumber()
{
    BuildWindow w(Records);
    QVERIFY(w.isActive());
    QVERIFY(w.loadCharacter("阿字"));
    QVERIFY(w.pick(w->Frame2->ZYe, "F"));
    QVERIFY(w.pick(w->Frame2->Dji, "11级"));
    // abc stands where 02 + 4 would give 6. The other captions follow the F 11级 row.
    QCOMPARE(w.values(), QStringLiteral("abc,50,24,9,24,24,24,24,50,24,24,11"));
    QVERIFY(w.pick(w->Frame2->Xlian, "训练Ⅰ"));
    QVERIFY(w.pick(w->Frame2->Vip, "VIP"));
    // 175 is fixed, so no height pick is made. 训练Ⅰ's +1 and VIP's +2 add 3 to each number caption:
    // 50 to 53, 11 to 14.
    QCOMPARE(w.values(), QStringLiteral("abc,53,27,12,27,27,27,27,53,27,27,14"));
    // The eleven number captions sum to 288 after 11级, plus 11 × 3 = 321. abc counts 0.
    QCOMPARE(w->Frame4->Zonghe->caption(), QStringLiteral("321"));
    QCOMPARE(w.panelOnShow(), 2);
}

// Creates the application object and runs every private slot. The moc include is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestBaseSettings)
#include "tst_basesettings.moc"
