// Browser benchmark: the time from a click on Main's "网页浏览" to the page
// loaded in the shared browser window (the library loaded, the window made,
// the page fetched from a local server), against a bare QWebEngineView
// made and loading the same page, in the same run. Run it in a build without
// sanitizers, under the platform of the environment:
//
//     QTWEBENGINE_DISABLE_SANDBOX=1 QT_QPA_PLATFORM=offscreen bench_browser [rounds]
//
// The first round of each starts the engine and is not counted; each figure
// is the median of the other rounds, the two alternating; the ratio is
// KVT2012's over the bare view's.
#include "app/Main.h"
#include "app/ProgramStart.h"
#include "common/Addresses.h"
#include "forms/FormRegistry.h"
#include "tests/support/FakeEnvironment.h"
#include "tests/support/WebServer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QWebEngineView>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Waits for the view's next loadFinished.
void waitLoaded(QWebEngineView* view)
{
    QEventLoop loop;
    QObject::connect(view, &QWebEngineView::loadFinished, &loop, &QEventLoop::quit);
    loop.exec();
}

double bareRound(const QString& address)
{
    QElapsedTimer clock;
    clock.start();
    auto* view = new QWebEngineView;
    view->resize(1019, 495);
    view->show();
    view->load(QUrl(address));
    waitLoaded(view);
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    delete view;
    return ms;
}

double appRound(Main& main)
{
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(main.L_IE, Qt::LeftButton);
    QWebEngineView* view = nullptr;
    for (Form* form : FormRegistry::loaded())
        if (form->objectName() == QLatin1String("IE"))
            view = form->findChild<QWebEngineView*>(QStringLiteral("IE1"));
    if (!view)
        return -1;
    waitLoaded(view);
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    // The window goes; the next click makes a new one (the library and the
    // profile stay, as in the program).
    view->window()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ms;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    const int rounds = argc > 1 ? std::max(2, std::atoi(argv[1])) : 11;
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    FakeEnvironment environment;
    WebServer server;
    server.setPage(QStringLiteral("/"), WebServer::titled(QStringLiteral("论坛首页")));
    Addresses::SetForumRoot(server.root());
    InstallProgramHooks();

    auto* main = new Main;
    main->show();
    std::vector<double> bare;
    std::vector<double> ours;
    for (int round = 0; round < rounds; ++round) {
        const double b = bareRound(server.root());
        const double a = appRound(*main);
        if (a < 0) {
            std::fprintf(stderr, "the browser window did not open\n");
            return 1;
        }
        if (round == 0) {
            std::printf("first round (the engine's start; KVT2012 also loads its library): KVT2012 %.1f ms, "
                        "bare web view %.1f ms\n",
                        a, b);
        } else {
            bare.push_back(b);
            ours.push_back(a);
        }
    }
    const double bareMs = median(bare);
    const double oursMs = median(ours);
    std::printf(
        "click to page loaded: KVT2012 %.1f ms, bare web view %.1f ms, ratio %.2f (median of %d rounds)\n",
        oursMs, bareMs, oursMs / bareMs, rounds - 1);
    delete main;
    EndProgram();
    return 0;
}
