#include "common/Addresses.h"

namespace Addresses {

namespace {
QString& root()
{
    static QString value = QString::fromLatin1(ForumHomeAddress);
    return value;
}
QString& gameRoot()
{
    static QString value = QString::fromLatin1(GameHomeAddress);
    return value;
}
} // namespace

QString ForumPage(const char* path)
{
    return root() + QString::fromLatin1(path);
}

QString ForumRoot()
{
    return root();
}

void SetForumRoot(const QString& newRoot)
{
    root() = newRoot;
}

QString GamePage(const char* path)
{
    return gameRoot() + QString::fromLatin1(path);
}

QString GameRoot()
{
    return gameRoot();
}

void SetGameRoot(const QString& newRoot)
{
    gameRoot() = newRoot;
}

} // namespace Addresses
