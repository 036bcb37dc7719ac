/*
 * Drives panels ㈢ and ㈣ of a real main window through OutfitWindow. init starts the wizard at 31级
 * and answers every clothing row with "不选择", so each test begins with Jiaqiangbao1 open on panel ㈢
 * and the start captions untouched. The walk rows check, list by list, which picks apply their
 * bonus and which are refused as a second horn on one ability. They also check the horn memo each
 * dragon-head pick leaves, up to the final step that brings panel ㈠ back. The last test sends a
 * Click with no text to each teammate list and checks that nothing changes.
 */
#include "OutfitWindow.h"

using L = OutfitList;

namespace {

// The result text every walk row here expects once the clothing rows are done.
const QString ClothingDone = QStringLiteral("Youxie=不选择;Shangyi=不选择;Xiayi=不选择;Xiezi=不选择");

} // namespace

// Panels ㈢ and ㈣ of a real main window: the enhancement pack, the beginner
// set, the hairstyle, the three decorations and the teammates, with the rule
// that one ability takes at most one horn.
class TestDecorations : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void decorationWalks_data();
    void decorationWalks();
    void teammateStepWithoutTextDoesNothing_data();
    void teammateStepWithoutTextDoesNothing();

private:
    std::unique_ptr<OutfitWindow> m_window;
    std::unique_ptr<DialogRecorder> m_dialogs;
    // "不选择" in the five clothing rows: panel ㈢ with the pack open.
    void toTheDecorations();
};

void TestDecorations::init()
{
    m_dialogs = std::make_unique<DialogRecorder>();
    m_window = std::make_unique<OutfitWindow>();
    // Every test starts on panel ㈢ at 31级, and the captions in the walks follow from that level's
    // start captions.
    m_window->startWizard(u"31级");
    toTheDecorations();
}

void TestDecorations::cleanup()
{
    // The window is destroyed before the recorder, then the check confirms no form stayed loaded.
    m_window.reset();
    m_dialogs.reset();
    QCOMPARE(FormRegistry::loaded().size(), 0);
}

void TestDecorations::toTheDecorations()
{
    // The two set lists and the three garments' first lists are each answered "不选择"; none of these
    // picks opens a second list.
    for (const L list : {L::Youxie1, L::Wuxie, L::Shangyi1, L::Xiayi1, L::Xiezi1})
        QVERIFY(m_window->pick(list, QStringLiteral("不选择")));
    QCOMPARE(m_window->open(), QStringLiteral("Jiaqiangbao1"));
    QCOMPARE(m_window->panels(), QStringLiteral("Frame2_3"));
    QCOMPARE(m_window->results(), ClothingDone);
    // No clothing bonus was taken, so every caption is still the start one.
    QCOMPARE(m_window->captions(), joined(StartCaptions));
}

void TestDecorations::decorationWalks_data()
{
    QTest::addColumn<Walk>("picks");
    // As the entries read, U keeps the tip and F marks the final step. The two optional fields
    // after the tip kind say whether the pick is refused and which horn memo is expected.
    const auto U = TipAfter::Unchanged;
    const auto F = TipAfter::Final;
    const QString one = QStringLiteral("Frame2");
    const QString three = QStringLiteral("Frame2_3");
    const QString four = QStringLiteral("Frame2_4");
    const QString pack = ClothingDone + QStringLiteral(";Jiaqiangbao=三分+2 抢断+2");
    const QString noPack = ClothingDone + QStringLiteral(";Jiaqiangbao=不选择");

    // Faxing's "跑动龙头" leaves the memo 跑动角, so Toubeibu and DuiyouA1 refuse "跑动角". DuiyouA2's
    // "三分龙头" does the same for DuiyouB1's "三分角" and DuiyouB2's "三分龙头". A refused pick changes no
    // caption and keeps the same list open.
    QTest::newRow("horns refused slot by slot") << Walk{
        {L::Jiaqiangbao1, "三分+2", "", ClothingDone, "Jiaqiangbao2", three},
        {L::Jiaqiangbao2, "抢断+2", "Sanfen=57,Qiangduan=79", pack, "Xinshouzhuang", three},
        {L::Xinshouzhuang, "对抗+3", "Duikang=48", pack, "Faxing", three},
        {L::Faxing, "跑动龙头", "Paodong=11", pack, "Toubeibu", three, U, false, "HairstyleHorn=跑动角"},
        {L::Toubeibu, "跑动角", "", pack, "Toubeibu", three, U, true},
        // The refused text is still shown; picking it again refuses again.
        {L::Toubeibu, "跑动角", "", pack, "Toubeibu", three, U, true},
        {L::Toubeibu, "弹跳角", "Tantiao=102", pack, "Shoujianbu", three},
        // Panel ㈣ without a prompt, also on "不选择".
        {L::Shoujianbu, "不选择", "", pack, "Tuijiaobu", four},
        {L::Tuijiaobu, "中投+3", "Zhongtou=63", pack, "DuiyouA1", four},
        {L::DuiyouA1, "跑动角", "", pack, "DuiyouA1", four, U, true},
        {L::DuiyouA1, "盖帽角", "Gaimao=44", pack, "DuiyouA2", four},
        {L::DuiyouA2, "三分龙头", "Sanfen=60", pack, "DuiyouB1", four, U, false, "TeammateAHorn=三分角"},
        {L::DuiyouB1, "三分角", "", pack, "DuiyouB1", four, U, true},
        {L::DuiyouB1, "不选择", "", pack, "DuiyouB2", four},
        // A refusal in the last list does not end the wizard; its memo keeps the refused horn.
        {L::DuiyouB2, "三分龙头", "", pack, "DuiyouB2", four, U, true, "TeammateBHorn=三分角"},
        {L::DuiyouB2, "近投龙头", "Jintou=12", pack, "", one, F, false, "TeammateBHorn=近投角"},
    };
    // The plus options are no horns: "中投+3" is taken four times (63, 66, 69, 72), and "中投角" still
    // goes through to 75, since no 中投 horn came before it.
    QTest::newRow("plus options block no horn, the end on 不选择") << Walk{
        {L::Jiaqiangbao1, "不选择", "", noPack, "Xinshouzhuang", three},
        {L::Xinshouzhuang, "不选择", "", noPack, "Faxing", three},
        {L::Faxing, "中投+3", "Zhongtou=63", noPack, "Toubeibu", three},
        {L::Toubeibu, "中投+3", "Zhongtou=66", noPack, "Shoujianbu", three},
        {L::Shoujianbu, "中投+3", "Zhongtou=69", noPack, "Tuijiaobu", four},
        {L::Tuijiaobu, "中投+3", "Zhongtou=72", noPack, "DuiyouA1", four},
        {L::DuiyouA1, "中投角", "Zhongtou=75", noPack, "DuiyouA2", four},
        {L::DuiyouA2, "不选择", "", noPack, "DuiyouB1", four},
        {L::DuiyouB1, "不选择", "", noPack, "DuiyouB2", four},
        {L::DuiyouB2, "不选择", "", noPack, "", one, F},
    };
    // DuiyouB1 refuses "传球角" because Toubeibu already took 传球角, so the refused "传球龙头" adds no
    // block. DuiyouB1's "跑动角" then makes DuiyouB2 refuse "跑动龙头", while the earlier "跑动+3" blocked
    // nothing.
    QTest::newRow("a refused dragon head's memo blocks nothing new") << Walk{
        {L::Jiaqiangbao1, "不选择", "", noPack, "Xinshouzhuang", three},
        {L::Xinshouzhuang, "跑动+3", "Paodong=11", noPack, "Faxing", three},
        {L::Faxing, "不选择", "", noPack, "Toubeibu", three},
        {L::Toubeibu, "传球角", "Chuanqiu=9", noPack, "Shoujianbu", three},
        {L::Shoujianbu, "运球+1", "Yunqiu=31", noPack, "Tuijiaobu", four},
        {L::Tuijiaobu, "不选择", "", noPack, "DuiyouA1", four},
        {L::DuiyouA1, "不选择", "", noPack, "DuiyouA2", four},
        {L::DuiyouA2, "传球龙头", "", noPack, "DuiyouA2", four, U, true, "TeammateAHorn=传球角"},
        {L::DuiyouA2, "不选择", "", noPack, "DuiyouB1", four},
        {L::DuiyouB1, "传球角", "", noPack, "DuiyouB1", four, U, true},
        {L::DuiyouB1, "跑动角", "Paodong=14", noPack, "DuiyouB2", four},
        {L::DuiyouB2, "跑动龙头", "", noPack, "DuiyouB2", four, U, true, "TeammateBHorn=跑动角"},
        {L::DuiyouB2, "对抗龙头", "Duikang=48", noPack, "", one, F, false, "TeammateBHorn=对抗角"},
    };
}

void TestDecorations::decorationWalks()
{
    QFETCH(Walk, picks);
    m_window->walk(picks, *m_dialogs);
}

// The four teammate steps ignore a Click without a text, as the other
// sixteen steps do: without that guard, a Click of DuiyouB2 with nothing
// selected would end the wizard with nothing picked.
void TestDecorations::teammateStepWithoutTextDoesNothing_data()
{
    // One row per teammate list, named after that list.
    QTest::addColumn<OutfitList>("list");
    for (const L list : {L::DuiyouA1, L::DuiyouA2, L::DuiyouB1, L::DuiyouB2})
        QTest::newRow(OutfitListName(list)) << list;
}

void TestDecorations::teammateStepWithoutTextDoesNothing()
{
    QFETCH(OutfitList, list);
    // Every list before the tested one is answered "不选择"; for DuiyouB1 that is the eight lists
    // from Jiaqiangbao1 to DuiyouA2.
    for (const L before : {L::Jiaqiangbao1, L::Xinshouzhuang, L::Faxing, L::Toubeibu, L::Shoujianbu,
                           L::Tuijiaobu, L::DuiyouA1, L::DuiyouA2, L::DuiyouB1, L::DuiyouB2}) {
        if (before == list)
            break;
        QVERIFY(m_window->pick(before, QStringLiteral("不选择")));
    }
    const QString name = QString::fromLatin1(OutfitListName(list));
    QCOMPARE(m_window->open(), name);
    QCOMPARE(m_window->list(list)->text(), QString());
    const QString tip = m_window->main->Frame6->Tip->caption();
    const QString memos = m_window->memos();
    // Timer1 is stopped first, so the check below shows that the Click did not start it.
    m_window->main->Frame6->Timer1->setEnabled(false);

    // The Click is emitted directly while the list still holds no text.
    emit m_window->list(list)->Click();

    // Nothing may move: the same list stays open and focused on panel ㈣, and the tip, timers,
    // memos and captions stay the same, with no message box shown.
    QCOMPARE(m_window->open(), name);
    QCOMPARE(m_window->focus(), name);
    QCOMPARE(m_window->panels(), QStringLiteral("Frame2_4"));
    QCOMPARE(m_window->main->Frame6->Tip->caption(), tip);
    QVERIFY(!m_window->main->Frame6->Timer1->isEnabled());
    QVERIFY(!m_window->main->Timer4->isEnabled());
    QCOMPARE(m_window->memos(), memos);
    QCOMPARE(m_window->captions(), joined(StartCaptions));
    QVERIFY(m_dialogs->boxes().isEmpty());
}

QTEST_MAIN(TestDecorations)
#include "tst_decorations.moc"
