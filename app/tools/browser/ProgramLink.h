#pragma once

#include "app/tools/weblines/WebLines.h"

#include <QByteArray>
#include <QObject>

class BrowserTools;
class QSocketNotifier;

// KVTweb's end of its link with KVT2012 (app/tools/weblines/WebLines.h): KVT2012's
// requests come in on one file descriptor and the web windows serve them;
// what the windows ask of KVT2012's windows goes out on another, with a
// word for each request served.
//
// KVT2012 asks for the end of the program, and its own end, however it came,
// closes the input: either way the link says so (endRequested) and reads no
// more requests; the program then ends its event loop and unloads its
// windows after it, outside any handler.
class ProgramLink final : public QObject {
    Q_OBJECT
public:
    // The descriptors of the link, taken from the standard input and output
    // (takeStandardStreams), or any two a test chooses.
    struct Descriptors {
        int input = -1;
        int output = -1;
    };

    // Takes KVTweb's standard input and output for the link, on descriptors
    // its child processes (the engine's) do not inherit; the standard input
    // then reads nothing and the standard output goes where the standard
    // error goes, so a library that prints cannot write into the link.
    static Descriptors takeStandardStreams();

    // Serves requests with the windows and sets their hooks to send
    // KVT2012 its messages. Owns the descriptors from now on.
    ProgramLink(BrowserTools& windows, Descriptors descriptors, QObject* parent = nullptr);
    ~ProgramLink() override;
    ProgramLink(const ProgramLink&) = delete;
    ProgramLink& operator=(const ProgramLink&) = delete;

signals:
    // KVT2012 has asked for the end of the program, or has ended.
    void endRequested();

private:
    void readRequests();
    void serve(const QByteArray& line);
    void send(WebLines::Answer answer, const QStringList& arguments = {});
    void end();

    BrowserTools& m_windows;
    Descriptors m_descriptors;
    QSocketNotifier* m_notifier;
    QByteArray m_pending;
    bool m_skipping = false;
    bool m_serving = false;
    bool m_inputClosed = false;
    bool m_ended = false;
};
