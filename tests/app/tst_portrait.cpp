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
    std::unique_ptr<FakeEnvironment> env;
    QPointer<Main> main;
    QPointer<XsTx> portrait;

    // A JPEG of one colour, larger than the window.
    void writePicture(const QString& name, QColor colour);
    void writeBytes(const QString& name, const QByteArray& bytes);
    // The colour in the middle of the window as drawn (JPEG is lossy).
    QString shownColour() const;
    void showMain(const QStringList& characters);
};

namespace {
const QColor OwnColor(220, 30, 30);
const QColor FallbackColor(30, 30, 220);

// Windows stand on whole pixels: a place in twips reads back as its nearest pixel.
int onPixels(int twips)
{
    return Twips::fromPixels(Twips::toPixels(twips));
}

QString nearest(QColor c)
{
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
    env = std::make_unique<FakeEnvironment>();
}

void TestPortrait::cleanup()
{
    delete main.data();
    delete portrait.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    env.reset();
    QCOMPARE(FormRegistry::loaded().size(), 0);
}

void TestPortrait::writePicture(const QString& name, QColor colour)
{
    QImage image(260, 260, QImage::Format_RGB32);
    image.fill(colour);
    QDir().mkpath(QFileInfo(env->folder().filePath(name)).absolutePath());
    QVERIFY(image.save(env->folder().filePath(name), "JPG"));
}

void TestPortrait::writeBytes(const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(env->folder().filePath(name)).absolutePath());
    QVERIFY(env->folder().writeBytes(name, bytes));
}

QString TestPortrait::shownColour() const
{
    const QImage image = portrait->grab().toImage();
    return nearest(image.pixelColor(image.width() / 2, image.height() / 2));
}

void TestPortrait::showMain(const QStringList& characters)
{
    QList<QPair<int, QString>> entries;
    QStringList records;
    for (int i = 0; i < characters.size(); ++i) {
        entries.append({i, characters.at(i)});
        records += record(characters.at(i), "G", "");
    }
    QVERIFY(env->folder().writeGbk(QStringLiteral("KVTdata.dat"),
                                   numbered("所有角色", "角色", entries) + records));
    main = new Main;
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    portrait = main->PortraitWindow;
    QVERIFY(portrait);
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
    const QByteArray broken("\xFF\xD8 not really a picture");
    if (own == u"picture")
        writePicture(QStringLiteral("KVTimages/小岳.jpg"), OwnColor);
    else if (own == u"broken")
        writeBytes(QStringLiteral("KVTimages/小岳.jpg"), broken);
    if (fallback == u"picture")
        writePicture(QStringLiteral("KVTimages/普通角色.jpg"), FallbackColor);
    else if (fallback == u"broken")
        writeBytes(QStringLiteral("KVTimages/普通角色.jpg"), broken);

    portrait = new XsTx;
    portrait->show();
    // A picture from before is replaced, or removed when there is none.
    writePicture(QStringLiteral("KVTimages/前一个.jpg"), QColor(30, 200, 30));
    portrait->LoadPortrait(QStringLiteral("前一个"));
    portrait->LoadPortrait(QStringLiteral("小岳"));

    QCOMPARE(shownColour(), shown);
    QCOMPARE(portrait->hasPicture(), shown != u"none");
    QCOMPARE(portrait->printedText(),
             shown == u"none" ? QStringList{QStringLiteral("无头像，请检查客户端完整性！")} : QStringList{});
}

void TestPortrait::namesThatNameNoFileOfTheFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file"); // a picture the name would reach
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
    portrait = new XsTx;
    portrait->show();
    portrait->LoadPortrait(name);
    QCOMPARE(shownColour(), QStringLiteral("fallback"));
}

void TestPortrait::missingTextMovesDownEachTime()
{
    portrait = new XsTx;
    portrait->show();
    portrait->LoadPortrait(QStringLiteral("甲"));
    portrait->LoadPortrait(QStringLiteral("乙"));
    QCOMPARE(portrait->printedText(), (QStringList{QStringLiteral("无头像，请检查客户端完整性！"),
                                                   QStringLiteral("无头像，请检查客户端完整性！")}));
    QVERIFY(!portrait->hasPicture());
}

void TestPortrait::missingTextBelowTheEdgeIsNotKept()
{
    portrait = new XsTx;
    portrait->show();
    const int lineHeight = QFontMetrics(portrait->font()).height();
    // Lines starting inside the window, the last one cut by its bottom edge.
    const int startInside = (portrait->height() + lineHeight - 1) / lineHeight;
    QVERIFY(startInside > 2);
    for (int i = 0; i < startInside + 40; ++i)
        portrait->LoadPortrait(QStringLiteral("甲"));
    QCOMPARE(portrait->printedText(),
             QStringList(startInside, QStringLiteral("无头像，请检查客户端完整性！")));

    // The text position never moves back: a picture and a later missing one
    // add nothing that could be seen.
    writePicture(QStringLiteral("KVTimages/乙.jpg"), OwnColor);
    portrait->LoadPortrait(QStringLiteral("乙"));
    portrait->LoadPortrait(QStringLiteral("甲"));
    QCOMPARE(portrait->printedText(), QStringList());
}

void TestPortrait::placedBesideMain()
{
    showMain({QStringLiteral("小岳")});
    QCOMPARE(portrait->outerWidthTwips(), 3000);
    QCOMPARE(portrait->outerHeightTwips(), 3000);
    // Its own load placed it beside the window Main shows as.
    QCOMPARE(portrait->leftTwips(), onPixels(main->leftTwips() - 3000 - 200));
    QCOMPARE(portrait->topTwips(), main->topTwips());

    main->moveTwips(6000, 1500);
    QVERIFY(main->Frame1->Xingming->setText(QStringLiteral("小岳")));
    QCOMPARE(portrait->leftTwips(), onPixels(6000 - 3000 - 200));
    QCOMPARE(portrait->topTwips(), 1500);

    // Nothing keeps it on the screen.
    main->moveTwips(1200, 300);
    QVERIFY(main->Frame1->Xingming->setText(QStringLiteral("小岳")));
    QCOMPARE(portrait->leftTwips(), onPixels(1200 - 3200));
}

void TestPortrait::minimisedWindowIsLeftAlone()
{
    writePicture(QStringLiteral("KVTimages/甲.jpg"), OwnColor);
    writePicture(QStringLiteral("KVTimages/乙.jpg"), FallbackColor);
    showMain({QStringLiteral("甲"), QStringLiteral("乙")});
    QVERIFY(main->Frame1->Xingming->setText(QStringLiteral("甲")));
    const int left = portrait->leftTwips();
    QCOMPARE(shownColour(), QStringLiteral("own"));

    portrait->setWindowState(Qt::WindowMinimized);
    main->moveTwips(main->leftTwips() + 1500, main->topTwips());
    QVERIFY(main->Frame1->Xingming->setText(QStringLiteral("乙")));
    QCOMPARE(portrait->leftTwips(), left);
    portrait->setWindowState(Qt::WindowNoState);
    QCOMPARE(shownColour(), QStringLiteral("own"));
}

void TestPortrait::closeLabel()
{
    portrait = new XsTx;
    portrait->show();
    QVERIFY(QTest::qWaitForWindowExposed(portrait));
    Label* guanbi = portrait->Guanbi;
    QVERIFY(guanbi->isHidden());
    QCOMPARE(guanbi->caption(), QStringLiteral("×"));
    QCOMPARE(guanbi->toolTip(), QStringLiteral("不再显示"));

    Pointer::move(portrait, QPoint(50, 100));
    QVERIFY(guanbi->isVisible());
    QCOMPARE(guanbi->foreColor(), QColor(255, 255, 255));
    QCOMPARE(guanbi->backColor(), QColor(108, 193, 255));
    QVERIFY(portrait->Timer1->isEnabled());
    QCOMPARE(portrait->Timer1->interval(), 1000);

    // On the label it stays, in red.
    Pointer::move(guanbi);
    QCOMPARE(guanbi->foreColor(), QColor(255, 0, 0));
    QVERIFY(!portrait->Timer1->isEnabled());
    QVERIFY(!portrait->Timer1->tick());
    QVERIFY(guanbi->isVisible());

    // Off the label again: white, and gone a second later.
    Pointer::move(portrait, QPoint(60, 120));
    QCOMPARE(guanbi->foreColor(), QColor(255, 255, 255));
    QVERIFY(portrait->Timer1->tick());
    QVERIFY(guanbi->isHidden());
    QVERIFY(!portrait->Timer1->isEnabled());
}

void TestPortrait::closedForTheRestOfTheRun()
{
    writePicture(QStringLiteral("KVTimages/小岳.jpg"), OwnColor);
    showMain({QStringLiteral("小岳")});
    QVERIFY(QTest::qWaitForWindowExposed(portrait));
    Pointer::move(portrait, QPoint(50, 100));
    Pointer::click(portrait->Guanbi);
    QVERIFY(!portrait || !portrait->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!portrait);

    // Later picks load it again out of sight; none shows it.
    for (int i = 0; i < 2; ++i) {
        QVERIFY(main->Frame1->Xingming->setText(QStringLiteral("小岳")));
        QVERIFY(main->PortraitWindow);
        QVERIFY(main->PortraitWindow->isLoaded());
        QVERIFY(!main->PortraitWindow->isVisible());
        QVERIFY(main->PortraitWindow->hasPicture());
    }
    QCOMPARE(FormRegistry::loaded().size(), 2);
}

QTEST_MAIN(TestPortrait)
// Its close label shows whole, inside the window, in the fonts installed here.
void TestPortrait::textsShowWhole()
{
    showMain({QStringLiteral("阿强")});
    QVERIFY(portrait);
    QVERIFY(TextFit::showsTextsWhole(portrait));
}

#include "tst_portrait.moc"
