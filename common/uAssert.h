#pragma once

#include "common/uExceptions.h"

#include <string_view>

class EAssertionFailed : public EException
{
public:
    using EException::EException;
};

/// Is told of a failed check. If it returns, the code after the check goes on.
using TAssertErrorHook = void (*)(std::string_view Message, std::string_view File, int Line, const void* Address);

EAssertionFailed CreateAssertionException(std::string_view Message, std::string_view File, int Line);

/// Raises the exception as if the code at Address had raised it.
[[noreturn]] void RaiseAtAddress(EAssertionFailed Error, const void* Address);

[[noreturn]] void RaiseAssertion(std::string_view Message, std::string_view File, int Line, const void* Address);

inline TAssertErrorHook AssertErrorHook = RaiseAssertion;

/// Checks the condition in every kind of build. The message may be empty.
#define PILVO_ASSERT(Condition, Message)                                                                               \
    ((Condition) ? void() : AssertErrorHook(Message, __FILE_NAME__, __LINE__, CurrentAddress()))
