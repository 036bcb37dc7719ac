#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Texts and lists of the character selection in Main's frame 角色基本信息.

// The last entry of the team list, which lists every character.
QString AllCharactersEntry();

// The message line after the team list's choice. The count of special
// characters leaves out the ordinary character listed first, so an empty
// list counts -1 (ASCII minus).
QString WelcomeText(int listedCharacters);
QString TeamCountText(const QString& team, int members);

// The message line after a character's choice: the recommendation when the
// record names a recommended position, else the plain prompt.
QString CharacterPromptText(const QString& name, const QString& recommendedPosition);

// The positions the position list offers for a record's class, compared
// exactly; nothing for a class that is none of "可选择", "C", "F", "G" (the
// list then keeps what it holds).
std::optional<QStringList> PositionsOfClass(const QString& recordClass);

// The random pick's greetings (both titled "砚澄提示："): a warning when the
// pick is the ordinary character, else the character's name.
QString OrdinaryPickText();
QString PickGreetingText(const QString& name);
