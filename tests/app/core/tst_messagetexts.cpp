/*
 * Pins the user-facing texts of the core message helpers with Qt Test data-driven cases: ability
 * explanations by row, the label-to-row hover lookup, the refusal shown before a class list, the
 * list position with its section and keys, the class list text, and the tip strings. Each _data
 * method adds named rows, and the matching test method fetches the columns by the same names and
 * types, so a pair must agree on both. The position test passes ClassListPosition's result through
 * NumberedList::classMembers, so it checks the two functions together.
 */
#include "app/core/MessageTexts.h"
#include "database/NumberedList.h"

#include <QRegularExpression>
#include <QtTest>

using Entries = std::vector<ClassListEntry>;
// Registers the entry vector with Qt's metatype system so it can serve as a QTest data column;
// addColumn<Entries> depends on this declaration.
Q_DECLARE_METATYPE(Entries)

class TestMessageTexts : public QObject {
    Q_OBJECT
private slots:
    // Each row gives an index into AbilityExplanations() and the exact expected text. The rows
    // cover equal ranks, parentheses nested inside the text, an ASCII digit and an ASCII slash.
    void explanationsWordForWord_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::newRow("run, equal first") << 0 << "跑动（SG=PG>SF>PF>C）：影响角色无球和带球时的移动速度。";
        QTest::newRow("pass, three equal")
            << 3 << "传球（PG>SG>C=PF=SF）：影响角色的传球速度以及传球时被截断的几率。";
        QTest::newRow("mid-range, inner parentheses")
            << 8
            << "中投（SF>PF=SG>PG>"
               "C）：影响角色的中投命中（包括凌波微步、虚幻转身抛射、后仰中投、中距离后撤投篮）。";
        QTest::newRow("three, ASCII digit")
            << 9
            << "三分（SG>PG=SF>PF>"
               "C）：影响角色的三分命中率（包括后仰三分、虚实转身3分）以及中投、灌篮近投命中率。";
        QTest::newRow("dunk, ASCII slash")
            << 10 << "灌篮（C>PF>SF>PG>SG）：影响角色上篮/扣篮命中率（包括补扣）。";
        QTest::newRow("sum") << 12 << "综合（C>PG>PF>SF>SG）：12项能力值总和。（无特别意义。）";
    }
    void explanationsWordForWord()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        // The int row is cast to std::size_t before indexing, so the data must never hold a
        // negative row.
        QCOMPARE(AbilityExplanations()[static_cast<std::size_t>(row)].text, text);
    }

    // Every explanation names its ability and ranks all five positions, each
    // once, in full-width parentheses with ASCII ">" and "=" between them.
    void everyExplanationRanksTheFivePositions()
    {
        // The thirteen names follow the row order of AbilityExplanations(), so index i here must
        // describe row i there; for example, index 8 is the same mid-range ability whose full text
        // a word-for-word row checks.
        const char* const names[13] = {"跑动", "弹跳", "对抗", "传球", "运球", "篮板", "盖帽",
                                       "抢断", "中投", "三分", "灌篮", "近投", "综合"};
        // The first capture is exactly two characters, so a name of any other length fails the
        // match. The second capture allows only ASCII capitals, ">" and "=", so a full-width sign
        // or a blank inside the ranking also fails.
        const QRegularExpression shape(QStringLiteral("^(..)（([A-Z>=]+)）：.+$"));
        for (int i = 0; i < 13; ++i) {
            const QString text = AbilityExplanations()[static_cast<std::size_t>(i)].text;
            const auto match = shape.match(text);
            QVERIFY2(match.hasMatch(), qPrintable(text));
            QCOMPARE(match.captured(1), QString::fromUtf8(names[i]));
            // Splitting on both signs drops the ranking and keeps only the codes, and sorting
            // makes the check ignore their order. For example, "SG=PG>SF>PF>C" becomes C, PF, PG,
            // SF, SG and passes, while a repeated or missing code changes the list and fails.
            QStringList codes = match.captured(2).split(QRegularExpression(QStringLiteral("[>=]")));
            codes.sort();
            QCOMPARE(codes, QStringList({"C", "PF", "PG", "SF", "SG"}));
        }
    }

    // AbilityRowOf maps both a name label and its value label to the same explanation row, and
    // returns -1 for a label without one. Case matters: "label_ZH" finds row 12 but "Label_ZH"
    // does not.
    void hoverPairs_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("row");
        QTest::newRow("first name label") << "Label_PD" << 0;
        QTest::newRow("its value label") << "Paodong" << 0;
        QTest::newRow("steal name") << "Label_QD" << 7;
        QTest::newRow("steal value") << "Qiangduan" << 7;
        QTest::newRow("close shot value") << "Jintou" << 11;
        QTest::newRow("sum name, lower-case l") << "label_ZH" << 12;
        QTest::newRow("sum value") << "Zonghe" << 12;
        QTest::newRow("sum name misspelt") << "Label_ZH" << -1;
        QTest::newRow("mark label has no hover") << "PD" << -1;
        QTest::newRow("share link") << "Label_FZNL" << -1;
    }
    void hoverPairs()
    {
        QFETCH(QString, label);
        QFETCH(int, row);
        QCOMPARE(AbilityRowOf(label), row);
    }

    // The test compares value_or(QString()), so an empty message here stands for std::nullopt. The
    // "wins" row shows that an empty first argument gives the nothing-loaded message whatever the
    // second argument holds.
    void refusals_data()
    {
        QTest::addColumn<QString>("zhiye");
        QTest::addColumn<QString>("xingbie");
        QTest::addColumn<QString>("message"); // empty: the list is shown
        QTest::newRow("nothing loaded") << ""
                                        << ""
                                        << "未选择任何角色！";
        QTest::newRow("nothing loaded wins") << ""
                                             << "可选择"
                                             << "未选择任何角色！";
        QTest::newRow("no class information") << "F"
                                              << "可选择"
                                              << "无任何职业信息！";
        QTest::newRow("loaded") << "C"
                                << "男"
                                << "";
    }
    void refusals()
    {
        QFETCH(QString, zhiye);
        QFETCH(QString, xingbie);
        QFETCH(QString, message);
        QCOMPARE(ClassListRefusal(zhiye, xingbie).value_or(QString()), message);
    }

    // ClassListPosition keeps "C" when zhiye is "C", whatever the recommendation, and otherwise
    // gives the recommended position, even when that is empty. The match is case-sensitive, so "c"
    // goes through the recommendation. The section is "角色" followed by that position.
    void classListPosition_data()
    {
        QTest::addColumn<QString>("zhiye");
        QTest::addColumn<QString>("recommended");
        QTest::addColumn<QString>("section");
        QTest::newRow("C whatever is recommended") << "C"
                                                   << "PF"
                                                   << "角色C";
        QTest::newRow("F through recommendation") << "F"
                                                  << "PF"
                                                  << "角色PF";
        QTest::newRow("G through recommendation") << "G"
                                                  << "SG"
                                                  << "角色SG";
        QTest::newRow("selectable through recommendation") << "可选择"
                                                           << "SF"
                                                           << "角色SF";
        QTest::newRow("G without recommendation") << "G"
                                                  << ""
                                                  << "角色";
        QTest::newRow("lower-case c is not C") << "c"
                                               << "PG"
                                               << "角色PG";
    }
    void classListPosition()
    {
        QFETCH(QString, zhiye);
        QFETCH(QString, recommended);
        QFETCH(QString, section);
        // With an empty first argument and position "PF", classMembers yields the section "角色PF",
        // so the position alone decides the section name.
        QCOMPARE(NumberedList::classMembers(QString(), ClassListPosition(zhiye, recommended)).section(),
                 section);
    }

    // With position "C" the first key is "角色1" and the last is "角色20", so the keys carry no zero
    // padding.
    void classListKeys()
    {
        const NumberedList members = NumberedList::classMembers(QString(), QStringLiteral("C"));
        QCOMPARE(members.keyAt(members.first()), QStringLiteral("角色1"));
        QCOMPARE(members.keyAt(members.last()), QStringLiteral("角色20"));
    }

    // ClassListText writes a heading with the position in full-width quotes, then one
    // "\r\n"-separated line per entry as number, "、", value. Entries keep their own numbers, so a
    // gap from 2 to 5 stays visible, and an entry with an empty value adds no line. With no
    // entries only the heading remains, with no trailing line break.
    void classListText_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QString>("text");
        QTest::newRow("gaps keep their numbers") << "C" << Entries{{1, "秦野"}, {2, "韩牧"}, {5, "苏砾"}}
                                                 << "“C”角色列表：\r\n1、秦野\r\n2、韩牧\r\n5、苏砾";
        QTest::newRow("two-digit keys")
            << "PG" << Entries{{3, "林澈"}, {20, "沈遥"}} << "“PG”角色列表：\r\n3、林澈\r\n20、沈遥";
        QTest::newRow("empty value left out")
            << "SF" << Entries{{1, ""}, {4, "林澈"}} << "“SF”角色列表：\r\n4、林澈";
        QTest::newRow("class without members") << "SG" << Entries{} << "“SG”角色列表：";
        QTest::newRow("no recommended position") << "" << Entries{} << "“”角色列表：";
    }
    void classListText()
    {
        QFETCH(QString, position);
        QFETCH(Entries, entries);
        QFETCH(QString, text);
        QCOMPARE(ClassListText(position, entries), text);
    }

    // TipCopyText appends a bracketed tag ending in the given version directly after the caption,
    // with no space. TipToolTip puts a fixed lead text before the caption and wraps the caption in
    // 『』.
    void tipCopyAndToolTip()
    {
        const QString caption = QStringLiteral("请查看设定后的最终能力值。[ 点击能力值可查看说明 ]");
        QCOMPARE(TipCopyText(caption, QStringLiteral("2.5")),
                 QStringLiteral("请查看设定后的最终能力值。[ 点击能力值可查看说明 ][KVT2012 - 2.5]"));
        QCOMPARE(TipToolTip(caption), QStringLiteral("左击可查看职业汇总；右击可复制滚动信息：『请查看设定后"
                                                     "的最终能力值。[ 点击能力值可查看说明 ]』"));
        QCOMPARE(TipCopiedMessage(), QStringLiteral("复制成功！现在在文本框内按 Ctrl V 可粘贴内容。"));
        QCOMPARE(MainBoxTitle(), QStringLiteral("砚澄提示："));
    }
};

// QTEST_APPLESS_MAIN builds main without a QApplication, so no case here may need a GUI or an
// event loop. The moc include that follows is needed because this .cpp file itself defines the
// Q_OBJECT class.
QTEST_APPLESS_MAIN(TestMessageTexts)
#include "tst_messagetexts.moc"
