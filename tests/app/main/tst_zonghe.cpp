#include "tests/app/main/BuildWindow.h"

#include <QHash>
#include <QTest>

// The sum after the VIP step, over every build a class offers: each position
// the character pick puts into ZYe, each level, each training and both VIP
// choices, walked in a real Main. Zonghe must equal the stored total plus what
// each chosen row adds to the sum, worked out from the tables by hand:
//   position rows: ("SG","G") 86, ("PG","G") 117, "SF" 107, "PF" 114,
//     ("G","可选择") 0, ("PG","可选择") 117, ("SG","可选择") 86, ("C","可选择") 10;
//   level rows: the sums of the twelve amounts, below;
//   training: Ⅰ 12, Ⅱ 19, Ⅲ 36, Ⅳ 48; VIP 24; heights add nothing.

namespace {

int positionChange(const QString& position, const QString& recordClass)
{
    if (position == "SF")
        return 107;
    if (position == "PF")
        return 114;
    if (recordClass == "G")
        return position == "SG" ? 86 : position == "PG" ? 117 : 0;
    if (recordClass == "可选择") {
        static const QHash<QString, int> rows{{"G", 0}, {"PG", 117}, {"SG", 86}, {"C", 10}};
        return rows.value(position, 0);
    }
    return 0;
}

int levelChange(const QString& level, const QString& position)
{
    static const QHash<QString, int> rows{
        {"11级G", 66},   {"11级F", 60},   {"11级C", 68},   {"16级C", 104},  {"31级C", 206},
        {"45级C", 290},  {"50级C", 296},  {"31级PF", 104}, {"45级PF", 192}, {"50级PF", 198},
        {"31级SF", 103}, {"45级SF", 187}, {"50级SF", 193}, {"31级SG", 102}, {"45级SG", 180},
        {"50级SG", 186}, {"31级PG", 104}, {"45级PG", 189}, {"50级PG", 195},
    };
    return rows.value(level + position, 0);
}

int trainingChange(const QString& training)
{
    static const QHash<QString, int> rows{{"训练Ⅰ", 12}, {"训练Ⅱ", 19}, {"训练Ⅲ", 36}, {"训练Ⅳ", 48}};
    return rows.value(training, 0);
}

} // namespace

class TestZonghe : public QObject {
    Q_OBJECT
private slots:
    void everyOfferedBuild_data();
    void everyOfferedBuild();
};

void TestZonghe::everyOfferedBuild_data()
{
    // clang-format off
    QTest::addColumn<QString>("recordClass");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("special");
    QTest::addColumn<QString>("values");
    QTest::addColumn<int>("positions");
    QTest::addColumn<int>("builds");
    // Values with zeros and low ones, so that rows drive some below zero.
    QTest::newRow("可选择, height chosen") << "可选择" << "可设置" << "" << "02,40,20,05,20,20,20,20,40,20,20,07" << 7
                                          << 194;
    QTest::newRow("C, special") << "C" << "可设置" << "1" << "10,20,40,20,10,40,40,10,10,10,40,40" << 1 << 42;
    QTest::newRow("F, fixed 偏高") << "F" << "偏高" << "" << "20,40,20,20,20,20,20,20,40,20,20,20" << 3 << 76;
    QTest::newRow("G, fixed 180") << "G" << "180" << "" << "40,10,10,40,40,10,10,40,20,40,05,08" << 3 << 76;
    // clang-format on
}

void TestZonghe::everyOfferedBuild()
{
    QFETCH(QString, recordClass);
    QFETCH(QString, height);
    QFETCH(QString, special);
    QFETCH(QString, values);
    QFETCH(int, positions);
    QFETCH(int, builds);
    BuildWindow w({{"阿试", recordClass, height, special, values}});
    QVERIFY(w.isActive());
    QVERIFY(w.loadCharacter("阿试"));
    const QStringList offeredPositions = BuildWindow::items(w->Frame2->ZYe);
    QCOMPARE(offeredPositions.size(), positions);

    // Each build starts with the character pick, which also brings panel ㈠
    // back after the build before.
    const auto startOver = [&w](const QString& position) {
        return w.loadCharacter("阿试") && w.pick(w->Frame2->ZYe, position);
    };
    const QStringList heights{"偏矮", "中等", "偏高"};
    int walked = 0;
    for (const QString& position : offeredPositions) {
        QVERIFY(startOver(position));
        const QStringList levels = BuildWindow::items(w->Frame2->Dji);
        QVERIFY(!levels.isEmpty());
        for (const QString& level : levels) {
            QVERIFY(startOver(position));
            QVERIFY(w.pick(w->Frame2->Dji, level));
            const QStringList trainings = BuildWindow::items(w->Frame2->Xlian);
            QVERIFY2(!trainings.isEmpty(), qPrintable(level));
            for (const QString& training : trainings) {
                for (const QString& vip : {QStringLiteral("无VIP"), QStringLiteral("VIP")}) {
                    QVERIFY(startOver(position));
                    QVERIFY(w.pick(w->Frame2->Dji, level));
                    if (w->Frame2->Sgao->isEnabled())
                        QVERIFY(w.pick(w->Frame2->Sgao, heights[walked % heights.size()]));
                    QVERIFY(w.pick(w->Frame2->Xlian, training));
                    QVERIFY(w.pick(w->Frame2->Vip, vip));
                    const int expected =
                        w->RecordTotal.toInt() + positionChange(position, w->Frame1->Zhiye->caption()) +
                        levelChange(level, position) + trainingChange(training) + (vip == "VIP" ? 24 : 0);
                    const QString build =
                        QStringList{position, level, w->Frame2->Sgao->text(), training, vip}.join(u' ');
                    QVERIFY2(w->Frame4->Zonghe->caption() == QString::number(expected),
                             qPrintable(build + ": " + w->Frame4->Zonghe->caption() +
                                        " != " + QString::number(expected)));
                    QVERIFY2(w.panelOnShow() == 2, qPrintable(build));
                    ++walked;
                }
            }
        }
    }
    QCOMPARE(walked, builds);
}

QTEST_MAIN(TestZonghe)
#include "tst_zonghe.moc"
