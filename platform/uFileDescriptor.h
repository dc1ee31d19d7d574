#pragma once

#include <unistd.h>
#include <utility>

/// Owns what a call such as open or socket returned, which is -1 if it failed.
class TFileDescriptor
{
public:
    explicit TFileDescriptor(int Descriptor = -1) : FDescriptor(Descriptor) {}
    TFileDescriptor(TFileDescriptor&& Other) noexcept : FDescriptor(std::exchange(Other.FDescriptor, -1)) {}
    ~TFileDescriptor()
    {
        if (*this)
            close(FDescriptor);
    }

    explicit operator bool() const { return FDescriptor >= 0; }
    int Get() const { return FDescriptor; }

private:
    int FDescriptor;
};
