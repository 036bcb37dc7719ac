/*
 * Drives a window that splits six named players into two teams of three, giving each test a fresh
 * scene. Each test opens the window through the program links, fills the six name boxes, deals or
 * resets, closes the window and reads back the settings file that closing writes. Deals can be fed
 * fixed numbers through the window's DealDraw seam, built by fixed(). placesOf() turns a result
 * line back into its three place numbers, so any deal can be checked as a split of places one to
 * six. The input and dealt states are told apart by which controls are enabled.
 */
#include "app/ProgramLinks.h"
#include "app/tools/ZDzs.h"
#include "common/Addresses.h"
#include "forms/Colors.h"
#include "forms/CommandButton.h"
#include "forms/FormRegistry.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/LayoutTable.h"
#include "forms/TextBox.h"
#include "forms/Twips.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/FakeEnvironment.h"
#include "tests/support/GbkFile.h"
#include "tests/support/InputRoutes.h"
#include "tests/support/OffscreenWarnings.h"
#include "tests/support/Pointer.h"
#include "tests/support/ReplacementWatch.h"
#include "tests/support/TextFit.h"
#include "tests/support/ToolWindowScene.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The window's settings file, read and written inside the fake environment's folder; tests seed it
// before opening and compare its bytes after closing.
const QString Settings = QStringLiteral("KVTconfig.ini");
// The exact text of the message box shown when a deal is refused for an empty name box.
const QString Refusal = QStringLiteral("请输入队员名称后再试！");

// The numbers a deal draws, in turn; a draw beyond them fails the test.
TeamDeal::Draw fixed(const QList<double>& numbers, bool* overrun)
{
    // The counter sits behind a shared pointer so that every copy of the returned callable
    // advances the same position; a copy made when DealDraw is assigned cannot restart the list.
    auto next = std::make_shared<int>(0);
    return [numbers, next, overrun] {
        // Past the end the draw sets the flag and returns 0.0 instead of throwing, so the deal
        // still ends and the test reports the overrun through its own check.
        if (*next >= numbers.size()) {
            *overrun = true;
            return 0.0;
        }
        return numbers.at((*next)++);
    };
}

// The place numbers of a result line, " 队员a、队员b、队员c " read back.
QList<int> placesOf(const QString& line)
{
    // The leading and trailing blank are part of the displayed caption, so a trimmed line does not
    // match.
    static const QRegularExpression pattern(QStringLiteral("^ 队员([1-6])、队员([1-6])、队员([1-6]) $"));
    const QRegularExpressionMatch match = pattern.match(line);
    // An empty list on a mismatch makes the sorted concatenation in the callers differ from 1..6,
    // so a malformed line fails the comparison and does not pass unseen.
    if (!match.hasMatch())
        return {};
    return {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
}

} // namespace

class TestZDzs : public QObject {
    Q_OBJECT

private:
    // Created anew in init() and released in cleanup(), so no window, file or recorded dialog
    // carries over between tests.
    std::unique_ptr<ToolWindowScene> m_scene;

    // Returns null if the links load no window or it never becomes exposed; several tests
    // dereference the result without checking, so a failure there crashes the test rather than
    // failing it.
    ZDzs* open()
    {
        m_scene->links.ShowZDzs();
        ZDzs* window = ZDzs::loadedInstance();
        if (window && !QTest::qWaitForWindowExposed(window))
            return nullptr;
        return window;
    }

    // Writes names in order from the first box; a shorter list leaves the later boxes as they
    // were.
    static void fill(ZDzs* window, const QStringList& names)
    {
        for (int i = 0; i < names.size(); ++i)
            window->NameBoxes[static_cast<size_t>(i)]->setText(names.at(i));
    }

    // The input state needs every name box and the deal button enabled and the reset button
    // disabled; any single mismatch makes it false.
    static bool inInputState(const ZDzs* window)
    {
        bool boxes = true;
        for (const TextBox* box : window->NameBoxes)
            boxes = boxes && box->isEnabled();
        return boxes && window->Command2->isEnabled() && !window->Command1->isEnabled();
    }

    // The exact opposite of inInputState, so a window that is half switched counts as neither
    // state.
    static bool inDealtState(const ZDzs* window)
    {
        bool boxes = true;
        for (const TextBox* box : window->NameBoxes)
            boxes = boxes && !box->isEnabled();
        return boxes && !window->Command2->isEnabled() && window->Command1->isEnabled();
    }

    // Reads raw bytes so that comparisons against GbkFile::lines also check the encoding and line
    // endings.
    QByteArray settingsFile() const { return m_scene->env.folder().readBytes(Settings); }

private slots:
    void initTestCase() { OffscreenWarnings::silence(); }

    void init()
    {
        m_scene = std::make_unique<ToolWindowScene>();
        // Hooks are installed for each new scene, because the previous scene and its links are
        // destroyed in cleanup().
        ZDzs::installProgramHooks(m_scene->links);
    }

    void cleanup()
    {
        // end() must succeed for every test, which requires the scene to wind down without fault.
        QVERIFY(m_scene->end());
        // Every answer a test queued must have been consumed by a dialog; a queued answer that is
        // never used means the expected box never appeared.
        QCOMPARE(m_scene->dialogs.pendingAnswers(), 0);
        m_scene.reset();
    }

    void layoutTableFitsTheWindow()
    {
        ZDzs window;
        // Checks the window without showing it; a plain constructed instance is enough to read its
        // layout.
        QVERIFY(LayoutTable::appliedTo(&window));
        QCOMPARE(LayoutTable::problemsOf(&window), QStringList());
    }

    // Every text shows whole in the fonts installed here, as opened and
    // after a deal of names of four characters.
    void textsShowWhole_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::newRow("as designed") << QStringList();
        QTest::newRow("dealt") << QStringList{"欧阳晓明", "司马长风", "上官飞燕",
                                              "慕容秋水", "独孤一鹤", "西门吹雪"};
    }

    void textsShowWhole()
    {
        QFETCH(QStringList, names);
        ZDzs* window = open();
        // The empty row checks the texts as designed, and the other row checks them after
        // four-character names fill the result lines.
        if (!names.isEmpty()) {
            fill(window, names);
            window->Command2->click();
            QVERIFY(inDealtState(window));
        }
        QVERIFY(TextFit::showsTextsWhole(window));
    }

    void design()
    {
        ZDzs window;
        QCOMPARE(window.caption(), QStringLiteral("组队助手 - KVT2012"));
        QCOMPARE(window.borderStyle(), Form::BorderStyle::FixedSingle);
        // 60 twips taller than designed (4575): the strip at the foot takes a
        // line of the window font.
        QCOMPARE(window.size(), QSize(281, 309));
        QCOMPARE(window.backColor(), Colors::rgb(204, 232, 207));
        QCOMPARE(window.Frame2->caption(), QStringLiteral("设置队员名称"));
        QCOMPARE(window.Frame3->caption(), QStringLiteral("组队结果显示"));
        QVERIFY(!window.Frame1->border());
        QCOMPARE(window.Frame1->backColor(), Colors::rgb(108, 193, 255));

        const Label* placeLabels[] = {window.Label1, window.Label2, window.Label3,
                                      window.Label4, window.Label5, window.Label6};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(placeLabels[i]->caption(), QStringLiteral("队员") + QString::number(i + 1));
            QCOMPARE(placeLabels[i]->foreColor(), Colors::rgb(0, 64, 0));
            QCOMPARE(placeLabels[i]->fontSize(), 10.5);
            QVERIFY(placeLabels[i]->fontBold());
            const TextBox* box = window.NameBoxes[static_cast<size_t>(i)];
            QCOMPARE(box->objectName(), QStringLiteral("Text") + QString::number(i + 1));
            // Typing is capped at eight characters; nameBoxesTakeEightCharactersOnOneLine
            // exercises that cap through each input route.
            QCOMPARE(box->maxLength(), 8);
            QVERIFY(box->alignment() & Qt::AlignHCenter);
            QCOMPARE(box->backColor(), Colors::rgb(204, 232, 207));
            QCOMPARE(box->text(), QString());
        }
        QCOMPARE(window.Label7->caption(), QStringLiteral("队伍一（主）"));
        QCOMPARE(window.Label7->foreColor(), Colors::rgb(64, 0, 0));
        QCOMPARE(window.Label8->caption(), QStringLiteral("队伍二（客）"));
        QCOMPARE(window.Label8->foreColor(), Colors::rgb(0, 0, 64));
        QCOMPARE(window.duiwu1->foreColor(), Colors::rgb(255, 0, 0));
        QCOMPARE(window.duiwu2->foreColor(), Colors::rgb(0, 0, 255));
        for (const Label* line : {window.duiwu1, window.duiwu2}) {
            QCOMPARE(line->caption(), QString());
            QVERIFY(line->fontUnderline());
        }
        QCOMPARE(window.Command1->caption(), QStringLiteral("重  设"));
        QVERIFY(!window.Command1->isEnabled());
        QCOMPARE(window.Command2->caption(), QStringLiteral("组  队"));
        QVERIFY(window.Command2->isEnabled());
        QVERIFY(window.Command3->toolTip().startsWith(QStringLiteral("加入澜庭社超级群")));
        // Being strictly longer than its prefix shows the tooltip carries more text after that
        // prefix.
        QVERIFY(window.Command3->toolTip().size() > QStringLiteral("加入澜庭社超级群").size());
        QVERIFY(!window.Command3->icon().isNull());
        QVERIFY(window.Ztt->caption().startsWith(QStringLiteral("澜庭社")));
        // The community line ends with three blanks followed by the forum address constant, so
        // changing that constant changes the expected caption.
        QVERIFY(window.Ztt->caption().endsWith(QStringLiteral("   ") +
                                               QLatin1String(Addresses::ForumHomeAddress)));
        QCOMPARE(window.Ztt->foreColor(), Colors::rgb(192, 192, 192));
        QCOMPARE(window.Ztt->backColor(), Colors::rgb(0, 64, 64));
    }

    // The two frames' captions sit on the window's colour, as every frame
    // caption of the programs does: read in the caption's gap of the border,
    // beside its text, on the border's row and on the caption's top row.
    void frameCaptionsSitOnTheWindowsColour()
    {
        ZDzs* window = open();
        const QImage image = window->grab().toImage();
        for (const Frame* frame : {window->Frame2, window->Frame3}) {
            // The caption rectangle is relative to its frame, so it is moved by the frame's
            // position to match the coordinates of the grabbed window image.
            const QRect caption = frame->captionRect().translated(frame->pos());
            QVERIFY(!caption.isEmpty());
            // The border runs through the middle of the caption's text line: the frame's top plus
            // half the font height.
            const int line = frame->pos().y() + QFontMetrics(frame->font()).height() / 2;
            // Both ends of the caption gap are sampled, once on the border row and once on the
            // caption's top row; any pixel of another colour fails with the frame name, the point
            // and the colour found.
            for (const QPoint& gap :
                 {QPoint(caption.left(), line), QPoint(caption.right(), line),
                  QPoint(caption.left(), caption.top()), QPoint(caption.right(), caption.top())})
                QVERIFY2(image.pixelColor(gap) == Colors::rgb(204, 232, 207),
                         qPrintable(QStringLiteral("%1 at %2,%3: %4")
                                        .arg(frame->objectName())
                                        .arg(gap.x())
                                        .arg(gap.y())
                                        .arg(image.pixelColor(gap).name())));
        }
    }

    void tabOrder()
    {
        ZDzs* window = open();
        QVERIFY(window);
        // "重  设" is disabled in the input state; enabled here so that the
        // whole chain shows.
        window->Command1->setEnabled(true);
        // Starting from Text1, eight Tab presses visit nine controls; a disabled Command1 would be
        // skipped and the list would come out one short.
        window->Text1->setFocus();
        QStringList order{window->focusWidget()->objectName()};
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
            order << window->focusWidget()->objectName();
        }
        QCOMPARE(order, (QStringList{"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Command2",
                                     "Command1", "Command3"}));
    }

    // No section wzt: empty boxes, two result lines of two blanks each.
    void firstOpening()
    {
        ZDzs* window = open();
        QVERIFY(window);
        // The main window is minimized while this tool is open and restored when it closes.
        QVERIFY(m_scene->main->windowState() & Qt::WindowMinimized);
        for (const TextBox* box : window->NameBoxes)
            QCOMPARE(box->text(), QString());
        // Each result line shows its stored value between one leading and one trailing blank, so
        // an empty value appears as two blanks.
        QCOMPARE(window->duiwu1->caption(), QStringLiteral("  "));
        QCOMPARE(window->duiwu2->caption(), QStringLiteral("  "));
        QVERIFY(inInputState(window));
        // Positions are compared in twips so that rounding to pixels cannot hide a line placed off
        // its label's right edge.
        QCOMPARE(Twips::left(window->duiwu1), Twips::left(window->Label7) + Twips::width(window->Label7));
        QCOMPARE(Twips::left(window->duiwu2), Twips::left(window->Label8) + Twips::width(window->Label8));
        // Opening alone creates no file; only closing writes one.
        QVERIFY(!m_scene->env.folder().exists(Settings));

        QVERIFY(window->close());
        QVERIFY(!(m_scene->main->windowState() & Qt::WindowMinimized));
        // The profile layer writes values without their end blanks.
        QCOMPARE(settingsFile(),
                 GbkFile::lines({"[wzt]", "dy1=", "dy2=", "dy3=", "dy4=", "dy5=", "dy6=", "dw1=", "dw2="}));
    }

    // Fixed numbers through the deal's seam: the lines and the lock.
    void deal_data()
    {
        QTest::addColumn<QList<double>>("numbers");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("guest");
        // The largest double below one tests the top of the range, where six times the number
        // stays just under 6.
        const double justBelowOne = std::nextafter(1.0, 0.0);
        // The expected lines agree with each number picking place floor(6 × n) + 1, with the first
        // three draws for home: 0.34 gives 3, 0.0 gives 1, 0.7 gives 5, just below one gives 6,
        // 0.2 gives 2 and 0.5 gives 4.
        QTest::newRow("no redraw") << QList<double>{0.34, 0.0, 0.7, justBelowOne, 0.2, 0.5}
                                   << " 队员3、队员1、队员5 "
                                   << " 队员6、队员2、队员4 ";
        // With a place already taken the next number is used: the three 0.0 draws give 1 once, the
        // two numbers just below one give 6 once, then 0.5 gives 4, 0.17 gives 2, 0.5 repeats 4,
        // 0.34 gives 3 and 0.67 gives 5.
        QTest::newRow("redraws until new")
            << QList<double>{0.0, 0.0, 0.0, justBelowOne, justBelowOne, 0.0, 0.5, 0.17, 0.5, 0.34, 0.67}
            << " 队员1、队员6、队员4 "
            << " 队员2、队员3、队员5 ";
        // Both ends of the range come twice: just below one gives 6 and 0.0 gives 1, their repeats
        // are drawn again, then 0.8, 0.6, 0.4 and 0.2 give 5, 4, 3 and 2.
        QTest::newRow("boundaries") << QList<double>{justBelowOne, 0.0, justBelowOne, 0.0, 0.8, 0.6, 0.4, 0.2}
                                    << " 队员6、队员1、队员5 "
                                    << " 队员4、队员3、队员2 ";
    }
    void deal()
    {
        QFETCH(QList<double>, numbers);
        QFETCH(QString, home);
        QFETCH(QString, guest);
        ZDzs* window = open();
        bool overrun = false;
        // An overrun means the deal drew more numbers than the row expects, for example by drawing
        // again when no place was repeated.
        window->DealDraw = fixed(numbers, &overrun);
        fill(window, {"张三", "李四", "王五", "赵六", "孙七", "周八"});
        window->Command2->setFocus();
        // Space on the focused button deals just as a click does, so the keyboard path is covered
        // here.
        QTest::keyClick(window->Command2, Qt::Key_Space);
        QVERIFY(!overrun);
        QCOMPARE(window->duiwu1->caption(), home);
        QCOMPARE(window->duiwu2->caption(), guest);
        QVERIFY(inDealtState(window));
        // After a deal, focus moves to the reset button.
        QVERIFY(window->Command1->hasFocus());
        QVERIFY(m_scene->dialogs.boxes().isEmpty());
        // The result lines sit after their team labels, sized to their text
        // with room below for the underline.
        for (const Label* line : {window->duiwu1, window->duiwu2}) {
            QCOMPARE(line->width(), line->sizeHint().width());
            const QFontMetrics fm(line->font());
            // The label must extend below the baseline far enough to hold the underline, whose
            // offset and thickness come from the font.
            QVERIFY(line->height() > fm.ascent() + fm.underlinePos() + fm.lineWidth());
            // The result line must end inside Frame3; a long line would otherwise run past the
            // frame's edge.
            QVERIFY(line->geometry().right() < window->Frame3->width());
        }
    }

    // A box left empty refuses the deal; blanks are a name.
    void refusal_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("refused");
        QTest::newRow("first empty") << QStringList{"", "b", "c", "d", "e", "f"} << true;
        QTest::newRow("last empty") << QStringList{"a", "b", "c", "d", "e", ""} << true;
        QTest::newRow("all empty") << QStringList{"", "", "", "", "", ""} << true;
        QTest::newRow("a name of blanks") << QStringList{"a", "b", " ", "d", "e", "f"} << false;
        QTest::newRow("all blanks") << QStringList{" ", "  ", "   ", " ", " ", " "} << false;
        // Equal names still deal, because names are not checked against each other.
        QTest::newRow("equal names") << QStringList{"小岳", "小岳", "小岳", "小岳", "小岳", "小岳"} << false;
    }
    void refusal()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, refused);
        // Known lines are stored first, so a refused deal can be shown to leave them exactly as
        // they were.
        QVERIFY(m_scene->env.folder().writeGbk(
            Settings, {"[wzt]", "dw1=队员1、队员2、队员3", "dw2=队员4、队员5、队员6"}));
        ZDzs* window = open();
        fill(window, names);
        // The answer is queued only for refused rows; queuing one otherwise would leave it pending
        // and fail cleanup().
        if (refused)
            m_scene->dialogs.answerMessage(MsgResult::Ok);
        Pointer::click(window->Command2);
        if (refused) {
            QCOMPARE(m_scene->dialogs.boxes().size(), 1);
            const DialogRecorder::Box& box = m_scene->dialogs.boxes().constFirst();
            QCOMPARE(box.text, Refusal);
            QCOMPARE(box.title, QStringLiteral("提示！"));
            QCOMPARE(box.style.icon, MsgIcon::Exclamation);
            QCOMPARE(box.style.buttons, MsgButtons::Ok);
            // The refused deal shows the stored lines with their display blanks, which means it
            // changed neither line.
            QCOMPARE(window->duiwu1->caption(), QStringLiteral(" 队员1、队员2、队员3 "));
            QCOMPARE(window->duiwu2->caption(), QStringLiteral(" 队员4、队员5、队员6 "));
            QVERIFY(inInputState(window));
        } else {
            QVERIFY(m_scene->dialogs.boxes().isEmpty());
            QVERIFY(inDealtState(window));
            // Whatever the generator drew, the two lines together must hold each place exactly
            // once.
            QList<int> all = placesOf(window->duiwu1->caption()) + placesOf(window->duiwu2->caption());
            std::sort(all.begin(), all.end());
            QCOMPARE(all, (QList<int>{1, 2, 3, 4, 5, 6}));
        }
    }

    // The program's own generator (the fake environment's, seeded): every
    // deal through the window is an order of the six places.
    void realGeneratorDealsPermutations()
    {
        ZDzs* window = open();
        fill(window, {"a", "b", "c", "d", "e", "f"});
        QSet<QString> seen;
        // Reset after each deal brings back the input state, where the deal button is enabled for
        // the next round.
        for (int run = 0; run < 300; ++run) {
            window->Command2->click();
            const QString home = window->duiwu1->caption();
            QList<int> all = placesOf(home) + placesOf(window->duiwu2->caption());
            std::sort(all.begin(), all.end());
            QVERIFY2(all == (QList<int>{1, 2, 3, 4, 5, 6}),
                     qPrintable(home + u'|' + window->duiwu2->caption()));
            // Home lines are ordered triples of distinct places: 6 × 5 × 4 = 120 possible values.
            seen.insert(home);
            window->Command1->click();
        }
        // 120 possible home lines: a generator stuck on few of them would show here.
        QVERIFY(seen.size() > 60);
    }

    void resetKeepsNamesAndResult()
    {
        ZDzs* window = open();
        bool overrun = false;
        // 0.5, 0.0, 0.9, 0.2, 0.4 and 0.7 give places 4, 1, 6, 2, 3 and 5 in turn, hence the lines
        // checked below.
        window->DealDraw = fixed({0.5, 0.0, 0.9, 0.2, 0.4, 0.7}, &overrun);
        const QStringList names{"张三", "李四", "王五", "赵六", "孙七", "周八"};
        fill(window, names);
        Pointer::click(window->Command2);
        QVERIFY(inDealtState(window));
        Pointer::click(window->Command1);
        QVERIFY(inInputState(window));
        // Reset returns focus to the first name box and keeps both the names and the last result.
        QVERIFY(window->Text1->hasFocus());
        for (int i = 0; i < 6; ++i)
            QCOMPARE(window->NameBoxes[static_cast<size_t>(i)]->text(), names.at(i));
        QCOMPARE(window->duiwu1->caption(), QStringLiteral(" 队员4、队员1、队员6 "));
        QCOMPARE(window->duiwu2->caption(), QStringLiteral(" 队员2、队员3、队员5 "));
    }

    // Closing after a deal and opening again: the same names and lines, the
    // input state; the file comes back byte for byte from a second cycle.
    void reopenAfterADeal()
    {
        ZDzs* window = open();
        bool overrun = false;
        window->DealDraw = fixed({0.5, 0.0, 0.9, 0.2, 0.4, 0.7}, &overrun);
        // The last name is eight characters long, the most a box takes, and it must come back
        // whole.
        fill(window, {"张三", "李四", "王五", "赵六", "孙七", "周八八八八八八八"});
        window->Command2->click();
        QVERIFY(window->close());
        const QByteArray written = settingsFile();
        QCOMPARE(written, GbkFile::lines({"[wzt]", "dy1=张三", "dy2=李四", "dy3=王五", "dy4=赵六", "dy5=孙七",
                                          "dy6=周八八八八八八八", "dw1=队员4、队员1、队员6",
                                          "dw2=队员2、队员3、队员5"}));
        // A closed window is deleted later; flushing those deferred deletions lets the next open()
        // load a fresh window instead of meeting the old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        window = open();
        QVERIFY(window);
        QVERIFY(inInputState(window));
        QCOMPARE(window->Text1->text(), QStringLiteral("张三"));
        QCOMPARE(window->Text2->text(), QStringLiteral("李四"));
        QCOMPARE(window->Text6->text(), QStringLiteral("周八八八八八八八"));
        QCOMPARE(window->duiwu1->caption(), QStringLiteral(" 队员4、队员1、队员6 "));
        QCOMPARE(window->duiwu2->caption(), QStringLiteral(" 队员2、队员3、队员5 "));
        QVERIFY(window->close());
        // Reading and writing the file again reproduces the same bytes, so nothing drifts between
        // cycles.
        QCOMPARE(settingsFile(), written);
    }

    // A name of blanks is a name for the deal, but the file keeps no blanks
    // at the ends of a value: it comes back empty.
    void nameOfBlanksComesBackEmpty()
    {
        ZDzs* window = open();
        // A name of only blanks counts as a name for the deal, and is stored trimmed to nothing.
        fill(window, {"a", "   ", "c", "d", "e", "f"});
        window->Command2->click();
        QVERIFY(inDealtState(window));
        QVERIFY(window->close());
        // The result lines are compared trimmed because the captions carry display blanks that the
        // file does not keep.
        QCOMPARE(settingsFile(), GbkFile::lines({"[wzt]", "dy1=a", "dy2=", "dy3=c", "dy4=d", "dy5=e", "dy6=f",
                                                 "dw1=" + window->duiwu1->caption().trimmed(),
                                                 "dw2=" + window->duiwu2->caption().trimmed()}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window = open();
        QCOMPARE(window->Text2->text(), QString());
    }

    // A file written elsewhere: values read trimmed, longer names shown whole;
    // closing writes the same values, so no line of the file changes.
    void storedFileRoundTrip()
    {
        // The kvt section must survive untouched; padded values and a nine-character name, one
        // above the typing cap, test trimming on read and loading a long name whole.
        const QStringList stored{"[kvt]",
                                 "fver=2.5",
                                 "[wzt]",
                                 "dy1=  阿强  ",
                                 "dy2=小岳",
                                 "dy3=安珀",
                                 "dy4=阿杰",
                                 "dy5=大熊",
                                 "dy6=名字很长的一个队员",
                                 "dw1=   队员2、队员4、队员6",
                                 "dw2=队员1、队员3、队员5   "};
        QVERIFY(m_scene->env.folder().writeGbk(Settings, stored));
        ZDzs* window = open();
        QCOMPARE(window->Text1->text(), QStringLiteral("阿强"));
        QCOMPARE(window->Text6->text(), QStringLiteral("名字很长的一个队员"));
        QCOMPARE(window->duiwu1->caption(), QStringLiteral(" 队员2、队员4、队员6 "));
        QCOMPARE(window->duiwu2->caption(), QStringLiteral(" 队员1、队员3、队员5 "));
        QVERIFY(window->close());
        // The file is byte for byte what was stored, padding included: each trimmed value written
        // back equals the value that was read, so no line is rewritten.
        QCOMPARE(settingsFile(), GbkFile::lines(stored));
    }

    // Closing stores the six names and the two lines with one replacement of
    // the file: a program ended at any step of it leaves the old set or the
    // new one. A line the file cannot hold is left out alone, as the
    // comparison grid leaves out a cell: its key keeps what the file held,
    // the rest is stored in the same replacement.
    void closingIsOneReplacement_data()
    {
        QTest::addColumn<QByteArray>("opened");
        QTest::addColumn<QByteArray>("replacedMeanwhile"); // by another program; empty: none
        QTest::addColumn<bool>("dealt");
        QTest::addColumn<QStringList>("closed");
        // Keys that already exist are updated where they stand, and missing keys are appended
        // after them in dy1..dy6, dw1, dw2 order skipping those present: dy2 to dy6, then dw2.
        QTest::newRow("names and lines changed, another section kept")
            << GbkFile::lines({"[kvt]", "fver=2.5", "[wzt]", "dy1=旧", "dw1=队员1、队员2、队员3"})
            << QByteArray() << true
            << QStringList{"[kvt]", "fver=2.5", "[wzt]", "dy1=a", "dw1=队员4、队员1、队员6", "dy2=b",
                           "dy3=c", "dy4=d",    "dy5=e", "dy6=f", "dw2=队员2、队员3、队员5"};
        // The line came from a file in UTF-8, which another program saved in
        // GBK while the window was open: GBK lacks its character.
        QTest::newRow("a line the file cannot hold")
            << QStringLiteral("\uFEFF[wzt]\r\ndw1=队员😀\r\n").toUtf8()
            << GbkFile::lines({"[wzt]", "dw1=队员1、队员2、队员3"}) << false
            << QStringList{
                   "[wzt]", "dw1=队员1、队员2、队员3", "dy1=a", "dy2=b", "dy3=c", "dy4=d", "dy5=e", "dy6=f",
                   "dw2="};
    }
    void closingIsOneReplacement()
    {
        QFETCH(QByteArray, opened);
        QFETCH(QByteArray, replacedMeanwhile);
        QFETCH(bool, dealt);
        QFETCH(QStringList, closed);
        // Raw bytes are written, so the row can open a UTF-8 file with a byte-order mark as easily
        // as a GBK one.
        QVERIFY(m_scene->env.folder().writeBytes(Settings, opened));
        ZDzs* window = open();
        QVERIFY(window);
        bool overrun = false;
        window->DealDraw = fixed({0.5, 0.0, 0.9, 0.2, 0.4, 0.7}, &overrun);
        fill(window, {"a", "b", "c", "d", "e", "f"});
        if (dealt)
            window->Command2->click();
        else
            QCOMPARE(window->duiwu1->caption(), QStringLiteral(" 队员😀 "));
        // Another program's rewrite happens while the window is open, so closing has to merge into
        // a file that changed since opening.
        if (!replacedMeanwhile.isEmpty())
            QVERIFY(m_scene->env.folder().writeBytes(Settings, replacedMeanwhile));
        // The baseline is taken after any outside rewrite, so the watch compares the close with
        // the file as it stood just before closing.
        const QByteArray before = settingsFile();

        ReplacementWatch watch(m_scene->env.folder().filePath(Settings));
        QVERIFY(window->close());
        // Exactly one replacement, and the states seen must equal just the old bytes and then the
        // new ones, with nothing partial in between.
        QCOMPARE(watch.replacements(), 1UL);
        QCOMPARE(settingsFile(), GbkFile::lines(closed));
        QCOMPARE(watch.seen(), ReplacementWatch::oneReplacement(before, settingsFile()));
        // The undealt row draws nothing, so the flag stays false there too.
        QVERIFY(!overrun);
    }

    // What the user brings into a name box: eight characters at most, no line break.
    void nameBoxesTakeEightCharactersOnOneLine_data()
    {
        QTest::addColumn<InputRoute>("route");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("after");
        for (InputRoute route :
             {InputRoute::CtrlV, InputRoute::ContextMenu, InputRoute::Drop, InputRoute::InputMethod}) {
            const char* way = InputRoutes::name(route);
            QTest::addRow("%s, two lines", way) << route << "张三\r\n李四"
                                                << "张三李四";
            QTest::addRow("%s, too long", way) << route << "一二三四五六七八九十"
                                               << "一二三四五六七八";
        }
    }
    void nameBoxesTakeEightCharactersOnOneLine()
    {
        QFETCH(InputRoute, route);
        QFETCH(QString, offered);
        QFETCH(QString, after);
        ZDzs* window = open();
        // For a drop, focus is left on Text2, so the drop into Text1 works without Text1 holding
        // focus.
        if (route == InputRoute::Drop)
            window->Text2->setFocus();
        else
            window->Text1->setFocus();
        QVERIFY(InputRoutes::bring(route, window->Text1, offered));
        QCOMPARE(window->Text1->text(), after);
    }

    void links_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("address");
        QTest::newRow("立即加入") << "Command3"
                                  << "http://127.0.0.1:9/thread-198-1-1.html";
        QTest::newRow("community line") << "Ztt"
                                        << "http://127.0.0.1:9/";
    }
    void links()
    {
        QFETCH(QString, control);
        QFETCH(QString, address);
        // The forum root is replaced for this test, so the expected addresses are built from it.
        m_scene->links.Roots.forum = QStringLiteral("http://127.0.0.1:9/");
        ZDzs* window = open();
        Pointer::click(window->findChild<QWidget*>(control));
        // Each click adds exactly one address to the scene's record, and none is opened directly
        // through the environment.
        QCOMPARE(m_scene->opened, QStringList{address});
        QVERIFY(m_scene->env.openedUrls().isEmpty());
        // The links change nothing of the window.
        QVERIFY(inInputState(window));
    }

    void settingsFileUnusable()
    {
        // A folder with the settings file's name makes the file impossible to read or replace.
        QVERIFY(QDir(m_scene->env.folder().path()).mkdir(Settings));
        ZDzs* window = open();
        QVERIFY(window);
        QCOMPARE(window->duiwu1->caption(), QStringLiteral("  "));
        fill(window, {"a", "b", "c", "d", "e", "f"});
        window->Command2->click();
        QVERIFY(window->close());
        // Even with the file unusable, closing succeeds, unloads the window and restores the main
        // window, and the folder is left as it was.
        QCOMPARE(ZDzs::loadedInstance(), nullptr);
        QVERIFY(!(m_scene->main->windowState() & Qt::WindowMinimized));
        QVERIFY(QFileInfo(m_scene->env.folder().filePath(Settings)).isDir());
    }
};

// Provides main() for this test class, which moc processes through the included generated file.
QTEST_MAIN(TestZDzs)
#include "tst_zdzs.moc"
