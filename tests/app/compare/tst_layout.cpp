#include "forms/Colors.h"
#include "forms/FormStyle.h"
#include "forms/Frame.h"
#include "forms/LayoutTable.h"
#include "forms/Line.h"
#include "forms/Twips.h"
#include "tests/app/compare/ComparisonFixture.h"
#include "tests/support/OffscreenWarnings.h"
#include "tests/support/TextFit.h"

#include <QApplication>
#include <QTest>

#include <memory>

// The comparison window as designed: its size and colour, the grid's
// headers, cells and lines, the buttons, the two labels at its foot, and the
// way the keyboard goes over the buttons.
class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { OffscreenWarnings::silence(); }
    void init() { m_fixture = std::make_unique<ComparisonFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void tableFitsTheWindow();
    void windowAndFrame();
    void headers_data();
    void headers();
    void cells_data();
    void cells();
    void buttons();
    void footLabels();
    void textsShowWhole_data();
    void textsShowWhole();
    void gridLines();
    void gridLinesAreDrawnAsWideAsTheyAre();
    void cellsLeaveTheRowLinesUncovered();
    void tabGoesOverTheButtonsOnShow();

private:
    std::unique_ptr<ComparisonFixture> m_fixture;
};

void TestLayout::tableFitsTheWindow()
{
    auto* window = new Nldb;
    QVERIFY(LayoutTable::appliedTo(window));
    QCOMPARE(LayoutTable::problemsOf(window), QStringList());
    delete window;
}

void TestLayout::windowAndFrame()
{
    Nldb* window = m_fixture->open();
    QVERIFY(window);
    QCOMPARE(window->caption(), QStringLiteral("能力对比 - 能力助手 - KVT2012"));
    QCOMPARE(window->size(), QSize(Twips::toPixels(6300), Twips::toPixels(7650)));
    QCOMPARE(window->backColor(), Colors::rgb(204, 232, 207));
    QCOMPARE(window->borderStyle(), Form::BorderStyle::FixedSingle);
    // Modeless and without an owner: Main stays usable beside it.
    QVERIFY(!window->parentWidget());
    QVERIFY(!window->isModal());

    QVERIFY(!window->Frame_VS->border());
    QCOMPARE(window->Frame_VS->caption(), QStringLiteral("在主界面中生成能力值后可导入在下表每列中"));
    QVERIFY(window->Frame_VS->captionRect().isEmpty());
    QCOMPARE(Twips::geometry(window->Frame_VS), QRect(0, -80, 6300, 7335));
}

void TestLayout::headers_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("top");
    QTest::newRow("first") << 0 << "Label_JS"
                           << "角 色" << 195;
    QTest::newRow("VIP") << 5 << "Label_VIP"
                         << "V I P" << 1905;
    QTest::newRow("first ability") << 6 << "Paodong"
                                   << "跑 动" << 2260;
    QTest::newRow("last ability") << 17 << "Jintou"
                                  << "近 投" << 6011;
    QTest::newRow("sum") << 18 << "Zonghe"
                         << "综 合" << 6360;
}

void TestLayout::headers()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, top);
    Nldb* window = m_fixture->open();
    Label* header = window->Headers.at(static_cast<std::size_t>(row));
    QCOMPARE(header->objectName(), name);
    QCOMPARE(window->findChild<Label*>(name), header);
    QCOMPARE(header->caption(), caption);
    QCOMPARE(header->parentWidget(), window->Frame_VS);
    QCOMPARE(Twips::left(header), 210);
    QCOMPARE(Twips::top(header), top);
    QVERIFY(header->autoSize());
    QCOMPARE(header->alignment(), Qt::AlignLeft);
    QCOMPARE(header->fontSize(), 10.5);
    QCOMPARE(header->font().family(), FormStyle::fontFamily());
    QCOMPARE(header->foreColor(), Colors::rgb(0, 0, 0));
    QVERIFY(!header->fontBold());
    QVERIFY(!header->backColor().isValid());
}

// The cells as tall as their text needs in the font here, bold too: a line
// of their type in the rows of texts, the digits in the rows of values.
void TestLayout::cells_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<qreal>("size");
    QTest::newRow("character, column 1") << "Label_JS1" << QRect(1020, 200, 1005, 255) << 10.5;
    QTest::newRow("character, column 5") << "Label_JS5" << QRect(5240, 200, 1005, 255) << 10.5;
    QTest::newRow("position, column 2") << "Label_ZY2" << QRect(2100, 540, 930, 255) << 10.5;
    QTest::newRow("VIP, column 4") << "Label_VIP4" << QRect(4220, 1905, 930, 255) << 10.5;
    QTest::newRow("跑动, column 1") << "Paodong1" << QRect(1200, 2247, 645, 240) << 12.0;
    QTest::newRow("抢断, column 3") << "Qiangduan3" << QRect(3330, 2247 + 342 * 7, 645, 240) << 12.0;
    QTest::newRow("近投, column 5") << "Jintou5" << QRect(5430, 2247 + 342 * 11, 645, 240) << 12.0;
    QTest::newRow("sum, column 2") << "Zonghe2" << QRect(2280, 6360, 645, 240) << 12.0;
}

void TestLayout::cells()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(qreal, size);
    Nldb* window = m_fixture->open();
    auto* cell = window->findChild<Label*>(name);
    QVERIFY(cell);
    QCOMPARE(cell->parentWidget(), window->Frame_VS);
    QCOMPARE(Twips::geometry(cell), place);
    QCOMPARE(cell->alignment(), Qt::AlignHCenter);
    QCOMPARE(cell->fontSize(), size);
    QCOMPARE(cell->foreColor(), Colors::rgb(0, 0, 0));
    QVERIFY(!cell->fontBold());
    QVERIFY(!cell->backColor().isValid());
    QCOMPARE(cell->caption(), QString());
}

void TestLayout::buttons()
{
    Nldb* window = m_fixture->open();
    const int lefts[] = {1203, 2256, 3309, 4362, 5400};
    for (int c = 0; c < Nldb::Columns; ++c) {
        const auto i = static_cast<std::size_t>(c);
        CommandButton* import = window->ComDR.at(i);
        CommandButton* clear = window->ComClearN.at(i);
        QCOMPARE(import->objectName(), QStringLiteral("ComDR%1").arg(c + 1));
        QCOMPARE(clear->objectName(), QStringLiteral("ComClear%1").arg(c + 1));
        QCOMPARE(import->caption(), QStringLiteral("导 入"));
        QCOMPARE(clear->caption(), QStringLiteral("清 除"));
        QCOMPARE(Twips::geometry(import), QRect(lefts[c], 6795, 735, 375));
        QCOMPARE(Twips::geometry(clear), QRect(c == 4 ? 5415 : lefts[c], 6795, 735, 375));
    }
    QCOMPARE(window->ComClear->caption(), QStringLiteral("清 空"));
    QCOMPARE(Twips::geometry(window->ComClear), QRect(150, 6795, 735, 375));
    for (CommandButton* button : window->findChildren<CommandButton*>()) {
        QVERIFY(button->font().bold());
        QCOMPARE(button->font().pointSizeF(), 9.0);
        QCOMPARE(button->palette().color(QPalette::Button), Colors::rgb(204, 232, 207));
    }
    QCOMPARE(window->findChildren<CommandButton*>().size(), 11);
}

void TestLayout::footLabels()
{
    Nldb* window = m_fixture->open();
    QCOMPARE(window->Zj->caption(), QStringLiteral("不够用？"));
    QCOMPARE(window->Zj->parentWidget(), window);
    QCOMPARE(window->Zj->foreColor(), Colors::rgb(255, 0, 0));
    QCOMPARE(window->Zj->alignment(), Qt::AlignRight);
    QCOMPARE(Twips::left(window->Zj), 5520);
    QCOMPARE(Twips::top(window->Zj), 7410);
    QVERIFY(window->Zj->isEnabled());

    QCOMPARE(window->Ztt->caption(),
             QStringLiteral("涂色说明：鼠标左击-红色，右击-蓝色，中击-加粗，双击-还原。 "));
    QCOMPARE(window->Ztt->parentWidget(), window);
    QCOMPARE(window->Ztt->foreColor(), Colors::rgb(0, 64, 0));
    QCOMPARE(Twips::left(window->Ztt), 20);
    QCOMPARE(Twips::top(window->Ztt), 7410);
    // Both below the frame, whole inside the window, descenders and all.
    for (Label* label : {window->Zj, window->Ztt}) {
        QVERIFY(label->geometry().top() >= window->Frame_VS->geometry().bottom());
        QVERIFY(label->geometry().right() < window->width());
        QVERIFY(label->geometry().top() + QFontMetrics(label->font()).height() <= window->height());
    }
}

// Every text shows whole in the fonts installed here, the two labels at
// the window's foot among them: with an empty grid, and with five builds in
// it, the cells marked bold as a middle click makes them.
void TestLayout::textsShowWhole_data()
{
    QTest::addColumn<bool>("filled");
    QTest::newRow("empty grid") << false;
    QTest::newRow("five builds, in bold") << true;
}

void TestLayout::textsShowWhole()
{
    QFETCH(bool, filled);
    Nldb* window = m_fixture->open();
    if (filled) {
        m_fixture->shown = ComparisonFixture::build(QStringLiteral("欧阳晓明"));
        for (int c = 0; c < Nldb::Columns; ++c)
            window->ComDR_Click(c);
        for (int row = 0; row < Nldb::Rows; ++row) {
            window->GridLabel_MouseDown(window->Headers.at(static_cast<std::size_t>(row)), Qt::MiddleButton);
            for (Label* cell : window->Cells.at(static_cast<std::size_t>(row)))
                window->GridLabel_MouseDown(cell, Qt::MiddleButton);
        }
    }
    QVERIFY(TextFit::showsTextsWhole(window));
}

// Horizontal rules 342 twips apart with thicker ones between the bands, and
// the column rules down to the button band.
void TestLayout::gridLines()
{
    Nldb* window = m_fixture->open();
    QList<int> thickRows;
    QList<int> thinRows;
    QList<int> columns;
    for (const Line* line : window->Frame_VS->findChildren<Line*>()) {
        QCOMPARE(line->color(), Colors::rgb(0, 0, 0));
        if (line->y1() == line->y2()) {
            QCOMPARE(line->x1(), 20);
            QCOMPARE(line->x2(), 6260);
            (line->borderWidth() == 2 ? thickRows : thinRows) << line->y1();
        } else {
            QCOMPARE(line->x1(), line->x2());
            QCOMPARE(line->y1(), 120);
            const bool outer = line->x1() == 15 || line->x1() == 6255;
            QCOMPARE(line->y2(), outer ? 7320 : 6620);
            QCOMPARE(line->borderWidth(), outer || line->x1() == 960 ? 2 : 1);
            columns << line->x1();
        }
    }
    std::sort(thickRows.begin(), thickRows.end());
    std::sort(thinRows.begin(), thinRows.end());
    std::sort(columns.begin(), columns.end());
    QCOMPARE(thickRows, (QList<int>{120, 462, 2172, 6280, 6630, 7320}));
    QList<int> thin;
    for (int k = 0; k <= 17; ++k)
        thin << 120 + 342 * k;
    thin.removeAll(120);
    thin.removeAll(462);
    thin.removeAll(2172);
    QCOMPARE(thinRows, thin);
    QCOMPARE(columns, (QList<int>{15, 960, 2040, 3105, 4155, 5220, 6255}));
}

namespace {

// The runs of black pixels along a row or a column of an image: where each
// starts and how many pixels it covers.
QList<QPoint> blackRuns(const QImage& image, QPoint from, QPoint step, int count)
{
    QList<QPoint> runs;
    int start = -1;
    for (int i = 0; i <= count; ++i) {
        const QPoint at = from + step * i;
        const bool black = i < count && image.pixelColor(at) == QColor(Qt::black);
        if (black && start < 0)
            start = i;
        if (!black && start >= 0) {
            runs << QPoint(start, i - start);
            start = -1;
        }
    }
    return runs;
}

// Where a line at a twip position of the frame shows in pixels of the
// window: its first pixel across and its width.
QPoint drawnAt(int twips, int width, int frameOffset)
{
    return {frameOffset + Twips::toPixels(twips) - width / 2, width};
}

} // namespace

// The bands of the grid show in the pixels drawn: the thick rules two pixels
// across, the thin ones one. Read on a column just right of the header
// column's rule and on a row just below the top rule, where no text lies.
void TestLayout::gridLinesAreDrawnAsWideAsTheyAre()
{
    Nldb* window = m_fixture->open();
    const QImage image = window->grab().toImage();
    const QPoint frame = window->Frame_VS->pos();

    QList<QPoint> rows;
    for (int k = 0; k <= 17; ++k) {
        const int y = 120 + 342 * k;
        rows << drawnAt(y, y == 120 || y == 462 || y == 2172 ? 2 : 1, frame.y());
    }
    for (int y : {6280, 6630, 7320})
        rows << drawnAt(y, 2, frame.y());
    const int column = frame.x() + Twips::toPixels(960) + 2;
    QCOMPARE(blackRuns(image, QPoint(column, 0), QPoint(0, 1), image.height()), rows);

    QList<QPoint> columns;
    for (const auto& [x, width] :
         {std::pair{15, 2}, {960, 2}, {2040, 1}, {3105, 1}, {4155, 1}, {5220, 1}, {6255, 2}})
        columns << drawnAt(x, width, frame.x());
    const int row = frame.y() + Twips::toPixels(120) + 3;
    QCOMPARE(blackRuns(image, QPoint(0, row), QPoint(1, 0), image.width()), columns);
}

// No cell lies over a row's line: each stops above the pixels of the line
// under it (and starts below the one over it), so that a click on a line is
// not a click on a cell.
void TestLayout::cellsLeaveTheRowLinesUncovered()
{
    Nldb* window = m_fixture->open();
    QList<std::pair<int, int>> lineRows; // first pixel row, width
    for (const Line* line : window->Frame_VS->findChildren<Line*>())
        if (line->y1() == line->y2())
            lineRows << std::pair{Twips::toPixels(line->y1()) - line->borderWidth() / 2, line->borderWidth()};
    QCOMPARE(lineRows.size(), 21);
    for (const auto& row : window->Cells)
        for (const Label* cell : row) {
            const QRect place = cell->geometry();
            for (const auto& [first, width] : lineRows)
                QVERIFY2(place.bottom() < first || place.top() >= first + width,
                         qPrintable(QStringLiteral("%1 (rows %2 to %3) over the line at %4")
                                        .arg(cell->objectName())
                                        .arg(place.top())
                                        .arg(place.bottom())
                                        .arg(first)));
        }
}

// Tab from the clear-all button goes column by column over the one button
// each column shows; the clear-all button is left out while it is disabled.
void TestLayout::tabGoesOverTheButtonsOnShow()
{
    QVERIFY(m_fixture->writeSettings({"[wza]", "juese2=甲", "paodong2=61", "juese4=乙"}));
    Nldb* window = m_fixture->open();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->ComDR[0]->setFocus();
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited,
             (QStringList{"ComDR1", "ComClear2", "ComDR3", "ComClear4", "ComDR5", "ComClear", "ComDR1"}));

    window->ComClear_Click();
    QVERIFY(!window->ComClear->isEnabled());
    window->ComDR[4]->setFocus();
    QTest::keyClick(window->ComDR[4], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->ComDR[0]);
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
