/*
 * Table-driven check of ReservedNames::contains. The fixed list sections, the five class lists,
 * the five positions and two bracketed entries are reserved. Matching drops spaces and tabs at the
 * ends and ignores the case of ASCII letters, and nothing else is folded.
 */
#include "database/ReservedNames.h"

#include <QtTest>

class TestReservedNames : public QObject {
    Q_OBJECT

private slots:
    void contains_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("reserved");

        QTest::newRow("data information") << "数据信息" << true;
        QTest::newRow("team list") << "所有球队" << true;
        QTest::newRow("character list") << "所有角色" << true;
        QTest::newRow("class C") << "角色C" << true;
        QTest::newRow("class PF") << "角色PF" << true;
        QTest::newRow("class SF") << "角色SF" << true;
        QTest::newRow("class SG") << "角色SG" << true;
        QTest::newRow("class PG") << "角色PG" << true;
        QTest::newRow("position C") << "C" << true;
        QTest::newRow("position PF") << "PF" << true;
        QTest::newRow("position SF") << "SF" << true;
        QTest::newRow("position SG") << "SG" << true;
        QTest::newRow("position PG") << "PG" << true;
        QTest::newRow("no team") << "【无所属球队】" << true;
        QTest::newRow("calculator's all-characters entry") << "【查看所有角色】" << true;

        // ASCII case is folded and spaces or tabs at the ends are dropped, so pg, 角色sF and c
        // wrapped in tabs all match.
        QTest::newRow("lower-case position") << "pg" << true;
        QTest::newRow("mixed-case class") << "角色sF" << true;
        QTest::newRow("blanks around") << "  所有角色 " << true;
        QTest::newRow("tabs around") << "\tc\t" << true;

        // The negatives mark the edges: a blank inside the name, a full-width letter or full-width
        // blank, a longer name, 角色 alone or with F, and the team name without its brackets are not
        // reserved.
        QTest::newRow("empty") << "" << false;
        QTest::newRow("ordinary character") << "普通角色" << false;
        QTest::newRow("sample character") << "小岳" << false;
        QTest::newRow("class prefix alone") << "角色" << false;
        QTest::newRow("class F is no section") << "角色F" << false;
        QTest::newRow("inner blank counts") << "角色 C" << false;
        QTest::newRow("full-width letter is not folded") << "Ｃ" << false;
        QTest::newRow("full-width blank is not a blank") << "　C" << false;
        QTest::newRow("longer name") << "PGA" << false;
        QTest::newRow("team without brackets") << "无所属球队" << false;
    }

    void contains()
    {
        QFETCH(QString, name);
        QFETCH(bool, reserved);
        QCOMPARE(ReservedNames::contains(name), reserved);
    }
};

QTEST_MAIN(TestReservedNames)
#include "tst_reservednames.moc"
