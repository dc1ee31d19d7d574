#pragma once

#include "app/files/uIniText.h"

#include <filesystem>

/// A settings file, read when this object is made and replaced as a whole by Flush and on destruction. A file that is
/// read-only, or that is there but cannot be read, is left alone. Failures go to standard error.
class TIniFileStorage
{
public:
    TIniFileStorage(std::filesystem::path FileName, std::string DefaultSection);
    ~TIniFileStorage();
    TIniFileStorage(const TIniFileStorage&) = delete;
    TIniFileStorage& operator=(const TIniFileStorage&) = delete;

    std::string ReadString(std::string_view Key, std::string_view Default) const;
    void WriteString(std::string_view Key, std::string_view Value);
    void Flush() const;

private:
    std::filesystem::path FFileName;
    std::string FDefaultSection;
    TIniText FContent;
    bool FReadOnly = false;
};
