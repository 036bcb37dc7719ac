#include "app/About.h"
#include "app/Main.h"
#include "app/Start.h"
#include "app/XsTx.h"
#include "forms/LayoutTable.h"

#include <QTest>

#include <memory>

// Every window of KVT2012 and its layout table agree: each row's control is
// built in the row's container, and each named control has a row.
class TestLayoutTables : public QObject {
    Q_OBJECT
private slots:
    void everyWindowAgreesWithItsTable_data();
    void everyWindowAgreesWithItsTable();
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

QTEST_MAIN(TestLayoutTables)
#include "tst_layouttables.moc"
