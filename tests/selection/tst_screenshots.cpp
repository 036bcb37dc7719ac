#include "app/Main.h"
#include "app/XsTx.h"
#include "forms/FormRegistry.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/FakeEnvironment.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <memory>

// Pictures to look at (selection_*.png in the test's working folder): the
// main window with the example database's 小岳 loaded and on show, the
// portrait window, and both as they stand on the screen.
class TestSelectionScreenshots : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void characterBesidePortrait();

private:
    std::unique_ptr<FakeEnvironment> env;
    QPointer<Main> main;
    static void save(const QImage& image, const QString& name);
};

namespace {
const QString kExamples = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../examples");

// Pixels of the area that are clearly not the window's pale green.
int inkPixels(const QImage& image, QRect area)
{
    area = area.intersected(image.rect());
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - 204) + qAbs(c.green() - 232) + qAbs(c.blue() - 207) > 150)
                ++n;
        }
    return n;
}

QRect inWindow(QWidget* widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}
} // namespace

void TestSelectionScreenshots::init()
{
    env = std::make_unique<FakeEnvironment>();
    QVERIFY(QFile::copy(kExamples + QStringLiteral("/KVTdata.dat"), env->folder().filePath("KVTdata.dat")));
    QVERIFY(QDir().mkpath(env->folder().filePath("KVTimages")));
    for (const QString& name : {QStringLiteral("小岳.jpg"), QStringLiteral("普通角色.jpg")})
        QVERIFY(QFile::copy(kExamples + QStringLiteral("/KVTimages/") + name,
                            env->folder().filePath(QStringLiteral("KVTimages/") + name)));
    main = new Main;
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
}

void TestSelectionScreenshots::cleanup()
{
    delete main.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    env.reset();
    QCOMPARE(FormRegistry::loaded().size(), 0);
}

void TestSelectionScreenshots::save(const QImage& image, const QString& name)
{
    const QString path = QDir::current().absoluteFilePath(name);
    if (!image.save(path))
        qWarning("cannot write %s", qPrintable(path));
    qInfo("screenshot: %s", qPrintable(path));
}

void TestSelectionScreenshots::characterBesidePortrait()
{
    while (main->Timer2->tick()) {
    }
    QVERIFY(main->Qiudui->setText(QStringLiteral("风暴队")));
    QVERIFY(main->Xingming->setText(QStringLiteral("小岳")));
    // What the level step does last: the values on show.
    main->ShowAbilities();
    while (main->Timer5->tick()) {
    }

    XsTx* portrait = main->PortraitWindow;
    QVERIFY(portrait);
    QVERIFY(QTest::qWaitForWindowExposed(portrait));
    const QImage mainImage = main->grab().toImage();
    const QImage portraitImage = portrait->grab().toImage();
    save(mainImage, QStringLiteral("selection_main_character.png"));
    save(portraitImage, QStringLiteral("selection_portrait.png"));

    // Both as they stand: the portrait's right edge 200 twips left of Main.
    const QRect mainPlace = main->frameGeometry();
    const QRect portraitPlace = portrait->frameGeometry();
    const QRect both = mainPlace.united(portraitPlace).adjusted(-10, -10, 10, 10);
    QImage desk(both.size(), QImage::Format_RGB32);
    desk.fill(QColor(90, 90, 110));
    QPainter painter(&desk);
    painter.drawImage(portraitPlace.topLeft() - both.topLeft(), portraitImage);
    painter.drawImage(main->geometry().topLeft() - both.topLeft(), mainImage);
    painter.end();
    save(desk, QStringLiteral("selection_side_by_side.png"));

    QCOMPARE(portraitPlace.top(), mainPlace.top());
    QCOMPARE(mainPlace.left() - portraitPlace.right() - 1, 13); // 200 twips
    for (Label* value : main->RowValueLabels)
        QVERIFY2(inkPixels(mainImage, inWindow(value).adjusted(0, 0, 0, -6)) > 10,
                 qPrintable(value->objectName()));
    QVERIFY(inkPixels(mainImage, inWindow(main->ZH)) > 10);
    QVERIFY(inkPixels(mainImage, inWindow(main->Qiudui2)) > 10);
    // The portrait fills the window's top-left corner; the rest is the window's own.
    QVERIFY(portraitImage.pixelColor(50, 60) != portraitImage.pixelColor(180, 180));
}

QTEST_MAIN(TestSelectionScreenshots)
#include "tst_screenshots.moc"
