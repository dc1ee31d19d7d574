#include "logging/uObjectRef.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

std::string ClassNameOf(const std::type_info& Type)
{
    const std::unique_ptr<char, void (*)(void*)> Name(abi::__cxa_demangle(Type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return Name ? Name.get() : Type.name();
}
