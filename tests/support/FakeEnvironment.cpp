/*
 * Installs itself as the Environment for its lifetime. startProgram and openUrl only append the
 * request to a list and return the result the test chose, true unless set otherwise.
 */
#include "tests/support/FakeEnvironment.h"

FakeEnvironment::FakeEnvironment(QDate today, quint32 seed) : m_today(today), m_random(seed)
{
    Environment::install(this);
}

FakeEnvironment::~FakeEnvironment()
{
    Environment::install(nullptr);
}

bool FakeEnvironment::startProgram(const QString& absolutePath, const QStringList& arguments)
{
    m_started.append({absolutePath, arguments});
    return m_startResult;
}

bool FakeEnvironment::openUrl(const QUrl& url)
{
    m_opened.append(url);
    return m_openResult;
}
