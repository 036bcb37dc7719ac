/*
 * Builds the character frame. A static layout table places four rules, the team list with the
 * Qiudui2 label over it, the character list, three fact labels and two links. Three link looks are
 * derived from LinkLook::standard and attached in the constructor, and Frame1_MouseMove restores
 * the resting colours the constructor first set. CharacterSection reads the chosen character's
 * section from Xingming.
 */
#include "app/main/CharacterBox.h"

#include "forms/Colors.h"
#include "forms/DropDownList.h"
#include "forms/Label.h"
#include "forms/LayoutTable.h"
#include "forms/Line.h"
#include "forms/LinkLook.h"

#include <QVariant>

namespace {

// Name, container, Left, Top, Width, Height (twips). The team line is taller
// than designed (210), downwards, for a line of the window font (16 pixels
// at 9 pt).
// clang-format off
const LayoutTable PartLayout = {
    // Rules under 性别, 职业 and 身高, and a separator between the two links.
    LayoutLine{"Line17", "Frame1", 720, 1230, 1800, 1230, Colors::rgb(128, 128, 128)},
    LayoutLine{"Line18", "Frame1", 720, 1560, 1800, 1560, Colors::rgb(128, 128, 128)},
    LayoutLine{"Line19", "Frame1", 720, 1890, 1800, 1890, Colors::rgb(128, 128, 128)},
    LayoutLine{"Line20", "Frame1", 1035, 2040, 1035, 2240, Colors::rgb(192, 192, 192)},
    {"Qiudui", "Frame1", 150, 280, 1780, 300},
    {"Qiudui2", "Frame1", 0, 345, 2030, 240},
    {"Label2", "Frame1", 180, 720, 450, 180},
    {"Xingming", "Frame1", 730, 660, 1200, 300},
    {"Label14", "Frame1", 180, 1050, 450, 180},
    {"Xingbie", "Frame1", 720, 1035, 1095, 255},
    {"Label17", "Frame1", 180, 1380, 450, 180},
    {"Zhiye", "Frame1", 720, 1365, 1095, 255},
    {"Label15", "Frame1", 180, 1710, 450, 180},
    {"Shengao", "Frame1", 720, 1695, 1095, 255},
    {"Label_XXZL", "Frame1", 180, 2040, 735, 180},
    {"Label_SBKK", "Frame1", 1180, 2040, 735, 180},
};
// clang-format on

LinkLook randomPickLook()
{
    // Starts from the standard look and changes only the hover colour, hover italic and released
    // colour; detailsLook builds on this look.
    LinkLook look = LinkLook::standard();
    look.hover.foreColor = Colors::rgb(255, 0, 0);
    look.hover.italic = false;
    look.released.foreColor = Colors::rgb(128, 64, 64);
    return look;
}

LinkLook detailsLook()
{
    // Shares randomPickLook's red hover and released colour, and adds an underline on hover that
    // the released state drops.
    LinkLook look = randomPickLook();
    look.hover.underline = true;
    look.released.underline = false;
    return look;
}

LinkLook teamLook()
{
    // On a press the team label stays unbolded and drops to 7 points; on hover it turns blue.
    LinkLook look = LinkLook::standard();
    look.hover.foreColor = Colors::rgb(0, 0, 255);
    look.pressed.bold = false;
    look.pressed.pointSize = 7;
    return look;
}

} // namespace

const LayoutTable& CharacterBox::layout()
{
    return PartLayout;
}

CharacterBox::CharacterBox(QWidget* window) : MainPart(window, "Frame1", QStringLiteral("角色基本信息"))
{
    useLayout(layout());
    // The lines first, so the controls lie over them.
    for (const char* line : {"Line17", "Line18", "Line19", "Line20"})
        add<Line>(line);

    Qiudui = add<DropDownList>("Qiudui");
    Qiudui2 = add<Label>("Qiudui2");
    Qiudui2->setAlignment(Qt::AlignHCenter);
    Qiudui2->setToolTip(QStringLiteral("点击可重选球队"));
    // Qiudui2 starts hidden. Its place (left 0, width 2030) spans Qiudui's horizontal extent (150
    // to 1930), so when shown it covers the list.
    Qiudui2->setVisible(false);

    Label2 = add<Label>("Label2");
    Label2->setCaption(QStringLiteral("角 色"));
    Label2->setAutoSize(true);
    Xingming = add<DropDownList>("Xingming");

    Label14 = add<Label>("Label14");
    Label14->setCaption(QStringLiteral("性 别"));
    Label14->setAutoSize(true);
    Xingbie = add<Label>("Xingbie");
    Xingbie->setAlignment(Qt::AlignHCenter);
    Label17 = add<Label>("Label17");
    Label17->setCaption(QStringLiteral("职 业"));
    Label17->setAutoSize(true);
    Zhiye = add<Label>("Zhiye");
    Zhiye->setAlignment(Qt::AlignHCenter);
    Label15 = add<Label>("Label15");
    Label15->setCaption(QStringLiteral("身 高"));
    Label15->setAutoSize(true);
    Shengao = add<Label>("Shengao");
    Shengao->setAlignment(Qt::AlignHCenter);

    Label_XXZL = add<Label>("Label_XXZL");
    Label_XXZL->setCaption(QStringLiteral("详细资料"));
    Label_XXZL->setForeColor(Colors::rgb(0, 0, 255));
    Label_XXZL->setToolTip(QStringLiteral("查看互联网资料，并可与霁友互相交流本角色。"));
    Label_XXZL->setEnabled(false);
    Label_SBKK = add<Label>("Label_SBKK");
    Label_SBKK->setCaption(QStringLiteral("随便看看"));
    Label_SBKK->setForeColor(Colors::rgb(0, 64, 0));
    Label_SBKK->setToolTip(QStringLiteral("试试手气吧！"));
    for (Label* link : {Label_XXZL, Label_SBKK}) {
        link->setAlignment(Qt::AlignHCenter);
        link->setAutoSize(true);
    }

    randomPickLook().attach(Label_SBKK);
    detailsLook().attach(Label_XXZL);
    teamLook().attach(Qiudui2);
    connect(this, &Control::MouseMove, this, &CharacterBox::Frame1_MouseMove);
}

// These colours match the ones set in the constructor (blue for Label_XXZL, dark green for
// Label_SBKK), plus black for Qiudui2, so a change in one place needs the same change in the
// other.
void CharacterBox::Frame1_MouseMove()
{
    // Back to the resting colours of the three links.
    Label_XXZL->setForeColor(Colors::rgb(0, 0, 255));
    Label_XXZL->setFontUnderline(false);
    Label_XXZL->setFontBold(false);
    Label_SBKK->setForeColor(Colors::rgb(0, 64, 0));
    Label_SBKK->setFontBold(false);
    Qiudui2->setFontBold(false);
    Qiudui2->setForeColor(Colors::rgb(0, 0, 0));
}

QString CharacterBox::CharacterSection() const
{
    // listIndex is negative when no item is chosen; exact then stays an invalid QVariant and the
    // list's text is used.
    const int index = Xingming->listIndex();
    const QVariant exact = index >= 0 ? Xingming->itemData(index) : QVariant();
    // An item added without data also gives an invalid QVariant, so only items that carry data
    // return their stored name instead of the shown text.
    return exact.isValid() ? exact.toString() : Xingming->text();
}
