/*
 * Joins a root with a Latin-1 path; an empty path gives the root itself.
 */
#include "common/Addresses.h"

namespace Addresses {

QString WebRoots::forumPage(const char* path) const
{
    return forum + QString::fromLatin1(path);
}

QString WebRoots::gamePage(const char* path) const
{
    return game + QString::fromLatin1(path);
}

} // namespace Addresses
