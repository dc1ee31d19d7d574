#include "engine/uVariableList.h"

#include "common/uFormat.h"
#include "common/uText.h"

std::optional<std::string_view> TVariableList::Find(std::string_view Name) const
{
    const auto Entry = FLineOfName.find(UpperCase(Name));
    if (Entry == FLineOfName.end())
        return std::nullopt;
    return std::string_view(FLines[Entry->second]).substr(Name.size() + 1);
}

void TVariableList::Set(std::string_view Name, std::string_view Value)
{
    const auto [Entry, IsNew] = FLineOfName.try_emplace(UpperCase(Name), FLines.size());
    if (IsNew)
        FLines.emplace_back();
    FLines[Entry->second] = Format("%s=%s", {Name, Value});
}

void TVariableList::Remove(std::string_view Name)
{
    const auto Removed = FLineOfName.extract(UpperCase(Name));
    if (!Removed)
        return;
    FLines.erase(FLines.begin() + static_cast<std::ptrdiff_t>(Removed.mapped()));
    for (auto& [Other, Line] : FLineOfName)
        if (Line > Removed.mapped())
            --Line;
}
