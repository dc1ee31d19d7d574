#pragma once

#include "common/uExceptions.h"

#include <memory>
#include <vector>

class EListError : public EException
{
public:
    using EException::EException;
};

class TLogFormatter
{
public:
    virtual ~TLogFormatter() = default;
};

/// Owns its formatters, and frees them first to last. An index out of bounds raises EListError.
class TLogFormatterList
{
public:
    ~TLogFormatterList() { Clear(); }

    int Count() const { return static_cast<int>(FItems.size()); }
    void Add(std::unique_ptr<TLogFormatter> Item) { FItems.push_back(std::move(Item)); }
    TLogFormatter* GetItem(int Index) const;
    void Delete(int Index);
    void Clear();

private:
    void CheckIndex(int Index) const;

    std::vector<std::unique_ptr<TLogFormatter>> FItems;
};
