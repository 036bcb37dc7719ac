// KVT2012 as main() starts it (StartProgram), for the browser benchmark
// (bench_browser.cpp), from the program folder given:
//     bench_browser_app <program folder>
// Once the main window has drawn its first frame it says "ready"; each line
// "click" on its standard input is a click on the main window's link
// "网页浏览", said as "click_ns=<CLOCK_MONOTONIC just before it>"; the end of
// its input closes the main window, which ends the program as a player's
// close does (the web windows' program with it). Any message box is answered
// with its first button.
#include "app/ProgramLinks.h"
#include "app/ProgramStart.h"
#include "common/WindowSystem.h"
#include "forms/Dialogs.h"
#include "forms/Form.h"
#include "platform/Environment.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <functional>
#include <unistd.h>

namespace {

class BenchEnvironment final : public Environment {
public:
    explicit BenchEnvironment(QString folder) : m_folder(std::move(folder)) {}
    QString programFolder() const override { return m_folder; }
    QDate today() const override { return QDate::currentDate(); }
    QRandomGenerator& random() override { return m_random; }
    bool startProgram(const QString&, const QStringList&) override { return false; }
    bool openUrl(const QUrl&) override { return false; }

private:
    QString m_folder;
    QRandomGenerator m_random{static_cast<quint32>(QDateTime::currentMSecsSinceEpoch())};
};

class FirstButtonDialogs final : public Dialogs {
public:
    MsgResult message(const QString& text, const MsgStyle&, const QString& title) override
    {
        std::fprintf(stderr, "message box during the benchmark: %s %s\n", qPrintable(title),
                     qPrintable(text));
        return MsgResult::Ok;
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    void beep() override {}
};

// Calls back once, after the event loop has finished the first frame of the
// window it watches (the flush to the window system follows the paint).
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(std::function<void()> done) : m_done(std::move(done)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_done) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                const auto done = std::move(m_done);
                m_done = nullptr;
                done();
            });
        }
        return false;
    }

private:
    std::function<void()> m_done;
};

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
        return 2;
    // As KVT2012's main() starts.
    PreferX11UnderWayland();
    QApplication app(argc, argv);
    BenchEnvironment environment(QString::fromLocal8Bit(argv[1]));
    FirstButtonDialogs dialogs;
    Environment::install(&environment);
    Dialogs::install(&dialogs);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    input.setEnabled(false);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input] {
        char buffer[256];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        Form* main = ProgramLinks::current().MainWindow();
        if (count <= 0) {
            input.setEnabled(false);
            if (main)
                main->close();
            else
                QCoreApplication::exit(0);
            return;
        }
        if (!main || !QByteArray(buffer, static_cast<qsizetype>(count)).contains("click"))
            return;
        auto* link = main->findChild<QWidget*>(QStringLiteral("L_IE"));
        std::printf("click_ns=%lld\n", monotonicNs());
        std::fflush(stdout);
        QTest::mouseClick(link, Qt::LeftButton);
    });
    // Ready once the main window has drawn its first frame: what that frame
    // costs is the start's (bench_startup), not the browser's.
    FirstPaint painted([&input] {
        std::printf("ready\n");
        std::fflush(stdout);
        input.setEnabled(true);
    });
    auto* watch = new QTimer(&app);
    watch->setInterval(5);
    QObject::connect(watch, &QTimer::timeout, &app, [watch, &painted] {
        Form* main = ProgramLinks::current().MainWindow();
        if (main && main->isVisible()) {
            watch->stop();
            main->installEventFilter(&painted);
            main->update();
        }
    });
    watch->start();

    ProgramLinks links;
    StartProgram(links);
    const int code = QApplication::exec();
    EndProgram();
    Environment::install(nullptr);
    Dialogs::install(nullptr);
    return code;
}
