#pragma once
// Counts the heap allocations made while a HeapCount is alive, for the tests that prove a
// path never allocates. The counting operator new that feeds it is linked only into the
// test programs that ask for it (the zorblax_heap_count library).

namespace zorblax::testing {

class HeapCount {
public:
    HeapCount();   // starts counting from zero
    ~HeapCount();  // stops counting
    HeapCount(const HeapCount&) = delete;
    HeapCount& operator=(const HeapCount&) = delete;

    long allocations() const;  // so far
};

}  // namespace zorblax::testing
