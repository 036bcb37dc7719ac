/*
 * Drives the kit's Label and Frame with synthetic pointer gestures from the Pointer helper and
 * logs each Control signal they raise. init builds a fresh frame holding one label before every
 * test row, and cleanup deletes it, so neither widgets nor log entries carry over. record ties a
 * control's Click, DblClick, MouseDown, MouseUp and MouseMove signals to log entries prefixed with
 * a name. The tests then check which control owns each entry and the order of the entries. The
 * rest reads back label properties: auto size, plain-text captions, design defaults, underline
 * placement and the LinkLook states across hover, press, release and reset.
 */
#include "forms/CheckBox.h"
#include "forms/Colors.h"
#include "forms/CommandButton.h"
#include "forms/DropDownList.h"
#include "forms/EditableCombo.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/LinkLook.h"
#include "forms/ListBox.h"
#include "forms/OptionButton.h"
#include "forms/TextBox.h"
#include "forms/Twips.h"
#include "tests/support/Pointer.h"

#include <QSignalSpy>
#include <QTest>

// Labels and frames: pointer events raised by the control under the pointer
// and never by its container, the classic event order, plain text, auto size
// and the link look.
class TestLabels : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pointerEventsBelongToTheControlUnderIt_data();
    void pointerEventsBelongToTheControlUnderIt();
    void otherControlsKeepTheirPointerEvents_data();
    void otherControlsKeepTheirPointerEvents();
    void eventOrder_data();
    void eventOrder();
    void releaseOutsideIsNoClick();
    void captionIsPlainText();
    void autoSizeFitsTheCaption();
    void underlineShowsInALabelAsTallAsItsFont_data();
    void underlineShowsInALabelAsTallAsItsFont();
    void designDefaults();
    void linkLook_data();
    void linkLook();
    void linkLookComesBeforeTheClick();
    void disabledLinkShowsNoLook();

private:
    Frame* m_frame = nullptr;
    Label* m_label = nullptr;
    QStringList m_log;
    void record(Control* control, const QString& name);
};

// Each entry is the name, then the event, then the button as an int: left is 1, right 2 and middle
// 4. MouseMove logs the held buttons, so a move with no button down logs 0. With an empty name an
// entry starts with a space.
void TestLabels::record(Control* control, const QString& name)
{
    connect(control, &Control::Click, this, [this, name] { m_log << name + QStringLiteral(" Click"); });
    connect(control, &Control::DblClick, this, [this, name] { m_log << name + QStringLiteral(" DblClick"); });
    connect(control, &Control::MouseDown, this,
            [this, name](Qt::MouseButton b) { m_log << name + QStringLiteral(" MouseDown %1").arg(int(b)); });
    connect(control, &Control::MouseUp, this,
            [this, name](Qt::MouseButton b) { m_log << name + QStringLiteral(" MouseUp %1").arg(int(b)); });
    connect(control, &Control::MouseMove, this, [this, name](Qt::MouseButtons b) {
        m_log << name + QStringLiteral(" MouseMove %1").arg(int(b));
    });
}

void TestLabels::init()
{
    m_log.clear();
    m_frame = new Frame;
    m_frame->setCaption(QStringLiteral("角色能力设定㈠"));
    Twips::setGeometry(m_frame, 200, 2680, 2055, 2220);
    m_label = new Label(m_frame);
    m_label->setCaption(QStringLiteral("职 业"));
    // At 15 twips per pixel the label is 30 × 12 pixels, placed 12 px from the frame's left edge
    // and 24 px from its top.
    Twips::setGeometry(m_label, 180, 360, 450, 180);
    m_frame->show();
    // Pointer events and grabs need a mapped window, so every test starts only after the frame is
    // exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
}

void TestLabels::cleanup()
{
    // The label is a child of the frame and goes with it, so both pointers are reset.
    delete m_frame;
    m_frame = nullptr;
    m_label = nullptr;
}

void TestLabels::pointerEventsBelongToTheControlUnderIt_data()
{
    QTest::addColumn<bool>("overLabel");
    QTest::addColumn<bool>("labelEnabled");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<bool>("ownerDoubleClicks");
    QTest::newRow("over the label") << true << true << QStringLiteral("label") << true;
    QTest::newRow("over the frame's interior") << false << true << QStringLiteral("frame") << true;
    // A disabled label's moves reach its container, but a double-click on it
    // is not one on the panel's free area.
    QTest::newRow("over a disabled label: its container")
        << true << false << QStringLiteral("frame") << false;
}

// Qt passes a move or double-click that a child ignores on to the parent; a
// double-click on a label in a panel must not run the panel's handler.
void TestLabels::pointerEventsBelongToTheControlUnderIt()
{
    QFETCH(bool, overLabel);
    QFETCH(bool, labelEnabled);
    QFETCH(QString, owner);
    QFETCH(bool, ownerDoubleClicks);
    m_label->setEnabled(labelEnabled);
    record(m_label, QStringLiteral("label"));
    record(m_frame, QStringLiteral("frame"));
    // The interior point sits 10 px in from the frame's bottom-right corner, away from the label
    // near its top-left.
    const QPoint inFrame =
        overLabel ? m_label->geometry().center() : QPoint(m_frame->width() - 10, m_frame->height() - 10);

    Pointer::move(m_frame, inFrame);
    Pointer::doubleClick(m_frame, Qt::LeftButton, inFrame);

    QVERIFY(!m_log.isEmpty());
    // Any entry from the other control fails here, and the message shows the whole log.
    for (const QString& entry : std::as_const(m_log))
        QVERIFY2(entry.startsWith(owner), qPrintable(m_log.join(QLatin1String(", "))));
    QVERIFY(m_log.contains(owner + QStringLiteral(" MouseMove 0")));
    // Only the disabled-label row expects the frame's DblClick to stay silent, although its move
    // still reaches the frame.
    QCOMPARE(m_log.contains(owner + QStringLiteral(" DblClick")), ownerDoubleClicks);
}

void TestLabels::otherControlsKeepTheirPointerEvents_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind :
         {"drop-down list", "editable combo", "text box", "list box", "button", "check box", "option button"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// The pointer over any enabled control of a frame is not over the frame's
// interior: the frame's MouseMove (the link reset) and DblClick (the panel
// cycle) stay quiet.
void TestLabels::otherControlsKeepTheirPointerEvents()
{
    QFETCH(QString, kind);
    QWidget* control = nullptr;
    if (kind == QLatin1String("drop-down list"))
        control = new DropDownList(m_frame);
    else if (kind == QLatin1String("editable combo"))
        control = new EditableCombo(m_frame);
    else if (kind == QLatin1String("text box"))
        control = new TextBox(m_frame);
    else if (kind == QLatin1String("list box"))
        control = new ListBox(m_frame);
    else if (kind == QLatin1String("button"))
        control = new CommandButton(m_frame);
    else if (kind == QLatin1String("check box"))
        control = new CheckBox(m_frame);
    else
        control = new OptionButton(m_frame);
    Twips::setGeometry(control, 750, 1000, 1110, 300);
    control->show();
    // Only the frame is recorded, so any log entry at all means the frame raised an event meant
    // for the control.
    record(m_frame, QStringLiteral("frame"));

    Pointer::move(control, QPoint(5, 5));
    // A second move to a different point makes sure a real motion reaches the control, not just an
    // entry.
    Pointer::move(control, QPoint(8, 6));
    Pointer::doubleClick(control, Qt::LeftButton, QPoint(8, 6));
    QVERIFY2(m_log.isEmpty(), qPrintable(m_log.join(QLatin1String(", "))));
}

void TestLabels::eventOrder_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("left click") << QStringLiteral("click left")
                                << QStringList{QStringLiteral("MouseDown 1"), QStringLiteral("MouseUp 1"),
                                               QStringLiteral("Click")};
    QTest::newRow("right click") << QStringLiteral("click right")
                                 << QStringList{QStringLiteral("MouseDown 2"), QStringLiteral("MouseUp 2")};
    QTest::newRow("middle click") << QStringLiteral("click middle")
                                  << QStringList{QStringLiteral("MouseDown 4"), QStringLiteral("MouseUp 4")};
    // A left double-click has no second MouseDown: the second press is reported as DblClick and is
    // followed by its own MouseUp.
    QTest::newRow("left double-click")
        << QStringLiteral("double left")
        << QStringList{QStringLiteral("MouseDown 1"), QStringLiteral("MouseUp 1"), QStringLiteral("Click"),
                       QStringLiteral("DblClick"), QStringLiteral("MouseUp 1")};
    // The right button gets no DblClick, so its second press is a plain MouseDown and MouseUp
    // pair.
    QTest::newRow("right double-click: two presses")
        << QStringLiteral("double right")
        << QStringList{QStringLiteral("MouseDown 2"), QStringLiteral("MouseUp 2"),
                       QStringLiteral("MouseDown 2"), QStringLiteral("MouseUp 2")};
}

void TestLabels::eventOrder()
{
    QFETCH(QString, gesture);
    QFETCH(QStringList, events);
    record(m_label, QString());
    // The last word of the gesture picks the button, and anything other than left or right falls
    // to middle.
    const Qt::MouseButton button = gesture.endsWith(QLatin1String("left"))    ? Qt::LeftButton
                                   : gesture.endsWith(QLatin1String("right")) ? Qt::RightButton
                                                                              : Qt::MiddleButton;
    if (gesture.startsWith(QLatin1String("click")))
        Pointer::click(m_label, button);
    else
        Pointer::doubleClick(m_label, button);

    QStringList seen;
    for (const QString& entry : std::as_const(m_log))
        if (!entry.contains(QLatin1String("MouseMove")))
            seen << entry.trimmed();
    QCOMPARE(seen, events);
}

void TestLabels::releaseOutsideIsNoClick()
{
    QSignalSpy clicks(m_label, &Control::Click);
    QSignalSpy ups(m_label, &Control::MouseUp);
    Pointer::press(m_label);
    // Released 20 px past the label's right edge: MouseUp still comes once, but no Click follows.
    Pointer::release(m_label, Qt::LeftButton, QPoint(m_label->width() + 20, 2));
    QCOMPARE(ups.count(), 1);
    QCOMPARE(clicks.count(), 0);
}

// Database texts are shown as they are: a caption that looks like HTML takes
// the width of its characters, not of rendered markup.
void TestLabels::captionIsPlainText()
{
    m_label->setAutoSize(true);
    const QString markup = QStringLiteral("<b>张三</b>&amp;");
    m_label->setCaption(markup);
    QCOMPARE(m_label->width(), QFontMetrics(m_label->font()).horizontalAdvance(markup));
    // The caption is returned exactly as set, tags and entity included.
    QCOMPARE(m_label->caption(), markup);
}

void TestLabels::underlineShowsInALabelAsTallAsItsFont_data()
{
    QTest::addColumn<int>("alignment");
    QTest::newRow("left") << int(Qt::AlignLeft);
    QTest::newRow("centred") << int(Qt::AlignHCenter);
    QTest::newRow("right") << int(Qt::AlignRight);
}

// A link label 180 twips high at 9 pt, as the windows lay them out: its hover
// underline must be seen on the label, under the text and nowhere else.
void TestLabels::underlineShowsInALabelAsTallAsItsFont()
{
    QFETCH(int, alignment);
    m_label->setAutoSize(false);
    m_label->setCaption(QStringLiteral("立马签到"));
    m_label->setAlignment(Qt::Alignment(alignment));
    m_label->setForeColor(Qt::blue);
    // 12 px is 180 twips, the label height used by the windows. The 120 px width leaves room for
    // alignment to move the text.
    m_label->resize(120, 12);
    // Collects the x of every pure-blue pixel on the label's bottom row, where the underline must
    // land.
    const auto underlined = [this](bool on) {
        m_label->setFontUnderline(on);
        const QImage image = m_label->grab().toImage();
        QList<int> row;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, image.height() - 1) == QColor(Qt::blue))
                row << x;
        return row;
    };
    // With no underline, a few blue pixels may still touch the bottom row where glyph strokes
    // reach it; fewer than 8 are tolerated.
    QVERIFY(underlined(false).size() < 8);
    const QList<int> row = underlined(true);
    const int textWidth = QFontMetrics(m_label->font()).horizontalAdvance(m_label->caption());
    QCOMPARE(row.size(), textWidth);
    // The underline must start where the text starts. For a text 48 px wide, that is 0 for left,
    // 120 - 48 = 72 for right, and (120 - 48) / 2 = 36 for centred.
    const int left = alignment == Qt::AlignLeft    ? 0
                     : alignment == Qt::AlignRight ? 120 - textWidth
                                                   : (120 - textWidth) / 2;
    QCOMPARE(row.constFirst(), left);
}

void TestLabels::autoSizeFitsTheCaption()
{
    m_label->setAutoSize(true);
    const QFontMetrics fm(m_label->font());
    const QPoint place = m_label->pos();

    m_label->setCaption(QStringLiteral("设定角色的衣物能力。"));
    QCOMPARE(m_label->size(),
             QSize(fm.horizontalAdvance(QStringLiteral("设定角色的衣物能力。")), fm.height()));
    m_label->setCaption(QStringLiteral("球\r\n队\r\n成\r\n员"));
    // Each CR LF starts a line. The size is one character wide by four line heights, and the
    // label's position stays put.
    QCOMPARE(m_label->size(), QSize(fm.horizontalAdvance(QStringLiteral("球")), 4 * fm.height()));
    QCOMPARE(m_label->pos(), place);

    m_label->setFontSize(11);
    m_label->setFontBold(true);
    // A font change alone refits the label. No new caption is needed.
    QCOMPARE(m_label->height(), 4 * QFontMetrics(m_label->font()).height());
    QVERIFY(m_label->height() > 4 * fm.height());
}

void TestLabels::designDefaults()
{
    Label fresh;
    QCOMPARE(fresh.caption(), QString());
    QCOMPARE(fresh.tag(), QString());
    QCOMPARE(fresh.foreColor(), QColor(Qt::black));
    QVERIFY(!fresh.backColor().isValid());
    QCOMPARE(fresh.fontSize(), 9.0);
    QVERIFY(!fresh.fontBold());
    // The label and the frame both track the mouse, so moves arrive without a button held, as the
    // MouseMove 0 entries need.
    QVERIFY(fresh.hasMouseTracking());
    QVERIFY(m_frame->hasMouseTracking());
    fresh.setTag(QStringLiteral("1"));
    QCOMPARE(fresh.tag(), QStringLiteral("1"));
}

// The expected bold, point size and colour of the label at one step of the link gesture.
// Q_DECLARE_METATYPE lets it be a QTest column.
struct Look {
    bool bold;
    qreal size;
    QColor colour;
};
Q_DECLARE_METATYPE(Look)

void TestLabels::linkLook_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<Look>("hover");
    QTest::addColumn<Look>("pressed");
    QTest::addColumn<Look>("released");
    QTest::addColumn<Look>("reset");
    const QColor black(Qt::black);
    const QColor blue = Colors::rgb(0, 0, 255);
    // The standard look goes bold on hover, grows to 11 pt bold while pressed, and returns to
    // plain 9 pt when released and when reset.
    QTest::newRow("standard link") << QStringLiteral("standard") << Look{true, 9, black}
                                   << Look{true, 11, black} << Look{false, 9, black} << Look{false, 9, black};
    QTest::newRow("Qiudui2: blue, 7 pt regular pressed")
        << QStringLiteral("Qiudui2") << Look{true, 9, blue} << Look{false, 7, blue} << Look{false, 9, blue}
        << Look{false, 9, black};
}

void TestLabels::linkLook()
{
    QFETCH(QString, variant);
    QFETCH(Look, hover);
    QFETCH(Look, pressed);
    QFETCH(Look, released);
    QFETCH(Look, reset);
    LinkLook look = LinkLook::standard();
    // The Qiudui2 variant is the standard look with blue hover, a regular 7 pt press and a black
    // reset.
    if (variant == QLatin1String("Qiudui2")) {
        look.hover.foreColor = Colors::rgb(0, 0, 255);
        look.pressed.bold = false;
        look.pressed.pointSize = 7;
        look.reset.foreColor = Colors::rgb(0, 0, 0);
    }
    look.attach(m_label);
    // The frame's MouseMove applies the reset state, standing in for a window's link-reset
    // handler.
    connect(m_frame, &Control::MouseMove, this, [&] { look.reset.applyTo(m_label); });
    auto* other = new Label(m_frame);
    other->setCaption(QStringLiteral("其他"));
    Twips::setGeometry(other, 180, 1200, 450, 180);
    other->show();
    auto check = [&](const Look& want, const char* step) {
        QVERIFY2(m_label->fontBold() == want.bold, step);
        QVERIFY2(m_label->fontSize() == want.size, step);
        QVERIFY2(m_label->foreColor() == want.colour, step);
    };
    // The label sits alone in a window so the pointer can leave it for
    // another control without crossing the frame.
    Pointer::move(m_label);
    check(hover, "hover");
    Pointer::press(m_label);
    check(pressed, "pressed");
    Pointer::release(m_label);
    check(released, "released");
    Pointer::press(m_label, Qt::RightButton);
    // Only the left button changes the look, so a right press leaves the released state.
    check(released, "a right press does not enlarge it");
    Pointer::release(m_label, Qt::RightButton);
    // One pixel off centre so the move is a new position and raises a move event.
    Pointer::move(m_label, Pointer::centre(m_label) + QPoint(1, 0));
    check(hover, "hover again");
    Pointer::move(other);
    // Leaving for another label does not reset the look. Only a move over the frame's interior
    // does.
    check(hover, "pointer over another control");
    Pointer::move(m_frame, QPoint(m_frame->width() - 10, m_frame->height() - 10));
    check(reset, "reset by the frame");
}

void TestLabels::linkLookComesBeforeTheClick()
{
    LinkLook::standard().attach(m_label);
    qreal sizeAtClick = 0;
    connect(m_label, &Control::Click, this, [&] { sizeAtClick = m_label->fontSize(); });
    Pointer::click(m_label);
    // The pressed 11 pt look is undone before Click is raised, so a Click handler sees the label
    // at 9 pt.
    QCOMPARE(sizeAtClick, 9.0);
}

void TestLabels::disabledLinkShowsNoLook()
{
    LinkLook::standard().attach(m_label);
    m_label->setEnabled(false);
    Pointer::move(m_label);
    Pointer::press(m_label);
    // A disabled label neither bolds on hover nor grows on press.
    QVERIFY(!m_label->fontBold());
    QCOMPARE(m_label->fontSize(), 9.0);
}

QTEST_MAIN(TestLabels)
#include "tst_labels.moc"
