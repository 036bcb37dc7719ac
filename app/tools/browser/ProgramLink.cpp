/*
 * Carries the line protocol between this process and the program that started it. Requests arrive
 * on a nonblocking input descriptor watched by a socket notifier, are split into lines, parsed and
 * served by the BrowserTools windows, and answers go out on the output descriptor. The windows'
 * hooks point at send() while the link lives. end() emits endRequested once, whether it comes from
 * an end request, a closed input or no input at all.
 */
#include "app/tools/browser/ProgramLink.h"

#include "app/tools/BrowserTools.h"
#include "app/tools/browser/BrowserSession.h"
#include "common/Addresses.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

ProgramLink::Descriptors ProgramLink::takeStandardStreams()
{
    Descriptors link;
    // The minimum of 3 keeps the copies off descriptors 0 to 2, which are reassigned just below,
    // and close-on-exec keeps them out of child processes.
    link.input = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3);
    link.output = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (nothing >= 0) {
        ::dup2(nothing, STDIN_FILENO);
        ::close(nothing);
    }
    ::dup2(STDERR_FILENO, STDOUT_FILENO);
    // A message to a KVT2012 that has ended fails; it must not end this
    // program before its windows are unloaded.
    std::signal(SIGPIPE, SIG_IGN);
    return link;
}

ProgramLink::ProgramLink(BrowserTools& windows, Descriptors descriptors, QObject* parent)
    : QObject(parent), m_windows(windows), m_descriptors(descriptors), m_notifier(nullptr)
{
    m_windows.showAbout = [this] { send(WebLines::Answer::About); };
    m_windows.minimiseMainWindow = [this] { send(WebLines::Answer::MinimiseMain); };
    m_windows.restoreMainWindow = [this] { send(WebLines::Answer::RestoreMain); };
    // Queued, so endRequested is emitted once the event loop runs, after the caller has had a
    // chance to connect to it; emitted here, it would reach no one.
    if (m_descriptors.input < 0) {
        // Nobody to serve: started without KVT2012.
        QMetaObject::invokeMethod(this, &ProgramLink::end, Qt::QueuedConnection);
        return;
    }
    ::fcntl(m_descriptors.input, F_SETFL, ::fcntl(m_descriptors.input, F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(static_cast<qintptr>(m_descriptors.input), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ProgramLink::readRequests);
    send(WebLines::Answer::Hello, {QLatin1String(WebLines::Interface)});
}

ProgramLink::~ProgramLink()
{
    m_windows.showAbout = {};
    m_windows.minimiseMainWindow = {};
    m_windows.restoreMainWindow = {};
    delete m_notifier;
    for (int descriptor : {m_descriptors.input, m_descriptors.output})
        if (descriptor >= 0)
            ::close(descriptor);
}

void ProgramLink::readRequests()
{
    char buffer[4096];
    while (!m_inputClosed) {
        const ssize_t count = ::read(m_descriptors.input, buffer, sizeof buffer);
        if (count > 0) {
            m_pending.append(buffer, static_cast<qsizetype>(count));
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        } else {
            // The input is closed: KVT2012 has ended (or can no longer be heard).
            m_inputClosed = true;
            // At end of input the descriptor stays readable; disabling the notifier stops it
            // firing again and again.
            m_notifier->setEnabled(false);
        }
    }
    // A request served may run the event loop (a wait for the settings
    // file's lock): the requests that arrive meanwhile are read here and
    // served after the ones before them, by the call that is serving.
    if (m_serving)
        return;
    m_serving = true;
    // Loops until no whole line is left, because requests read during a nested loop are appended
    // to m_pending meanwhile; m_ended stops serving the rest after an end request.
    for (QList<QByteArray> lines = WebLines::takeLines(m_pending, m_skipping); !lines.isEmpty() && !m_ended;
         lines = WebLines::takeLines(m_pending, m_skipping)) {
        for (const QByteArray& line : lines) {
            if (m_ended)
                break;
            serve(line);
        }
    }
    m_serving = false;
    if (m_inputClosed)
        end();
}

void ProgramLink::serve(const QByteArray& line)
{
    const std::optional<WebLines::Message<WebLines::Request>> request = WebLines::parseRequest(line);
    if (!request)
        return;
    switch (request->kind) {
    case WebLines::Request::Roots:
        // parseRequest checks the argument count against the word's count, so both arguments are
        // present here.
        Browser::setRoots({request->arguments.at(0), request->arguments.at(1)});
        break;
    case WebLines::Request::Open:
        m_windows.openInBrowser(request->arguments.at(0));
        send(WebLines::Answer::Shown);
        break;
    case WebLines::Request::Notices:
        m_windows.showNotices();
        send(WebLines::Answer::Shown);
        break;
    case WebLines::Request::End:
        end();
        break;
    }
}

void ProgramLink::send(WebLines::Answer answer, const QStringList& arguments)
{
    if (m_descriptors.output < 0)
        return;
    const QByteArray line = WebLines::format(answer, arguments);
    qsizetype written = 0;
    // A write may take only part of the line; the loop writes the rest from where it stopped.
    while (written < line.size()) {
        const ssize_t count = ::write(m_descriptors.output, line.constData() + written,
                                      static_cast<size_t>(line.size() - written));
        if (count > 0)
            written += count;
        else if (count < 0 && errno == EINTR)
            continue;
        else
            return; // KVT2012 is gone: nobody to tell
    }
}

void ProgramLink::end()
{
    // Repeated calls, such as an end request followed by the closed input, emit the signal only
    // once.
    if (m_ended)
        return;
    m_ended = true;
    if (m_notifier)
        m_notifier->setEnabled(false);
    emit endRequested();
}
