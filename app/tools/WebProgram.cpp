#include "app/tools/WebProgram.h"

#include "app/ProgramLinks.h"
#include "app/core/MessageTexts.h"
#include "app/tools/weblines/WebLines.h"
#include "common/Addresses.h"
#include "forms/Dialogs.h"
#include "forms/Form.h"
#include "forms/Timer.h"
#include "platform/Environment.h"

#include <QFileInfo>
#include <QPointer>
#include <QProcess>

#include <memory>

#include <unistd.h>

namespace {

// How long a start may take until the system has run KVTweb's file (not
// its set-up, which goes on after).
constexpr int StartWait = 10000;

// The program's one WebProgram, from installProgramHooks to endProgramInstance.
std::unique_ptr<WebProgram> programInstance;

} // namespace

WebProgram::WebProgram(QString executable, QObject* parent)
    : QObject(parent), m_executable(std::move(executable)), m_answerWait(new Timer(this))
{
    m_answerWait->setInterval(AnswerWait);
    connect(m_answerWait, &Timer::Elapsed, this, &WebProgram::answerOverdue);
}

WebProgram::~WebProgram()
{
    endProgram();
}

bool WebProgram::EngineRefusesToStart(bool runningAsRoot, bool sandboxVariableSet,
                                      const QByteArray& engineFlags)
{
    if (!runningAsRoot)
        return false;
    const bool sandboxOff =
        sandboxVariableSet || engineFlags.split(' ').contains(QByteArrayLiteral("--no-sandbox"));
    return !sandboxOff;
}

void WebProgram::connectProgramHooks(ProgramLinks& links, BrowserTools& tools)
{
    tools.showAbout = [] { ProgramLinks::current().ShowAbout(); };
    tools.minimiseMainWindow = [] {
        if (Form* main = ProgramLinks::current().MainWindow())
            main->setWindowState(main->windowState() | Qt::WindowMinimized);
    };
    tools.restoreMainWindow = [] {
        if (Form* main = ProgramLinks::current().MainWindow())
            main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
    };
    links.OpenInBrowser = [&tools](const QString& address) { tools.openInBrowser(address); };
    links.ShowNotices = [&tools] { tools.showNotices(); };
}

void WebProgram::installProgramHooks(ProgramLinks& links)
{
    if (!programInstance)
        programInstance = std::make_unique<WebProgram>(Environment::current().programFolder() +
                                                       QLatin1Char('/') + QLatin1String(FileName));
    connectProgramHooks(links, *programInstance);
}

void WebProgram::endProgramInstance()
{
    programInstance.reset();
    ProgramLinks::current().OpenInBrowser = [](const QString&) {};
    ProgramLinks::current().ShowNotices = [] {};
}

void WebProgram::openInBrowser(const QString& address)
{
    request(WebLines::format(WebLines::Request::Open, {address}));
}

void WebProgram::showNotices()
{
    request(WebLines::format(WebLines::Request::Notices));
}

bool WebProgram::isRunning() const
{
    return m_process != nullptr;
}

void WebProgram::endProgram()
{
    QPointer<QProcess> process = m_process;
    if (!process)
        return;
    m_ending = true;
    m_answerWait->setEnabled(false);
    // A first line that has come but has not been read yet counts.
    if (!m_greeted)
        process->waitForReadyRead(0);
    if (m_process && m_greeted && !m_mismatched) {
        process->write(WebLines::format(WebLines::Request::End));
        // Its end of input says the same, should the request be lost.
        process->closeWriteChannel();
        if (!process->waitForFinished(EndWait) && process)
            process->kill();
    } else if (m_process) {
        // One that has not answered has served nothing and holds no window
        // to unload: the end does not wait for it.
        process->kill();
    }
    if (process)
        process->waitForFinished(EndWait);
    // The end reported (processEnded) forgets it; a process that would not
    // even die is forgotten here.
    if (process) {
        process->disconnect(this);
        delete process.data();
    }
    m_process = nullptr;
    m_ending = false;
    m_mainMinimised = false;
}

bool WebProgram::start()
{
    if (m_process)
        return true;
    if (EngineRefusesToStart(::geteuid() == 0, qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"),
                             qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"))) {
        report(Failure::RunningAsRoot);
        return false;
    }
    if (!QFileInfo(m_executable).isFile()) {
        report(Failure::Missing);
        return false;
    }
    auto* process = new QProcess(this);
    process->setProgram(m_executable);
    process->setArguments({WebLines::interfaceArgument()});
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(process, &QProcess::readyReadStandardOutput, this, &WebProgram::readMessages);
    connect(process, &QProcess::finished, this, &WebProgram::processEnded);
    process->start(QIODevice::ReadWrite);
    if (!process->waitForStarted(StartWait)) {
        process->disconnect(this);
        delete process;
        report(Failure::NotStartable);
        return false;
    }
    m_process = process;
    m_pending.clear();
    m_skipping = false;
    m_unanswered = 0;
    m_greeted = false;
    m_mismatched = false;
    m_mainMinimised = false;
    awaitAnswer(true);
    // The pages it opens by their paths are on the forum and the game site
    // this program addresses.
    m_process->write(WebLines::format(
        WebLines::Request::Roots, {ProgramLinks::current().Roots.forum, ProgramLinks::current().Roots.game}));
    return true;
}

void WebProgram::request(const QByteArray& line)
{
    if (!start())
        return;
    ++m_unanswered;
    m_process->write(line);
    awaitAnswer(false);
}

void WebProgram::awaitAnswer(bool restart)
{
    const bool due = !m_greeted || m_unanswered > 0;
    if (restart || !due)
        m_answerWait->setEnabled(false);
    m_answerWait->setEnabled(due);
}

void WebProgram::readMessages()
{
    if (!m_process)
        return;
    m_pending += m_process->readAllStandardOutput();
    for (const QByteArray& line : WebLines::takeLines(m_pending, m_skipping)) {
        const std::optional<WebLines::Message<WebLines::Answer>> message = WebLines::parseAnswer(line);
        // A KVTweb of another build, which speaks other lines or none of
        // these, cannot serve this program: it fails as one that cannot run.
        if (!m_greeted) {
            if (!message || message->kind != WebLines::Answer::Hello ||
                message->arguments != QStringList{QLatin1String(WebLines::Interface)}) {
                m_mismatched = true;
                m_pending.clear();
                m_process->kill();
                break;
            }
            m_greeted = true;
            awaitAnswer(true);
            continue;
        }
        // At the end of the program its windows are gone: only the answers count.
        if (!message || (m_ending && message->kind != WebLines::Answer::Shown))
            continue;
        switch (message->kind) {
        case WebLines::Answer::Hello:
            // Said once, first: a second one changes nothing.
            break;
        case WebLines::Answer::Shown:
            if (m_unanswered > 0)
                --m_unanswered;
            awaitAnswer(true);
            break;
        case WebLines::Answer::About:
            if (showAbout)
                showAbout();
            break;
        case WebLines::Answer::MinimiseMain:
            m_mainMinimised = true;
            if (minimiseMainWindow)
                minimiseMainWindow();
            break;
        case WebLines::Answer::RestoreMain:
            m_mainMinimised = false;
            if (restoreMainWindow)
                restoreMainWindow();
            break;
        }
        if (!m_process)
            break;
    }
}

void WebProgram::processEnded()
{
    readMessages();
    QProcess* process = m_process;
    if (!process)
        return;
    const bool unserved = !m_ending && (m_unanswered > 0 || m_mismatched);
    forget(process);
    if (unserved)
        report(Failure::NotStartable);
}

void WebProgram::answerOverdue()
{
    QProcess* process = m_process;
    if (!process)
        return;
    // It serves nothing and may never: it is ended, and the requests it
    // holds go with it, reported once.
    process->disconnect(this);
    process->kill();
    process->waitForFinished(EndWait);
    forget(process);
    report(Failure::NotStartable);
}

void WebProgram::forget(QProcess* process)
{
    m_answerWait->setEnabled(false);
    m_process = nullptr;
    m_unanswered = 0;
    process->disconnect(this);
    process->deleteLater();
    // Its windows went with it, the notice window too: Main comes back, as
    // that window's close label gives it back.
    if (m_mainMinimised && !m_ending) {
        m_mainMinimised = false;
        if (restoreMainWindow)
            restoreMainWindow();
    }
}

void WebProgram::report(Failure failure)
{
    QString text;
    switch (failure) {
    case Failure::RunningAsRoot:
        text = QStringLiteral("网页窗口无法以 root 身份打开！请以普通用户身份运行砚澄。");
        break;
    case Failure::Missing:
        text = QStringLiteral("软件目录下缺失网页程序“KVTweb”！网页窗口无法打开，请检查！");
        break;
    case Failure::NotStartable:
        text = QStringLiteral("网页程序“KVTweb”无法运行！网页窗口无法打开，请检查！");
        break;
    }
    Dialogs::current().message(text, MsgStyle{MsgButtons::Ok, MsgIcon::Exclamation, 1}, MainBoxTitle());
}
