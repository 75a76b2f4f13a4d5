/*
 * Gives fuzz input a file name by writing it to one nameless temporary file per process.
 */
#include "fuzz/FuzzInput.h"

#include <QDir>
#include <QFile>
#include <cstdlib>
#include <unistd.h>

namespace {
int MakeUnlinkedFile()
{
    QByteArray name = QFile::encodeName(QDir::tempPath() + QStringLiteral("/vexa-fuzz-XXXXXX"));
    const int handle = ::mkstemp(name.data());
    if (handle < 0)
        std::abort(); // a harness that cannot write its input would fuzz nothing
    ::unlink(name.constData());
    return handle;
}
}

QString WriteFuzzInput(const uint8_t* data, std::size_t size)
{
    static const int handle = MakeUnlinkedFile();
    // Truncating first keeps a shorter input from ending in the tail of the previous one.
    if (::ftruncate(handle, 0) != 0 || ::pwrite(handle, data, size, 0) != ssize_t(size))
        std::abort();
    return QStringLiteral("/dev/fd/%1").arg(handle);
}
