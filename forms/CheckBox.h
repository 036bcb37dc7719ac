#pragma once

#include "kit/KitExport.h"

#include <QCheckBox>
#include <QColor>

// The classic check box: value() is ticked or not; Click is raised when the
// user ticks or clears it and when code changes the value with setValue (not
// when setValue leaves it as it was). The whole rectangle takes the click, so
// no press on it reaches the container.
class KVT_KIT_EXPORT CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

    bool value() const { return isChecked(); }
    void setValue(bool ticked);

    void setForeColor(const QColor& colour);
    void setBackColor(const QColor& colour);
    void setFontBold(bool on);

signals:
    void Click();

protected:
    // The hover tracking of the base class lets moves without a button go on
    // to the container; the control keeps them.
    void mouseMoveEvent(QMouseEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};
