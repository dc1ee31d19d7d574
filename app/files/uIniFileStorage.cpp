#include "app/files/uIniFileStorage.h"

#include "app/files/uFiles.h"

#include <QFile>
#include <QSaveFile>

#include <iostream>

namespace fs = std::filesystem;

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
        FContent = TIniText(ReadWholeFile(FFileName));
    } catch (const EFileOpenError& Error) {
        FReadOnly = true;
        std::cerr << Error.what() << ". Settings will not be saved.\n";
    }
}

TIniFileStorage::~TIniFileStorage()
{
    if (FReadOnly)
        return;
    QSaveFile File(QFile(FFileName).fileName());
    // Left to commit, a flush that fails on a full disk would go unnoticed, and half a file would replace the old one.
    if (!File.open(QIODevice::WriteOnly) || File.write(QByteArray::fromStdString(FContent.Text())) < 0 ||
        !File.flush() || !File.commit())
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
