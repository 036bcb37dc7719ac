/*
 * Applies the set fields of a LabelLook to a label, builds the standard link look, and wires a
 * LinkLook's hover, pressed and released looks to the label's pointer signals.
 */
#include "forms/LinkLook.h"

#include "forms/Label.h"

void LabelLook::applyTo(Label* label) const
{
    if (pointSize)
        label->setFontSize(*pointSize);
    if (bold)
        label->setFontBold(*bold);
    if (underline)
        label->setFontUnderline(*underline);
    if (italic)
        label->setFontItalic(*italic);
    if (foreColor)
        label->setForeColor(*foreColor);
}

LinkLook LinkLook::standard()
{
    LinkLook look;
    look.hover.bold = true;
    look.pressed.bold = true;
    look.pressed.pointSize = 11;
    look.released.bold = false;
    look.released.pointSize = 9;
    look.reset.bold = false;
    return look;
}

void LinkLook::attach(Label* label) const
{
    // The lambdas capture this copy, so changes made to the LinkLook after attach() do not reach
    // the label, and the original need not outlive the call.
    const LinkLook look = *this;
    // With the label as context, each connection is dropped when the label is destroyed.
    QObject::connect(label, &Control::MouseMove, label, [label, look] { look.hover.applyTo(label); });
    QObject::connect(label, &Control::MouseDown, label, [label, look](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            look.pressed.applyTo(label);
    });
    QObject::connect(label, &Control::MouseUp, label, [label, look] { look.released.applyTo(label); });
}
