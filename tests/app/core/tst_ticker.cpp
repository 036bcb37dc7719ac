/*
 * Tests the message ticker's movement in twips. TickerStartLeft places the strip at half the outer
 * width. TickerNextLeft moves it 15 to the left each tick, and once the moved strip's right end
 * reaches 240 or less, it puts the strip back at the outer width.
 */
#include "app/core/Ticker.h"

#include <QtTest>

class TestTicker : public QObject {
    Q_OBJECT
private slots:
    void startLeft_data()
    {
        QTest::addColumn<int>("outerWidth");
        QTest::addColumn<int>("left");
        QTest::newRow("even width") << 4800 << 2400;
        // Halving rounds down: 4815 / 2 = 2407.
        QTest::newRow("odd width rounds down") << 4815 << 2407;
    }
    void startLeft()
    {
        QFETCH(int, outerWidth);
        QFETCH(int, left);
        QCOMPARE(TickerStartLeft(outerWidth), left);
    }

    void step_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("next");
        // Main's outer width is 4800 in every row.
        QTest::newRow("one step left") << 2400 << 720 << 2385;
        // The wrap is judged after the move: 136 − 15 = 121 and 121 + 120 = 241 stays, while 135
        // leads to 120 + 120 = 240 and wraps.
        QTest::newRow("right end one twip past the threshold") << 136 << 120 << 121;
        QTest::newRow("right end on the threshold wraps") << 135 << 120 << 4800;
        QTest::newRow("right end beyond the threshold wraps") << 130 << 120 << 4800;
        QTest::newRow("left edge already out of the window") << -300 << 720 << -315;
        QTest::newRow("strip wider than the window keeps going") << -5730 << 6000 << -5745;
        // -5745 − 15 + 6000 = 240, so even a strip wider than the window wraps.
        QTest::newRow("strip wider than the window wraps at 240") << -5745 << 6000 << 4800;
        QTest::newRow("re-entered strip moves on") << 4800 << 720 << 4785;
    }
    void step()
    {
        QFETCH(int, left);
        QFETCH(int, width);
        QFETCH(int, next);
        QCOMPARE(TickerNextLeft(left, width, 4800), next);
    }

    // A message 720 twips wide starts at 2400 and wraps when its right end
    // reaches 240, that is on tick 192 (2400 - 192 * 15 + 720 = 240).
    void oneCycle()
    {
        int left = TickerStartLeft(4800);
        int ticks = 0;
        // Stops at the wrap, which is the first time left equals 4800. The cap of 1000 ends the
        // loop if that never happens.
        while (left != 4800 && ticks < 1000) {
            left = TickerNextLeft(left, 720, 4800);
            ++ticks;
        }
        QCOMPARE(ticks, 192);
        // 3840 / 192 = 20, so TickerIntervalMs must be 20.
        QCOMPARE(ticks * TickerIntervalMs, 3840);
    }
};

QTEST_APPLESS_MAIN(TestTicker)
#include "tst_ticker.moc"
