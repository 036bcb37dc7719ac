#include "app/Main.h"
#include "forms/FormRegistry.h"

#include <QPointer>
#include <QTest>

// The blink of changed values, stepped tick by tick: every label tagged "1"
// is hidden and shown by turns each 200 ms, until the first tick of the
// 1300 ms timer shows the twelve values and the two links for good and clears
// their marks.
class TestBlink : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void markedLabelsBlinkInStep();
    void endShowsTheFourteenAndClearsTheirMarks_data();
    void endShowsTheFourteenAndClearsTheirMarks();
    void endIsOneShot();
    void onlyLabelsTaggedOneBlink();

private:
    QPointer<Main> main;
    // What the value steps leave before marking: the values on show.
    void showValues();
    // The mark as the option handlers and ShowAbilities make it.
    void mark(std::initializer_list<Label*> labels);
};

void TestBlink::init()
{
    main = new Main;
    main->load();
}

void TestBlink::cleanup()
{
    delete main.data();
    QCOMPARE(FormRegistry::loaded().size(), 0);
}

void TestBlink::showValues()
{
    for (Label* value : main->RowValueLabels) {
        value->setCaption(QStringLiteral("40"));
        value->setVisible(true);
    }
}

void TestBlink::mark(std::initializer_list<Label*> labels)
{
    for (Label* label : labels)
        label->setTag(QStringLiteral("1"));
    main->Timer4->setEnabled(true);
    main->Timer5->setEnabled(true);
}

void TestBlink::markedLabelsBlinkInStep()
{
    showValues();
    main->Label_FZNL->setEnabled(true);
    mark({main->Paodong, main->Sanfen, main->Label_NLDB, main->Label_FZNL});
    QCOMPARE(main->Timer4->interval(), 200);
    QCOMPARE(main->Timer5->interval(), 1300);

    const QList<Label*> marked{main->Paodong, main->Sanfen, main->Label_NLDB, main->Label_FZNL};
    // 1300 ms hold six blink steps before the end.
    for (int step = 1; step <= 6; ++step) {
        QVERIFY(main->Timer4->tick());
        const bool shown = step % 2 == 0;
        for (Label* label : marked)
            QCOMPARE(label->isVisibleTo(main), shown);
        // Unmarked labels are left alone.
        QVERIFY(main->Tantiao->isVisibleTo(main));
        QVERIFY(main->Zonghe->isVisibleTo(main));
        QVERIFY(main->Label_PD->isVisibleTo(main));
    }
}

// Whatever a label's state when the blink ends, the end shows it; the
// fourteen lose their marks, other labels keep theirs.
void TestBlink::endShowsTheFourteenAndClearsTheirMarks_data()
{
    QTest::addColumn<int>("blinkSteps");
    QTest::newRow("marked labels hidden at the end") << 1;
    QTest::newRow("marked labels shown at the end") << 2;
    QTest::newRow("no blink step before the end") << 0;
}

void TestBlink::endShowsTheFourteenAndClearsTheirMarks()
{
    QFETCH(int, blinkSteps);
    showValues();
    mark({main->Paodong, main->Jintou, main->Label_NLDB, main->Label_FZNL});
    for (int i = 0; i < blinkSteps; ++i)
        QVERIFY(main->Timer4->tick());
    // A character pick hides the abilities while the blink runs.
    for (Label* value : main->RowValueLabels)
        value->setVisible(false);
    for (Label* mark : main->AbilityMarkLabels)
        mark->setVisible(false);

    QVERIFY(main->Timer5->tick());

    QVERIFY(!main->Timer4->isRunning());
    QVERIFY(!main->Timer5->isRunning());
    for (Label* value : main->AbilityValueLabels) {
        QVERIFY2(value->isVisibleTo(main), qPrintable(value->objectName()));
        QCOMPARE(value->tag(), QString());
    }
    QVERIFY(main->Label_NLDB->isVisibleTo(main));
    QVERIFY(main->Label_FZNL->isVisibleTo(main));
    QCOMPARE(main->Label_NLDB->tag(), QString());
    QCOMPARE(main->Label_FZNL->tag(), QString());
    // The sum and the marks are not among the fourteen.
    QVERIFY(!main->Zonghe->isVisibleTo(main));
    QVERIFY(!main->PD->isVisibleTo(main));
    // After the end no step changes anything.
    QVERIFY(!main->Timer4->tick());
}

void TestBlink::endIsOneShot()
{
    mark({main->Label_NLDB});
    QVERIFY(main->Timer5->tick());
    QVERIFY(!main->Timer5->tick());
    // A new mark starts a new blink.
    mark({main->Label_NLDB});
    QVERIFY(main->Timer4->tick());
    QVERIFY(!main->Label_NLDB->isVisibleTo(main));
    QVERIFY(main->Timer5->tick());
    QVERIFY(main->Label_NLDB->isVisibleTo(main));
}

void TestBlink::onlyLabelsTaggedOneBlink()
{
    showValues();
    main->Tantiao->setTag(QStringLiteral("0"));
    main->Frame3->setTag(QStringLiteral("1")); // a frame, not a label
    mark({main->Guanlan});
    QVERIFY(main->Timer4->tick());
    QVERIFY(!main->Guanlan->isVisibleTo(main));
    QVERIFY(main->Tantiao->isVisibleTo(main));
    QVERIFY(main->Frame3->isVisibleTo(main));

    // A marked label in a panel that is not on show blinks too.
    main->Label7->setTag(QStringLiteral("1"));
    QVERIFY(main->Timer4->tick());
    QVERIFY(main->Guanlan->isVisibleTo(main));
    QVERIFY(main->Label7->isHidden());
    QVERIFY(main->Timer4->tick());
    QVERIFY(!main->Guanlan->isVisibleTo(main));
    QVERIFY(!main->Label7->isHidden());
}

QTEST_MAIN(TestBlink)
#include "tst_blink.moc"
