#include "common/uAssert.h"

#include "common/uFormat.h"

#include <utility>

EAssertionFailed CreateAssertionException(std::string_view Message, std::string_view File, int Line)
{
    return EAssertionFailed(Format("%s (%s, line %d)", {Message.empty() ? "Assertion failed" : Message, File, Line}));
}

void RaiseAtAddress(EAssertionFailed Error, const void* Address)
{
    Error.SetAddress(Address);
    throw EAssertionFailed(std::move(Error));
}

void RaiseAssertion(std::string_view Message, std::string_view File, int Line, const void* Address)
{
    RaiseAtAddress(CreateAssertionException(Message, File, Line), Address);
}
