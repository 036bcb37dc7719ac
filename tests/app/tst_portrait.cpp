/*
 * Tests XsTx, the portrait window Main keeps in PortraitWindow. A name's picture comes from
 * KVTimages/<name>.jpg, then from 普通角色.jpg, and failing both the window prints a missing-picture
 * line, each one lower than the last. The window is 3000 twips square, placed left of Main with a
 * 200-twip gap at Main's top, and its × label closes it for the rest of the run. Pictures are
 * plain colours, so the middle pixel tells which file is drawn.
 */
#include "app/XsTx.h"
#include "app/main/Main.h"
#include "forms/FormRegistry.h"
#include "forms/Label.h"
#include "forms/Timer.h"
#include "forms/Twips.h"
#include "tests/app/SelectionFixture.h"
#include "tests/support/FakeEnvironment.h"
#include "tests/support/Pointer.h"
#include "tests/support/TextFit.h"

#include <QDir>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <memory>

using namespace selectionfixture;

// The portrait window beside Main: which picture a character gets, where the
// window stands, and its close label.
class TestPortrait : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pictureChain_data();
    void pictureChain();
    void namesThatNameNoFileOfTheFolder_data();
    void namesThatNameNoFileOfTheFolder();
    void missingTextMovesDownEachTime();
    void missingTextBelowTheEdgeIsNotKept();
    void placedBesideMain();
    void minimisedWindowIsLeftAlone();
    void closeLabel();
    void closedForTheRestOfTheRun();
    void textsShowWhole();

private:
    // QPointers, so cleanup still works when a window was already deleted, as the closed portrait
    // is.
    std::unique_ptr<FakeEnvironment> m_env;
    QPointer<Main> m_main;
    QPointer<XsTx> m_portrait;

    // A JPEG of one colour, larger than the window.
    void writePicture(const QString& name, QColor colour);
    void writeBytes(const QString& name, const QByteArray& bytes);
    // The colour in the middle of the window as drawn (JPEG is lossy).
    QString shownColour() const;
    void showMain(const QStringList& characters);
};

namespace {
// The two colours are 190 + 0 + 190 = 380 apart, far over the tolerance of 40 used by nearest, so
// JPEG loss never mixes them up.
const QColor OwnColor(220, 30, 30);
const QColor FallbackColor(30, 30, 220);

// Windows stand on whole pixels: a place in twips reads back as its nearest pixel.
int onPixels(int twips)
{
    return Twips::fromPixels(Twips::toPixels(twips));
}

QString nearest(QColor c)
{
    // A colour matches when its three channel differences add up to less than 40: (215, 35, 28)
    // against OwnColor gives 5 + 5 + 2 = 12, so own. Any other colour, such as the green picture
    // used below, reads as none.
    if (qAbs(c.red() - OwnColor.red()) + qAbs(c.green() - OwnColor.green()) +
            qAbs(c.blue() - OwnColor.blue()) <
        40)
        return QStringLiteral("own");
    if (qAbs(c.red() - FallbackColor.red()) + qAbs(c.green() - FallbackColor.green()) +
            qAbs(c.blue() - FallbackColor.blue()) <
        40)
        return QStringLiteral("fallback");
    return QStringLiteral("none");
}
} // namespace

void TestPortrait::init()
{
    m_env = std::make_unique<FakeEnvironment>();
}

void TestPortrait::cleanup()
{
    // Main goes first; if that already took the portrait with it, the QPointer is null and its
    // delete does nothing. The posted deferred deletes then run so that windows waiting for one
    // are gone before the registry is checked.
    delete m_main.data();
    delete m_portrait.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_env.reset();
    QCOMPARE(FormRegistry::loaded().size(), 0);
}

void TestPortrait::writePicture(const QString& name, QColor colour)
{
    QImage image(260, 260, QImage::Format_RGB32);
    image.fill(colour);
    QDir().mkpath(QFileInfo(m_env->folder().filePath(name)).absolutePath());
    QVERIFY(image.save(m_env->folder().filePath(name), "JPG"));
}

void TestPortrait::writeBytes(const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(m_env->folder().filePath(name)).absolutePath());
    QVERIFY(m_env->folder().writeBytes(name, bytes));
}

QString TestPortrait::shownColour() const
{
    const QImage image = m_portrait->grab().toImage();
    return nearest(image.pixelColor(image.width() / 2, image.height() / 2));
}

void TestPortrait::showMain(const QStringList& characters)
{
    // Writes a data file listing the characters numbered from 0, each with a record at position G,
    // before Main is built; the portrait window must exist once Main is shown.
    QList<QPair<int, QString>> entries;
    QStringList records;
    for (int i = 0; i < characters.size(); ++i) {
        entries.append({i, characters.at(i)});
        records += record(characters.at(i), "G", "");
    }
    QVERIFY(m_env->folder().writeGbk(QStringLiteral("KVTdata.dat"),
                                     numbered("所有角色", "角色", entries) + records));
    m_main = new Main;
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    m_portrait = m_main->PortraitWindow;
    QVERIFY(m_portrait);
}

void TestPortrait::pictureChain_data()
{
    QTest::addColumn<QString>("own");      // "picture", "broken" or "" (no file)
    QTest::addColumn<QString>("fallback"); // the same
    QTest::addColumn<QString>("shown");    // "own", "fallback" or "none"

    QTest::newRow("own portrait") << "picture"
                                  << "picture"
                                  << "own";
    QTest::newRow("own without fallback") << "picture"
                                          << ""
                                          << "own";
    QTest::newRow("no own portrait") << ""
                                     << "picture"
                                     << "fallback";
    QTest::newRow("own cannot be decoded") << "broken"
                                           << "picture"
                                           << "fallback";
    QTest::newRow("neither") << ""
                             << ""
                             << "none";
    QTest::newRow("fallback cannot be decoded") << ""
                                                << "broken"
                                                << "none";
}

void TestPortrait::pictureChain()
{
    QFETCH(QString, own);
    QFETCH(QString, fallback);
    QFETCH(QString, shown);
    // Bytes that cannot be decoded as a picture, so the file exists but fails to load.
    const QByteArray broken("\xFF\xD8 not really a picture");
    if (own == u"picture")
        writePicture(QStringLiteral("KVTimages/小岳.jpg"), OwnColor);
    else if (own == u"broken")
        writeBytes(QStringLiteral("KVTimages/小岳.jpg"), broken);
    if (fallback == u"picture")
        writePicture(QStringLiteral("KVTimages/普通角色.jpg"), FallbackColor);
    else if (fallback == u"broken")
        writeBytes(QStringLiteral("KVTimages/普通角色.jpg"), broken);

    m_portrait = new XsTx;
    m_portrait->show();
    // A picture from before is replaced, or removed when there is none.
    writePicture(QStringLiteral("KVTimages/前一个.jpg"), QColor(30, 200, 30));
    m_portrait->LoadPortrait(QStringLiteral("前一个"));
    m_portrait->LoadPortrait(QStringLiteral("小岳"));

    QCOMPARE(shownColour(), shown);
    QCOMPARE(m_portrait->hasPicture(), shown != u"none");
    // The missing-picture line is printed exactly when neither file gives a picture.
    QCOMPARE(m_portrait->printedText(),
             shown == u"none" ? QStringList{QStringLiteral("无头像，请检查客户端完整性！")} : QStringList{});
}

void TestPortrait::namesThatNameNoFileOfTheFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file"); // a picture the name would reach
    // Each row writes an own-colour picture at the file its name would reach if used as a path, as
    // ../别处 would reach 别处.jpg in the program folder; the window must still show the fallback.
    QTest::newRow("empty") << ""
                           << "KVTimages/.jpg";
    QTest::newRow("dot") << "."
                         << "KVTimages/..jpg";
    QTest::newRow("dot dot") << ".."
                             << "KVTimages/...jpg";
    QTest::newRow("up to the program folder") << "../别处"
                                              << "别处.jpg";
    QTest::newRow("into a subfolder") << "子/小岳"
                                      << "KVTimages/子/小岳.jpg";
    QTest::newRow("backslash") << "子\\小岳"
                               << "KVTimages/子\\小岳.jpg";
}

void TestPortrait::namesThatNameNoFileOfTheFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    writePicture(file, OwnColor);
    writePicture(QStringLiteral("KVTimages/普通角色.jpg"), FallbackColor);
    m_portrait = new XsTx;
    m_portrait->show();
    m_portrait->LoadPortrait(name);
    QCOMPARE(shownColour(), QStringLiteral("fallback"));
}

void TestPortrait::missingTextMovesDownEachTime()
{
    m_portrait = new XsTx;
    m_portrait->show();
    m_portrait->LoadPortrait(QStringLiteral("甲"));
    m_portrait->LoadPortrait(QStringLiteral("乙"));
    QCOMPARE(m_portrait->printedText(), (QStringList{QStringLiteral("无头像，请检查客户端完整性！"),
                                                     QStringLiteral("无头像，请检查客户端完整性！")}));
    QVERIFY(!m_portrait->hasPicture());
}

void TestPortrait::missingTextBelowTheEdgeIsNotKept()
{
    m_portrait = new XsTx;
    m_portrait->show();
    const int lineHeight = QFontMetrics(m_portrait->font()).height();
    // Lines starting inside the window, the last one cut by its bottom edge.
    const int startInside = (m_portrait->height() + lineHeight - 1) / lineHeight;
    QVERIFY(startInside > 2);
    for (int i = 0; i < startInside + 40; ++i)
        m_portrait->LoadPortrait(QStringLiteral("甲"));
    QCOMPARE(m_portrait->printedText(),
             QStringList(startInside, QStringLiteral("无头像，请检查客户端完整性！")));

    // The text position never moves back: a picture and a later missing one
    // add nothing that could be seen.
    writePicture(QStringLiteral("KVTimages/乙.jpg"), OwnColor);
    m_portrait->LoadPortrait(QStringLiteral("乙"));
    m_portrait->LoadPortrait(QStringLiteral("甲"));
    QCOMPARE(m_portrait->printedText(), QStringList());
}

void TestPortrait::placedBesideMain()
{
    showMain({QStringLiteral("小岳")});
    // The window is 3000 twips square; its left edge stands its width plus a 200-twip gap left of
    // Main, rounded to whole pixels.
    QCOMPARE(m_portrait->outerWidthTwips(), 3000);
    QCOMPARE(m_portrait->outerHeightTwips(), 3000);
    // Its own load placed it beside the window Main shows as.
    QCOMPARE(m_portrait->leftTwips(), onPixels(m_main->leftTwips() - 3000 - 200));
    QCOMPARE(m_portrait->topTwips(), m_main->topTwips());

    // Picking the character again places the window beside Main where it now stands: 6000 - 3200 =
    // 2800 twips.
    m_main->moveTwips(6000, 1500);
    QVERIFY(m_main->Frame1->Xingming->setText(QStringLiteral("小岳")));
    QCOMPARE(m_portrait->leftTwips(), onPixels(6000 - 3000 - 200));
    QCOMPARE(m_portrait->topTwips(), 1500);

    // Nothing keeps it on the screen.
    m_main->moveTwips(1200, 300);
    QVERIFY(m_main->Frame1->Xingming->setText(QStringLiteral("小岳")));
    // 1200 - 3200 gives -2000, a negative left that is kept as it is.
    QCOMPARE(m_portrait->leftTwips(), onPixels(1200 - 3200));
}

void TestPortrait::minimisedWindowIsLeftAlone()
{
    writePicture(QStringLiteral("KVTimages/甲.jpg"), OwnColor);
    writePicture(QStringLiteral("KVTimages/乙.jpg"), FallbackColor);
    showMain({QStringLiteral("甲"), QStringLiteral("乙")});
    QVERIFY(m_main->Frame1->Xingming->setText(QStringLiteral("甲")));
    const int left = m_portrait->leftTwips();
    QCOMPARE(shownColour(), QStringLiteral("own"));

    // While minimised the window neither moves with Main nor takes the picture of the next pick;
    // restored, it still shows the first one.
    m_portrait->setWindowState(Qt::WindowMinimized);
    m_main->moveTwips(m_main->leftTwips() + 1500, m_main->topTwips());
    QVERIFY(m_main->Frame1->Xingming->setText(QStringLiteral("乙")));
    QCOMPARE(m_portrait->leftTwips(), left);
    m_portrait->setWindowState(Qt::WindowNoState);
    QCOMPARE(shownColour(), QStringLiteral("own"));
}

void TestPortrait::closeLabel()
{
    m_portrait = new XsTx;
    m_portrait->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_portrait));
    Label* guanbi = m_portrait->Guanbi;
    QVERIFY(guanbi->isHidden());
    QCOMPARE(guanbi->caption(), QStringLiteral("×"));
    QCOMPARE(guanbi->toolTip(), QStringLiteral("不再显示"));

    // A pointer over the window shows the label white on blue and starts the one-second timer that
    // will hide it.
    Pointer::move(m_portrait, QPoint(50, 100));
    QVERIFY(guanbi->isVisible());
    QCOMPARE(guanbi->foreColor(), QColor(255, 255, 255));
    QCOMPARE(guanbi->backColor(), QColor(108, 193, 255));
    QVERIFY(m_portrait->Timer1->isEnabled());
    QCOMPARE(m_portrait->Timer1->interval(), 1000);

    // On the label it stays, in red.
    Pointer::move(guanbi);
    QCOMPARE(guanbi->foreColor(), QColor(255, 0, 0));
    QVERIFY(!m_portrait->Timer1->isEnabled());
    // tick reports false while the timer is off, so nothing hides the label as long as the pointer
    // rests on it.
    QVERIFY(!m_portrait->Timer1->tick());
    QVERIFY(guanbi->isVisible());

    // Off the label again: white, and gone a second later.
    Pointer::move(m_portrait, QPoint(60, 120));
    QCOMPARE(guanbi->foreColor(), QColor(255, 255, 255));
    // Leaving the label restarts the timer, and one tick hides the label and turns the timer off.
    QVERIFY(m_portrait->Timer1->tick());
    QVERIFY(guanbi->isHidden());
    QVERIFY(!m_portrait->Timer1->isEnabled());
}

void TestPortrait::closedForTheRestOfTheRun()
{
    writePicture(QStringLiteral("KVTimages/小岳.jpg"), OwnColor);
    showMain({QStringLiteral("小岳")});
    QVERIFY(QTest::qWaitForWindowExposed(m_portrait));
    Pointer::move(m_portrait, QPoint(50, 100));
    // A click on × closes the portrait; it is gone once the deferred deletes run, so m_portrait
    // reads null.
    Pointer::click(m_portrait->Guanbi);
    QVERIFY(!m_portrait || !m_portrait->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_portrait);

    // Later picks load it again out of sight; none shows it.
    for (int i = 0; i < 2; ++i) {
        // Each pick leaves a loaded portrait window in PortraitWindow, hidden but with its
        // picture; at the end two forms stay loaded, Main and that window.
        QVERIFY(m_main->Frame1->Xingming->setText(QStringLiteral("小岳")));
        QVERIFY(m_main->PortraitWindow);
        QVERIFY(m_main->PortraitWindow->isLoaded());
        QVERIFY(!m_main->PortraitWindow->isVisible());
        QVERIFY(m_main->PortraitWindow->hasPicture());
    }
    QCOMPARE(FormRegistry::loaded().size(), 2);
}

QTEST_MAIN(TestPortrait)
// Its close label shows whole, inside the window, in the fonts installed here.
void TestPortrait::textsShowWhole()
{
    showMain({QStringLiteral("阿强")});
    QVERIFY(m_portrait);
    QVERIFY(TextFit::showsTextsWhole(m_portrait));
}

#include "tst_portrait.moc"
