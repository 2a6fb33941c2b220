/*
 * Implements the byte buffer as one owned block whose content starts at offset_ and runs for
 * length_ bytes. capacity_ counts from offset_ to the end of the block, so taking bytes from the
 * front lowers it too. Growth goes through SetSize, which may replace the block and so invalidate
 * pointers obtained earlier.
 */
#include "app/core/cmcBuff.h"

#include "app/core/InternalFault.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace core {
namespace {

constexpr int CompactAfterConsumed = 4096;

[[noreturn]] void OutOfBuffer()
{
    RaiseInternalFault("Out of cmcBuff element !");
}

} // namespace

cmcBuff::cmcBuff()
{
    Clear();
}

cmcBuff::cmcBuff(const cmcBuff& other)
    : cmcBuff()
{
    Assign(other);
}

cmcBuff& cmcBuff::operator=(const cmcBuff& other)
{
    Assign(other);
    return *this;
}

cmcBuff::~cmcBuff() = default;

void cmcBuff::Reallocate(int blockSize)
{
    auto block = std::make_unique<uint8_t[]>(static_cast<size_t>(blockSize)); // zero-filled
    // The copy must precede the move into block_, because Data() still points into the old block.
    // length_ is left to the caller.
    std::memcpy(block.get(), Data(), static_cast<size_t>(std::min(length_, blockSize)));
    block_ = std::move(block);
    offset_ = 0;
    capacity_ = blockSize;
}

void cmcBuff::SetSize(int n)
{
    if (n < 0)
        OutOfBuffer();
    // With length and capacity both 100, a request for 101 allocates 101 + 25 = 126 bytes. The new
    // block is already zero; without a reallocation the added bytes may hold old content and are
    // cleared below.
    if (capacity_ < n)
        Reallocate(std::max(n + length_ / 4, 1));
    else if (n > length_)
        std::memset(Data() + length_, 0, static_cast<size_t>(n - length_));
    length_ = n;
}

void cmcBuff::Assign(const cmcBuff& other)
{
    if (&other != this)
        SetBytes(other.Data(), other.length_);
}

void cmcBuff::Append(const cmcBuff& other)
{
    // Read before SetSize, which would change it when other is this buffer.
    const int count = other.length_;
    const int old = length_;
    SetSize(old + count);
    // For a buffer appended to itself, other's data moved with the growth.
    std::memmove(Data() + old, other.Data(), static_cast<size_t>(count));
}

void cmcBuff::AppendByte(uint8_t b)
{
    SetSize(length_ + 1);
    Data()[length_ - 1] = b;
}

void cmcBuff::SetBytes(const void* p, int n)
{
    SetSize(0);
    AppendBytes(p, n);
}

void cmcBuff::AppendBytes(const void* p, int n)
{
    if (n <= 0)
        return;
    const auto* source = static_cast<const uint8_t*>(p);
    // std::less orders pointers into unrelated blocks too, which the built-in < does not
    // guarantee.
    const std::less<const uint8_t*> before;
    const bool inside = !before(source, Data()) && before(source, Data() + length_);
    const int sourceOffset = inside ? static_cast<int>(source - Data()) : 0;
    const int old = length_;
    SetSize(old + n);
    // Bytes taken from this buffer itself are found again after a growth.
    std::memmove(Data() + old, inside ? Data() + sourceOffset : source, static_cast<size_t>(n));
}

void cmcBuff::AppendFill(uint8_t value, int n)
{
    if (n <= 0)
        return;
    const int old = length_;
    SetSize(old + n);
    std::memset(Data() + old, value, static_cast<size_t>(n));
}

uint8_t* cmcBuff::At(int n)
{
    if (n < 0 || n >= length_)
        OutOfBuffer();
    return Data() + n;
}

void cmcBuff::Clear()
{
    // Replaces the block, whereas SetSize(0) keeps it for reuse.
    block_ = std::make_unique<uint8_t[]>(1);
    offset_ = 0;
    length_ = 0;
    capacity_ = 1;
}

void cmcBuff::Compact()
{
    Reallocate(std::max(length_, 1));
}

int cmcBuff::PopFront()
{
    if (length_ == 0)
        return -1;
    const int first = Data()[0];
    ++offset_;
    --capacity_;
    --length_;
    if (offset_ > CompactAfterConsumed)
        Compact();
    return first;
}

} // namespace core
