#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

// A small HTTP server on 127.0.0.1 for the web windows' tests: no test may
// need the internet. It listens on a free port from its construction to its
// end and answers each GET with the page set for the path (query included),
// else with the page set for the path without its query, else 404. Each
// answer closes its connection.
//
//     WebServer server;
//     server.setPage("/thread-4-1-1.html", WebServer::titled("更新"));
//     links.Roots.forum = server.root();   // "http://127.0.0.1:<port>/"
class WebServer : public QObject {
    Q_OBJECT
public:
    WebServer();

    // "http://127.0.0.1:<port>/"
    QString root() const;
    // root() followed by the path without its leading slash.
    QString address(const QString& path) const;

    // extraHeaders: complete header lines, each ended by CR LF ("Set-Cookie: a=1\r\n").
    void setPage(const QString& path, const QByteArray& html, const QByteArray& extraHeaders = QByteArray());
    // Later asks for the path get 404.
    void removePage(const QString& path) { m_pages.remove(path); }
    // A page whose title and body are the text, with more body HTML after it.
    static QByteArray titled(const QString& title, const QString& moreBody = QString());

    // The answer for the path stops after the first bytes of its body and
    // keeps its connection open until finishHeld() sends the rest or
    // breakHeld() cuts the connection: a download that is still running, as
    // long as the test wants. Without its length, the answer tells no
    // Content-Length (the body ends with the connection).
    void holdAfter(const QString& path, qsizetype bytes, bool withLength = true);
    // Whether an answer of the path is held now.
    bool isHeld(const QString& path) const;
    void finishHeld(const QString& path);
    void breakHeld(const QString& path);

    // Every answer for the path stops after the first bytes of its body and
    // closes its connection, its Content-Length telling the whole body: a
    // server that breaks off each time.
    void cutAfter(const QString& path, qsizetype bytes) { m_cuts.insert(path, bytes); }

    // A server gone: it no longer listens (a connection is refused) and
    // cuts every connection it has open, a held answer's too; the holds are
    // forgotten, so once back it answers whole.
    void stop();
    // Back on the same port; false when the port is taken meanwhile.
    bool listenAgain();

    // The paths (with their queries) asked for, in order.
    const QList<QString>& requests() const { return m_requests; }

private:
    void answer(QTcpSocket* socket);

    struct Page {
        QByteArray html;
        QByteArray headers;
    };
    struct Hold {
        qsizetype bytes = 0;
        bool withLength = true;
        QPointer<QTcpSocket> socket; // the held answer's, once asked for
        QByteArray rest;
    };
    QTcpServer m_server;
    QHash<QString, Page> m_pages;
    QHash<QString, Hold> m_holds;
    QHash<QString, qsizetype> m_cuts;
    quint16 m_port = 0;
    QList<QString> m_requests;
};
