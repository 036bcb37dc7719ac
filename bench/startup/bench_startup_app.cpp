// KVT2012 as main() starts it (BenchProgram), with the frame probe of the
// start-up benchmark:
//   bench_startup_app               the splash's first frame
//   bench_startup_app --main-shown  the first frame of the main window, after
//                                   the whole fade of the splash and its checks
// For the second, the program folder is a temporary one holding the example
// database and settings that make the checks pass quietly, and any message
// box that still comes is answered with its first button (and reported).
// The probe's line also gives what the window shows, for the bare program
// to show the same: runs=<run>,<run>,... size=<width>x<height>, each run
// <text>:<family>:<points>:<bold>:<italic>:<underline>, texts in UTF-8 hex.
#include "bench/startup/FrameProbe.h"
#include "bench/support/BenchProgram.h"
#include "common/WindowSystem.h"
#include "forms/Form.h"
#include "forms/Frame.h"
#include "forms/Label.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>

namespace {

// One run of text as the window draws it: the text, then its font's family
// (both UTF-8 hex), point size, bold, italic and underline.
QByteArray run(const QString& text, const QFont& font)
{
    return text.toUtf8().toHex() + ':' + font.family().toUtf8().toHex() + ':' +
           QByteArray::number(font.pointSizeF()) + ':' + (font.bold() ? '1' : '0') + ':' +
           (font.italic() ? '1' : '0') + ':' + (font.underline() ? '1' : '0');
}

// The texts the window shows, each in its control's font, and its size. The
// characters the form kit draws in its stand-in font (FormText.h) are given
// in the control's font too: the bare program shows them as any Qt program
// would, so whatever the stand-in costs is counted as KVT2012's own.
QByteArray describeWindow(QWidget* window)
{
    QList<QByteArray> runs;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        QString text;
        if (auto* label = qobject_cast<Label*>(widget))
            text = label->caption();
        else if (auto* frame = qobject_cast<Frame*>(widget))
            text = frame->caption();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        else if (auto* list = qobject_cast<QComboBox*>(widget))
            text = list->currentText();
        if (!text.trimmed().isEmpty())
            runs << run(text, widget->font());
    }
    return "runs=" + runs.join(',') + " size=" + QByteArray::number(window->width()) + 'x' +
           QByteArray::number(window->height());
}

} // namespace

int main(int argc, char* argv[])
{
    const bool untilMain = argc > 1 && std::strcmp(argv[1], "--main-shown") == 0;
    // As KVT2012's main() starts.
    PreferX11UnderWayland();
    QApplication app(argc, argv);
    FrameProbe probe;
    probe.describe = describeWindow;
    app.installEventFilter(&probe);

    QTemporaryDir folder;
    BenchProgram program;
    if (untilMain) {
        QFile::copy(QStringLiteral(KVT_EXAMPLE_DATABASE), folder.filePath(QStringLiteral("KVTdata.dat")));
        QFile settings(folder.filePath(QStringLiteral("KVTconfig.ini")));
        // A stored version above any of this program's: no update notes.
        if (settings.open(QIODevice::WriteOnly))
            settings.write("[kvt]\r\nfver=99\r\n");
        settings.close();
        program.useProgramFolder(folder.path());
        program.whenMainWindowShows([&probe](Form* main) { probe.setTarget(main); });
        // The splash has long handed over by then (its fade takes about half a second).
        QTimer::singleShot(8000, &app, [] {
            std::printf("main_window=unavailable\n");
            std::fflush(stdout);
            QCoreApplication::exit(3);
        });
    } else {
        probe.watchAnyWindow();
    }
    return program.run();
}
