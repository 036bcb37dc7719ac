#pragma once

#include "kit/KitExport.h"

#include "forms/Control.h"

#include <QPixmap>

// The classic image control: a picture (JPEG, PNG, GIF) drawn unscaled from
// its top-left corner and cut at the control's edges, with the pointer events
// of Control.
class KVT_KIT_EXPORT ImageBox : public Control {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent = nullptr);

    // False, and the picture unchanged, when the file cannot be read as a picture.
    bool loadPicture(const QString& path);
    void setPicture(const QPixmap& picture);
    void clearPicture();
    QPixmap picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};
