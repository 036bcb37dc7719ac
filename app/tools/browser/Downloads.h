#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QWebEngineDownloadRequest;
class Timer;

namespace Browser {

// The downloads of the web profile from the user's choice of a place to their
// end, which the user is always told once: the file saved (the completion
// box) or not (the failure box).
//
// The engine alone does not always end a download. One that the network
// broke off (a connection cut, a server gone) it asks for again at once, up
// to five times, each time as a new request of the same number (taken here to
// the place already chosen); after that, and after a file it could not
// write, the download stays interrupted, unfinished, for as long as the
// program runs. So the watch looks at every running download each second:
// - one that the engine has left interrupted for a network or server reason
//   is resumed after InterruptedSeconds, at most Resumes times while it
//   brings no byte beyond the most it had (the server may be back by then);
// - one left interrupted otherwise (the file), or after those resumes, fails;
// - one that receives nothing for StalledSeconds while it runs fails too (a
//   connection that went quiet without closing).
// A failed download is cancelled, so the engine removes what it had written,
// then the failure is told.
class Downloads : public QObject {
    Q_OBJECT
public:
    // Seconds of a download left interrupted before it is resumed or fails.
    static constexpr int InterruptedSeconds = 5;
    // The resumes of a download left interrupted by the network or the server.
    static constexpr int Resumes = 2;
    // Seconds without a byte that end a running download.
    static constexpr int StalledSeconds = 60;

    explicit Downloads(QObject* parent = nullptr);

    Timer* Watch; // every second while a download runs: Watch_Timer

    // Whether the download of the number is one the user chose a place for;
    // the engine's own retries come again under the number.
    bool isKnown(quint32 id, const QUrl& url) const;
    // The engine asks for a known download again: it goes on where the user
    // chose, or is cancelled when it has ended meanwhile.
    void takeAgain(QWebEngineDownloadRequest* request);
    // Starts a download where the user chose to save it.
    void accept(QWebEngineDownloadRequest* request, const QString& path);

    // The newest request of a download that has not ended, else nullptr.
    QWebEngineDownloadRequest* running(quint32 id) const;

    // Whether the file may be made where the path points: its folder made
    // as the engine would, then a file of our own created and removed there.
    static bool mayWrite(const QString& path);

    // The failure box of a download saved under the file name.
    static void tellFailure(const QString& fileName);

private:
    struct Download {
        QUrl url;
        QString path;
        QPointer<QWebEngineDownloadRequest> request; // the newest
        bool ended = false;
        // What the watch saw last, and for how many ticks it stayed so.
        const QWebEngineDownloadRequest* seenRequest = nullptr;
        int seenState = -1;
        qint64 seenBytes = -1;
        int stillTicks = 0;
        qint64 mostBytes = 0;
        int resumesLeft = Resumes;
    };
    QHash<quint32, Download> m_downloads;

    void follow(QWebEngineDownloadRequest* request, Download& download);
    void finished(quint32 id, const QWebEngineDownloadRequest* request);
    void Watch_Timer();
    void syncWatch();
};

} // namespace Browser
