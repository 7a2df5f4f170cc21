#include "drawing/record_pool.h"

#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

constexpr std::size_t Granule = 16;
constexpr std::size_t Largest = 2048;   // larger blocks come from the heap
constexpr std::size_t Slab = 1 << 20;

struct FreeBlock {
    FreeBlock *next;
};

struct Pool {
    std::mutex lock;
    FreeBlock *free[Largest / Granule + 1] = {};
    char *slab = nullptr;
    std::size_t left = 0;
};

// Never destroyed: records may outlive every static object at exit.
Pool &pool()
{
    static Pool *p = new Pool;
    return *p;
}

std::size_t rounded(std::size_t size) { return (size + Granule - 1) / Granule * Granule; }

}   // namespace

void *PlanixPoolAllocate(std::size_t size)
{
    const std::size_t s = rounded(size);
    if (s > Largest)
        return ::operator new(size);
    Pool &p = pool();
    std::lock_guard<std::mutex> g(p.lock);
    FreeBlock *&head = p.free[s / Granule];
    if (head) {
        FreeBlock *b = head;
        head = b->next;
        return b;
    }
    if (p.left < s) {
        // What is left of the old slab serves a smaller record later.
        if (p.left >= Granule) {
            auto *rest = reinterpret_cast<FreeBlock *>(p.slab);
            rest->next = p.free[p.left / Granule];
            p.free[p.left / Granule] = rest;
        }
        p.slab = static_cast<char *>(std::aligned_alloc(Granule, Slab));
        if (!p.slab)
            throw std::bad_alloc();
        p.left = Slab;
    }
    void *b = p.slab;
    p.slab += s;
    p.left -= s;
    return b;
}

void PlanixPoolFree(void *b, std::size_t size)
{
    const std::size_t s = rounded(size);
    if (s > Largest) {
        ::operator delete(b);
        return;
    }
    Pool &p = pool();
    std::lock_guard<std::mutex> g(p.lock);
    auto *f = static_cast<FreeBlock *>(b);
    f->next = p.free[s / Granule];
    p.free[s / Granule] = f;
}
