// Bytes at offsets, from a file or from memory: what the image readers read from.
//
// A read names its offset and length and fails as a whole when the bytes end before it. A file is read where it
// lies, so that looking at a few headers of a large image does not load the image.
#pragma once

#include <cstdint>
#include <span>

class Sys_ByteSource {
public:
    virtual ~Sys_ByteSource() = default;

    virtual std::uint64_t Size() const = 0;
    // Fills `out` from `offset` on; false, with `out` unspecified, when the source ends before or cannot be read.
    virtual bool Read(std::uint64_t offset, std::span<std::uint8_t> out) const = 0;
};

// A file, opened for reading for the life of the object. A file that cannot be opened is empty.
class Sys_FileByteSource final : public Sys_ByteSource {
public:
    explicit Sys_FileByteSource(const char* path);
    ~Sys_FileByteSource() override;
    Sys_FileByteSource(const Sys_FileByteSource&) = delete;
    Sys_FileByteSource& operator=(const Sys_FileByteSource&) = delete;

    bool IsOpen() const { return mFile >= 0; }
    std::uint64_t Size() const override { return mSize; }
    bool Read(std::uint64_t offset, std::span<std::uint8_t> out) const override;

private:
    int mFile = -1;
    std::uint64_t mSize = 0;
};

// Bytes in memory that the caller keeps alive.
class Sys_MemoryByteSource final : public Sys_ByteSource {
public:
    explicit Sys_MemoryByteSource(std::span<const std::uint8_t> bytes)
        : mBytes(bytes) {}

    std::uint64_t Size() const override { return mBytes.size(); }
    bool Read(std::uint64_t offset, std::span<std::uint8_t> out) const override;

private:
    std::span<const std::uint8_t> mBytes;
};
