/*
 * Grabs the main window as images, saves each one in the test's working folder and checks rough
 * counts of pixels that differ from the background inside chosen controls. QtTest calls init
 * before each test function (and before each data row), which makes and shows a fresh Main;
 * cleanup deletes it and then checks that FormRegistry holds no loaded forms. designState looks at
 * the untouched window. settingPanels hides Frame2, shows another of SettingPanels and compares
 * grabs taken before and after. filledValues sets captions, colors and visibility by hand, then
 * checks that ink appears where values were put.
 */
#include "app/Main.h"
#include "forms/Colors.h"
#include "forms/FormRegistry.h"

#include <QDir>
#include <QPointer>
#include <QTest>

namespace
{

// Reference color for inkPixels: a pixel counts as ink only when it is far enough from this color.
const QColor kPaleGreen = Colors::rgb(204, 232, 207);

// Pixels of the area that differ clearly from the background.
int inkPixels(const QImage& image, QRect area)
{
    // Clipping to the image keeps pixelColor inside its bounds. A rectangle that is partly outside
    // is counted only where it overlaps the image, and one wholly outside gives 0.
    area = area.intersected(image.rect());
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The distance is the sum of the per-channel differences. A black pixel gives
            // 204+232+207=643 and is counted. A pixel of (220,240,210) gives 16+8+3=27 and is not,
            // so faint edges near the background never count.
            if (qAbs(c.red() - kPaleGreen.red()) + qAbs(c.green() - kPaleGreen.green()) +
                    qAbs(c.blue() - kPaleGreen.blue()) >
                150)
                ++n;
        }
    return n;
}

// The rectangle of a control in the window's pixels.
QRect inWindow(QWidget* widget)
{
    // mapTo the top-level window gives the widget's origin in that window's coordinates, which
    // index the image grabbed from the whole window.
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

} // namespace

// Pictures of the main window to look at (main_*.png in the test's working
// folder): as designed, with each of the other setting panels on show, and
// with a build's values filled in.
class TestScreenshots : public QObject
{
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void designState();
    void settingPanels_data();
    void settingPanels();
    void filledValues();

  private:
    // QPointer turns null if the Main is destroyed elsewhere, so cleanup never deletes a dangling
    // pointer; deleting null does nothing.
    QPointer<Main> main;
    QImage save(const QString& name);
};

void TestScreenshots::init()
{
    main = new Main;
    main->show();
    // Grabbing before the window is exposed could give an unpainted image, so the test fails here
    // instead.
    QVERIFY(QTest::qWaitForWindowExposed(main));
}

void TestScreenshots::cleanup()
{
    delete main.data();
    // This runs after every test function, so a form left registered is reported against the test
    // that left it, not a later one.
    QCOMPARE(FormRegistry::loaded().size(), 0);
}

QImage TestScreenshots::save(const QString& name)
{
    const QImage image = main->grab().toImage();
    const QString path = QDir::current().absoluteFilePath(name);
    // A failed save only warns; the checks use the returned image, so an unwritable working folder
    // does not fail them.
    if (!image.save(path))
        qWarning("cannot write %s", qPrintable(path));
    qInfo("screenshot: %s", qPrintable(path));
    return image;
}

void TestScreenshots::designState()
{
    const QImage image = save(QStringLiteral("main_design.png"));
    // The fixed size pins the designed layout: any change to Main's geometry fails here first.
    QCOMPARE(image.size(), QSize(314, 460));
    // Names drawn, no values beside them.
    QVERIFY(inkPixels(image, inWindow(main->Label_PD)) > 30);
    // The bottom 6 pixels are cut off so that the line drawn along the bottom of Paodong's area is
    // not counted; only the part above it must show no ink at all.
    const QRect valuePlace = inWindow(main->Paodong).adjusted(0, 0, 0, -6); // above the rule
    QCOMPARE(inkPixels(image, valuePlace), 0);
    // The ticker strip's text at the bottom.
    QVERIFY(inkPixels(image, inWindow(main->Tip)) > 30);
}

void TestScreenshots::settingPanels_data()
{
    QTest::addColumn<int>("panel");
    // Rows index SettingPanels from 1, and the file name uses panel+1, so row 1 writes
    // main_panel2.png.
    QTest::newRow("panel 2") << 1;
    QTest::newRow("panel 3") << 2;
    QTest::newRow("panel 4") << 3;
}

void TestScreenshots::settingPanels()
{
    QFETCH(int, panel);
    // Taken before anything changes, to compare against.
    const QImage first = main->grab().toImage();
    // Frame2's rectangle is still read afterwards: hiding a widget leaves its geometry in place,
    // so inWindow still gives the panel's place.
    main->Frame2->setVisible(false);
    main->SettingPanels[size_t(panel)]->setVisible(true);
    const QImage other = save(QStringLiteral("main_panel%1.png").arg(panel + 1));
    // The panel's place shows something else; the rest of the window is unchanged.
    const QRect place = inWindow(main->Frame2);
    QVERIFY(first.copy(place) != other.copy(place));
    // Frame4 must be pixel-identical, which shows that the swap redraws nothing outside the
    // panel's place.
    QCOMPARE(first.copy(inWindow(main->Frame4)), other.copy(inWindow(main->Frame4)));
}

void TestScreenshots::filledValues()
{
    // values and marks pair up by index with AbilityValueLabels and AbilityMarkLabels; the loop
    // needs at least 12 entries in each array.
    const QStringList values{"45", "13", "08", "41", "35", "10", "12", "40", "22", "43", "11", "10"};
    const QStringList marks{"↑5", "↑3", "↓2", "↑1", "↓5", "", "↑2", "", "↑2", "↑3", "↑1", ""};
    for (int i = 0; i < 12; ++i) {
        Label* value = main->AbilityValueLabels[size_t(i)];
        value->setCaption(values.at(i));
        value->setVisible(true);
        Label* mark = main->AbilityMarkLabels[size_t(i)];
        mark->setCaption(marks.at(i));
        // A mark starting with the down arrow gets one BGR color; every other mark, including an
        // empty one, gets the other.
        mark->setForeColor(marks.at(i).startsWith(QStringLiteral("↓")) ? Colors::fromBgr(8421376)
                                                                       : Colors::fromBgr(255));
        mark->setVisible(true);
    }
    main->Zonghe->setCaption(QStringLiteral("290"));
    main->Zonghe->setVisible(true);
    main->ZH->setCaption(QStringLiteral("↑10"));
    main->ZH->setForeColor(Colors::fromBgr(255));
    main->ZH->setVisible(true);
    main->Label_FZNL->setEnabled(true);
    main->Qiudui->setVisible(false);
    main->Qiudui2->setCaption(QStringLiteral("霄溟队"));
    main->Qiudui2->setVisible(true);
    main->Xingbie->setCaption(QStringLiteral("男"));
    main->Zhiye->setCaption(QStringLiteral("G"));
    main->Shengao->setCaption(QStringLiteral("可设置"));
    main->Label_XXZL->setEnabled(true);

    const QImage image = save(QStringLiteral("main_values.png"));
    // Each label in RowValueLabels needs more than 10 ink pixels above its bottom rule; the
    // label's object name is the failure message.
    for (Label* value : main->RowValueLabels)
        QVERIFY2(inkPixels(image, inWindow(value).adjusted(0, 0, 0, -6)) > 10,
                 qPrintable(value->objectName()));
    QVERIFY(inkPixels(image, inWindow(main->PD)) > 10);
    QVERIFY(inkPixels(image, inWindow(main->Qiudui2)) > 10);
}

QTEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
