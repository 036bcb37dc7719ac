#include "bench/support/BenchProgram.h"

#include "app/ProgramLinks.h"
#include "app/ProgramStart.h"
#include "forms/Dialogs.h"
#include "forms/Form.h"
#include "platform/Environment.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

namespace {

// Replaces only the program folder. Date and random numbers come from the wrapped environment,
// while starting programs and opening addresses report failure without doing anything.
class FolderEnvironment final : public Environment {
public:
    // Holds the wrapped environment by reference, so that environment must outlive this one.
    FolderEnvironment(QString folder, Environment& real) : m_folder(std::move(folder)), m_real(real) {}
    QString programFolder() const override { return m_folder; }
    QDate today() const override { return m_real.today(); }
    QRandomGenerator& random() override { return m_real.random(); }
    bool startProgram(const QString&, const QStringList&) override { return false; }
    bool openUrl(const QUrl&) override { return false; }

private:
    QString m_folder;
    Environment& m_real;
};

// The first button of each kind of box; a kind added to MsgButtons makes the
// compiler name this switch.
MsgResult firstButton(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel:
        return MsgResult::Ok;
    case MsgButtons::AbortRetryIgnore:
        return MsgResult::Abort;
    case MsgButtons::YesNoCancel:
    case MsgButtons::YesNo:
        return MsgResult::Yes;
    case MsgButtons::RetryCancel:
        return MsgResult::Retry;
    }
    // Reached only with a value outside the listed enumerators.
    return MsgResult::Ok;
}

class FirstButtonDialogs final : public Dialogs {
public:
    MsgResult message(const QString& text, const MsgStyle& style, const QString& title) override
    {
        std::fprintf(stderr, "message box during the benchmark: %s %s\n", qPrintable(title),
                     qPrintable(text));
        return firstButton(style.buttons);
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override
    {
        // No text, as a cancelled input box gives.
        return std::nullopt;
    }
    void beep() override {}
};

} // namespace

BenchProgram::BenchProgram() = default;

BenchProgram::~BenchProgram()
{
    // Only useProgramFolder installs anything, so without it the global installations are left
    // alone.
    if (m_environment) {
        Environment::install(nullptr);
        Dialogs::install(nullptr);
    }
}

void BenchProgram::useProgramFolder(const QString& folder)
{
    // Clears the installation first, so current() no longer returns an earlier FolderEnvironment
    // of this object. The assignment below destroys that one while the new one would still refer
    // to it.
    Environment::install(nullptr);
    m_environment = std::make_unique<FolderEnvironment>(folder, Environment::current());
    m_dialogs = std::make_unique<FirstButtonDialogs>();
    Environment::install(m_environment.get());
    Dialogs::install(m_dialogs.get());
}

void BenchProgram::whenMainWindowShows(std::function<void(Form* main)> shown)
{
    // Parented to the application, so the timer lives until the loop ends; it checks every 5 ms.
    auto* watch = new QTimer(QCoreApplication::instance());
    watch->setInterval(5);
    QObject::connect(watch, &QTimer::timeout, watch, [watch, shown = std::move(shown)] {
        Form* main = ProgramLinks::current().MainWindow();
        if (main && main->isVisible()) {
            watch->stop();
            shown(main);
            // Asks for another paint, so a frame watcher installed in shown sees one even if the
            // first frame came earlier.
            main->update();
        }
    });
    watch->start();
}

int BenchProgram::run()
{
    ProgramLinks links;
    // The links must exist before StartProgram and stay alive until EndProgram has run after the
    // loop returns.
    StartProgram(links);
    const int code = QApplication::exec();
    EndProgram();
    return code;
}
