#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QUrl>

class QRandomGenerator;

// What a window needs from the world outside it and a test must control:
// the program folder, today's date, the random generator, starting a program
// and opening an address with the default handler.
class Environment {
public:
    virtual ~Environment() = default;

    // The folder of the running executable, where both data files live. No trailing separator.
    virtual QString programFolder() const = 0;
    virtual QDate today() const = 0;
    // The one generator of the program, seeded once from the clock.
    virtual QRandomGenerator& random() = 0;
    // Starts a program detached, by absolute path; false when it could not start.
    virtual bool startProgram(const QString& absolutePath, const QStringList& arguments) = 0;
    // Hands an address to the system's default handler; false when nothing took it.
    virtual bool openUrl(const QUrl& url) = 0;

    static Environment& current();
    // Installs a replacement (not owned); nullptr restores the real environment.
    static void install(Environment* replacement);
};
