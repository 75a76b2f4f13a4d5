/*
 * Saves five environment variables, then points HOME and the XDG data and configuration folders
 * into a temporary folder and unsets the documents folder. The destructor sets each saved variable
 * back, or unsets it if it was unset.
 */
#include "TemporaryHome.h"

#include <QtGlobal>

TemporaryHome::TemporaryHome()
{
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR", "TMPDIR"})
        m_saved.push_back({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
    // The values are saved before this check, so the destructor restores them even when no folder
    // could be made.
    if (!IsValid())
        return;
    qputenv("HOME", Path().toUtf8());
    qputenv("XDG_DATA_HOME", Path(".local/share").toUtf8());
    qputenv("XDG_CONFIG_HOME", Path(".config").toUtf8());
    qunsetenv("XDG_DOCUMENTS_DIR");
}

TemporaryHome::~TemporaryHome()
{
    for (const Variable& v : m_saved) {
        if (v.before)
            qputenv(v.name, *v.before);
        else
            qunsetenv(v.name);
    }
}
