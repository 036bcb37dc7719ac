#include "forms/FormStyle.h"
#include "forms/FormText.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/Twips.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>

// The stand-in font of the panel numbers: the kit's own few glyphs, the same
// as the installed font draws them, at the full height of the text around
// them, and no installed CJK font loaded for them.
class TestFormText : public QObject {
    Q_OBJECT
private slots:
    void standInDrawsWhatTheWindowFontDrawsTooSmall_data();
    void standInDrawsWhatTheWindowFontDrawsTooSmall();
    void standInIsTheKitsOwnFont();
    // Before any test draws with the installed font itself.
    void noInstalledFontIsOpenedForThem();
    void standInGlyphsAreThoseOfTheInstalledFont_data();
    void standInGlyphsAreThoseOfTheInstalledFont();
    void panelNumbersReadAtFullHeight_data();
    void panelNumbersReadAtFullHeight();
};

namespace {

const QString InstalledSource = QStringLiteral("Droid Sans Fallback");

// The characters the stand-in draws: those of U+3220 to U+3243 the installed
// source font has.
QString standInCharacters()
{
    QString characters;
    for (char16_t c = 0x3220; c <= 0x3243; ++c)
        if (FormText::drawnByStandIn(FormStyle::font(), QChar(c)))
            characters += QChar(c);
    return characters;
}

// One character drawn black on white in the font, in a box of the font's height.
QImage drawn(QChar character, const QFont& font)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.height() * 2, metrics.height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(2, metrics.ascent()), QString(character));
    return image;
}

// Height in pixels of the ink (pixels clearly darker than the background) in
// the columns [left, right).
int inkHeight(const QImage& image, int left, int right)
{
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = std::max(left, 0); x < std::min(right, image.width()); ++x)
            if (qGray(image.pixel(x, y)) < 160) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

} // namespace

void TestFormText::standInDrawsWhatTheWindowFontDrawsTooSmall_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("character");
    QTest::addColumn<bool>("byStandIn");
    const QFont window = FormStyle::font();
    QTest::newRow("panel one") << window << QStringLiteral("㈠") << true;
    QTest::newRow("panel four") << window << QStringLiteral("㈣") << true;
    QTest::newRow("ten, the last of the numbers") << window << QStringLiteral("㈩") << true;
    QTest::newRow("bold and larger") << FormStyle::font(12, true) << QStringLiteral("㈡") << true;
    // The source font lacks it: the window font draws it, as any other character.
    QTest::newRow("moon, not in the stand-in") << window << QStringLiteral("㈪") << false;
    QTest::newRow("plain ideograph") << window << QStringLiteral("一") << false;
    QTest::newRow("other family") << QFont(QStringLiteral("DejaVu Sans"), 9) << QStringLiteral("㈠") << false;
}

void TestFormText::standInDrawsWhatTheWindowFontDrawsTooSmall()
{
    QFETCH(QFont, font);
    QFETCH(QString, character);
    QFETCH(bool, byStandIn);
    QCOMPARE(FormText::drawnByStandIn(font, character.at(0)), byStandIn);
}

void TestFormText::standInIsTheKitsOwnFont()
{
    const QFont font = FormStyle::font(12, true);
    const QFont standIn = FormText::standIn(font);
    QCOMPARE(standIn.family(), QStringLiteral("KVT Stand-in"));
    // Qt found that family itself, not a substitute for it.
    QCOMPARE(QFontInfo(standIn).family(), QStringLiteral("KVT Stand-in"));
    QCOMPARE(standIn.pointSizeF(), font.pointSizeF());
    QVERIFY(standIn.bold());
    QCOMPARE(standInCharacters().left(10), QStringLiteral("㈠㈡㈢㈣㈤㈥㈦㈧㈨㈩"));
    // Only its own: the family is not one any installed font has.
    QFont own = standIn;
    own.setStyleStrategy(QFont::NoFontMerging);
    QVERIFY(!QFontMetrics(own).inFont(QChar(u'一')));
}

// What the stand-in costs: its own few glyphs, never the 4 MB of an installed
// CJK font mapped into the program for a dozen characters.
void TestFormText::noInstalledFontIsOpenedForThem()
{
    Frame panel;
    Twips::setGeometry(&panel, 0, 0, 6000, 900);
    panel.setCaption(QStringLiteral("角色能力设定") + standInCharacters());
    panel.show();
    QVERIFY(!panel.grab().isNull());
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY2(!mapped.contains("DroidSansFallback"), "Droid Sans Fallback is mapped");
    QVERIFY2(!mapped.contains("NotoSansCJK"), "Noto Sans CJK is mapped");
}

void TestFormText::standInGlyphsAreThoseOfTheInstalledFont_data()
{
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::newRow("window font") << 9.0 << false;
    QTest::newRow("pressed link") << 11.0 << true;
    QTest::newRow("large") << 24.0 << false;
}

// The build made the stand-in from the installed font: it must draw every
// one of its characters pixel for pixel as that font does.
void TestFormText::standInGlyphsAreThoseOfTheInstalledFont()
{
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    if (!QFontDatabase::families().contains(InstalledSource))
        QSKIP("Droid Sans Fallback is not installed (scripts/install-deps)");
    QFont source(InstalledSource);
    source.setPointSizeF(points);
    source.setBold(bold);
    source.setStyleStrategy(QFont::NoFontMerging);
    QFont standIn = FormText::standIn(source);
    standIn.setStyleStrategy(QFont::NoFontMerging);
    const QString characters = standInCharacters();
    QVERIFY(characters.size() >= 10);
    for (const QChar c : characters) {
        const QImage expected = drawn(c, source);
        QVERIFY2(inkHeight(expected, 0, expected.width()) > 0, qPrintable(QString(c)));
        QVERIFY2(drawn(c, standIn) == expected, qPrintable(QString(c)));
    }
}

void TestFormText::panelNumbersReadAtFullHeight_data()
{
    QTest::addColumn<bool>("frame");
    QTest::addColumn<QString>("text");
    QTest::newRow("panel caption") << true << QStringLiteral("角色能力设定㈡");
    QTest::newRow("message line") << false << QStringLiteral("双击“角色能力设定”可切换查看㈠㈡㈢㈣");
}

// Each number as high as the Chinese character before it, not the window
// font's half-height numeral.
void TestFormText::panelNumbersReadAtFullHeight()
{
    QFETCH(bool, frame);
    QFETCH(QString, text);
    Frame panel;
    panel.setBackColor(Qt::white);
    Twips::setGeometry(&panel, 0, 0, 6000, 900);
    QRect line;
    if (frame) {
        panel.setCaption(text);
        const QRect caption = panel.captionRect();
        const int width = panel.fontMetrics().horizontalAdvance(text);
        line = QRect(caption.left() + (caption.width() - width) / 2, caption.top(), width, caption.height());
    } else {
        panel.setBorder(false);
        auto* label = new Label(&panel);
        label->setAutoSize(true);
        label->setCaption(text);
        line = QRect(label->pos(), label->size());
    }
    panel.show();
    const QImage image = panel.grab().toImage().copy(line);
    const QFontMetrics fm = panel.fontMetrics();
    int numbers = 0;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (!FormText::drawnByStandIn(panel.font(), text.at(i)))
            continue;
        ++numbers;
        const int number =
            inkHeight(image, fm.horizontalAdvance(text.left(i)), fm.horizontalAdvance(text.left(i + 1)));
        const int han = inkHeight(image, 0, fm.horizontalAdvance(text.left(1)));
        QVERIFY(han >= 9);
        QVERIFY2(
            number >= han - 2,
            qPrintable(QStringLiteral("%1 is %2 px high beside %3 px").arg(text.at(i)).arg(number).arg(han)));
    }
    QVERIFY(numbers > 0);
}

QTEST_MAIN(TestFormText)
#include "tst_formtext.moc"
