#include "app/compare/Nldb.h"

#include "app/ProgramLinks.h"
#include "app/compare/ComparisonStorage.h"
#include "app/compare/NldbLayout.h"
#include "common/SettingsFormat.h"
#include "forms/Colors.h"
#include "forms/CommandButton.h"
#include "forms/Dialogs.h"
#include "forms/FormStyle.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/SingleWindow.h"
#include "forms/Twips.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <iterator>

using namespace ComparisonGrid;

namespace {

const QColor WindowColour = Colors::fromBgr(0xCFE8CC);
const QColor MarkRed = Colors::fromBgr(255);
const QColor MarkBlueGreen = Colors::fromBgr(0x808000);
const QColor Black = Colors::fromBgr(0);

const QString FirstCaption = QStringLiteral("能力对比 - 能力助手 - KVT2012");
const QString SecondCaption = QStringLiteral("能力对比㈡ - 能力助手 - KVT2012");

// The headers of the rows of the build's texts, top to bottom: control name
// and caption.
struct TextRowHeader {
    const char* name;
    const char* caption;
};
const TextRowHeader TextRowHeaders[] = {
    {"Label_JS", "角 色"}, {"Label_ZY", "职 业"}, {"Label_SG", "身 高"},
    {"Label_DJ", "等 级"}, {"Label_XL", "训 练"}, {"Label_VIP", "V I P"},
};
static_assert(std::size(TextRowHeaders) == PaodongRow, "a header for every row of texts");

// The header of a row: those of the texts, then the abilities' and the
// sum's, named after them (AbilityRows).
struct RowHeader {
    const char* name;
    QString caption;
};
RowHeader rowHeader(int row)
{
    if (row < PaodongRow) {
        const TextRowHeader& header = TextRowHeaders[row];
        return {header.name, QString::fromUtf8(header.caption)};
    }
    const DatabaseFormat::Ability& ability = AbilityRows.at(static_cast<std::size_t>(row - PaodongRow));
    return {ability.pinyin, SpacedCaption(ability)};
}

SingleWindow<Nldb> programWindow;

// The right edge of the screen that Main stands on (the primary screen when
// Main has none yet): with one screen its width, as the placement rule reads
// it; with screens side by side, the rule works on Main's own screen.
int screenRightTwips(const Form* main)
{
    if (const auto& screenRight = ProgramLinks::current().ScreenRight)
        return screenRight();
    const QScreen* screen = main ? main->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    const QRect area = screen->geometry();
    return Twips::fromPixels(area.x() + area.width());
}

} // namespace

Nldb::Nldb()
{
    setObjectName(QStringLiteral("Nldb"));
    setCaption(FirstCaption);
    // 45 twips taller than designed (7605): the two labels at the foot take
    // a line of the window font here, which would pass the edge.
    setClientSizeTwips(6300, 7650);
    setBackColor(WindowColour);

    useLayout(NldbLayout::table());
    Frame_VS = add<Frame>("Frame_VS");
    Frame_VS->setBorder(false);
    Frame_VS->setCaption(QStringLiteral("在主界面中生成能力值后可导入在下表每列中"));

    // The lines first, so the labels are drawn over them.
    buildLines();
    buildGrid();
    buildButtons();

    Ztt = add<Label>("Ztt");
    Ztt->setAutoSize(true);
    Ztt->setForeColor(Colors::fromBgr(0x004000));
    Ztt->setCaption(QStringLiteral("涂色说明：鼠标左击-红色，右击-蓝色，中击-加粗，双击-还原。 "));

    Zj = add<Label>("Zj");
    Zj->setAutoSize(true);
    Zj->setAlignment(Qt::AlignRight);
    Zj->setForeColor(MarkRed);
    Zj->setCaption(QStringLiteral("不够用？"));

    applyLayout();
    connectHandlers();
}

void Nldb::buildLines()
{
    // The grid's lines, Line1 to Line28, in the order of their rows.
    for (const LayoutLine& line : NldbLayout::table().lines())
        add<Line>(line.name);
}

void Nldb::buildGrid()
{
    for (int row = 0; row < Rows; ++row) {
        const RowHeader h = rowHeader(row);
        auto* header = add<Label>(h.name);
        header->setAutoSize(true);
        header->setFontSize(10.5);
        header->setCaption(h.caption);
        Headers.at(static_cast<std::size_t>(row)) = header;
        // The value rows in the larger type, the texts of the build above them smaller.
        const qreal cellSize = row < PaodongRow ? 10.5 : 12;
        for (int column = 0; column < Columns; ++column) {
            const QByteArray name = h.name + QByteArray::number(column + 1);
            auto* cell = add<Label>(name.constData());
            cell->setAlignment(Qt::AlignHCenter);
            cell->setWordWrap(false);
            cell->setFontSize(cellSize);
            Cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column)) = cell;
        }
    }
}

void Nldb::buildButtons()
{
    auto button = [this](const QString& name, const QString& caption) {
        auto* b = add<CommandButton>(name);
        b->setCaption(caption);
        b->setBackColor(WindowColour);
        b->setFont(FormStyle::font(9, true));
        return b;
    };
    ComClear = button(QStringLiteral("ComClear"), QStringLiteral("清 空"));
    for (int column = 0; column < Columns; ++column) {
        const QString digit = QString::number(column + 1);
        ComDR.at(static_cast<std::size_t>(column)) =
            button(QStringLiteral("ComDR") + digit, QStringLiteral("导 入"));
        ComClearN.at(static_cast<std::size_t>(column)) =
            button(QStringLiteral("ComClear") + digit, QStringLiteral("清 除"));
    }
    // Tab goes over the buttons from left to right: the clear-all button
    // under the headers, then column by column. Of a column's two buttons,
    // which lie on one place, only the one on show takes the focus.
    QWidget* previous = ComClear;
    for (int column = 0; column < Columns; ++column) {
        for (QWidget* next : {static_cast<QWidget*>(ComDR.at(static_cast<std::size_t>(column))),
                              static_cast<QWidget*>(ComClearN.at(static_cast<std::size_t>(column)))}) {
            setTabOrder(previous, next);
            previous = next;
        }
    }
}

void Nldb::connectHandlers()
{
    for (int column = 0; column < Columns; ++column) {
        connect(ComDR.at(static_cast<std::size_t>(column)), &CommandButton::Click, this,
                [this, column] { ComDR_Click(column); });
        connect(ComClearN.at(static_cast<std::size_t>(column)), &CommandButton::Click, this,
                [this, column] { ComClearN_Click(column); });
    }
    connect(ComClear, &CommandButton::Click, this, &Nldb::ComClear_Click);
    connect(Zj, &Control::Click, this, &Nldb::Zj_Click);

    // One rule for all 114 labels of the grid, told which label it was.
    auto colourable = [this](Label* label) {
        connect(label, &Control::MouseDown, this,
                [this, label](Qt::MouseButton button) { GridLabel_MouseDown(label, button); });
        connect(label, &Control::DblClick, this, [this, label] { GridLabel_DblClick(label); });
    };
    for (int row = 0; row < Rows; ++row) {
        colourable(Headers.at(static_cast<std::size_t>(row)));
        for (Label* cell : Cells.at(static_cast<std::size_t>(row)))
            colourable(cell);
    }
}

// ---- The program-wide window ----------------------------------------------

void Nldb::installProgramHooks(ProgramLinks& links)
{
    links.ShowComparison = &Nldb::showProgramWindow;
}

void Nldb::showProgramWindow()
{
    // An unloaded window only waits for its deletion: the next click loads a
    // new one, with all its opening steps.
    Nldb* window = programWindow.load();
    if (!window->isLoaded())
        return;
    // Brought back from the task bar too, at the place it had.
    if (window->windowState() & Qt::WindowMinimized)
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

Nldb* Nldb::firstWindow()
{
    return programWindow.loaded();
}

// ---- Opening and closing ----------------------------------------------------

void Nldb::Form_Load()
{
    PlaceBesideMain();
    LoadComparison();
    for (int column = 0; column < Columns; ++column)
        ShowColumnTaken(column,
                        !Cells[CharacterRow].at(static_cast<std::size_t>(column))->caption().isEmpty());
    UpdateClearAllButton();
}

void Nldb::PlaceBesideMain()
{
    const Form* main = ProgramLinks::current().MainWindow();
    // Without Main there is nothing to stand beside: the window keeps the
    // centred place of its first show.
    if (!main)
        return;
    // The outer width is known once the platform window exists.
    if (!windowHandle())
        winId();
    const int left =
        PlacedLeft(screenRightTwips(main), main->leftTwips(), main->outerWidthTwips(), outerWidthTwips());
    moveTwips(left, main->topTwips());
}

void Nldb::Form_Unload(bool& cancel)
{
    Q_UNUSED(cancel); // the close is never refused
    SaveComparison();
    if (Nldb* first = firstWindow())
        first->Zj->setEnabled(true);
}

void Nldb::LoadComparison()
{
    const QStringList texts = ComparisonStorage::read(SettingsFormat::settingsPath());
    for (int i = 0; i < CellCount; ++i) {
        const CellPlace place = PlaceInKeyOrder(i);
        Cells.at(static_cast<std::size_t>(place.row))
            .at(static_cast<std::size_t>(place.column))
            ->setCaption(texts.value(i));
    }
}

void Nldb::SaveComparison()
{
    // A file that cannot be written keeps the grid it had; the window
    // closes all the same.
    [[maybe_unused]] const bool saved = ComparisonStorage::write(SettingsFormat::settingsPath(), gridTexts());
}

QStringList Nldb::gridTexts() const
{
    QStringList texts;
    for (int i = 0; i < CellCount; ++i) {
        const CellPlace place = PlaceInKeyOrder(i);
        texts.append(Cells.at(static_cast<std::size_t>(place.row))
                         .at(static_cast<std::size_t>(place.column))
                         ->caption());
    }
    return texts;
}

// ---- Import and clearing ----------------------------------------------------

void Nldb::ShowColumnTaken(int column, bool taken)
{
    const auto c = static_cast<std::size_t>(column);
    // The button coming into view first: a hidden button that had the focus
    // hands it on to the next one in tab order, which is then the other
    // button of the same column.
    if (taken) {
        ComClearN.at(c)->setVisible(true);
        ComDR.at(c)->setVisible(false);
    } else {
        ComDR.at(c)->setVisible(true);
        ComClearN.at(c)->setVisible(false);
    }
}

void Nldb::ComDR_Click(int column)
{
    const std::optional<QStringList> shown = ProgramLinks::current().ShownBuild();
    if (!shown) {
        MsgStyle style;
        style.buttons = MsgButtons::Ok;
        style.icon = MsgIcon::Exclamation;
        Dialogs::current().message(QStringLiteral("能力值为空！请先设定出能力值后再试！"), style,
                                   QStringLiteral("砚澄提示！"));
        return;
    }
    const QStringList texts = ImportedTexts(*shown);
    for (int row = 0; row < Rows; ++row)
        Cells.at(static_cast<std::size_t>(row))
            .at(static_cast<std::size_t>(column))
            ->setCaption(texts.at(row));
    ShowColumnTaken(column, true);
    ComClear->setEnabled(true);
}

void Nldb::ClearColumn(int column)
{
    for (int row = 0; row < Rows; ++row)
        Cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column))->setCaption(QString());
}

void Nldb::ComClearN_Click(int column)
{
    ClearColumn(column);
    ShowColumnTaken(column, false);
    UpdateClearAllButton();
}

void Nldb::ComClear_Click()
{
    for (int column = 0; column < Columns; ++column)
        ClearColumn(column);
    for (int column = 0; column < Columns; ++column)
        ShowColumnTaken(column, false);
    ComClear->setEnabled(false);
}

void Nldb::UpdateClearAllButton()
{
    bool any = false;
    for (const Label* cell : Cells[PaodongRow])
        any = any || !cell->caption().isEmpty();
    ComClear->setEnabled(any);
}

// ---- The second window --------------------------------------------------------

void Nldb::Zj_Click()
{
    // The new window loads its grid from the file, as last saved, and stands
    // beside Main by the usual rule until it is moved against this one.
    QPointer<Nldb> second = new Nldb;
    second->load();
    if (!second || !second->isLoaded())
        return;
    // Moved against this window before it shows: its top is then still the
    // one its opening gave it, frame to frame with Main, where a window
    // manager that has just framed a shown window would report it a title
    // bar off for a moment; nor does it first flash up beside Main.
    second->moveTwips(leftTwips() + outerWidthTwips(), second->topTwips());
    second->show();
    Zj->setEnabled(false);
    second->Zj->setEnabled(false);
    second->setCaption(SecondCaption);
}

// ---- Colouring ----------------------------------------------------------------

void Nldb::GridLabel_MouseDown(Label* label, Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        label->setForeColor(MarkRed);
    if (button == Qt::RightButton)
        label->setForeColor(MarkBlueGreen);
    if (button == Qt::MiddleButton)
        label->setFontBold(true);
}

void Nldb::GridLabel_DblClick(Label* label)
{
    label->setForeColor(Black);
    label->setFontBold(false);
}
