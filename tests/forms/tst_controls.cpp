/*
 * Drives the form controls through their setters, signals and drawn pixels under Qt Test, checking
 * what each one raises and paints. No test waits on real time. Timers are stepped by hand with
 * tick(), or by sending the timer event of their inner QTimer named "clock". A static hold, on by
 * default in the test program, keeps timers from counting real time, and a ReleasedTimers scope
 * lifts it. Option buttons are grouped by their parent widget. Lines and frames are judged by
 * grabbing their pixels, and keyboard and pointer tests first show their window and wait for it to
 * be exposed or active.
 */
#include "forms/CheckBox.h"
#include "forms/Colors.h"
#include "forms/CommandButton.h"
#include "forms/Form.h"
#include "forms/Frame.h"
#include "forms/ImageBox.h"
#include "forms/Line.h"
#include "forms/ListBox.h"
#include "forms/OptionButton.h"
#include "forms/Timer.h"
#include "forms/Twips.h"
#include "tests/support/Pointer.h"
#include "tests/support/ProgramFolder.h"

#include <QCoreApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <memory>

// Timers, option buttons, check boxes, list boxes, lines, images, buttons.
class TestControls : public QObject {
    Q_OBJECT
private slots:
    void timerTicksOnlyWhileRunning_data();
    void timerTicksOnlyWhileRunning();
    void timerStepsAFadeWithoutWaiting();
    void timerRunsOnItsOwn();
    void heldTimersTickOnlyByHand();
    void optionButtonsClickWhenSelected();
    void optionGroupCanBeEmptied();
    void optionButtonsOfANestedFrameFormTheirOwnGroup();
    void graphicalOptionButtonTakesClicksAnywhere();
    void checkBoxClicksOnChange();
    void checkBoxShowsItsBackColour();
    void listBoxFillsSilently();
    void listBoxDoubleClickOnAnItem();
    void lineCoversItsEndPoints_data();
    void lineCoversItsEndPoints();
    void lineIsAsWideAsItsWidth_data();
    void lineIsAsWideAsItsWidth();
    void imageBoxLoadsJpeg();
    void commandButtonClick();
    void commandButtonKeys_data();
    void commandButtonKeys();
    void frameInteriorStopsAtItsBorder();
    void frameCaptionSitsOnWhatLiesUnder_data();
    void frameCaptionSitsOnWhatLiesUnder();
};

// An enabled timer with a positive interval ticks. A disabled timer does not, and neither does an
// interval of 0, even when enabled.
void TestControls::timerTicksOnlyWhileRunning_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("ticks");
    QTest::newRow("enabled with interval") << 20 << true << true;
    QTest::newRow("disabled") << 20 << false << false;
    QTest::newRow("interval 0") << 0 << true << false;
}

// Each row has the same outcome three ways: the result of tick(), exactly one Elapsed when it
// ticks, and whether the timer runs afterwards.
void TestControls::timerTicksOnlyWhileRunning()
{
    QFETCH(int, interval);
    QFETCH(bool, enabled);
    QFETCH(bool, ticks);
    Timer timer;
    timer.setInterval(interval);
    timer.setEnabled(enabled);
    QSignalSpy elapsed(&timer, &Timer::Elapsed);
    QCOMPARE(timer.tick(), ticks);
    QCOMPARE(elapsed.count(), ticks ? 1 : 0);
    // A tick that raised Elapsed leaves the timer running.
    QCOMPARE(timer.isRunning(), ticks);
}

// The fade-in of the main window: +5 per tick from 10, off at 255.
void TestControls::timerStepsAFadeWithoutWaiting()
{
    // alpha goes 10, 15, … and after 49 ticks reaches 10 + 49 × 5 = 255. The handler then disables
    // the timer, so the 50th tick() returns false and the loop ends with steps at 49.
    Timer timer2;
    timer2.setInterval(10);
    timer2.setEnabled(true);
    int alpha = 10;
    connect(&timer2, &Timer::Elapsed, &timer2, [&] {
        alpha += 5;
        if (alpha >= 255)
            timer2.setEnabled(false);
    });
    int steps = 0;
    // steps < 1000 only bounds the loop in case the handler never disables the timer.
    while (timer2.tick() && steps < 1000)
        ++steps;
    QCOMPARE(steps, 49);
    QCOMPARE(alpha, 255);
}

namespace {

// Releases the hold of the test programs for one test, as in the programs.
struct ReleasedTimers {
    // Lifting the hold in the constructor and restoring it in the destructor brings the hold back
    // even when a failed check returns from the test early.
    ReleasedTimers() { Timer::setHeld(false); }
    ~ReleasedTimers() { Timer::setHeld(true); }
    // Copying is deleted so each release is paired with exactly one restore.
    ReleasedTimers(const ReleasedTimers&) = delete;
    ReleasedTimers& operator=(const ReleasedTimers&) = delete;
};

// What the event loop delivers when the interval has passed, without waiting for it.
void expire(Timer& timer)
{
    // A failed QVERIFY returns from expire only; the failure is still recorded and the caller goes
    // on.
    auto* clock = timer.findChild<QTimer*>(QStringLiteral("clock"));
    QVERIFY(clock);
    QVERIFY(clock->isActive());
    // The event carries the clock's own timer id and is sent synchronously. Any Elapsed it causes
    // has therefore been raised before expire returns.
    QTimerEvent due(clock->timerId());
    QCoreApplication::sendEvent(clock, &due);
}

} // namespace

// In the programs a running timer counts real time at its interval and
// raises Elapsed when it expires.
void TestControls::timerRunsOnItsOwn()
{
    // Without the release, the timer would stay held and never count real time.
    ReleasedTimers released;
    Timer timer;
    QSignalSpy elapsed(&timer, &Timer::Elapsed);
    timer.setInterval(20);
    // An interval alone does not start counting; the timer must also be enabled.
    QVERIFY(!timer.isCounting());
    timer.setEnabled(true);
    QVERIFY(timer.isCounting());
    // The inner clock takes the timer's interval.
    QCOMPARE(timer.findChild<QTimer*>(QStringLiteral("clock"))->interval(), 20);

    expire(timer);
    expire(timer);
    QCOMPARE(elapsed.count(), 2);

    // An interval of 0 stops the clock. A positive interval restarts it with the new value, here
    // 30.
    timer.setInterval(0);
    QVERIFY(!timer.isCounting());
    timer.setInterval(30);
    QVERIFY(timer.isCounting());
    QCOMPARE(timer.findChild<QTimer*>(QStringLiteral("clock"))->interval(), 30);
    timer.setEnabled(false);
    QVERIFY(!timer.isCounting());
    // Only the two sent events raised Elapsed; stopping adds none.
    QCOMPARE(elapsed.count(), 2);
}

// In a test program no timer counts real time: a window's timer moves only
// when the test ticks it, and a hold that comes late silences a timer that
// was already counting.
void TestControls::heldTimersTickOnlyByHand()
{
    // The hold is on before any release in this test program.
    QVERIFY(Timer::isHeld());
    Timer timer;
    QSignalSpy elapsed(&timer, &Timer::Elapsed);
    timer.setInterval(1);
    timer.setEnabled(true);
    // Under the hold an enabled timer runs, so tick() works, but its clock does not count.
    QVERIFY(timer.isRunning());
    QVERIFY(!timer.isCounting());
    QVERIFY(timer.tick());
    QCOMPARE(elapsed.count(), 1);

    // early is built while released, so its clock is already counting when the hold returns at the
    // end of the block.
    std::unique_ptr<Timer> early;
    {
        ReleasedTimers released;
        early = std::make_unique<Timer>();
        early->setInterval(1);
        early->setEnabled(true);
        QVERIFY(early->isCounting());
    }
    QSignalSpy earlyElapsed(early.get(), &Timer::Elapsed);
    // The late hold leaves the clock active, so expire's checks pass, but the due event raises no
    // Elapsed. Afterwards the timer reports that it is not counting.
    expire(*early);
    QCOMPARE(earlyElapsed.count(), 0);
    QVERIFY(!early->isCounting());
    // A held timer still ticks by hand.
    QVERIFY(early->tick());
    QCOMPARE(earlyElapsed.count(), 1);
}

// c and pf share one parent, so they form one group.
void TestControls::optionButtonsClickWhenSelected()
{
    QWidget frame;
    auto* c = new OptionButton(&frame);
    auto* pf = new OptionButton(&frame);
    c->setCaption(QStringLiteral("C"));
    pf->setCaption(QStringLiteral("PF"));
    QStringList clicks;
    connect(c, &OptionButton::Click, &frame, [&] { clicks << QStringLiteral("C"); });
    connect(pf, &OptionButton::Click, &frame, [&] { clicks << QStringLiteral("PF"); });

    // The first setValue(true) selects c and raises Click. The repeat finds c already selected and
    // raises nothing, so only two clicks are logged before pf's click() runs.
    c->setValue(true);
    c->setValue(true);
    pf->setValue(true);
    QVERIFY(!c->value());
    QCOMPARE(clicks, (QStringList{QStringLiteral("C"), QStringLiteral("PF")}));

    // Unlike setValue, a click on the already selected option raises Click again, making three.
    pf->click(); // a user click on the selected option
    QCOMPARE(clicks.size(), 3);
}

// A group may have no selected option: clearing the selected one with setValue(false) raises no
// Click. Afterwards the group is still exclusive.
void TestControls::optionGroupCanBeEmptied()
{
    QWidget frame;
    auto* skill = new OptionButton(&frame);
    auto* move = new OptionButton(&frame);
    skill->setValue(true);
    QSignalSpy clicks(skill, &OptionButton::Click);
    skill->setValue(false);
    QVERIFY(!skill->value());
    QVERIFY(!move->value());
    QCOMPARE(clicks.count(), 0);
    move->setValue(true);
    skill->setValue(true);
    QVERIFY(!move->value());
}

// Groups follow the direct parent: c and pf belong to positions, skill and move to editor. A
// selection in one group never clears the other.
void TestControls::optionButtonsOfANestedFrameFormTheirOwnGroup()
{
    // The skill editor: position buttons in a borderless frame, and the two
    // type options beside that frame.
    QWidget editor;
    auto* positions = new QWidget(&editor);
    auto* c = new OptionButton(positions);
    auto* pf = new OptionButton(positions);
    auto* skill = new OptionButton(&editor);
    auto* move = new OptionButton(&editor);

    c->setValue(true);
    skill->setValue(true);
    QVERIFY(c->value());
    // Selecting move clears skill and leaves c alone.
    move->setValue(true);
    QVERIFY(!skill->value());
    QVERIFY(c->value());
    // Selecting pf clears c and leaves move alone.
    pf->setValue(true);
    QVERIFY(!c->value());
    QVERIFY(move->value());
    // Clearing move empties the outer group while pf stays selected.
    move->setValue(false);
    QVERIFY(!move->value() && !skill->value());
    QVERIFY(pf->value());
}

// Geometry is given in twips and converted by Twips::setGeometry.
void TestControls::graphicalOptionButtonTakesClicksAnywhere()
{
    QWidget frame;
    auto* c = new OptionButton(&frame);
    c->setCaption(QStringLiteral("C"));
    c->setGraphical(true);
    c->setBackColor(Colors::rgb(255, 100, 35));
    Twips::setGeometry(c, 120, 20, 700, 275);
    frame.resize(200, 50);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QSignalSpy clicks(c, &OptionButton::Click);
    // The click lands 3 pixels in from the right edge at half height, on the graphical button's
    // face rather than on its caption. It still selects the button and raises exactly one Click.
    Pointer::click(c, Qt::LeftButton, QPoint(c->width() - 3, c->height() / 2));
    QCOMPARE(clicks.count(), 1);
    QVERIFY(c->value());
}

// Click follows changes of value only: setting an unchecked box to false raises nothing.
void TestControls::checkBoxClicksOnChange()
{
    CheckBox teshu;
    QSignalSpy clicks(&teshu, &CheckBox::Click);
    teshu.setValue(false);
    QCOMPARE(clicks.count(), 0);
    teshu.setValue(true);
    QCOMPARE(clicks.count(), 1);
    QVERIFY(teshu.value());
    // click() toggles the value and raises Click.
    teshu.click();
    QCOMPARE(clicks.count(), 2);
    QVERIFY(!teshu.value());
}

void TestControls::checkBoxShowsItsBackColour()
{
    CheckBox teshu;
    teshu.setCaption(QStringLiteral("增减身高"));
    teshu.setBackColor(Colors::rgb(204, 232, 207));
    teshu.resize(200, 16);
    // grab() renders the widget without it being shown.
    const QImage image = teshu.grab().toImage();
    // Beside the caption, where nothing is drawn but the background.
    QCOMPARE(image.pixelColor(image.width() - 4, image.height() / 2), Colors::rgb(204, 232, 207));
}

// Filling, setListIndex and clear raise no Click. An empty or unselected list has index -1 and
// empty text.
void TestControls::listBoxFillsSilently()
{
    ListBox list;
    QSignalSpy clicks(&list, &ListBox::Click);
    list.addItem(QStringLiteral("张三"));
    list.addItem(QStringLiteral("李四"));
    QCOMPARE(list.listIndex(), -1);
    QCOMPARE(list.text(), QString());
    list.setListIndex(1);
    QCOMPARE(list.text(), QStringLiteral("李四"));
    list.clear();
    QCOMPARE(list.listCount(), 0);
    QCOMPARE(list.text(), QString());
    QCOMPARE(clicks.count(), 0);
}

// The list's own viewport receives the double clicks.
void TestControls::listBoxDoubleClickOnAnItem()
{
    ListBox list;
    list.addItem(QStringLiteral("张三"));
    list.addItem(QStringLiteral("李四"));
    list.resize(120, 100);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QStringList seen;
    connect(&list, &ListBox::DblClick, &list, [&] { seen << list.text(); });
    // The centre of the second item's visual rectangle.
    const QPoint second = list.visualItemRect(list.item(1)).center();
    Pointer::doubleClick(list.viewport(), Qt::LeftButton, second);
    // A point near the bottom of the 100-pixel viewport, below both items. This double click hits
    // no item and raises no DblClick, so only the first name is logged.
    Pointer::doubleClick(list.viewport(), Qt::LeftButton, QPoint(5, list.viewport()->height() - 3));
    QCOMPARE(seen, QStringList{QStringLiteral("李四")});
}

// points holds (x1, y1, x2, y2) in twips rather than a real rectangle. In the row rule, 720/15 =
// 48 and 1800/15 = 120, so the width is 73 and covers both end pixels. In the experience bar,
// 4920/15 = 328, and half of 15 (7) is taken off before it, giving y = 321; x runs from −7 to 200
// + 7, a width of 215.
void TestControls::lineCoversItsEndPoints_data()
{
    QTest::addColumn<QRect>("points");
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("row rule") << QRect(720, 540, 1800, 540) << 1 << QRect(48, 36, 73, 1);
    // 1025/15 is about 68.3 and becomes 68; 295/15 is about 19.7 and 520/15 about 34.7, giving
    // rows 20 to 35, 16 high.
    QTest::newRow("vertical separator") << QRect(1025, 295, 1025, 520) << 1 << QRect(68, 20, 1, 16);
    QTest::newRow("drawn bottom to top") << QRect(2980, 2980, 2980, 0) << 1 << QRect(199, 0, 1, 200);
    QTest::newRow("experience bar, 15 pixels") << QRect(0, 4920, 3000, 4920) << 15 << QRect(-7, 321, 215, 15);
}

void TestControls::lineCoversItsEndPoints()
{
    QFETCH(QRect, points);
    QFETCH(int, width);
    QFETCH(QRect, geometry);
    QWidget parent;
    Line line(&parent);
    line.setBorderWidth(width);
    // The four values of points are read back through left, top, width and height, which return
    // x1, y1, x2 and y2 as stored.
    line.setPoints(points.left(), points.top(), points.width(), points.height());
    QCOMPARE(line.geometry(), geometry);
    // The line lets mouse events through to whatever lies under it.
    QVERIFY(line.testAttribute(Qt::WA_TransparentForMouseEvents));
}

// A line of width N covers N pixels across, from N / 2 before its point on:
// read from the pixels drawn, the only thing a user sees.
void TestControls::lineIsAsWideAsItsWidth_data()
{
    // In the across rows, 300/15 = 20 and 1500/15 = 100, so x runs 20 to 99 and y sits at 450/15 =
    // 30. A width of 4 starts 4/2 = 2 rows before that, at 28, and ends at 31. A width of 15
    // starts 7 before, at 23, and ends at 37.
    QTest::addColumn<QRect>("points");
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("drawn");
    // (x1, y1, x2, y2) in twips; 15 twips to a pixel. Along its length a
    // line covers its lower end and stops before its higher one, whichever
    // way it is drawn.
    const QRect across(300, 450, 1500, 450);
    const QRect down(450, 300, 450, 1500);
    QTest::newRow("across, 1 pixel") << across << 1 << QRect(QPoint(20, 30), QPoint(99, 30));
    QTest::newRow("across, 2 pixels") << across << 2 << QRect(QPoint(20, 29), QPoint(99, 30));
    QTest::newRow("across, 3 pixels") << across << 3 << QRect(QPoint(20, 29), QPoint(99, 31));
    QTest::newRow("across, 4 pixels") << across << 4 << QRect(QPoint(20, 28), QPoint(99, 31));
    QTest::newRow("across, 15 pixels") << across << 15 << QRect(QPoint(20, 23), QPoint(99, 37));
    QTest::newRow("down, 1 pixel") << down << 1 << QRect(QPoint(30, 20), QPoint(30, 99));
    QTest::newRow("down, 2 pixels") << down << 2 << QRect(QPoint(29, 20), QPoint(30, 99));
    QTest::newRow("down, 3 pixels") << down << 3 << QRect(QPoint(29, 20), QPoint(31, 99));
    QTest::newRow("up, 2 pixels") << QRect(450, 1500, 450, 300) << 2 << QRect(QPoint(29, 20), QPoint(30, 99));
    QTest::newRow("right to left, 2 pixels")
        << QRect(1500, 450, 300, 450) << 2 << QRect(QPoint(20, 29), QPoint(99, 30));
    // The experience bar before any experience: nothing.
    QTest::newRow("no length, 15 pixels") << QRect(300, 450, 300, 450) << 15 << QRect();
}

// The parent is filled white and the line is drawn black, so any pixel that is neither shows
// blending. Such a pixel fails the test and is reported with its position.
void TestControls::lineIsAsWideAsItsWidth()
{
    QFETCH(QRect, points);
    QFETCH(int, width);
    QFETCH(QRect, drawn);
    QWidget parent;
    parent.resize(140, 140);
    parent.setAutoFillBackground(true);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, Qt::white);
    parent.setPalette(palette);
    Line line(&parent);
    line.setColor(Qt::black);
    line.setBorderWidth(width);
    line.setPoints(points.left(), points.top(), points.width(), points.height());

    // Grabbing the parent captures the line as it is drawn over the parent.
    const QImage image = parent.grab().toImage();
    QRect covered;
    int black = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel == Qt::white)
                continue;
            QVERIFY2(pixel == Qt::black,
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(pixel.name()).arg(x).arg(y)));
            // covered grows to the bounding rectangle of every black pixel; it stays an empty
            // QRect when there are none.
            covered |= QRect(x, y, 1, 1);
            ++black;
        }
    }
    QCOMPARE(covered, drawn);
    // Counting black pixels against the area proves the rectangle is solid, with no gaps inside.
    // An empty expected rectangle demands no black pixel at all.
    QCOMPARE(black, drawn.isEmpty() ? 0 : drawn.width() * drawn.height());
}

void TestControls::imageBoxLoadsJpeg()
{
    ProgramFolder folder;
    // A 40×30 picture of one colour, saved as JPEG beside a file whose bytes are no image.
    QImage portrait(40, 30, QImage::Format_RGB32);
    portrait.fill(QColor(200, 30, 30));
    QVERIFY(portrait.save(folder.filePath(QStringLiteral("普通角色.jpg")), "JPEG"));
    QVERIFY(folder.writeBytes(QStringLiteral("坏.jpg"), "not a picture"));

    ImageBox image;
    image.resize(60, 60);
    QVERIFY(image.loadPicture(folder.filePath(QStringLiteral("普通角色.jpg"))));
    QCOMPARE(image.picture().size(), QSize(40, 30));
    // A failed load returns false and keeps the picture already loaded.
    QVERIFY(!image.loadPicture(folder.filePath(QStringLiteral("坏.jpg"))));
    QCOMPARE(image.picture().size(), QSize(40, 30));
    const QColor drawn = image.grab().toImage().pixelColor(20, 15);
    // JPEG is lossy, so the drawn colour is accepted within a tolerance: red within 8 of 200 and
    // green below 40.
    QVERIFY2(qAbs(drawn.red() - 200) < 8 && drawn.green() < 40, qPrintable(drawn.name()));
}

// click() raises Click once and leaves the caption, with its inner space, untouched.
void TestControls::commandButtonClick()
{
    CommandButton baocun;
    baocun.setCaption(QStringLiteral("保 存"));
    QSignalSpy clicks(&baocun, &CommandButton::Click);
    baocun.click();
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(baocun.caption(), QStringLiteral("保 存"));
}

// Return, keypad Enter and Space each click once; Return with Control and a plain letter click
// nothing.
void TestControls::commandButtonKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("clicks");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
    QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << 1;
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
    QTest::newRow("a letter") << int(Qt::Key_A) << int(Qt::NoModifier) << 0;
}

// Keys go to the button with the focus through its window.
void TestControls::commandButtonKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, clicks);
    QWidget window;
    window.resize(200, 80);
    auto* baocun = new CommandButton(&window);
    auto* shanchu = new CommandButton(&window);
    baocun->setGeometry(10, 10, 80, 25);
    shanchu->setGeometry(100, 10, 80, 25);
    window.show();
    window.activateWindow();
    // The window must be active for setFocus to give baocun keyboard focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    baocun->setFocus();
    QSignalSpy clicked(baocun, &CommandButton::Click);
    QSignalSpy other(shanchu, &CommandButton::Click);

    // The key goes to the window's QWindow, and Qt routes it to the focus widget.
    QTest::keyClick(window.windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(clicked.count(), clicks);
    // The button without focus never clicks.
    QCOMPARE(other.count(), 0);
}

// A control kept inside interior() hides no part of the etched border: the
// pixels next to the interior on each side are the border's, the interior's
// own edge is the frame's colour.
void TestControls::frameInteriorStopsAtItsBorder()
{
    const QColor back = Colors::rgb(204, 232, 207);
    Frame frame;
    frame.setCaption(QStringLiteral("数据操作"));
    frame.setBackColor(back);
    frame.resize(120, 80);
    const QImage image = frame.grab().toImage();
    const QRect in = frame.interior();
    const int midX = in.center().x();
    const int midY = in.center().y();
    // Bottom, left and right sides are compared; the top side is not checked.
    const QList<std::pair<QPoint, QPoint>> sides{
        {{midX, in.bottom()}, {midX, in.bottom() + 1}},
        {{in.left(), midY}, {in.left() - 1, midY}},
        {{in.right(), midY}, {in.right() + 1, midY}},
    };
    for (const auto& [inside, border] : sides) {
        // The interior's edge pixel is the frame colour, and the next pixel outward differs from
        // it.
        QCOMPARE(image.pixelColor(inside), back);
        QVERIFY2(image.pixelColor(border) != back,
                 qPrintable(QStringLiteral("%1,%2").arg(border.x()).arg(border.y())));
    }
    // Without a border the interior is the frame's whole rectangle.
    frame.setBorder(false);
    QCOMPARE(frame.interior(), frame.rect());
}

// The border leaves a gap for the caption, and the gap shows the frame's own
// colour or, without one, its window's: never a colour of its own (the
// palette's grey). Read beside the caption's text, on the border's row.
void TestControls::frameCaptionSitsOnWhatLiesUnder_data()
{
    // An invalid frameColour means the frame gets no colour of its own (see below), so the gap
    // must show the window's colour.
    QTest::addColumn<QColor>("frameColour");
    QTest::addColumn<QColor>("under");
    QTest::newRow("the window's colour") << QColor() << Colors::rgb(204, 232, 207);
    QTest::newRow("the frame's own colour") << Colors::rgb(108, 193, 255) << Colors::rgb(108, 193, 255);
}

void TestControls::frameCaptionSitsOnWhatLiesUnder()
{
    QFETCH(QColor, frameColour);
    QFETCH(QColor, under);
    Form window;
    window.setBackColor(Colors::rgb(204, 232, 207));
    // 3000 × 1500 twips, at 15 twips to a pixel, is a 200 × 100 client area, large enough for the
    // frame at 8, 8 with size 160 × 80.
    window.setClientSizeTwips(3000, 1500);
    auto* frame = new Frame(&window);
    frame->setGeometry(8, 8, 160, 80);
    frame->setCaption(QStringLiteral("设置队员名称"));
    if (frameColour.isValid())
        frame->setBackColor(frameColour);
    const QImage image = window.grab().toImage();
    // captionRect is in frame coordinates; shifting it by the frame's position puts it in the
    // window's grab.
    const QRect caption = frame->captionRect().translated(frame->pos());
    // The border row is taken as half a font height below the frame's top.
    const int line = frame->pos().y() + QFontMetrics(frame->font()).height() / 2;
    // The caption's two ends on the border row, and one pixel in from its left on its top row.
    for (const QPoint& gap : {QPoint(caption.left(), line), QPoint(caption.right(), line),
                              QPoint(caption.left() + 1, caption.top())})
        QVERIFY2(
            image.pixelColor(gap) == under,
            qPrintable(
                QStringLiteral("%1,%2: %3").arg(gap.x()).arg(gap.y()).arg(image.pixelColor(gap).name())));
    // The border itself runs on either side of the gap.
    QCOMPARE(image.pixelColor(caption.left() - 2, line), QColor(128, 128, 128));
    // Two pixels outside the caption's rectangle on that row, the border is mid grey on both
    // sides.
    QCOMPARE(image.pixelColor(caption.right() + 2, line), QColor(128, 128, 128));
}

// QTEST_MAIN builds the application object and runs the private slots in order. The moc include is
// needed because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"
