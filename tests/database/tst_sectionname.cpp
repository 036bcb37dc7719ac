/*
 * Table-driven checks of SectionName. trimmed strips blanks and a few control characters at the
 * ends of a name. same compares two names after that trimming, with ASCII case folded. storable
 * decides whether a name can be written as a section name in the GBK file, by its byte length, its
 * quotes and the characters it holds.
 */
#include "database/SectionName.h"

#include <QtTest>

class TestSectionName : public QObject {
    Q_OBJECT

private slots:
    void trimmed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("plain") << "小岳"
                               << "小岳";
        QTest::newRow("spaces and tabs") << " \t小岳\t "
                                         << "小岳";
        // Vertical tab, form feed and 0x1A count as blanks at the ends. The full-width blank
        // U+3000 does not, and blanks inside the name are kept.
        QTest::newRow("vertical tab, form feed, ^Z") << QString("\v\f小岳") + QChar(0x1A) << "小岳";
        QTest::newRow("inner blanks stay") << " 小 岳 "
                                           << "小 岳";
        QTest::newRow("full-width blank is no blank") << "　小岳"
                                                      << "　小岳";
        QTest::newRow("blanks only") << " \t "
                                     << "";
    }
    void trimmed()
    {
        QFETCH(QString, name);
        QFETCH(QString, trimmed);
        QCOMPARE(SectionName::trimmed(name), trimmed);
    }

    void same_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("equal") << "风暴队"
                               << "风暴队" << true;
        // Only ASCII letters fold, so full-width Ｃ and ｃ stay different.
        QTest::newRow("ASCII case") << "Team A"
                                    << "tEAM a" << true;
        QTest::newRow("blanks around") << " 风暴队\t"
                                       << "风暴队" << true;
        QTest::newRow("full-width case differs") << "Ｃ队"
                                                 << "ｃ队" << false;
        QTest::newRow("different") << "风暴队"
                                   << "烈焰队" << false;
        QTest::newRow("prefix") << "风暴"
                                << "风暴队" << false;
    }
    void same()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        // Checked both ways, since same must give the same answer whatever the argument order.
        QCOMPARE(SectionName::same(a, b), same);
        QCOMPARE(SectionName::same(b, a), same);
    }

    void storable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("storable");
        QTest::newRow("Chinese") << "罗德维克" << true;
        QTest::newRow("ASCII") << "Jack" << true;
        // Length is counted in GBK bytes, and each CJK character here takes two. So 1 + 71×2 = 143
        // passes and 72×2 = 144 fails, and 143 and 144 ASCII letters give the same split.
        QTest::newRow("143 bytes") << QString("a") + QString(71, QChar(0x661F)) << true;
        QTest::newRow("144 bytes") << QString(72, QChar(0x661F)) << false;
        QTest::newRow("143 ASCII") << QString(143, 'x') << true;
        QTest::newRow("144 ASCII") << QString(144, 'x') << false;
        // Only a name wrapped in a pair of matching quotes is refused. One quote, mismatched
        // quotes, a lone quote or quotes inside the name are accepted.
        QTest::newRow("double quotes around") << "\"Jack\"" << false;
        QTest::newRow("single quotes around") << "'罗德'" << false;
        QTest::newRow("one quote only") << "\"Jack" << true;
        QTest::newRow("different quotes") << "\"Jack'" << true;
        QTest::newRow("a lone quote") << "\"" << true;
        QTest::newRow("quotes inside") << "J\"ac\"k" << true;
        // Characters with no GBK form, a line break that would start a new line or section, NUL
        // and the empty string are all refused.
        QTest::newRow("not in GBK") << "한국" << false;
        QTest::newRow("emoji") << "星😀" << false;
        QTest::newRow("line break") << "甲\r\n[乙]" << false;
        QTest::newRow("NUL") << QString("甲") + QChar(0) << false;
        QTest::newRow("empty") << "" << false;
    }
    void storable()
    {
        QFETCH(QString, name);
        QFETCH(bool, storable);
        QCOMPARE(SectionName::storable(name), storable);
    }
};

QTEST_MAIN(TestSectionName)
#include "tst_sectionname.moc"
