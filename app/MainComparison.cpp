#include "app/Main.h"

#include "app/Program.h"

// Main's side of the ability comparison: its link opens the comparison
// window, which only reads what Main shows.

void Main::Label_NLDB_Click()
{
    ProgramLinks::current().ShowComparison();
}

std::optional<QStringList> Main::ShownBuild() const
{
    if (!AbilitiesShown)
        return std::nullopt;
    QStringList texts{Xingming->text(), ZYe->text(), Sgao->text(), Dji->text(), Xlian->text(), Vip->text()};
    for (const Label* value : RowValueLabels)
        texts.append(value->caption());
    return texts;
}
