#pragma once

#include "kit/KitExport.h"

#include <QKeyEvent>
#include <QSet>

// Remembers which keys went down in one control, so that only a release whose
// press happened there too is reported. Qt delivers the release of the key
// that moved the focus (Tab) to the control that gained it; the input guards
// of the editor must not run for that.
class KVT_KIT_EXPORT KeyTracker {
public:
    void pressed(int key) { m_down.insert(key); }
    // True once for a key that went down here; false for a stranger's release.
    bool released(int key) { return m_down.remove(key); }
    // Focus left: the releases of keys held now belong elsewhere.
    void clear() { m_down.clear(); }

    // The character code a key press types (8 for Backspace, 13 for Enter,
    // 22 for Ctrl+V), or 0 for a key that types nothing (arrows, Delete, F1).
    static int asciiOf(const QKeyEvent& event)
    {
        // Platforms differ in the text of Ctrl+letter ("\x16" or "v"); the
        // classic code is the control character.
        const Qt::KeyboardModifiers mods = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        if (mods == Qt::ControlModifier && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
            return event.key() - Qt::Key_A + 1;
        const QString text = event.text();
        if (text.isEmpty())
            return 0;
        const int code = text.at(0).unicode();
        return code == 127 ? 0 : code;
    }

private:
    QSet<int> m_down;
};
