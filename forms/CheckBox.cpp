/*
 * Gives the kit's check box the form font and button style and raises Click for the user's clicks.
 * setValue raises Click only when the value really changes, and the colour setters write the
 * palette roles the style paints.
 */
#include "forms/CheckBox.h"

#include "forms/FormStyle.h"

#include <QMouseEvent>

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent)
{
    setFont(FormStyle::font());
    setStyle(FormStyle::buttonStyle(this));
    // clicked comes only from the user, not from setChecked, so setValue raises Click itself.
    connect(this, &QCheckBox::clicked, this, [this] { emit Click(); });
}

void CheckBox::setValue(bool ticked)
{
    if (ticked == isChecked())
        return;
    setChecked(ticked);
    emit Click();
}

void CheckBox::setForeColor(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

void CheckBox::setBackColor(const QColor& colour)
{
    // A button fills its background with the Button role, not Window.
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Button, colour);
    setPalette(p);
    // Without auto fill, the Window colour set above would not be painted behind the box.
    setAutoFillBackground(true);
}

void CheckBox::setFontBold(bool on)
{
    QFont f = font();
    f.setBold(on);
    setFont(f);
}

void CheckBox::mouseMoveEvent(QMouseEvent* event)
{
    QCheckBox::mouseMoveEvent(event);
    event->accept();
}
