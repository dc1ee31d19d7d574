#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The sections and keys of an INI text, as bytes in whatever encoding they came. Names ignore letter case, and of
/// two with one name the later counts. Comments, empty lines and lines before the first section are not kept.
class TIniText
{
public:
    explicit TIniText(std::string_view Text = {});

    std::optional<std::string> Read(std::string_view Section, std::string_view Key) const;
    void Write(std::string_view Section, std::string_view Key, std::string_view Value);

    /// Lines end in CR LF, and an empty line follows each section.
    std::string Text() const;

private:
    struct TLine
    {
        std::string Key;
        /// None for a line without "=".
        std::optional<std::string> Value;
    };

    struct TSection
    {
        std::string Name;
        std::vector<TLine> Lines;
    };

    bool FHasByteOrderMark;
    std::vector<TSection> FSections;
};
