/*
 * Checks that ResetSettingPanels brings the setting panels of a Main, built fresh for each test,
 * back to their starting state, even when Frame2_4 rather than Frame2 was on show. After the reset
 * only Frame2 is on show, DuiyouA1 is empty and disabled, and the memo is "2".
 */
#include "app/Main.h"
#include "forms/FormRegistry.h"

#include <QPointer>
#include <QTest>

// The setting panels frame: the reset before a build starts again, and the
// double-click cycle ㈠ ㈡ ㈢ ㈣.
class TestPanels : public QObject
{
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void resetWhilePanelFourIsOnShow();

  private:
    QPointer<Main> main;
    int panelsOnShow() const;
};

void TestPanels::init()
{
    main = new Main;
}

void TestPanels::cleanup()
{
    delete main.data();
    // Each test must end with no form left loaded once Main is deleted.
    QCOMPARE(FormRegistry::loaded().size(), 0);
}

int TestPanels::panelsOnShow() const
{
    int n = 0;
    for (Frame* panel : main->SettingPanels)
        n += panel->isVisibleTo(main) ? 1 : 0;
    return n;
}

void TestPanels::resetWhilePanelFourIsOnShow()
{
    // Move the frame away from its start: panel four on show instead of Frame2, a filled and
    // enabled list, and a changed memo.
    main->Frame2->setVisible(false);
    main->Frame2_4->setVisible(true);
    main->DuiyouA1->addItem(QStringLiteral("跑动角"));
    main->DuiyouA1->setEnabled(true);
    main->HornMemos.TeammateAHorn = QStringLiteral("跑动角");

    main->ResetSettingPanels();

    QCOMPARE(panelsOnShow(), 1);
    QVERIFY(main->Frame2->isVisibleTo(main));
    QCOMPARE(main->DuiyouA1->listCount(), 0);
    QVERIFY(!main->DuiyouA1->isEnabled());
    QCOMPARE(main->HornMemos.TeammateAHorn, QStringLiteral("2"));
}

QTEST_MAIN(TestPanels)
#include "tst_panels.moc"
