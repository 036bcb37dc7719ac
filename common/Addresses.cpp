#include "common/Addresses.h"

namespace Addresses {

namespace {
QString& root()
{
    static QString value = QString::fromLatin1(ForumHomeAddress);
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

} // namespace Addresses
