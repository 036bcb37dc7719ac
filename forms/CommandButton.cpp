#include "forms/CommandButton.h"

#include "forms/FormStyle.h"

#include <QKeyEvent>

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent)
{
    setFont(FormStyle::font());
    // Not auto-default: the Windows style keeps a margin round such a button
    // for the default mark, which narrows its face. Enter is handled below.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { emit Click(); });
}

void CommandButton::setBackColor(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Button, colour);
    setPalette(p);
}

void CommandButton::setPicture(const QPixmap& picture)
{
    setIcon(QIcon(picture));
    setIconSize(picture.size());
}

void CommandButton::setFontBold(bool on)
{
    QFont f = font();
    f.setBold(on);
    setFont(f);
}

// A QPushButton that is not auto-default leaves Enter alone; the classic
// button clicks on Enter (either key) while it has the focus. A held key
// does not click again and again.
void CommandButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && mods == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}
