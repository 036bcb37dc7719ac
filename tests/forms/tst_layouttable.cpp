#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/LayoutTable.h"
#include "forms/Line.h"
#include "forms/Twips.h"

#include <QTest>

// The one way every window places its controls: what the table and the
// window disagree on is reported, never dereferenced, and the rest is placed.
class TestLayoutTable : public QObject {
    Q_OBJECT
private slots:
    void placesEveryRowInItsContainer();
    void autoSizeLabelKeepsItsPlaceAndFitsItsCaption();
    void disagreementsAreReportedAndLeftAlone_data();
    void disagreementsAreReportedAndLeftAlone();
};

namespace {

// A window "W" with a frame "F" holding a label "L", and a line (placed by
// its end points, so never in a table).
struct Window {
    QWidget window;
    Frame* frame = new Frame(&window);
    Label* label = new Label(frame);

    Window()
    {
        window.setObjectName(QStringLiteral("W"));
        frame->setObjectName(QStringLiteral("F"));
        label->setObjectName(QStringLiteral("L"));
        auto* line = new Line(frame);
        line->setObjectName(QStringLiteral("Line1"));
        line->setPoints(0, 0, 300, 0);
    }
};

} // namespace

void TestLayoutTable::placesEveryRowInItsContainer()
{
    Window w;
    const LayoutTable table = {{"F", "", 120, 240, 3000, 1500}, {"L", "F", 150, 300, 900, 180}};
    QVERIFY(table.apply(&w.window).isEmpty());
    QCOMPARE(Twips::geometry(w.frame), QRect(120, 240, 3000, 1500));
    QCOMPARE(Twips::geometry(w.label), QRect(150, 300, 900, 180));
    // The window's own name stands for its client area as "" does.
    const LayoutTable named = {{"F", "W", 60, 60, 600, 600}, {"L", "F", 15, 15, 300, 180}};
    QVERIFY(named.apply(&w.window).isEmpty());
    QCOMPARE(Twips::geometry(w.frame), QRect(60, 60, 600, 600));
    QVERIFY(LayoutTable::problemsOf(&w.window).isEmpty());
}

void TestLayoutTable::autoSizeLabelKeepsItsPlaceAndFitsItsCaption()
{
    for (const LayoutPlace& row :
         {LayoutPlace{"L", "F", 150, 300, 0, 0}, LayoutPlace{"L", "F", 150, 300, 735, 180}}) {
        Window w;
        w.label->setCaption(QStringLiteral("分享软件 and more"));
        w.label->setAutoSize(true);
        const LayoutTable table = {{"F", "", 0, 0, 4000, 2000}, row};
        QVERIFY(table.apply(&w.window).isEmpty());
        QCOMPARE(QPoint(Twips::left(w.label), Twips::top(w.label)), QPoint(150, 300));
        QCOMPARE(w.label->size(), w.label->sizeHint());
    }
}

void TestLayoutTable::disagreementsAreReportedAndLeftAlone_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<bool>("labelRow");
    QTest::addColumn<QString>("labelContainer");
    QTest::newRow("a row without its control") << "Gone" << true << "F";
    QTest::newRow("a control without its row") << "L" << false << "F";
    QTest::newRow("a control in another container") << "L" << true << "";
}

void TestLayoutTable::disagreementsAreReportedAndLeftAlone()
{
    QFETCH(QString, missing);
    QFETCH(bool, labelRow);
    QFETCH(QString, labelContainer);
    Window w;
    Twips::setGeometry(w.label, 15, 15, 300, 180);
    const QByteArray container = labelContainer.toLatin1();
    std::initializer_list<LayoutPlace> withLabel = {{"F", "", 120, 240, 3000, 1500},
                                                    {"L", container.constData(), 150, 300, 900, 180},
                                                    {"Gone", "F", 0, 0, 1, 1}};
    std::initializer_list<LayoutPlace> withoutLabel = {{"F", "", 120, 240, 3000, 1500}};
    const LayoutTable table = labelRow ? LayoutTable(withLabel) : LayoutTable(withoutLabel);
    const QStringList problems = table.apply(&w.window);
    QCOMPARE(problems.size(), missing == QLatin1String("Gone") ? 1 : (labelRow ? 2 : 1));
    QVERIFY2(problems.first().startsWith(missing + QLatin1Char(':')), qPrintable(problems.join(u'\n')));
    QCOMPARE(LayoutTable::problemsOf(&w.window), problems);
    // The rows that agree are placed all the same.
    QCOMPARE(Twips::geometry(w.frame), QRect(120, 240, 3000, 1500));
    if (missing == QLatin1String("L")) {
        QCOMPARE(Twips::geometry(w.label), QRect(15, 15, 300, 180));
    }
}

QTEST_MAIN(TestLayoutTable)
#include "tst_layouttable.moc"
