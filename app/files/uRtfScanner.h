#pragma once

#include <optional>
#include <string_view>

struct TRtfToken
{
    enum TKind { tkOpen, tkClose, tkControl, tkByte } Kind;
    /// Of a control word, or the one character of a control symbol.
    std::string_view Name = {};
    std::optional<int> Parameter = {};
    /// Of text, whether it stood as it is or as an escape.
    char Byte = 0;
};

/// Splits rich text into tokens. Line breaks and binary data are passed over.
class TRtfScanner
{
public:
    explicit TRtfScanner(std::string_view Text) : FRest(Text) {}

    std::optional<TRtfToken> Next();

private:
    TRtfToken ControlWord();
    TRtfToken ControlSymbol();

    std::string_view FRest;
};
