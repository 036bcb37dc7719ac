#pragma once

#include "kit/KitExport.h"

#include <QColor>
#include <QPushButton>

// The classic command button: Click when the user presses it (mouse, Space,
// or Enter while it has the focus). setBackColor and setPicture give the
// buttons drawn with a background colour and a picture.
//
//     connect(baocun, &CommandButton::Click, this, &KVT_data::baocun_Click);
//
// A test presses it with click(), which raises Click like the user does.
class KVT_KIT_EXPORT CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

    void setBackColor(const QColor& colour);
    void setPicture(const QPixmap& picture);
    void setFontBold(bool on);

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
