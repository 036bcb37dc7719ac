/*
 * Drives the browser's download handling end to end against the fixture's web server and dialog
 * recorder. A link on a served page starts a download, and the recorder answers the save box with
 * a queued path or with a cancel. The test then reads the recorded boxes, the window caption and
 * the files on disk. Each test gets fresh temporary folders, one for the profile's download path
 * and one for the place the user picks, so a file left in either shows up. Answers must be queued
 * before the step that raises their box, and the server's hold, cut and break calls fix how far
 * each transfer gets.
 */
#include "app/tools/browser/Downloads.h"
#include "forms/Timer.h"
#include "tests/app/tools/browser/BrowserFixture.h"
#include "tests/support/OrdinaryUser.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <functional>
#include <utility>

using namespace BrowserTest;

namespace {

// The title the real save box must carry, compared with the title of the recorded save box.
const QString SaveTitle = QStringLiteral("下载文件 - KVT浏览器 - KVT2012");
// The failure text; %1 takes the name of the chosen file, not its path, as checkFailureBox fills
// it in.
const QString Failed = QStringLiteral("下载“%1”失败！\r\n请检查网络和保存的位置后再试。");

// Builds a body of exactly 1000 bytes: numbered blocks are appended until the size reaches 1000,
// then the overshoot is cut off. A hold after 500 bytes is then exactly half, and saved files can
// be compared byte for byte with this body.
QByteArray fileBody()
{
    QByteArray body;
    for (int n = 0; body.size() < 1000; ++n)
        body += "[kvt]\r\nfver=" + QByteArray::number(n) + "\r\n";
    return body.left(1000);
}

QStringList filesIn(const QString& folder)
{
    // Lists plain files only, so folders a test makes, such as one named like the chosen file or
    // "new", never count as leftovers.
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot);
}

// Runs an action once a save-file box has shown, inside the box's own loop.
class WhenSaveBoxShows final : public QObject {
public:
    // Run on the first save box shown, then cleared; while empty, the filter lets every event pass
    // untouched.
    std::function<void(QFileDialog*)> action;
    // Set only when the action runs: whether the application had a modal window up at that moment.
    bool anyModalWindow = true;
    // Set only when the action runs: whether the IE1 widget under the box's parent was still
    // enabled.
    bool pageEnabled = true;

    // Filters events of every object in the application, since the save box is made inside the
    // code under test and cannot be reached from here.
    WhenSaveBoxShows() { qApp->installEventFilter(this); }
    ~WhenSaveBoxShows() override { qApp->removeEventFilter(this); }

protected:
    // Show comes before the box's own event loop runs, so the work is queued and runs from inside
    // that loop once the box is up. Returning false always lets the box show as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QFileDialog*>(watched);
        if (!box || event->type() != QEvent::Show || !action)
            return false;
        // Guards the queued call: if the box is deleted before it runs, the call does nothing.
        QPointer<QFileDialog> shown(box);
        QMetaObject::invokeMethod(
            this,
            [this, shown] {
                if (!shown)
                    return;
                anyModalWindow = QGuiApplication::modalWindow() != nullptr;
                // Takes for granted that the box has a parent holding a child widget named IE1.
                pageEnabled = shown->parentWidget()->findChild<QWidget*>(QStringLiteral("IE1"))->isEnabled();
                // std::exchange clears the action before calling it, so a box shown again, or one
                // that the action itself opens, does not run it a second time.
                std::exchange(action, nullptr)(shown);
            },
            Qt::QueuedConnection);
        return false;
    }
};

} // namespace

// Downloads of the pages: saved only where the user chooses, their progress
// in the caption, and a box when they end.
class TestDownloads : public QObject {
    Q_OBJECT

    Fixture m_fixture;
    std::unique_ptr<QTemporaryDir> m_downloads; // the user's download folder here
    std::unique_ptr<QTemporaryDir> m_chosen;    // where the user saves

    // Opens files.html through the links object, takes the first browser window and waits up to
    // PageWait for its title. Returns null when no window came or the title never matched.
    Form* openShared()
    {
        m_fixture.links->OpenInBrowser(m_fixture.server->address(QStringLiteral("files.html")));
        Form* shared = browserWindows().value(0);
        if (!shared ||
            !QTest::qWaitFor([&] { return viewOf(shared)->title() == QStringLiteral("文件"); }, PageWait))
            return nullptr;
        // Points the profile at this test's own download folder, so the save box's default path
        // can be checked and nothing reaches the user's real one.
        viewOf(shared)->page()->profile()->setDownloadPath(m_downloads->path());
        return shared;
    }

    static QString caption(Form* window)
    {
        // Ticks the window's Timer1 first, so the caption is brought up to date with the
        // download's progress before it is read.
        window->findChild<Timer*>(QStringLiteral("Timer1"))->tick();
        return window->caption();
    }

    // The engine's newest request of the file: its tries again come as new
    // requests of the download.
    static QWebEngineDownloadRequest* newestRequest(const QString& fileName)
    {
        // Stays null when no request has that file name.
        QWebEngineDownloadRequest* newest = nullptr;
        // Looks only at the profile's direct children and keeps the last match in the list, so of
        // several requests for one name the latest added wins.
        for (QWebEngineDownloadRequest* request :
             Browser::profile()->findChildren<QWebEngineDownloadRequest*>(QString(),
                                                                          Qt::FindDirectChildrenOnly))
            if (request->url().fileName() == fileName)
                newest = request;
        return newest;
    }

    // True only when the newest request for that name exists and stands interrupted; an older
    // interrupted request does not count.
    static bool interrupted(const QString& fileName)
    {
        const QWebEngineDownloadRequest* request = newestRequest(fileName);
        return request && request->state() == QWebEngineDownloadRequest::DownloadInterrupted;
    }

    // Time goes by, a second a tick of the download watch, while the
    // download stands still as the test says (the engine's own work in
    // between takes the time it takes), until the boxes number that many.
    bool stillUntilBoxes(const std::function<bool()>& standsStill, int boxes)
    {
        // On each poll, ticks the watch once if the download is as the test wants, then counts the
        // recorded boxes. It gives false after PageWait. The check is ">=", so a count already
        // past the target also ends the wait.
        return QTest::qWaitFor(
            [&] {
                if (standsStill())
                    Browser::downloads()->Watch->tick();
                return m_fixture.dialogs->boxes().size() >= boxes;
            },
            PageWait);
    }

    // files.html: the left half of the page a link to KVTdata.dat, the right
    // half one to second.dat.
    void serveTwoFiles()
    {
        // Both links are fixed in place and half the page wide, so a click at a fixed point picks
        // one of them without having to find it in the page.
        m_fixture.server->setPage(
            QStringLiteral("/files.html"),
            WebServer::titled(QStringLiteral("文件"),
                              QStringLiteral("<a href=\"/KVTdata.dat\" style=\"position:fixed;top:0;"
                                             "left:0;width:50%;height:100%\">一</a>"
                                             "<a href=\"/second.dat\" style=\"position:fixed;top:0;"
                                             "left:50%;width:50%;height:100%\">二</a>")));
        // Gives second.dat the same 1000-byte body in place of the short one set in init, so the
        // shares of the two files add up over 2000 bytes.
        m_fixture.server->setPage(QStringLiteral("/second.dat"), fileBody(),
                                  "Content-Disposition: attachment; filename=\"second.dat\"\r\n");
    }

    static void clickHalf(QWebEngineView* view, int half)
    {
        // x is width*(1+2*half)/4, the middle of the chosen half: on an 800-pixel view, half 0
        // clicks at 200 and half 1 at 600. The click goes to the focus proxy, the widget that
        // takes the page's input.
        QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {},
                          QPoint(view->width() * (1 + 2 * half) / 4, view->height() / 2));
    }

    void checkFailureBox(int index, const QString& fileName)
    {
        // Takes the box at that place in the recorded order; an index past the end gives a default
        // box, which fails the checks below.
        const DialogRecorder::Box box = m_fixture.dialogs->boxes().value(index);
        QCOMPARE(box.kind, DialogRecorder::Kind::Message);
        QCOMPARE(box.title, QStringLiteral("砚澄提示："));
        QCOMPARE(box.text, Failed.arg(fileName));
        QCOMPARE(box.style.icon, MsgIcon::Exclamation);
    }

private slots:
    // Runs before each test row: a fresh fixture, fresh folders and default pages.
    void init()
    {
        m_fixture.start();
        m_downloads = std::make_unique<QTemporaryDir>();
        m_chosen = std::make_unique<QTemporaryDir>();
        QVERIFY(m_downloads->isValid() && m_chosen->isValid());
        m_fixture.server->setPage(
            QStringLiteral("/files.html"),
            linkPage(QStringLiteral("文件"), QStringLiteral("/KVTdata.dat"), QString()));
        // Served as an attachment, so the engine downloads the file instead of showing it.
        m_fixture.server->setPage(QStringLiteral("/KVTdata.dat"), fileBody(),
                                  "Content-Disposition: attachment; filename=\"KVTdata.dat\"\r\n");
        // A short body; serveTwoFiles replaces it where the two files are clicked side by side.
        m_fixture.server->setPage(QStringLiteral("/second.dat"), "second",
                                  "Content-Disposition: attachment; filename=\"second.dat\"\r\n");
    }

    // The fixture, and the browser with it, ends before the folders are deleted.
    void cleanup()
    {
        m_fixture.end();
        m_chosen.reset();
        m_downloads.reset();
    }

    void startsInTheUsersDownloadFolder()
    {
        // An empty address opens a window without openShared, so the profile still holds the
        // download path it started with.
        m_fixture.links->OpenInBrowser(QString());
        QCOMPARE(viewOf(browserWindows().value(0))->page()->profile()->downloadPath(),
                 QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    }

    // The share needs the length; without it only the bytes so far can be shown, and 500 bytes
    // read as 0.5 KB.
    void savedWhereTheUserChose_data()
    {
        QTest::addColumn<bool>("withLength");
        QTest::addColumn<QString>("halfWay");
        QTest::addRow("size known: the share so far") << true << "下载“我的数据.dat”：50%";
        QTest::addRow("size unknown: the bytes so far") << false << "下载“我的数据.dat”：0.5 KB";
    }

    void savedWhereTheUserChose()
    {
        QFETCH(bool, withLength);
        QFETCH(QString, halfWay);
        Form* shared = openShared();
        QVERIFY(shared);
        // The server sends 500 of the 1000 bytes and stops there; withLength says whether it sends
        // the length as well.
        m_fixture.server->holdAfter(QStringLiteral("/KVTdata.dat"), 500, withLength);
        const QString path = m_chosen->filePath(QStringLiteral("我的数据.dat"));
        // Queued before the click: the recorder answers the next save box with this path.
        m_fixture.dialogs->answerSaveFile(path);
        QVERIFY(clickPage(viewOf(shared)));
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture.dialogs->boxes().size(), 1, PageWait);
        const DialogRecorder::Box box = m_fixture.dialogs->boxes().at(0);
        QCOMPARE(box.kind, DialogRecorder::Kind::SaveFile);
        QCOMPARE(box.title, SaveTitle);
        // The box proposes the file's own name inside the profile's download folder.
        QCOMPARE(box.defaultText, QDir(m_downloads->path()).filePath(QStringLiteral("KVTdata.dat")));
        QCOMPARE(box.owner, shared);

        // Half of it has come: the caption tells.
        QTRY_COMPARE_WITH_TIMEOUT(caption(shared), QStringLiteral("文件 - 【Kvt Explorer】 - ") + halfWay,
                                  PageWait);
        // Progress shows only in the caption; no box is raised while the download runs.
        QCOMPARE(m_fixture.dialogs->boxes().size(), 1);

        // Queued before the finish, so the box telling the end is answered as soon as it comes.
        m_fixture.dialogs->answerMessage(MsgResult::Ok);
        m_fixture.server->finishHeld(QStringLiteral("/KVTdata.dat"));
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture.dialogs->boxes().size(), 2, PageWait);
        const DialogRecorder::Box done = m_fixture.dialogs->boxes().at(1);
        QCOMPARE(done.kind, DialogRecorder::Kind::Message);
        QCOMPARE(done.title, QStringLiteral("砚澄提示："));
        QCOMPARE(done.text, QStringLiteral("下载完成！\r\n文件已保存为“") + QDir::toNativeSeparators(path) +
                                QStringLiteral("”。"));
        QCOMPARE(done.style.icon, MsgIcon::Information);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), fileBody());
        QCOMPARE(filesIn(m_chosen->path()), QStringList{QStringLiteral("我的数据.dat")});
        // Saved only where the user chose: no copy lands in the download folder.
        QCOMPARE(filesIn(m_downloads->path()), QStringList());
        QCOMPARE(caption(shared), QStringLiteral("文件 - 【Kvt Explorer】"));
        // The page stays where it was.
        QCOMPARE(viewOf(shared)->url(), QUrl(m_fixture.server->address(QStringLiteral("files.html"))));
    }

    // Two at once: the caption tells them together.
    void twoDownloadsAtOnce()
    {
        serveTwoFiles();
        Form* shared = openShared();
        QVERIFY(shared);
        QWebEngineView* view = viewOf(shared);
        m_fixture.server->holdAfter(QStringLiteral("/KVTdata.dat"), 500);
        // 500 and 250 bytes held make 750 of 2000, which the caption shows as 37%, cut down from
        // 37.5 and not rounded up to 38.
        m_fixture.server->holdAfter(QStringLiteral("/second.dat"), 250);
        m_fixture.dialogs->answerSaveFile(m_chosen->filePath(QStringLiteral("一.dat")));
        m_fixture.dialogs->answerSaveFile(m_chosen->filePath(QStringLiteral("二.dat")));
        // Waits until the page answers input, so the clicks at fixed points reach the links.
        QVERIFY(pageAnswers(view));
        clickHalf(view, 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture.dialogs->boxes().size(), 1, PageWait);
        clickHalf(view, 1);
        // Each click raises its own save box, which takes the next queued path in turn.
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture.dialogs->boxes().size(), 2, PageWait);
        // 750 of 2000 bytes.
        QTRY_COMPARE_WITH_TIMEOUT(caption(shared),
                                  QStringLiteral("文件 - 【Kvt Explorer】 - 下载 2 个文件：37%"), PageWait);

        // One OK is queued for the done box of KVTdata.dat, which arrives as the third box.
        m_fixture.dialogs->answerMessage(MsgResult::Ok);
        m_fixture.server->finishHeld(QStringLiteral("/KVTdata.dat"));
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture.dialogs->boxes().size(), 3, PageWait);
        // With the first download done, the caption names second.dat alone, by the name chosen for
        // it: 250 of 1000 bytes, 25%.
        QTRY_COMPARE_WITH_TIMEOUT(caption(shared),
                                  QStringLiteral("文件 - 【Kvt Explorer】 - 下载“二.dat”：25%"), PageWait);
        m_fixture.dialogs->answerMessage(MsgResult::Ok);
        m_fixture.server->finishHeld(QStringLiteral("/second.dat"));
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture.dialogs->boxes().size(), 4, PageWait);
        QCOMPARE(filesIn(m_chosen->path()),
                 (QStringList{QStringLiteral("一.dat"), QStringLiteral("二.dat")}));
        QCOMPARE(caption(shared), QStringLiteral("文件 - 【Kvt Explorer】"));
    }

    void cancelledSavesNothing()
    {
        Form* shared = openShared();
        QVERIFY(shared);
        // nullopt answers the save box as cancelled.
        m_fixture.dialogs->answerSaveFile(std::nullopt);
        QVERIFY(clickPage(viewOf(shared)));
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture.dialogs->boxes().size(), 1, PageWait);
        // A download after it is asked about afresh: the first has ended by then.
        m_fixture.dialogs->answerSaveFile(std::nullopt);
        QVERIFY(clickPage(viewOf(shared)));
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture.dialogs->boxes().size(), 2, PageWait);
        // The page still answers input after both cancels.
        QVERIFY(pageAnswers(viewOf(shared)));
        QCOMPARE(filesIn(m_downloads->path()), QStringList());
        QCOMPARE(filesIn(m_chosen->path()), QStringList());
        QCOMPARE(caption(shared), QStringLiteral("文件 - 【Kvt Explorer】"));
        // Both queued answers were used, one per box, so none is left over.
        QCOMPARE(m_fixture.dialogs->pendingAnswers(), 0);
    }

    // A broken download: the engine tries again by itself, unasked and to
    // the same file; only when that fails too is the failure told.
    void brokenDownload_data()
    {
        QTest::addColumn<bool>("serverGone");
        QTest::addColumn<QString>("told");
        QTest::addRow("the file still there: saved whole") << false << "下载完成！\r\n文件已保存为“%1”。";
        QTest::addRow("the file gone: failed")
            << true << "下载“KVTdata.dat”失败！\r\n请检查网络和保存的位置后再试。";
    }

    void brokenDownload()
    {
        QFETCH(bool, serverGone);
        QFETCH(QString, told);
        Form* shared = openShared();
        QVERIFY(shared);
        m_fixture.server->holdAfter(QStringLiteral("/KVTdata.dat"), 500);
        const QString path = m_chosen->filePath(QStringLiteral("KVTdata.dat"));
        m_fixture.dialogs->answerSaveFile(path);
        QVERIFY(clickPage(viewOf(shared)));
        // Waits for the server to hold the transfer, so the break hits a download under way.
        QTRY_VERIFY_WITH_TIMEOUT(m_fixture.server->isHeld(QStringLiteral("/KVTdata.dat")), PageWait);
        QTRY_COMPARE_WITH_TIMEOUT(
            caption(shared), QStringLiteral("文件 - 【Kvt Explorer】 - 下载“KVTdata.dat”：50%"), PageWait);
        // Removed before the break, so the engine's own try again finds nothing to fetch.
        if (serverGone)
            m_fixture.server->removePage(QStringLiteral("/KVTdata.dat"));
        // Queued first, so the message telling the end is answered as it comes.
        m_fixture.dialogs->answerMessage(MsgResult::Ok);
        // Breaks the held connection; the engine meets this by trying again on its own, to the
        // same file.
        m_fixture.server->breakHeld(QStringLiteral("/KVTdata.dat"));
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture.dialogs->boxes().size(), 2, PageWait);
        const DialogRecorder::Box end = m_fixture.dialogs->boxes().at(1);
        QCOMPARE(end.kind, DialogRecorder::Kind::Message);
        QCOMPARE(end.title, QStringLiteral("砚澄提示："));
        // The done text carries the chosen path in native separators, while the failure text names
        // only the file.
        QCOMPARE(end.text, told.arg(QDir::toNativeSeparators(path)));
        QCOMPARE(end.style.icon, serverGone ? MsgIcon::Exclamation : MsgIcon::Information);
        QCOMPARE(caption(shared), QStringLiteral("文件 - 【Kvt Explorer】"));
        if (!serverGone) {
            QFile saved(path);
            QVERIFY(saved.open(QIODevice::ReadOnly));
            QCOMPARE(saved.readAll(), fileBody());
        }
        QCOMPARE(filesIn(m_downloads->path()), QStringList());
    }

    // A download that cannot get through: after the engine's tries again
    // and the watch's resumes, or after a minute without a byte, the failure
    // is told once, the caption no longer names the download and nothing of
    // the file stays.
    void failureTold_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addRow("connection closed early, each time") << "cut";
        QTest::addRow("server gone in the middle") << "gone";
        QTest::addRow("nothing more comes") << "still";
        QTest::addRow("the file cannot take its place") << "folder";
    }

    void failureTold()
    {
        QFETCH(QString, how);
        Form* shared = openShared();
        QVERIFY(shared);
        const QString file = QStringLiteral("/KVTdata.dat");
        // cut closes the connection after 500 bytes on every try, gone and still hold it at 500,
        // and folder lets the file come whole.
        if (how == QLatin1String("cut"))
            m_fixture.server->cutAfter(file, 500);
        else if (how != QLatin1String("folder"))
            m_fixture.server->holdAfter(file, 500);
        else // the name the user chose is a folder's: the file comes whole but cannot take its place
            QVERIFY(QDir(m_chosen->path()).mkdir(QStringLiteral("我的数据.dat")));
        // In the folder row this name is taken by the folder made above.
        m_fixture.dialogs->answerSaveFile(m_chosen->filePath(QStringLiteral("我的数据.dat")));
        QVERIFY(clickPage(viewOf(shared)));
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture.dialogs->boxes().size(), 1, PageWait);
        // The held ways reach 50% and stay there, so the caption is checked for them alone.
        if (how == QLatin1String("gone") || how == QLatin1String("still"))
            QTRY_COMPARE_WITH_TIMEOUT(caption(shared),
                                      QStringLiteral("文件 - 【Kvt Explorer】 - 下载“我的数据.dat”：50%"),
                                      PageWait);
        // Stops the server while the transfer is held at 500 bytes.
        if (how == QLatin1String("gone"))
            m_fixture.server->stop();
        m_fixture.dialogs->answerMessage(MsgResult::Ok);
        // The watch may act only while the download stands still. For still, that means the newest
        // request has 500 bytes and no more; for the other ways, that the newest request is
        // interrupted.
        const auto standsStill = [&] {
            if (how != QLatin1String("still"))
                return interrupted(QStringLiteral("KVTdata.dat"));
            const QWebEngineDownloadRequest* request = newestRequest(QStringLiteral("KVTdata.dat"));
            return request && request->receivedBytes() == 500;
        };
        // The second box, after the save box, must be the failure.
        QVERIFY(stillUntilBoxes(standsStill, 2));
        checkFailureBox(1, QStringLiteral("我的数据.dat"));
        QCOMPARE(caption(shared), QStringLiteral("文件 - 【Kvt Explorer】"));
        // The partial file goes away in time, not at once, hence the wait.
        QTRY_COMPARE_WITH_TIMEOUT(filesIn(m_chosen->path()), QStringList(), PageWait);
        QCOMPARE(filesIn(m_downloads->path()), QStringList());
        // Told once: more time brings nothing.
        for (int second = 0; second < Browser::Downloads::StalledSeconds; ++second)
            Browser::downloads()->Watch->tick();
        // After StalledSeconds more ticks the page still answers and the box count stays at two.
        QVERIFY(pageAnswers(viewOf(shared)));
        QCOMPARE(m_fixture.dialogs->boxes().size(), 2);
    }

    // The server back after the engine gave up: the watch's resume brings
    // the file, whole, to where the user chose.
    void resumedWhenTheServerIsBack()
    {
        Form* shared = openShared();
        QVERIFY(shared);
        m_fixture.server->holdAfter(QStringLiteral("/KVTdata.dat"), 500);
        const QString path = m_chosen->filePath(QStringLiteral("KVTdata.dat"));
        m_fixture.dialogs->answerSaveFile(path);
        QVERIFY(clickPage(viewOf(shared)));
        QTRY_VERIFY_WITH_TIMEOUT(m_fixture.server->isHeld(QStringLiteral("/KVTdata.dat")), PageWait);
        // Stopped while the transfer is held, so the engine's own tries fail and it gives up.
        m_fixture.server->stop();
        // Waits until the engine has given up before the server comes back.
        QTRY_VERIFY_WITH_TIMEOUT(interrupted(QStringLiteral("KVTdata.dat")), PageWait);
        // The server listens again before the watch acts, so its resume can fetch the rest.
        QVERIFY(m_fixture.server->listenAgain());
        m_fixture.dialogs->answerMessage(MsgResult::Ok);
        // Ticking while the newest request is interrupted lets the watch resume it; the second box
        // is then the done message.
        QVERIFY(stillUntilBoxes([] { return interrupted(QStringLiteral("KVTdata.dat")); }, 2));
        QCOMPARE(m_fixture.dialogs->boxes().at(1).text, QStringLiteral("下载完成！\r\n文件已保存为“") +
                                                            QDir::toNativeSeparators(path) +
                                                            QStringLiteral("”。"));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), fileBody());
        QCOMPARE(filesIn(m_chosen->path()), QStringList{QStringLiteral("KVTdata.dat")});
        QCOMPARE(caption(shared), QStringLiteral("文件 - 【Kvt Explorer】"));
    }

    // Of two downloads, one fails: the caption names the other alone.
    void failedDownloadLeavesTheCaption()
    {
        serveTwoFiles();
        Form* shared = openShared();
        QVERIFY(shared);
        QWebEngineView* view = viewOf(shared);
        m_fixture.server->holdAfter(QStringLiteral("/KVTdata.dat"), 500);
        // second.dat's connection is cut after 250 bytes on every try, while KVTdata.dat holds at
        // 500 and runs on.
        m_fixture.server->cutAfter(QStringLiteral("/second.dat"), 250);
        m_fixture.dialogs->answerSaveFile(m_chosen->filePath(QStringLiteral("一.dat")));
        m_fixture.dialogs->answerSaveFile(m_chosen->filePath(QStringLiteral("二.dat")));
        QVERIFY(pageAnswers(view));
        clickHalf(view, 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture.dialogs->boxes().size(), 1, PageWait);
        QTRY_COMPARE_WITH_TIMEOUT(caption(shared),
                                  QStringLiteral("文件 - 【Kvt Explorer】 - 下载“一.dat”：50%"), PageWait);
        clickHalf(view, 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture.dialogs->boxes().size(), 2, PageWait);
        // Only the start of the caption is checked, since the combined share depends on how far
        // second.dat has got.
        QVERIFY(caption(shared).startsWith(QStringLiteral("文件 - 【Kvt Explorer】 - 下载 2 个文件：")));
        m_fixture.dialogs->answerMessage(MsgResult::Ok);
        // second.dat's failure is the third box, after the two save boxes.
        QVERIFY(stillUntilBoxes([] { return interrupted(QStringLiteral("second.dat")); }, 3));
        checkFailureBox(2, QStringLiteral("二.dat"));
        // The caption goes back to the download still running, at its 50%.
        QCOMPARE(caption(shared), QStringLiteral("文件 - 【Kvt Explorer】 - 下载“一.dat”：50%"));
    }

    // A place where no file can be made, for root too: the failure is told
    // at once, after the save box, and nothing is written.
    void unwritablePlaceFailsAtOnce_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addRow("a folder under a file") << "file/sub/KVTdata.dat";
        QTest::addRow("a folder no one may write") << "/proc/KVTdata.dat";
    }

    void unwritablePlaceFailsAtOnce()
    {
        QFETCH(QString, place);
        // A plain file named "file" makes "file/sub/..." impossible to create.
        QFile file(m_chosen->filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        Form* shared = openShared();
        QVERIFY(shared);
        m_fixture.server->holdAfter(QStringLiteral("/KVTdata.dat"), 500);
        // QDir::filePath returns an absolute name unchanged, so the /proc row keeps its own place.
        m_fixture.dialogs->answerSaveFile(QDir(m_chosen->path()).filePath(place));
        // The failure comes without waiting on the held transfer, so its answer is queued before
        // the click.
        m_fixture.dialogs->answerMessage(MsgResult::Ok);
        QVERIFY(clickPage(viewOf(shared)));
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture.dialogs->boxes().size(), 2, PageWait);
        checkFailureBox(1, QStringLiteral("KVTdata.dat"));
        QCOMPARE(caption(shared), QStringLiteral("文件 - 【Kvt Explorer】"));
        QVERIFY(pageAnswers(viewOf(shared)));
        // Only the plain file made above remains: no partial file was written.
        QCOMPARE(filesIn(m_chosen->path()), QStringList{QStringLiteral("file")});
        QCOMPARE(filesIn(m_downloads->path()), QStringList());
        QCOMPARE(m_fixture.dialogs->boxes().size(), 2);
    }

    // What the check before a download takes for a place to write.
    void mayWrite_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("asOrdinaryUser");
        QTest::addColumn<bool>("may");
        QTest::addRow("a folder of the user's") << "a.dat" << false << true;
        QTest::addRow("a new folder: made") << "new/a.dat" << false << true;
        QTest::addRow("a folder under a file") << "file/a.dat" << false << false;
        QTest::addRow("a folder no one may write") << "/proc/a.dat" << false << false;
        QTest::addRow("a read-only folder") << "readonly/a.dat" << true << false;
    }

    void mayWrite()
    {
        QFETCH(QString, place);
        QFETCH(bool, asOrdinaryUser);
        QFETCH(bool, may);
        const QDir folder(m_chosen->path());
        QFile file(folder.filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // readonly can be read and entered by owner and others, but written by no one.
        QVERIFY(folder.mkdir(QStringLiteral("readonly")));
        QVERIFY(
            QFile::setPermissions(folder.filePath(QStringLiteral("readonly")),
                                  QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        // Reached by everyone, written only where the row says.
        QVERIFY(QFile::setPermissions(m_chosen->path(), QFile::ReadOwner | QFile::WriteOwner |
                                                            QFile::ExeOwner | QFile::ReadOther |
                                                            QFile::WriteOther | QFile::ExeOther));
        // Hidden entries are listed too, so a hidden probe file the check might leave would show.
        const QStringList before = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        bool result = false;
        if (asOrdinaryUser) {
            const OrdinaryUser user;
            // Skipped where no ordinary user can be taken on.
            if (!user.active())
                QSKIP("no ordinary user to be");
            // The way there is open to the user: only the folder refuses.
            QTemporaryFile reached(folder.filePath(QStringLiteral("XXXXXX")));
            // Making a temporary file in the test folder as the ordinary user shows that folder is
            // open to them; it is removed at once so it is not counted as left behind.
            if (!reached.open())
                QSKIP("the test's folder is out of an ordinary user's reach");
            reached.remove();
            result = Browser::Downloads::mayWrite(folder.filePath(place));
        } else {
            result = Browser::Downloads::mayWrite(folder.filePath(place));
        }
        QCOMPARE(result, may);
        // Nothing left of the check.
        QStringList after = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        // The "new" row makes that folder by design. Dropping it lets the rest be compared with
        // before, and the next check makes sure it holds no files. In the other rows removeOne
        // finds nothing.
        after.removeOne(QStringLiteral("new"));
        QCOMPARE(after, before);
        QCOMPARE(QDir(folder.filePath(QStringLiteral("new"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList());
    }

    // The program's end while a download runs: it is cancelled, what came of
    // the file is removed, and nothing is told.
    void programEndRemovesTheUnfinishedFile()
    {
        Form* shared = openShared();
        QVERIFY(shared);
        m_fixture.server->holdAfter(QStringLiteral("/KVTdata.dat"), 500);
        m_fixture.dialogs->answerSaveFile(m_chosen->filePath(QStringLiteral("KVTdata.dat")));
        QVERIFY(clickPage(viewOf(shared)));
        QTRY_COMPARE_WITH_TIMEOUT(
            caption(shared), QStringLiteral("文件 - 【Kvt Explorer】 - 下载“KVTdata.dat”：50%"), PageWait);
        // Waits until the partial file shows in the chosen folder, so that its removal afterwards
        // is really seen.
        QTRY_VERIFY_WITH_TIMEOUT(!filesIn(m_chosen->path()).isEmpty(), PageWait);
        // Ends the web windows while the transfer is still held at 500 bytes.
        m_fixture.endWebWindows();
        QTRY_COMPARE_WITH_TIMEOUT(filesIn(m_chosen->path()), QStringList(), PageWait);
        // Lets any queued box show before the count is read; only the save box is recorded.
        QCoreApplication::processEvents();
        QCOMPARE(m_fixture.dialogs->boxes().size(), 1);
    }

    // The real save box: it holds nothing but its window's page, and the
    // window's close while it is up cancels the download.
    void saveBoxEndsWithTheWindow()
    {
        Form* shared = openShared();
        QVERIFY(shared);
        QPointer<Form> window(shared);
        // The filter stays installed until the end of the test, when its destructor removes it.
        WhenSaveBoxShows hand;
        bool closed = false;
        hand.action = [&](QFileDialog* box) {
            QCOMPARE(box->parentWidget(), shared);
            closed = shared->unload();
        };
        // With no recorder installed, the real file dialog is shown.
        Dialogs::install(nullptr);
        const bool clicked = clickPage(viewOf(shared));
        QTRY_VERIFY_WITH_TIMEOUT(closed, PageWait);
        // The recorder is put back before any check that could end the test early.
        Dialogs::install(m_fixture.dialogs.get());
        QVERIFY(clicked);
        // No application-modal window was up while the page widget was disabled, so the box held
        // only its own window's page.
        QVERIFY(!hand.anyModalWindow);
        QVERIFY(!hand.pageEnabled);
        // Closing the window while the box is up ends the window, and the download with it.
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), PageWait);
        QCOMPARE(m_fixture.dialogs->boxes().size(), 0);
        QCOMPARE(filesIn(m_downloads->path()), QStringList());
        QVERIFY(browserWindows().isEmpty());
    }

    // The download goes on when its window closes, and its end is told all
    // the same, a failure too.
    void endToldAfterTheWindowClosed_data()
    {
        QTest::addColumn<bool>("serverGone");
        QTest::addRow("saved") << false;
        QTest::addRow("failed") << true;
    }

    void endToldAfterTheWindowClosed()
    {
        QFETCH(bool, serverGone);
        Form* shared = openShared();
        QVERIFY(shared);
        m_fixture.server->holdAfter(QStringLiteral("/KVTdata.dat"), 500);
        const QString path = m_chosen->filePath(QStringLiteral("KVTdata.dat"));
        m_fixture.dialogs->answerSaveFile(path);
        QVERIFY(clickPage(viewOf(shared)));
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture.dialogs->boxes().size(), 1, PageWait);
        QTRY_VERIFY_WITH_TIMEOUT(m_fixture.server->isHeld(QStringLiteral("/KVTdata.dat")), PageWait);
        // Closes the window while the transfer is held; the download has to go on without it.
        QVERIFY(shared->unload());
        // Queued so the end box, whichever it is, is answered though its window is gone.
        m_fixture.dialogs->answerMessage(MsgResult::Ok);
        if (serverGone) {
            m_fixture.server->stop();
            // With the server gone, the watch is ticked only while the request stands interrupted,
            // until the failure box comes.
            QVERIFY(stillUntilBoxes([] { return interrupted(QStringLiteral("KVTdata.dat")); }, 2));
            checkFailureBox(1, QStringLiteral("KVTdata.dat"));
            return;
        }
        // Lets the rest of the body go, so the file comes whole.
        m_fixture.server->finishHeld(QStringLiteral("/KVTdata.dat"));
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture.dialogs->boxes().size(), 2, PageWait);
        QVERIFY(m_fixture.dialogs->boxes().at(1).text.startsWith(QStringLiteral("下载完成！")));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), fileBody());
    }
};

// The moc include after this line brings in the meta-object code for TestDownloads, which is
// declared in this file.
KVT_BROWSER_TEST_MAIN(TestDownloads)
#include "tst_downloads.moc"
