/*
 * Opens the real boxes of Dialogs::current() and answers each one from a zero-delay single-shot
 * timer queued before the blocking call. That timer fires once the box's own loop runs. The queued
 * action records what the box shows (title, icon, buttons, text and its format, sizes, start
 * folder) into locals captured by reference. It then ends the box with a key, a button, accept or
 * reject, so the call returns and the test compares the records and the answer. Message and input
 * boxes are found as the active modal widget; the save-file box is found among the visible
 * top-level widgets, because it is not modal. Title-width checks measure the window manager's
 * title bar through X11Frames and are skipped when no window manager runs.
 */
#include "forms/Dialogs.h"
#include "tests/support/X11Frames.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

// These declarations let the enums serve as QTest data columns and QFETCH values.
Q_DECLARE_METATYPE(MsgButtons)
Q_DECLARE_METATYPE(MsgIcon)
Q_DECLARE_METATYPE(MsgResult)
Q_DECLARE_METATYPE(QMessageBox::Icon)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

// Runs an action on the modal dialog as soon as its own event loop runs, so
// the test never waits for a user.
template <typename Dialog> void whenShown(std::function<void(Dialog*)> action)
{
    // The call that opens the dialog blocks in its own event loop, and this zero-delay timer runs
    // in that loop once the dialog is up.
    QTimer::singleShot(0, qApp, [action] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        // No modal widget of the expected type: the failure is recorded, and any other modal
        // widget is closed so the blocking call returns instead of hanging.
        if (!dialog) {
            QTest::qFail("no modal dialog open", __FILE__, __LINE__);
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
        action(dialog);
    });
}

// Runs an action on the open save-file box (it is not modal) as soon as the
// box's own loop runs.
void whenSaveBoxShown(std::function<void(QFileDialog*)> action)
{
    // The save-file box is not modal, so activeModalWidget would not find it; the first visible
    // QFileDialog among the top-level widgets is used.
    QTimer::singleShot(0, qApp, [action] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QFileDialog*>(top); box && box->isVisible()) {
                action(box);
                return;
            }
        // When no box is found the failure is recorded, and nothing is closed here.
        QTest::qFail("no save-file box open", __FILE__, __LINE__);
    });
}

// Waits, bounded only against a hang, until the window manager has framed
// the window with its title bar.
bool framed(QWidget* window)
{
    // qWaitFor keeps processing events while polling and gives up after 30 000 ms, returning
    // false.
    return QTest::qWaitFor([window] { return X11Frames::titleRoom(window) > 0; }, 30000);
}

} // namespace

// The real message and input boxes: title, icon, buttons, default button,
// plain text, and the answer of a closed box.
class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void messageBox_data();
    void messageBox();
    void messageTextIsPlain();
    void messageBoxShowsItsTitleWhole_data();
    void messageBoxShowsItsTitleWhole();
    void inputBox_data();
    void inputBox();
    void inputBoxFitsAnAddress();
    void saveFileBox_data();
    void saveFileBox();
    void saveFileBoxEndsWithItsOwner();
};

// defaultButton is a 1-based position among the buttons: 2 in OK Cancel is Cancel, and 3 in Yes No
// Cancel is Cancel. Escape answers Cancel whenever there is one, No for Yes No, and Ok for a lone
// OK. Exclamation shows Qt's Warning icon.
void TestDialogs::messageBox_data()
{
    QTest::addColumn<MsgButtons>("buttons");
    QTest::addColumn<MsgIcon>("icon");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<QMessageBox::Icon>("qtIcon");
    QTest::addColumn<QList<QMessageBox::StandardButton>>("shown");
    QTest::addColumn<QMessageBox::StandardButton>("preselected");
    QTest::addColumn<MsgResult>("onEscape");
    using SB = QMessageBox::StandardButton;
    QTest::newRow("result: OK, information")
        << MsgButtons::Ok << MsgIcon::Information << 1 << QMessageBox::Information
        << QList<SB>{QMessageBox::Ok} << QMessageBox::Ok << MsgResult::Ok;
    QTest::newRow("confirmation: OK Cancel, Cancel preselected")
        << MsgButtons::OkCancel << MsgIcon::Exclamation << 2 << QMessageBox::Warning
        << QList<SB>{QMessageBox::Ok, QMessageBox::Cancel} << QMessageBox::Cancel << MsgResult::Cancel;
    QTest::newRow("question: Yes No")
        << MsgButtons::YesNo << MsgIcon::Question << 1 << QMessageBox::Question
        << QList<SB>{QMessageBox::Yes, QMessageBox::No} << QMessageBox::Yes << MsgResult::No;
    QTest::newRow("no icon, Yes No Cancel, third preselected")
        << MsgButtons::YesNoCancel << MsgIcon::None << 3 << QMessageBox::NoIcon
        << QList<SB>{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel} << QMessageBox::Cancel
        << MsgResult::Cancel;
    QTest::newRow("critical, Retry Cancel")
        << MsgButtons::RetryCancel << MsgIcon::Critical << 1 << QMessageBox::Critical
        << QList<SB>{QMessageBox::Retry, QMessageBox::Cancel} << QMessageBox::Retry << MsgResult::Cancel;
}

void TestDialogs::messageBox()
{
    QFETCH(MsgButtons, buttons);
    QFETCH(MsgIcon, icon);
    QFETCH(int, defaultButton);
    QFETCH(QMessageBox::Icon, qtIcon);
    QFETCH(QList<QMessageBox::StandardButton>, shown);
    QFETCH(QMessageBox::StandardButton, preselected);
    QFETCH(MsgResult, onEscape);

    QString title;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> seenButtons;
    QMessageBox::StandardButton seenDefault = QMessageBox::NoButton;
    // Escape closes the box only after everything it shows has been recorded.
    whenShown<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        seenIcon = box->icon();
        for (QAbstractButton* b : box->buttons())
            seenButtons << box->standardButton(b);
        seenDefault = box->standardButton(box->defaultButton());
        QTest::keyClick(box, Qt::Key_Escape);
    });
    // The options are given as {buttons, icon, defaultButton}.
    const MsgResult answer = Dialogs::current().message(
        QStringLiteral("保存完毕！"), {buttons, icon, defaultButton}, QStringLiteral("提示！"));

    QCOMPARE(title, QStringLiteral("提示！"));
    QCOMPARE(seenIcon, qtIcon);
    // Both lists are sorted, so only which buttons appear is compared, not their order on screen.
    std::sort(seenButtons.begin(), seenButtons.end());
    std::sort(shown.begin(), shown.end());
    QCOMPARE(seenButtons, shown);
    QCOMPARE(seenDefault, preselected);
    QCOMPARE(answer, onEscape);
}

// Markup stays literal text. Each \r\n becomes \n.
void TestDialogs::messageTextIsPlain()
{
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    whenShown<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    // Empty options give a box with an OK button, whose click answers Ok.
    const MsgResult answer = Dialogs::current().message(
        QStringLiteral("“C”角色列表：\r\n1、<b>张三</b>\r\n3、李四"), {}, QStringLiteral("砚澄提示："));
    QCOMPARE(answer, MsgResult::Ok);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(text, QStringLiteral("“C”角色列表：\n1、<b>张三</b>\n3、李四"));
}

// Under a window manager (tests/forms/CMakeLists.txt runs this under
// openbox) a message box is as wide as its title needs in the title bar: the
// room openbox's bar leaves the title holds the title in openbox's title
// font (bold "sans" at 8 points in the configuration it runs with here). A
// short text under a longer title was a box of 133 pixels whose title read
// "提…".
void TestDialogs::messageBoxShowsItsTitleWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<MsgIcon>("icon");
    QTest::newRow("KVTdata's save") << QStringLiteral("保存完毕！") << QStringLiteral("提示！")
                                    << MsgIcon::Information;
    QTest::newRow("one character, a longer title")
        << QStringLiteral("好") << QStringLiteral("砚澄提示！请先选择角色") << MsgIcon::None;
    QTest::newRow("a text wider than its title")
        << QStringLiteral("“C”角色列表：1、张三 2、李四 3、王五 4、赵六") << QStringLiteral("提示！")
        << MsgIcon::Exclamation;
}

// needed is the width of the title in the title bar's font; room is the space the framed bar
// leaves it.
void TestDialogs::messageBoxShowsItsTitleWhole()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(MsgIcon, icon);
    if (!X11Frames::windowManagerRuns())
        QSKIP("only a window manager's title bar cuts a title");
    QFont titleFont(QStringLiteral("sans"));
    titleFont.setPointSize(8);
    titleFont.setBold(true);
    const int needed = QFontMetrics(titleFont).horizontalAdvance(title);

    int room = -1;
    int width = -1;
    // If framing times out, room stays −1, which fails the check below.
    whenShown<QMessageBox>([&](QMessageBox* box) {
        if (framed(box)) {
            room = X11Frames::titleRoom(box);
            width = box->width();
        }
        box->button(QMessageBox::Ok)->click();
    });
    Dialogs::current().message(text, {MsgButtons::Ok, icon, 1}, title);
    // The message reports the box width to help judge a failure.
    QVERIFY2(room >= needed, qPrintable(QStringLiteral("the title needs %1 pixels, has %2 in a box %3 wide")
                                            .arg(needed)
                                            .arg(room)
                                            .arg(width)));
}

// Cancel yields an empty optional; OK yields the text in the field.
void TestDialogs::inputBox_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::newRow("OK") << true << std::optional<QString>(QStringLiteral("新名称"));
    QTest::newRow("Cancel") << false << std::optional<QString>();
}

void TestDialogs::inputBox()
{
    QFETCH(bool, accept);
    QFETCH(std::optional<QString>, answer);
    QString title;
    QString shownDefault;
    QList<Qt::TextFormat> formats;
    // Every label of the box is collected to check that none of them interprets markup.
    whenShown<QInputDialog>([&](QInputDialog* box) {
        title = box->windowTitle();
        shownDefault = box->textValue();
        for (QLabel* label : box->findChildren<QLabel*>())
            formats << label->textFormat();
        // The same text is typed in both rows, so a Cancel must discard typed text as well.
        box->setTextValue(QStringLiteral("新名称"));
        if (accept)
            box->accept();
        else
            box->reject();
    });
    const auto result = Dialogs::current().input(QStringLiteral("<i>书签名称：</i>"),
                                                 QStringLiteral("注意！"), QStringLiteral("旧名称"));
    QCOMPARE(result, answer);
    QCOMPARE(title, QStringLiteral("注意！"));
    QCOMPARE(shownDefault, QStringLiteral("旧名称"));
    // At least one label must be found, or the plain-text check below would pass on nothing.
    QVERIFY(!formats.isEmpty());
    QVERIFY(!formats.contains(Qt::RichText) && !formats.contains(Qt::AutoText));
}

// As wide as the classic input box: a web address can be read in it, and a
// longer one scrolls.
void TestDialogs::inputBoxFitsAnAddress()
{
    const QString address = QStringLiteral("http://bbs.kvt2012.net/thread-163-1-1.html");
    int boxWidth = 0;
    int lineWidth = 0;
    bool addressFits = false;
    whenShown<QInputDialog>([&](QInputDialog* box) {
        boxWidth = box->width();
        auto* line = box->findChild<QLineEdit*>();
        lineWidth = line->width();
        // The address must fit inside the field's contents rectangle in the field's own font,
        // without scrolling.
        addressFits = line->fontMetrics().horizontalAdvance(address) < line->contentsRect().width();
        box->reject();
    });
    (void)Dialogs::current().input(QStringLiteral("请输入网站地址，\r\n然后点“确定”进行访问。"),
                                   QStringLiteral("访问网址..."), address);
    // Minimum widths of 360 for the box and 320 for its field.
    QVERIFY2(boxWidth >= 360, qPrintable(QString::number(boxWidth)));
    QVERIFY2(lineWidth >= 320, qPrintable(QString::number(lineWidth)));
    QVERIFY(addressFits);
}

void TestDialogs::saveFileBox_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("saved under a name of the user's") << true;
    QTest::newRow("cancelled") << false;
}

// saveFile takes a title, a start path and an owner. The start path's folder becomes the box's
// folder and its file name the proposed name.
void TestDialogs::saveFileBox()
{
    QFETCH(bool, save);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QWidget owner;
    owner.show();
    QString title;
    QString startFolder;
    QString startName;
    bool anyModal = true;
    bool ownerEnabled = false;
    whenSaveBoxShown([&](QFileDialog* box) {
        title = box->windowTitle();
        startFolder = box->directory().absolutePath();
        // The name field is found by its object name.
        startName = box->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        // Nothing else is held while it is up.
        anyModal = QGuiApplication::modalWindow() != nullptr || QApplication::activeModalWidget();
        // The owner stays enabled and visible behind the box.
        ownerEnabled = owner.isEnabled() && !owner.isHidden();
        if (save) {
            auto* name = box->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name->setText(QStringLiteral("新数据.dat"));
            // Return in the name field accepts the box with the typed name.
            QTest::keyClick(name, Qt::Key_Return);
        } else {
            box->reject();
        }
    });
    const auto chosen = Dialogs::current().saveFile(QStringLiteral("下载文件"),
                                                    folder.filePath(QStringLiteral("KVTdata.dat")), &owner);
    QCOMPARE(title, QStringLiteral("下载文件"));
    QCOMPARE(startFolder, QDir(folder.path()).absolutePath());
    QCOMPARE(startName, QStringLiteral("KVTdata.dat"));
    QVERIFY(!anyModal);
    QVERIFY(ownerEnabled);
    // A save yields the full path of the typed name in the start folder; a cancel yields an empty
    // optional.
    QCOMPARE(chosen, save ? std::optional<QString>(folder.filePath(QStringLiteral("新数据.dat")))
                          : std::optional<QString>());
    // The box is gone with its answer, and nothing was written.
    QVERIFY(owner.findChildren<QFileDialog*>().isEmpty());
    // saveFile only returns a name; the folder stays empty.
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

// The owner's close rejects its boxes: the save is cancelled.
void TestDialogs::saveFileBoxEndsWithItsOwner()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QWidget owner;
    owner.show();
    whenSaveBoxShown([&](QFileDialog*) {
        // The box is found among the owner's QDialog children, and rejecting them all makes
        // saveFile return an empty optional.
        for (QDialog* box : owner.findChildren<QDialog*>())
            box->reject();
    });
    QCOMPARE(Dialogs::current().saveFile(QStringLiteral("下载文件"), folder.filePath(QStringLiteral("a.dat")),
                                         &owner),
             std::optional<QString>());
}

// QTEST_MAIN creates a QApplication here, since the tests need widgets.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
