#include "logging/uLogFormatterList.h"

#include "common/uFormat.h"

TLogFormatter* TLogFormatterList::GetItem(int Index) const
{
    CheckIndex(Index);
    return FItems[Index].get();
}

void TLogFormatterList::Delete(int Index)
{
    CheckIndex(Index);
    FItems.erase(FItems.begin() + Index);
}

void TLogFormatterList::Clear()
{
    for (auto& Item : FItems)
        Item.reset();
    FItems.clear();
    FItems.shrink_to_fit();
}

void TLogFormatterList::CheckIndex(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw EListError(Format("List index out of bounds (%d)", {Index}));
}
