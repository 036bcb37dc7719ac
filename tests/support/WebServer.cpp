/*
 * Serves fixed pages over HTTP on a loopback port the system picks. Each connection's readyRead
 * calls answer(), which gathers the request on the socket until the headers end and looks the
 * target up in the page table. Pages can be cut, which sends part of the body and then closes, or
 * held, which sends part and keeps the socket until finishHeld() or breakHeld(). stop() and
 * listenAgain() close and reopen the same port.
 */
#include "tests/support/WebServer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QUrl>

WebServer::WebServer()
{
    m_server.listen(QHostAddress::LocalHost, 0);
    // Port 0 lets the system choose; it is kept so that listenAgain() reopens the same port and
    // earlier addresses still lead here.
    m_port = m_server.serverPort();
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            // The sockets are children of the server, which is how stop() finds the ones still
            // open.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString WebServer::root() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_port);
}

QString WebServer::address(const QString& path) const
{
    return root() + (path.startsWith(QLatin1Char('/')) ? path.mid(1) : path);
}

void WebServer::setPage(const QString& path, const QByteArray& html, const QByteArray& extraHeaders)
{
    m_pages.insert(path, Page{html, extraHeaders});
}

QByteArray WebServer::titled(const QString& title, const QString& moreBody)
{
    return (QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>") + title +
            QStringLiteral("</title></head><body><p>") + title + QStringLiteral("</p>") + moreBody +
            QStringLiteral("</body></html>"))
        .toUtf8();
}

void WebServer::answer(QTcpSocket* socket)
{
    // A request can arrive in pieces, so it builds up on the socket until the blank line after the
    // headers; any body is ignored.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n"))
        return;
    const QList<QByteArray> firstLine = request.left(request.indexOf("\r\n")).split(' ');
    // "GET /a?x=1 HTTP/1.1" gives "/a?x=1"; when that has no page, "/a" is tried.
    const QString target = firstLine.size() > 1 ? QString::fromLatin1(firstLine.at(1)) : QString();
    // Every target is recorded in order, misses included.
    m_requests.append(target);
    auto page = m_pages.constFind(target);
    if (page == m_pages.constEnd())
        page = m_pages.constFind(target.section(QLatin1Char('?'), 0, 0));
    QByteArray response;
    if (page == m_pages.constEnd()) {
        const QByteArray body = "<html><head><title>404</title></head><body>404</body></html>";
        response = "HTTP/1.1 404 Not Found\r\nContent-Type: text/html\r\nContent-Length: " +
                   QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    } else {
        const auto hold = m_holds.find(page.key());
        // Without a length the client cannot tell where the body ends until the connection does.
        const bool withLength = hold == m_holds.end() || hold->withLength;
        response =
            "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n" +
            page->headers +
            (withLength ? "Content-Length: " + QByteArray::number(page->html.size()) + "\r\n"
                        : QByteArray()) +
            "Connection: close\r\n\r\n";
        const auto cut = m_cuts.constFind(page.key());
        // A cut page sends only its first bytes and then closes, while the length still claims the
        // whole page, so the client gets a short body.
        if (cut != m_cuts.constEnd()) {
            socket->write(response + page->html.left(*cut));
            socket->disconnectFromHost();
            return;
        }
        // A held page sends its first bytes and keeps the socket and the rest for finishHeld() or
        // breakHeld().
        if (hold != m_holds.end()) {
            hold->socket = socket;
            hold->rest = page->html.mid(hold->bytes);
            socket->write(response + page->html.left(hold->bytes));
            return;
        }
        response += page->html;
    }
    socket->write(response);
    socket->disconnectFromHost();
}

void WebServer::stop()
{
    m_server.close();
    // Held sockets are forgotten without their rest before every open connection is aborted.
    m_holds.clear();
    for (QTcpSocket* socket : m_server.findChildren<QTcpSocket*>())
        socket->abort();
}

bool WebServer::listenAgain()
{
    // Fails when another listener has taken the port meanwhile.
    return m_server.listen(QHostAddress::LocalHost, m_port);
}

void WebServer::holdAfter(const QString& path, qsizetype bytes, bool withLength)
{
    Hold hold;
    hold.bytes = bytes;
    hold.withLength = withLength;
    m_holds.insert(path, hold);
}

bool WebServer::isHeld(const QString& path) const
{
    const auto hold = m_holds.constFind(path);
    return hold != m_holds.constEnd() && hold->socket;
}

void WebServer::finishHeld(const QString& path)
{
    // Taking the hold ends it, so the next request for the path is served whole; a hold that never
    // caught a request is simply dropped.
    const Hold hold = m_holds.take(path);
    if (hold.socket) {
        hold.socket->write(hold.rest);
        hold.socket->disconnectFromHost();
    }
}

void WebServer::breakHeld(const QString& path)
{
    const Hold hold = m_holds.take(path);
    // The connection drops without the rest of the page.
    if (hold.socket)
        hold.socket->abort();
}
