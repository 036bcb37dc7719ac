#include "EditorFixture.h"

#include "forms/LayoutTable.h"

#include <QTest>

// The editor window and its layout table agree: each row's control is built
// in the row's container, and each named control has a row.
class TestLayoutTable : public QObject {
    Q_OBJECT
private slots:
    void theWindowAgreesWithItsTable();
};

void TestLayoutTable::theWindowAgreesWithItsTable()
{
    editor::Editor editor;
    editor.window = new KVT_data;
    QVERIFY(LayoutTable::appliedTo(editor.window));
    const QStringList problems = LayoutTable::problemsOf(editor.window);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestLayoutTable)
#include "tst_layouttable.moc"
