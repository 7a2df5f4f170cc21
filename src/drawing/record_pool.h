// Storage for the many small records of a large drawing (entities, vertices): blocks of one size
// carved from large slabs, so that a read of hundreds of thousands of records makes a few hundred
// allocations instead of one each, with no per-record heap header. Freed blocks go back to their
// size's free list for the next record; the slabs stay for the next drawing.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

void *PlanixPoolAllocate(std::size_t size);
void PlanixPoolFree(void *p, std::size_t size);

template <class T>
struct PlanixPoolAllocator {
    using value_type = T;
    PlanixPoolAllocator() = default;
    template <class U>
    PlanixPoolAllocator(const PlanixPoolAllocator<U> &) noexcept
    {
    }
    static_assert(alignof(T) <= 16);
    T *allocate(std::size_t n) { return static_cast<T *>(PlanixPoolAllocate(n * sizeof(T))); }
    void deallocate(T *p, std::size_t n) noexcept { PlanixPoolFree(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PlanixPoolAllocator<U> &) const noexcept
    {
        return true;
    }
};

// An object of the pool, as make_unique would make it; given back with PlanixPoolDelete.
template <class T, class... A>
T *PlanixPoolNew(A &&...a)
{
    void *p = PlanixPoolAllocate(sizeof(T));
    try {
        return new (p) T(std::forward<A>(a)...);
    } catch (...) {
        PlanixPoolFree(p, sizeof(T));
        throw;
    }
}
template <class T>
void PlanixPoolDelete(T *p) noexcept
{
    if (p) {
        p->~T();
        PlanixPoolFree(p, sizeof(T));
    }
}

// A record shared from the pool, as make_shared would make it.
template <class T, class... A>
std::shared_ptr<T> PlanixPooled(A &&...a)
{
    return std::allocate_shared<T>(PlanixPoolAllocator<T>{}, std::forward<A>(a)...);
}
