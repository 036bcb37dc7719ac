#include "app/ProgramLinks.h"
#include "app/main/Main.h"
#include "common/Addresses.h"
#include "forms/Colors.h"
#include "forms/FormRegistry.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/FakeEnvironment.h"
#include "tests/support/Pointer.h"

#include <QPointer>
#include <QTest>
#include <memory>

// The look of the main window's links under a real pointer: hover, press and
// release on the label, and the reset that only the interior of the label's
// own frame gives.
class TestLinkLook : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void standardLinks_data();
    void standardLinks();
    void rightButtonDoesNotEnlarge();
    void leavingOntoTheWindowKeepsTheLook();
    void onlyTheOwnFrameResets();
    void frame1Links_data();
    void frame1Links();
    void disabledDetailsLinkShowsNoLook();
    void abilityRowsTurnBoldInPairs();
    void aboutLinkShowsAbout();
    void linksOpenTheirWindows_data();
    void linksOpenTheirWindows();

private:
    // An empty program folder: the clicks on the links of Frame1 run their
    // handlers, and with no database the random pick meets no one.
    std::unique_ptr<FakeEnvironment> m_env;
    QPointer<Main> m_main;
    // A point of the frame's interior that no control covers.
    static QPoint freeArea(Frame* frame) { return {frame->width() - 5, frame->height() - 5}; }
    static bool isRegular9(Label* label) { return !label->fontBold() && label->fontSize() == 9.0; }
};

void TestLinkLook::init()
{
    m_env = std::make_unique<FakeEnvironment>();
    m_main = new Main;
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    // A start on the window's background, away from every control.
    Pointer::move(m_main, QPoint(1, 1));
}

void TestLinkLook::cleanup()
{
    delete m_main.data();
    m_env.reset();
    QCOMPARE(FormRegistry::loaded().size(), 0);
}

void TestLinkLook::standardLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("frame");
    for (const char* link : {"L_SJzs", "L_JNzs", "L_XQzs", "L_ZDzs", "L_IE", "L_GG"})
        QTest::newRow(link) << link << "Frame3";
    QTest::newRow("L_SET") << "L_SET"
                           << "Frame5";
    QTest::newRow("L_About") << "L_About"
                             << "Frame5";
    QTest::newRow("Label_NLDB") << "Label_NLDB"
                                << "Frame4";
}

void TestLinkLook::standardLinks()
{
    QFETCH(QString, link);
    QFETCH(QString, frame);
    auto* label = m_main->findChild<Label*>(link);
    auto* holder = m_main->findChild<Frame*>(frame);
    QVERIFY(label && holder);
    const QColor colour = label->foreColor();
    // The press and release make a click: L_SET's copy confirms itself.
    DialogRecorder dialogs;
    if (link == QLatin1String("L_SET"))
        dialogs.answerMessage(MsgResult::Ok);

    Pointer::move(label);
    QVERIFY(label->fontBold());
    QCOMPARE(label->fontSize(), 9.0);

    Pointer::press(label);
    QVERIFY(label->fontBold());
    QCOMPARE(label->fontSize(), 11.0);

    Pointer::release(label);
    QVERIFY(isRegular9(label));

    Pointer::move(label, QPoint(1, 1));
    QVERIFY(label->fontBold());
    Pointer::move(holder, freeArea(holder));
    QVERIFY(isRegular9(label));
    QCOMPARE(label->foreColor(), colour);
}

void TestLinkLook::rightButtonDoesNotEnlarge()
{
    Label* link = m_main->Frame3->L_IE;
    Pointer::move(link);
    Pointer::press(link, Qt::RightButton);
    QVERIFY(link->fontBold());
    QCOMPARE(link->fontSize(), 9.0);
    Pointer::release(link, Qt::RightButton);
    QVERIFY(isRegular9(link));

    // A left press and a release of another button: the release look follows any button.
    Pointer::press(link, Qt::LeftButton);
    QCOMPARE(link->fontSize(), 11.0);
    Pointer::release(link, Qt::LeftButton);
    Pointer::press(link, Qt::MiddleButton);
    Pointer::release(link, Qt::MiddleButton);
    QVERIFY(isRegular9(link));
}

void TestLinkLook::leavingOntoTheWindowKeepsTheLook()
{
    Pointer::move(m_main->Frame3->L_GG);
    QVERIFY(m_main->Frame3->L_GG->fontBold());
    // Straight out of Frame3 onto the window's background: still bold.
    Pointer::move(m_main, QPoint(2, m_main->height() / 2));
    QVERIFY(m_main->Frame3->L_GG->fontBold());
    // Only the interior of Frame3 turns it back.
    Pointer::move(m_main->Frame3, freeArea(m_main->Frame3));
    QVERIFY(!m_main->Frame3->L_GG->fontBold());
}

void TestLinkLook::onlyTheOwnFrameResets()
{
    Pointer::move(m_main->Frame5->L_SET);
    Pointer::move(m_main->Frame3->L_SJzs);
    Pointer::move(m_main->Frame4->Label_NLDB);
    QVERIFY(m_main->Frame5->L_SET->fontBold());
    QVERIFY(m_main->Frame3->L_SJzs->fontBold());
    QVERIFY(m_main->Frame4->Label_NLDB->fontBold());

    Pointer::move(m_main->Frame4, freeArea(m_main->Frame4));
    QVERIFY(!m_main->Frame4->Label_NLDB->fontBold());
    QVERIFY(m_main->Frame5->L_SET->fontBold());
    QVERIFY(m_main->Frame3->L_SJzs->fontBold());

    Pointer::move(m_main->Frame3, freeArea(m_main->Frame3));
    QVERIFY(!m_main->Frame3->L_SJzs->fontBold());
    QVERIFY(m_main->Frame5->L_SET->fontBold());

    Pointer::move(m_main->Frame5, freeArea(m_main->Frame5));
    QVERIFY(!m_main->Frame5->L_SET->fontBold());
}

// The links of Frame1 have colours of their own; Frame1 gives back the design colours.
void TestLinkLook::frame1Links_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QColor>("hoverColour");
    QTest::addColumn<bool>("hoverUnderline");
    QTest::addColumn<qreal>("pressedSize");
    QTest::addColumn<bool>("pressedBold");
    QTest::addColumn<QColor>("releasedColour");
    QTest::addColumn<QColor>("designColour");
    QTest::newRow("Label_SBKK") << "Label_SBKK" << Colors::rgb(255, 0, 0) << false << 11.0 << true
                                << Colors::rgb(128, 64, 64) << Colors::rgb(0, 64, 0);
    QTest::newRow("Label_XXZL") << "Label_XXZL" << Colors::rgb(255, 0, 0) << true << 11.0 << true
                                << Colors::rgb(128, 64, 64) << Colors::rgb(0, 0, 255);
    // Qiudui2 shrinks to 7 points regular while pressed and keeps the hover blue when released.
    QTest::newRow("Qiudui2") << "Qiudui2" << Colors::rgb(0, 0, 255) << false << 7.0 << false
                             << Colors::rgb(0, 0, 255) << Colors::rgb(0, 0, 0);
}

void TestLinkLook::frame1Links()
{
    QFETCH(QString, link);
    QFETCH(QColor, hoverColour);
    QFETCH(bool, hoverUnderline);
    QFETCH(qreal, pressedSize);
    QFETCH(bool, pressedBold);
    QFETCH(QColor, releasedColour);
    QFETCH(QColor, designColour);
    // The state of a loaded character: the team label in place, the details link on.
    m_main->Frame1->Qiudui->setVisible(false);
    m_main->Frame1->Qiudui2->setCaption(QStringLiteral("霄溟队"));
    m_main->Frame1->Qiudui2->setVisible(true);
    m_main->Frame1->Label_XXZL->setEnabled(true);
    auto* label = m_main->findChild<Label*>(link);
    QVERIFY(label);

    Pointer::move(label);
    QVERIFY(label->fontBold());
    QCOMPARE(label->foreColor(), hoverColour);
    QCOMPARE(label->fontUnderline(), hoverUnderline);
    QVERIFY(!label->fontItalic());

    Pointer::press(label);
    QCOMPARE(label->fontSize(), pressedSize);
    QCOMPARE(label->fontBold(), pressedBold);

    Pointer::release(label);
    QVERIFY(isRegular9(label));
    QCOMPARE(label->foreColor(), releasedColour);
    QVERIFY(!label->fontUnderline());
    // The click on Qiudui2 went back to the team list; the next character
    // shows the label again.
    m_main->Frame1->Qiudui->setVisible(false);
    m_main->Frame1->Qiudui2->setVisible(true);

    Pointer::move(label, QPoint(1, 1));
    QVERIFY(label->fontBold());
    Pointer::move(m_main->Frame4, freeArea(m_main->Frame4));
    QVERIFY(label->fontBold());
    Pointer::move(m_main->Frame1, freeArea(m_main->Frame1));
    QVERIFY(!label->fontBold());
    QVERIFY(!label->fontUnderline());
    QCOMPARE(label->foreColor(), designColour);
}

void TestLinkLook::disabledDetailsLinkShowsNoLook()
{
    QVERIFY(!m_main->Frame1->Label_XXZL->isEnabled());
    Pointer::move(m_main->Frame1->Label_XXZL);
    Pointer::press(m_main->Frame1->Label_XXZL);
    Pointer::release(m_main->Frame1->Label_XXZL);
    QVERIFY(isRegular9(m_main->Frame1->Label_XXZL));
    QCOMPARE(m_main->Frame1->Label_XXZL->foreColor(), Colors::rgb(0, 0, 255));

    // Nor does the disabled share link of Frame4.
    Pointer::move(m_main->Frame4->Label_FZNL);
    QVERIFY(isRegular9(m_main->Frame4->Label_FZNL));
}

void TestLinkLook::abilityRowsTurnBoldInPairs()
{
    for (Label* value : m_main->Frame4->RowValueLabels) {
        value->setCaption(QStringLiteral("40"));
        value->setVisible(true);
    }
    Pointer::move(m_main->Frame4->Label_PD);
    QVERIFY(m_main->Frame4->Label_PD->fontBold());
    QVERIFY(m_main->Frame4->Paodong->fontBold());
    QVERIFY(!m_main->Frame4->Tantiao->fontBold());

    // From the name to its value: both stay bold; another row joins them.
    Pointer::move(m_main->Frame4->Paodong);
    Pointer::move(m_main->Frame4->Zonghe);
    QVERIFY(m_main->Frame4->Label_PD->fontBold());
    QVERIFY(m_main->Frame4->Paodong->fontBold());
    QVERIFY(m_main->Frame4->label_ZH->fontBold());
    QVERIFY(m_main->Frame4->Zonghe->fontBold());

    // The marks have no look of their own.
    m_main->Frame4->PD->setCaption(QStringLiteral("↑5"));
    m_main->Frame4->PD->setVisible(true);
    Pointer::move(m_main->Frame4->PD);
    QVERIFY(!m_main->Frame4->PD->fontBold());

    Pointer::move(m_main->Frame4, freeArea(m_main->Frame4));
    for (size_t row = 0; row < 13; ++row) {
        QVERIFY(!m_main->Frame4->RowNameLabels[row]->fontBold());
        QVERIFY(!m_main->Frame4->RowValueLabels[row]->fontBold());
    }
}

void TestLinkLook::aboutLinkShowsAbout()
{
    int shown = 0;
    ProgramLinks links;
    links.ShowAbout = [&] { ++shown; };
    Pointer::click(m_main->Frame5->L_About);
    QCOMPARE(shown, 1);
    // The press and release looks come before the click.
    QVERIFY(isRegular9(m_main->Frame5->L_About));
}

void TestLinkLook::linksOpenTheirWindows_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("opened");
    QTest::newRow("能力对比") << "Label_NLDB"
                              << "comparison";
    QTest::newRow("升级助手") << "L_SJzs"
                              << "levelling";
    QTest::newRow("技能助手") << "L_JNzs"
                              << "skills";
    QTest::newRow("组队助手") << "L_ZDzs"
                              << "team";
    QTest::newRow("霁原公告") << "L_GG"
                              << "notices";
    // No lurl in the empty program folder: the forum's home page.
    QTest::newRow("网页浏览") << "L_IE"
                              << QStringLiteral("browser ") + ProgramLinks::current().Roots.forumPage("");
    // No script in the empty program folder: nothing at all.
    QTest::newRow("选区助手") << "L_XQzs"
                              << "";
}

// Each tool link reaches its window through its own hook, and only that one.
void TestLinkLook::linksOpenTheirWindows()
{
    QFETCH(QString, link);
    QFETCH(QString, opened);
    QStringList calls;
    const auto record = [&calls](const char* what) {
        return [&calls, what] { calls << QLatin1String(what); };
    };
    ProgramLinks links;
    links.ShowComparison = record("comparison");
    links.ShowSJzs = record("levelling");
    links.ShowSkills = record("skills");
    links.ShowZDzs = record("team");
    links.ShowNotices = record("notices");
    links.ShowAbout = record("about");
    links.OpenInBrowser = [&calls](const QString& address) { calls << QStringLiteral("browser ") + address; };
    const int windows = FormRegistry::loaded().size();

    Pointer::click(m_main->findChild<Label*>(link));

    QCOMPARE(calls, opened.isEmpty() ? QStringList() : QStringList{opened});
    QCOMPARE(FormRegistry::loaded().size(), windows);
}

QTEST_MAIN(TestLinkLook)
#include "tst_linklook.moc"
