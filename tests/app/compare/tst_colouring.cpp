#include "forms/Colors.h"
#include "forms/Frame.h"
#include "forms/Twips.h"
#include "tests/app/compare/ComparisonFixture.h"
#include "tests/support/OffscreenWarnings.h"
#include "tests/support/Pointer.h"

#include <QTest>
#include <QWindow>

#include <memory>

namespace {

const QColor Black = Colors::rgb(0, 0, 0);
const QColor Red = Colors::fromBgr(255);
const QColor BlueGreen = Colors::fromBgr(0x808000);

// A press and release of one button with modifier keys held, through the
// window as the window system delivers it.
void clickWith(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QWindow* window = widget->window()->windowHandle();
    const QPoint pos = widget->mapTo(widget->window(), widget->rect().center());
    QTest::mousePress(window, button, modifiers, pos);
    QTest::mouseRelease(window, button, modifiers, pos);
}

QString look(const Label* label)
{
    QString colour = QStringLiteral("other");
    if (label->foreColor() == Black)
        colour = QStringLiteral("black");
    else if (label->foreColor() == Red)
        colour = QStringLiteral("red");
    else if (label->foreColor() == BlueGreen)
        colour = QStringLiteral("blue-green");
    return label->fontBold() ? colour + QStringLiteral(" bold") : colour;
}

} // namespace

// Marking a header or cell by the mouse button pressed on it, and taking the
// marks off with a double-click.
class TestColouring : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { OffscreenWarnings::silence(); }
    void init()
    {
        m_fixture = std::make_unique<ComparisonFixture>();
        m_window = m_fixture->open();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanup() { m_fixture.reset(); }

    void leftRightMiddleThenDoubleClick();
    void modifiersMakeNoDifference_data();
    void modifiersMakeNoDifference();
    void onlyTheLabelPressedChanges();
    void aClickOnARowLineMarksNoCell_data();
    void aClickOnARowLineMarksNoCell();
    void doubleClickEndsBlackFromAnyLook();
    void marksOutliveImportAndClearing();
    void otherControlsTakeNoMarks();
    void newWindowStartsPlain();

private:
    std::unique_ptr<ComparisonFixture> m_fixture;
    QPointer<Nldb> m_window;
};

void TestColouring::leftRightMiddleThenDoubleClick()
{
    Label* cell = m_window->Cells[6][2]; // Paodong3
    QCOMPARE(cell->objectName(), QStringLiteral("Paodong3"));
    QCOMPARE(look(cell), QStringLiteral("black"));
    Pointer::click(cell, Qt::LeftButton);
    QCOMPARE(look(cell), QStringLiteral("red"));
    Pointer::click(cell, Qt::RightButton);
    QCOMPARE(look(cell), QStringLiteral("blue-green"));
    Pointer::click(cell, Qt::MiddleButton);
    QCOMPARE(look(cell), QStringLiteral("blue-green bold"));
    Pointer::click(cell, Qt::LeftButton);
    QCOMPARE(look(cell), QStringLiteral("red bold"));
    // Press, release, press (the double-click), release: the first press
    // turns it red, the double-click ends it black and regular.
    Pointer::doubleClick(cell, Qt::LeftButton);
    QCOMPARE(look(cell), QStringLiteral("black"));
}

void TestColouring::modifiersMakeNoDifference_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Shift left") << int(Qt::LeftButton) << int(Qt::ShiftModifier) << "red";
    QTest::newRow("Ctrl right") << int(Qt::RightButton) << int(Qt::ControlModifier) << "blue-green";
    QTest::newRow("Alt middle") << int(Qt::MiddleButton) << int(Qt::AltModifier) << "black bold";
    QTest::newRow("back button") << int(Qt::BackButton) << int(Qt::NoModifier) << "black";
    QTest::newRow("Shift+Ctrl forward button")
        << int(Qt::ForwardButton) << int(Qt::ShiftModifier | Qt::ControlModifier) << "black";
}

void TestColouring::modifiersMakeNoDifference()
{
    QFETCH(int, button);
    QFETCH(int, modifiers);
    QFETCH(QString, expected);
    Label* header = m_window->Headers[18]; // Zonghe
    clickWith(header, static_cast<Qt::MouseButton>(button), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(look(header), expected);
}

// A middle press on the header 综合 leaves its row's cells as they were.
void TestColouring::onlyTheLabelPressedChanges()
{
    Pointer::click(m_window->Headers[18], Qt::MiddleButton);
    QCOMPARE(look(m_window->Headers[18]), QStringLiteral("black bold"));
    int marked = 0;
    for (const auto& row : m_window->Cells)
        for (const Label* cell : row)
            marked += look(cell) == QLatin1String("black") ? 0 : 1;
    for (const Label* header : m_window->Headers)
        marked += look(header) == QLatin1String("black") ? 0 : 1;
    QCOMPARE(marked, 1);
}

// A click on the line under a row, in a cell's column, is no click on the
// cell: the cells stop above their rows' lines. Clicked on the line's drawn
// pixels (the first of a line two pixels wide).
void TestColouring::aClickOnARowLineMarksNoCell_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("lineTwips");
    QTest::newRow("under 跑动, column 1") << 6 << 0 << 2514;
    QTest::newRow("under 抢断, column 3") << 13 << 2 << 120 + 342 * 14;
    QTest::newRow("under 近投, column 5: the sum's thick line") << 17 << 4 << 6280;
    QTest::newRow("under 综合, column 2: the buttons' thick line") << 18 << 1 << 6630;
    QTest::newRow("under VIP, column 4: the values' thick line") << 5 << 3 << 2172;
}

void TestColouring::aClickOnARowLineMarksNoCell()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, lineTwips);
    const Label* cell =
        m_window->Cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
    const int lineWidth = lineTwips == 2172 || lineTwips == 6280 || lineTwips == 6630 ? 2 : 1;
    const QPoint onLine(cell->geometry().center().x(), Twips::toPixels(lineTwips) - lineWidth / 2);
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        Pointer::click(m_window->Frame_VS, button, onLine);
    for (const auto& cells : m_window->Cells)
        for (const Label* other : cells)
            QVERIFY2(look(other) == QLatin1String("black"), qPrintable(other->objectName()));
}

void TestColouring::doubleClickEndsBlackFromAnyLook()
{
    Label* cell = m_window->Cells[0][4];
    Pointer::click(cell, Qt::RightButton);
    Pointer::click(cell, Qt::MiddleButton);
    QCOMPARE(look(cell), QStringLiteral("blue-green bold"));
    Pointer::doubleClick(cell, Qt::LeftButton);
    QCOMPARE(look(cell), QStringLiteral("black"));
}

// Marks belong to the label: a cleared or newly imported column shows its
// texts in the marks its cells had.
void TestColouring::marksOutliveImportAndClearing()
{
    Label* name = m_window->Cells[0][1];
    Label* value = m_window->Cells[9][1];
    Pointer::click(name, Qt::LeftButton);
    Pointer::click(value, Qt::RightButton);
    Pointer::click(value, Qt::MiddleButton);

    m_fixture->shown = ComparisonFixture::build(QStringLiteral("甲"));
    m_window->ComDR[1]->click();
    QCOMPARE(look(name), QStringLiteral("red"));
    QCOMPARE(look(value), QStringLiteral("blue-green bold"));
    m_window->ComClearN[1]->click();
    QCOMPARE(look(name), QStringLiteral("red"));
    m_fixture->shown = ComparisonFixture::build(QStringLiteral("乙"));
    m_window->ComDR[1]->click();
    m_window->ComClear->click();
    QCOMPARE(look(name), QStringLiteral("red"));
    QCOMPARE(look(value), QStringLiteral("blue-green bold"));
}

void TestColouring::otherControlsTakeNoMarks()
{
    m_window->Zj->setEnabled(false); // a click on the enabled link would open a window
    m_fixture->shown = ComparisonFixture::build(QStringLiteral("甲")); // the buttons import and clear
    const QList<std::pair<QWidget*, QPoint>> others{
        {m_window->Ztt, Pointer::centre(m_window->Ztt)},
        {m_window->Zj, Pointer::centre(m_window->Zj)},
        {m_window->ComDR[0], Pointer::centre(m_window->ComDR[0])},
        {m_window->Frame_VS, QPoint(3, 100)}, // left of the headers
    };
    for (const auto& [other, pos] : others) {
        Pointer::click(other, Qt::RightButton, pos);
        Pointer::click(other, Qt::MiddleButton, pos);
        Pointer::doubleClick(other, Qt::LeftButton, pos);
    }
    QCOMPARE(m_window->Ztt->foreColor(), Colors::rgb(0, 64, 0));
    QVERIFY(!m_window->Ztt->fontBold());
    for (const Label* header : m_window->Headers)
        QCOMPARE(look(header), QStringLiteral("black"));
    for (const auto& row : m_window->Cells)
        for (const Label* cell : row)
            QCOMPARE(look(cell), QStringLiteral("black"));
}

// Marks are not stored: the window opened again is plain, its texts back.
void TestColouring::newWindowStartsPlain()
{
    m_fixture->shown = ComparisonFixture::build(QStringLiteral("甲"));
    m_window->ComDR[0]->click();
    Pointer::click(m_window->Cells[0][0], Qt::LeftButton);
    Pointer::click(m_window->Headers[6], Qt::MiddleButton);
    QVERIFY(m_window->unload());
    // Nothing but the section and its 95 texts went into the file.
    QCOMPARE(m_fixture->settingsBytes().count('\n'), 96);

    Nldb* again = m_fixture->open();
    QCOMPARE(again->Cells[0][0]->caption(), QStringLiteral("甲"));
    QCOMPARE(look(again->Cells[0][0]), QStringLiteral("black"));
    QCOMPARE(look(again->Headers[6]), QStringLiteral("black"));
}

QTEST_MAIN(TestColouring)
#include "tst_colouring.moc"
