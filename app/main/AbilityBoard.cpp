/*
 * Builds the ability board. Three layout tables (rules, per-row places, links) are joined into one
 * static table, and compile-time checks tie the row places to AbilityRows. The constructor adds
 * the rules first, then a name label, a value label and a mark for each of the thirteen rows. It
 * stores each one both in its named field and in the ordered arrays the other methods walk. Moving
 * the pointer over a row bolds its name and value, and moving it over the frame interior returns
 * every row and link to the regular look. PadAbilityCaptions rewrites the twelve value captions
 * through BaseSettings::PadCaptions.
 */
#include "app/main/AbilityBoard.h"

#include "app/ProgramLinks.h"
#include "app/core/CaptionArithmetic.h"
#include "app/main/LinkLooks.h"
#include "forms/Colors.h"
#include "forms/Label.h"
#include "forms/LayoutTable.h"
#include "forms/Line.h"

#include <iterator>
#include <string_view>
#include <vector>

namespace {

// Name, container, Left, Top, Width, Height (twips). The marks have no
// designed width (auto size fits their caption); 600 keeps them inside the
// frame.
// clang-format off
const LayoutTable Lines = {
    // A rule under each of the thirteen rows, running through the lower part
    // of the value labels, and a separator between the two links.
    LayoutLine{"Line3", "Frame4", 720, 540, 1800, 540, Colors::rgb(128, 128, 128)},
    LayoutLine{"Line4", "Frame4", 720, 907, 1800, 907, Colors::rgb(128, 128, 128)},
    LayoutLine{"Line5", "Frame4", 720, 1273, 1800, 1273, Colors::rgb(128, 128, 128)},
    LayoutLine{"Line6", "Frame4", 720, 1643, 1800, 1643, Colors::rgb(128, 128, 128)},
    LayoutLine{"Line7", "Frame4", 720, 2003, 1800, 2003, Colors::rgb(128, 128, 128)},
    LayoutLine{"Line8", "Frame4", 720, 2368, 1800, 2368, Colors::rgb(128, 128, 128)},
    LayoutLine{"Line9", "Frame4", 720, 2732, 1800, 2732, Colors::rgb(128, 128, 128)},
    LayoutLine{"Line10", "Frame4", 720, 3088, 1800, 3088, Colors::rgb(128, 128, 128)},
    LayoutLine{"Line11", "Frame4", 720, 3452, 1800, 3452, Colors::rgb(128, 128, 128)},
    LayoutLine{"Line12", "Frame4", 720, 3816, 1800, 3816, Colors::rgb(128, 128, 128)},
    LayoutLine{"Line13", "Frame4", 720, 4165, 1800, 4165, Colors::rgb(128, 128, 128)},
    LayoutLine{"Line14", "Frame4", 720, 4550, 1800, 4550, Colors::rgb(128, 128, 128)},
    LayoutLine{"Line15", "Frame4", 720, 4900, 1800, 4900, Colors::rgb(128, 128, 128)},
    LayoutLine{"Line16", "Frame4", 1020, 5100, 1020, 5310, Colors::rgb(192, 192, 192)},
};

// Per row, its name label, value label and mark, the twelve abilities and
// then the sum.
constexpr LayoutPlace RowPlaces[] = {
    {"Label_PD", "Frame4", 180, 360, 450, 180},
    {"Paodong", "Frame4", 720, 380, 495, 255},
    {"PD", "Frame4", 1200, 375, 600, 180},
    {"Label_TT", "Frame4", 180, 735, 450, 180},
    {"Tantiao", "Frame4", 720, 740, 495, 255},
    {"TT", "Frame4", 1200, 730, 600, 180},
    {"Label_DK", "Frame4", 180, 1110, 450, 180},
    {"Duikang", "Frame4", 720, 1106, 495, 255},
    {"DK", "Frame4", 1200, 1096, 600, 180},
    {"Label_CQ", "Frame4", 180, 1485, 450, 180},
    {"Chuanqiu", "Frame4", 720, 1478, 495, 255},
    {"CQ", "Frame4", 1200, 1470, 600, 180},
    {"Label_YQ", "Frame4", 180, 1845, 450, 180},
    {"Yunqiu", "Frame4", 720, 1838, 495, 255},
    {"YQ", "Frame4", 1200, 1828, 600, 180},
    {"Label_LB", "Frame4", 180, 2205, 450, 180},
    {"Lanban", "Frame4", 720, 2199, 495, 255},
    {"LB", "Frame4", 1200, 2189, 600, 180},
    {"Label_GM", "Frame4", 180, 2565, 450, 180},
    {"Gaimao", "Frame4", 720, 2558, 495, 255},
    {"GM", "Frame4", 1200, 2548, 600, 180},
    {"Label_QD", "Frame4", 180, 2925, 450, 180},
    {"Qiangduan", "Frame4", 720, 2921, 495, 255},
    {"QD", "Frame4", 1200, 2911, 600, 180},
    {"Label_ZT", "Frame4", 180, 3285, 450, 180},
    {"Zhongtou", "Frame4", 720, 3284, 495, 255},
    {"ZT", "Frame4", 1200, 3274, 600, 180},
    {"Label_SF", "Frame4", 180, 3645, 450, 180},
    {"Sanfen", "Frame4", 720, 3647, 495, 255},
    {"SF", "Frame4", 1200, 3637, 600, 180},
    {"Label_GL", "Frame4", 180, 4005, 450, 180},
    {"Guanlan", "Frame4", 720, 4010, 495, 255},
    {"GL", "Frame4", 1200, 4000, 600, 180},
    {"Label_JT", "Frame4", 180, 4365, 450, 180},
    {"Jintou", "Frame4", 720, 4373, 495, 255},
    {"JT", "Frame4", 1200, 4363, 600, 180},
    {"label_ZH", "Frame4", 180, 4725, 450, 180},
    {"Zonghe", "Frame4", 720, 4740, 495, 255},
    {"ZH", "Frame4", 1200, 4735, 600, 180},
};

// Label_NLDB spans 180 to 915 twips and Label_FZNL starts at 1170, so Line16 at 1020 falls in the
// gap between them.
const LayoutTable Links = {
    {"Label_NLDB", "Frame4", 180, 5110, 735, 180},
    {"Label_FZNL", "Frame4", 1170, 5110, 735, 180},
};
// clang-format on

// Each row's controls are named after it (AbilityRows): the name label, the
// value label after its pinyin, the mark after its initials.
constexpr bool rowPlacesNameTheRows()
{
    // Row i owns entries 3i, 3i+1 and 3i+2. For row 1 these are Label_TT, Tantiao and TT, checked
    // against the row's name label, pinyin and initials.
    for (std::size_t row = 0; row < AbilityRowCount; ++row) {
        const DatabaseFormat::Ability& ability = AbilityRows[row];
        // Wrapping each name in string_view compares characters, not pointers. Because the
        // function is constexpr, a mismatch makes the static_assert below fail at compile time.
        if (std::string_view(RowPlaces[3 * row].name) != AbilityNameLabels[row].view() ||
            std::string_view(RowPlaces[3 * row + 1].name) != ability.pinyin ||
            std::string_view(RowPlaces[3 * row + 2].name) != ability.initials)
            return false;
    }
    return true;
}
// With exactly three places per row, the loop above stays inside RowPlaces and leaves no place
// unchecked.
static_assert(std::size(RowPlaces) == 3 * AbilityRowCount, "three controls a row");
static_assert(rowPlacesNameTheRows(), "the rows' controls are named after them");

// LayoutTable is built here from a vector, so the constexpr array is copied into one.
const LayoutTable RowTable(std::vector<LayoutPlace>(std::begin(RowPlaces), std::end(RowPlaces)));
// Lines, RowTable and Links are defined above in this file, so they are initialised before this
// joined table reads them; joined takes them in that order.
const LayoutTable PartLayout = LayoutTable::joined({&Lines, &RowTable, &Links});

const QString AbilityTip = QStringLiteral("点击查看说明");

} // namespace

// Returns the one static table that the constructor passes to useLayout.
const LayoutTable& AbilityBoard::layout()
{
    return PartLayout;
}

AbilityBoard::AbilityBoard(QWidget* window) : MainPart(window, "Frame4", QStringLiteral("角色能力值信息"))
{
    useLayout(layout());
    // The lines first, so the labels lie over them: Line3 to Line16.
    for (int line = 3; line <= 16; ++line)
        add<Line>(QStringLiteral("Line%1").arg(line));

    // The controls of each row, in the order of AbilityRows.
    Label* AbilityBoard::*const rowControls[][3] = {
        {&AbilityBoard::Label_PD, &AbilityBoard::Paodong, &AbilityBoard::PD},
        {&AbilityBoard::Label_TT, &AbilityBoard::Tantiao, &AbilityBoard::TT},
        {&AbilityBoard::Label_DK, &AbilityBoard::Duikang, &AbilityBoard::DK},
        {&AbilityBoard::Label_CQ, &AbilityBoard::Chuanqiu, &AbilityBoard::CQ},
        {&AbilityBoard::Label_YQ, &AbilityBoard::Yunqiu, &AbilityBoard::YQ},
        {&AbilityBoard::Label_LB, &AbilityBoard::Lanban, &AbilityBoard::LB},
        {&AbilityBoard::Label_GM, &AbilityBoard::Gaimao, &AbilityBoard::GM},
        {&AbilityBoard::Label_QD, &AbilityBoard::Qiangduan, &AbilityBoard::QD},
        {&AbilityBoard::Label_ZT, &AbilityBoard::Zhongtou, &AbilityBoard::ZT},
        {&AbilityBoard::Label_SF, &AbilityBoard::Sanfen, &AbilityBoard::SF},
        {&AbilityBoard::Label_GL, &AbilityBoard::Guanlan, &AbilityBoard::GL},
        {&AbilityBoard::Label_JT, &AbilityBoard::Jintou, &AbilityBoard::JT},
        {&AbilityBoard::label_ZH, &AbilityBoard::Zonghe, &AbilityBoard::ZH},
    };
    // Each entry lists name, value and mark, the order the [0], [1] and [2] stores below rely on.
    // The assert keeps exactly one entry per row.
    static_assert(std::size(rowControls) == AbilityRowCount, "controls for every row");
    for (std::size_t row = 0; row < AbilityRowCount; ++row) {
        const DatabaseFormat::Ability& ability = AbilityRows[row];
        Label* name = add<Label>(AbilityNameLabels[row].c_str());
        name->setCaption(SpacedCaption(ability));
        name->setAutoSize(true);
        name->setToolTip(AbilityTip);
        // Storing through the member pointer makes the named field (Label_PD and so on) and
        // RowNameLabels point at the same label.
        this->*rowControls[row][0] = name;

        // Values and marks are empty and hidden until a build is on show.
        Label* value = add<Label>(ability.pinyin);
        value->setAlignment(Qt::AlignHCenter);
        value->setVisible(false);
        this->*rowControls[row][1] = value;

        Label* mark = add<Label>(ability.initials);
        mark->setAutoSize(true);
        mark->setVisible(false);
        this->*rowControls[row][2] = mark;

        RowNameLabels[row] = name;
        RowValueLabels[row] = value;
        // Only the twelve abilities enter AbilityValueLabels and AbilityMarkLabels. The sum row
        // (index 12: label_ZH, Zonghe, ZH) is kept out, so PadAbilityCaptions never touches
        // Zonghe, and ZH is reachable only through its field.
        if (row < DatabaseFormat::AbilityCount) {
            AbilityValueLabels[row] = value;
            AbilityMarkLabels[row] = mark;
        }
    }

    Label_NLDB = add<Label>("Label_NLDB");
    Label_NLDB->setCaption(QStringLiteral("能力对比"));
    Label_NLDB->setForeColor(Colors::rgb(0, 64, 0));
    Label_FZNL = add<Label>("Label_FZNL");
    Label_FZNL->setCaption(QStringLiteral("分享能力"));
    Label_FZNL->setForeColor(Colors::rgb(0, 0, 255));
    Label_FZNL->setEnabled(false);
    for (Label* link : {Label_NLDB, Label_FZNL}) {
        link->setAlignment(Qt::AlignHCenter);
        link->setAutoSize(true);
        LinkLook::standard().attach(link);
    }

    connect(this, &Control::MouseMove, this, &AbilityBoard::Frame4_MouseMove);
    // row is an int captured by value, so each lambda keeps its own row number; r is the same
    // number used as an index into the arrays.
    for (int row = 0; row < static_cast<int>(AbilityRowCount); ++row) {
        const auto r = static_cast<std::size_t>(row);
        // A row's name label and value label call the same handler, so hovering either one bolds
        // both.
        connect(RowNameLabels[r], &Control::MouseMove, this, [this, row] { AbilityRow_MouseMove(row); });
        connect(RowValueLabels[r], &Control::MouseMove, this, [this, row] { AbilityRow_MouseMove(row); });
    }
    connect(Label_NLDB, &Control::Click, this, &AbilityBoard::Label_NLDB_Click);
}

// Resets all 28 labels the hover handlers can change (thirteen names, thirteen values and the two
// links) to LinkLooks::Regular. A row therefore stays bold until the pointer crosses the frame
// interior.
void AbilityBoard::Frame4_MouseMove()
{
    for (Label* name : RowNameLabels)
        LinkLooks::Regular.applyTo(name);
    for (Label* value : RowValueLabels)
        LinkLooks::Regular.applyTo(value);
    LinkLooks::Regular.applyTo(Label_NLDB);
    LinkLooks::Regular.applyTo(Label_FZNL);
}

void AbilityBoard::AbilityRow_MouseMove(int row)
{
    // at() checks the index, so a row outside 0 to AbilityRowCount-1 throws std::out_of_range
    // instead of writing past the arrays.
    RowNameLabels.at(static_cast<size_t>(row))->setFontBold(true);
    RowValueLabels.at(static_cast<size_t>(row))->setFontBold(true);
}

// The comparison window only reads what Main shows (ProgramLinks::ShownBuild).
void AbilityBoard::Label_NLDB_Click()
{
    // The click only forwards to the current ProgramLinks.
    ProgramLinks::current().ShowComparison();
}

void AbilityBoard::PadAbilityCaptions()
{
    // Reads the twelve value captions in ability order so they can be passed to PadCaptions
    // together.
    BaseSettings::AbilityCaptions captions;
    for (std::size_t i = 0; i < captions.size(); ++i)
        captions[i] = AbilityValueLabels[i]->caption();
    const BaseSettings::AbilityCaptions padded = BaseSettings::PadCaptions(captions);
    for (std::size_t i = 0; i < padded.size(); ++i) {
        // Only captions that PadCaptions changed are set again; equal ones are left as they are.
        if (padded[i] != captions[i])
            AbilityValueLabels[i]->setCaption(padded[i]);
    }
}
