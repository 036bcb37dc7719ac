#include "common/WindowSystem.h"
#include "dbtool/EditorStart.h"

#include <QApplication>

// KVTdata takes no arguments: it edits KVTdata.dat in its own folder and ends
// when its window is closed, saving nothing on the way out.
int main(int argc, char* argv[])
{
    PreferX11UnderWayland();
    QApplication app(argc, argv);
    StartEditor();
    return app.exec();
}
