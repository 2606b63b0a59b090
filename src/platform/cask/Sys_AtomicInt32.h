// A 32-bit integer that one thread may set while another reads it, without a lock.
#pragma once

#include <atomic>
#include <cstdint>

class Sys_AtomicInt32 {
public:
    explicit Sys_AtomicInt32(std::int32_t value = 0)
        : mValue(value) {}

    Sys_AtomicInt32(const Sys_AtomicInt32&) = delete;
    Sys_AtomicInt32& operator=(const Sys_AtomicInt32&) = delete;

    void Set(std::int32_t value) { mValue.store(value); }
    std::int32_t Get() const { return mValue.load(); }

private:
    std::atomic<std::int32_t> mValue;
};
