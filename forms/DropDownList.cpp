#include "forms/DropDownList.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QWheelEvent>

// The box drawn and opened inside the list. Only the list reaches it; the
// list passes it the keys it receives as the focus widget.
class DropDownList::Box : public QComboBox {
public:
    using QComboBox::QComboBox;

    void pressKey(QKeyEvent* event) { keyPressEvent(event); }
    void releaseKey(QKeyEvent* event) { keyReleaseEvent(event); }

protected:
    void wheelEvent(QWheelEvent* event) override { event->accept(); }
};

DropDownList::DropDownList(QWidget* parent) : QWidget(parent), m_box(new Box(this))
{
    m_box->setEditable(false);
    m_box->setInsertPolicy(QComboBox::NoInsert);
    m_box->setMaxVisibleItems(8);
    // A click or notch on the box gives the focus to the list, with the box's
    // own rule for when it takes the focus.
    setFocusPolicy(m_box->focusPolicy());
    m_box->setFocusProxy(this);
    setSizePolicy(m_box->sizePolicy());
    setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(m_box, &QComboBox::activated, this, [this] { emit Click(); });
}

void DropDownList::addItem(const QString& text)
{
    const int keep = m_box->currentIndex();
    const QSignalBlocker quiet(m_box);
    m_box->addItem(text);
    if (m_box->currentIndex() != keep)
        m_box->setCurrentIndex(keep);
}

void DropDownList::addItems(const QStringList& texts)
{
    for (const QString& text : texts)
        addItem(text);
}

void DropDownList::clear()
{
    const QSignalBlocker quiet(m_box);
    m_box->clear();
    m_box->setCurrentIndex(-1);
}

QString DropDownList::text() const
{
    const int index = m_box->currentIndex();
    return index < 0 ? QString() : m_box->itemText(index);
}

bool DropDownList::setText(const QString& itemText)
{
    const int index = findText(itemText);
    if (index < 0)
        return false;
    {
        const QSignalBlocker quiet(m_box);
        m_box->setCurrentIndex(index);
    }
    emit Click();
    return true;
}

int DropDownList::listIndex() const
{
    return m_box->currentIndex();
}

int DropDownList::listCount() const
{
    return m_box->count();
}

QString DropDownList::itemText(int index) const
{
    return m_box->itemText(index);
}

int DropDownList::findText(const QString& text, Qt::MatchFlags flags) const
{
    return m_box->findText(text, flags);
}

QVariant DropDownList::itemData(int index) const
{
    return m_box->itemData(index);
}

void DropDownList::setItemData(int index, const QVariant& value)
{
    m_box->setItemData(index, value);
}

void DropDownList::showPopup()
{
    m_box->showPopup();
}

QAbstractItemView* DropDownList::view() const
{
    return m_box->view();
}

QSize DropDownList::sizeHint() const
{
    return m_box->sizeHint();
}

QSize DropDownList::minimumSizeHint() const
{
    return m_box->minimumSizeHint();
}

// The keys are the box's (arrows pick, Alt+Down and F4 open); a key it does
// not use stays ignored and goes on to the container, as from a QComboBox.
void DropDownList::keyPressEvent(QKeyEvent* event)
{
    m_box->pressKey(event);
}

void DropDownList::keyReleaseEvent(QKeyEvent* event)
{
    m_box->releaseKey(event);
}

void DropDownList::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

// The box draws its focus frame from the list's focus; it repaints as the
// list gains or loses it.
void DropDownList::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    m_box->update();
}

void DropDownList::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    m_box->update();
}

void DropDownList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_box->setGeometry(rect());
}
