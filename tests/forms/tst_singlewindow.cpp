#include "forms/Form.h"
#include "forms/SingleWindow.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

// The one-instance windows: a request while the window is loaded gives that
// one; its unload ends it, and the next request makes a fresh one.
class TestSingleWindow : public QObject {
    Q_OBJECT
private slots:
    void secondRequestGivesTheLoadedWindow();
    void unloadEndsItAndTheNextRequestMakesAFreshOne();
    void refusedUnloadKeepsIt();
    void loadDoesNotShow();
};

namespace {

// Counts the windows made, and may refuse its unload.
class Tool : public Form {
public:
    static int made;
    explicit Tool(int tag = 0) : tag(tag) { ++made; }
    int tag;
    bool refuse = false;

protected:
    void Form_Unload(bool& cancel) override { cancel = refuse; }
};
int Tool::made = 0;

void deleteUnloaded()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

void TestSingleWindow::secondRequestGivesTheLoadedWindow()
{
    Tool::made = 0;
    SingleWindow<Tool> single;
    QCOMPARE(single.loaded(), nullptr);
    Tool* first = single.show(7);
    QVERIFY(first->isLoaded());
    QVERIFY(first->isVisible());
    QCOMPARE(first->tag, 7);
    QCOMPARE(single.loaded(), first);
    // Hidden (or minimised) by the user, it comes back: the same one.
    first->hide();
    QCOMPARE(single.show(8), first);
    QVERIFY(first->isVisible());
    QCOMPARE(first->tag, 7);
    QCOMPARE(Tool::made, 1);
    QVERIFY(first->unload());
    deleteUnloaded();
}

void TestSingleWindow::unloadEndsItAndTheNextRequestMakesAFreshOne()
{
    Tool::made = 0;
    SingleWindow<Tool> single;
    QPointer<Tool> first = single.show();
    QVERIFY(first->unload());
    // Unloaded but not yet deleted: no longer the program's one.
    QVERIFY(first);
    QCOMPARE(single.loaded(), nullptr);
    Tool* second = single.show();
    QVERIFY(second != first.data());
    QVERIFY(second->isLoaded());
    QCOMPARE(single.loaded(), second);
    QCOMPARE(Tool::made, 2);
    deleteUnloaded();
    QVERIFY(!first);
    QCOMPARE(single.loaded(), second);
    // Deleted without an unload (its owner went), it is gone from the holder too.
    delete second;
    QCOMPARE(single.loaded(), nullptr);
    QVERIFY(single.load() != nullptr);
    QCOMPARE(Tool::made, 3);
    QVERIFY(single.loaded()->unload());
    deleteUnloaded();
}

void TestSingleWindow::refusedUnloadKeepsIt()
{
    SingleWindow<Tool> single;
    Tool* window = single.show();
    window->refuse = true;
    QVERIFY(!window->unload());
    QCOMPARE(single.loaded(), window);
    QCOMPARE(single.show(), window);
    window->refuse = false;
    QVERIFY(window->unload());
    deleteUnloaded();
}

void TestSingleWindow::loadDoesNotShow()
{
    SingleWindow<Tool> single;
    Tool* window = single.load();
    QVERIFY(window->isLoaded());
    QVERIFY(!window->isVisible());
    QCOMPARE(single.load(), window);
    QVERIFY(window->unload());
    deleteUnloaded();
}

QTEST_MAIN(TestSingleWindow)
#include "tst_singlewindow.moc"
