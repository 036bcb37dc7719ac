#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/LayoutBuilder.h"
#include "forms/LayoutTable.h"
#include "forms/Line.h"
#include "forms/Timer.h"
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
    void controlsAreMadeFromTheirRows();
    void lineAndTimerRowsAreChecked_data();
    void lineAndTimerRowsAreChecked();
    void aPartsRowsJoinTheWindowsTable_data();
    void aPartsRowsJoinTheWindowsTable();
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

// A window is built from its rows alone: each control in the container its
// row names, each line with its row's points, colour and width, each timer
// with its interval and Enabled; the table then agrees with the window.
void TestLayoutTable::controlsAreMadeFromTheirRows()
{
    QWidget window;
    window.setObjectName(QStringLiteral("W"));
    const QColor grey(128, 128, 128);
    // clang-format off
    const LayoutTable table = {
        {"F", "", 120, 240, 3000, 1500},
        LayoutLine{"Rule", "F", 0, 540, 1800, 540, grey, 2},
        {"L", "F", 150, 300, 900, 180},
        LayoutTimer{"Fade", 20, true},
        LayoutTimer{"Blink", 200, false},
    };
    // clang-format on
    auto* frame = table.make<Frame>(&window, "F");
    auto* rule = table.make<Line>(&window, "Rule");
    auto* label = table.make<Label>(&window, "L");
    auto* fade = table.make<Timer>(&window, "Fade");
    auto* blink = table.make<Timer>(&window, "Blink");

    QCOMPARE(frame->parentWidget(), &window);
    QCOMPARE(label->parentWidget(), frame);
    QCOMPARE(label->objectName(), QStringLiteral("L"));
    QCOMPARE(rule->parentWidget(), frame);
    QCOMPARE(QRect(QPoint(rule->x1(), rule->y1()), QPoint(rule->x2(), rule->y2())),
             QRect(QPoint(0, 540), QPoint(1800, 540)));
    QCOMPARE(rule->color(), grey);
    QCOMPARE(rule->borderWidth(), 2);
    // A row without a width draws one pixel wide.
    const LayoutTable thin = {LayoutLine{"Thin", "", 0, 0, 300, 0, grey}};
    auto* thinLine = thin.make<Line>(&window, "Thin");
    QCOMPARE(thinLine->borderWidth(), 1);
    delete thinLine;

    QCOMPARE(fade->parent(), &window);
    QCOMPARE(fade->objectName(), QStringLiteral("Fade"));
    QCOMPARE(fade->interval(), 20);
    QVERIFY(fade->isEnabled());
    QCOMPARE(blink->interval(), 200);
    QVERIFY(!blink->isEnabled());

    QVERIFY2(table.apply(&window).isEmpty(), qPrintable(table.apply(&window).join(u'\n')));
    QCOMPARE(Twips::geometry(label), QRect(150, 300, 900, 180));
    // A control whose name has no row is made in the client area and reported.
    auto* stray = table.make<Label>(&window, "Stray");
    QCOMPARE(stray->parentWidget(), &window);
    QCOMPARE(table.apply(&window), QStringList{QStringLiteral("Stray: no row in the layout table")});
}

void TestLayoutTable::lineAndTimerRowsAreChecked_data()
{
    QTest::addColumn<QString>("lineContainer");
    QTest::addColumn<bool>("withTimer");
    QTest::addColumn<QString>("problem");
    QTest::newRow("all there") << "F" << true << QString();
    QTest::newRow("a line in another container") << "" << true << "Line1: not inside F";
    QTest::newRow("a timer row without its timer") << "F" << false << "T: the window has no such timer";
}

void TestLayoutTable::lineAndTimerRowsAreChecked()
{
    QFETCH(QString, lineContainer);
    QFETCH(bool, withTimer);
    QFETCH(QString, problem);
    Window w;
    if (lineContainer.isEmpty())
        w.window.findChild<Line*>(QStringLiteral("Line1"))->setParent(&w.window);
    if (withTimer)
        (new Timer(&w.window))->setObjectName(QStringLiteral("T"));
    const LayoutTable table = {
        {"F", "", 120, 240, 3000, 1500},
        {"L", "F", 150, 300, 900, 180},
        LayoutLine{"Line1", "F", 0, 0, 300, 0, QColor(Qt::black)},
        LayoutTimer{"T", 100, false},
    };
    const QStringList problems = table.apply(&w.window);
    QCOMPARE(problems, problem.isEmpty() ? QStringList() : QStringList{problem});
    // A line row without its line is reported too.
    const LayoutTable gone = {{"F", "", 120, 240, 3000, 1500},
                              {"L", "F", 150, 300, 900, 180},
                              LayoutLine{"Gone", "F", 0, 0, 300, 0, QColor(Qt::black)}};
    QCOMPARE(gone.apply(&w.window), QStringList{QStringLiteral("Gone: the window has no such line")});
}

namespace {

// A part of a window: a frame "P" that makes its line, label and timer from
// its own rows, which name it as their container, and leaves the placing to
// the window.
// clang-format off
const LayoutTable PartRows = {
    LayoutLine{"Rule", "P", 0, 540, 1800, 540, QColor(Qt::gray)},
    {"L", "P", 150, 300, 900, 180},
    LayoutTimer{"Tick", 20, false},
};
const LayoutTable WindowRows = {
    {"P", "", 120, 240, 3000, 1500},
    LayoutTimer{"Fade", 10, true},
};
// clang-format on

struct Part : Frame, LayoutBuilder {
    explicit Part(QWidget* window) : Frame(window), LayoutBuilder(this)
    {
        setObjectName(QStringLiteral("P"));
        useLayout(PartRows);
        add<Line>("Rule");
        add<Label>("L");
        add<Timer>("Tick");
    }
};

} // namespace

// The window's table joins its part's rows: the part's controls, lines and
// timers are all checked by the one apply() of the window, a timer of the
// part found in the part.
void TestLayoutTable::aPartsRowsJoinTheWindowsTable_data()
{
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("problem");
    QTest::newRow("all there") << QString() << QString();
    QTest::newRow("the part's line gone") << "Rule"
                                          << "Rule: the window has no such line";
    QTest::newRow("the part's timer gone") << "Tick"
                                           << "Tick: the window has no such timer";
    QTest::newRow("the part's label gone") << "L"
                                           << "L: the window has no such control";
}

void TestLayoutTable::aPartsRowsJoinTheWindowsTable()
{
    QFETCH(QString, removed);
    QFETCH(QString, problem);
    QWidget window;
    window.setObjectName(QStringLiteral("W"));
    auto* part = new Part(&window);
    (new Timer(&window))->setObjectName(QStringLiteral("Fade"));
    QCOMPARE(part->findChild<Timer*>(QStringLiteral("Tick"))->parent(), part);
    QCOMPARE(part->findChild<Line*>(QStringLiteral("Rule"))->parentWidget(), part);
    if (!removed.isEmpty())
        delete part->findChild<QObject*>(removed);

    const LayoutTable joined = LayoutTable::joined({&WindowRows, &PartRows});
    QCOMPARE(joined.places().size(), std::size_t(2));
    QCOMPARE(joined.lines().size(), std::size_t(1));
    QCOMPARE(joined.timers().size(), std::size_t(2));
    QCOMPARE(joined.apply(&window), problem.isEmpty() ? QStringList() : QStringList{problem});
    if (removed != QLatin1String("L"))
        QCOMPARE(Twips::geometry(part->findChild<Label*>(QStringLiteral("L"))), QRect(150, 300, 900, 180));
}

QTEST_MAIN(TestLayoutTable)
#include "tst_layouttable.moc"
