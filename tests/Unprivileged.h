#pragma once
// Permission bits hold back every user but root. Tests of what an unwritable
// folder or file does run their code through here, so they mean the same
// under root as under any other user.
#include <cstdlib>
#include <functional>
#include <unistd.h>

// Runs Body as a user the permission bits apply to: under root as "nobody"
// (root comes back afterwards, also when Body throws), else as the user it
// is. False, with Body not run, when root could not step down.
inline bool RunUnprivileged(const std::function<void()>& body)
{
    if (geteuid() != 0) {
        body();
        return true;
    }
    constexpr uid_t Nobody = 65534;
    // The saved user stays root, which is what allows the way back.
    if (setresuid(Nobody, Nobody, 0) != 0)
        return false;
    struct Restore {
        ~Restore()
        {
            if (setresuid(0, 0, 0) != 0)
                std::abort(); // every later test would run without root
        }
    } restore;
    body();
    return true;
}
