#include "app/Main.h"

#include "app/Program.h"
#include "forms/Colors.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/LinkLook.h"

// The look of the link labels under the pointer. Each label turns to its hover
// look while the pointer moves over it, to its pressed look when the left
// button goes down on it and to its released look when any button comes up
// over it; it keeps that look until the pointer moves over the interior of
// the frame that holds it, whose MouseMove handler below resets the links of
// that frame and no other. So a link left through another frame, or straight
// onto the window's background, stays bold.

namespace {

LinkLook frame1RandomPick()
{
    LinkLook look = LinkLook::standard();
    look.hover.foreColor = Colors::rgb(255, 0, 0);
    look.hover.italic = false;
    look.released.foreColor = Colors::rgb(128, 64, 64);
    return look;
}

LinkLook frame1Details()
{
    LinkLook look = frame1RandomPick();
    look.hover.underline = true;
    look.released.underline = false;
    return look;
}

LinkLook frame1Team()
{
    LinkLook look = LinkLook::standard();
    look.hover.foreColor = Colors::rgb(0, 0, 255);
    look.pressed.bold = false;
    look.pressed.pointSize = 7;
    return look;
}

const LabelLook kRegular = [] {
    LabelLook look;
    look.bold = false;
    return look;
}();

} // namespace

void Main::attachLinkLooks()
{
    const LinkLook standard = LinkLook::standard();
    for (Label* link : {L_SJzs, L_JNzs, L_XQzs, L_ZDzs, L_IE, L_GG, L_SET, L_About, Label_NLDB, Label_FZNL})
        standard.attach(link);
    frame1RandomPick().attach(Label_SBKK);
    frame1Details().attach(Label_XXZL);
    frame1Team().attach(Qiudui2);
}

void Main::Frame1_MouseMove()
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

void Main::Frame3_MouseMove()
{
    for (Label* link : {L_SJzs, L_JNzs, L_XQzs, L_ZDzs, L_IE, L_GG})
        kRegular.applyTo(link);
}

void Main::Frame4_MouseMove()
{
    for (Label* name : RowNameLabels)
        kRegular.applyTo(name);
    for (Label* value : RowValueLabels)
        kRegular.applyTo(value);
    kRegular.applyTo(Label_NLDB);
    kRegular.applyTo(Label_FZNL);
}

void Main::Frame5_MouseMove()
{
    kRegular.applyTo(L_SET);
    kRegular.applyTo(L_About);
}

void Main::AbilityRow_MouseMove(int row)
{
    RowNameLabels.at(static_cast<size_t>(row))->setFontBold(true);
    RowValueLabels.at(static_cast<size_t>(row))->setFontBold(true);
}

void Main::L_About_Click()
{
    ProgramLinks::current().ShowAbout();
}

void Main::L_JNzs_Click()
{
    ProgramLinks::current().ShowSkills();
}

void Main::L_SJzs_Click()
{
    ProgramLinks::current().ShowSJzs();
}

void Main::L_ZDzs_Click()
{
    ProgramLinks::current().ShowZDzs();
}
