#include "fuzz/FuzzInput.h"

#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <cstdlib>

QString WriteFuzzInput(const uint8_t* data, std::size_t size)
{
    static const QString path =
        QDir::tempPath() + QStringLiteral("/vexa-fuzz-%1.ttf").arg(QCoreApplication::applicationPid());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort(); // a harness that cannot write its input would fuzz nothing
    return path;
}
