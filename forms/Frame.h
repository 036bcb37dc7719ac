#pragma once

#include "kit/KitExport.h"

#include "forms/Control.h"

// The classic frame: a container whose children are placed in its own
// coordinates, drawn as a group box (an etched border with the caption in its
// top-left corner) or, without border, as a plain area whose caption is not
// shown. It raises the pointer events of Control for the pointer over its
// own interior, never for the pointer over one of its enabled controls.
//
//     Frame3 = add<Frame>("Frame3");
//     Frame3->setCaption(QStringLiteral("实用功能"));
//     Frame3->setCaptionColor(Colors::rgb(64, 64, 64));
//     Frame3->setBackColor(Colors::rgb(204, 232, 207));
//     connect(Frame3, &Control::MouseMove, this, &Main::Frame3_MouseMove);
//
// It is made and placed, with the controls inside it, from the rows of the
// window's layout table (forms/LayoutBuilder.h, forms/LayoutTable.h), which
// the window applies once all are built:
//
//     {"Frame3", "", 200, 5040, 2055, 1360},      // in the client area
//     {"L_SJzs", "Frame3", 180, 350, 735, 180},   // inside Frame3
//
// Hiding or disabling a frame hides or disables everything in it.
class KVT_KIT_EXPORT Frame : public Control {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

    QColor captionColor() const { return m_captionColor; }
    void setCaptionColor(const QColor& colour);

    bool border() const { return m_border; }
    void setBorder(bool on);

    // Where the caption is drawn, centred, in the gap it leaves in the top
    // of the border; empty without border or caption.
    QRect captionRect() const;

    // The area inside the etched border (the whole frame without one): what
    // a control must keep to so that it hides no part of the border.
    QRect interior() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    QColor m_captionColor = Qt::black;
    bool m_border = true;
};
