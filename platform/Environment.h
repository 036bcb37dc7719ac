#pragma once

#include "kit/KitExport.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QUrl>

class QRandomGenerator;

// What the programs need from the world outside them and a test must control:
// the program folder, today's date, the random generator, starting a program
// and opening an address with the default handler. Qt Core only, so that the
// database library and the computing code can ask for the date or the folder
// without linking a widget.
class KVT_KIT_EXPORT Environment {
public:
    // Out of line, so that the type's identity lives in the kit alone and no
    // program that uses it exports a copy.
    virtual ~Environment();

    // The folder of the running executable, where both data files live. No trailing separator.
    virtual QString programFolder() const = 0;
    virtual QDate today() const = 0;
    // The one generator of the program, seeded once from the clock.
    virtual QRandomGenerator& random() = 0;
    // Starts a program detached, by absolute path; false when it could not start.
    virtual bool startProgram(const QString& absolutePath, const QStringList& arguments) = 0;
    // Hands an address to the system's default handler; false when nothing took it.
    // The real environment hands it to the opener installed with setUrlOpener.
    virtual bool openUrl(const QUrl& url) = 0;

    static Environment& current();
    // Installs a replacement (not owned); nullptr restores the real environment.
    static void install(Environment* replacement);

    // The desktop's handler of addresses lives in Qt Gui, which this layer
    // does not link: both programs install it at their start
    // (forms/DesktopUrlOpener.h). Until then the real openUrl takes nothing.
    using UrlOpener = bool (*)(const QUrl& url);
    static void setUrlOpener(UrlOpener opener);
};
