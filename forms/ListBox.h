#pragma once

#include "kit/KitExport.h"

#include <QColor>
#include <QListWidget>

// The classic list box: a list of texts with at most one selected.
// Click is raised when the user selects another item (mouse or keys), DblClick
// on a left double-click on an item. addItem, clear and setListIndex raise nothing.
// Items are drawn as the classic box draws them, one pixel in from either
// side (Qt's item views keep three), so a narrow list shows as much of a name
// as it was designed to.
class KVT_KIT_EXPORT ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    void addItem(const QString& text);
    void clear();
    int listCount() const { return count(); }
    QString itemText(int index) const;

    // The selected item's index, -1 when none.
    int listIndex() const { return currentRow(); }
    void setListIndex(int index);
    // The selected item's text; empty when none.
    QString text() const;

    void setBackColor(const QColor& colour);

    // The width an item's text can take before it is cut: the list's inner
    // width less the item's margins (and the scroll bar while it shows).
    int textWidth() const;

signals:
    void Click();
    void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
