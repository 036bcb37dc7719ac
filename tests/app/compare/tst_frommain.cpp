/*
 * Runs the comparison window beside the real Main, with both wired through one ProgramLinks whose
 * hooks each class installs in init before Main is shown. init also writes the data file Main
 * reads and keeps Main in a QPointer. cleanup sets Main's FadeOutDone, unloads every registered
 * form, and then drops the recorder, the environment and the links. showBuild brings Main to the
 * point where it shows ability values, which an import then copies into a column.
 */
#include "app/ProgramLinks.h"
#include "app/compare/Nldb.h"
#include "app/main/Main.h"
#include "forms/CommandButton.h"
#include "forms/FormRegistry.h"
#include "forms/Timer.h"
#include "tests/app/main/BuildWindow.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/FakeEnvironment.h"
#include "tests/support/GbkFile.h"
#include "tests/support/MainShutdown.h"
#include "tests/support/OffscreenWarnings.h"
#include "tests/support/Pointer.h"

#include <QTest>

#include <memory>

// The comparison window with the real Main: its link, the build it shows,
// and its shutdown, which unloads the comparison windows newest first.
class TestFromMain : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { OffscreenWarnings::silence(); }
    void init();
    void cleanup();

    void linkOpensOneWindowAndImportsTheShownBuild();
    void shutdownKeepsTheFirstWindowsGrid();

private:
    // Picks the character and then position and level, after which a record
    // of fixed height shows its values.
    void showBuild();
    static QStringList column(const Nldb* window, int column);

    std::unique_ptr<ProgramLinks> m_links;
    std::unique_ptr<FakeEnvironment> m_env;
    std::unique_ptr<DialogRecorder> m_dialogs;
    QPointer<Main> m_main;
};

void TestFromMain::init()
{
    m_env = std::make_unique<FakeEnvironment>();
    m_dialogs = std::make_unique<DialogRecorder>();
    // The data file holds one team and one character, 阿固: a C of height 175 with abilities from 40
    // to 51, written in GBK.
    QVERIFY(m_env->folder().writeGbk(QStringLiteral("KVTdata.dat"),
                                     {"[所有球队]",  "球队0=风暴队", "[所有角色]", "角色0=阿固", "[阿固]",
                                      "球队=风暴队", "性别=男",      "职业=C",     "推荐职业=C", "身高=175",
                                      "跑动=40",     "弹跳=41",      "对抗=42",    "传球=43",    "运球=44",
                                      "篮板=45",     "盖帽=46",      "抢断=47",    "中投=48",    "三分=49",
                                      "灌篮=50",     "近投=51"}));
    m_links = std::make_unique<ProgramLinks>();
    Main::installProgramHooks(*m_links);
    Nldb::installProgramHooks(*m_links);
    m_links->ShowMain();
    m_main = qobject_cast<Main*>(m_links->MainWindow());
    QVERIFY(m_main);
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
}

void TestFromMain::cleanup()
{
    // Main may already be gone after a test has closed it, so the QPointer is checked first.
    if (m_main)
        m_main->FadeOutDone = true;
    FormRegistry::unloadAll();
    // Deletions posted during unloading run now, while the environment and the links the windows
    // were built with still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_dialogs.reset();
    m_env.reset();
    m_links.reset();
}

void TestFromMain::showBuild()
{
    QVERIFY(m_main->Frame1->Xingming->setText(QStringLiteral("阿固")));
    QVERIFY(BuildWindow::pick(m_main->Frame2->ZYe, QStringLiteral("C")));
    QVERIFY(BuildWindow::pick(m_main->Frame2->Dji, QStringLiteral("31级")));
    QVERIFY(m_main->AbilitiesShown);
}

// Reads one caption per row, down the given column.
QStringList TestFromMain::column(const Nldb* window, int column)
{
    QStringList texts;
    for (const auto& row : window->Cells)
        texts.append(row.at(static_cast<std::size_t>(column))->caption());
    return texts;
}

void TestFromMain::linkOpensOneWindowAndImportsTheShownBuild()
{
    Pointer::click(m_main->Frame4->Label_NLDB);
    Nldb* window = Nldb::firstWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->topTwips(), m_main->topTwips());
    // Beside Main, on one side or the other (the rule itself: tst_opening).
    const int left = window->leftTwips();
    QVERIFY(left >= m_main->leftTwips() + m_main->outerWidthTwips() ||
            left + window->outerWidthTwips() <= m_main->leftTwips());

    // A character chosen, no level yet: nothing to import.
    QVERIFY(m_main->Frame1->Xingming->setText(QStringLiteral("阿固")));
    QVERIFY(!m_main->AbilitiesShown);
    m_dialogs->answerMessage(MsgResult::Ok);
    // The refused import raises one box, answered in advance, and leaves the 19 cells of column 1
    // empty.
    window->ComDR[0]->click();
    QCOMPARE(m_dialogs->boxes().size(), 1);
    QCOMPARE(column(window, 0), QStringList(19, QString()));

    showBuild();
    // The colour set on Main's 跑动 value is not carried over, so the cell stays black.
    m_main->Frame4->Paodong->setForeColor(Qt::red); // a value an outfit step changed
    window->ComDR[0]->click();
    // The height comes from Main's height field, and training and VIP take their defaults because
    // showBuild picks neither; the values follow, one per row value label.
    QStringList expected{"阿固", "C", m_main->Frame2->Sgao->text(), "31级", "无训练", "无VIP"};
    for (const Label* value : m_main->Frame4->RowValueLabels)
        expected << value->caption();
    QCOMPARE(expected[2], QStringLiteral("175"));
    QVERIFY(!expected[6].isEmpty());
    QCOMPARE(column(window, 0), expected);
    QCOMPARE(window->Cells[6][0]->foreColor(), QColor(Qt::black));
    QCOMPARE(m_dialogs->boxes().size(), 1);

    // After Main moves, a second click brings back the same window, still at its old left and with
    // its column as it was.
    m_main->moveTwips(m_main->leftTwips() + 300, m_main->topTwips() + 300);
    Pointer::click(m_main->Frame4->Label_NLDB);
    QCOMPARE(Nldb::firstWindow(), window);
    QCOMPARE(window->leftTwips(), left);
    QCOMPARE(column(window, 0), expected);
}

// Main's closing, after its fade-out, unloads every window from the newest:
// the second comparison window saves first, the first one over it.
void TestFromMain::shutdownKeepsTheFirstWindowsGrid()
{
    showBuild();
    m_links->ShowComparison();
    QPointer<Nldb> a = Nldb::firstWindow();
    a->ComDR[0]->click();
    const QStringList aColumn = column(a, 0);
    // The 不够用？ label opens a second comparison window, which becomes the newest entry in
    // FormRegistry.
    Pointer::click(a->Zj);
    QPointer<Nldb> b = qobject_cast<Nldb*>(FormRegistry::loaded().constLast());
    QVERIFY(b && b != a);
    b->ComDR[3]->click();

    // Closing Main and running its fade-out to the end returns 0 and unloads both windows.
    QCOMPARE(CloseMainAndRunToEnd(m_main), 0);
    QVERIFY(!a || !a->isLoaded());
    QVERIFY(!b || !b->isLoaded());

    // The second window unloads first, so the first window's save replaces its grid: column 1
    // holds the first window's build, and column 4, the second window's import, comes out empty.
    QStringList lines{"[wza]"};
    const QStringList stems{"juese",    "zhiye",   "shengao",  "dengji", "xunlian", "vip",    "paodong",
                            "tantiao",  "duikang", "chuanqiu", "yunqiu", "lanban",  "gaimao", "qiangduan",
                            "zhongtou", "sanfen",  "guanlan",  "jintou", "Zonghe"};
    // Keys run column by column, with the 19 stems in row order, each followed by the column's
    // number from 1 to 5.
    for (int c = 1; c <= 5; ++c)
        for (int row = 0; row < 19; ++row)
            lines << stems[row] + QString::number(c) + u'=' + (c == 1 ? aColumn[row] : QString());
    QCOMPARE(m_env->folder().readBytes(QStringLiteral("KVTconfig.ini")), GbkFile::lines(lines));
}

QTEST_MAIN(TestFromMain)
#include "tst_frommain.moc"
