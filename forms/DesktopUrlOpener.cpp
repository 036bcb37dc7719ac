/*
 * Registers Qt's desktop URL handler as the Environment's opener of addresses.
 */
#include "forms/DesktopUrlOpener.h"

#include "platform/Environment.h"

#include <QDesktopServices>
#include <QUrl>

void InstallDesktopUrlOpener()
{
    Environment::setUrlOpener([](const QUrl& url) { return QDesktopServices::openUrl(url); });
}
