#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

// A small HTTP server on 127.0.0.1 for the web windows' tests: no test may
// need the internet. It listens on a free port from its construction to its
// end and answers each GET with the page set for the path (query included),
// else with the page set for the path without its query, else 404. Each
// answer closes its connection.
//
//     WebServer server;
//     server.setPage("/thread-4-1-1.html", WebServer::titled("更新"));
//     Addresses::SetForumRoot(server.root());   // "http://127.0.0.1:<port>/"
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
    // A page whose title and body are the text, with more body HTML after it.
    static QByteArray titled(const QString& title, const QString& moreBody = QString());

    // The paths (with their queries) asked for, in order.
    const QList<QString>& requests() const { return m_requests; }

private:
    void answer(QTcpSocket* socket);

    struct Page {
        QByteArray html;
        QByteArray headers;
    };
    QTcpServer m_server;
    QHash<QString, Page> m_pages;
    QList<QString> m_requests;
};
