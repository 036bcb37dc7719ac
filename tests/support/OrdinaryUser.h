#pragma once

#include <unistd.h>

// Permission bits do not stop root. A test whose point is a refusal by them
// runs that part as an ordinary user: for root, the effective user and group
// become nobody's (65534) while the object lives; the real ones stay root, so
// they come back at the end. active() is false where the switch is not
// allowed (a container without that user): the test then skips that part.
// Only the file system calls of the part in between may rely on it.
class OrdinaryUser {
public:
    OrdinaryUser()
    {
        if (::geteuid() != 0) {
            m_active = true;
            return;
        }
        if (::setegid(Nobody) != 0)
            return;
        if (::seteuid(Nobody) != 0) {
            [[maybe_unused]] const int back = ::setegid(0);
            return;
        }
        m_switched = m_active = true;
    }
    ~OrdinaryUser()
    {
        if (!m_switched)
            return;
        [[maybe_unused]] const int user = ::seteuid(0);
        [[maybe_unused]] const int group = ::setegid(0);
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    bool active() const { return m_active; }

private:
    static constexpr uid_t Nobody = 65534;
    bool m_active = false;
    bool m_switched = false;
};
