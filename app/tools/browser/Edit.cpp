/*
 * Builds a fixed-size dialog of ten bookmark rows and moves their values between its boxes and the
 * browser section of the settings file. Each row has a name box, an address box, a "使用当前页" button
 * and a "删 除" button. The constructor creates every control under its layout name, sets the tab
 * order and wires each row's buttons through lambdas that capture the row index. Form_Load fills
 * the boxes from the file. The row buttons and the clear button change only the boxes, so nothing
 * reaches the file until Apply writes all of them in one batch and refreshes the shared browser
 * window's bookmark entries.
 */
#include "app/tools/browser/Edit.h"

#include "app/tools/browser/BrowserSession.h"
#include "app/tools/browser/IE.h"
#include "common/Ini.h"
#include "common/IniBatch.h"
#include "common/IniReadBatch.h"
#include "common/SettingsFormat.h"
#include "forms/Colors.h"
#include "forms/CommandButton.h"
#include "forms/Dialogs.h"
#include "forms/FormStyle.h"
#include "forms/Label.h"
#include "forms/LayoutTable.h"
#include "forms/TextBox.h"

#include <iterator>
#include <vector>

namespace Browser {

namespace {

const QColor WindowColour = Colors::rgb(108, 193, 255);
const QColor BoxColour = Colors::rgb(204, 232, 207);

// One row a bookmark: row n (1..10) lies 960 twips below row n - 1. The
// labels take a line of the window font, 240 twips (180 designed).
constexpr auto Rows = static_cast<size_t>(SettingsFormat::BookmarkCount);
// clang-format off
constexpr LayoutPlace Places[] = {
    {"Label1", "", 120, 330, 975, 240},
    {"Text1", "", 1200, 285, 2000, 270},
    {"Command11", "", 3360, 285, 650, 270},
    {"Command1", "", 4080, 285, 1100, 270},
    {"Label2", "", 675, 690, 390, 240},
    {"Text1_1", "", 1200, 645, 4000, 270},
    {"Label3", "", 120, 1290, 975, 240},
    {"Text2", "", 1200, 1245, 2000, 270},
    {"Command12", "", 3360, 1245, 650, 270},
    {"Command2", "", 4080, 1245, 1100, 270},
    {"Label4", "", 675, 1650, 390, 240},
    {"Text2_1", "", 1200, 1605, 4000, 270},
    {"Label5", "", 120, 2250, 975, 240},
    {"Text3", "", 1200, 2205, 2000, 270},
    {"Command13", "", 3360, 2205, 650, 270},
    {"Command3", "", 4080, 2205, 1100, 270},
    {"Label6", "", 675, 2610, 390, 240},
    {"Text3_1", "", 1200, 2565, 4000, 270},
    {"Label7", "", 120, 3210, 975, 240},
    {"Text4", "", 1200, 3165, 2000, 270},
    {"Command14", "", 3360, 3165, 650, 270},
    {"Command4", "", 4080, 3165, 1100, 270},
    {"Label8", "", 675, 3570, 390, 240},
    {"Text4_1", "", 1200, 3525, 4000, 270},
    {"Label9", "", 120, 4170, 975, 240},
    {"Text5", "", 1200, 4125, 2000, 270},
    {"Command15", "", 3360, 4125, 650, 270},
    {"Command5", "", 4080, 4125, 1100, 270},
    {"Label10", "", 675, 4530, 390, 240},
    {"Text5_1", "", 1200, 4485, 4000, 270},
    {"Label11", "", 120, 5130, 975, 240},
    {"Text6", "", 1200, 5085, 2000, 270},
    {"Command16", "", 3360, 5085, 650, 270},
    {"Command6", "", 4080, 5085, 1100, 270},
    {"Label12", "", 675, 5490, 390, 240},
    {"Text6_1", "", 1200, 5445, 4000, 270},
    {"Label13", "", 120, 6090, 975, 240},
    {"Text7", "", 1200, 6045, 2000, 270},
    {"Command17", "", 3360, 6045, 650, 270},
    {"Command7", "", 4080, 6045, 1100, 270},
    {"Label14", "", 675, 6450, 390, 240},
    {"Text7_1", "", 1200, 6405, 4000, 270},
    {"Label15", "", 120, 7050, 975, 240},
    {"Text8", "", 1200, 7005, 2000, 270},
    {"Command18", "", 3360, 7005, 650, 270},
    {"Command8", "", 4080, 7005, 1100, 270},
    {"Label16", "", 675, 7410, 390, 240},
    {"Text8_1", "", 1200, 7365, 4000, 270},
    {"Label17", "", 120, 8010, 975, 240},
    {"Text9", "", 1200, 7965, 2000, 270},
    {"Command19", "", 3360, 7965, 650, 270},
    {"Command9", "", 4080, 7965, 1100, 270},
    {"Label18", "", 675, 8370, 390, 240},
    {"Text9_1", "", 1200, 8325, 4000, 270},
    {"Label19", "", 120, 8970, 975, 240},
    {"Text10", "", 1200, 8925, 2000, 270},
    {"Command20", "", 3360, 8925, 650, 270},
    {"Command10", "", 4080, 8925, 1100, 270},
    {"Label20", "", 675, 9330, 390, 240},
    {"Text10_1", "", 1200, 9285, 4000, 270},
    {"qingkong", "", 240, 9840, 975, 375},
    {"Queding", "", 1560, 9840, 975, 375},
    {"quxiao", "", 2880, 9840, 975, 375},
    {"yingyong", "", 4200, 9840, 975, 375},};
// clang-format on
static_assert(std::size(Places) == 6 * Rows + 4, "six controls a bookmark, and the four buttons");
// The table is built once from Places; every name in it must match a name the constructor passes
// to add<>, and the static_assert above ties its length to BookmarkCount (ten rows give 6 × 10 + 4
// = 64 places).
const LayoutTable WindowLayout(std::vector<LayoutPlace>(std::begin(Places), std::end(Places)));

// Index r gives the numeral shown in the name label of row r, which is bookmark r + 1.
const char* const RowNumbers[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
static_assert(std::size(RowNumbers) == SettingsFormat::BookmarkCount, "a number for every bookmark");

// The window font in bold (the design's bold "宋体", which is not installed
// here: the kit maps it).
QFont captionFont()
{
    return FormStyle::font(9, true);
}

// The bookmark keys of a row (row 0 is bookmark 1).
QString nameKey(int row)
{
    // Settings keys count from 1 while rows count from 0, so row 0 reads and writes
    // bookmarkNameKey(1).
    return SettingsFormat::bookmarkNameKey(row + 1);
}

QString urlKey(int row)
{
    // The same offset as nameKey: row 9 maps to bookmarkAddressKey(10).
    return SettingsFormat::bookmarkAddressKey(row + 1);
}

} // namespace

Edit::Edit()
{
    setObjectName(QStringLiteral("Edit"));
    setCaption(QStringLiteral("编辑书签 - KVT浏览器 - KVT2012"));
    setBorderStyle(BorderStyle::FixedDialog);
    // The height leaves a margin below the bottom buttons, which start at 9840 and are 375 high,
    // so they end at 10215 of 10410.
    setClientSizeTwips(5385, 10410);
    setBackColor(WindowColour);

    useLayout(WindowLayout);
    // The three factories only create and style controls; their positions come from applyLayout,
    // which runs after every named control exists.
    auto label = [this](int number, const QString& caption) {
        auto* made = add<Label>(QStringLiteral("Label%1").arg(number));
        made->setCaption(caption);
        made->setFont(captionFont());
        return made;
    };
    auto button = [this](const QString& name, const QString& caption, bool captionFontToo) {
        auto* made = add<CommandButton>(name);
        made->setCaption(caption);
        made->setBackColor(WindowColour);
        if (captionFontToo)
            made->setFont(captionFont());
        return made;
    };
    auto box = [this](const QString& name) {
        auto* made = add<TextBox>(name);
        made->setBackColor(BoxColour);
        return made;
    };

    for (int row = 0; row < SettingsFormat::BookmarkCount; ++row) {
        const auto r = static_cast<size_t>(row);
        // Labels interleave two per row: row r takes Label(2r+1) for its name caption and
        // Label(2r+2) for its address caption. For example, row 2 gets Label5 and Label6, as in
        // Places.
        Labels[2 * r] =
            label(2 * row + 1, QStringLiteral("书签%1名称").arg(QString::fromUtf8(RowNumbers[r])));
        Labels[2 * r + 1] = label(2 * row + 2, QStringLiteral("网址"));
        NameBoxes[r] = box(QStringLiteral("Text%1").arg(row + 1));
        UrlBoxes[r] = box(QStringLiteral("Text%1_1").arg(row + 1));
        // Delete buttons are Command11..Command20 (BookmarkCount + row + 1) and use-current
        // buttons are Command1..Command10. For example, row 0's delete button is Command11, placed
        // at x 3360.
        DeleteButtons[r] = button(QStringLiteral("Command%1").arg(SettingsFormat::BookmarkCount + row + 1),
                                  QStringLiteral("删 除"), false);
        UseCurrentButtons[r] =
            button(QStringLiteral("Command%1").arg(row + 1), QStringLiteral("使用当前页"), false);
    }
    qingkong = button(QStringLiteral("qingkong"), QStringLiteral("清空全部"), true);
    Queding = button(QStringLiteral("Queding"), QStringLiteral("确 定"), true);
    quxiao = button(QStringLiteral("quxiao"), QStringLiteral("取 消"), true);
    yingyong = button(QStringLiteral("yingyong"), QStringLiteral("应 用"), true);
    applyLayout();

    // Tab order: the boxes row by row, the four bottom buttons, the ten
    // "使用当前页", the ten "删 除".
    QList<QWidget*> order;
    for (size_t r = 0; r < Rows; ++r)
        order << NameBoxes[r] << UrlBoxes[r];
    order << qingkong << Queding << quxiao << yingyong;
    for (CommandButton* use : UseCurrentButtons)
        order << use;
    for (CommandButton* remove : DeleteButtons)
        order << remove;
    // Each widget is chained to the next, so the list order becomes the focus order.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    NameBoxes[0]->setFocus();

    for (int row = 0; row < SettingsFormat::BookmarkCount; ++row) {
        const auto r = static_cast<size_t>(row);
        // Row is captured by value, so each lambda keeps its own index after the loop variable has
        // moved on.
        connect(UseCurrentButtons[r], &CommandButton::Click, this, [this, row] { UseCurrent_Click(row); });
        connect(DeleteButtons[r], &CommandButton::Click, this, [this, row] { Delete_Click(row); });
    }
    connect(qingkong, &CommandButton::Click, this, &Edit::qingkong_Click);
    connect(yingyong, &CommandButton::Click, this, &Edit::Apply);
    connect(Queding, &CommandButton::Click, this, &Edit::Queding_Click);
    // Unloading without Apply leaves the file untouched, so any edits still in the boxes are
    // dropped.
    connect(quxiao, &CommandButton::Click, this, [this] { unload(); });
}

void Edit::Form_Load()
{
    // Every box is overwritten from the file, replacing any text it still held.
    const IniFile settings(SettingsFormat::settingsPath());
    for (size_t r = 0; r < Rows; ++r) {
        NameBoxes[r]->setText(
            ReadIni(settings, SettingsFormat::BrowserSection, nameKey(static_cast<int>(r))));
        UrlBoxes[r]->setText(ReadIni(settings, SettingsFormat::BrowserSection, urlKey(static_cast<int>(r))));
    }
}

void Edit::Apply()
{
    const IniFile settings(SettingsFormat::settingsPath());
    // The twenty keys and the reading back of the names are one change of the
    // file: a program ended while applying leaves the old bookmarks or the
    // new ones, never a mix, and the empty names that the reading back
    // removes go in the same change. A value the file cannot hold is left out
    // alone: its key keeps what the file held, and the entries show what
    // reads back.
    IE::BookmarkNames names;
    // The lambda assigns names through its reference capture. Stored tests false when the batch
    // could not change the file, and in that case names is read again below.
    const IniResult stored = settings.batch([&](const IniFile& file) {
        for (size_t r = 0; r < Rows; ++r) {
            const int row = static_cast<int>(r);
            // The results are deliberately ignored: a refused value leaves that key as the file
            // held it, and the read-back below reports whatever the file then holds.
            [[maybe_unused]] const bool nameTaken = Batched::WriteIniUnlessRefused(
                file, SettingsFormat::BrowserSection, nameKey(row), NameBoxes[r]->text());
            [[maybe_unused]] const bool urlTaken = Batched::WriteIniUnlessRefused(
                file, SettingsFormat::BrowserSection, urlKey(row), UrlBoxes[r]->text());
        }
        // Reading inside the batch sees the values just written. Any key removal that reading an
        // empty name causes also joins the same change.
        names = IE::ReadBookmarkNames(file);
    });
    // A file that could not be changed keeps its bookmarks: the entries show
    // those, as far as they can be read.
    if (!stored)
        names = IE::ReadBookmarkNames(IniReadBatch(settings));

    // Shown makes every named entry visible, unlike LoadBookmarkMenu, which leaves the visibility
    // of named entries as it was; empty names hide their entries either way.
    Browser::sharedWindow()->ShowBookmarkNames(names, IE::NamedEntries::Shown);
}

void Edit::UseCurrent_Click(int row)
{
    const auto r = static_cast<size_t>(row);
    IE* shared = Browser::sharedWindow();
    // Copies the shared window's current title and address into this row only; the file changes
    // only when Apply runs.
    NameBoxes[r]->setText(shared->LocationName());
    UrlBoxes[r]->setText(shared->LocationURL());
    NameBoxes[r]->setFocus();
}

void Edit::Delete_Click(int row)
{
    const auto r = static_cast<size_t>(row);
    // Empties the row's boxes; Apply later writes the empty values for both of its keys.
    NameBoxes[r]->setText(QString());
    UrlBoxes[r]->setText(QString());
    NameBoxes[r]->setFocus();
}

void Edit::qingkong_Click()
{
    MsgStyle style;
    style.buttons = MsgButtons::OkCancel;
    style.icon = MsgIcon::Exclamation;
    // The second button of the OK/Cancel pair is the default, so pressing Enter does not clear the
    // boxes.
    style.defaultButton = 2;
    // Any answer other than Ok, including dismissing the box, returns with the boxes untouched.
    if (Dialogs::current().message(QStringLiteral("确定清空所有内容？"), style, QStringLiteral("注意！")) !=
        MsgResult::Ok)
        return;
    // Only the boxes are cleared; the file keeps its bookmarks until Apply.
    for (size_t r = 0; r < Rows; ++r) {
        NameBoxes[r]->setText(QString());
        UrlBoxes[r]->setText(QString());
    }
}

void Edit::Queding_Click()
{
    // Apply runs first, while the boxes still hold their text; unload then closes the dialog.
    Apply();
    unload();
}

} // namespace Browser
