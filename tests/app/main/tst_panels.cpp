/*
 * Tests the setting-panel frame of Main, with a new FakeEnvironment and Main built in init for
 * each test function and deleted in cleanup, which also checks that no form is left in
 * FormRegistry. The reset tests fill lists, labels and horn memos by hand, call
 * ResetSettingPanels, and then check what it cleared, what it left as it was, and that it raised
 * no Click. The double-click tests show the window, double-click on a panel or a control, and
 * compare which panel is on show and a snapshot of every other control against the state before.
 */
#include "app/main/Main.h"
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
    // Made before Main in init and released only after Main is deleted in cleanup, so Main never
    // outlives the fake environment.
    std::unique_ptr<FakeEnvironment> m_env;
    // A QPointer turns null if Main is deleted by anything else; delete on the null data() in
    // cleanup then does nothing.
    QPointer<Main> m_main;
    QList<Frame*> panelsOnShow() const;
    QList<DropDownList*> panelLists() const;
    // Visibility, enabled state, texts and entries of every control of the
    // window but the four panels themselves.
    QStringList snapshot() const;
    // A point 5 pixels in from the frame's bottom-right corner, where doubleClickCycle
    // double-clicks the panel itself; for a 200 by 100 frame it is (195, 95).
    static QPoint freeArea(Frame* frame) { return {frame->width() - 5, frame->height() - 5}; }
};

void TestPanels::init()
{
    m_env = std::make_unique<FakeEnvironment>();
    m_main = new Main;
}

void TestPanels::cleanup()
{
    // Main goes first, then the environment; the registry count is checked only after both, so any
    // form still loaded by either fails every test.
    delete m_main.data();
    m_env.reset();
    QCOMPARE(FormRegistry::loaded().size(), 0);
}

QList<Frame*> TestPanels::panelsOnShow() const
{
    QList<Frame*> shown;
    // isVisibleTo(m_main) answers without the window being shown, which the reset tests rely on
    // since they never call show; the result keeps the order of SettingPanels.
    for (Frame* panel : m_main->SettingPanels)
        if (panel->isVisibleTo(m_main))
            shown << panel;
    return shown;
}

QList<DropDownList*> TestPanels::panelLists() const
{
    // The twenty lists of Frame2_2, Frame2_3 and Frame2_4 (nine, six and five); Frame2's own lists
    // are not in it and are named separately where needed.
    return {m_main->Frame2_2->Youxie1,      m_main->Frame2_2->Youxie2,      m_main->Frame2_2->Wuxie,
            m_main->Frame2_2->Shangyi1,     m_main->Frame2_2->Shangyi2,     m_main->Frame2_2->Xiayi1,
            m_main->Frame2_2->Xiayi2,       m_main->Frame2_2->Xiezi1,       m_main->Frame2_2->Xiezi2,
            m_main->Frame2_3->Jiaqiangbao1, m_main->Frame2_3->Jiaqiangbao2, m_main->Frame2_3->Xinshouzhuang,
            m_main->Frame2_3->Faxing,       m_main->Frame2_3->Toubeibu,     m_main->Frame2_3->Shoujianbu,
            m_main->Frame2_4->Tuijiaobu,    m_main->Frame2_4->DuiyouA1,     m_main->Frame2_4->DuiyouA2,
            m_main->Frame2_4->DuiyouB1,     m_main->Frame2_4->DuiyouB2};
}

QStringList TestPanels::snapshot() const
{
    QStringList lines;
    // findChildren searches recursively, so controls inside the panels are included; only the four
    // panels are skipped, so a change of which panel is on show alone leaves the snapshot equal.
    for (QWidget* widget : m_main->findChildren<QWidget*>()) {
        if (m_main->SettingPanels[0] == widget || m_main->SettingPanels[1] == widget ||
            m_main->SettingPanels[2] == widget || m_main->SettingPanels[3] == widget)
            continue;
        // Visibility is taken against the control's own parent, so hiding a panel does not change
        // the lines of the controls inside it.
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
    // The focus line makes a double-click that moves focus away from Xingming fail the comparison.
    lines << QStringLiteral("focus=%1")
                 .arg(m_main->focusWidget() ? m_main->focusWidget()->objectName() : QString());
    return lines;
}

void TestPanels::resetWhilePanelFourIsOnShow()
{
    // A new character picked in the middle of the teammate lists.
    m_main->Frame2->setVisible(false);
    // Frame2 hidden and Frame2_4 shown, with one entry in an enabled DuiyouA1, as state the reset
    // must undo.
    m_main->Frame2_4->setVisible(true);
    m_main->Frame2_4->DuiyouA1->addItem(QStringLiteral("跑动角"));
    m_main->Frame2_4->DuiyouA1->setEnabled(true);

    m_main->ResetSettingPanels();

    // The reset must leave Frame2 as the only panel on show and DuiyouA1 empty and disabled.
    QCOMPARE(panelsOnShow(), QList<Frame*>{m_main->Frame2});
    QCOMPARE(m_main->Frame2_4->DuiyouA1->listCount(), 0);
    QVERIFY(!m_main->Frame2_4->DuiyouA1->isEnabled());
}

void TestPanels::resetInTheMiddleOfABuild()
{
    // Panel ㈡ with two rows finished and one second list open; panel ㈠ done.
    m_main->Frame2->ZYe->addItems({"G", "SG", "PG"});
    // setText returns whether the text was taken; SG is among the three entries just added, so it
    // must succeed.
    QVERIFY(m_main->Frame2->ZYe->setText(QStringLiteral("SG")));
    m_main->Frame2->ZYe->setEnabled(true);
    for (DropDownList* list :
         {m_main->Frame2->Dji, m_main->Frame2->Sgao, m_main->Frame2->Xlian, m_main->Frame2->Vip}) {
        list->addItem(QStringLiteral("项"));
        list->setEnabled(true);
    }
    // Each of the twenty lists gets two entries, so the empty count checked after the reset proves
    // the reset cleared them.
    for (DropDownList* list : panelLists())
        list->addItems({"不选择", "传球+7"});
    m_main->Frame2->setVisible(false);
    m_main->Frame2_2->setVisible(true);
    m_main->Frame2_2->Youxie1->setVisible(false);
    m_main->Frame2_2->Youxie2->setVisible(false);
    m_main->Frame2_2->Youxie->setCaption(QStringLiteral("传球+7 运球+7"));
    m_main->Frame2_2->Youxie->setVisible(true);
    m_main->Frame2_2->Shangyi1->setVisible(false);
    m_main->Frame2_2->Shangyi2->setVisible(true);
    m_main->Frame2_2->Shangyi2->setEnabled(true);
    m_main->Frame2_2->Xiezi2->setEnabled(false);
    m_main->Frame2_3->Jiaqiangbao1->setVisible(false);
    m_main->Frame2_3->Jiaqiangbao2->setVisible(true);
    m_main->Frame2_3->Jiaqiangbao2->setEnabled(true);
    m_main->Frame2_3->Jiaqiangbao->setCaption(QStringLiteral("中投+2"));
    // Three memo texts that are later expected to come back as 1, 2 and 3.
    m_main->HornMemos = {QStringLiteral("跑动角"), QStringLiteral("弹跳角"), QStringLiteral("对抗角")};
    // Paodong and Tip are set here only to show afterwards that the reset leaves them unchanged.
    m_main->Frame4->Paodong->setCaption(QStringLiteral("47"));
    m_main->Frame6->Tip->setCaption(QStringLiteral("设定角色的衣物能力。"));

    m_main->ResetSettingPanels();

    QCOMPARE(panelsOnShow(), QList<Frame*>{m_main->Frame2});
    for (DropDownList* list :
         {m_main->Frame2->Dji, m_main->Frame2->Sgao, m_main->Frame2->Xlian, m_main->Frame2->Vip}) {
        QCOMPARE(list->listCount(), 0);
        QVERIFY(!list->isEnabled());
    }
    for (DropDownList* list : panelLists()) {
        // Both the entry count and the shown text must be empty; the object name is printed on
        // failure.
        QVERIFY2(list->listCount() == 0 && list->text().isEmpty(), qPrintable(list->objectName()));
    }
    // Every first list back in place, disabled; the second lists hidden, with
    // their enabled state as it was, except the pack's.
    for (DropDownList* list :
         {m_main->Frame2_2->Youxie1, m_main->Frame2_2->Shangyi1, m_main->Frame2_2->Xiayi1,
          m_main->Frame2_2->Xiezi1, m_main->Frame2_3->Jiaqiangbao1}) {
        QVERIFY2(!list->isHidden(), qPrintable(list->objectName()));
        QVERIFY2(!list->isEnabled(), qPrintable(list->objectName()));
    }
    for (DropDownList* list :
         {m_main->Frame2_2->Youxie2, m_main->Frame2_2->Shangyi2, m_main->Frame2_2->Xiayi2,
          m_main->Frame2_2->Xiezi2, m_main->Frame2_3->Jiaqiangbao2})
        QVERIFY2(list->isHidden(), qPrintable(list->objectName()));
    // Shangyi2 was enabled and Xiezi2 disabled before the reset and both stay so, while
    // Jiaqiangbao2 was enabled and ends disabled.
    QVERIFY(m_main->Frame2_2->Shangyi2->isEnabled());
    QVERIFY(!m_main->Frame2_2->Xiezi2->isEnabled());
    QVERIFY(!m_main->Frame2_3->Jiaqiangbao2->isEnabled());
    for (DropDownList* list :
         {m_main->Frame2_2->Wuxie, m_main->Frame2_3->Xinshouzhuang, m_main->Frame2_3->Faxing,
          m_main->Frame2_3->Toubeibu, m_main->Frame2_3->Shoujianbu, m_main->Frame2_4->Tuijiaobu,
          m_main->Frame2_4->DuiyouA1, m_main->Frame2_4->DuiyouA2, m_main->Frame2_4->DuiyouB1,
          m_main->Frame2_4->DuiyouB2}) {
        QVERIFY2(!list->isHidden() && !list->isEnabled(), qPrintable(list->objectName()));
    }
    // Result labels hidden with their captions.
    for (Label* result : {m_main->Frame2_2->Youxie, m_main->Frame2_2->Shangyi, m_main->Frame2_2->Xiayi,
                          m_main->Frame2_2->Xiezi, m_main->Frame2_3->Jiaqiangbao})
        QVERIFY2(result->isHidden(), qPrintable(result->objectName()));
    // The captions set before the reset survive even though the labels are now hidden.
    QCOMPARE(m_main->Frame2_2->Youxie->caption(), QStringLiteral("传球+7 运球+7"));
    QCOMPARE(m_main->Frame2_3->Jiaqiangbao->caption(), QStringLiteral("中投+2"));
    // Memos back to values no option text equals.
    QCOMPARE(m_main->HornMemos.HairstyleHorn, QStringLiteral("1"));
    QCOMPARE(m_main->HornMemos.TeammateAHorn, QStringLiteral("2"));
    QCOMPARE(m_main->HornMemos.TeammateBHorn, QStringLiteral("3"));
    // The position list, the values and the message line are not the reset's.
    QCOMPARE(m_main->Frame2->ZYe->text(), QStringLiteral("SG"));
    QCOMPARE(m_main->Frame2->ZYe->listCount(), 3);
    QVERIFY(m_main->Frame2->ZYe->isEnabled());
    QCOMPARE(m_main->Frame4->Paodong->caption(), QStringLiteral("47"));
    QCOMPARE(m_main->Frame6->Tip->caption(), QStringLiteral("设定角色的衣物能力。"));
}

void TestPanels::resetRaisesNoClick()
{
    int clicks = 0;
    QList<DropDownList*> lists = panelLists();
    // Frame2's five lists are added, so the count covers 25 lists in all.
    lists << m_main->Frame2->ZYe << m_main->Frame2->Dji << m_main->Frame2->Sgao << m_main->Frame2->Xlian
          << m_main->Frame2->Vip;
    for (DropDownList* list : lists) {
        list->addItem(QStringLiteral("不选择"));
        // Each list holds one entry and has it selected, so a reset that empties it has a change
        // it could report.
        QVERIFY(list->setText(QStringLiteral("不选择")));
        // The lambda counts a Click from any of the 25 lists; zero afterwards means the reset
        // emptied them without raising one.
        connect(list, &DropDownList::Click, this, [&clicks] { ++clicks; });
    }
    m_main->ResetSettingPanels();
    QCOMPARE(clicks, 0);
}

void TestPanels::doubleClickCycle()
{
    // The window is shown and exposed first because the double-clicks are sent as pointer events
    // to on-screen widgets.
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    // Focus is put on Xingming before the snapshot, so the focus line has a name to compare.
    m_main->Frame1->Xingming->setFocus();
    const QStringList before = snapshot();

    // Starting from Frame2, four double-clicks step through Frame2_2, Frame2_3 and Frame2_4 and
    // then return to Frame2.
    const QList<Frame*> order{m_main->Frame2_2, m_main->Frame2_3, m_main->Frame2_4, m_main->Frame2};
    for (Frame* next : order) {
        // value(0) is the one panel on show before the click; the panel is read again because each
        // step changes it.
        Pointer::doubleClick(panelsOnShow().value(0), Qt::LeftButton, freeArea(panelsOnShow().value(0)));
        QCOMPARE(panelsOnShow(), QList<Frame*>{next});
        // Every step is compared with the single snapshot taken before the first click, so no
        // control may change anywhere in the cycle.
        QCOMPARE(snapshot(), before);
    }
}

void TestPanels::doubleClickOnAControlIsNotThePanels()
{
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    Pointer::doubleClick(m_main->Frame2->Label22); // the row label 等 级 of panel ㈠
    Pointer::doubleClick(m_main->Frame2->Dji);     // a disabled list
    // Neither the label nor the disabled list counts as a double-click on the panel, so Frame2
    // stays the one on show.
    QCOMPARE(panelsOnShow(), QList<Frame*>{m_main->Frame2});
}

// QTEST_MAIN provides main and the application object; the moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(TestPanels)
#include "tst_panels.moc"
