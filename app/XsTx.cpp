/*
 * Builds the portrait window, which has four framing lines, a hidden close label and a one-second
 * timer, all placed from WindowLayout before the handlers are connected. LoadPortrait moves the
 * window beside the window given at construction and then tries three things in turn: the
 * character's own picture from the portrait folder, then the fallback character's picture, then a
 * text on a cleared window. Each pointer move over the window shows the close label and restarts
 * the timer. Moving onto the label stops the timer so the label stays, and the timer's tick hides
 * the label again. A click on the label unloads the window.
 */
#include "app/XsTx.h"

#include "forms/Colors.h"
#include "forms/Label.h"
#include "forms/LayoutTable.h"
#include "forms/Line.h"
#include "forms/Timer.h"
#include "forms/Twips.h"
#include "platform/Environment.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

namespace {

// Printed when neither the character's picture nor the fallback picture loads.
const QString MissingPortraitText = QStringLiteral("无头像，请检查客户端完整性！");
// Its picture stands in for a character without one, and this name passes every check of
// PortraitPath.
const QString FallbackName = QStringLiteral("普通角色");
const QString PortraitFolder = QStringLiteral("KVTimages");

const QColor GuanbiBack = Colors::rgb(108, 193, 255);
// The classic system colour of an active window's border, which this platform
// does not name.
const QColor ActiveBorder = Colors::rgb(180, 180, 180);

// The gap between this window's right edge and the left edge of the window it stands beside.
constexpr int PortraitGapTwips = 200;

// The lines frame the window, drawn over the picture.
// clang-format off
const LayoutTable WindowLayout = {
    LayoutLine{"Line1", "", 0,    0,    3000, 0,    Qt::black},
    LayoutLine{"Line2", "", 0,    3000, 0,    0,    Qt::black},
    LayoutLine{"Line3", "", 2980, 2980, 2980, 0,    Qt::black},
    LayoutLine{"Line4", "", 0,    2990, 2990, 2990, Qt::black},
    {"Guanbi", "", 2665, 50, 285, 240},
    LayoutTimer{"Timer1", 1000, false}, // the picture's time on show
};
// clang-format on

} // namespace

XsTx::XsTx(Form* beside) : m_beside(beside)
{
    setObjectName(QStringLiteral("XsTx"));
    setCaption(QStringLiteral("角色头像 - KVT2012"));
    setBorderStyle(BorderStyle::None);
    setShowInTaskbar(false);
    setClientSizeTwips(3000, 3000);

    // The names given to add match the table's entries, and applyLayout runs once all of them
    // exist.
    useLayout(WindowLayout);
    Line1 = add<Line>("Line1");
    Line2 = add<Line>("Line2");
    Line3 = add<Line>("Line3");
    Line4 = add<Line>("Line4");

    Guanbi = add<Label>("Guanbi");
    Guanbi->setFontSize(12);
    Guanbi->setFontBold(true);
    Guanbi->setAlignment(Qt::AlignHCenter);
    Guanbi->setAutoSize(true);
    Guanbi->setForeColor(Colors::rgb(192, 255, 255));
    Guanbi->setBackColor(GuanbiBack);
    Guanbi->setCaption(QStringLiteral("×"));
    Guanbi->setToolTip(QStringLiteral("不再显示"));
    // Stays hidden until the first pointer move over the window.
    Guanbi->setVisible(false);
    Timer1 = add<Timer>("Timer1");
    applyLayout();

    connect(this, &Control::MouseMove, this, &XsTx::Form_MouseMove);
    connect(Guanbi, &Control::MouseMove, this, &XsTx::Guanbi_MouseMove);
    connect(Guanbi, &Control::Click, this, &XsTx::Guanbi_Click);
    connect(Timer1, &Timer::Elapsed, this, &XsTx::Timer1_Timer);
}

void XsTx::Form_Load()
{
    placeBesideMain();
}

void XsTx::placeBesideMain()
{
    if (!m_beside)
        return;
    // For example, with the main window at left 5000 and this window 3000 wide, the left edge is
    // 5000 − 3000 − 200 = 1800, and the top matches the main window's top.
    moveTwips(m_beside->leftTwips() - outerWidthTwips() - PortraitGapTwips, m_beside->topTwips());
}

std::optional<QString> XsTx::PortraitPath(const QString& programFolder, const QString& characterName)
{
    // Rejects names that could not name a file directly inside the folder, such as ".." or "a/b".
    if (characterName.isEmpty() || characterName == u"." || characterName == u".." ||
        characterName.contains(QLatin1Char('/')) || characterName.contains(QLatin1Char('\\')) ||
        characterName.contains(QChar(0)))
        return std::nullopt;
    return programFolder + QLatin1Char('/') + PortraitFolder + QLatin1Char('/') + characterName +
           QStringLiteral(".jpg");
}

QString XsTx::FallbackPortraitPath(const QString& programFolder)
{
    // The dereference holds because FallbackName never fails PortraitPath's checks.
    return *PortraitPath(programFolder, FallbackName);
}

bool XsTx::showPictureFile(const QString& path)
{
    // A missing path or a folder returns false before any decoding is tried.
    if (!QFileInfo(path).isFile())
        return false;
    // A file that is there but does not decode counts as missing.
    QPixmap picture;
    if (!picture.load(path))
        return false;
    setPicture(picture);
    return true;
}

void XsTx::LoadPortrait(const QString& characterName)
{
    // A minimised or maximised window is neither moved nor given a new picture.
    if (isMinimized() || isMaximized())
        return;
    placeBesideMain();
    const QString folder = Environment::current().programFolder();
    // The own picture fails here when the name is rejected, the file is missing or it does not
    // decode, and control then falls through to the fallback.
    if (const std::optional<QString> own = PortraitPath(folder, characterName); own && showPictureFile(*own))
        return;
    if (showPictureFile(FallbackPortraitPath(folder)))
        return;
    // The picture is cleared first so the text is not drawn over an earlier portrait.
    clearPicture();
    printText(MissingPortraitText);
}

void XsTx::Form_MouseMove()
{
    // Each move starts the second again, so the label stays while the pointer
    // moves over the window and goes one second after it came to rest.
    Timer1->setEnabled(false);
    Timer1->setEnabled(true);
    Guanbi->setVisible(true);
    Guanbi->setForeColor(Colors::rgb(255, 255, 255));
    Guanbi->setBackColor(GuanbiBack);
}

void XsTx::Guanbi_MouseMove()
{
    // Red on the border colour marks the label under the pointer, and the stopped timer keeps the
    // label shown until the pointer moves over the window again.
    Guanbi->setForeColor(Colors::rgb(255, 0, 0));
    Guanbi->setBackColor(ActiveBorder);
    Timer1->setEnabled(false);
}

void XsTx::Timer1_Timer()
{
    // The timer switches itself off, so it fires once per restart.
    Guanbi->setVisible(false);
    Timer1->setEnabled(false);
}

void XsTx::Guanbi_Click()
{
    unload();
}
