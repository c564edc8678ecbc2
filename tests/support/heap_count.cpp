/*
 * Replaces the program's global new and delete with malloc and free, adding to one shared counter
 * while a HeapCount lives, so two alive together would disturb each other.
 */
#include "support/heap_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

// gcc cannot see that these replace the global pair together
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<bool> heap_counting{false};
std::atomic<long> heap_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (heap_counting) ++heap_allocations;
    // malloc(0) may return null, which would pass for a failed allocation.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace zorblax::testing {

HeapCount::HeapCount() {
    heap_allocations = 0;
    heap_counting = true;
}

HeapCount::~HeapCount() { heap_counting = false; }

long HeapCount::allocations() const { return heap_allocations.load(); }

}  // namespace zorblax::testing
