/*
 * Tests the pure helpers behind the skills window. SkillsPreselection turns a record's class and
 * position into the positions preselected, and SkillsPositions gives the fixed five-position table
 * that SkillsPositionIndex searches. The count captions build on the same counts, and
 * SkillsSlideNext steps a frame toward a left edge of 120 until it arrives. Each case is a row in
 * a _data slot that the same-named slot fetches. QTEST_APPLESS_MAIN runs them without a
 * QApplication.
 */
#include "app/core/SkillsReference.h"

#include <QtTest>

class TestSkillsReference : public QObject {
    Q_OBJECT
private slots:
    // Every row of the window's preselection table, the combinations Main
    // cannot make among them, and texts that only look like a class or a
    // position.
    void preselection_data()
    {
        QTest::addColumn<QString>("mainClass");
        QTest::addColumn<QString>("mainPosition");
        QTest::addColumn<QStringList>("chosen");
        const QStringList none;
        // Turns the UTF-8 literals into QStrings so the class and position texts arrive intact.
        const auto row = [](const char* name, const char* mainClass, const char* mainPosition,
                            const QStringList& chosen) {
            QTest::newRow(name) << QString::fromUtf8(mainClass) << QString::fromUtf8(mainPosition) << chosen;
        };
        row("C, no position", "C", "", {"C"});
        row("C, position C", "C", "C", {"C"});
        row("C with a guard position stops at C", "C", "PG", {"C"});
        row("F, no position", "F", "", {"PF"});
        row("F, position F", "F", "F", {"PF"});
        // A position equal to the class's own pick is appended again, so the expected list holds
        // PF twice.
        row("F, position PF chosen again", "F", "PF", {"PF", "PF"});
        row("F, position SF replaces PF", "F", "SF", {"PF", "SF"});
        row("F with a guard position goes on", "F", "SG", {"PF", "SG"});
        row("G, no position", "G", "", {"SG"});
        row("G, position G", "G", "G", {"SG"});
        row("G, position SG chosen again", "G", "SG", {"SG", "SG"});
        row("G, position PG replaces SG", "G", "PG", {"SG", "PG"});
        // Unlike F, a G class with a forward position keeps only that position and drops SG.
        row("G with a forward position stops at it", "G", "SF", {"SF"});
        // Under this class only the five concrete positions preselect themselves, while bare C, F
        // and G give an empty list.
        row("any class, no position", "可选择", "", none);
        row("any class, C", "可选择", "C", none);
        row("any class, F", "可选择", "F", none);
        row("any class, G", "可选择", "G", none);
        row("any class, PF", "可选择", "PF", {"PF"});
        row("any class, SF", "可选择", "SF", {"SF"});
        row("any class, SG", "可选择", "SG", {"SG"});
        row("any class, PG", "可选择", "PG", {"PG"});
        // An empty class behaves like 可选择: only a concrete position is preselected.
        row("no record, no position", "", "", none);
        row("no record, C", "", "C", none);
        row("no record, PF", "", "PF", {"PF"});
        row("no record, SF", "", "SF", {"SF"});
        row("no record, SG", "", "SG", {"SG"});
        row("no record, PG", "", "PG", {"PG"});
        // Matching is exact and case-sensitive, so "f" and "C " fall to the empty case, and "sf"
        // adds nothing after PF.
        row("lower-case class is no class", "f", "", none);
        row("class with a blank is no class", "C ", "", none);
        row("lower-case position is no position", "F", "sf", {"PF"});
    }
    void preselection()
    {
        QFETCH(QString, mainClass);
        QFETCH(QString, mainPosition);
        QFETCH(QStringList, chosen);
        // QStringList comparison checks order and duplicates as well as content.
        QCOMPARE(SkillsPreselection(mainClass, mainPosition), chosen);
    }

    void positions()
    {
        struct Row {
            const char* name;
            const char* caption;
            int red, green, blue;
            const char* link;
        };
        // Expected table in the order SkillsPositions must give: C, PF, SG and the rest in row
        // order, each with its RGB colour and link text.
        const Row rows[] = {
            {"C", "中锋（C）", 255, 100, 35, "点击此处可进行“中锋[C]技能与动作”的交流探讨！"},
            {"PF", "大前锋（PF）", 189, 77, 255, "点击此处可进行“大前锋[PF]技能与动作”的交流探讨！"},
            {"SF", "小前锋（SF）", 88, 207, 255, "点击此处可进行“小前锋[SF]技能与动作”的交流探讨！"},
            {"SG", "得分后卫（SG）", 255, 185, 58, "点击此处可进行“得分后卫[SG]技能与动作”的交流探讨！"},
            {"PG", "组织后卫（PG）", 35, 255, 165, "点击此处可进行“组织后卫[PG]技能与动作”的交流探讨！"},
        };
        const auto& positions = SkillsPositions();
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const SkillsPosition& p = positions[i];
            QCOMPARE(p.name, QString::fromUtf8(rows[i].name));
            QCOMPARE(p.caption, QString::fromUtf8(rows[i].caption));
            // Compared as one list so a mismatch shows all three channels at once.
            QCOMPARE(QList<int>({p.red, p.green, p.blue}),
                     QList<int>({rows[i].red, rows[i].green, rows[i].blue}));
            QCOMPARE(p.linkText, QString::fromUtf8(rows[i].link));
            // The index of each name must be its place in the table.
            QCOMPARE(SkillsPositionIndex(p.name), static_cast<int>(i));
        }
        // "F" is a class, not a position, so it has no index, and neither has an empty name.
        QCOMPARE(SkillsPositionIndex(QStringLiteral("F")), -1);
        QCOMPARE(SkillsPositionIndex(QString()), -1);
    }

    void countCaptions_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("skills");
        QTest::addColumn<QString>("moves");
        // The count goes in as plain decimal with no padding: 0 gives 共计0个.
        QTest::newRow("none") << 0 << QStringLiteral("技能（共计0个）")
                              << QStringLiteral("花式动作（共计0个）");
        QTest::newRow("twelve") << 12 << QStringLiteral("技能（共计12个）")
                                << QStringLiteral("花式动作（共计12个）");
        QTest::newRow("a full list") << 35 << QStringLiteral("技能（共计35个）")
                                     << QStringLiteral("花式动作（共计35个）");
    }
    void countCaptions()
    {
        QFETCH(int, count);
        QFETCH(QString, skills);
        QFETCH(QString, moves);
        QCOMPARE(SkillCountCaption(count), skills);
        QCOMPARE(MoveCountCaption(count), moves);
    }

    void slideStep_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("next");
        QTest::addColumn<bool>("arrived");
        // Each step moves 15 to the left. Arrival is set once the new left is at or below 120: 135
        // lands on 120 and arrives, 130 goes to 115 without being clamped, and 150 stops at 135.
        QTest::newRow("first step") << 5580 << 5565 << false;
        QTest::newRow("one step before the edge") << 150 << 135 << false;
        QTest::newRow("onto the edge") << 135 << 120 << true;
        QTest::newRow("past the edge") << 130 << 115 << true;
    }
    void slideStep()
    {
        QFETCH(int, left);
        QFETCH(int, next);
        QFETCH(bool, arrived);
        const SkillsSlideStep step = SkillsSlideNext(left, 120);
        QCOMPARE(step.left, next);
        QCOMPARE(step.arrived, arrived);
    }

    // From the detail frame's edge to the skill frame's: 364 steps, exactly
    // onto 120, some 12.7 seconds.
    void wholeSlide()
    {
        int left = 5580;
        int steps = 0;
        bool arrived = false;
        // The 1000-step cap ends the loop if arrival never comes.
        while (!arrived && steps < 1000) {
            const SkillsSlideStep step = SkillsSlideNext(left, 120);
            QCOMPARE(step.left, left - 15);
            left = step.left;
            arrived = step.arrived;
            ++steps;
        }
        // (5580 - 120) / 15 = 364 steps, and 364 × 35 ms = 12740, so SkillsSlideIntervalMs must be
        // 35.
        QCOMPARE(steps, 364);
        QCOMPARE(left, 120);
        QCOMPARE(steps * SkillsSlideIntervalMs, 12740);
    }
};

QTEST_APPLESS_MAIN(TestSkillsReference)
#include "tst_skillsreference.moc"
