/*
 * Drives the main window's scrolling message strip (Frame6, holding the label Tip) with simulated
 * pointer events and explicit Timer1 ticks, then checks positions in twips, the pause and resume
 * rules, the boxes raised by presses on Tip, the class list read from KVTdata.dat, and the drawn
 * pixels. init gives each test a fresh FakeEnvironment and Main, writes a known message and pauses
 * the ticker, so the strip moves only when a test calls Timer1->tick() itself. Boxes are captured
 * by DialogRecorder, or by BoldWitness where Tip's look during a box matters. cleanup deletes the
 * window before the environment and requires that no form is left loaded.
 */
#include "app/ProgramLinks.h"
#include "app/core/MessageTexts.h"
#include "app/main/Main.h"
#include "forms/Colors.h"
#include "forms/FormRegistry.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/Timer.h"
#include "forms/Twips.h"
#include "tests/support/ClipboardThief.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/FakeEnvironment.h"
#include "tests/support/GbkFile.h"
#include "tests/support/Pointer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

// The reference colour for tickerMidWay: a pixel counts as ink when its three channels differ from
// this colour by more than 150 in total.
const QColor PaleGreen = Colors::rgb(204, 232, 207);

// The case whose strip is wider than the window: restartPutsTheStripAtHalfTheOuterWidth checks
// that Frame6 outgrows outerWidthTwips with it, and the tooltip test scrolls it until its first
// characters leave the view.
const QString LongMessage = QStringLiteral(
    "这是一条比窗口还宽得多的消息：它仍从窗口宽度的一半处开始滚动，直到右端到达距左边240缇处才重新进入。");

// Records each box together with whether Tip was bold while it was open.
class BoldWitness final : public Dialogs {
public:
    // Installs itself through the static Dialogs::install and clears it with nullptr when
    // destroyed, so it must not be live alongside a DialogRecorder; m_tip is read at every box, so
    // the label must outlive the witness.
    explicit BoldWitness(Label* tip) : m_tip(tip) { Dialogs::install(this); }
    ~BoldWitness() override { Dialogs::install(nullptr); }
    // Copying is deleted because a copy's destructor would also clear the installed handler.
    BoldWitness(const BoldWitness&) = delete;
    BoldWitness& operator=(const BoldWitness&) = delete;

    // Answers every box with Ok and ignores style and title; Tip's boldness is sampled while the
    // box is open, before the caller gets its answer.
    MsgResult message(const QString& text, const MsgStyle&, const QString&) override
    {
        texts << text;
        boldWhileOpen << m_tip->fontBold();
        return MsgResult::Ok;
    }
    // Answers every input prompt with no value.
    std::optional<QString> input(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    void beep() override {}

    // Parallel to boldWhileOpen: entry i of each list belongs to the i-th box.
    QStringList texts;
    QList<bool> boldWhileOpen;

private:
    Label* m_tip;
};

} // namespace

// The message line of the main window: the ticker strip's start, step and
// wrap, pausing and resuming by the pointer, the presses on Tip (class list,
// copy, bold) and the explanations of the ability names.
class TestMessageLine : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void restartPutsTheStripAtHalfTheOuterWidth_data();
    void restartPutsTheStripAtHalfTheOuterWidth();
    void stepsAndWrap_data();
    void stepsAndWrap();
    void stripPauseAndBackgroundResume();
    void movesOverTipOrOtherControlsChangeNothing();
    void newMessageRestartsAPausedTicker();
    void explanationClicks_data();
    void explanationClicks();

    void classListRefusals_data();
    void classListRefusals();
    void classList_data();
    void classList();
    void classListRemovesEmptyKeys();
    void rightPressCopiesWithVersionTag();
    void rightPressReportsAFailedCopy();
    void middlePressLeavesTipBold();
    void tipStaysBoldWhileTheBoxIsOpen();
    void toolTipShowsTheWholeMessage();

    void tickerMidWay();

private:
    QPointer<Main> m_main;
    std::unique_ptr<FakeEnvironment> m_env;

    // A point inside Tip's first characters, in the window while the strip has not gone far left.
    QPoint onTip() const { return {5, m_main->Frame6->Tip->height() / 2}; }
    // A point of the strip not covered by Tip: its top row, above Tip.
    static QPoint onStripAboveTip() { return {5, 0}; }
    // Sets Tip's caption before RestartTicker; the tests then expect Frame6 to have Tip's new
    // width, so the caption must already be in place when the restart runs.
    void say(const QString& message);
    void pauseOverStrip();
    // Fills only the captions and field that stand for a loaded character; nothing is read from
    // the database.
    void loadRecord(const QString& zhiye, const QString& xingbie, const QString& recommended);
    // Class C has keys 1, 2 and 5 with a gap, PF has one member and SG has none, which the
    // class-list rows rely on.
    void writeDatabase();
};

void TestMessageLine::init()
{
    // The environment is created before the window and reset after it in cleanup, so the window
    // only exists while the fake program folder does.
    m_env = std::make_unique<FakeEnvironment>();
    m_main = new Main;
    m_main->show();
    // Pointer events are sent only after the window is exposed, so they reach real widget
    // geometry.
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    // A start with a known message, paused in the middle, whatever the
    // window's loading wrote. The strip moves only when a test ticks Timer1.
    say(QStringLiteral("欢迎使用。"));
    pauseOverStrip();
    // Every test starts paused; a test that needs motion must call say or move onto the
    // background.
    QVERIFY(!m_main->Frame6->Timer1->isEnabled());
}

// The pointer comes from a panel's interior, as the pointer may already rest
// on the strip's point (the last window stood at the same place), and a move
// to where the pointer is raises nothing.
void TestMessageLine::pauseOverStrip()
{
    Pointer::move(m_main->Frame2, QPoint(m_main->Frame2->width() - 5, m_main->Frame2->height() - 5));
    Pointer::move(m_main->Frame6, onStripAboveTip());
}

void TestMessageLine::cleanup()
{
    // The window goes first; the count check then fails any test that left a form loaded.
    delete m_main.data();
    m_env.reset();
    QCOMPARE(FormRegistry::loaded().size(), 0);
}

void TestMessageLine::say(const QString& message)
{
    m_main->Frame6->Tip->setCaption(message);
    m_main->Frame6->RestartTicker();
}

void TestMessageLine::loadRecord(const QString& zhiye, const QString& xingbie, const QString& recommended)
{
    m_main->Frame1->Zhiye->setCaption(zhiye);
    m_main->Frame1->Xingbie->setCaption(xingbie);
    m_main->RecordRecommendedPosition = recommended;
}

void TestMessageLine::writeDatabase()
{
    QVERIFY(m_env->folder().writeGbk(QStringLiteral("KVTdata.dat"), {
                                                                        "[角色C]",
                                                                        "角色1=石岳",
                                                                        "角色2=秦野",
                                                                        "角色5=韩鹰",
                                                                        "[角色PF]",
                                                                        "角色3=林澈",
                                                                        "[角色SG]",
                                                                    }));
}

// ---- The ticker -------------------------------------------------------------

void TestMessageLine::restartPutsTheStripAtHalfTheOuterWidth_data()
{
    QTest::addColumn<QString>("message");
    QTest::newRow("short message") << QStringLiteral("请选择角色。");
    QTest::newRow("message wider than the window") << LongMessage;
}

void TestMessageLine::restartPutsTheStripAtHalfTheOuterWidth()
{
    QFETCH(QString, message);
    // Timer1 is expected to fire every 20 ms; the tests tick it by hand instead of waiting.
    QCOMPARE(m_main->Frame6->Timer1->interval(), 20);
    // Away from the start and paused.
    m_main->Frame6->Timer1->setEnabled(true);
    // Seven ticks move the strip 105 twips off its start, so the later comparison with half the
    // outer width shows a real reset.
    for (int i = 0; i < 7; ++i)
        m_main->Frame6->Timer1->tick();
    // Stopping the timer checks that say restarts even a stopped ticker.
    m_main->Frame6->Timer1->setEnabled(false);

    say(message);

    QVERIFY(m_main->Frame6->Timer1->isRunning());
    // For example, an outer width of 9000 twips puts the strip's left edge at 4500.
    QCOMPARE(Twips::left(m_main->Frame6), m_main->outerWidthTwips() / 2);
    // The strip takes Tip's width in both twips and pixels, so no part of Tip is clipped by
    // Frame6.
    QCOMPARE(Twips::width(m_main->Frame6), Twips::width(m_main->Frame6->Tip));
    QCOMPARE(m_main->Frame6->width(), m_main->Frame6->Tip->width());
    // Tip itself stays at the strip's left edge.
    QCOMPARE(m_main->Frame6->Tip->x(), 0);
    if (message == LongMessage)
        QVERIFY(Twips::width(m_main->Frame6) > m_main->outerWidthTwips());
}

void TestMessageLine::stepsAndWrap_data()
{
    QTest::addColumn<QString>("message");
    QTest::newRow("short message") << QStringLiteral("请选择角色。");
    QTest::newRow("message wider than the window") << LongMessage;
}

void TestMessageLine::stepsAndWrap()
{
    QFETCH(QString, message);
    say(message);
    const int outer = m_main->outerWidthTwips();
    const int start = outer / 2;
    const int width = Twips::width(m_main->Frame6);
    // The first tick whose new right end comes to 240 twips or less wraps.
    int wrapTick = 1;
    while (start - 15 * wrapTick + width > 240)
        ++wrapTick;

    // Every tick before the wrapping one moves the left edge exactly 15 twips.
    for (int tick = 1; tick < wrapTick; ++tick) {
        QVERIFY(m_main->Frame6->Timer1->tick());
        QCOMPARE(Twips::left(m_main->Frame6), start - 15 * tick);
    }
    // Just before the wrap the right end still lies beyond 240 twips, so the wrap is not early.
    QVERIFY(Twips::left(m_main->Frame6) + width > 240);
    QVERIFY(m_main->Frame6->Timer1->tick());
    // The wrapping tick sets the left edge to the outer width itself, not 15 twips less.
    QCOMPARE(Twips::left(m_main->Frame6), outer);
    // Then on again from just beyond the right edge, the width unchanged.
    QVERIFY(m_main->Frame6->Timer1->tick());
    QCOMPARE(Twips::left(m_main->Frame6), outer - 15);
    QCOMPARE(Twips::width(m_main->Frame6), width);
    QVERIFY(m_main->Frame6->Timer1->isRunning());
}

void TestMessageLine::stripPauseAndBackgroundResume()
{
    say(QStringLiteral("请选择角色。"));
    pauseOverStrip();
    QVERIFY(!m_main->Frame6->Timer1->isEnabled());
    const int left = Twips::left(m_main->Frame6);
    // While Timer1 is disabled, tick() returns false and the strip stays where it is.
    QVERIFY(!m_main->Frame6->Timer1->tick());
    QCOMPARE(Twips::left(m_main->Frame6), left);

    // Only the window's background resumes; (2, 2) lies outside every panel.
    Pointer::move(m_main, QPoint(2, 2));
    QVERIFY(m_main->Frame6->Timer1->isRunning());
    QVERIFY(m_main->Frame6->Timer1->tick());
    QCOMPARE(Twips::left(m_main->Frame6), left - 15);
}

void TestMessageLine::movesOverTipOrOtherControlsChangeNothing()
{
    // Paused: Tip does not start it.
    Pointer::move(m_main->Frame6->Tip, onTip());
    QVERIFY(!m_main->Frame6->Timer1->isEnabled());

    // Running: neither Tip nor a panel nor another control pauses it.
    say(QStringLiteral("请选择角色。"));
    // Puts the pointer on the background, so the following moves start from a running ticker.
    Pointer::move(m_main, QPoint(2, 2));
    QVERIFY(m_main->Frame6->Timer1->isEnabled());
    Pointer::move(m_main->Frame6->Tip, onTip());
    QVERIFY(m_main->Frame6->Timer1->isEnabled());
    Pointer::move(m_main->Frame2, QPoint(m_main->Frame2->width() - 5, m_main->Frame2->height() - 5));
    QVERIFY(m_main->Frame6->Timer1->isEnabled());
    Pointer::move(m_main->Frame4->Label_PD);
    QVERIFY(m_main->Frame6->Timer1->isEnabled());

    // Paused: none of them resumes it either.
    pauseOverStrip();
    QVERIFY(!m_main->Frame6->Timer1->isEnabled());
    Pointer::move(m_main->Frame6->Tip, onTip());
    QVERIFY(!m_main->Frame6->Timer1->isEnabled());
    Pointer::move(m_main->Frame2, QPoint(m_main->Frame2->width() - 5, m_main->Frame2->height() - 5));
    QVERIFY(!m_main->Frame6->Timer1->isEnabled());
    Pointer::move(m_main->Frame4, QPoint(m_main->Frame4->width() - 5, m_main->Frame4->height() - 5));
    QVERIFY(!m_main->Frame6->Timer1->isEnabled());
    Pointer::move(m_main->Frame5->L_SET);
    QVERIFY(!m_main->Frame6->Timer1->isEnabled());
}

void TestMessageLine::newMessageRestartsAPausedTicker()
{
    say(QStringLiteral("请选择角色。"));
    // Five ticks (75 twips) move the strip away from its start before the pause.
    for (int i = 0; i < 5; ++i)
        m_main->Frame6->Timer1->tick();
    pauseOverStrip();
    QVERIFY(!m_main->Frame6->Timer1->isEnabled());

    // A new message alone restarts: the pointer still rests on the strip, yet the ticker runs.
    say(LongMessage);
    QVERIFY(m_main->Frame6->Timer1->isRunning());
    QCOMPARE(Twips::left(m_main->Frame6), m_main->outerWidthTwips() / 2);
    QCOMPARE(Twips::width(m_main->Frame6), Twips::width(m_main->Frame6->Tip));
}

void TestMessageLine::explanationClicks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // One row per explanation; nameLabel serves as both the row tag and the object name looked up
    // in the window.
    for (const AbilityExplanation& row : AbilityExplanations())
        QTest::newRow(row.nameLabel) << QString::fromLatin1(row.nameLabel) << row.text;
}

// Each name writes its own explanation, loaded character or not, and starts
// the ticker again even while it is paused.
void TestMessageLine::explanationClicks()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    auto* label = m_main->findChild<Label*>(name);
    QVERIFY(label);
    say(QStringLiteral("请选择角色。"));
    // One tick moves the strip off its start, so the check after the click shows the restart.
    m_main->Frame6->Timer1->tick();
    pauseOverStrip();
    QVERIFY(!m_main->Frame6->Timer1->isEnabled());

    Pointer::click(label);

    QCOMPARE(m_main->Frame6->Tip->caption(), text);
    QVERIFY(m_main->Frame6->Timer1->isRunning());
    QCOMPARE(Twips::left(m_main->Frame6), m_main->outerWidthTwips() / 2);
    QCOMPARE(Twips::width(m_main->Frame6), Twips::width(m_main->Frame6->Tip));
}

// ---- Presses on Tip ----------------------------------------------------------

void TestMessageLine::classListRefusals_data()
{
    QTest::addColumn<QString>("zhiye");
    QTest::addColumn<QString>("xingbie");
    QTest::addColumn<QString>("box");
    // An empty class is refused as no character whatever the gender shows; only the class 可选择
    // paired with gender 可选择 gives the second refusal.
    QTest::newRow("no character loaded") << QString() << QString() << QStringLiteral("未选择任何角色！");
    QTest::newRow("no class, gender still shown")
        << QString() << QStringLiteral("男") << QStringLiteral("未选择任何角色！");
    QTest::newRow("gender 可选择") << QStringLiteral("可选择") << QStringLiteral("可选择")
                                   << QStringLiteral("无任何职业信息！");
}

void TestMessageLine::classListRefusals()
{
    QFETCH(QString, zhiye);
    QFETCH(QString, xingbie);
    QFETCH(QString, box);
    writeDatabase();
    // The bytes before the press prove that a refused press writes nothing to the file.
    const QByteArray before = m_env->folder().readBytes(QStringLiteral("KVTdata.dat"));
    loadRecord(zhiye, xingbie, QStringLiteral("C"));
    DialogRecorder dialogs;
    dialogs.answerMessage(MsgResult::Ok);

    Pointer::press(m_main->Frame6->Tip, Qt::LeftButton, onTip());
    Pointer::release(m_main->Frame6->Tip, Qt::LeftButton, onTip());

    QCOMPARE(dialogs.boxes().size(), 1);
    QCOMPARE(dialogs.boxes()[0].text, box);
    QCOMPARE(dialogs.boxes()[0].title, QStringLiteral("砚澄提示："));
    QCOMPARE(dialogs.boxes()[0].style.icon, MsgIcon::Information);
    QCOMPARE(dialogs.boxes()[0].style.buttons, MsgButtons::Ok);
    // After the box closes Tip is regular again, although the press made it bold.
    QVERIFY(!m_main->Frame6->Tip->fontBold());
    QCOMPARE(m_env->folder().readBytes(QStringLiteral("KVTdata.dat")), before);
}

void TestMessageLine::classList_data()
{
    QTest::addColumn<QString>("zhiye");
    QTest::addColumn<QString>("recommended");
    QTest::addColumn<QString>("box");
    // Each member keeps its own key number and lines are joined with CRLF, so the gap after key 2
    // shows as 5.
    const QString classC = QStringLiteral("“C”角色列表：\r\n1、石岳\r\n2、秦野\r\n5、韩鹰");
    // Class C reads its own section even when another is recommended; F and 可选择 take the
    // recommended one.
    QTest::newRow("class C, keys with a gap") << QStringLiteral("C") << QString() << classC;
    QTest::newRow("class C whatever is recommended") << QStringLiteral("C") << QStringLiteral("PF") << classC;
    QTest::newRow("class F through the recommended position")
        << QStringLiteral("F") << QStringLiteral("PF") << QStringLiteral("“PF”角色列表：\r\n3、林澈");
    QTest::newRow("class 可选择 through the recommended position")
        << QStringLiteral("可选择") << QStringLiteral("PF") << QStringLiteral("“PF”角色列表：\r\n3、林澈");
    // Class G takes the recommended position as it stands: an empty section gives the bare
    // heading, and an empty or missing position gives an empty name.
    QTest::newRow("class without members")
        << QStringLiteral("G") << QStringLiteral("SG") << QStringLiteral("“SG”角色列表：");
    QTest::newRow("class G without recommended position")
        << QStringLiteral("G") << QString() << QStringLiteral("“”角色列表：");
    QTest::newRow("class of a missing section")
        << QStringLiteral("G") << QStringLiteral("PG") << QStringLiteral("“PG”角色列表：");
}

void TestMessageLine::classList()
{
    QFETCH(QString, zhiye);
    QFETCH(QString, recommended);
    QFETCH(QString, box);
    writeDatabase();
    const QByteArray before = m_env->folder().readBytes(QStringLiteral("KVTdata.dat"));
    loadRecord(zhiye, QStringLiteral("女"), recommended);
    DialogRecorder dialogs;
    dialogs.answerMessage(MsgResult::Ok);

    Pointer::press(m_main->Frame6->Tip, Qt::LeftButton, onTip());
    Pointer::release(m_main->Frame6->Tip, Qt::LeftButton, onTip());

    QCOMPARE(dialogs.boxes().size(), 1);
    QCOMPARE(dialogs.boxes()[0].text, box);
    QCOMPARE(dialogs.boxes()[0].title, QStringLiteral("砚澄提示："));
    QCOMPARE(dialogs.boxes()[0].style.icon, MsgIcon::Information);
    QCOMPARE(dialogs.boxes()[0].style.buttons, MsgButtons::Ok);
    QVERIFY(!m_main->Frame6->Tip->fontBold());
    // Without empty keys the reads leave the file as it was.
    QCOMPARE(m_env->folder().readBytes(QStringLiteral("KVTdata.dat")), before);
}

// The reads take no default, so an empty member key leaves the file; the rest stays byte for byte.
void TestMessageLine::classListRemovesEmptyKeys()
{
    // Empty values in both sections: C's key 2 and PF's key 1.
    QVERIFY(m_env->folder().writeGbk(QStringLiteral("KVTdata.dat"), {
                                                                        "[角色C]",
                                                                        "角色1=石岳",
                                                                        "角色2=",
                                                                        "角色3=秦野",
                                                                        "[角色PF]",
                                                                        "角色1=",
                                                                    }));
    loadRecord(QStringLiteral("C"), QStringLiteral("男"), QStringLiteral("PF"));
    DialogRecorder dialogs;
    dialogs.answerMessage(MsgResult::Ok);

    Pointer::click(m_main->Frame6->Tip, Qt::LeftButton, onTip());

    QCOMPARE(dialogs.boxes().size(), 1);
    // The empty key 2 is left out of the list, while keys 1 and 3 keep their numbers.
    QCOMPARE(dialogs.boxes()[0].text, QStringLiteral("“C”角色列表：\r\n1、石岳\r\n3、秦野"));
    // Only C's empty key is removed; PF's empty key stays because class C never reads the PF
    // section.
    QCOMPARE(m_env->folder().readBytes(QStringLiteral("KVTdata.dat")), GbkFile::lines({
                                                                           "[角色C]",
                                                                           "角色1=石岳",
                                                                           "角色3=秦野",
                                                                           "[角色PF]",
                                                                           "角色1=",
                                                                       }));
}

// The tag goes to the clipboard only: a second copy carries it once, not twice.
void TestMessageLine::rightPressCopiesWithVersionTag()
{
    say(QStringLiteral("请选择角色。"));
    DialogRecorder dialogs;
    for (int copy = 1; copy <= 2; ++copy) {
        // An answer is queued before each copy, because each press raises its own box.
        dialogs.answerMessage(MsgResult::Ok);
        Pointer::press(m_main->Frame6->Tip, Qt::RightButton, onTip());
        Pointer::release(m_main->Frame6->Tip, Qt::RightButton, onTip());

        // The tag is added only to the clipboard text; the caption stays bare, so the second copy
        // still carries the tag once.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("请选择角色。[KVT2012 - 2.5]"));
        QCOMPARE(m_main->Frame6->Tip->caption(), QStringLiteral("请选择角色。"));
        QCOMPARE(dialogs.boxes().size(), copy);
        QCOMPARE(dialogs.boxes().last().text,
                 QStringLiteral("复制成功！现在在文本框内按 Ctrl V 可粘贴内容。"));
        QCOMPARE(dialogs.boxes().last().title, QStringLiteral("砚澄提示："));
        QCOMPARE(dialogs.boxes().last().style.icon, MsgIcon::Information);
        QVERIFY(!m_main->Frame6->Tip->fontBold());
    }
}

// Another program that takes the clipboard as soon as the text arrives: the
// copy is reported as failed, not as done.
void TestMessageLine::rightPressReportsAFailedCopy()
{
    DialogRecorder dialogs;
    dialogs.answerMessage(MsgResult::Ok);
    {
        // The thief is scoped so it stops before the checks.
        const ClipboardThief thief;
        Pointer::click(m_main->Frame6->Tip, Qt::RightButton, onTip());
    }

    QCOMPARE(dialogs.boxes().size(), 1);
    QCOMPARE(dialogs.boxes()[0].text, QStringLiteral("复制失败！剪贴板正被其他程序占用，请稍后再试。"));
    QCOMPARE(dialogs.boxes()[0].title, QStringLiteral("砚澄提示："));
    // A failed copy is shown with the exclamation icon, a successful one with the information
    // icon.
    QCOMPARE(dialogs.boxes()[0].style.icon, MsgIcon::Exclamation);
    QVERIFY(!m_main->Frame6->Tip->fontBold());
}

void TestMessageLine::middlePressLeavesTipBold()
{
    DialogRecorder dialogs; // no box may appear
    Pointer::press(m_main->Frame6->Tip, Qt::MiddleButton, onTip());
    Pointer::release(m_main->Frame6->Tip, Qt::MiddleButton, onTip());
    // A middle press makes Tip bold but runs no handler, so nothing turns it regular again.
    QVERIFY(m_main->Frame6->Tip->fontBold());
    QCOMPARE(dialogs.boxes().size(), 0);

    // The next left press that is handled makes it regular again.
    dialogs.answerMessage(MsgResult::Ok);
    // With no character loaded this left click is refused, which still yields one box and the
    // regular look.
    Pointer::click(m_main->Frame6->Tip, Qt::LeftButton, onTip());
    QCOMPARE(dialogs.boxes().size(), 1);
    QVERIFY(!m_main->Frame6->Tip->fontBold());
}

void TestMessageLine::tipStaysBoldWhileTheBoxIsOpen()
{
    writeDatabase();
    // The witness takes the place of a DialogRecorder; both install handlers, so only one is used
    // here.
    BoldWitness witness(m_main->Frame6->Tip);
    Pointer::click(m_main->Frame6->Tip, Qt::LeftButton, onTip()); // refused: no character
    loadRecord(QStringLiteral("C"), QStringLiteral("男"), QString());
    Pointer::click(m_main->Frame6->Tip, Qt::LeftButton, onTip());  // the list
    Pointer::click(m_main->Frame6->Tip, Qt::RightButton, onTip()); // the copy
    QCOMPARE(witness.texts.size(), 3);
    // Tip is bold while each of the three boxes is open and regular once the last has closed.
    QCOMPARE(witness.boldWhileOpen, QList<bool>({true, true, true}));
    QVERIFY(!m_main->Frame6->Tip->fontBold());
}

void TestMessageLine::toolTipShowsTheWholeMessage()
{
    say(LongMessage);
    // 200 ticks move the strip 3000 twips left of its start; with LongMessage its left edge ends
    // up left of the window.
    for (int i = 0; i < 200; ++i)
        m_main->Frame6->Timer1->tick();
    QVERIFY(m_main->Frame6->x() < 0);
    // The first characters have gone out of view; the pointer rests on the rest.
    const QPoint inView(-m_main->Frame6->x() + 20, m_main->Frame6->Tip->height() / 2);
    // The move onto the strip's top row first pauses the ticker, as pauseOverStrip does, so the
    // strip holds still while the pointer reaches Tip.
    Pointer::move(m_main->Frame6, QPoint(inView.x(), 0));
    Pointer::move(m_main->Frame6->Tip, inView);
    // The tooltip quotes the whole caption, whichever part of it is visible.
    QCOMPARE(m_main->Frame6->Tip->toolTip(), QStringLiteral("左击可查看职业汇总；右击可复制滚动信息：『") +
                                                 LongMessage + QStringLiteral("』"));
}

// ---- Drawing ------------------------------------------------------------------

// An explanation on its way across the window: drawn from the strip's left
// edge on, nothing of it left of the strip.
void TestMessageLine::tickerMidWay()
{
    // The click writes an explanation and restarts the strip at half the outer width.
    Pointer::click(m_main->Frame4->Label_ZT);
    const int start = Twips::left(m_main->Frame6);
    for (int i = 0; i < 40; ++i)
        m_main->Frame6->Timer1->tick();
    // 40 ticks of 15 twips each give 600 twips.
    QCOMPARE(Twips::left(m_main->Frame6), start - 600);

    const QImage image = m_main->grab().toImage();
    // The strip's rectangle in the window's pixel coordinates, matching the grabbed image.
    const QRect strip(m_main->Frame6->mapTo(m_main, QPoint(0, 0)), m_main->Frame6->size());
    int inkLeftOfStrip = 0;
    int inkInStrip = 0;
    // Rows are clipped to the image height, and every column is scanned, including those left of
    // the strip.
    for (int y = strip.top(); y <= std::min(strip.bottom(), image.height() - 1); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The greatest possible sum is 765; black against PaleGreen sums 204 + 232 + 207 =
            // 643, far above 150.
            const bool ink = qAbs(c.red() - PaleGreen.red()) + qAbs(c.green() - PaleGreen.green()) +
                                 qAbs(c.blue() - PaleGreen.blue()) >
                             150;
            if (ink && x < strip.left())
                ++inkLeftOfStrip;
            if (ink && x >= strip.left())
                ++inkInStrip;
        }
    // No ink left of the strip, and more than 100 ink pixels inside it, show text drawn only from
    // the strip's edge on.
    QCOMPARE(inkLeftOfStrip, 0);
    QVERIFY(inkInStrip > 100);
}

// QTEST_MAIN builds the application object; the moc include is needed because the Q_OBJECT class
// is declared in this source file.
QTEST_MAIN(TestMessageLine)
#include "tst_messageline.moc"
