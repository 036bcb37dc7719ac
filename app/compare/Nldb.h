#pragma once

#include "app/core/ComparisonGrid.h"
#include "forms/Form.h"

#include <array>
#include <functional>

class ProgramLinks;
class CommandButton;
class Frame;
class Label;
class Line;

// The ability comparison window: up to five builds of Main side by side in a
// grid of 19 rows by 5 columns, each column filled by its own import button
// from the build Main shows (ProgramLinks::ShownBuild) and emptied by its clear
// button. The grid holds texts only; the window never reads a cell as a
// number and never writes into Main.
//
// Main's link opens the one program-wide window (installProgramHooks); its
// link "不够用？" opens a second window of the same class for five more
// builds. Every window reads its grid from section wza of KVTconfig.ini when
// it loads and writes all of it back when it unloads, so the windows meet
// only in that file, and the grid of the window closed last is the one kept.
//
// A press on a row header or a cell marks its text (left: red, right:
// blue-green, middle: bold); a double-click takes the marks off. Marks belong
// to the label, not to its text: they outlast imports and clearing, and are
// never stored.
class Nldb : public Form {
    Q_OBJECT
public:
    static constexpr int Rows = ComparisonGrid::Rows;
    static constexpr int Columns = ComparisonGrid::Columns;

    Nldb();

    // Sets ProgramLinks::ShowComparison (Main's link "能力对比").
    static void installProgramHooks(ProgramLinks& links);
    // What that hook does: loads the program-wide window when there is none
    // loaded and shows it; a loaded one is only shown and raised.
    static void showProgramWindow();
    // The program-wide window while it is loaded, else nullptr.
    static Nldb* firstWindow();

    Frame* Frame_VS; // the grid's frame (VS: the builds side by side)
    // Row headers (Label_JS ... Zonghe) and cells (Label_JS1 ... Zonghe5),
    // indexed from 0: Cells[row][column].
    std::array<Label*, Rows> Headers{};
    std::array<std::array<Label*, Columns>, Rows> Cells{};
    std::array<CommandButton*, Columns> ComDR{};     // ComDR1 ... ComDR5, "导 入"
    std::array<CommandButton*, Columns> ComClearN{}; // ComClear1 ... ComClear5, "清 除"
    CommandButton* ComClear;                         // "清 空", all columns
    Label* Zj;                                       // "不够用？"
    Label* Ztt;                                      // how the colouring works

    // The 95 cell captions in the settings file's key order.
    QStringList gridTexts() const;

    // Handlers and procedures; columns count from 0.
    void ComDR_Click(int column);
    void ComClearN_Click(int column);
    void ComClear_Click();
    void ClearColumn(int column);
    void UpdateClearAllButton();
    void LoadComparison();
    void SaveComparison();
    void Zj_Click();
    void GridLabel_MouseDown(Label* label, Qt::MouseButton button);
    void GridLabel_DblClick(Label* label);

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void buildLines();
    void buildGrid();
    void buildButtons();
    void connectHandlers();
    void PlaceBesideMain();
    void ShowColumnTaken(int column, bool taken);
};
