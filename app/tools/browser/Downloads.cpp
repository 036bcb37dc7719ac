#include "app/tools/browser/Downloads.h"

#include "forms/Dialogs.h"
#include "forms/Timer.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>
#include <QWebEngineDownloadRequest>

namespace Browser {

namespace {

constexpr int WatchInterval = 1000;

QString savedPath(const QWebEngineDownloadRequest* request)
{
    return QDir::toNativeSeparators(QDir(request->downloadDirectory()).filePath(request->downloadFileName()));
}

void tellCompletion(const QString& path)
{
    MsgStyle style;
    style.icon = MsgIcon::Information;
    Dialogs::current().message(QStringLiteral("下载完成！\r\n文件已保存为“") + path + QStringLiteral("”。"),
                               style, QStringLiteral("砚澄提示："));
}

// A break that the network or the server made (the engine's reasons from
// NetworkFailed up to the user's cancel): a later try may get through.
bool mayGetThroughLater(QWebEngineDownloadRequest::DownloadInterruptReason reason)
{
    return reason >= QWebEngineDownloadRequest::NetworkFailed &&
           reason < QWebEngineDownloadRequest::UserCanceled;
}

} // namespace

Downloads::Downloads(QObject* parent) : QObject(parent), Watch(new Timer(this))
{
    Watch->setObjectName(QStringLiteral("Watch"));
    Watch->setInterval(WatchInterval);
    connect(Watch, &Timer::Elapsed, this, &Downloads::Watch_Timer);
}

bool Downloads::isKnown(quint32 id, const QUrl& url) const
{
    const auto known = m_downloads.constFind(id);
    return known != m_downloads.constEnd() && known->url == url;
}

void Downloads::takeAgain(QWebEngineDownloadRequest* request)
{
    const auto known = m_downloads.find(request->id());
    if (known == m_downloads.end() || known->ended) {
        request->cancel();
        return;
    }
    follow(request, *known);
}

void Downloads::accept(QWebEngineDownloadRequest* request, const QString& path)
{
    Download download;
    download.url = request->url();
    download.path = path;
    follow(request, *m_downloads.insert(request->id(), download));
}

void Downloads::follow(QWebEngineDownloadRequest* request, Download& download)
{
    const QFileInfo target(download.path);
    request->setDownloadDirectory(target.absolutePath());
    request->setDownloadFileName(target.fileName());
    download.request = request;
    const quint32 id = request->id();
    QPointer<QWebEngineDownloadRequest> asked(request);
    // Told after the engine's own call has returned.
    connect(
        request, &QWebEngineDownloadRequest::isFinishedChanged, this,
        [this, id, asked] {
            if (asked)
                finished(id, asked);
        },
        Qt::QueuedConnection);
    request->accept();
    syncWatch();
}

QWebEngineDownloadRequest* Downloads::running(quint32 id) const
{
    const auto known = m_downloads.constFind(id);
    if (known == m_downloads.constEnd() || known->ended || !known->request || known->request->isFinished())
        return nullptr;
    return known->request;
}

void Downloads::finished(quint32 id, const QWebEngineDownloadRequest* request)
{
    const auto known = m_downloads.find(id);
    // An earlier request of a download that the engine asked for again, or
    // a download already told (a failure the watch found cancels it too).
    if (known == m_downloads.end() || known->ended || known->request != request || !request->isFinished())
        return;
    known->ended = true;
    syncWatch();
    // A cancel that the program did not make (the engine's own, when it could
    // not make the folder after all) is a failure too: the user chose to save.
    if (request->state() == QWebEngineDownloadRequest::DownloadCompleted)
        tellCompletion(savedPath(request));
    else
        tellFailure(request->downloadFileName());
}

void Downloads::Watch_Timer()
{
    // What the look finds is done after it: a call into the engine may come
    // back with a download, and a box runs a loop of its own.
    QList<QPointer<QWebEngineDownloadRequest>> resumed;
    QList<QPointer<QWebEngineDownloadRequest>> cancelled;
    QStringList failed;
    for (Download& download : m_downloads) {
        if (download.ended)
            continue;
        QWebEngineDownloadRequest* request = download.request;
        if (!request) {
            download.ended = true;
            continue;
        }
        if (request->isFinished())
            continue;
        const int state = request->state();
        const qint64 bytes = request->receivedBytes();
        if (request != download.seenRequest || state != download.seenState || bytes != download.seenBytes) {
            download.seenRequest = request;
            download.seenState = state;
            download.seenBytes = bytes;
            download.stillTicks = 0;
            if (bytes > download.mostBytes) {
                download.mostBytes = bytes;
                download.resumesLeft = Resumes;
            }
            continue;
        }
        ++download.stillTicks;
        if (state == QWebEngineDownloadRequest::DownloadInterrupted) {
            if (download.stillTicks < InterruptedSeconds)
                continue;
            if (download.resumesLeft > 0 && mayGetThroughLater(request->interruptReason())) {
                --download.resumesLeft;
                download.stillTicks = 0;
                resumed << request;
                continue;
            }
        } else if (download.stillTicks < StalledSeconds) {
            continue;
        }
        download.ended = true;
        cancelled << request;
        failed << request->downloadFileName();
    }
    syncWatch();
    for (const QPointer<QWebEngineDownloadRequest>& request : resumed) {
        if (request)
            request->resume();
    }
    // The engine removes what it wrote of the files.
    for (const QPointer<QWebEngineDownloadRequest>& request : cancelled) {
        if (request && !request->isFinished())
            request->cancel();
    }
    for (const QString& fileName : failed)
        tellFailure(fileName);
}

void Downloads::syncWatch()
{
    bool anyRunning = false;
    for (const Download& download : m_downloads)
        anyRunning = anyRunning || !download.ended;
    Watch->setEnabled(anyRunning);
}

bool Downloads::mayWrite(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    // Hidden, and gone again at once.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".KVTweb-XXXXXX")));
    return probe.open();
}

void Downloads::tellFailure(const QString& fileName)
{
    MsgStyle style;
    style.icon = MsgIcon::Exclamation;
    Dialogs::current().message(QStringLiteral("下载“") + fileName +
                                   QStringLiteral("”失败！\r\n请检查网络和保存的位置后再试。"),
                               style, QStringLiteral("砚澄提示："));
}

} // namespace Browser
