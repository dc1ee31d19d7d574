#include "app/files/uSheetFile.h"

#include "common/uFormat.h"

#include <cstring>

TSheetFile ReadSheetFile(std::string_view Bytes)
{
    TSheetFile File;
    if (Bytes.size() < sizeof File)
        throw ESheetFileError(
            Format("The sheet file is too short: it has %d of %d bytes", {Bytes.size(), sizeof File}));
    std::memcpy(&File, Bytes.data(), sizeof File);
    return File;
}
