#pragma once
// A home folder of the test's own, so nothing the program writes or looks for
// reaches the machine's real folders: HOME points at it, the XDG data and
// configuration folders at their usual places inside it, and no documents
// folder is named in the environment. The environment, the temporary folder
// (TMPDIR) included, is put back as it was when the home goes.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <vector>

class TemporaryHome {
public:
    TemporaryHome();
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    bool IsValid() const { return m_dir.isValid(); }
    QString Path() const { return m_dir.path(); }
    QString Path(const QString& relative) const { return m_dir.path() + "/" + relative; }

private:
    struct Variable {
        const char* name;
        std::optional<QByteArray> before;
    };
    QTemporaryDir m_dir;
    std::vector<Variable> m_saved;
};
