#pragma once

#include "app/ProgramLinks.h"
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
        links.MainWindow = [this]() -> Form* { return main; };
        links.OpenInBrowser = [this](const QString& address) { opened << address; };
    }

    // Unloads every window (the tool windows' closes run); false when a
    // window stayed loaded. The scene's links, and their roots, end with it.
    bool end()
    {
        FormRegistry::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return FormRegistry::loaded().isEmpty();
    }

    // First, so that it ends last: the windows' closes still reach it.
    ProgramLinks links;
    FakeEnvironment env;
    DialogRecorder dialogs;
    QPointer<MainStandIn> main;
    QStringList opened;
};
