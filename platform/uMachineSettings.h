// The settings that an administrator makes for the whole machine.
#pragma once

#include "common/uExceptions.h"

#include <string>
#include <string_view>

class ERegistryError : public EException
{
public:
    using EException::EException;
};

/// A text value of a registry key. The key \Software\A\B\C is the JSON object in the first A/B/C.json under
/// $XDG_CONFIG_DIRS. A missing key or value reads as the empty text; a value of another type raises ERegistryError.
std::string ReadMachineSetting(std::string_view Key, std::string_view ValueName);
