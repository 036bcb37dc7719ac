#pragma once

#include "kit/KitExport.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

class QAbstractItemView;

// The classic drop-down list (a combo box the user can only pick from), with
// the behaviour the windows rely on and a plain QComboBox does not have:
//
// - It starts with no selection. addItem and clear raise nothing and never
//   select anything: after filling, the index is still -1 and the text empty
//   (a QComboBox selects its first item by itself and signals on clear()).
// - A pick by the user (mouse or keyboard) raises Click, also a re-pick of the
//   item already shown. The mouse wheel picks nothing: over the closed list
//   it changes nothing (a QComboBox steps to the next item and reports a
//   pick), and an open list only scrolls.
// - setText(itemText) selects the first item with exactly that text and
//   raises Click at once, nested inside the call, also when that item is
//   already selected. The caller goes on when the handler has returned:
//       Qiudui->setText("【查看所有角色】");   // Qiudui_Click has run here
//   A text that is no item changes nothing, raises nothing and returns false.
//
// Window classes connect Click to their handler:
//     connect(Qiudui, &DropDownList::Click, this, &Main::Qiudui_Click);
//
// The list holds its combo box instead of being one: a QComboBox's setters
// are not virtual, so a list that was a QComboBox could be filled or selected
// through a QComboBox pointer around the rules above. Here the members below
// are the only way in. The combo box is the list's focus target in name only:
// the list itself takes the focus (it is the window's focus widget, and a
// click or notch on the box gives the focus to the list), and hands the box
// the keys.
class KVT_KIT_EXPORT DropDownList : public QWidget {
    Q_OBJECT
public:
    explicit DropDownList(QWidget* parent = nullptr);

    void addItem(const QString& text);
    void addItems(const QStringList& texts);
    void clear();

    // The selected item's text; empty while nothing is selected.
    QString text() const;
    bool setText(const QString& itemText);

    int listIndex() const;
    int listCount() const;
    QString itemText(int index) const;
    // The first item with the text, or -1.
    int findText(const QString& text, Qt::MatchFlags flags = Qt::MatchExactly | Qt::MatchCaseSensitive) const;
    // A value an item carries beside its text (an invalid QVariant until set),
    // such as the name the item stands for where its text cannot show it.
    QVariant itemData(int index) const;
    void setItemData(int index, const QVariant& value);

    // The open list, as Alt+Down or a click on the box opens it. Its view is
    // where the user's pick happens (a click or Enter on an item).
    void showPopup();
    QAbstractItemView* view() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Box;
    Box* m_box;
};
