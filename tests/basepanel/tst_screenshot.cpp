#include "tests/basepanel/BuildWindow.h"

#include "forms/Colors.h"

#include <QDir>
#include <QTest>

// Pictures of Main after the VIP step (basepanel_*.png in the test's working
// folder), to look at: panel ㈡ on show with its first list open, the values
// and the sum beside the ability names.

namespace {

const QColor kPaleGreen = Colors::rgb(204, 232, 207);

int inkPixels(const QImage& image, QRect area)
{
    area = area.intersected(image.rect());
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - kPaleGreen.red()) + qAbs(c.green() - kPaleGreen.green()) +
                    qAbs(c.blue() - kPaleGreen.blue()) >
                150)
                ++n;
        }
    return n;
}

QRect inWindow(QWidget* widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

} // namespace

class TestScreenshot : public QObject {
    Q_OBJECT
private slots:
    void afterVip_data();
    void afterVip();
};

void TestScreenshot::afterVip_data()
{
    // clang-format off
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("training");
    QTest::newRow("guard, 45级") << "basepanel_vip.png" << "阿卫" << "SG" << "45级" << "训练Ⅳ";
    QTest::newRow("centre, 1级") << "basepanel_vip_1.png" << "阿中" << "C" << "1级" << "训练Ⅰ";
    // clang-format on
}

void TestScreenshot::afterVip()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(QString, position);
    QFETCH(QString, level);
    QFETCH(QString, training);
    BuildWindow w({{"阿卫", "G", "183", "", "40,10,10,40,40,10,10,40,20,40,05,08"},
                   {"阿中", "C", "可设置", "1", "10,20,40,20,10,40,40,10,10,10,40,40"}});
    QVERIFY(w.isActive());
    QVERIFY(w.loadCharacter(name));
    QVERIFY(w.pick(w->ZYe, position));
    QVERIFY(w.pick(w->Dji, level));
    QVERIFY(w.pick(w->Xlian, training));
    QVERIFY(w.pick(w->Vip, "VIP"));
    // The blink that ShowAbilities started ends; the values stay on show.
    w->Timer5_Timer();

    const QImage image = w->grab().toImage();
    const QString path = QDir::current().absoluteFilePath(file);
    QVERIFY(image.save(path));
    qInfo("screenshot: %s", qPrintable(path));

    QCOMPARE(w.panelOnShow(), 2);
    for (Label* value : w->RowValueLabels)
        QVERIFY2(inkPixels(image, inWindow(value).adjusted(0, 0, 0, -6)) > 10,
                 qPrintable(value->objectName()));
    QVERIFY(inkPixels(image, inWindow(w->Youxie1)) > 10);
    QVERIFY(inkPixels(image, inWindow(w->Frame2_2)) > 100);
}

QTEST_MAIN(TestScreenshot)
#include "tst_screenshot.moc"
