#include "forms/Dialogs.h"
#include "forms/FormStyle.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/OptionButton.h"
#include "forms/TextBox.h"
#include "platform/Environment.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/FakeEnvironment.h"
#include "tests/support/Files.h"
#include "tests/support/GbkFile.h"
#include "tests/support/Pointer.h"
#include "tests/support/TextFit.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#if defined(__SANITIZE_ADDRESS__)
// GCC tells of AddressSanitizer by __SANITIZE_ADDRESS__, Clang only through __has_feature; either
// way the leak interface can then be called.
#define KVT_LEAK_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KVT_LEAK_CHECKS 1
#endif
#endif
#ifdef KVT_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// LeakSanitizer ignores what is allocated while one of these lives.
class LeakCheckPause {
public:
    LeakCheckPause()
    {
#ifdef KVT_LEAK_CHECKS
        __lsan_disable();
#endif
    }
    ~LeakCheckPause()
    {
#ifdef KVT_LEAK_CHECKS
        __lsan_enable();
#endif
    }
    // Not copyable, so each pause makes exactly one disable call and one enable call.
    LeakCheckPause(const LeakCheckPause&) = delete;
    LeakCheckPause& operator=(const LeakCheckPause&) = delete;
};

} // namespace

// The helpers window tests stand on.
class TestSupport : public QObject {
    Q_OBJECT
private slots:
    void recorderAnswersInOrderAndRecords();
    void recorderCountsBeeps();
    void recorderFailsABoxWithoutAnswer_data();
    void recorderFailsABoxWithoutAnswer();
    void recorderUninstallsItself();
    void fakeEnvironment();
    void fakeRandomRepeats();
    void gbkLines();
    void gbkRoundTrip();
    void programFolderFiles();
    void wholeFiles();
    void textFitFindsWhatIsCut_data();
    void textFitFindsWhatIsCut();
};

// Answers are queued by kind and taken in order: the message takes Cancel, the first input the
// name and the second none, standing for a cancelled input box; every box is recorded with its
// text, title and style, and none of the three answers is left over.
void TestSupport::recorderAnswersInOrderAndRecords()
{
    DialogRecorder dialogs;
    dialogs.answerMessage(MsgResult::Cancel);
    dialogs.answerInput(QStringLiteral("张三"));
    dialogs.answerInput(std::nullopt);
    const MsgStyle confirm{MsgButtons::OkCancel, MsgIcon::Exclamation, 2};

    QCOMPARE(Dialogs::current().message(QStringLiteral("将要删除角色“张三”的数据，是否继续？"), confirm,
                                        QStringLiteral("谨慎操作！")),
             MsgResult::Cancel);
    QCOMPARE(
        Dialogs::current().input(QStringLiteral("名称："), QStringLiteral("注意！"), QStringLiteral("旧")),
        std::optional<QString>(QStringLiteral("张三")));
    QCOMPARE(Dialogs::current().input(QStringLiteral("名称："), QStringLiteral("注意！"), QString()),
             std::optional<QString>());

    QCOMPARE(dialogs.boxes().size(), 3);
    const DialogRecorder::Box& first = dialogs.boxes().at(0);
    QCOMPARE(first.kind, DialogRecorder::Kind::Message);
    QCOMPARE(first.text, QStringLiteral("将要删除角色“张三”的数据，是否继续？"));
    QCOMPARE(first.title, QStringLiteral("谨慎操作！"));
    QCOMPARE(first.style.buttons, MsgButtons::OkCancel);
    QCOMPARE(first.style.icon, MsgIcon::Exclamation);
    QCOMPARE(first.style.defaultButton, 2);
    QCOMPARE(dialogs.boxes().at(1).kind, DialogRecorder::Kind::Input);
    QCOMPARE(dialogs.boxes().at(1).defaultText, QStringLiteral("旧"));
    QCOMPARE(dialogs.pendingAnswers(), 0);
}

// Beeps are counted apart from boxes: two beeps leave the box list empty.
void TestSupport::recorderCountsBeeps()
{
    DialogRecorder dialogs;
    Dialogs::current().beep();
    Dialogs::current().beep();
    QCOMPARE(dialogs.beeps(), 2);
    QVERIFY(dialogs.boxes().isEmpty());
}

// Each row raises a box the recorder holds no answer for: nothing queued, an answer of the wrong
// kind (an input answer does not answer a message), or a box raised inside a click handler, where
// the exception has to get out through Qt's event delivery.
void TestSupport::recorderFailsABoxWithoutAnswer_data()
{
    QTest::addColumn<QString>("queued");
    QTest::addColumn<bool>("fromAHandler");
    QTest::newRow("nothing queued") << QString() << false;
    QTest::newRow("input answer queued for a message") << QStringLiteral("input") << false;
    QTest::newRow("a box from a click handler") << QString() << true;
}

void TestSupport::recorderFailsABoxWithoutAnswer()
{
    QFETCH(QString, queued);
    QFETCH(bool, fromAHandler);
    DialogRecorder dialogs;
    if (!queued.isEmpty())
        dialogs.answerInput(QStringLiteral("x"));
    Label link;
    link.resize(60, 20);
    connect(&link, &Control::Click, &link,
            [] { Dialogs::current().message(QStringLiteral("保存完毕！"), {}, QStringLiteral("提示！")); });
    // The label must be shown and exposed before the pointer can click it.
    if (fromAHandler) {
        link.show();
        QVERIFY(QTest::qWaitForWindowExposed(&link));
    }

    // The empty data tag marks every row: the failure the recorder reports counts as expected and,
    // with Continue, the test goes on to check the exception and the recorded box.
    QEXPECT_FAIL("", "the recorder fails the test on an unexpected box", Continue);
    bool thrown = false;
    try {
        if (fromAHandler) {
            // The exception leaves Qt's event delivery without running its
            // clean-up, so the mouse events Qt holds on its stack are lost:
            // a loss this row causes on purpose, not one of Qt's or the kit's.
            LeakCheckPause pause;
            Pointer::click(&link);
        } else
            Dialogs::current().message(QStringLiteral("保存完毕！"), {}, QStringLiteral("提示！"));
    } catch (const DialogRecorder::UnexpectedDialog& e) {
        thrown = true;
        // The exception's text carries the box's text, so a failing test tells which box came
        // unasked.
        QVERIFY(QString::fromStdString(e.what()).contains(QStringLiteral("保存完毕！")));
    }
    QVERIFY(thrown);
    // The unanswered box is still recorded, once in each row.
    QCOMPARE(dialogs.boxes().size(), 1);
}

// While a recorder lives, Dialogs::current() is the recorder; once it is destroyed, current() is
// the dialogs in place before it.
void TestSupport::recorderUninstallsItself()
{
    Dialogs* real = &Dialogs::current();
    {
        DialogRecorder dialogs;
        QCOMPARE(&Dialogs::current(), static_cast<Dialogs*>(&dialogs));
    }
    QCOMPARE(&Dialogs::current(), real);
}

// Besides standing in for Environment::current() while it lives, the fake gives a real folder
// without a trailing slash as the program folder and a settable date, and records every program
// start and opened address along with answering its set result: two starts, the second set to
// fail, still make two records.
void TestSupport::fakeEnvironment()
{
    Environment* real = &Environment::current();
    {
        FakeEnvironment env(QDate(2012, 5, 20));
        Environment& current = Environment::current();
        QCOMPARE(&current, static_cast<Environment*>(&env));
        QVERIFY(QFileInfo(current.programFolder()).isDir());
        QVERIFY(!current.programFolder().endsWith(QLatin1Char('/')));
        QCOMPARE(current.today(), QDate(2012, 5, 20));
        env.setToday(QDate(2013, 1, 2));
        QCOMPARE(current.today(), QDate(2013, 1, 2));

        const QString kvtdata = env.folder().filePath(QStringLiteral("KVTdata"));
        QVERIFY(current.startProgram(kvtdata, {}));
        env.setStartProgramResult(false);
        QVERIFY(!current.startProgram(env.folder().filePath(QStringLiteral("KVTping.bat")),
                                      {QStringLiteral("-n")}));
        QCOMPARE(env.startedPrograms().size(), 2);
        QCOMPARE(env.startedPrograms().at(0).path, kvtdata);
        QCOMPARE(env.startedPrograms().at(1).arguments, QStringList{QStringLiteral("-n")});

        QVERIFY(current.openUrl(QUrl(QStringLiteral("http://bbs.example/thread-150-1-1.html"))));
        env.setOpenUrlResult(false);
        QVERIFY(!current.openUrl(QUrl(QStringLiteral("http://bbs.example/"))));
        QCOMPARE(env.openedUrls().size(), 2);
    }
    QCOMPARE(&Environment::current(), real);
}

// Two fakes made with the same seed (7) give the same sequence of random numbers, so a test that
// draws at random repeats exactly.
void TestSupport::fakeRandomRepeats()
{
    QList<double> first;
    {
        FakeEnvironment env(QDate(2012, 1, 1), 7);
        for (int i = 0; i < 5; ++i)
            first << Environment::current().random().generateDouble();
    }
    FakeEnvironment env(QDate(2012, 1, 1), 7);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(Environment::current().random().generateDouble(), first.at(i));
}

// GbkFile::lines ends every line, the last one too, with CR LF, and an empty list gives no bytes
// at all; fixture takes text that already has its line ends and keeps them as they stand.
void TestSupport::gbkLines()
{
    QCOMPARE(GbkFile::lines({QStringLiteral("[数据信息]"), QStringLiteral("a=1")}),
             QByteArray("[\xCA\xFD\xBE\xDD\xD0\xC5\xCF\xA2]\r\na=1\r\n"));
    QCOMPARE(GbkFile::encode(QStringLiteral("霄溟")), QByteArray("\xCF\xF6\xE4\xE9"));
    QCOMPARE(GbkFile::lines({}), QByteArray());
    QCOMPARE(GbkFile::fixture("[小岳]\r\n"), QByteArray("[\xD0\xA1\xD4\xC0]\r\n"));
}

// Symbols beside the Chinese text (stars, curly quotes, the ellipsis, a bracketed numeral) must
// come back unchanged from encode and decode.
void TestSupport::gbkRoundTrip()
{
    const QString text = QStringLiteral("★☆☆☆☆ “砚澄” ……㈠");
    QCOMPARE(GbkFile::decode(GbkFile::encode(text)), text);
}

// The folder writes files as GBK lines or as raw bytes, the writes making missing subfolders
// (KVTimages, sub) on the way; it reads a missing file as empty bytes and is deleted with
// everything in it once it goes out of scope.
void TestSupport::programFolderFiles()
{
    QString path;
    {
        ProgramFolder folder;
        path = folder.path();
        QVERIFY(folder.writeGbk(QStringLiteral("KVTdata.dat"),
                                {QStringLiteral("[所有角色]"), QStringLiteral("角色0=普通角色")}));
        QCOMPARE(folder.readBytes(QStringLiteral("KVTdata.dat")),
                 GbkFile::lines({QStringLiteral("[所有角色]"), QStringLiteral("角色0=普通角色")}));
        QVERIFY(folder.writeBytes(QStringLiteral("KVTimages/普通角色.jpg"), "x"));
        QVERIFY(folder.exists(QStringLiteral("KVTimages/普通角色.jpg")));
        QCOMPARE(folder.readBytes(QStringLiteral("missing.ini")), QByteArray());
        QVERIFY(
            GbkFile::write(folder.filePath(QStringLiteral("sub/KVTconfig.ini")), {QStringLiteral("[kvt]")}));
        QCOMPARE(folder.readBytes(QStringLiteral("sub/KVTconfig.ini")), QByteArray("[kvt]\r\n"));
    }
    QVERIFY(!QDir(path).exists());
}

// Files::contents marks a missing file with the text <missing> rather than empty bytes, so an
// empty file and a missing one differ; its modified time reads as zero seconds until the file is
// written.
void TestSupport::wholeFiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KVTdata.dat"));
    QCOMPARE(Files::contents(path), QByteArray("<missing>"));
    QCOMPARE(Files::modified(path).tv_sec, time_t(0));
    Files::put(path, QByteArray("[a]\r\nb=1\r\n"));
    QCOMPARE(Files::contents(path), QByteArray("[a]\r\nb=1\r\n"));
    QVERIFY(Files::modified(path).tv_sec > 0);
}

QTEST_MAIN(TestSupport)
// The check finds a text cut by its own control or by a container, and
// passes one that shows whole: sizes from the window font's own line, and a
// label's height from the lowest row its glyphs reach (digits reach less far
// than a line of the font leaves room for).
void TestSupport::textFitFindsWhatIsCut_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("cut"); // the control named, empty: nothing cut
    QTest::newRow("label a line high") << "label"
                                       << "";
    QTest::newRow("label a pixel short of its glyphs") << "short label"
                                                       << "Caption";
    QTest::newRow("label as tall as its glyphs") << "glyph-high label"
                                                 << "";
    QTest::newRow("digits in a label shorter than a line") << "digits label"
                                                           << "";
    QTest::newRow("wrapped to two lines in the height of one") << "wrapped label"
                                                               << "Caption";
    QTest::newRow("label past its frame's foot") << "label past frame"
                                                 << "Caption";
    QTest::newRow("frame past the window's foot") << "frame past window"
                                                  << "Caption";
    QTest::newRow("ticker sideways through its strip") << "ticker"
                                                       << "";
    QTest::newRow("ticker past the strip's foot") << "low ticker"
                                                  << "Caption";
    QTest::newRow("box scrolling its text") << "narrow box"
                                            << "Box";
    QTest::newRow("digits in a box the height of the design") << "digits"
                                                              << "";
    QTest::newRow("letters below the line in it") << "descenders"
                                                  << "Box";
    QTest::newRow("option caption past its button") << "narrow option"
                                                    << "Option";
}

// Scenes start from a borderless frame at (10,10), 300 by 100, in a 400 by 200 window, holding the
// label a line high at its top left; each scene then resizes or moves the label or the frame, or
// swaps the label for a box or an option button.
void TestSupport::textFitFindsWhatIsCut()
{
    QFETCH(QString, scene);
    QFETCH(QString, cut);
    QWidget window;
    window.resize(400, 200);
    auto* frame = new Frame(&window);
    frame->setBorder(false);
    frame->setGeometry(10, 10, 300, 100);
    const int line = QFontMetrics(FormStyle::font()).height();
    auto* caption = new Label(frame);
    caption->setObjectName(QStringLiteral("Caption"));
    caption->setWordWrap(true);
    caption->setCaption(QStringLiteral("能力对比"));
    caption->setGeometry(0, 0, 200, line);
    QList<const QWidget*> sliding;
    // The row of the glyphs' lowest pixels, drawn from the label's top.
    const auto lowestRow = [caption] {
        const QFontMetrics fm(caption->font());
        // tightBoundingRect is measured from the baseline, so ascent plus its bottom is the row of
        // the lowest inked pixel counted from the top: with an ascent of 12 and a bottom of 2 the
        // lowest row is 14, and the label needs a height of 15 to show it.
        return fm.ascent() + fm.tightBoundingRect(caption->caption()).bottom();
    };
    if (scene == QLatin1String("short label")) {
        // A height of lowestRow() leaves the lowest row of glyph pixels outside the label: one
        // pixel short.
        caption->resize(200, lowestRow());
    } else if (scene == QLatin1String("glyph-high label")) {
        caption->resize(200, lowestRow() + 1);
    } else if (scene == QLatin1String("digits label")) {
        caption->setCaption(QStringLiteral("06"));
        // The row only proves something while the digits end above a full line: the label is then
        // shorter than a line and must still pass.
        QVERIFY(lowestRow() + 1 < line);
        caption->resize(200, lowestRow() + 1);
    } else if (scene == QLatin1String("wrapped label")) {
        // One pixel narrower than the caption's advance makes word wrap put the caption on two
        // lines, which a height of one line cuts.
        caption->resize(QFontMetrics(caption->font()).horizontalAdvance(caption->caption()) - 1, line);
    } else if (scene == QLatin1String("label past frame")) {
        // A top at the frame's height less a line plus one puts the label's last row one pixel
        // past the frame: with a line of 16 the label spans rows 85 to 100 of a frame whose last
        // row is 99.
        caption->move(0, frame->height() - line + 1);
    } else if (scene == QLatin1String("frame past window")) {
        // The same one-pixel overhang, now of the frame past the window's foot, cuts the label at
        // the frame's top.
        frame->move(10, window.height() - line + 1);
    } else if (scene == QLatin1String("ticker") || scene == QLatin1String("low ticker")) {
        // From x 250 the 200-wide label runs 150 pixels past the frame's right side; listed in
        // sliding, that is not reported, but the low ticker's one pixel past the foot still is.
        caption->setGeometry(250, scene == QLatin1String("ticker") ? 0 : frame->height() - line + 1, 200,
                             line);
        sliding << caption;
    } else if (scene != QLatin1String("label")) {
        // The box and option scenes have no label.
        delete caption;
    }
    if (scene == QLatin1String("narrow box") || scene == QLatin1String("digits") ||
        scene == QLatin1String("descenders")) {
        auto* box = new TextBox(&window);
        box->setObjectName(QStringLiteral("Box"));
        box->setText(scene == QLatin1String("descenders") ? QStringLiteral("gypsy")
                                                          : QStringLiteral("120200"));
        // 270 twips, the height of the design's boxes; 120200 just not fitting the narrow one.
        box->setGeometry(10, 150, scene == QLatin1String("narrow box") ? 47 : 100, 18);
    }
    if (scene == QLatin1String("narrow option")) {
        auto* option = new OptionButton(&window);
        option->setObjectName(QStringLiteral("Option"));
        option->setCaption(QStringLiteral("得分后卫（SG）"));
        option->setGeometry(10, 150, 100, 25);
    }

    // An empty list means nothing cut; otherwise each problem begins with the name of the control
    // cut and a colon, and QVERIFY2 prints the problem when the name differs.
    const QStringList problems = TextFit::problemsOf(&window, sliding);
    if (cut.isEmpty()) {
        QCOMPARE(problems, QStringList());
    } else {
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().startsWith(cut + u':'), qPrintable(problems.first()));
    }
}

#include "tst_support.moc"
