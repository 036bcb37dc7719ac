#include "common/ProgramIcon.h"
#include "dbtool/KVT_data.h"

#include <QApplication>
#include <QIcon>

// KVTdata takes no arguments: it edits KVTdata.dat in its own folder and ends
// when its window is closed, saving nothing on the way out.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(ProgramIconPath()));
    auto* window = new KVT_data; // deleted when it is closed
    window->show();
    return app.exec();
}
