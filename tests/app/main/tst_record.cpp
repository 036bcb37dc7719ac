/*
 * Tests how Main loads a stored record: each load writes a one-section database file through the
 * fake environment's folder, puts the name into Xingming and calls LoadCharacterRecord. The checks
 * then read the captions and colours of the Frame1 and Frame4 labels and Main's record fields.
 * Data-driven rows check the arrow mark each ability gets against its class reference value, and
 * the last tests call PadAbilityCaptions, ShowAbilities and HideAbilities directly.
 */
#include "app/main/Main.h"
#include "forms/Colors.h"
#include "forms/FormRegistry.h"
#include "tests/support/FakeEnvironment.h"
#include "tests/support/GbkFile.h"

#include <QPointer>
#include <QTest>

// Loading a stored record into Main: the captions and form variables, the sum,
// the class reference marks, and what the reads do to the database file.
class TestRecord : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void loadsEveryTarget();
    void marks_data();
    void marks();
    void padding_data();
    void padding();
    void showAndHide();

private:
    // Made before Main and released after it, as in cleanup.
    std::unique_ptr<FakeEnvironment> m_env;
    QPointer<Main> m_main;
    // Writes a one-record database and puts the name into Xingming as its text.
    void loadRecord(const QStringList& recordLines);
    void pick(const QString& name);
};

namespace {
// The expected mark colours: Red above the reference, Teal below it, and Black when level or when
// no mark is given.
const QColor Red = Colors::fromBgr(255);
const QColor Teal = Colors::fromBgr(8421376);
const QColor Black = Colors::fromBgr(0);

// The twelve ability keys with these values, in ability order.
QStringList abilityLines(const QStringList& values)
{
    // The position of a key here is the index into AbilityMarkLabels and AbilityValueLabels used
    // by the marks rows, for example 4 for 运球 and 9 for 三分.
    static const QStringList keys{"跑动", "弹跳", "对抗", "传球", "运球", "篮板",
                                  "盖帽", "抢断", "中投", "三分", "灌篮", "近投"};
    QStringList lines;
    for (int i = 0; i < keys.size(); ++i)
        lines << keys.at(i) + QLatin1Char('=') + values.value(i);
    return lines;
}
} // namespace

void TestRecord::init()
{
    m_env = std::make_unique<FakeEnvironment>();
    m_main = new Main;
}

void TestRecord::cleanup()
{
    delete m_main.data();
    m_env.reset();
    QCOMPARE(FormRegistry::loaded().size(), 0);
}

void TestRecord::pick(const QString& name)
{
    // Only the text matters to the load; the list's own handler is not wanted here.
    QObject::disconnect(m_main->Frame1->Xingming, &DropDownList::Click, nullptr, nullptr);
    m_main->Frame1->Xingming->clear();
    m_main->Frame1->Xingming->addItem(name);
    QVERIFY(m_main->Frame1->Xingming->setText(name));
}

void TestRecord::loadRecord(const QStringList& recordLines)
{
    // The file holds one section headed by the bracketed name, followed by the given key=value
    // lines, written in GBK.
    QVERIFY(m_env->folder().writeGbk(QStringLiteral("KVTdata.dat"), QStringList{"[测试角色]"} + recordLines));
    pick(QStringLiteral("测试角色"));
    // The load is started only after Xingming shows the section's name.
    m_main->LoadCharacterRecord();
}

void TestRecord::loadsEveryTarget()
{
    // The values sum to 366, which Zonghe and RecordTotal must show as text.
    loadRecord(QStringList{"性别=女", "职业=G", "推荐职业=SG", "身高=可设置", "球队=霄溟队"} +
               abilityLines({"45", "07", "10", "40", "35", "10", "10", "40", "20", "40", "10", "99"}) +
               QStringList{"链接=http://example.org/t/1", "特殊=1"});
    QCOMPARE(m_main->Frame1->Qiudui2->caption(), QStringLiteral("霄溟队"));
    QCOMPARE(m_main->Frame1->Xingbie->caption(), QStringLiteral("女"));
    QCOMPARE(m_main->Frame1->Zhiye->caption(), QStringLiteral("G"));
    QCOMPARE(m_main->Frame1->Shengao->caption(), QStringLiteral("可设置"));
    QCOMPARE(m_main->RecordRecommendedPosition, QStringLiteral("SG"));
    QCOMPARE(m_main->RecordLink, QStringLiteral("http://example.org/t/1"));
    QCOMPARE(m_main->RecordSpecial, QStringLiteral("1"));
    // Stored texts are shown as stored: 07 keeps its zero.
    QCOMPARE(m_main->Frame4->Tantiao->caption(), QStringLiteral("07"));
    QCOMPARE(m_main->Frame4->Jintou->caption(), QStringLiteral("99"));
    // 45+7+10+40+35+10+10+40+20+40+10+99 = 366, counting 07 as 7.
    QCOMPARE(m_main->RecordTotal, QStringLiteral("366"));
    QCOMPARE(m_main->Frame4->Zonghe->caption(), QStringLiteral("366"));
    // Against class G, 45 for 跑动 gives ↑5, so the reference is 40; 07 for 弹跳 gives ↓3 against 10.
    QCOMPARE(m_main->Frame4->PD->caption(), QStringLiteral("↑5"));
    QCOMPARE(m_main->Frame4->PD->foreColor(), Red);
    QCOMPARE(m_main->Frame4->TT->caption(), QStringLiteral("↓3"));
    QCOMPARE(m_main->Frame4->YQ->caption(), QStringLiteral("↓5"));
    QCOMPARE(m_main->Frame4->YQ->foreColor(), Teal);
    QCOMPARE(m_main->Frame4->JT->caption(), QStringLiteral("↑89"));
    // ↑86 for the sum of 366 puts class G's reference total at 280.
    QCOMPARE(m_main->Frame4->ZH->caption(), QStringLiteral("↑86"));
    // Nothing is shown by the load.
    QVERIFY(!m_main->Frame4->Paodong->isVisibleTo(m_main));
    QVERIFY(!m_main->Frame4->PD->isVisibleTo(m_main));
}

void TestRecord::marks_data()
{
    QTest::addColumn<QString>("recordClass");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("ability");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("G 运球 35 below") << "G"
                                     << "运球"
                                     << "35" << 4 << "↓5" << Teal;
    QTest::newRow("G 运球 40 level") << "G"
                                     << "运球"
                                     << "40" << 4 << "" << Black;
    QTest::newRow("G 跑动 45 above") << "G"
                                     << "跑动"
                                     << "45" << 0 << "↑5" << Red;
    // 07 is read as 7: 7 − 40 = −33, hence ↓33 in Teal.
    QTest::newRow("07 against 40") << "G"
                                   << "跑动"
                                   << "07" << 0 << "↓33" << Teal;
    QTest::newRow("99 against 10") << "G"
                                   << "弹跳"
                                   << "99" << 1 << "↑89" << Red;
    // The class 可选择 is measured against row F, where 中投 40 is level and gets no mark.
    QTest::newRow("可选择 against row F") << "可选择"
                                          << "中投"
                                          << "40" << 8 << "" << Black;
    QTest::newRow("F 中投 40 level") << "F"
                                     << "中投"
                                     << "40" << 8 << "" << Black;
    QTest::newRow("C 盖帽 45") << "C"
                               << "盖帽"
                               << "45" << 6 << "↑5" << Red;
    // SG has no row of its own here and uses row G, so 跑动 40 is level.
    QTest::newRow("SG against row G") << "SG"
                                      << "跑动"
                                      << "40" << 0 << "" << Black;
    QTest::newRow("empty class against row G") << ""
                                               << "三分"
                                               << "38" << 9 << "↓2" << Teal;
    // 99999999999999999999 − 40 = 99999999999999999959; the mark is right only if the difference
    // is worked out without fixed-width integer overflow.
    QTest::newRow("twenty nines above") << "G"
                                        << "跑动"
                                        << "99999999999999999999" << 0 << "↑99999999999999999959" << Red;
    // A value with letters after the digits, like an empty one, gets no mark and stays Black.
    QTest::newRow("12abc level") << "G"
                                 << "跑动"
                                 << "12abc" << 0 << "" << Black;
    QTest::newRow("empty value level") << "G"
                                       << "跑动"
                                       << "" << 0 << "" << Black;
}

void TestRecord::marks()
{
    QFETCH(QString, recordClass);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(int, ability);
    QFETCH(QString, mark);
    QFETCH(QColor, colour);

    QStringList lines{QStringLiteral("职业=") + recordClass};
    // An empty value leaves the key line out of the record altogether.
    if (!value.isEmpty())
        lines << key + QLatin1Char('=') + value;
    loadRecord(lines);
    // The mark label is picked by the ability's index in key order.
    Label* label = m_main->Frame4->AbilityMarkLabels[size_t(ability)];
    QCOMPARE(label->caption(), mark);
    QCOMPARE(label->foreColor(), colour);
}

void TestRecord::padding_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("padded");
    // The rows show 6 and 9 padded to two digits while 5 and 0 keep one; negative, blank-led,
    // empty and already two-digit texts are left as they are.
    QTest::newRow("6") << "6"
                       << "06";
    QTest::newRow("9") << "9"
                       << "09";
    QTest::newRow("5 keeps one digit") << "5"
                                       << "5";
    QTest::newRow("0") << "0"
                       << "0";
    QTest::newRow("10") << "10"
                        << "10";
    QTest::newRow("already 07") << "07"
                                << "07";
    QTest::newRow("negative") << "-7"
                              << "-7";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("blank around") << " 7"
                                  << " 7";
}

void TestRecord::padding()
{
    QFETCH(QString, caption);
    QFETCH(QString, padded);
    for (Label* value : m_main->Frame4->AbilityValueLabels)
        value->setCaption(caption);
    // Zonghe is set to 8 and must still read 8 afterwards, so only the twelve value labels are
    // padded.
    m_main->Frame4->Zonghe->setCaption(QStringLiteral("8"));
    m_main->Frame4->PadAbilityCaptions();
    for (Label* value : m_main->Frame4->AbilityValueLabels)
        QCOMPARE(value->caption(), padded);
    QCOMPARE(m_main->Frame4->Zonghe->caption(), QStringLiteral("8"));
}

void TestRecord::showAndHide()
{
    // Sanfen is made Red first, so the check below proves ShowAbilities sets every value label
    // back to Black.
    m_main->Frame4->Sanfen->setForeColor(Red);
    m_main->ShowAbilities();
    for (size_t i = 0; i < 12; ++i) {
        QVERIFY(m_main->Frame4->AbilityValueLabels[i]->isVisibleTo(m_main));
        QVERIFY(m_main->Frame4->AbilityMarkLabels[i]->isVisibleTo(m_main));
        QCOMPARE(m_main->Frame4->AbilityValueLabels[i]->foreColor(), Black);
    }
    QVERIFY(m_main->Frame4->Zonghe->isVisibleTo(m_main));
    QVERIFY(m_main->Frame4->ZH->isVisibleTo(m_main));
    QVERIFY(m_main->Frame4->Label_FZNL->isEnabled());
    // Showing sets the tag of both Label_FZNL and Label_NLDB to 1 and enables Timer4 and Timer5.
    QCOMPARE(m_main->Frame4->Label_FZNL->tag(), QStringLiteral("1"));
    QCOMPARE(m_main->Frame4->Label_NLDB->tag(), QStringLiteral("1"));
    QVERIFY(m_main->Timer4->isEnabled());
    QVERIFY(m_main->Timer5->isEnabled());
    QVERIFY(m_main->AbilitiesShown);

    // Hiding hides the values, marks, Zonghe and ZH, disables Label_FZNL and clears
    // AbilitiesShown.
    m_main->HideAbilities();
    for (size_t i = 0; i < 12; ++i) {
        QVERIFY(!m_main->Frame4->AbilityValueLabels[i]->isVisibleTo(m_main));
        QVERIFY(!m_main->Frame4->AbilityMarkLabels[i]->isVisibleTo(m_main));
    }
    QVERIFY(!m_main->Frame4->Zonghe->isVisibleTo(m_main));
    QVERIFY(!m_main->Frame4->ZH->isVisibleTo(m_main));
    QVERIFY(!m_main->Frame4->Label_FZNL->isEnabled());
    QVERIFY(!m_main->AbilitiesShown);
    // Tags and timers are left to the blink.
    QCOMPARE(m_main->Frame4->Label_FZNL->tag(), QStringLiteral("1"));
    QVERIFY(m_main->Timer4->isEnabled());
}

QTEST_MAIN(TestRecord)
#include "tst_record.moc"
