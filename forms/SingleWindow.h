#pragma once

#include <QPointer>

#include <utility>

// A window the program holds at most one of (the levelling calculator, the
// team assistant, the notice window ...): asking for it while it is loaded
// gives that one, brought to the front; once it is unloaded the next request
// makes a fresh one. Held in the window's own source, where the function
// that shows the window finds it, or by whatever owns the program's windows.
//
//     SingleWindow<SJzs> programInstance;
//     programInstance.show();      // made and loaded at the first call
//     if (SJzs* w = programInstance.loaded()) ...
template <class W> class SingleWindow {
public:
    // The window while it is loaded; nullptr before the first request and
    // from its unload on (an unloaded window is only waiting to be deleted).
    W* loaded() const { return m_window && m_window->isLoaded() ? m_window.data() : nullptr; }

    // The loaded window, made with these arguments and loaded when there is
    // none. It is not shown.
    template <class... Args> W* load(Args&&... args)
    {
        if (W* window = loaded())
            return window;
        m_window = new W(std::forward<Args>(args)...);
        m_window->load();
        return m_window.data();
    }

    // load(), then shows the window modeless and brings it to the front.
    template <class... Args> W* show(Args&&... args)
    {
        W* window = load(std::forward<Args>(args)...);
        window->show();
        window->raise();
        window->activateWindow();
        return window;
    }

private:
    QPointer<W> m_window;
};
