/*
 * Checks the kit's geometry and text helpers against fixed tables of expected values. Twips
 * convert to pixels at 15 per pixel, rounded to the nearest pixel. Each widget keeps the twips it
 * was given, so reading them back does not go through the rounded pixels. Colours are packed as
 * BGR integers and must convert both ways. The window font must be a CJK family, and two text
 * rules decide what is trimmed and what GBK can hold.
 */
#include "forms/Colors.h"
#include "forms/FormStyle.h"
#include "forms/Label.h"
#include "forms/Twips.h"
#include "platform/TextRules.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

// Twips, colours, the window font and the text rules.
class TestGeometry : public QObject {
    Q_OBJECT
private slots:
    void twipsToPixels_data();
    void twipsToPixels();
    void geometryKeepsTheTwipsSet();
    void movingInTwipStepsKeepsTheTwips();
    void sidesChangedByQtReadFromPixels();
    void colours_data();
    void colours();
    void windowFontHasChineseGlyphs();
    void trimBlanksRemovesBlanksOnly_data();
    void trimBlanksRemovesBlanksOnly();
    void gbkCanHold_data();
    void gbkCanHold();
};

// At 15 twips per pixel, 7/15 ≈ 0.47 rounds to 0 and 8/15 ≈ 0.53 to 1. The negative row, -10/15 ≈
// -0.67, gives -1: it rounds to nearest, not toward zero. 2055/15 = 137 exactly.
void TestGeometry::twipsToPixels_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("one pixel") << 15 << 1;
    QTest::newRow("below half a pixel") << 7 << 0;
    QTest::newRow("above half a pixel") << 8 << 1;
    QTest::newRow("negative: the ticker strip's Left") << -10 << -1;
    QTest::newRow("frame width") << 2055 << 137;
    QTest::newRow("main window width") << 4710 << 314;
    QTest::newRow("main window height") << 6900 << 460;
}

void TestGeometry::twipsToPixels()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(Twips::toPixels(twips), pixels);
}

void TestGeometry::geometryKeepsTheTwipsSet()
{
    QWidget parent;
    QWidget strip(&parent);
    Twips::setGeometry(&strip, -10, 6640, 4740, 255);
    QCOMPARE(Twips::geometry(&strip), QRect(-10, 6640, 4740, 255));
    // The pixels are the rounded twips: 6640/15 ≈ 442.7 gives 443, 4740/15 = 316, and 255/15 = 17.
    QCOMPARE(strip.geometry(), QRect(-1, 443, 316, 17));
    Twips::setWidth(&strip, 1234);
    // setWidth changes only the width twips; the other three stay as they were set.
    QCOMPARE(Twips::geometry(&strip), QRect(-10, 6640, 1234, 255));
}

// The ticker moves its strip 15 twips per step and compares Left + Width
// with 240: the twips must not drift through the pixels.
void TestGeometry::movingInTwipStepsKeepsTheTwips()
{
    QWidget parent;
    QWidget strip(&parent);
    Twips::setGeometry(&strip, 2355, 6640, 727, 255);
    for (int step = 0; step < 100; ++step)
        Twips::setLeft(&strip, Twips::left(&strip) - 15);
    QCOMPARE(Twips::left(&strip), 2355 - 1500);
    // 727 twips is 48 pixels, and reading those pixels back would give 720, so this shows the
    // width is stored and not recomputed each step. The left edge starts at 2355 and ends at 2355
    // - 100 × 15 = 855.
    QCOMPARE(Twips::width(&strip), 727);
    QCOMPARE(strip.x(), Twips::toPixels(2355 - 1500));
}

void TestGeometry::sidesChangedByQtReadFromPixels()
{
    QWidget parent;
    Label tip(&parent);
    Twips::setGeometry(&tip, 0, 30, 720, 180);
    tip.setAutoSize(true);
    tip.setCaption(QStringLiteral("欢迎使用砚澄！"));
    // Auto size changes the width through Qt, in pixels, so the width twips follow as pixels × 15.
    // Left and top were not touched by Qt and keep the twips set.
    QCOMPARE(Twips::width(&tip), tip.width() * 15);
    QCOMPARE(Twips::left(&tip), 0);
    QCOMPARE(Twips::top(&tip), 30);
}

void TestGeometry::colours_data()
{
    QTest::addColumn<quint32>("bgr");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("255 is red") << quint32(255) << QColor(255, 0, 0);
    QTest::newRow("0x808000 is blue-green") << quint32(0x808000) << QColor(0, 128, 128);
    QTest::newRow("0x004000 is dark green") << quint32(0x004000) << QColor(0, 64, 0);
    // The low byte is red: 0xCFE8CC splits into red 0xCC = 204, green 0xE8 = 232 and blue 0xCF =
    // 207.
    QTest::newRow("pale green") << quint32(0xCFE8CC) << QColor(204, 232, 207);
    QTest::newRow("black") << quint32(0) << QColor(0, 0, 0);
}

void TestGeometry::colours()
{
    QFETCH(quint32, bgr);
    QFETCH(QColor, colour);
    QCOMPARE(Colors::fromBgr(bgr), colour);
    QCOMPARE(Colors::toBgr(colour), bgr);
    QCOMPARE(Colors::rgb(colour.red(), colour.green(), colour.blue()), colour);
}

void TestGeometry::windowFontHasChineseGlyphs()
{
    Label label; // any kit control sets the application's look
    const QString family = FormStyle::fontFamily();
    QVERIFY2(family == QLatin1String("WenQuanYi Zen Hei") || family == QLatin1String("Noto Sans CJK SC"),
             qPrintable(family));
    QCOMPARE(QApplication::font().family(), family);
    QCOMPARE(QApplication::font().pointSizeF(), 9.0);
    QCOMPARE(label.font().family(), family);
    // QFontInfo reports the family actually matched, so this fails if Qt substituted another font.
    QCOMPARE(QFontInfo(label.font()).family(), family);
    const QFontMetrics fm(label.font());
    for (QChar c : QStringLiteral("霄溟砚澄角色能力㈠㈣“”…"))
        QVERIFY2(fm.inFont(c), qPrintable(QString(c)));
    QCOMPARE(FormStyle::font(11, true).pointSizeF(), 11.0);
    QVERIFY(FormStyle::font(11, true).bold());
}

void TestGeometry::trimBlanksRemovesBlanksOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    // Only the ASCII space is a blank: tabs, CR LF and the ideographic space U+3000 survive at
    // either end.
    QTest::newRow("blanks both sides") << QStringLiteral("  张 三  ") << QStringLiteral("张 三");
    QTest::newRow("tabs stay") << QStringLiteral("\t1\t") << QStringLiteral("\t1\t");
    QTest::newRow("line breaks stay") << QStringLiteral(" a\r\n") << QStringLiteral("a\r\n");
    QTest::newRow("full-width blank stays")
        << QStringLiteral("\u3000中\u3000") << QStringLiteral("\u3000中\u3000");
    // A string of blanks alone trims to an empty string.
    QTest::newRow("only blanks") << QStringLiteral("   ") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestGeometry::trimBlanksRemovesBlanksOnly()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(TextRules::trimBlanks(text), trimmed);
}

void TestGeometry::gbkCanHold_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("holds");
    QTest::newRow("ASCII") << QStringLiteral("http://a.b/c?d=1") << true;
    QTest::newRow("Chinese and symbols") << QStringLiteral("霄溟★☆㈠Ⅳ“”……") << true;
    QTest::newRow("Korean") << QStringLiteral("한") << false;
    QTest::newRow("emoji") << QStringLiteral("😀") << false;
    QTest::newRow("copyright sign") << QStringLiteral("©") << false;
}

void TestGeometry::gbkCanHold()
{
    QFETCH(QString, text);
    QFETCH(bool, holds);
    QCOMPARE(TextRules::gbkCanHold(text), holds);
}

QTEST_MAIN(TestGeometry)
#include "tst_geometry.moc"
