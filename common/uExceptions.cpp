#include "common/uExceptions.h"

#include <utility>

const void* CurrentAddress()
{
    return __builtin_return_address(0);
}

EException::EException(std::string Message, const void* Address) : FMessage(std::move(Message)), FAddress(Address) {}
