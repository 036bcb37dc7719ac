/*
 * Drives Main's four setting panels, the frames in SettingPanels, with Frame2 first.
 * ResetSettingPanels must bring Frame2 back alone, empty and disable the panel lists and reset
 * their memos, leave the position list, values and message line as they were, and raise no Click.
 * A double-click on a free spot of the shown panel moves on in the order Frame2_2, Frame2_3,
 * Frame2_4, Frame2, changing nothing else. Each test gets its own environment and Main from init.
 */
#include "app/Main.h"
#include "forms/FormRegistry.h"
#include "tests/support/FakeEnvironment.h"
#include "tests/support/Pointer.h"

#include <QPointer>
#include <QTest>
#include <memory>

// The setting panels frame: the reset before a build starts again, and the
// double-click cycle ㈠ ㈡ ㈢ ㈣.
class TestPanels : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void resetWhilePanelFourIsOnShow();
    void resetInTheMiddleOfABuild();
    void resetRaisesNoClick();
    void doubleClickCycle();
    void doubleClickOnAControlIsNotThePanels();

private:
    // Both are replaced for every test; main is a QPointer so that it reads null once Main has
    // gone.
    std::unique_ptr<FakeEnvironment> env;
    QPointer<Main> main;
    QList<Frame*> panelsOnShow() const;
    QList<DropDownList*> panelLists() const;
    // Visibility, enabled state, texts and entries of every control of the
    // window but the four panels themselves.
    QStringList snapshot() const;
    // Five pixels in from the bottom-right corner: a frame of 300 by 200 gives (295, 195).
    static QPoint freeArea(Frame* frame) { return {frame->width() - 5, frame->height() - 5}; }
};

void TestPanels::init()
{
    env = std::make_unique<FakeEnvironment>();
    main = new Main;
}

void TestPanels::cleanup()
{
    // Deleting through a null QPointer does nothing; the environment goes after the window, and
    // the registry must then hold no form, so any form a test left loaded fails here.
    delete main.data();
    env.reset();
    QCOMPARE(FormRegistry::loaded().size(), 0);
}

QList<Frame*> TestPanels::panelsOnShow() const
{
    // isVisibleTo(main) reads a panel's visibility relative to Main, so the reset tests get the
    // right answer without ever showing Main.
    QList<Frame*> shown;
    for (Frame* panel : main->SettingPanels)
        if (panel->isVisibleTo(main))
            shown << panel;
    return shown;
}

QList<DropDownList*> TestPanels::panelLists() const
{
    // The twenty lists the reset must empty; ZYe and the lists Dji, Sgao, Xlian and Vip are
    // checked on their own.
    return {main->Youxie1,      main->Youxie2,       main->Wuxie,    main->Shangyi1, main->Shangyi2,
            main->Xiayi1,       main->Xiayi2,        main->Xiezi1,   main->Xiezi2,   main->Jiaqiangbao1,
            main->Jiaqiangbao2, main->Xinshouzhuang, main->Faxing,   main->Toubeibu, main->Shoujianbu,
            main->Tuijiaobu,    main->DuiyouA1,      main->DuiyouA2, main->DuiyouB1, main->DuiyouB2};
}

QStringList TestPanels::snapshot() const
{
    QStringList lines;
    for (QWidget* widget : main->findChildren<QWidget*>()) {
        // The panels are skipped because the cycle changes exactly their visibility; every other
        // widget must read the same before and after.
        if (main->SettingPanels[0] == widget || main->SettingPanels[1] == widget ||
            main->SettingPanels[2] == widget || main->SettingPanels[3] == widget)
            continue;
        // Visibility relative to the parent keeps a control inside a hidden panel reporting its
        // own flag, so the line does not change when its panel is swapped.
        QString line = widget->objectName() + QStringLiteral(" visible=%1 enabled=%2")
                                                  .arg(widget->isVisibleTo(widget->parentWidget()))
                                                  .arg(widget->isEnabled());
        if (auto* label = qobject_cast<Label*>(widget))
            line += QStringLiteral(" caption=%1 tag=%2 colour=%3 bold=%4")
                        .arg(label->caption(), label->tag(), label->foreColor().name())
                        .arg(label->fontBold());
        if (auto* list = qobject_cast<DropDownList*>(widget)) {
            line += QStringLiteral(" text=%1 count=%2").arg(list->text()).arg(list->listCount());
        }
        lines << line;
    }
    lines << QStringLiteral("focus=%1")
                 .arg(main->focusWidget() ? main->focusWidget()->objectName() : QString());
    return lines;
}

void TestPanels::resetWhilePanelFourIsOnShow()
{
    // A new character picked in the middle of the teammate lists.
    main->Frame2->setVisible(false);
    main->Frame2_4->setVisible(true);
    main->DuiyouA1->addItem(QStringLiteral("跑动角"));
    main->DuiyouA1->setEnabled(true);

    // From panel four the reset puts Frame2 back alone and empties and disables the teammate list
    // that had an entry.
    main->ResetSettingPanels();

    QCOMPARE(panelsOnShow(), QList<Frame*>{main->Frame2});
    QCOMPARE(main->DuiyouA1->listCount(), 0);
    QVERIFY(!main->DuiyouA1->isEnabled());
}

void TestPanels::resetInTheMiddleOfABuild()
{
    // Panel ㈡ with two rows finished and one second list open; panel ㈠ done.
    main->ZYe->addItems({"G", "SG", "PG"});
    QVERIFY(main->ZYe->setText(QStringLiteral("SG")));
    main->ZYe->setEnabled(true);
    for (DropDownList* list : {main->Dji, main->Sgao, main->Xlian, main->Vip}) {
        list->addItem(QStringLiteral("项"));
        list->setEnabled(true);
    }
    for (DropDownList* list : panelLists())
        list->addItems({"不选择", "传球+7"});
    main->Frame2->setVisible(false);
    main->Frame2_2->setVisible(true);
    main->Youxie1->setVisible(false);
    main->Youxie2->setVisible(false);
    main->Youxie->setCaption(QStringLiteral("传球+7 运球+7"));
    main->Youxie->setVisible(true);
    main->Shangyi1->setVisible(false);
    main->Shangyi2->setVisible(true);
    main->Shangyi2->setEnabled(true);
    main->Xiezi2->setEnabled(false);
    main->Jiaqiangbao1->setVisible(false);
    main->Jiaqiangbao2->setVisible(true);
    main->Jiaqiangbao2->setEnabled(true);
    main->Jiaqiangbao->setCaption(QStringLiteral("中投+2"));
    main->HornMemos = {QStringLiteral("跑动角"), QStringLiteral("弹跳角"), QStringLiteral("对抗角")};
    main->Paodong->setCaption(QStringLiteral("47"));
    main->Tip->setCaption(QStringLiteral("设定角色的衣物能力。"));

    // Before the reset every panel list holds two entries, two result labels show captions, and
    // some second lists are shown; afterwards the four lists Dji to Vip must also be empty and
    // disabled.
    main->ResetSettingPanels();

    QCOMPARE(panelsOnShow(), QList<Frame*>{main->Frame2});
    for (DropDownList* list : {main->Dji, main->Sgao, main->Xlian, main->Vip}) {
        QCOMPARE(list->listCount(), 0);
        QVERIFY(!list->isEnabled());
    }
    for (DropDownList* list : panelLists()) {
        QVERIFY2(list->listCount() == 0 && list->text().isEmpty(), qPrintable(list->objectName()));
    }
    // Every first list back in place, disabled; the second lists hidden, with
    // their enabled state as it was, except the pack's.
    for (DropDownList* list :
         {main->Youxie1, main->Shangyi1, main->Xiayi1, main->Xiezi1, main->Jiaqiangbao1}) {
        QVERIFY2(!list->isHidden(), qPrintable(list->objectName()));
        QVERIFY2(!list->isEnabled(), qPrintable(list->objectName()));
    }
    for (DropDownList* list : {main->Youxie2, main->Shangyi2, main->Xiayi2, main->Xiezi2, main->Jiaqiangbao2})
        QVERIFY2(list->isHidden(), qPrintable(list->objectName()));
    // Shangyi2 and Jiaqiangbao2 were both enabled before the reset and Xiezi2 disabled; only
    // Jiaqiangbao2 changes.
    QVERIFY(main->Shangyi2->isEnabled());
    QVERIFY(!main->Xiezi2->isEnabled());
    QVERIFY(!main->Jiaqiangbao2->isEnabled());
    for (DropDownList* list :
         {main->Wuxie, main->Xinshouzhuang, main->Faxing, main->Toubeibu, main->Shoujianbu, main->Tuijiaobu,
          main->DuiyouA1, main->DuiyouA2, main->DuiyouB1, main->DuiyouB2}) {
        QVERIFY2(!list->isHidden() && !list->isEnabled(), qPrintable(list->objectName()));
    }
    // Result labels hidden with their captions.
    for (Label* result : {main->Youxie, main->Shangyi, main->Xiayi, main->Xiezi, main->Jiaqiangbao})
        QVERIFY2(result->isHidden(), qPrintable(result->objectName()));
    QCOMPARE(main->Youxie->caption(), QStringLiteral("传球+7 运球+7"));
    QCOMPARE(main->Jiaqiangbao->caption(), QStringLiteral("中投+2"));
    // Memos back to values no option text equals.
    QCOMPARE(main->HornMemos.HairstyleHorn, QStringLiteral("1"));
    QCOMPARE(main->HornMemos.TeammateAHorn, QStringLiteral("2"));
    QCOMPARE(main->HornMemos.TeammateBHorn, QStringLiteral("3"));
    // The position list, the values and the message line are not the reset's.
    QCOMPARE(main->ZYe->text(), QStringLiteral("SG"));
    QCOMPARE(main->ZYe->listCount(), 3);
    QVERIFY(main->ZYe->isEnabled());
    QCOMPARE(main->Paodong->caption(), QStringLiteral("47"));
    QCOMPARE(main->Tip->caption(), QStringLiteral("设定角色的衣物能力。"));
}

void TestPanels::resetRaisesNoClick()
{
    // Every list, ZYe and Dji to Vip included, gets one entry selected and a counter on Click;
    // clicks stays 0 only if emptying and disabling them during the reset emits no Click.
    int clicks = 0;
    QList<DropDownList*> lists = panelLists();
    lists << main->ZYe << main->Dji << main->Sgao << main->Xlian << main->Vip;
    for (DropDownList* list : lists) {
        list->addItem(QStringLiteral("不选择"));
        QVERIFY(list->setText(QStringLiteral("不选择")));
        connect(list, &DropDownList::Click, this, [&clicks] { ++clicks; });
    }
    main->ResetSettingPanels();
    QCOMPARE(clicks, 0);
}

void TestPanels::doubleClickCycle()
{
    // Main is shown and Xingming focused so the snapshot holds real visibility and a focus line to
    // compare.
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    main->Xingming->setFocus();
    const QStringList before = snapshot();

    const QList<Frame*> order{main->Frame2_2, main->Frame2_3, main->Frame2_4, main->Frame2};
    for (Frame* next : order) {
        // Each double-click goes to whichever panel is on show, at its free area; after four the
        // cycle is back at Frame2, and the rest of the window must match the first snapshot every
        // time.
        Pointer::doubleClick(panelsOnShow().value(0), Qt::LeftButton, freeArea(panelsOnShow().value(0)));
        QCOMPARE(panelsOnShow(), QList<Frame*>{next});
        QCOMPARE(snapshot(), before);
    }
}

void TestPanels::doubleClickOnAControlIsNotThePanels()
{
    // Neither a double-click on a row label of panel ㈠ nor one on a disabled list counts as the
    // panel's own, so Frame2 stays alone on show.
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    Pointer::doubleClick(main->Label22); // the row label 等 级 of panel ㈠
    Pointer::doubleClick(main->Dji);     // a disabled list
    QCOMPARE(panelsOnShow(), QList<Frame*>{main->Frame2});
}

QTEST_MAIN(TestPanels)
#include "tst_panels.moc"
