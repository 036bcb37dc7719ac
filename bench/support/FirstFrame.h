#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

// Calls back once, with the window, after the event loop has finished the
// first frame of a top-level window: of the one named (setTarget), or of any
// (watchAnyWindow). The paint only begins a frame: the flush to the window
// system follows it in the same pass of the loop, so the call waits for the
// next one. An event filter, installed on the application (which lets it
// watch before the first window exists) or on the window itself, which it
// leaves at the paint. Qt Widgets alone, so that the bare programs the
// benchmarks compare KVT2012 with wait the same way.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(std::function<void(QWidget* window)> done) : m_done(std::move(done)) {}

    // With a target, only that window's paint counts; without, any top-level window's.
    void setTarget(QWidget* window)
    {
        m_target = window;
        m_watchAny = false;
    }
    void watchAnyWindow() { m_watchAny = true; }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || m_painted)
            return false;
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || !widget->isWindow())
            return false;
        if (m_watchAny || (m_target && widget == m_target.data())) {
            m_painted = true;
            widget->removeEventFilter(this);
            QTimer::singleShot(0, this, [this, window = QPointer<QWidget>(widget)] { m_done(window); });
        }
        return false;
    }

private:
    std::function<void(QWidget* window)> m_done;
    QPointer<QWidget> m_target;
    bool m_watchAny = false;
    bool m_painted = false;
};
