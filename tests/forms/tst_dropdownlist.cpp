#include "forms/DropDownList.h"

#include <QSignalSpy>
#include <QTest>

class TestDropDownList : public QObject {
    Q_OBJECT
private slots:
    void startsWithoutSelection();
};

void TestDropDownList::startsWithoutSelection()
{
    DropDownList list;
    QCOMPARE(list.listIndex(), -1);
}

QTEST_MAIN(TestDropDownList)
#include "tst_dropdownlist.moc"
