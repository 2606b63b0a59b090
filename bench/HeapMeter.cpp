/*
 * Replaces the global operator new and delete with malloc and free plus three atomic counters
 * shared by all threads, which HeapMeter reads. Blocks count at their usable size, so freeing one
 * subtracts what it added.
 */
#include "HeapMeter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> gInUse{0};
std::atomic<std::size_t> gPeak{0};
std::atomic<std::size_t> gAllocations{0};

void* Allocate(std::size_t size) {
    // malloc(0) may return null, which the next line would take for exhausted memory.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    // fetch_add returns the total before this block, hence the second addition: 100 in use and a
    // 24-byte block give 124.
    const std::size_t inUse =
        gInUse.fetch_add(malloc_usable_size(block), std::memory_order_relaxed) + malloc_usable_size(block);
    std::size_t peak = gPeak.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, so the loop ends once this total or a higher one is stored.
    while (inUse > peak && !gPeak.compare_exchange_weak(peak, inUse, std::memory_order_relaxed)) {
    }
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return block;
}

void Free(void* block) {
    if (block == nullptr) return;
    // The size must be read while the block is still allocated.
    gInUse.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
    std::free(block);
}

} // namespace

namespace bench {

std::size_t HeapMeter::InUse() { return gInUse.load(std::memory_order_relaxed); }
std::size_t HeapMeter::Peak() { return gPeak.load(std::memory_order_relaxed); }
void HeapMeter::ResetPeak() { gPeak.store(InUse(), std::memory_order_relaxed); }
std::size_t HeapMeter::Allocations() { return gAllocations.load(std::memory_order_relaxed); }

} // namespace bench

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { Free(block); }
void operator delete[](void* block) noexcept { Free(block); }
void operator delete(void* block, std::size_t) noexcept { Free(block); }
void operator delete[](void* block, std::size_t) noexcept { Free(block); }
