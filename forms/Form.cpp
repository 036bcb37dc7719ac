#include "forms/Form.h"

#include "forms/FormRegistry.h"
#include "forms/FrameExtents.h"
#include "forms/Twips.h"

#include <QCloseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWindow>

Form::Form(QWidget* parent) : Control(parent), LayoutBuilder(this)
{
    setAttribute(Qt::WA_DeleteOnClose);
    applyFlags();
}

Form::~Form()
{
    FormRegistry::remove(this);
}

void Form::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    FormRegistry::add(this);
    Form_Load();
}

bool Form::unload()
{
    if (!m_loaded)
        return true;
    close();
    return !m_loaded;
}

void Form::closeEvent(QCloseEvent* event)
{
    if (m_loaded) {
        bool cancel = false;
        Form_Unload(cancel);
        if (cancel) {
            event->ignore();
            return;
        }
        m_loaded = false;
        FormRegistry::remove(this);
    }
    event->accept();
}

void Form::setVisible(bool visible)
{
    if (visible && !m_loaded) {
        QPointer<Form> self(this);
        load();
        // Form_Load may unload the window again; then there is nothing to show.
        if (!self || !m_loaded)
            return;
    }
    if (visible && !m_placed)
        centreOnScreen();
    Control::setVisible(visible);
}

namespace {

// The frames the window manager gave shown windows, by border style: what a
// window of that style will get too, where the window manager cannot say
// before it shows it.
QMargins& seenFrame(Form::BorderStyle style)
{
    static QMargins frames[4];
    return frames[static_cast<int>(style)];
}

} // namespace

void Form::centreOnScreen()
{
    m_placed = true;
    // The frame's size is known once the platform window exists, and on X11
    // under a window manager only once it has framed the window, after it
    // is shown: a window not on show asks the window manager what frame it
    // will give it, so that it shows where it stays.
    if (!windowHandle())
        winId();
    const QScreen* s = screen();
    if (!s)
        return;
    QMargins frame;
    m_frameUnsure = false;
    if (!isVisible() && !m_toldFrame)
        m_toldFrame = FrameExtents::beforeShow(windowHandle());
    if (isVisible()) {
        frame = windowHandle()->frameMargins();
    } else if (m_toldFrame) {
        frame = *m_toldFrame;
    } else {
        // The frame of an earlier window of the style, or none: corrected
        // once, when the window manager has framed the window (moveEvent).
        frame = seenFrame(m_border);
        m_frameUnsure = true;
    }
    m_centredFrame = frame;
    const QRect area = s->geometry();
    const QSize outerSize = size().grownBy(frame);
    m_centredAt = QPoint(area.x() + (area.width() - outerSize.width()) / 2,
                         area.y() + (area.height() - outerSize.height()) / 2);
    moveFrame(m_centredAt);
}

void Form::moveEvent(QMoveEvent* event)
{
    Control::moveEvent(event);
    if (!m_frameUnsure || !isVisible() || !windowHandle())
        return;
    const QMargins frame = windowHandle()->frameMargins();
    // Not framed yet (or no window manager, which frames nothing).
    if (frame.isNull())
        return;
    m_frameUnsure = false;
    seenFrame(m_border) = frame;
    // Centred by a frame that turned out otherwise, and still where it was
    // put: centred again by the real one. A window the user has moved since
    // stays where it is.
    if (frame != m_centredFrame && windowHandle()->framePosition() == m_centredAt)
        centreOnScreen();
}

void Form::applyFlags()
{
    Qt::WindowFlags flags = Qt::Window;
    switch (m_border) {
    case BorderStyle::FixedSingle:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
        break;
    case BorderStyle::FixedDialog:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
        break;
    case BorderStyle::Sizable:
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint;
        break;
    case BorderStyle::None:
        flags |= Qt::FramelessWindowHint;
        if (!m_inTaskbar)
            flags = (flags & ~Qt::Window) | Qt::Tool;
        break;
    }
    if (m_keepOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    const bool wasVisible = isVisible();
    // Other flags, another frame.
    m_toldFrame.reset();
    setWindowFlags(flags);
    if (wasVisible)
        show();
}

void Form::setBorderStyle(BorderStyle style)
{
    m_border = style;
    applyFlags();
    if (!m_clientPixels.isEmpty())
        setClientSizeTwips(Twips::fromPixels(m_clientPixels.width()),
                           Twips::fromPixels(m_clientPixels.height()));
}

void Form::setShowInTaskbar(bool on)
{
    m_inTaskbar = on;
    applyFlags();
}

void Form::setClientSizeTwips(int width, int height)
{
    m_clientPixels = QSize(Twips::toPixels(width), Twips::toPixels(height));
    if (m_border == BorderStyle::Sizable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(m_clientPixels);
    } else {
        setFixedSize(m_clientPixels);
    }
}

QRect Form::outer() const
{
    // Qt knows a window's frame once it is on show; before, the one the
    // window manager said it will give it.
    if (!isVisible() && m_toldFrame)
        return geometry().marginsAdded(*m_toldFrame);
    return frameGeometry();
}

QSize Form::frameExtra() const
{
    return outer().size() - geometry().size();
}

int Form::leftTwips() const
{
    return Twips::fromPixels(outer().x());
}

int Form::topTwips() const
{
    return Twips::fromPixels(outer().y());
}

int Form::outerWidthTwips() const
{
    return Twips::fromPixels(outer().width());
}

int Form::outerHeightTwips() const
{
    return Twips::fromPixels(outer().height());
}

void Form::moveTwips(int left, int top)
{
    m_placed = true;
    m_frameUnsure = false;
    moveFrame(QPoint(Twips::toPixels(left), Twips::toPixels(top)));
}

void Form::moveFrame(const QPoint& topLeft)
{
    QWindow* window = windowHandle();
    if (window && !isVisible() && FrameExtents::framedOnShow()) {
        if (!m_toldFrame)
            m_toldFrame = FrameExtents::beforeShow(window);
        // Placed by its client area where the frame it will get puts the
        // frame at the point: the window manager keeps a client area where
        // it was asked, and so does any geometry Qt sets while it shows the
        // window (the browser's, whose layout changes as it shows, was put a
        // title bar higher when placed by its frame).
        if (m_toldFrame) {
            setGeometry(QRect(topLeft + QPoint(m_toldFrame->left(), m_toldFrame->top()), size()));
            return;
        }
    }
    move(topLeft);
    // QWidget::move puts the frame there only when it knows the frame. A
    // platform window made but not yet on show knows none (a window manager
    // that cannot tell it beforehand frames it when it maps it), and move()
    // would put its client area there, a title bar lower than asked: the
    // window is then told to be placed by its frame, which the window system
    // does when it shows it.
    if (window && !isVisible())
        window->setFramePosition(topLeft);
}

void Form::setOuterWidthTwips(int width)
{
    const int client = std::max(0, Twips::toPixels(width) - frameExtra().width());
    const int height = m_clientPixels.isEmpty() ? this->height() : m_clientPixels.height();
    setClientSizeTwips(Twips::fromPixels(client), Twips::fromPixels(height));
}

void Form::setOuterHeightTwips(int height)
{
    const int client = std::max(0, Twips::toPixels(height) - frameExtra().height());
    const int width = m_clientPixels.isEmpty() ? this->width() : m_clientPixels.width();
    setClientSizeTwips(Twips::fromPixels(width), Twips::fromPixels(client));
}

void Form::setFadeAlpha(int alpha)
{
    m_fadeAlpha = std::clamp(alpha, 0, 255);
    setWindowOpacity(m_fadeAlpha / 255.0);
}

void Form::setKeepOnTop(bool on)
{
    if (on == m_keepOnTop)
        return;
    m_keepOnTop = on;
    applyFlags();
}

void Form::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    m_printed.clear();
    update();
}

void Form::clearPicture()
{
    m_picture = QPixmap();
    update();
}

void Form::printText(const QString& text)
{
    // The text position only moves down, so a line that starts below the
    // client area never comes into view: it is not kept, and the position
    // stays at the edge (a window printing without end would otherwise keep,
    // and repaint, every line it ever printed).
    if (m_currentY >= height())
        return;
    m_printed.append({m_currentY, text});
    m_currentY += QFontMetrics(font()).height();
    update();
}

QStringList Form::printedText() const
{
    QStringList lines;
    for (const PrintedLine& line : m_printed)
        lines.append(line.text);
    return lines;
}

void Form::paintEvent(QPaintEvent* event)
{
    Control::paintEvent(event);
    if (m_picture.isNull() && m_printed.isEmpty())
        return;
    QPainter painter(this);
    if (!m_picture.isNull())
        painter.drawPixmap(0, 0, m_picture);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics fm(font());
    for (const PrintedLine& line : m_printed)
        painter.drawText(0, line.y + fm.ascent(), line.text);
}
