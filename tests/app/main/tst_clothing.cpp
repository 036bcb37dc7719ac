/*
 * Drives panel ㈡ of a real main window through OutfitWindow, picking clothing as a user does. Each
 * test starts the wizard at a level, picks texts in the drop-down lists and reads back the open
 * and focused list, the panel on show, the result texts, the value captions, their tags and their
 * colours. init gives every test a fresh DialogRecorder and OutfitWindow, and cleanup destroys the
 * window before the recorder and then checks that no form stays loaded. The walk rows hand whole
 * pick sequences to OutfitWindow::walk. Each other test pins one rule, such as list contents by
 * level, steps that must not run, a nested step or a caption that is no number.
 */
#include "OutfitWindow.h"

#include "tests/support/Pointer.h"

#include <QSignalSpy>

using L = OutfitList;

namespace {

const QString ClothingDone = QStringLiteral("Youxie=不选择;Shangyi=不选择;Xiayi=不选择;Xiezi=不选择");

} // namespace

// Panel ㈡ of a real main window: the clothing sets and the single garments,
// picked one by one as a user picks them.
class TestClothing : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void clothingWalks_data();
    void clothingWalks();
    void fillingAndEmptyingRunNoStep();
    void nestedStepRunsAtOnce();
    void setSecondListByLevel_data();
    void setSecondListByLevel();
    void shoesByLevel_data();
    void shoesByLevel();
    void garmentSecondLists_data();
    void garmentSecondLists();
    void captionThatIsNoNumberStaysAsItIs();
    void panelCycleInTheMiddleOfTheWizard();

private:
    // Made before the window in init and destroyed after it in cleanup, so the recorder exists for
    // the window's whole life.
    std::unique_ptr<OutfitWindow> m_window;
    std::unique_ptr<DialogRecorder> m_dialogs;
    // Youxie1 "不选择" and Wuxie "不选择": the top row is open.
    void toTheGarments();
};

// No wizard is started here; each test calls startWizard with its own level, and one test also
// passes its own captions.
void TestClothing::init()
{
    m_dialogs = std::make_unique<DialogRecorder>();
    m_window = std::make_unique<OutfitWindow>();
}

// The window goes first, so the registry count taken afterwards shows whether any form it loaded
// outlived it.
void TestClothing::cleanup()
{
    m_window.reset();
    m_dialogs.reset();
    QCOMPARE(FormRegistry::loaded().size(), 0);
}

void TestClothing::toTheGarments()
{
    QVERIFY(m_window->pick(L::Youxie1, QStringLiteral("不选择")));
    QVERIFY(m_window->pick(L::Wuxie, QStringLiteral("不选择")));
    // With both set lists answered "不选择", no set covers the garments, so the top's first list is
    // the one left open.
    QCOMPARE(m_window->open(), QStringLiteral("Shangyi1"));
}

// Each row is a level and a Walk. As the entries read, each one names the list, the text picked,
// the value captions that pick changes, the result text after it, the list then open and the panel
// then on show. D marks the step that brings up the decoration prompt.
void TestClothing::clothingWalks_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<Walk>("picks");
    const auto D = TipAfter::Decoration;
    const QString two = QStringLiteral("Frame2_2");
    const QString three = QStringLiteral("Frame2_3");

    // A set changes no value on its first pick and writes no result. Only the second pick adds
    // both bonuses and ends panel ㈡ at once. It joins the two texts with no space ("中投+11弹跳+10"),
    // unlike a garment's "跑动+7 弹跳+2".
    QTest::newRow("set with shoes +11, then its +10")
        << QStringLiteral("31级")
        << Walk{
               {L::Youxie1, "中投+11", "", "", "Youxie2", two},
               {L::Youxie2, "弹跳+10", "Zhongtou=71,Tantiao=109",
                "Youxie=中投+11弹跳+10;Shangyi=不选择;Xiayi=不选择;Xiezi=不选择", "Jiaqiangbao1", three, D},
           };
    QTest::newRow("set with shoes +7, then its +6")
        << QStringLiteral("1级")
        << Walk{
               {L::Youxie1, "传球+7", "", "", "Youxie2", two},
               {L::Youxie2, "跑动+6", "Chuanqiu=13,Paodong=14",
                "Youxie=传球+7跑动+6;Shangyi=不选择;Xiayi=不选择;Xiezi=不选择", "Jiaqiangbao1", three, D},
           };
    // Wuxie's pick writes "不选择" for both the top and the bottom, so only the shoes are left. Their
    // +7 pick opens a second list, and both values change on the "弹跳+2".
    QTest::newRow("set without shoes, then shoes with a second attribute")
        << QStringLiteral("16级")
        << Walk{
               {L::Youxie1, "不选择", "", "Youxie=不选择", "Wuxie", two},
               {L::Wuxie, "篮板+9", "Lanban=61", "Youxie=不选择;Shangyi=不选择;Xiayi=不选择", "Xiezi1", two},
               {L::Xiezi1, "跑动+7", "", "Youxie=不选择;Shangyi=不选择;Xiayi=不选择", "Xiezi2", two},
               {L::Xiezi2, "弹跳+2", "Paodong=15,Tantiao=101",
                "Youxie=不选择;Shangyi=不选择;Xiayi=不选择;Xiezi=跑动+7 弹跳+2", "Jiaqiangbao1", three, D},
           };
    // Shoes of +5 have no second list: the one pick writes "对抗+5", changes Duikang and moves on to
    // panel ㈢.
    QTest::newRow("set without shoes, then +5 shoes")
        << QStringLiteral("11级")
        << Walk{
               {L::Youxie1, "不选择", "", "Youxie=不选择", "Wuxie", two},
               {L::Wuxie, "传球+7", "Chuanqiu=13", "Youxie=不选择;Shangyi=不选择;Xiayi=不选择", "Xiezi1",
                two},
               {L::Xiezi1, "对抗+5", "Duikang=50", "Youxie=不选择;Shangyi=不选择;Xiayi=不选择;Xiezi=对抗+5",
                "Jiaqiangbao1", three, D},
           };
    // Each garment takes two picks, and its two values change together on the second one; Lanban
    // and Qiangduan, for example, change only on "抢断+3".
    QTest::newRow("three garments, each with a second attribute")
        << QStringLiteral("45级")
        << Walk{
               {L::Youxie1, "不选择", "", "Youxie=不选择", "Wuxie", two},
               {L::Wuxie, "不选择", "", "Youxie=不选择", "Shangyi1", two},
               {L::Shangyi1, "中投+7", "", "Youxie=不选择", "Shangyi2", two},
               {L::Shangyi2, "近投+2", "Zhongtou=67,Jintou=11", "Youxie=不选择;Shangyi=中投+7 近投+2",
                "Xiayi1", two},
               {L::Xiayi1, "篮板+9", "", "Youxie=不选择;Shangyi=中投+7 近投+2", "Xiayi2", two},
               {L::Xiayi2, "抢断+3", "Lanban=61,Qiangduan=80",
                "Youxie=不选择;Shangyi=中投+7 近投+2;Xiayi=篮板+9 抢断+3", "Xiezi1", two},
               {L::Xiezi1, "跑动+9", "", "Youxie=不选择;Shangyi=中投+7 近投+2;Xiayi=篮板+9 抢断+3", "Xiezi2",
                two},
               {L::Xiezi2, "弹跳+3", "Paodong=17,Tantiao=102",
                "Youxie=不选择;Shangyi=中投+7 近投+2;Xiayi=篮板+9 抢断+3;Xiezi=跑动+9 弹跳+3", "Jiaqiangbao1",
                three, D},
           };
    // A +5 top skips its second list and changes Jintou at once; "不选择" then closes the bottom row
    // and the shoes row one by one.
    QTest::newRow("a +5 top, nothing else")
        << QStringLiteral("1级")
        << Walk{
               {L::Youxie1, "不选择", "", "Youxie=不选择", "Wuxie", two},
               {L::Wuxie, "不选择", "", "Youxie=不选择", "Shangyi1", two},
               {L::Shangyi1, "近投+5", "Jintou=14", "Youxie=不选择;Shangyi=近投+5", "Xiayi1", two},
               {L::Xiayi1, "不选择", "", "Youxie=不选择;Shangyi=近投+5;Xiayi=不选择", "Xiezi1", two},
               {L::Xiezi1, "不选择", "", "Youxie=不选择;Shangyi=近投+5;Xiayi=不选择;Xiezi=不选择",
                "Jiaqiangbao1", three, D},
           };
}

// The wizard is started at the row's level before the walk, since the list contents depend on the
// level.
void TestClothing::clothingWalks()
{
    QFETCH(QString, level);
    QFETCH(Walk, picks);
    m_window->startWizard(level);
    m_window->walk(picks, *m_dialogs);
}

// Filling the lists raises no step, and neither does emptying them.
void TestClothing::fillingAndEmptyingRunNoStep()
{
    // The opening state: Youxie1 open and focused, no result, only panel ㈡ on show and the
    // clothing prompt.
    m_window->startWizard(u"45级");
    QCOMPARE(m_window->open(), QStringLiteral("Youxie1"));
    QCOMPARE(m_window->focus(), QStringLiteral("Youxie1"));
    QCOMPARE(m_window->results(), QString());
    QCOMPARE(m_window->panels(), QStringLiteral("Frame2_2"));
    QCOMPARE(m_window->main->Frame6->Tip->caption(), OutfitTexts::clothingPrompt());
    // Every list starts with no text, so filling them at the start selected nothing and ran no
    // step.
    for (int i = 0; i < OutfitListCount; ++i) {
        const DropDownList* l = m_window->list(static_cast<L>(i));
        QVERIFY2(l->text().isEmpty(), OutfitListName(static_cast<L>(i)));
    }
    QCOMPARE(m_window->list(L::Youxie1)->listCount(), 28);
    // No blink runs before the first bonus.
    QVERIFY(!m_window->main->Timer4->isEnabled());

    // One pick is made first, so there is a later list open and a set of captions to compare
    // against after the clearing.
    QVERIFY(m_window->pick(L::Youxie1, QStringLiteral("中投+9")));
    QCOMPARE(m_window->open(), QStringLiteral("Youxie2"));
    const QString captions = m_window->captions();
    // Clearing every list must run no step: the open list, the results, the captions and the tags
    // must all stay as the pick left them.
    for (int i = 0; i < OutfitListCount; ++i)
        m_window->list(static_cast<L>(i))->clear();
    QCOMPARE(m_window->open(), QStringLiteral("Youxie2"));
    QCOMPARE(m_window->results(), QString());
    QCOMPARE(m_window->panels(), QStringLiteral("Frame2_2"));
    QCOMPARE(m_window->captions(), captions);
    QCOMPARE(m_window->tagged(), QString());
    // The list that its own pick hid stays hidden after being emptied.
    QVERIFY(m_window->list(L::Youxie1)->isHidden());
}

// Youxie2's step assigns "不选择" to Wuxie, whose step runs at once, while
// panel ㈡ is still on show, and starts no blink of its own.
void TestClothing::nestedStepRunsAtOnce()
{
    m_window->startWizard(u"31级");
    QVERIFY(m_window->pick(L::Youxie1, QStringLiteral("三分+9")));
    QStringList seen;
    // Records the state seen from inside Wuxie's Click handler, which runs while Youxie2's step
    // assigns "不选择" to Wuxie. The main window is the context object, so the connection ends with
    // it.
    connect(m_window->list(L::Wuxie), &DropDownList::Click, m_window->main, [&] {
        seen << QStringLiteral("Wuxie %1, Youxie %2, panel ㈡ %3, Shangyi1 %4")
                    .arg(QLatin1String(m_window->list(L::Wuxie)->isEnabled() ? "enabled" : "disabled"),
                         m_window->result(OutfitResultLabel::Youxie)->caption(),
                         QLatin1String(m_window->main->Frame2_2->isHidden() ? "hidden" : "shown"),
                         QLatin1String(m_window->list(L::Shangyi1)->isEnabled() ? "enabled" : "disabled"));
    });
    QSignalSpy blinkStarts(m_window->main->Timer5, &Timer::Elapsed);

    QVERIFY(m_window->pick(L::Youxie2, QStringLiteral("对抗+8")));
    // A single entry shows that Wuxie's step ran once. It ran after Youxie's result was written
    // and before panel ㈡ was left.
    QCOMPARE(seen, QStringList{QStringLiteral(
                       "Wuxie disabled, Youxie 三分+9对抗+8, panel ㈡ shown, Shangyi1 enabled")});
    QCOMPARE(m_window->list(L::Wuxie)->text(), QStringLiteral("不选择"));
    QVERIFY(!m_window->list(L::Wuxie)->isHidden());
    // Enabled by the nested step, then hidden by the set: out of reach.
    QVERIFY(m_window->list(L::Shangyi1)->isEnabled());
    QVERIFY(m_window->list(L::Shangyi1)->isHidden());
    QCOMPARE(m_window->open(), QStringLiteral("Jiaqiangbao1"));
    QCOMPARE(m_window->focus(), QStringLiteral("Jiaqiangbao1"));
    // Only the two attributes of the set are tagged, 三分 from the first pick and 对抗 from the
    // second; Wuxie's "不选择" adds no tag.
    QCOMPARE(m_window->tagged(), QStringLiteral("Duikang,Sanfen"));
}

// The set's second list goes by the last character of its pick; the last
// item of Youxie1 is the highest amount the level offers.
void TestClothing::setSecondListByLevel_data()
{
    // Each row gives a level, the last item of Youxie1 at that level, and the items Youxie2 must
    // hold after that item is picked.
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("lastSet");
    QTest::addColumn<QStringList>("second");
    // Each second list offers one less than the set's first amount: +7 gives +6, +9 gives +8 and
    // +11 gives +10.
    const QStringList six{"跑动+6", "弹跳+6", "对抗+6"};
    const QStringList eight{"跑动+8", "弹跳+8", "对抗+8"};
    const QStringList ten{"跑动+10", "弹跳+10", "对抗+10"};
    QTest::newRow("1级") << "1级"
                         << "近投+7" << six;
    QTest::newRow("11级") << "11级"
                          << "近投+7" << six;
    QTest::newRow("16级") << "16级"
                          << "近投+9" << eight;
    QTest::newRow("31级") << "31级"
                          << "近投+11" << ten;
    QTest::newRow("45级") << "45级"
                          << "近投+11" << ten;
    // 50级 offers the same sets as 1级 and 11级, not those of 45级.
    QTest::newRow("50级") << "50级"
                          << "近投+7" << six;
}

void TestClothing::setSecondListByLevel()
{
    QFETCH(QString, level);
    QFETCH(QString, lastSet);
    QFETCH(QStringList, second);
    m_window->startWizard(level);
    DropDownList* set = m_window->list(L::Youxie1);
    // The item is checked before it is picked, so the row fails if the level's list ends on
    // another item.
    QCOMPARE(set->itemText(set->listCount() - 1), lastSet);
    QVERIFY(m_window->pick(L::Youxie1, lastSet));
    DropDownList* youxie2 = m_window->list(L::Youxie2);
    QStringList items;
    for (int i = 0; i < youxie2->listCount(); ++i)
        items << youxie2->itemText(i);
    QCOMPARE(items, second);
    // Youxie2 is filled but holds no text, so filling it ran no step.
    QCOMPARE(youxie2->text(), QString());
    QCOMPARE(m_window->open(), QStringLiteral("Youxie2"));
    QCOMPARE(m_window->focus(), QStringLiteral("Youxie2"));
    // The first set pick leaves every value caption as it started.
    QCOMPARE(m_window->captions(), joined(StartCaptions));
}

// The last shoes of each level: a +5 finishes the row and the panel, a +7
// or +9 opens the second list.
void TestClothing::shoesByLevel_data()
{
    // Each row gives a level, the last item of Xiezi1, and what Xiezi2 must hold after that pick;
    // an empty list means there is no second pick.
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("lastShoes");
    QTest::addColumn<QStringList>("second");
    QTest::newRow("1级") << "1级"
                         << "对抗+5" << QStringList();
    QTest::newRow("11级") << "11级"
                          << "对抗+5" << QStringList();
    QTest::newRow("16级") << "16级"
                          << "对抗+7" << QStringList{"弹跳+2"};
    QTest::newRow("31级") << "31级"
                          << "对抗+9" << QStringList{"弹跳+3"};
    QTest::newRow("45级") << "45级"
                          << "对抗+9" << QStringList{"弹跳+3"};
    QTest::newRow("50级") << "50级"
                          << "对抗+5" << QStringList();
}

void TestClothing::shoesByLevel()
{
    QFETCH(QString, level);
    QFETCH(QString, lastShoes);
    QFETCH(QStringList, second);
    m_window->startWizard(level);
    toTheGarments();
    // The top and the bottom are skipped so that the shoes row is the one open.
    QVERIFY(m_window->pick(L::Shangyi1, QStringLiteral("不选择")));
    QVERIFY(m_window->pick(L::Xiayi1, QStringLiteral("不选择")));
    DropDownList* shoes = m_window->list(L::Xiezi1);
    QCOMPARE(shoes->itemText(shoes->listCount() - 1), lastShoes);
    QVERIFY(m_window->pick(L::Xiezi1, lastShoes));

    DropDownList* xiezi2 = m_window->list(L::Xiezi2);
    QStringList items;
    for (int i = 0; i < xiezi2->listCount(); ++i)
        items << xiezi2->itemText(i);
    QCOMPARE(items, second);
    // With no second list, the +5 pick finishes panel ㈡ at once and tags Duikang. Otherwise the
    // wizard waits on Xiezi2 and tags nothing yet.
    if (second.isEmpty()) {
        QCOMPARE(m_window->result(OutfitResultLabel::Xiezi)->caption(), lastShoes);
        QCOMPARE(m_window->panels(), QStringLiteral("Frame2_3"));
        QCOMPARE(m_window->open(), QStringLiteral("Jiaqiangbao1"));
        QCOMPARE(m_window->tagged(), QStringLiteral("Duikang"));
    } else {
        QCOMPARE(m_window->panels(), QStringLiteral("Frame2_2"));
        QCOMPARE(m_window->open(), QStringLiteral("Xiezi2"));
        QCOMPARE(m_window->tagged(), QString());
    }
}

// A garment's second list goes by the whole text of its first pick.
void TestClothing::garmentSecondLists_data()
{
    QTest::addColumn<int>("row"); // 0 top, 1 bottom, 2 shoes
    QTest::addColumn<QString>("first");
    QTest::addColumn<QStringList>("second");
    QTest::newRow("top 中投+7") << 0 << "中投+7" << QStringList{"灌篮+2", "近投+2"};
    QTest::newRow("top 近投+9") << 0 << "近投+9" << QStringList{"中投+3", "三分+3"};
    // "篮板+9" and "盖帽+9" share one second list, while "传球+7" of the same row gets another.
    QTest::newRow("bottom 篮板+9") << 1 << "篮板+9" << QStringList{"传球+3", "运球+3", "抢断+3"};
    QTest::newRow("bottom 盖帽+9") << 1 << "盖帽+9" << QStringList{"传球+3", "运球+3", "抢断+3"};
    QTest::newRow("bottom 传球+7") << 1 << "传球+7" << QStringList{"篮板+2", "盖帽+2"};
    QTest::newRow("shoes 弹跳+9") << 2 << "弹跳+9" << QStringList{"跑动+3", "对抗+3"};
    QTest::newRow("shoes 对抗+7") << 2 << "对抗+7" << QStringList{"弹跳+2"};
}

void TestClothing::garmentSecondLists()
{
    QFETCH(int, row);
    QFETCH(QString, first);
    QFETCH(QStringList, second);
    m_window->startWizard(u"45级");
    toTheGarments();
    // firsts and seconds are indexed by row, so the same index picks a row's first and second
    // list.
    const L firsts[] = {L::Shangyi1, L::Xiayi1, L::Xiezi1};
    const L seconds[] = {L::Shangyi2, L::Xiayi2, L::Xiezi2};
    // The rows above the tested one are answered "不选择"; for row 2 that is Shangyi1 and Xiayi1,
    // before Xiezi1.
    for (int before = 0; before < row; ++before)
        QVERIFY(m_window->pick(firsts[before], QStringLiteral("不选择")));
    QVERIFY(m_window->pick(firsts[row], first));
    DropDownList* list = m_window->list(seconds[row]);
    QStringList items;
    for (int i = 0; i < list->listCount(); ++i)
        items << list->itemText(i);
    QCOMPARE(items, second);
    QCOMPARE(m_window->open(), QString::fromLatin1(OutfitListName(seconds[row])));
    QCOMPARE(m_window->focus(), QString::fromLatin1(OutfitListName(seconds[row])));
    // The first list is hidden once picked, which leaves the second list as the one in reach.
    QVERIFY(m_window->list(firsts[row])->isHidden());
}

// A value whose caption does not read as a whole number (an empty value of
// the record, a damaged one) keeps its caption, tag and colour; the other
// bonus of the pick and the rest of the step go on.
void TestClothing::captionThatIsNoNumberStaysAsItIs()
{
    // A copy of StartCaptions, so the entries changed here apply to this test only.
    auto captions = StartCaptions;
    captions.at(0) = QString();            // Paodong: empty
    captions.at(3) = QStringLiteral("6a"); // Chuanqiu
    m_window->startWizard(u"11级", captions);
    // Paodong is coloured beforehand, so red() can show that a value the step does not change
    // keeps its colour.
    m_window->main->Frame4->Paodong->setForeColor(Colors::fromBgr(255));

    // "传球+7" targets Chuanqiu, whose "6a" cannot be read as a number; "弹跳+6" targets Tantiao,
    // which can.
    QVERIFY(m_window->pick(L::Youxie1, QStringLiteral("传球+7")));
    QVERIFY(m_window->pick(L::Youxie2, QStringLiteral("弹跳+6")));
    // Only Tantiao changes, to 105; the same compare confirms the empty Paodong and the "6a" of
    // Chuanqiu are unchanged.
    captions.at(1) = QStringLiteral("105");
    QCOMPARE(m_window->captions(), joined(captions));
    // Chuanqiu takes no tag, so the blink marks only Tantiao.
    QCOMPARE(m_window->tagged(), QStringLiteral("Tantiao"));
    QCOMPARE(m_window->red(), QStringLiteral("Paodong,Tantiao"));
    QCOMPARE(m_window->result(OutfitResultLabel::Youxie)->caption(), QStringLiteral("传球+7弹跳+6"));
    QCOMPARE(m_window->panels(), QStringLiteral("Frame2_3"));
    QCOMPARE(m_window->open(), QStringLiteral("Jiaqiangbao1"));
    QCOMPARE(m_window->main->Frame6->Tip->caption(), OutfitTexts::decorationPrompt());
    // The tag on Tantiao still starts the blink.
    QVERIFY(m_window->main->Timer4->isEnabled());
}

// In the middle of panel ㈡ a double-click on a row label, a result label or
// a disabled list is not one on the panel; on the panel itself it shows the
// next panel and changes nothing else, and the wizard goes on where it stood.
void TestClothing::panelCycleInTheMiddleOfTheWizard()
{
    m_window->startWizard(u"16级");
    QVERIFY(m_window->pick(L::Youxie1, QStringLiteral("不选择")));
    QVERIFY(m_window->pick(L::Wuxie, QStringLiteral("篮板+9")));
    Main* main = m_window->main;
    // A snapshot of everything a stray step could change: the captions, tags, colours, results,
    // open list, memos and tip, plus each list's name, text and item count.
    const auto state = [&] {
        QStringList lists;
        for (int i = 0; i < OutfitListCount; ++i) {
            const DropDownList* l = m_window->list(static_cast<L>(i));
            lists << QStringLiteral("%1 %2 %3").arg(l->objectName(), l->text()).arg(l->listCount());
        }
        return QStringList{m_window->captions(),        m_window->tagged(), m_window->red(),
                           m_window->results(),         m_window->open(),   m_window->memos(),
                           main->Frame6->Tip->caption()} +
               lists;
    };
    const QStringList before = state();

    // Each of these three controls is double-clicked while panel ㈡ is on show, and none of them
    // may switch the panel.
    for (QWidget* control : std::initializer_list<QWidget*>{main->Frame2_2->Label11, main->Frame2_2->Shangyi,
                                                            main->Frame2_2->Wuxie}) {
        Pointer::doubleClick(control);
        QCOMPARE(m_window->panels(), QStringLiteral("Frame2_2"));
    }
    QCOMPARE(state(), before);

    // From ㈡ the cycle goes to ㈢, then ㈣, then ㈠, and back to ㈡.
    const QStringList order{"Frame2_3", "Frame2_4", "Frame2", "Frame2_2"};
    for (const QString& next : order) {
        // The panel on show is looked up by the name that panels() reports.
        Frame* shown = main->findChild<Frame*>(m_window->panels());
        // The click lands 5 px in from the bottom-right corner of the shown panel, so it hits the
        // panel itself.
        Pointer::doubleClick(shown, Qt::LeftButton, QPoint(shown->width() - 5, shown->height() - 5));
        QCOMPARE(m_window->panels(), next);
        QCOMPARE(state(), before);
    }

    // After the full cycle the wizard resumes at Xiezi1, where the Wuxie pick left it. "对抗+5" has
    // no second list, so it ends the panel.
    QVERIFY(m_window->pick(L::Xiezi1, QStringLiteral("对抗+5")));
    QCOMPARE(m_window->panels(), QStringLiteral("Frame2_3"));
    QCOMPARE(m_window->open(), QStringLiteral("Jiaqiangbao1"));
}

QTEST_MAIN(TestClothing)
#include "tst_clothing.moc"
