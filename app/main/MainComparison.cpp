#include "app/main/Main.h"

// Main's side of the ability comparison: the comparison window (opened by
// the board's link) only reads what Main shows.

std::optional<QStringList> Main::ShownBuild() const
{
    if (!AbilitiesShown)
        return std::nullopt;
    QStringList texts{Frame1->Xingming->text(), Frame2->ZYe->text(),   Frame2->Sgao->text(),
                      Frame2->Dji->text(),      Frame2->Xlian->text(), Frame2->Vip->text()};
    for (const Label* value : Frame4->RowValueLabels)
        texts.append(value->caption());
    return texts;
}
