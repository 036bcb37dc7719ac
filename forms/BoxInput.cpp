#include "forms/BoxInput.h"

#include "platform/TextRules.h"

#include <QAction>
#include <QChildEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

BoxInput::BoxInput(QLineEdit* edit, Hooks hooks) : QObject(edit), m_edit(edit), m_hooks(std::move(hooks))
{
    // Only the user's edits; a text set by code raises no key signal.
    connect(edit, &QLineEdit::textEdited, this, [this] { m_edited = true; });
    edit->installEventFilter(this);
}

QString BoxInput::typed(const QString& text) const
{
    QString kept;
    // What the box drops by its text rules does not reach KeyPress either;
    // nor does a control character, which KeyPress would take for a key
    // (8 for Backspace). A tab is kept, as the text rules keep it.
    for (QChar c : TextRules::singleLineGbk(text)) {
        if ((c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7F)
            continue;
        int ascii = c.unicode();
        m_hooks.keyPress(ascii);
        if (ascii != 0)
            kept.append(c);
    }
    return kept;
}

void BoxInput::endOfEdit()
{
    if (!m_edited)
        return;
    m_edited = false;
    m_hooks.keyUp(0, Qt::NoModifier);
}

void BoxInput::paste(QClipboard::Mode mode)
{
    const QString kept = typed(QGuiApplication::clipboard()->text(mode));
    // Nothing left changes nothing, as a dropped key does: a selection stays.
    if (!kept.isEmpty())
        m_edit->insert(kept);
}

bool BoxInput::keyPress(QKeyEvent* event)
{
    m_keys.pressed(event->key());
    m_hooks.keyDown(event->key(), event->modifiers());
    int ascii = KeyTracker::asciiOf(*event);
    if (ascii != 0) {
        m_hooks.keyPress(ascii);
        if (ascii == 0) {
            event->accept();
            return true;
        }
    }
    return pasteKey(event);
}

void BoxInput::keyRelease(QKeyEvent* event)
{
    if (!event->isAutoRepeat() && m_keys.released(event->key()))
        m_hooks.keyUp(event->key(), event->modifiers());
}

void BoxInput::focusOut(QFocusEvent* event, const std::function<void(QFocusEvent*)>& base)
{
    m_keys.clear();
    base(event);
    // Another program, a message box or the context menu taking the focus
    // for a while is no leaving of the box.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        m_hooks.lostFocus();
}

bool BoxInput::pasteKey(QKeyEvent* event)
{
    if (!event->matches(QKeySequence::Paste) || m_edit->isReadOnly())
        return false;
    // Qt's line edit takes Ctrl+Shift+Insert from the X11 selection.
    QClipboard::Mode mode = QClipboard::Clipboard;
    if (event->key() == Qt::Key_Insert && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
        QGuiApplication::clipboard()->supportsSelection())
        mode = QClipboard::Selection;
    m_edited = false;
    paste(mode);
    // The key's own release follows; this edit raises no KeyUp of its own.
    m_edited = false;
    event->accept();
    return true;
}

void BoxInput::inputMethod(QInputMethodEvent* event, const std::function<void(QInputMethodEvent*)>& base)
{
    if (event->commitString().isEmpty()) {
        base(event);
        return;
    }
    m_edited = false;
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(typed(event->commitString()), event->replacementStart(),
                             event->replacementLength());
    base(&filtered);
    event->setAccepted(filtered.isAccepted());
    // An input method swallows the keys that commit: no release reaches the box.
    endOfEdit();
}

bool BoxInput::drop(QEvent* event)
{
    auto* dropped = static_cast<QDropEvent*>(event);
    if (m_edit->isReadOnly() || !dropped->mimeData() || !dropped->mimeData()->hasText())
        return false;
    const QString offered = dropped->mimeData()->text();
    m_edited = false;
    const QString kept = typed(offered);
    if (kept.isEmpty()) {
        // Refused: the source keeps what was dragged, and the box drops the
        // drop cursor it showed while the drag was over it.
        QDragLeaveEvent leave;
        m_edit->event(&leave);
        dropped->ignore();
        return true;
    }
    QMimeData text;
    text.setText(kept);
    QDropEvent filtered(dropped->position(), dropped->possibleActions(), &text, dropped->buttons(),
                        dropped->modifiers());
    // The line edit's own drop, with the kept text.
    m_edit->event(&filtered);
    dropped->setAccepted(filtered.isAccepted());
    // A move whose text was not taken whole leaves the source as it was.
    if (kept != offered && dropped->possibleActions().testFlag(Qt::CopyAction))
        dropped->setDropAction(Qt::CopyAction);
    else
        dropped->setDropAction(filtered.dropAction());
    endOfEdit();
    return true;
}

void BoxInput::routeMenu(QMenu* menu)
{
    m_edited = false;
    for (QAction* action : menu->actions()) {
        // The item Qt wires to the line edit's paste() (by name in some Qt
        // versions, by member in others) pastes through KeyPress instead.
        const bool byName = QObject::disconnect(action, SIGNAL(triggered()), m_edit, SLOT(paste()));
        const bool byMember = QObject::disconnect(action, &QAction::triggered, m_edit, &QLineEdit::paste);
        if (byName || byMember)
            connect(action, &QAction::triggered, this, [this] { paste(QClipboard::Clipboard); });
        // Connected after the item's own work (the menu's triggered() comes
        // before it): cut, delete, undo and redo change the text as well.
        connect(action, &QAction::triggered, this, [this] { endOfEdit(); });
    }
}

bool BoxInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_edit)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        // Qt's line edit pastes the X11 selection at the middle button's
        // release (and only where the platform has a selection).
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::MiddleButton || m_edit->isReadOnly() ||
            !QGuiApplication::clipboard()->supportsSelection())
            return false;
        m_edit->deselect();
        m_edited = false;
        paste(QClipboard::Selection);
        endOfEdit();
        event->accept();
        return true;
    }
    case QEvent::Drop:
        return drop(event);
    case QEvent::ChildPolished:
        // The context menu, whether the line edit or the combo around it
        // opens it: polished when it is about to show, with all its items.
        if (auto* menu = qobject_cast<QMenu*>(static_cast<QChildEvent*>(event)->child()))
            routeMenu(menu);
        return false;
    default:
        return false;
    }
}
