#pragma once

#include "kit/KitExport.h"

#include "forms/Control.h"

// The classic label: a caption drawn as plain text (never rich text: database
// texts are shown as they are), with the pointer events of Control.
//
//     Tip = add<Label>("Tip");   // row {"Tip", "Frame6", 0, 30, 720, 180}
//     Tip->setAutoSize(true);
//     Tip->setForeColor(Colors::rgb(192, 0, 0));
//     Tip->setCaption(QStringLiteral("说明文档"));
//
// made inside its container and placed by the row of its name in the
// window's layout table (forms/LayoutBuilder.h, forms/LayoutTable.h).
//
// - Caption: CR LF (or LF) starts a new line; a label that is not auto size
//   wraps its text at its width. "&" is shown as it is.
// - Auto size: the label keeps its Left and Top and takes the size of its
//   text, again after every change of caption or font.
// - Alignment: Qt::AlignLeft (default), Qt::AlignHCenter, Qt::AlignRight.
// - Background transparent until setBackColor; text black until setForeColor.
// - Font: the window font (9 pt regular) until changed with the setters.
// - Border: setBorder(true) draws the single-line sunken border of a result
//   label; the text then keeps to contentsRect(), inside it.
// - Disabled: the text is drawn greyed and the label raises no events.
class KVT_KIT_EXPORT Label : public Control {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor& colour);

    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment horizontal);

    bool border() const { return m_border; }
    void setBorder(bool on);

    // A fixed-size label breaks its caption into lines at its width; a
    // one-line box (such as a result field) turns that off and shows as much
    // of the line as fits.
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);

    bool fontBold() const { return font().bold(); }
    void setFontBold(bool on);
    qreal fontSize() const { return font().pointSizeF(); }
    void setFontSize(qreal points);
    bool fontUnderline() const { return font().underline(); }
    void setFontUnderline(bool on);
    bool fontItalic() const { return font().italic(); }
    void setFontItalic(bool on);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString shownText() const;
    void fit();
    void changeFont(const QFont& f);

    QString m_caption;
    QColor m_foreColor = Qt::black;
    bool m_autoSize = false;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_border = false;
    bool m_wordWrap = true;
};
