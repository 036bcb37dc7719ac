#include "forms/OptionButton.h"

#include "forms/FormStyle.h"

#include <QButtonGroup>
#include <QMouseEvent>

#include <QPainter>
#include <QStyleOptionButton>

namespace {

// Qt's automatic exclusivity gathers the radio buttons among all descendants
// of the parent: option buttons in a frame nested in the container would join
// the container's group, and a selected one there would keep the container's
// own buttons from clearing each other. The classic group is the direct
// container, so each container gets one exclusive button group of its own.
QButtonGroup* containerGroup(QWidget* container)
{
    const QString name = QStringLiteral("OptionButtonGroup");
    if (auto* group = container->findChild<QButtonGroup*>(name, Qt::FindDirectChildrenOnly))
        return group;
    auto* group = new QButtonGroup(container);
    group->setObjectName(name);
    return group;
}

} // namespace

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent)
{
    setFont(FormStyle::font());
    setStyle(FormStyle::buttonStyle(this));
    if (parent)
        containerGroup(parent)->addButton(this);
    connect(this, &QRadioButton::clicked, this, [this] { emit Click(); });
}

void OptionButton::setValue(bool selected)
{
    if (selected == isChecked())
        return;
    if (selected) {
        setChecked(true);
        emit Click();
        return;
    }
    // An exclusive group refuses to clear its checked button.
    if (QButtonGroup* container = group()) {
        container->setExclusive(false);
        setChecked(false);
        container->setExclusive(true);
        return;
    }
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

void OptionButton::setGraphical(bool on)
{
    m_graphical = on;
    update();
}

void OptionButton::setForeColor(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    setPalette(p);
}

void OptionButton::setBackColor(const QColor& colour)
{
    m_backColor = colour;
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Button, colour);
    setPalette(p);
    setAutoFillBackground(!m_graphical);
    update();
}

void OptionButton::setFontBold(bool on)
{
    QFont f = font();
    f.setBold(on);
    setFont(f);
}

void OptionButton::setFontSize(qreal points)
{
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

bool OptionButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void OptionButton::paintEvent(QPaintEvent* event)
{
    if (!m_graphical) {
        QRadioButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.text = text();
    option.state |= (isChecked() || isDown()) ? QStyle::State_Sunken : QStyle::State_Raised;
    if (isChecked())
        option.state |= QStyle::State_On;
    if (m_backColor.isValid())
        option.palette.setColor(QPalette::Button, m_backColor);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

void OptionButton::mouseMoveEvent(QMouseEvent* event)
{
    QRadioButton::mouseMoveEvent(event);
    event->accept();
}
