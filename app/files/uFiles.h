// Reading regular files, also through a link. Anything else raises EFileOpenError.
#pragma once

#include "common/uExceptions.h"

#include <filesystem>
#include <string>

/// Its message names the file's full path and the system's reason.
class EFileOpenError : public EException
{
public:
    EFileOpenError(const std::filesystem::path& FileName, std::string_view Reason);
};

std::string ReadWholeFile(const std::filesystem::path& FileName);

/// At most Count bytes from the start of a file that nobody else has locked.
std::string ReadExclusively(const std::filesystem::path& FileName, std::size_t Count);
