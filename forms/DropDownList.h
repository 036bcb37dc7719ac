#pragma once

#include <QComboBox>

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
// Qt's own selection signals and setters are not part of this class's
// contract; setCurrentIndex and setCurrentText are hidden so they cannot be
// called by mistake.
class DropDownList : public QComboBox {
    Q_OBJECT
public:
    explicit DropDownList(QWidget* parent = nullptr);

    void addItem(const QString& text);
    void addItems(const QStringList& texts);
    void clear();

    // The selected item's text; empty while nothing is selected.
    QString text() const;
    bool setText(const QString& itemText);

    int listIndex() const { return currentIndex(); }
    int listCount() const { return count(); }

    void setCurrentIndex(int) = delete;
    void setCurrentText(const QString&) = delete;

signals:
    void Click();

protected:
    void wheelEvent(QWheelEvent* event) override;
};
