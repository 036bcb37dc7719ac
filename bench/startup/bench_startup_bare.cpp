// The reference of the start-up benchmark: a bare Qt program started the way
// KVT2012 starts (one QApplication, one window shown), showing the texts
// that KVT2012's window showed, each in the same font, in a window of its
// size, one QLabel a text, one after the other:
//     bench_startup_bare [--runs <run>,<run>,...] [--size <width>x<height>]
// (the words of bench_startup_app's line). Without them, an empty window.
#include "bench/startup/FrameProbe.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QList>
#include <QWidget>
#include <cstring>

namespace {

struct Run {
    QString text;
    QFont font;
};

QList<Run> runsOf(const QByteArray& words)
{
    QList<Run> runs;
    for (const QByteArray& word : words.split(',')) {
        const QList<QByteArray> parts = word.split(':');
        if (parts.size() != 6)
            continue;
        QFont font(QString::fromUtf8(QByteArray::fromHex(parts.at(1))));
        font.setPointSizeF(parts.at(2).toDouble());
        font.setBold(parts.at(3) == "1");
        font.setItalic(parts.at(4) == "1");
        font.setUnderline(parts.at(5) == "1");
        runs.append({QString::fromUtf8(QByteArray::fromHex(parts.at(0))), font});
    }
    return runs;
}

// One QLabel a run, placed one after the other, wrapping at the window's
// width, as the plainest Qt program shows texts.
void placeRuns(QWidget* window, const QList<Run>& runs)
{
    int x = 0;
    int y = 0;
    int lineHeight = 0;
    for (const Run& run : runs) {
        auto* label = new QLabel(run.text, window);
        label->setTextFormat(Qt::PlainText);
        label->setFont(run.font);
        label->adjustSize();
        if (x > 0 && x + label->width() > window->width()) {
            x = 0;
            y += lineHeight;
            lineHeight = 0;
        }
        label->move(x, y);
        x += label->width() + QFontMetrics(run.font).averageCharWidth();
        lineHeight = std::max(lineHeight, label->height());
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    FrameProbe probe;
    probe.watchAnyWindow();
    app.installEventFilter(&probe);

    QList<Run> runs;
    QSize size(131, 62);
    for (int i = 1; i + 1 < argc; i += 2) {
        const QByteArray value(argv[i + 1]);
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = runsOf(value);
        else if (std::strcmp(argv[i], "--size") == 0)
            size = QSize(value.split('x').value(0).toInt(), value.split('x').value(1).toInt());
    }
    auto* window = new QWidget;
    window->resize(size);
    placeRuns(window, runs);
    window->show();
    return app.exec();
}
