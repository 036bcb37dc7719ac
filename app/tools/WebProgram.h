#pragma once

#include "app/tools/BrowserTools.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class ProgramLinks;
class QProcess;
class Timer;

// KVT2012's side of KVTweb, the program of its web windows (BrowserTools.h):
// started on the first request, by its absolute path with no shell and no
// arguments, and kept running until the end of the program. The requests go
// to its standard input and its messages come from its standard output, one
// line each (app/tools/weblines/WebLines.h); its errors go where KVT2012's go.
//
// When the web windows cannot open at all, the request says why in a
// message box and the program goes on: KVT2012 runs as root with the
// engine's sandbox on (the engine would end KVTweb at once), KVTweb is
// missing beside the program, cannot be started, ends before it has served
// the requests sent to it, or does not answer in time (AnswerWait; it is
// then ended): one box for those. The next request tries again. Requests
// made while KVTweb starts wait in its input and are served once it runs.
//
// Main, which the notice window minimises, comes back when KVTweb ends
// without KVT2012 asking (a crash, a kill, no answer): the notice window went
// with it.
class WebProgram final : public QObject, public BrowserTools {
    Q_OBJECT
public:
    // KVTweb's file name in the program folder.
    static constexpr char FileName[] = "KVTweb";
    // How long the end of the program waits for KVTweb to unload its windows
    // and end (then it is killed): the windows' saves wait for the settings
    // file's lock, and the engine writes its cookies at its end.
    static constexpr int EndWait = 20000;
    // How long KVTweb may take to say its first line after its start, and to
    // answer a request (or the one before it) once it runs. The longest wait
    // is the first: the engine's libraries are loaded, and its processes
    // started, on a player's machine that may be loaded and read them from a
    // slow disk; a loaded machine here takes about 2 s to the first line and
    // 4 s to the first window. A KVTweb that is merely slow must not be
    // taken for a hung one: ended each time, it would never open.
    static constexpr int AnswerWait = 30000;

    explicit WebProgram(QString executable, QObject* parent = nullptr);
    ~WebProgram() override;
    WebProgram(const WebProgram&) = delete;
    WebProgram& operator=(const WebProgram&) = delete;

    void openInBrowser(const QString& address) override;
    void showNotices() override;
    // Asks KVTweb to unload its windows (each window's own unload runs) and
    // end, and waits for its end (EndWait). A KVTweb that has not said its
    // first line has none and is ended at once. Nothing when it does not run.
    void endProgram() override;

    bool isRunning() const;
    // The wait for KVTweb's answer (AnswerWait), running while one is due.
    Timer& answerTimer() const { return *m_answerWait; }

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
    void answerOverdue();
    // Forgets the process that has ended or is being ended, and gives Main
    // back when the notice window had minimised it.
    void forget(QProcess* process);
    void awaitAnswer(bool restart);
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
    // It has minimised Main and not given it back since.
    bool m_mainMinimised = false;
    Timer* m_answerWait;
};
