/*
 * Runs a script as a child process and shows its merged output in a read-only box as it arrives.
 * start checks the path, starts the script, then loads and shows the window. Unload and the
 * destructor both call endProcess, which kills the script's whole process group and returns at
 * once once nothing runs.
 */
#include "app/tools/XQzs.h"

#include "app/ProgramResources.h"
#include "forms/LayoutTable.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>

#include <csignal>
#include <unistd.h>

namespace {

// clang-format off
const LayoutTable WindowLayout = {
    {"Text1", "", 120, 120, 6960, 3600},
};
// clang-format on

} // namespace

XQzs::XQzs()
{
    setObjectName(QStringLiteral("XQzs"));
    setCaption(QStringLiteral("选区助手 - KVT2012"));
    setClientSizeTwips(7200, 3840);
    setWindowIcon(ProgramResources::programIcon());

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    applyLayout(WindowLayout);

    Process = new QProcess(this);
    Process->setProcessChannelMode(QProcess::MergedChannels);
    // A group of its own, so that closing the window ends the pings the
    // script runs too, not only the script.
    Process->setChildProcessModifier([] { ::setpgid(0, 0); });
    connect(Process, &QProcess::readyReadStandardOutput, this, &XQzs::Process_Output);
}

XQzs::~XQzs()
{
    endProcess();
}

XQzs* XQzs::start(const QString& script, const QStringList& arguments)
{
    const QFileInfo file(script);
    if (!file.isAbsolute() || !file.isFile() || !file.isExecutable())
        return nullptr;
    auto* window = new XQzs;
    window->Process->start(file.absoluteFilePath(), arguments);
    if (!window->Process->waitForStarted()) {
        delete window;
        return nullptr;
    }
    window->load();
    window->show();
    return window;
}

void XQzs::Process_Output()
{
    // Moving to the end first appends even after the user clicked elsewhere in the box; moving
    // again keeps the newest output in view.
    Text1->moveCursor(QTextCursor::End);
    Text1->insertPlainText(QString::fromLocal8Bit(Process->readAllStandardOutput()));
    Text1->moveCursor(QTextCursor::End);
}

void XQzs::Form_Unload(bool&)
{
    endProcess();
}

void XQzs::endProcess()
{
    if (Process->state() == QProcess::NotRunning)
        return;
    // The child made itself a group leader, so its pid is the group id, and a negative pid signals
    // every process in that group.
    const qint64 group = Process->processId();
    if (group > 0)
        ::kill(static_cast<pid_t>(-group), SIGKILL);
    // This also covers a process id of zero, when no group was signalled.
    Process->kill();
    Process->waitForFinished();
}
