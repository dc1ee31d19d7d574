// The layout of a sheet file: a header, then one record.
#pragma once

#include "common/uExceptions.h"
#include "common/uText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

/// A length byte and that many characters.
template <std::size_t Capacity>
struct TCountedString
{
    std::uint8_t Length = 0;
    std::array<char, Capacity> Characters{};

    std::string_view Get() const { return {Characters.data(), std::min<std::size_t>(Length, Capacity)}; }
    void Set(std::string_view Text)
    {
        Length = static_cast<std::uint8_t>(CutText(Text, Capacity).copy(Characters.data(), Capacity));
    }
};

/// Characters up to a NUL, or up to the end of the field.
template <std::size_t Size>
struct TTerminatedString
{
    std::array<char, Size> Characters{};

    std::string_view Get() const { return BeforeNul({Characters.data(), Size}); }
    void Set(std::string_view Text) { Characters[CutText(Text, Size - 1).copy(Characters.data(), Size)] = '\0'; }
};

struct TSheetFileHeader
{
    TCountedString<8> Progname;
    TCountedString<5> Version;
    TCountedString<41> SheetName;
    TTerminatedString<32> Reserved;
};
static_assert(sizeof(TSheetFileHeader) == 89);

/// One calculated line, in a file or in a sheet's history.
struct TSheetRecord
{
    TTerminatedString<2048> Exp;
    TCountedString<64> Result;
    std::uint8_t Spare = 0;
};
static_assert(sizeof(TSheetRecord) == 2114);

class ESheetFileError : public EException
{
public:
    using EException::EException;
};

struct TSheetFile
{
    TSheetFileHeader Header;
    TSheetRecord Record;
};

/// Raises ESheetFileError if there are too few bytes. Further bytes are ignored.
TSheetFile ReadSheetFile(std::string_view Bytes);
