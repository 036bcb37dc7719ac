/*
 * Builds the 软件信息 frame: a grey separator line with two auto-sized, centred links over it. 关于软件
 * opens the about box. 分享软件 copies a recommendation text, which carries the product thread
 * address, to the clipboard with a confirmation message. A pointer move over the frame itself puts
 * both links back to their regular look.
 */
#include "app/main/SoftwareLinks.h"

#include "app/ClipboardCopy.h"
#include "app/ProgramLinks.h"
#include "app/core/ShareText.h"
#include "app/main/LinkLooks.h"
#include "common/Addresses.h"
#include "forms/Colors.h"
#include "forms/Label.h"
#include "forms/LayoutTable.h"
#include "forms/Line.h"
#include "forms/LinkLook.h"

namespace {

// clang-format off
const LayoutTable PartLayout = {
    // Between 关于软件 and 分享软件.
    LayoutLine{"Line1", "Frame5", 1025, 295, 1025, 520, Colors::rgb(192, 192, 192)},
    {"L_About", "Frame5", 180, 320, 735, 180},
    {"L_SET", "Frame5", 1170, 315, 735, 180},
};
// clang-format on

} // namespace

const LayoutTable& SoftwareLinks::layout()
{
    return PartLayout;
}

SoftwareLinks::SoftwareLinks(QWidget* window) : MainPart(window, "Frame5", QStringLiteral("软件信息"))
{
    useLayout(layout());
    // The line first, so the links lie over it.
    add<Line>("Line1");
    L_About = add<Label>("L_About");
    L_About->setCaption(QStringLiteral("关于软件"));
    L_SET = add<Label>("L_SET");
    L_SET->setCaption(QStringLiteral("分享软件"));
    L_SET->setToolTip(QStringLiteral("快把“砚澄”分享给好友吧！"));
    // Both links share the standard link look.
    for (Label* link : {L_About, L_SET}) {
        link->setAlignment(Qt::AlignHCenter);
        link->setAutoSize(true);
        LinkLook::standard().attach(link);
    }

    connect(this, &Control::MouseMove, this, &SoftwareLinks::Frame5_MouseMove);
    connect(L_About, &Control::Click, this, &SoftwareLinks::L_About_Click);
    connect(L_SET, &Control::Click, this, &SoftwareLinks::L_SET_Click);
}

// Raised only while the pointer is over the frame's own interior, not over a link.
void SoftwareLinks::Frame5_MouseMove()
{
    LinkLooks::Regular.applyTo(L_SET);
    LinkLooks::Regular.applyTo(L_About);
}

void SoftwareLinks::L_About_Click()
{
    ProgramLinks::current().ShowAbout();
}

void SoftwareLinks::L_SET_Click()
{
    // The copy changes nothing else in the window.
    CopyToClipboard(RecommendationText(QString::fromUtf8(Addresses::ProductThreadAddress)),
                    RecommendationCopiedMessage());
}
