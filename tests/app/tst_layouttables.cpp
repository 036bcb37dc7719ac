#include "app/About.h"
#include "app/Start.h"
#include "app/XsTx.h"
#include "app/main/AbilityBoard.h"
#include "app/main/BasePanel.h"
#include "app/main/CharacterBox.h"
#include "app/main/ClothingPanel.h"
#include "app/main/ExtrasPanel.h"
#include "app/main/Main.h"
#include "app/main/MessageStrip.h"
#include "app/main/SoftwareLinks.h"
#include "app/main/TeamPanel.h"
#include "app/main/ToolLinks.h"
#include "forms/LayoutTable.h"

#include <QTest>

#include <functional>
#include <memory>

// Every window of KVT2012 and its layout table agree: each row's control is
// built in the row's container, and each named control has a row.
class TestLayoutTables : public QObject {
    Q_OBJECT
private slots:
    void everyWindowAgreesWithItsTable_data();
    void everyWindowAgreesWithItsTable();
    void everyPartOfMainAgreesWithItsOwnRows_data();
    void everyPartOfMainAgreesWithItsOwnRows();
};

void TestLayoutTables::everyWindowAgreesWithItsTable_data()
{
    QTest::addColumn<QString>("window");
    for (const char* window : {"Main", "About", "Start", "XsTx"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

void TestLayoutTables::everyWindowAgreesWithItsTable()
{
    QFETCH(QString, window);
    std::unique_ptr<Form> form;
    if (window == QLatin1String("Main"))
        form = std::make_unique<Main>();
    else if (window == QLatin1String("About"))
        form = std::make_unique<About>();
    else if (window == QLatin1String("Start"))
        form = std::make_unique<Start>();
    else
        form = std::make_unique<XsTx>(nullptr);
    QVERIFY(LayoutTable::appliedTo(form.get()));
    const QStringList problems = LayoutTable::problemsOf(form.get());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// Each part of the main window owns the rows of its own controls: built on
// its own, the part and its rows agree, so no control of a part is placed by
// another part's rows and none is left without one.
void TestLayoutTables::everyPartOfMainAgreesWithItsOwnRows_data()
{
    using Build = std::function<MainPart*(Form*)>;
    QTest::addColumn<Build>("build");
    QTest::addColumn<const LayoutTable*>("rows");
    QTest::addColumn<QString>("frame");
    QTest::newRow("message line") << Build([](Form* w) -> MainPart* { return new MessageStrip(w); })
                                  << &MessageStrip::layout() << "Frame6";
    QTest::newRow("software links") << Build([](Form* w) -> MainPart* { return new SoftwareLinks(w); })
                                    << &SoftwareLinks::layout() << "Frame5";
    QTest::newRow("tool links") << Build([](Form* w) -> MainPart* { return new ToolLinks(w); })
                                << &ToolLinks::layout() << "Frame3";
    QTest::newRow("ability board") << Build([](Form* w) -> MainPart* { return new AbilityBoard(w); })
                                   << &AbilityBoard::layout() << "Frame4";
    QTest::newRow("character box") << Build([](Form* w) -> MainPart* { return new CharacterBox(w); })
                                   << &CharacterBox::layout() << "Frame1";
    QTest::newRow("panel one") << Build([](Form* w) -> MainPart* { return new BasePanel(w); })
                               << &BasePanel::layout() << "Frame2";
    QTest::newRow("panel two") << Build([](Form* w) -> MainPart* { return new ClothingPanel(w); })
                               << &ClothingPanel::layout() << "Frame2_2";
    QTest::newRow("panel three") << Build([](Form* w) -> MainPart* { return new ExtrasPanel(w); })
                                 << &ExtrasPanel::layout() << "Frame2_3";
    QTest::newRow("panel four") << Build([](Form* w) -> MainPart* { return new TeamPanel(w); })
                                << &TeamPanel::layout() << "Frame2_4";
}

void TestLayoutTables::everyPartOfMainAgreesWithItsOwnRows()
{
    QFETCH(std::function<MainPart*(Form*)>, build);
    QFETCH(const LayoutTable*, rows);
    QFETCH(QString, frame);
    Form window;
    MainPart* part = build(&window);
    QCOMPARE(part->objectName(), frame);
    QVERIFY(!rows->places().empty());
    const QStringList problems = rows->apply(part);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestLayoutTables)
#include "tst_layouttables.moc"
