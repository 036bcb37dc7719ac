#include "app/ProgramLinks.h"

// The build passes the project's version in.
#ifndef KVT_VERSION_MAJOR
#error "KVT_VERSION_MAJOR is not defined"
#endif
#ifndef KVT_VERSION_MINOR
#error "KVT_VERSION_MINOR is not defined"
#endif

namespace {

// Each part as plain decimal, without leading zeros.
QString versionPart(const char* part)
{
    return QString::number(QString::fromLatin1(part).toInt());
}

// The latest ProgramLinks that lives; each keeps the one before it.
ProgramLinks* latest = nullptr;

} // namespace

const QString VersionText =
    versionPart(KVT_VERSION_MAJOR) + QLatin1Char('.') + versionPart(KVT_VERSION_MINOR);

ProgramLinks::ProgramLinks() : m_before(latest)
{
    latest = this;
}

ProgramLinks::~ProgramLinks()
{
    // Links end in the reverse order of their making (a test's inside the
    // run's); one that ends out of turn is taken out of the chain all the same.
    if (latest == this) {
        latest = m_before;
        return;
    }
    for (ProgramLinks* links = latest; links; links = links->m_before)
        if (links->m_before == this) {
            links->m_before = m_before;
            return;
        }
}

ProgramLinks& ProgramLinks::current()
{
    if (latest)
        return *latest;
    // None lives (a window tested alone, or the run's links already gone at
    // the exit): hooks that do nothing. Whoever wires hooks makes its own.
    static ProgramLinks none{Idle{}};
    return none;
}
