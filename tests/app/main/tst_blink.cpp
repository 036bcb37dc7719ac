#include "app/main/Main.h"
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
    QPointer<Main> m_main;
    // What the value steps leave before marking: the values on show.
    void showValues();
    // The mark as the option handlers and ShowAbilities make it.
    void mark(std::initializer_list<Label*> labels);
};

void TestBlink::init()
{
    m_main = new Main;
    m_main->load();
}

void TestBlink::cleanup()
{
    delete m_main.data();
    QCOMPARE(FormRegistry::loaded().size(), 0);
}

void TestBlink::showValues()
{
    for (Label* value : m_main->Frame4->RowValueLabels) {
        value->setCaption(QStringLiteral("40"));
        value->setVisible(true);
    }
}

void TestBlink::mark(std::initializer_list<Label*> labels)
{
    for (Label* label : labels)
        label->setTag(QStringLiteral("1"));
    m_main->Timer4->setEnabled(true);
    m_main->Timer5->setEnabled(true);
}

void TestBlink::markedLabelsBlinkInStep()
{
    showValues();
    m_main->Frame4->Label_FZNL->setEnabled(true);
    mark({m_main->Frame4->Paodong, m_main->Frame4->Sanfen, m_main->Frame4->Label_NLDB,
          m_main->Frame4->Label_FZNL});
    QCOMPARE(m_main->Timer4->interval(), 200);
    QCOMPARE(m_main->Timer5->interval(), 1300);

    const QList<Label*> marked{m_main->Frame4->Paodong, m_main->Frame4->Sanfen, m_main->Frame4->Label_NLDB,
                               m_main->Frame4->Label_FZNL};
    // 1300 ms hold six blink steps before the end.
    for (int step = 1; step <= 6; ++step) {
        QVERIFY(m_main->Timer4->tick());
        const bool shown = step % 2 == 0;
        for (Label* label : marked)
            QCOMPARE(label->isVisibleTo(m_main), shown);
        // Unmarked labels are left alone.
        QVERIFY(m_main->Frame4->Tantiao->isVisibleTo(m_main));
        QVERIFY(m_main->Frame4->Zonghe->isVisibleTo(m_main));
        QVERIFY(m_main->Frame4->Label_PD->isVisibleTo(m_main));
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
    mark({m_main->Frame4->Paodong, m_main->Frame4->Jintou, m_main->Frame4->Label_NLDB,
          m_main->Frame4->Label_FZNL});
    for (int i = 0; i < blinkSteps; ++i)
        QVERIFY(m_main->Timer4->tick());
    // A character pick hides the abilities while the blink runs.
    for (Label* value : m_main->Frame4->RowValueLabels)
        value->setVisible(false);
    for (Label* mark : m_main->Frame4->AbilityMarkLabels)
        mark->setVisible(false);

    QVERIFY(m_main->Timer5->tick());

    QVERIFY(!m_main->Timer4->isRunning());
    QVERIFY(!m_main->Timer5->isRunning());
    for (Label* value : m_main->Frame4->AbilityValueLabels) {
        QVERIFY2(value->isVisibleTo(m_main), qPrintable(value->objectName()));
        QCOMPARE(value->tag(), QString());
    }
    QVERIFY(m_main->Frame4->Label_NLDB->isVisibleTo(m_main));
    QVERIFY(m_main->Frame4->Label_FZNL->isVisibleTo(m_main));
    QCOMPARE(m_main->Frame4->Label_NLDB->tag(), QString());
    QCOMPARE(m_main->Frame4->Label_FZNL->tag(), QString());
    // The sum and the marks are not among the fourteen.
    QVERIFY(!m_main->Frame4->Zonghe->isVisibleTo(m_main));
    QVERIFY(!m_main->Frame4->PD->isVisibleTo(m_main));
    // After the end no step changes anything.
    QVERIFY(!m_main->Timer4->tick());
}

void TestBlink::endIsOneShot()
{
    mark({m_main->Frame4->Label_NLDB});
    QVERIFY(m_main->Timer5->tick());
    QVERIFY(!m_main->Timer5->tick());
    // A new mark starts a new blink.
    mark({m_main->Frame4->Label_NLDB});
    QVERIFY(m_main->Timer4->tick());
    QVERIFY(!m_main->Frame4->Label_NLDB->isVisibleTo(m_main));
    QVERIFY(m_main->Timer5->tick());
    QVERIFY(m_main->Frame4->Label_NLDB->isVisibleTo(m_main));
}

void TestBlink::onlyLabelsTaggedOneBlink()
{
    showValues();
    m_main->Frame4->Tantiao->setTag(QStringLiteral("0"));
    m_main->Frame3->setTag(QStringLiteral("1")); // a frame, not a label
    mark({m_main->Frame4->Guanlan});
    QVERIFY(m_main->Timer4->tick());
    QVERIFY(!m_main->Frame4->Guanlan->isVisibleTo(m_main));
    QVERIFY(m_main->Frame4->Tantiao->isVisibleTo(m_main));
    QVERIFY(m_main->Frame3->isVisibleTo(m_main));

    // A marked label in a panel that is not on show blinks too.
    m_main->Frame2_2->Label7->setTag(QStringLiteral("1"));
    QVERIFY(m_main->Timer4->tick());
    QVERIFY(m_main->Frame4->Guanlan->isVisibleTo(m_main));
    QVERIFY(m_main->Frame2_2->Label7->isHidden());
    QVERIFY(m_main->Timer4->tick());
    QVERIFY(!m_main->Frame4->Guanlan->isVisibleTo(m_main));
    QVERIFY(!m_main->Frame2_2->Label7->isHidden());
}

QTEST_MAIN(TestBlink)
#include "tst_blink.moc"
