/*
 * Tests the team deal, which gives each of six places a distinct number from 1 to 6 by drawing
 * numbers in [0, 1). PlaceOf maps one draw to a place, clamping out-of-range input. Deal redraws a
 * place whose number is taken, and after MaxRedraws draws falls back to a free number. HomeLine
 * and GuestLine render the first and last three places, and StoredLine pads a stored line. A
 * Sequence feeds the deal exact numbers so each row can count the draws taken.
 */
#include "app/core/TeamDeal.h"

#include <QRandomGenerator>
#include <QtTest>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

using namespace TeamDeal;

using Places = std::array<int, PlaceCount>;
// Lets the std::array of places be a QTest data column.
Q_DECLARE_METATYPE(Places)

namespace {

// A generator that gives the numbers in turn; a draw beyond them fails the test.
class Sequence {
public:
    explicit Sequence(QList<double> numbers) : m_numbers(std::move(numbers)) {}
    Draw draw()
    {
        // The lambda keeps this, so the Sequence must outlive the deal that calls it.
        return [this] {
            if (m_next >= m_numbers.size()) {
                m_overrun = true;
                // Past the end it records the overrun and returns 0.0, so the deal goes on and the
                // test fails on overrun().
                return 0.0;
            }
            return m_numbers.at(m_next++);
        };
    }
    int used() const { return m_next; }
    bool overrun() const { return m_overrun; }

private:
    QList<double> m_numbers;
    int m_next = 0;
    bool m_overrun = false;
};

const double JustBelowOne = std::nextafter(1.0, 0.0);

} // namespace

class TestTeamDeal : public QObject {
    Q_OBJECT
private slots:
    void placeOf_data()
    {
        QTest::addColumn<double>("u");
        QTest::addColumn<int>("place");
        QTest::newRow("0.0") << 0.0 << 1;
        QTest::newRow("just under 1/6") << std::nextafter(1.0 / 6, 0.0) << 1;
        // The place is the draw times six, rounded down, plus one: 0.5 gives 3 + 1 = 4, and 0.83
        // gives 4.98, so 5.
        QTest::newRow("1/6") << 1.0 / 6 << 2;
        QTest::newRow("0.5") << 0.5 << 4;
        QTest::newRow("0.83") << 0.83 << 5;
        QTest::newRow("just under 1.0") << JustBelowOne << 6;
        // One and above, including infinity, clamp to 6, while negatives and NaN give 1.
        QTest::newRow("1.0, out of range") << 1.0 << 6;
        QTest::newRow("huge") << DBL_MAX << 6;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 6;
        QTest::newRow("negative") << -0.25 << 1;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1;
    }
    void placeOf()
    {
        QFETCH(double, u);
        QFETCH(int, place);
        QCOMPARE(PlaceOf(u), place);
    }

    // Fixed sequences through the deal, with the draws it takes.
    void deal_data()
    {
        QTest::addColumn<QList<double>>("numbers");
        QTest::addColumn<Places>("places");
        QTest::addColumn<int>("draws");

        QTest::newRow("no redraw") << QList<double>{0.0, 0.2, 0.4, 0.6, 0.8, JustBelowOne}
                                   << Places{1, 2, 3, 4, 5, 6} << 6;
        QTest::newRow("backwards") << QList<double>{JustBelowOne, 0.8, 0.6, 0.4, 0.2, 0.0}
                                   << Places{6, 5, 4, 3, 2, 1} << 6;
        // Place 3 comes up again for the second and third places, 1 for the
        // fourth; the last place is drawn until the one left (2) comes.
        QTest::newRow("redraws") << QList<double>{0.34, 0.4, 0.45, 0.99, 0.0,  0.05,
                                                  0.7,  0.5, 0.9,  0.1,  0.95, 0.2}
                                 << Places{3, 6, 1, 5, 4, 2} << 12;
        // 0.0 is taken, so the second place redraws once and gets 6. The third place redraws 0.0
        // and just below one, then 0.17 × 6 = 1.02 gives 2.
        QTest::newRow("boundaries redrawn")
            << QList<double>{0.0, 0.0, JustBelowOne, 0.0, JustBelowOne, 0.17, 0.34, 0.5, 0.67}
            << Places{1, 6, 2, 3, 4, 5} << 9;
    }
    void deal()
    {
        QFETCH(QList<double>, numbers);
        QFETCH(Places, places);
        QFETCH(int, draws);
        Sequence sequence(numbers);
        QCOMPARE(Deal(sequence.draw()), places);
        QVERIFY(!sequence.overrun());
        QCOMPARE(sequence.used(), draws);
    }

    // A generator stuck on one number: the deal still ends, with every place once.
    void stuckGeneratorStillDeals()
    {
        int calls = 0;
        const Places places = Deal([&calls] {
            ++calls;
            return 0.5;
        });
        // The first draw takes 4. Each later place spends MaxRedraws draws of 0.5 and then gets
        // the lowest free number: 1, 2, 3, 5, 6.
        QCOMPARE(places, (Places{4, 1, 2, 3, 5, 6}));
        QCOMPARE(calls, 1 + 5 * MaxRedraws);
    }

    void outOfRangeNumbersGivePlacesOneToSix()
    {
        const QList<double> odd{-1.0, std::numeric_limits<double>::quiet_NaN(), 7.0, 0.3, 1.0, 0.5, 0.9, -0.0,
                                0.7};
        int i = 0;
        // The cycle yields places 1, 1, 6, 2, 6, 4, 6, 1, 5 and never 3, so the sixth place can
        // end only through the redraw limit.
        const Places places = Deal([&] { return odd.at(i++ % odd.size()); });
        Places sorted = places;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, (Places{1, 2, 3, 4, 5, 6}));
        QCOMPARE(places, (Places{1, 6, 2, 4, 5, 3}));
    }

    // With the real generator every deal is an order of 1 to 6, and over many
    // deals every place leads the home team.
    void realGeneratorDealsPermutations()
    {
        // A fixed seed makes the 5000 deals the same on every run.
        QRandomGenerator random(20121020);
        // Indexed by place, so slot 0 stays unused.
        std::array<int, PlaceCount + 1> firsts{};
        for (int run = 0; run < 5000; ++run) {
            const Places places = Deal([&random] { return random.generateDouble(); });
            Places sorted = places;
            std::sort(sorted.begin(), sorted.end());
            QCOMPARE(sorted, (Places{1, 2, 3, 4, 5, 6}));
            ++firsts[static_cast<size_t>(places[0])];
        }
        // An even spread gives about 833 deals per first place, and 700 leaves room for chance.
        for (int place = 1; place <= PlaceCount; ++place)
            QVERIFY2(firsts[static_cast<size_t>(place)] > 700, qPrintable(QString::number(place)));
    }

    void lines()
    {
        const Places places{3, 1, 5, 6, 2, 4};
        // Places 1 to 3 form the home line and 4 to 6 the guest line, joined with 、 and with a
        // blank at each end.
        QCOMPARE(HomeLine(places), QStringLiteral(" 队员3、队员1、队员5 "));
        QCOMPARE(GuestLine(places), QStringLiteral(" 队员6、队员2、队员4 "));
        QCOMPARE(StoredLine(QStringLiteral("队员3、队员1、队员5")), QStringLiteral(" 队员3、队员1、队员5 "));
        // An empty stored line still gets both blanks.
        QCOMPARE(StoredLine(QString()), QStringLiteral("  "));
    }
};

QTEST_APPLESS_MAIN(TestTeamDeal)
#include "tst_teamdeal.moc"
