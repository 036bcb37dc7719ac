#include "forms/CommandButton.h"

#include "forms/FormStyle.h"

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent)
{
    FormStyle::applyToApplication();
    setFont(FormStyle::font());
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
