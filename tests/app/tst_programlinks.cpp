#include "app/ProgramLinks.h"
#include "forms/Form.h"

#include <QTest>
#include <memory>

// The hooks through which KVT2012's windows reach each other: the links made
// last that still live are the ones in force; their end gives back the ones
// before them, so a test's own links need no putting back.
class TestProgramLinks : public QObject {
    Q_OBJECT
private slots:
    void noneLivingDoesNothing();
    void latestLivingIsInForce();
    void endOutOfTurnLeavesTheOthers();
};

void TestProgramLinks::noneLivingDoesNothing()
{
    ProgramLinks& idle = ProgramLinks::current();
    idle.ShowMain();
    idle.ShowAbout();
    idle.OpenInBrowser(QStringLiteral("http://x.cn/"));
    QCOMPARE(idle.MainWindow(), nullptr);
    QCOMPARE(idle.MainBuildPosition().position, QString());
    QVERIFY(!idle.ShownBuild());
    QVERIFY(!idle.ScreenRight);
    QCOMPARE(idle.PositionLink, QString());
}

void TestProgramLinks::latestLivingIsInForce()
{
    QStringList calls;
    {
        ProgramLinks run;
        run.ShowMain = [&] { calls << QStringLiteral("run"); };
        run.PositionLink = QStringLiteral("http://x.cn/run");
        QCOMPARE(&ProgramLinks::current(), &run);
        {
            ProgramLinks test;
            test.ShowMain = [&] { calls << QStringLiteral("test"); };
            QCOMPARE(&ProgramLinks::current(), &test);
            ProgramLinks::current().ShowMain();
            // A new set starts empty: nothing of the run's shows through.
            QCOMPARE(ProgramLinks::current().PositionLink, QString());
        }
        ProgramLinks::current().ShowMain();
        QCOMPARE(ProgramLinks::current().PositionLink, QStringLiteral("http://x.cn/run"));
    }
    ProgramLinks::current().ShowMain();
    QCOMPARE(calls, (QStringList{"test", "run"}));
    QCOMPARE(ProgramLinks::current().PositionLink, QString());
}

void TestProgramLinks::endOutOfTurnLeavesTheOthers()
{
    auto first = std::make_unique<ProgramLinks>();
    auto second = std::make_unique<ProgramLinks>();
    auto third = std::make_unique<ProgramLinks>();
    second.reset();
    QCOMPARE(&ProgramLinks::current(), third.get());
    third.reset();
    QCOMPARE(&ProgramLinks::current(), first.get());
    first.reset();
    QCOMPARE(ProgramLinks::current().MainWindow(), nullptr);
}

QTEST_MAIN(TestProgramLinks)
#include "tst_programlinks.moc"
