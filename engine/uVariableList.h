#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// Lines of the form "name=value", in the order in which the names first appeared. Names ignore letter case.
class TVariableList
{
public:
    const std::vector<std::string>& Lines() const { return FLines; }

    std::optional<std::string_view> Find(std::string_view Name) const;

    /// A name that is there already keeps its place and takes the new spelling.
    void Set(std::string_view Name, std::string_view Value);
    /// Does nothing if there is no such name.
    void Remove(std::string_view Name);

private:
    std::vector<std::string> FLines;
    // Searching FLines instead would make a line of many assignments take quadratic time.
    std::unordered_map<std::string, std::size_t> FLineOfName;
};
