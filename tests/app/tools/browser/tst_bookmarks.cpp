/*
 * Tests the bookmark editor that a browser window opens from its "ieEdit" menu entry. It checks
 * the editor's design and focus order, and how its boxes read and write the ten name/url pairs
 * under [wzi] in KVTconfig.ini. init starts a fresh Fixture with two titled pages, and cleanup
 * ends it. openEditorFrom sends a link to a served page, waits for that page's title and triggers
 * the menu entry, and editor() then finds the editor by its object name. Tests compare the raw GBK
 * bytes of the file with lines built through GbkFile::lines, and check the visibility and text of
 * the shared window's ieURL1 to ieURL10 entries.
 */
#include "app/tools/browser/IE.h"
#include "forms/Colors.h"
#include "forms/CommandButton.h"
#include "forms/FormStyle.h"
#include "forms/Label.h"
#include "forms/LayoutTable.h"
#include "forms/TextBox.h"
#include "tests/app/tools/browser/BrowserFixture.h"
#include "tests/support/GbkFile.h"
#include "tests/support/ReplacementWatch.h"
#include "tests/support/TextFit.h"

#include <QClipboard>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMenu>

using namespace BrowserTest;

namespace {

// Builds the numbered names used both as ini keys and as widget names: row("name", 3) gives
// "name3" and row("Text", 3, "_1") gives "Text3_1".
QString row(const char* prefix, int n, const char* suffix = "")
{
    return QLatin1String(prefix) + QString::number(n) + QLatin1String(suffix);
}

} // namespace

class TestBookmarks : public QObject {
    Q_OBJECT

    Fixture m_fixture;

    // Searches only the forms the registry lists as loaded, so it returns nullptr once the editor
    // has been closed or unloaded. Tests use this to tell whether a button kept the window or
    // closed it.
    Form* editor() const
    {
        for (Form* form : FormRegistry::loaded())
            if (form->objectName() == QLatin1String("Edit"))
                return form;
        return nullptr;
    }
    // box and button dereference editor() without a check, so they need the editor to be open.
    TextBox* box(const QString& name) const { return editor()->findChild<TextBox*>(name); }
    CommandButton* button(const QString& name) const { return editor()->findChild<CommandButton*>(name); }

    // The shared window on a page, and the editor opened from its menu.
    Form* openEditorFrom(const QString& path, const QString& title)
    {
        // If no browser window exists, or its title does not match within PageWait, this returns
        // nullptr, so the caller's QVERIFY fails instead of using a missing view.
        m_fixture.links->OpenInBrowser(m_fixture.server->address(path));
        Form* shared = browserWindows().value(0);
        if (!shared || !QTest::qWaitFor([&] { return viewOf(shared)->title() == title; }, PageWait))
            return nullptr;
        // Returns the browser window rather than the editor, because tests inspect its menu
        // entries; the editor() check only confirms that the trigger opened one.
        entryOf(shared, "ieEdit")->trigger();
        return editor() ? shared : nullptr;
    }

    void storeTen()
    {
        QStringList lines{"[wzi]"};
        for (int n = 1; n <= 10; ++n)
            lines << row("name", n) + QStringLiteral("=书签") + QString::number(n)
                  << row("url", n) + QStringLiteral("=http://h/") + QString::number(n);
        QVERIFY(m_fixture.env->folder().writeGbk(QStringLiteral("KVTconfig.ini"), lines));
    }

private slots:
    // Each test gets its own fixture and the pages /a.html (titled 甲) and /b.html (titled 乙),
    // which openEditorFrom waits on.
    void init()
    {
        m_fixture.start();
        m_fixture.server->setPage(QStringLiteral("/a.html"), WebServer::titled(QStringLiteral("甲")));
        m_fixture.server->setPage(QStringLiteral("/b.html"), WebServer::titled(QStringLiteral("乙")));
    }
    void cleanup() { m_fixture.end(); }

    void windowAsDesigned()
    {
        QVERIFY(openEditorFrom(QStringLiteral("a.html"), QStringLiteral("甲")));
        Form* edit = editor();
        QVERIFY(edit->isVisible());
        QVERIFY(!edit->isModal());
        QCOMPARE(edit->caption(), QStringLiteral("编辑书签 - KVT浏览器 - KVT2012"));
        QCOMPARE(edit->borderStyle(), Form::BorderStyle::FixedDialog);
        QCOMPARE(edit->size(), QSize(359, 694));
        QVERIFY(LayoutTable::problemsOf(edit).isEmpty());
        QVERIFY(TextFit::showsTextsWhole(edit));
        QCOMPARE(edit->backColor(), Colors::rgb(108, 193, 255));
        QCOMPARE(box(QStringLiteral("Text4_1"))->backColor(), Colors::rgb(204, 232, 207));
        QCOMPARE(edit->findChild<Label*>(QStringLiteral("Label19"))->caption(), QStringLiteral("书签十名称"));
        QCOMPARE(edit->findChild<Label*>(QStringLiteral("Label20"))->caption(), QStringLiteral("网址"));
        // Bold in the window font as the kit maps it, as every other window:
        // the font the glyphs really come from, not only the one asked for.
        for (QWidget* bold : {static_cast<QWidget*>(edit->findChild<Label*>(QStringLiteral("Label1"))),
                              static_cast<QWidget*>(button(QStringLiteral("qingkong")))}) {
            QVERIFY(bold->font().bold());
            QCOMPARE(bold->font().pointSizeF(), 9.0);
            QCOMPARE(QFontInfo(bold->font()).family(), FormStyle::fontFamily());
        }
        QCOMPARE(button(QStringLiteral("Command13"))->caption(), QStringLiteral("删 除"));
        QCOMPARE(button(QStringLiteral("Command3"))->caption(), QStringLiteral("使用当前页"));

        // The focus starts in Text1 and Tab walks the designed order.
        QTRY_COMPARE(edit->focusWidget(), box(QStringLiteral("Text1")));
        // The walk starts at Text1 and skips any widget in the focus chain that is neither named
        // Text… nor a CommandButton. It records 44 stops: 20 boxes, the 4 dialog buttons and the
        // 20 row buttons.
        QStringList order;
        QWidget* at = box(QStringLiteral("Text1"));
        for (int i = 0; i < 44; ++i) {
            order << at->objectName();
            at = at->nextInFocusChain();
            while (!at->objectName().startsWith(QLatin1String("Text")) && !qobject_cast<CommandButton*>(at))
                at = at->nextInFocusChain();
        }
        // Expected order: Text1, Text1_1, …, Text10, Text10_1, then qingkong, Queding, quxiao,
        // yingyong, then Command1 to Command20.
        QStringList expected;
        for (int n = 1; n <= 10; ++n)
            expected << row("Text", n) << row("Text", n, "_1");
        expected << "qingkong"
                 << "Queding"
                 << "quxiao"
                 << "yingyong";
        for (int n = 1; n <= 10; ++n)
            expected << row("Command", n);
        for (int n = 11; n <= 20; ++n)
            expected << row("Command", n);
        QCOMPARE(order, expected);
    }

    void applyWritesTheTwentyKeysAndRefreshesTheMenu()
    {
        storeTen();
        Form* shared = openEditorFrom(QStringLiteral("a.html"), QStringLiteral("甲"));
        QVERIFY(shared);
        // The boxes are filled from the stored file when the editor opens, as the row 10 values
        // show.
        QCOMPARE(box(QStringLiteral("Text10"))->text(), QStringLiteral("书签10"));
        QCOMPARE(box(QStringLiteral("Text10_1"))->text(), QStringLiteral("http://h/10"));

        // Row 2: a name without an address; row 3: an address without a
        // name; row 4 deleted; row 5 a pasted line break, cleaned on input.
        box(QStringLiteral("Text2_1"))->setText(QString());
        box(QStringLiteral("Text3"))->setText(QString());
        button(QStringLiteral("Command14"))->click();
        // After a row's delete button is clicked, the focus lands on that row's name box.
        QCOMPARE(editor()->focusWidget(), box(QStringLiteral("Text4")));
        // Shift+Insert pastes "新\r\n名" over the selected text in Text5. The expected "新名" below
        // shows that the box drops the CR and LF.
        QGuiApplication::clipboard()->setText(QStringLiteral("新\r\n名"));
        box(QStringLiteral("Text5"))->selectAll();
        box(QStringLiteral("Text5"))->setFocus();
        QTest::keyClick(box(QStringLiteral("Text5")), Qt::Key_Insert, Qt::ShiftModifier);
        button(QStringLiteral("yingyong"))->click();
        QVERIFY(editor()); // "应 用" keeps the window

        // Expected file: a row's name line appears only if the name is not empty, and its url line
        // is written even when empty. Row 4 gives only "url4=", and row 2 gives "name2=书签2" then
        // "url2=".
        QStringList lines{"[wzi]"};
        for (int n = 1; n <= 10; ++n) {
            QString name = QStringLiteral("书签") + QString::number(n);
            QString url = QStringLiteral("http://h/") + QString::number(n);
            if (n == 2)
                url.clear();
            if (n == 3)
                name.clear();
            if (n == 4)
                name.clear(), url.clear();
            if (n == 5)
                name = QStringLiteral("新名");
            // The read-back of each name removes the empty ones.
            if (!name.isEmpty())
                lines << row("name", n) + QLatin1Char('=') + name;
            lines << row("url", n) + QLatin1Char('=') + url;
        }
        QCOMPARE(m_fixture.env->folder().readBytes(QStringLiteral("KVTconfig.ini")), GbkFile::lines(lines));
        // Visibility follows the name and not the address: row 2 has no url but stays visible,
        // while rows 3 and 4, with no name, are hidden.
        for (int n = 1; n <= 10; ++n) {
            QAction* entry = entryOf(shared, row("ieURL", n).toLatin1().constData());
            QCOMPARE(entry->isVisible(), n != 3 && n != 4);
            if (entry->isVisible())
                QCOMPARE(entry->text(),
                         n == 5 ? QStringLiteral("新名") : QStringLiteral("书签") + QString::number(n));
        }
        // "确 定" applies too, then closes.
        box(QStringLiteral("Text3"))->setText(QStringLiteral("丙"));
        // Entry 3 shows 丙 after the editor is gone, so the apply done by Queding has completed its
        // read-back before the window closes.
        button(QStringLiteral("Queding"))->click();
        QVERIFY(!editor());
        QVERIFY(entryOf(shared, "ieURL3")->isVisible());
        QCOMPARE(entryOf(shared, "ieURL3")->text(), QStringLiteral("丙"));
    }

    // A window's load only hides the entries of the names that read empty
    // (every entry shows when it runs); the apply also shows those that read
    // back. The load run again on a window leaves a hidden entry hidden.
    void loadHidesWhereTheApplyShows()
    {
        // No file is stored yet, so the window's own load found no names and ieURL1 starts hidden.
        Form* shared = openEditorFrom(QStringLiteral("a.html"), QStringLiteral("甲"));
        QVERIFY(shared);
        QAction* first = entryOf(shared, "ieURL1");
        QVERIFY(!first->isVisible());
        // The file is written after the window and the editor exist, so only the explicit
        // LoadBookmarkMenu call below reads these names.
        storeTen();

        qobject_cast<Browser::IE*>(shared)->LoadBookmarkMenu();
        QVERIFY(!first->isVisible());
        QCOMPARE(first->text(), QStringLiteral("书签1"));

        box(QStringLiteral("Text1"))->setText(QStringLiteral("新一"));
        // The editor opened before storeTen ran, so its boxes other than Text1 hold nothing from
        // the file. The apply therefore writes those rows without names, and ieURL2 stays hidden
        // because its name reads back empty.
        button(QStringLiteral("yingyong"))->click();
        QVERIFY(first->isVisible());
        QCOMPARE(first->text(), QStringLiteral("新一"));
        QVERIFY(!entryOf(shared, "ieURL2")->isVisible());
    }

    // An apply is one replacement of the file, the removal of the empty names
    // that its reading back finds included: a program ended at any step of
    // it leaves the old bookmarks or the new ones, never a mix.
    void applyIsOneReplacement_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QStringList>("applied");
        // Stored case: name1 is changed to 新一, url2 is written as "url2=" and name3 is dropped
        // because it reads back empty. The other rows keep their stored values.
        QStringList changed{"[wzi]"};
        for (int n = 1; n <= 10; ++n) {
            if (n != 3)
                changed << row("name", n) + (n == 1 ? QStringLiteral("=新一")
                                                    : QStringLiteral("=书签") + QString::number(n));
            changed << row("url", n) +
                           (n == 2 ? QStringLiteral("=") : QStringLiteral("=http://h/") + QString::number(n));
        }
        QTest::newRow("a name changed, one emptied, an address emptied") << true << changed;
        // First use: with all boxes empty, only the ten empty url lines remain after the
        // read-back.
        QStringList empty{"[wzi]"};
        for (int n = 1; n <= 10; ++n)
            empty << row("url", n) + QLatin1Char('=');
        QTest::newRow("first use, nothing stored") << false << empty;
    }

    void applyIsOneReplacement()
    {
        QFETCH(bool, stored);
        QFETCH(QStringList, applied);
        if (stored)
            storeTen();
        Form* shared = openEditorFrom(QStringLiteral("a.html"), QStringLiteral("甲"));
        QVERIFY(shared);
        if (stored) {
            box(QStringLiteral("Text1"))->setText(QStringLiteral("新一"));
            box(QStringLiteral("Text2_1"))->setText(QString());
            box(QStringLiteral("Text3"))->setText(QString());
        }
        // Snapshot taken before the watch starts, so oneReplacement can describe the one change
        // from these bytes to the result.
        const QByteArray before = m_fixture.env->folder().readBytes(QStringLiteral("KVTconfig.ini"));

        // The watch covers the whole click. The test needs exactly one replacement, and everything
        // the watch saw must match a single swap from before to after.
        ReplacementWatch watch(m_fixture.settingsFile());
        button(QStringLiteral("yingyong"))->click();
        QCOMPARE(watch.replacements(), 1UL);
        const QByteArray after = m_fixture.env->folder().readBytes(QStringLiteral("KVTconfig.ini"));
        QCOMPARE(after, GbkFile::lines(applied));
        QCOMPARE(watch.seen(), ReplacementWatch::oneReplacement(before, after));
        for (int n = 1; n <= 10; ++n)
            QCOMPARE(entryOf(shared, row("ieURL", n).toLatin1().constData())->isVisible(), stored && n != 3);
        if (stored)
            QCOMPARE(entryOf(shared, "ieURL1")->text(), QStringLiteral("新一"));
    }

    // A file that cannot be written keeps its bookmarks, and the entries show
    // those: what the file holds, not what the boxes asked for.
    void applyToAFileThatCannotBeWritten()
    {
        storeTen();
        Form* shared = openEditorFrom(QStringLiteral("a.html"), QStringLiteral("甲"));
        QVERIFY(shared);
        box(QStringLiteral("Text1"))->setText(QStringLiteral("改了"));
        box(QStringLiteral("Text2"))->setText(QString());
        const QString path = m_fixture.settingsFile();
        const QByteArray before = m_fixture.env->folder().readBytes(QStringLiteral("KVTconfig.ini"));
        // All write bits are removed, so the apply's write to the settings file fails.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

        button(QStringLiteral("yingyong"))->click();
        QCOMPARE(m_fixture.env->folder().readBytes(QStringLiteral("KVTconfig.ini")), before);
        // The entries show the file's 书签1 and 书签2, not the 改了 and empty name typed into the boxes.
        QVERIFY(entryOf(shared, "ieURL1")->isVisible());
        QCOMPARE(entryOf(shared, "ieURL1")->text(), QStringLiteral("书签1"));
        QVERIFY(entryOf(shared, "ieURL2")->isVisible());
        QCOMPARE(entryOf(shared, "ieURL2")->text(), QStringLiteral("书签2"));
        // The owner's write permission is given back once the checks are done.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    }

    void waysOutWithoutSaving_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addRow("取 消") << "quxiao";
        QTest::addRow("close box") << "close";
        QTest::addRow("close of the browser window") << "browser";
    }

    void waysOutWithoutSaving()
    {
        storeTen();
        QFETCH(QString, way);
        Form* shared = openEditorFrom(QStringLiteral("a.html"), QStringLiteral("甲"));
        QVERIFY(shared);
        box(QStringLiteral("Text1"))->setText(QStringLiteral("改了"));
        // Each way closes the editor without applying the 改了 typed into Text1.
        if (way == QLatin1String("quxiao"))
            button(QStringLiteral("quxiao"))->click();
        else if (way == QLatin1String("close"))
            editor()->close();
        else
            QVERIFY(shared->unload());
        QVERIFY(!editor());
        // A substring check on the GBK bytes: name1 still holds its stored value.
        QVERIFY(m_fixture.env->folder()
                    .readBytes(QStringLiteral("KVTconfig.ini"))
                    .contains(GbkFile::lines({"name1=书签1"})));
        // After the "browser" way the shared window was unloaded, so this opens one again. The
        // editor reopened from it shows the file's 书签1 and not the discarded edit.
        m_fixture.links->OpenInBrowser(QString());
        entryOf(browserWindows().value(0), "ieEdit")->trigger();
        QCOMPARE(box(QStringLiteral("Text1"))->text(), QStringLiteral("书签1"));
    }

    void clearAllAsks_data()
    {
        QTest::addColumn<MsgResult>("answer");
        QTest::addRow("Cancel: boxes kept") << MsgResult::Cancel;
        QTest::addRow("OK: boxes emptied, file kept") << MsgResult::Ok;
    }

    void clearAllAsks()
    {
        QFETCH(MsgResult, answer);
        storeTen();
        const QByteArray stored = m_fixture.env->folder().readBytes(QStringLiteral("KVTconfig.ini"));
        QVERIFY(openEditorFrom(QStringLiteral("a.html"), QStringLiteral("甲")));
        // The answer is queued before the click, so the recorded message box returns it.
        m_fixture.dialogs->answerMessage(answer);
        button(QStringLiteral("qingkong"))->click();
        QCOMPARE(m_fixture.dialogs->boxes().size(), 1);
        const DialogRecorder::Box question = m_fixture.dialogs->boxes().at(0);
        QCOMPARE(question.text, QStringLiteral("确定清空所有内容？"));
        QCOMPARE(question.title, QStringLiteral("注意！"));
        QCOMPARE(question.style.buttons, MsgButtons::OkCancel);
        QCOMPARE(question.style.defaultButton, 2);
        QCOMPARE(question.style.icon, MsgIcon::Exclamation);
        // The boxes are emptied only when the answer is OK; with Cancel they keep their loaded
        // values.
        for (int n = 1; n <= 10; ++n) {
            QCOMPARE(box(row("Text", n))->text().isEmpty(), answer == MsgResult::Ok);
            QCOMPARE(box(row("Text", n, "_1"))->text().isEmpty(), answer == MsgResult::Ok);
        }
        // Clearing the boxes writes nothing, whatever the answer.
        QCOMPARE(m_fixture.env->folder().readBytes(QStringLiteral("KVTconfig.ini")), stored);
    }

    void useCurrentPageTakesTheSharedWindow()
    {
        // The opener page links to /b.html with target _blank, so clicking it opens a second
        // browser window.
        m_fixture.server->setPage(
            QStringLiteral("/opener.html"),
            linkPage(QStringLiteral("开窗"), QStringLiteral("/b.html"), QStringLiteral("_blank")));
        Form* shared = openEditorFrom(QStringLiteral("opener.html"), QStringLiteral("开窗"));
        QVERIFY(shared);
        QVERIFY(clickPage(viewOf(shared)));
        QTRY_COMPARE_WITH_TIMEOUT(browserWindows().size(), 2, PageWait);
        QTRY_COMPARE_WITH_TIMEOUT(viewOf(browserWindows().at(1))->title(), QStringLiteral("乙"), PageWait);
        // Opened again from the popup: the same editor, the shared window's page.
        entryOf(browserWindows().at(1), "ieEdit")->trigger();
        // Command7 fills row 7 with the shared window's title 开窗 and its address, not the popup's
        // 乙, and moves the focus to Text7.
        button(QStringLiteral("Command7"))->click();
        QCOMPARE(box(QStringLiteral("Text7"))->text(), QStringLiteral("开窗"));
        QCOMPARE(box(QStringLiteral("Text7_1"))->text(),
                 m_fixture.server->address(QStringLiteral("opener.html")));
        QCOMPARE(editor()->focusWidget(), box(QStringLiteral("Text7")));
    }

    void useCurrentPageWithoutASharedWindow()
    {
        // Only a popup is left: the editor opened from it finds no shared window.
        m_fixture.server->setPage(
            QStringLiteral("/opener.html"),
            linkPage(QStringLiteral("开窗"), QStringLiteral("/b.html"), QStringLiteral("_blank")));
        m_fixture.links->OpenInBrowser(m_fixture.server->address(QStringLiteral("opener.html")));
        Form* shared = browserWindows().value(0);
        QTRY_COMPARE_WITH_TIMEOUT(viewOf(shared)->title(), QStringLiteral("开窗"), PageWait);
        QVERIFY(clickPage(viewOf(shared)));
        QTRY_COMPARE_WITH_TIMEOUT(browserWindows().size(), 2, PageWait);
        Form* popup = browserWindows().at(1);
        QTRY_COMPARE_WITH_TIMEOUT(viewOf(popup)->title(), QStringLiteral("乙"), PageWait);
        // Unloading the shared window leaves only the popup.
        QVERIFY(shared->unload());

        entryOf(popup, "ieEdit")->trigger();
        box(QStringLiteral("Text2"))->setText(QStringLiteral("旧"));
        box(QStringLiteral("Text2_1"))->setText(QStringLiteral("http://h/旧"));
        // With no shared window, Command2 empties row 2's boxes (the 旧 values are gone) instead of
        // taking the popup's page.
        button(QStringLiteral("Command2"))->click();
        QCOMPARE(box(QStringLiteral("Text2"))->text(), QString());
        QCOMPARE(box(QStringLiteral("Text2_1"))->text(), QString());
        // A new shared window, loaded but not shown, that the links now address.
        QCOMPARE(browserWindows().size(), 2);
        // The new window may be at either index, so the one that is not the popup is taken.
        Form* newShared = browserWindows().at(1) == popup ? browserWindows().at(0) : browserWindows().at(1);
        QVERIFY(newShared != popup);
        QVERIFY(!newShared->isVisible());
        // A link makes the hidden new shared window visible and loads the page there, while the
        // popup keeps its own page.
        m_fixture.links->OpenInBrowser(m_fixture.server->address(QStringLiteral("a.html")));
        QVERIFY(newShared->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(viewOf(newShared)->title(), QStringLiteral("甲"), PageWait);
        QCOMPARE(viewOf(popup)->title(), QStringLiteral("乙"));
    }
};

KVT_BROWSER_TEST_MAIN(TestBookmarks)
#include "tst_bookmarks.moc"
