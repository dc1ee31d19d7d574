// The HTML of a math sheet's history, in the colours that are set at the time of the call.
#pragma once

#include "engine/uMathParser.h"

#include <string>
#include <string_view>

inline constexpr std::string_view PageHeader =
    R"(<html><body><head><style type="text/css"> <!-- td, tr { font-family: "Consolas", "Lucida Console", )"
    R"("Courier New" } --> </style></head><table width="100%" border="0" cellspacing="0">)";
inline constexpr std::string_view PageFooter = "</table></body></html>";

/// What a row's link has before the row's number.
inline constexpr std::string_view RowLinkPrefix = "copy:";

/// Empties the queue into a coloured expression. The engine makes no token that would need escaping.
std::string ColorizeTokens(TTokenQueue& Tokens);

std::string RowHtml(std::size_t Number, std::string_view ColorExpr, std::string_view ResultText);
