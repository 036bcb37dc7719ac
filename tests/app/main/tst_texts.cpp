#include "app/core/OutfitOptions.h"
#include "app/core/OutfitSecondLists.h"
#include "app/main/Main.h"
#include "forms/FormRegistry.h"
#include "forms/Frame.h"
#include "forms/Label.h"

#include <QImage>
#include <QPointer>
#include <QTest>

// Texts of the main window that the font we ship must show whole and
// readable: every result a finished outfit row can show, and the panel
// numbers ㈠ to ㈣ in the panel captions and the message line.
class TestTexts : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void resultTextsFitTheirBoxes_data();
    void resultTextsFitTheirBoxes();
    void panelNumbersReadAtTheSizeOfTheirText_data();
    void panelNumbersReadAtTheSizeOfTheirText();

private:
    QPointer<Main> m_main;
};

namespace {

// Height in pixels of the ink (pixels clearly darker than the pale green)
// in the columns [left, right) of the image's top rows.
int inkHeight(const QImage& image, int left, int right, int rows)
{
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < rows; ++y)
        for (int x = left; x < right; ++x)
            if (qGray(image.pixel(x, y)) < 160) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

// Every text the row's result label can be given: "不选择", a first pick that
// opens no second list, or a first and a second pick joined.
QStringList resultTexts(const OutfitTwoListRow& row)
{
    QStringList texts{OutfitNoChoice.toString()};
    for (const OutfitOption& first : OutfitAcceptedOptions(row.first)) {
        QStringList seconds;
        if (row.second == OutfitList::Jiaqiangbao2) {
            for (const OutfitOption& second : OutfitAcceptedOptions(row.second))
                seconds << second.text;
        } else {
            seconds = SecondOptionLists(row.second, first.text);
        }
        if (seconds.isEmpty())
            texts << first.text;
        for (const QString& second : seconds)
            texts << OutfitJoinedResult(row.label, first.text, second);
    }
    return texts;
}

} // namespace

void TestTexts::init()
{
    m_main = new Main;
}

void TestTexts::cleanup()
{
    delete m_main.data();
    QCOMPARE(FormRegistry::loaded().size(), 0);
}

void TestTexts::resultTextsFitTheirBoxes_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("longest"); // the widest of them in the window's font
    const QStringList longest{"中投+11弹跳+10", "中投+9 灌篮+3", "篮板+9 抢断+3", "弹跳+9 对抗+3",
                              "三分+2 抢断+2"};
    for (const OutfitTwoListRow& row : OutfitTwoListRows())
        QTest::newRow(OutfitResultLabelName(row.label))
            << QString::fromLatin1(OutfitResultLabelName(row.label)) << resultTexts(row)
            << longest.at(static_cast<int>(row.label));
}

void TestTexts::resultTextsFitTheirBoxes()
{
    QFETCH(QString, label);
    QFETCH(QStringList, texts);
    QFETCH(QString, longest);
    QVERIFY(texts.contains(longest));
    auto* result = m_main->findChild<Label*>(label);
    QVERIFY(result);
    const auto* panel = qobject_cast<Frame*>(result->parentWidget());
    QVERIFY(panel && panel->interior().contains(result->geometry()));
    for (const QString& text : texts) {
        result->setCaption(text);
        const int width = result->fontMetrics().horizontalAdvance(text);
        QVERIFY2(
            width <= result->contentsRect().width(),
            qPrintable(
                QStringLiteral("%1: %2 px in %3").arg(text).arg(width).arg(result->contentsRect().width())));
    }
}

void TestTexts::panelNumbersReadAtTheSizeOfTheirText_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::newRow("panel ㈠") << "Frame2"
                              << "角色能力设定㈠";
    QTest::newRow("panel ㈡") << "Frame2_2"
                              << "角色能力设定㈡";
    QTest::newRow("panel ㈢") << "Frame2_3"
                              << "角色能力设定㈢";
    QTest::newRow("panel ㈣") << "Frame2_4"
                              << "角色能力设定㈣";
    QTest::newRow("clothing prompt") << "Tip"
                                     << "设定角色的衣物能力。[ 双击“角色能力设定”可切换查看㈠㈡㈢㈣ ]";
    QTest::newRow("decoration prompt") << "Tip"
                                       << "设定角色的装饰和附属能力。[ 双击“角色能力设定”可切换查看㈠㈡㈢ ]";
}

void TestTexts::panelNumbersReadAtTheSizeOfTheirText()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    QWidget* widget = m_main->findChild<QWidget*>(control);
    QVERIFY(widget);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    for (Frame* panel : m_main->SettingPanels)
        panel->setVisible(panel == widget);
    // Where the text starts in the control.
    int start = 0;
    if (auto* frame = qobject_cast<Frame*>(widget)) {
        QCOMPARE(frame->caption(), text);
        const QRect caption = frame->captionRect();
        start = caption.left() + (caption.width() - frame->fontMetrics().horizontalAdvance(text)) / 2;
    } else {
        auto* tip = qobject_cast<Label*>(widget);
        tip->setCaption(text);
        start = tip->contentsRect().left();
    }
    const QImage image = widget->grab().toImage();

    const QFontMetrics fm = widget->fontMetrics();
    // The text's line, at the top of the caption or of the label.
    const int rows = fm.height();
    int numbers = 0;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x3220 || c.unicode() > 0x3223)
            continue;
        ++numbers;
        const int at = start + fm.horizontalAdvance(text.left(i));
        const int next = start + fm.horizontalAdvance(text.left(i + 1));
        const int number = inkHeight(image, at, next, rows);
        // The nearest Chinese character before it, as drawn.
        qsizetype h = i - 1;
        while (h > 0 && (text.at(h).unicode() < 0x4E00 || text.at(h).unicode() > 0x9FFF))
            --h;
        const int hanStart = start + fm.horizontalAdvance(text.left(h));
        const int han = inkHeight(image, hanStart, hanStart + fm.horizontalAdvance(text.at(h)), rows);
        QVERIFY(han >= 9);
        QVERIFY2(number >= han - 2, qPrintable(QStringLiteral("%1 is %2 px high beside %3 at %4 px")
                                                   .arg(c)
                                                   .arg(number)
                                                   .arg(text.at(h))
                                                   .arg(han)));
    }
    QVERIFY(numbers > 0);
}

QTEST_MAIN(TestTexts)
#include "tst_texts.moc"
