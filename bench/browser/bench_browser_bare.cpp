// The reference of the browser benchmark (bench_browser.cpp): a bare
// QWebEngineView program on the web profile the web windows use, in the
// program folder given, loading the address given:
//     bench_browser_bare <program folder> <address>
// It ends at the end of its standard input, the view and the profile going
// first, as the web windows' program ends.
#include <QApplication>
#include <QLocale>
#include <QSocketNotifier>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc < 3)
        return 2;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/KVTbrowser");
    // The profile as the web windows make it (app/tools/browser/BrowserSession.cpp).
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto* profile = new QWebEngineProfile(QStringLiteral("KVTbrowser"));
    profile->setPersistentStoragePath(folder);
    profile->setCachePath(folder + QStringLiteral("/cache"));
    profile->setHttpCacheType(QWebEngineProfile::DiskHttpCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::ForcePersistentCookies);
    profile->setHttpAcceptLanguage(QStringLiteral("zh-CN,zh"));

    auto* view = new QWebEngineView;
    view->setPage(new QWebEnginePage(profile, view));
    view->resize(1019, 495);
    view->show();
    view->load(QUrl(QString::fromLocal8Bit(argv[2])));

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            QCoreApplication::exit(0);
        }
    });
    const int code = QApplication::exec();
    delete view;
    delete profile;
    return code;
}
