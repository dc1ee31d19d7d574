#pragma once

#include <exception>
#include <string>

/// The code address from which this function is called.
[[gnu::noinline]] const void* CurrentAddress();

/// The base of every exception of ours: a message, and the place that raised it, for the diagnostic log.
class EException : public std::exception
{
public:
    explicit EException(std::string Message, const void* Address = CurrentAddress());

    const char* what() const noexcept override { return FMessage.c_str(); }
    const void* Address() const { return FAddress; }
    void SetAddress(const void* Address) { FAddress = Address; }

private:
    std::string FMessage;
    const void* FAddress;
};

/// A text does not hold the number or the colour that it should.
class EConversionError : public EException
{
public:
    using EException::EException;
};
