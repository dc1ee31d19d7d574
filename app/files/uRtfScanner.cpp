#include "app/files/uRtfScanner.h"

#include "common/uNumberText.h"
#include "common/uText.h"

#include <algorithm>

namespace {

constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

TRtfToken TextToken(char Byte)
{
    return {.Kind = TRtfToken::tkByte, .Byte = Byte};
}

} // namespace

std::optional<TRtfToken> TRtfScanner::Next()
{
    TakePrefix(FRest, FRest.find_first_not_of("\r\n"));
    if (FRest.empty() || FRest == "\\")
        return std::nullopt;
    switch (const char First = TakePrefix(FRest, 1).front()) {
    case '{':
        return TRtfToken{TRtfToken::tkOpen};
    case '}':
        return TRtfToken{TRtfToken::tkClose};
    case '\\':
        return Letters.find(FRest.front()) != std::string_view::npos ? ControlWord() : ControlSymbol();
    default:
        return TextToken(First);
    }
}

TRtfToken TRtfScanner::ControlWord()
{
    const std::string_view Name = TakePrefix(FRest, FRest.find_first_not_of(Letters));
    const std::size_t SignLength = FRest.starts_with('-') ? 1 : 0;
    const std::size_t End = std::min(FRest.find_first_not_of("0123456789", SignLength), FRest.size());
    const std::optional<int> Parameter =
        End > SignLength ? TryTextToInteger<int>(TakePrefix(FRest, End)) : std::nullopt;
    SkipPrefix(FRest, " ");
    if (Name == "bin")
        TakePrefix(FRest, std::max(Parameter.value_or(0), 0));
    return {TRtfToken::tkControl, Name, Parameter};
}

TRtfToken TRtfScanner::ControlSymbol()
{
    const std::string_view Symbol = TakePrefix(FRest, 1);
    if (Symbol == "'")
        return TextToken(static_cast<char>(TryTextToInteger<unsigned char>(TakePrefix(FRest, 2), 16).value_or('?')));
    if (Symbol == "\\" || Symbol == "{" || Symbol == "}")
        return TextToken(Symbol.front());
    return {TRtfToken::tkControl, Symbol == "\r" || Symbol == "\n" ? "par" : Symbol};
}
