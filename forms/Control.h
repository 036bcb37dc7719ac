#pragma once

#include "kit/KitExport.h"

#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>

// Base of the kit's drawn controls (Label, Frame, ImageBox) and of Form: the
// pointer events of the classic toolkit, a Tag and a background colour.
//
// Pointer events are raised by the control under the pointer and never passed
// on to its container (Qt hands a move or double-click that a child ignores to
// the parent; here a double-click on a label inside a panel is the label's,
// not the panel's). Mouse tracking is on, so MouseMove comes without a button
// held. A disabled control raises nothing, and its pointer events go to its
// container as if it were not there, as in the classic toolkit; only a
// double-click over a disabled child raises nothing on the container.
//
// Order for one click: MouseDown, MouseUp, Click. For a double-click:
// MouseDown, MouseUp, Click, DblClick, MouseUp (the second press raises no
// MouseDown and its release no Click). Only the left button double-clicks: a
// quick second press of another button is a plain MouseDown. Click needs the left button, pressed
// and released over the control; MouseDown, MouseUp and MouseMove report any
// button. Positions are in pixels inside the control (Twips::fromPixels turns
// them into twips); Qt::LeftButton, RightButton and MiddleButton are 1, 2 and
// 4 as the classic button values.
//
// Window classes connect the signals to their handlers with explicit
// pointer-to-member connects; a handler may take fewer arguments:
//     connect(Frame1->Label_SBKK, &Control::Click, this, &Main::Label_SBKK_Click);
class KVT_KIT_EXPORT Control : public QWidget {
    Q_OBJECT
public:
    explicit Control(QWidget* parent = nullptr);

    // Free text the windows use as a mark ("1" makes a value label blink).
    QString tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

    // An invalid colour (the default) leaves the container showing through.
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& colour);

signals:
    void Click();
    void DblClick();
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint pos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Fills the background colour when one is set; subclasses paint over it.
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_tag;
    QColor m_backColor;
    bool m_leftDown = false;    // a left press began over this control
    bool m_afterDouble = false; // the next release ends a double-click
};
