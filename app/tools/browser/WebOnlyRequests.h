#pragma once

#include <QWebEngineUrlRequestInterceptor>

// The web profile's filter of every request its pages make (a page, a frame,
// an image, a script, a style sheet, a fetch): only http and https, and
// their web sockets, go out. The engine would otherwise serve a web page
// the program's own qrc: resources, and a page has no business with them.
class WebOnlyRequests final : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};
