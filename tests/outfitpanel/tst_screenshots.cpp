#include "ExampleBuild.h"
#include "OutfitWindow.h"

#include <QDir>

using L = OutfitList;

namespace {

// Pixels of the area that are clearly red.
int redPixels(const QImage& image, QRect area)
{
    area = area.intersected(image.rect());
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 110 && c.blue() < 110)
                ++n;
        }
    return n;
}

QRect inWindow(QWidget* widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

} // namespace

// Pictures of the main window in the middle of the wizard, to look at
// (outfit_*.png in the test's working folder).
class TestScreenshots : public QObject {
    Q_OBJECT
private slots:
    void decorationPanelWithRaisedValues();
    void clothingPanelFinished();

private:
    QImage save(QWidget* window, const QString& name);
};

QImage TestScreenshots::save(QWidget* window, const QString& name)
{
    const QImage image = window->grab().toImage();
    const QString path = QDir::current().absoluteFilePath(name);
    if (!image.save(path))
        qWarning("cannot write %s", qPrintable(path));
    qInfo("screenshot: %s", qPrintable(path));
    return image;
}

// Panel ㈢ of a whole build after a set with shoes and a pack: the four
// raised values red, the others black, the pack's result in its row and
// Xinshouzhuang open.
void TestScreenshots::decorationPanelWithRaisedValues()
{
    DialogRecorder dialogs;
    OutfitWindow window(ExampleBuild::database());
    QVERIFY(ExampleBuild::basePanel(window));
    QVERIFY(window.pick(L::Youxie1, QStringLiteral("中投+11")));
    QVERIFY(window.pick(L::Youxie2, QStringLiteral("弹跳+10")));
    QVERIFY(window.pick(L::Jiaqiangbao1, QStringLiteral("三分+2")));
    QVERIFY(window.pick(L::Jiaqiangbao2, QStringLiteral("抢断+2")));
    // The blink ends with every value on show.
    QVERIFY(window.main->Timer5->tick());
    QCOMPARE(window.red(), QStringLiteral("Tantiao,Qiangduan,Zhongtou,Sanfen"));

    const QImage image = save(window.main, QStringLiteral("outfit_panel3.png"));
    Main* main = window.main;
    for (Label* raised : {main->Tantiao, main->Qiangduan, main->Zhongtou, main->Sanfen})
        QVERIFY2(redPixels(image, inWindow(raised)) > 10, qPrintable(raised->objectName()));
    for (Label* kept : {main->Paodong, main->Duikang, main->Zonghe})
        QVERIFY2(redPixels(image, inWindow(kept)) == 0, qPrintable(kept->objectName()));
    QVERIFY(main->Frame2_3->isVisible());
    QVERIFY(main->Jiaqiangbao->isVisible());
    QCOMPARE(main->Jiaqiangbao->caption(), QStringLiteral("三分+2 抢断+2"));

    // Panel ㈡ of the same build, as the double-click cycle shows it: the
    // set's result in its row (outfit_panel2_shoes.png).
    main->Frame2_3->setVisible(false);
    main->Frame2_2->setVisible(true);
    save(main, QStringLiteral("outfit_panel2_shoes.png"));
    QCOMPARE(main->Youxie->caption(), QStringLiteral("中投+11弹跳+10"));
    QVERIFY(main->Youxie->isVisible());
}

// Panel ㈡ looked at again (as the double-click cycle shows it) after three
// garments with their second attributes: each row shows only its result.
void TestScreenshots::clothingPanelFinished()
{
    DialogRecorder dialogs;
    OutfitWindow window;
    window.startWizard(u"45级");
    const std::pair<L, const char*> picks[] = {
        {L::Youxie1, "不选择"}, {L::Wuxie, "不选择"},  {L::Shangyi1, "中投+9"}, {L::Shangyi2, "灌篮+3"},
        {L::Xiayi1, "篮板+9"},  {L::Xiayi2, "抢断+3"}, {L::Xiezi1, "弹跳+9"},   {L::Xiezi2, "对抗+3"},
    };
    for (const auto& [list, text] : picks)
        QVERIFY(window.pick(list, QString::fromUtf8(text)));
    QVERIFY(window.main->Timer5->tick());
    window.main->Frame2_3->setVisible(false);
    window.main->Frame2_2->setVisible(true);

    const QImage image = save(window.main, QStringLiteral("outfit_panel2.png"));
    Main* main = window.main;
    for (Label* raised :
         {main->Tantiao, main->Duikang, main->Lanban, main->Qiangduan, main->Zhongtou, main->Guanlan})
        QVERIFY2(redPixels(image, inWindow(raised)) > 10, qPrintable(raised->objectName()));
    for (const L list :
         {L::Youxie1, L::Youxie2, L::Shangyi1, L::Shangyi2, L::Xiayi1, L::Xiayi2, L::Xiezi1, L::Xiezi2})
        QVERIFY2(window.list(list)->isHidden(), OutfitListName(list));
    QVERIFY(main->Wuxie->isVisible());
    QCOMPARE(window.results(),
             QStringLiteral("Youxie=不选择;Shangyi=中投+9 灌篮+3;Xiayi=篮板+9 抢断+3;Xiezi=弹跳+9 对抗+3"));
}

QTEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
