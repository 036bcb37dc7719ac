#pragma once

#include "app/tools/BrowserTools.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class ProgramLinks;
class QProcess;

// KVT2012's side of KVTweb, the program of its web windows (BrowserTools.h):
// started on the first request, by its absolute path with no shell and no
// arguments, and kept running until the end of the program. The requests go
// to its standard input and its messages come from its standard output, one
// line each (common/WebLines.h); its errors go where KVT2012's go.
//
// When the web windows cannot open at all, the request says why in a
// message box and the program goes on: KVT2012 runs as root with the
// engine's sandbox on (the engine would end KVTweb at once), KVTweb is
// missing beside the program, cannot be started, or ends before it has
// served the requests sent to it (one box for those). The next request tries
// again.
class WebProgram final : public QObject, public BrowserTools {
    Q_OBJECT
public:
    // KVTweb's file name in the program folder.
    static constexpr char FileName[] = "KVTweb";
    // How long the end of the program waits for KVTweb to unload its windows
    // and end (then it is killed): the windows' saves wait for the settings
    // file's lock, and the engine writes its cookies at its end.
    static constexpr int EndWait = 20000;

    explicit WebProgram(QString executable, QObject* parent = nullptr);
    ~WebProgram() override;
    WebProgram(const WebProgram&) = delete;
    WebProgram& operator=(const WebProgram&) = delete;

    void openInBrowser(const QString& address) override;
    void showNotices() override;
    // Asks KVTweb to unload its windows (each window's own unload runs) and
    // end, and waits for its end. Nothing when it does not run.
    void endProgram() override;

    bool isRunning() const;

    // Whether the web engine would refuse to start: it runs its pages in a
    // sandbox, which refuses a process of root and then ends the whole program.
    // Root gets the engine only when he has turned the sandbox off himself
    // (QTWEBENGINE_DISABLE_SANDBOX, or --no-sandbox among the engine's flags).
    // The engine takes its variable as set whatever its value.
    static bool EngineRefusesToStart(bool runningAsRoot, bool sandboxVariableSet,
                                     const QByteArray& engineFlags);

    // Points the links' OpenInBrowser and ShowNotices at the web windows
    // behind the tools, and the tools' hooks at the program's windows as the
    // links in force give them: ShowAbout, and MainWindow minimised and
    // restored.
    static void connectProgramHooks(ProgramLinks& links, BrowserTools& tools);
    // Connects the program's one WebProgram, for KVTweb in the program
    // folder (made now when there is none; KVTweb starts on the first request).
    static void installProgramHooks(ProgramLinks& links);
    // KVT2012's end: the program's WebProgram, when there is one, ends KVTweb
    // (endProgram) and goes; the links in force no longer lead to it.
    static void endProgramInstance();

private:
    enum class Failure { RunningAsRoot, Missing, NotStartable };

    bool start();
    void request(const QByteArray& line);
    void readMessages();
    void processEnded();
    void report(Failure failure);

    QString m_executable;
    QProcess* m_process = nullptr;
    QByteArray m_pending;
    bool m_skipping = false;
    int m_unanswered = 0;
    bool m_ending = false;
    // KVTweb's first line named the lines this program speaks.
    bool m_greeted = false;
    // It named others, or none: it is being ended.
    bool m_mismatched = false;
};
