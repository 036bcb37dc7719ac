#pragma once

#include "kit/KitExport.h"

#include "forms/Control.h"
#include "forms/LayoutBuilder.h"

#include <QMargins>
#include <QPixmap>
#include <QPoint>
#include <QVector>

#include <optional>

// Base class of every window of both programs. A window class derives from
// Form, creates its controls in its constructor from the rows of its layout
// table (LayoutBuilder: names as designed, each control's objectName the
// same name), connects their signals to its handlers in
// one place, and overrides the hooks it has:
//
//     class SJzs : public Form {
//     public:
//         SJzs();                                   // controls, connects
//     protected:
//         void Form_Load() override;                // runs once, before the first show
//         void Form_Unload(bool& cancel) override;  // a close the window may refuse
//     };
//
// Life of a window, as in the classic toolkit:
// - load() registers the window in FormRegistry (load order) and runs
//   Form_Load once. Showing a window that is not loaded loads it first.
// - unload() (and the close box, the system's close, FormRegistry::unloadAll)
//   runs Form_Unload; a handler that sets cancel keeps the window loaded and
//   shown. Otherwise the window leaves the registry, is hidden and is deleted
//   later, at the next turn of the event loop (Qt::WA_DeleteOnClose). Forms
//   are therefore created with new; hold them in a QPointer to know whether
//   the window still exists, and create a new one to load it again.
//
// Appearance:
// - Client size in twips, fixed single border with a minimise box and no
//   maximise box by default (setBorderStyle for the other kinds), centred on
//   the screen, frame and title bar included, at the first show unless the
//   window was placed before (centreOnScreen).
// - Caption, background colour (setBackColor), a picture drawn unscaled from
//   the top-left corner, and text printed on the window.
// - FadeAlpha: the opacity 0 (transparent) to 255 (opaque) of a layered
//   window, kept as an integer and applied with setWindowOpacity. A window
//   that never sets it stays fully opaque.
// - Keep on top.
// Pointer events over the window's own background come as Control signals
// (Form_MouseMove is a connect to MouseMove).
class KVT_KIT_EXPORT Form : public Control, protected LayoutBuilder {
    Q_OBJECT
public:
    enum class BorderStyle {
        FixedSingle, // not resizable; minimise box, no maximise box
        FixedDialog, // not resizable; neither minimise nor maximise box
        Sizable,     // resizable; minimise and maximise boxes
        None         // no border and no title bar
    };

    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    bool isLoaded() const { return m_loaded; }
    void load();
    // True when the window is unloaded now (also when it was not loaded).
    bool unload();

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    void setBorderStyle(BorderStyle style);
    BorderStyle borderStyle() const { return m_border; }
    // A window left out of the taskbar (only for BorderStyle::None).
    void setShowInTaskbar(bool on);

    void setClientSizeTwips(int width, int height);

    // The outer rectangle (frame included) on the screen, in twips.
    int leftTwips() const;
    int topTwips() const;
    int outerWidthTwips() const;
    int outerHeightTwips() const;
    void moveTwips(int left, int top);
    // Puts the window in the middle of its screen, its frame included (the
    // title bar and borders a window manager gives it). A window not yet
    // placed is centred so at its first show.
    void centreOnScreen();
    void setOuterWidthTwips(int width);
    void setOuterHeightTwips(int height);

    int fadeAlpha() const { return m_fadeAlpha; }
    // Clamped to 0..255 and applied at once.
    void setFadeAlpha(int alpha);

    bool keepOnTop() const { return m_keepOnTop; }
    void setKeepOnTop(bool on);

    // A picture replaces the previous one and the printed text; removing the
    // picture leaves the printed text.
    void setPicture(const QPixmap& picture);
    void clearPicture();
    bool hasPicture() const { return !m_picture.isNull(); }
    // Writes a line of text at the left edge, below the previous one. A line
    // that would start below the client area is dropped: the windows that
    // print have a fixed size, so it could never be seen.
    void printText(const QString& text);
    QStringList printedText() const;

    void setVisible(bool visible) override;

protected:
    virtual void Form_Load() {}
    virtual void Form_Unload(bool& cancel) { Q_UNUSED(cancel); }

    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyFlags();
    // The outer rectangle, frame included, in pixels.
    QRect outer() const;
    QSize frameExtra() const;
    // Puts the frame's top-left corner at a point of the screen, in pixels.
    void moveFrame(const QPoint& topLeft);

    bool m_loaded = false;
    bool m_placed = false;
    // Centred by a frame guessed, not told by the window manager: checked
    // once it is known.
    bool m_frameUnsure = false;
    QMargins m_centredFrame;
    QPoint m_centredAt;
    // The frame the window manager said it will give the window.
    std::optional<QMargins> m_toldFrame;
    BorderStyle m_border = BorderStyle::FixedSingle;
    bool m_inTaskbar = true;
    bool m_keepOnTop = false;
    int m_fadeAlpha = 255;
    QSize m_clientPixels;
    QPixmap m_picture;
    struct PrintedLine {
        int y;
        QString text;
    };
    QVector<PrintedLine> m_printed;
    int m_currentY = 0;
};
