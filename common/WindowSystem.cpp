/*
 * Sets QT_QPA_PLATFORM to xcb for this process when a Wayland session also has an X display,
 * unless the variable is already set.
 */
#include "common/WindowSystem.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

void PreferX11UnderWayland()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                         qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    if (wayland && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
}
