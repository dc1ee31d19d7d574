// What the tests of every folder share.
#pragma once

#include "common/uNumberText.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

using testing::ElementsAre;
using testing::IsEmpty;

using TStrings = std::vector<std::string>;

/// Inputs with what they should give.
template <typename TInput = std::string, typename TOutput = std::string>
using TTable = std::vector<std::pair<TInput, TOutput>>;
using TCases = TTable<>;

/// The message of the exception that Action raises.
template <typename TException = std::exception>
std::string FailureOf(const auto& Action)
{
    try {
        Action();
    } catch (const TException& Error) {
        return Error.what();
    }
    return "(no failure)";
}

inline std::string Repeat(std::string_view Text, int Count)
{
    std::string Result;
    while (Count-- > 0)
        Result += Text;
    return Result;
}

/// Other regional separators, for as long as it lives.
class TScopedSeparators
{
public:
    explicit TScopedSeparators(TSeparators Other) : FSaved(std::exchange(Separators, std::move(Other))) {}
    ~TScopedSeparators() { Separators = FSaved; }

private:
    TSeparators FSaved;
};
