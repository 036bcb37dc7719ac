#include "app/main/SoftwareLinks.h"

#include "app/ClipboardCopy.h"
#include "app/Program.h"
#include "app/core/ShareText.h"
#include "app/main/LinkLooks.h"
#include "common/Addresses.h"
#include "forms/Label.h"
#include "forms/LayoutTable.h"
#include "forms/LinkLook.h"

namespace {

// clang-format off
const LayoutTable kPlaces = {
    {"L_About", "Frame5", 180, 320, 735, 180},
    {"L_SET", "Frame5", 1170, 315, 735, 180},
};
// clang-format on

} // namespace

const LayoutTable& SoftwareLinks::layout()
{
    return kPlaces;
}

SoftwareLinks::SoftwareLinks(QWidget* window) : MainPart(window, "Frame5", QStringLiteral("软件信息"))
{
    // Between 关于软件 and 分享软件.
    addLines({{1025, 295, 1025, 520, 192, 192, 192}});

    L_About = label("L_About", QStringLiteral("关于软件"));
    L_SET = label("L_SET", QStringLiteral("分享软件"));
    L_SET->setToolTip(QStringLiteral("快把“砚澄”分享给好友吧！"));
    for (Label* link : {L_About, L_SET}) {
        link->setAlignment(Qt::AlignHCenter);
        link->setAutoSize(true);
        LinkLook::standard().attach(link);
    }

    connect(this, &Control::MouseMove, this, &SoftwareLinks::Frame5_MouseMove);
    connect(L_About, &Control::Click, this, &SoftwareLinks::L_About_Click);
    connect(L_SET, &Control::Click, this, &SoftwareLinks::L_SET_Click);
}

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
    CopyToClipboard(RecommendationText(QString::fromUtf8(Addresses::ProductThreadAddress)),
                    RecommendationCopiedMessage());
}
