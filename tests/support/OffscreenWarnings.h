#pragma once

#include <QString>
#include <QtGlobal>

// The offscreen platform can neither make a window translucent nor raise it,
// and says so at every opacity change and every raise: a fade would fill the
// log with that one warning. Installed once per program; every other message
// goes on to the handler before (QtTest's, in a test).
namespace OffscreenWarnings {

inline QtMessageHandler& previous()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void silence()
{
    previous() =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (type == QtWarningMsg &&
                (text == QLatin1String("This plugin does not support setting window opacity") ||
                 text == QLatin1String("This plugin does not support raise()")))
                return;
            if (previous())
                previous()(type, context, text);
        });
}

} // namespace OffscreenWarnings
