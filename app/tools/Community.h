#pragma once

#include <QString>

// The community behind the program, as the tool windows name it in their
// footers and the team assistant's invitation.
namespace Community {

inline QString Name()
{
    return QStringLiteral("澜庭社");
}
inline QString Slogan()
{
    return QStringLiteral("以球会友");
}
// The number of the community's chat group, which the invitation shows.
inline QString ChatGroupNumber()
{
    return QStringLiteral("165120618");
}

} // namespace Community
