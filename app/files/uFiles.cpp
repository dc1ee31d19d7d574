#include "app/files/uFiles.h"

#include "common/uFormat.h"

#include <QFile>
#include <QFileInfo>

#include <sys/file.h>

namespace {

void Check(bool Succeeded, const QFile& File)
{
    if (!Succeeded)
        throw EFileOpenError(File.filesystemFileName(), File.errorString().toStdString());
}

/// A pipe may never open and a device may never end, so neither is tried.
void OpenRegular(QFile& File)
{
    if (const QFileInfo Info(File); Info.exists() && !Info.isFile())
        throw EFileOpenError(File.filesystemFileName(), "Not a regular file");
    Check(File.open(QIODevice::ReadOnly), File);
}

} // namespace

EFileOpenError::EFileOpenError(const std::filesystem::path& FileName, std::string_view Reason)
    : EException(Format(R"(Cannot open file "%s". %s)", {QFileInfo(FileName).absoluteFilePath().toStdString(), Reason}))
{}

std::string ReadWholeFile(const std::filesystem::path& FileName)
{
    QFile File(FileName);
    OpenRegular(File);
    const QByteArray Bytes = File.readAll();
    Check(File.error() == QFile::NoError, File);
    return Bytes.toStdString();
}

std::string ReadExclusively(const std::filesystem::path& FileName, std::size_t Count)
{
    QFile File(FileName);
    OpenRegular(File);
    if (flock(File.handle(), LOCK_EX | LOCK_NB) != 0)
        throw EFileOpenError(FileName, qt_error_string().toStdString());
    return File.read(static_cast<qint64>(Count)).toStdString();
}
