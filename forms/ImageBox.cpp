/*
 * Keeps one pixmap and repaints on every change; loading reads into a temporary first, so a failed
 * read leaves the shown picture, and painting draws it unscaled over Control's background.
 */
#include "forms/ImageBox.h"

#include <QPainter>

ImageBox::ImageBox(QWidget* parent) : Control(parent) {}

bool ImageBox::loadPicture(const QString& path)
{
    QPixmap loaded;
    if (!loaded.load(path))
        return false;
    setPicture(loaded);
    return true;
}

void ImageBox::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void ImageBox::clearPicture()
{
    setPicture(QPixmap());
}

void ImageBox::paintEvent(QPaintEvent* event)
{
    Control::paintEvent(event);
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}
