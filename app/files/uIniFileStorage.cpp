#include "app/files/uIniFileStorage.h"

#include "app/files/uFiles.h"

#include <QFile>
#include <QSaveFile>

#include <iostream>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TIniText ReadIniFile(const fs::path& FileName)
{
    const std::string Bytes = ReadWholeFile(FileName);
    // No section would be found in it, and so a rewrite would leave it empty.
    if (Bytes.starts_with("\xFF\xFE") || Bytes.starts_with("\xFE\xFF"))
        throw EFileOpenError(FileName, "Its encoding is UTF-16");
    return TIniText(Bytes);
}

/// Opens the file with the group and the owner of the one that it will replace, each as far as the system allows.
bool OpenReplacement(QSaveFile& File)
{
    if (!File.open(QIODevice::WriteOnly))
        return false;
    if (struct stat Old = {}; stat(QFile::encodeName(File.fileName()).constData(), &Old) == 0) {
        std::ignore = fchown(File.handle(), -1, Old.st_gid);
        std::ignore = fchown(File.handle(), Old.st_uid, -1);
    }
    return true;
}

} // namespace

TIniFileStorage::TIniFileStorage(fs::path FileName, std::string DefaultSection)
    : FFileName(std::move(FileName)), FDefaultSection(std::move(DefaultSection))
{
    std::error_code Ignored; // reading the file tells more
    const fs::file_status Status = fs::status(FFileName, Ignored);
    if (Status.type() == fs::file_type::not_found)
        return;
    // The permission bit, unlike a test for access, also holds for root.
    FReadOnly = (Status.permissions() & fs::perms::owner_write) == fs::perms::none;
    try {
        FContent = ReadIniFile(FFileName);
    } catch (const EFileOpenError& Error) {
        FReadOnly = true;
        std::cerr << Error.what() << ". Settings will not be saved.\n";
    }
}

TIniFileStorage::~TIniFileStorage()
{
    Flush();
}

void TIniFileStorage::Flush() const
{
    if (FReadOnly)
        return;
    QSaveFile File(QFile(FFileName).fileName());
    // Left to commit, a flush that fails on a full disk would go unnoticed, and half a file would replace the old one.
    if (!OpenReplacement(File) || File.write(QByteArray::fromStdString(FContent.Text())) < 0 || !File.flush() ||
        !File.commit())
        std::cerr << "Cannot write file " << FFileName << ". " << File.errorString().toStdString() << ".\n";
}

std::string TIniFileStorage::ReadString(std::string_view Key, std::string_view Default) const
{
    return FContent.Read(FDefaultSection, Key).value_or(std::string(Default));
}

void TIniFileStorage::WriteString(std::string_view Key, std::string_view Value)
{
    if (!FReadOnly)
        FContent.Write(FDefaultSection, Key, Value);
}
