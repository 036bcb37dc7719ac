#include "app/core/BaseTables.h"
#include "tests/app/core/LevelTable.h"

#include <QtTest>
#include <set>

using namespace BaseSettings;

namespace {

// A row as the tables print it: "+15 +3 . +0 -30".
QString cells(const AdjustmentRow& row)
{
    QStringList out;
    for (const auto& cell : row)
        out.append(!cell ? QStringLiteral(".")
                         : (*cell < 0 ? QString::number(*cell) : u'+' + QString::number(*cell)));
    return out.join(u' ');
}

// Each amount after its value label's name, so a failure names the cell:
// "Paodong+10 Tantiao+2 ...".
QString labelled(const QString& amounts)
{
    static const QStringList names{"Paodong", "Tantiao",   "Duikang",  "Chuanqiu", "Yunqiu",  "Lanban",
                                   "Gaimao",  "Qiangduan", "Zhongtou", "Sanfen",   "Guanlan", "Jintou"};
    const QStringList parts = amounts.split(u' ');
    QStringList out;
    for (qsizetype i = 0; i < std::max(names.size(), parts.size()); ++i)
        out.append(names.value(i, QStringLiteral("?")) + parts.value(i, QStringLiteral("(none)")));
    return out.join(u' ');
}

QString labelled(const AdjustmentRow& row)
{
    return labelled(cells(row));
}

int rowSum(const AdjustmentRow& row)
{
    int sum = 0;
    for (const auto& cell : row)
        sum += cell.value_or(0);
    return sum;
}

QStringList texts(const Texts<4>& keys)
{
    QStringList out;
    for (QStringView k : keys)
        if (!k.isEmpty())
            out.append(k.toString());
    return out;
}

QStringList texts(const Texts<6>& items)
{
    QStringList out;
    for (QStringView k : items)
        if (!k.isEmpty())
            out.append(k.toString());
    return out;
}

const PositionAdjustment* positionRow(QStringView position, std::optional<QStringView> recordClass)
{
    for (const PositionAdjustment& row : PositionAdjustments())
        if (row.position == position && row.recordClass == recordClass)
            return &row;
    return nullptr;
}

// The class reference rows of the record marks: the G and C class rows of
// the position table are these differences from F.
const std::array<int, 12> ReferenceG{40, 10, 10, 40, 40, 10, 10, 40, 20, 40, 10, 10};
const std::array<int, 12> ReferenceF{20, 40, 20, 20, 20, 20, 20, 20, 40, 20, 20, 20};
const std::array<int, 12> ReferenceC{10, 20, 40, 20, 10, 40, 40, 10, 10, 10, 40, 40};

} // namespace

class TestBaseTables : public QObject {
    Q_OBJECT
private slots:
    // clang-format off
    void positionRows_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("recordClass");  // "any" for every class
        QTest::addColumn<int>("sumChange");
        QTest::newRow("SG G") << 0 << "SG" << "G" << 86;
        QTest::newRow("PG G") << 1 << "PG" << "G" << 117;
        QTest::newRow("SF any") << 2 << "SF" << "any" << 107;
        QTest::newRow("PF any") << 3 << "PF" << "any" << 114;
        QTest::newRow("G selectable") << 4 << "G" << "可选择" << 0;
        QTest::newRow("PG selectable") << 5 << "PG" << "可选择" << 117;
        QTest::newRow("SG selectable") << 6 << "SG" << "可选择" << 86;
        QTest::newRow("C selectable") << 7 << "C" << "可选择" << 10;
    }
    // clang-format on
    void positionRows()
    {
        QFETCH(int, index);
        QFETCH(QString, position);
        QFETCH(QString, recordClass);
        QFETCH(int, sumChange);
        QCOMPARE(PositionAdjustments().size(), std::size_t(8));
        const PositionAdjustment& row = PositionAdjustments()[std::size_t(index)];
        QCOMPARE(row.position.toString(), position);
        QCOMPARE(row.recordClass ? row.recordClass->toString() : QStringLiteral("any"), recordClass);
        QCOMPARE(rowSum(row.deltas), sumChange);
    }

    void positionSpotRows()
    {
        QCOMPARE(cells(PositionAdjustments()[2].deltas),
                 QStringLiteral("+21 +1 +7 +7 +7 +7 . +7 +15 +21 +7 +7"));
        QCOMPARE(cells(PositionAdjustments()[3].deltas),
                 QStringLiteral(". +15 +21 +7 . +21 +7 . +1 . +21 +21"));
        QCOMPARE(cells(PositionAdjustments()[5].deltas),
                 QStringLiteral("+35 -20 . +35 +35 -7 +3 +35 -13 +21 . -7"));
        QCOMPARE(cells(PositionAdjustments()[7].deltas),
                 QStringLiteral("-10 -20 +20 +0 -10 +20 +20 -10 -30 -10 +20 +20"));
    }

    // The selectable class stores F values: its G and C rows are the reference
    // differences (a difference of 0 is still written, as "+0"), and PG and SG
    // add the G class rows on top (where that sum is 0 the cell is ".").
    void positionRowsFollowTheReferences()
    {
        const auto* g = positionRow(u"G", QStringView(u"可选择"));
        const auto* c = positionRow(u"C", QStringView(u"可选择"));
        QVERIFY(g && c);
        for (std::size_t i = 0; i < 12; ++i) {
            QCOMPARE(g->deltas[i], std::optional<int>(ReferenceG[i] - ReferenceF[i]));
            QCOMPARE(c->deltas[i], std::optional<int>(ReferenceC[i] - ReferenceF[i]));
        }
        for (QStringView position : {QStringView(u"PG"), QStringView(u"SG")}) {
            const auto* selectable = positionRow(position, QStringView(u"可选择"));
            const auto* classG = positionRow(position, QStringView(u"G"));
            QVERIFY(selectable && classG);
            for (std::size_t i = 0; i < 12; ++i) {
                const int total = *g->deltas[i] + *classG->deltas[i];
                QCOMPARE(selectable->deltas[i], total == 0 ? std::nullopt : std::optional<int>(total));
            }
        }
    }

    // clang-format off
    void levelLists_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("positions");
        QTest::addColumn<QStringList>("levels");
        QTest::newRow("F or G") << 0 << QStringList{"F", "G"} << QStringList{"1级", "11级"};
        QTest::newRow("C") << 1 << QStringList{"C"} << QStringList{"1级", "11级", "16级", "31级", "45级", "50级"};
        QTest::newRow("PG SG SF PF") << 2 << QStringList{"PG", "SG", "SF", "PF"} << QStringList{"16级", "31级", "45级", "50级"};
    }
    // clang-format on
    void levelLists()
    {
        QFETCH(int, index);
        QFETCH(QStringList, positions);
        QFETCH(QStringList, levels);
        QCOMPARE(LevelLists().size(), std::size_t(3));
        QCOMPARE(texts(LevelLists()[std::size_t(index)].keys), positions);
        QCOMPARE(texts(LevelLists()[std::size_t(index)].items), levels);
    }

    void trainingLists()
    {
        const QStringList all{"无训练", "训练Ⅰ", "训练Ⅱ", "训练Ⅲ", "训练Ⅳ"};
        QCOMPARE(TrainingLists().size(), std::size_t(5));
        QCOMPARE(texts(TrainingLists()[0].keys), (QStringList{"1级", "11级"}));
        QCOMPARE(texts(TrainingLists()[0].items), all.mid(0, 2));
        QCOMPARE(texts(TrainingLists()[1].keys), QStringList{"16级"});
        QCOMPARE(texts(TrainingLists()[1].items), all.mid(0, 3));
        QCOMPARE(texts(TrainingLists()[2].keys), QStringList{"31级"});
        QCOMPARE(texts(TrainingLists()[2].items), all.mid(0, 4));
        QCOMPARE(texts(TrainingLists()[3].keys), QStringList{"45级"});
        QCOMPARE(texts(TrainingLists()[3].items), all);
        // 50级 is not settled by the level table; it offers what 45级 offers.
        QCOMPARE(texts(TrainingLists()[4].keys), QStringList{"50级"});
        QCOMPARE(texts(TrainingLists()[4].items), all);
    }

    void trainingTextsAreRomanNumerals()
    {
        const char16_t numerals[] = {0x2160, 0x2161, 0x2162, 0x2163};
        QCOMPARE(TrainingAdjustments().size(), std::size_t(4));
        for (std::size_t i = 0; i < 4; ++i) {
            const QString key = TrainingAdjustments()[i].key.toString();
            QCOMPARE(key.size(), qsizetype(3));
            QCOMPARE(key.left(2), QStringLiteral("训练"));
            QCOMPARE(key.at(2).unicode(), numerals[i]);
        }
    }

    void levelAdjustments()
    {
        QCOMPARE(LevelAdjustments().size(), std::size_t(19));
        int cellsSeen = 0;
        int smallest = 100;
        int largest = 0;
        std::set<std::pair<QString, QString>> keys;
        for (const LevelAdjustment& row : LevelAdjustments()) {
            QVERIFY(keys.insert({row.level.toString(), row.position.toString()}).second);
            // Every row is for a pair that the level list offers.
            bool offered = false;
            for (const ListRow& list : LevelLists())
                for (QStringView p : list.keys)
                    for (QStringView l : list.items)
                        offered = offered || (!p.isEmpty() && p == row.position && l == row.level);
            QVERIFY2(offered, qPrintable(row.level.toString() + row.position.toString()));
            for (const auto& cell : row.amounts) {
                QVERIFY(cell.has_value());
                smallest = std::min(smallest, *cell);
                largest = std::max(largest, *cell);
                ++cellsSeen;
            }
        }
        QCOMPARE(cellsSeen, 228);
        QCOMPARE(smallest, 2);
        QCOMPARE(largest, 41);
        for (const char16_t* p : {u"C", u"F", u"G"})
            QVERIFY(!keys.count({QStringLiteral("1级"), QString::fromUtf16(p)}));
        for (const char16_t* p : {u"PF", u"SF", u"SG", u"PG"})
            QVERIFY(!keys.count({QStringLiteral("16级"), QString::fromUtf16(p)}));
    }

    // Every row, cell by cell: two amounts swapped inside a row, or two rows
    // swapped, keep every sum and still fail here.
    void levelRows_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("amounts");
        for (const LevelTableRow& row : LevelTable)
            QTest::newRow(qPrintable(levelRowName(row)))
                << QString::fromUtf8(row.level) << QString::fromUtf8(row.position)
                << QString::fromLatin1(row.amounts);
    }
    void levelRows()
    {
        QFETCH(QString, level);
        QFETCH(QString, position);
        QFETCH(QString, amounts);
        const LevelAdjustment* found = nullptr;
        for (const LevelAdjustment& row : LevelAdjustments())
            if (row.level == level && row.position == position)
                found = &row;
        QVERIFY(found);
        QCOMPARE(labelled(found->amounts), labelled(amounts));
    }

    void heightAdjustments()
    {
        QCOMPARE(HeightAdjustments().size(), std::size_t(2));
        QCOMPARE(HeightAdjustments()[0].key.toString(), QStringLiteral("偏矮"));
        QCOMPARE(cells(HeightAdjustments()[0].deltas), QStringLiteral("+1 . . . +1 -1 -1 +1 +1 . -1 -1"));
        QCOMPARE(HeightAdjustments()[1].key.toString(), QStringLiteral("偏高"));
        QCOMPARE(cells(HeightAdjustments()[1].deltas), QStringLiteral("-1 . . . -1 +1 +1 -1 -1 . +1 +1"));
        QCOMPARE(rowSum(HeightAdjustments()[0].deltas), 0);
        QCOMPARE(rowSum(HeightAdjustments()[1].deltas), 0);
    }

    void trainingAdjustments()
    {
        QCOMPARE(cells(TrainingAdjustments()[1].deltas),
                 QStringLiteral("+2 +2 +2 +2 +2 +2 +2 +1 +1 +1 +1 +1"));
        QCOMPARE(rowSum(TrainingAdjustments()[0].deltas), 12);
        QCOMPARE(rowSum(TrainingAdjustments()[1].deltas), 19);
        QCOMPARE(rowSum(TrainingAdjustments()[2].deltas), 36);
        QCOMPARE(rowSum(TrainingAdjustments()[3].deltas), 48);
        for (const KeyedAdjustment& row : TrainingAdjustments())
            for (const auto& cell : row.deltas)
                QVERIFY(cell.has_value());
    }

    void vipAdjustment()
    {
        QCOMPARE(VipAdjustment().size(), std::size_t(1));
        QCOMPARE(VipAdjustment()[0].key.toString(), QStringLiteral("VIP"));
        QCOMPARE(cells(VipAdjustment()[0].deltas), QStringLiteral("+2 +2 +2 +2 +2 +2 +2 +2 +2 +2 +2 +2"));
    }

    void firstOptionListNames()
    {
        QStringList names;
        for (const FirstOptionList& row : FirstOptionLists())
            names.append(row.list.toString());
        QCOMPARE(names, (QStringList{"Youxie1", "Wuxie", "Shangyi1", "Xiayi1", "Xiezi1", "Jiaqiangbao1",
                                     "Jiaqiangbao2", "Xinshouzhuang", "Faxing", "Toubeibu", "Shoujianbu",
                                     "Tuijiaobu", "DuiyouA1", "DuiyouA2", "DuiyouB1", "DuiyouB2"}));
    }

    void optionTiers()
    {
        QCOMPARE(texts(Texts<4>{OptionTier1().levels[0], OptionTier1().levels[1], OptionTier1().levels[2]}),
                 (QStringList{"16级", "31级", "45级"}));
        QCOMPARE(texts(Texts<4>{OptionTier2().levels[0], OptionTier2().levels[1], OptionTier2().levels[2]}),
                 (QStringList{"31级", "45级"}));
    }
};

QTEST_GUILESS_MAIN(TestBaseTables)
#include "tst_basetables.moc"
