#include "app/main/Main.h"

#include "app/ProgramLinks.h"
#include "app/XsTx.h"
#include "app/core/SelectionTexts.h"
#include "common/Ini.h"
#include "common/IniReadBatch.h"
#include "database/DatabaseFormat.h"
#include "database/NumberedList.h"
#include "forms/Timer.h"

// Loading the main window.
void Main::Form_Load()
{
    // Main takes now the centred place its first show would give it, so the
    // portrait window, which places itself beside Main when it loads, stands
    // beside the window the user sees.
    centreOnScreen();
    PortraitWindow = openPortraitWindow(true);

    setCaption(QStringLiteral("砚澄 - V") + VersionText);

    // The window starts almost transparent; Timer2, on from the start, fades
    // it in from here. Starting at 10 rather than 0 spares one invisible
    // frame: the kit applies an opacity at once, and 10 out of 255 for one
    // 10 ms step cannot be seen.
    setFadeAlpha(10);

    // The team list and then all characters, from one read of the file.
    const IniReadBatch reads(Database());
    DatabaseReads = reads;
    Frame1->Qiudui->clear();
    // No default: an empty numbered key disappears from the file.
    Frame1->Qiudui->addItems(NumberedList::teams(reads).scan());
    Frame1->Qiudui->addItem(AllCharactersEntry());
    // Runs Qiudui_Click: all characters and the welcome text.
    Frame1->Qiudui->setText(AllCharactersEntry());

    Frame1->Xingming->setFocus();
}
