#pragma once

#include "app/Program.h"
#include "common/Addresses.h"
#include "forms/FormRegistry.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/FakeEnvironment.h"
#include "tests/support/MainStandIn.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>

// What a tool window's test opens it in: an empty program folder, a dialog
// recorder, a loaded and shown stand-in for Main (the tool windows minimise
// and restore it), and a recorder in the browser hook that keeps every
// address opened. Made in a test's init(), ended in its cleanup().
class ToolWindowScene {
public:
    ToolWindowScene()
    {
        main = new MainStandIn;
        main->load();
        main->show();
        Program::MainWindow = [this]() -> Form* { return main; };
        Program::OpenInBrowser = [this](const QString& address) { opened << address; };
    }

    // Unloads every window (the tool windows' closes run) and puts the hooks
    // back; false when a window stayed loaded.
    bool end()
    {
        FormRegistry::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Program::MainWindow = []() -> Form* { return nullptr; };
        Program::OpenInBrowser = [](const QString&) {};
        Addresses::SetForumRoot(QString::fromLatin1(Addresses::ForumHomeAddress));
        return FormRegistry::loaded().isEmpty();
    }

    FakeEnvironment env;
    DialogRecorder dialogs;
    QPointer<MainStandIn> main;
    QStringList opened;
};
