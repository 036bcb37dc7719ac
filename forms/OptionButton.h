#pragma once

#include "kit/KitExport.h"

#include <QColor>
#include <QRadioButton>

// The classic option button: the option buttons of one container form a
// group in which at most one is selected. The group is the direct container
// given at construction; buttons in a frame inside it form a group of their own.
//
// - Click is raised when the user clicks it (also when it was selected
//   already) and when setValue(true) selects it; setValue(true) on the
//   selected option raises nothing.
// - setValue(false) clears it, so a group may have no option selected (a
//   QRadioButton group cannot be emptied by code).
// - setGraphical(true) draws it as a push button that stays down while
//   selected, in its background colour (the button-like style).
// - The whole rectangle takes the click, so no press on it reaches the container.
class KVT_KIT_EXPORT OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

    bool value() const { return isChecked(); }
    void setValue(bool selected);

    bool graphical() const { return m_graphical; }
    void setGraphical(bool on);

    void setForeColor(const QColor& colour);
    void setBackColor(const QColor& colour);
    void setFontBold(bool on);
    void setFontSize(qreal points);

signals:
    void Click();

protected:
    // The hover tracking of the base class lets moves without a button go on
    // to the container; the control keeps them.
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    bool m_graphical = false;
    QColor m_backColor;
};
