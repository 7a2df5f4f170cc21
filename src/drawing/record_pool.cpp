#include "drawing/record_pool.h"

#include <QtGlobal>

#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <condition_variable>
#include <iterator>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace {

constexpr std::size_t Granule = 16;
constexpr std::size_t Largest = 2048;   // larger blocks come from the heap
constexpr std::size_t Slab = std::size_t(2) << 20;

struct FreeBlock {
    FreeBlock *next;
};

struct Pool {
    std::mutex lock;
    FreeBlock *free[Largest / Granule + 1] = {};
    char *slab = nullptr;
    std::size_t left = 0;
    // Every slab made, in order, and the one being carved; the bytes given out and not back.
    std::vector<char *> slabs;
    std::size_t current = 0;
    std::size_t live = 0;
};

// The next slab, made and touched by a thread of its own while the reader fills the current one, so
// that the system's clearing of its fresh pages is not on the reader's path. On a virtual machine
// that hands free memory back to its host, the first touch of a page costs ten times more there, and
// took up to a third of a large read. One slab ahead: at most 2 MB made and not used.
struct NextSlab {
    std::mutex lock;
    std::condition_variable wanted;
    char *ready = nullptr;
    bool started = false;
    bool failed = false;
};

// Never destroyed: records may outlive every static object at exit.
Pool &pool()
{
    static Pool *p = new Pool;
    return *p;
}

std::size_t rounded(std::size_t size) { return size == 0 ? Granule : (size + Granule - 1) / Granule * Granule; }

// A slab on a boundary of its own size, so that the system can back it with one large page: a
// read of a large drawing then takes one page fault where it took hundreds.
char *newSlab()
{
#ifdef Q_OS_LINUX
    void *m = mmap(nullptr, 2 * Slab, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m != MAP_FAILED) {
        const auto a = reinterpret_cast<std::uintptr_t>(m);
        const std::uintptr_t s = (a + Slab - 1) & ~std::uintptr_t(Slab - 1);
        if (s > a)
            munmap(m, s - a);
        if (a + 2 * Slab > s + Slab)
            munmap(reinterpret_cast<void *>(s + Slab), a + 2 * Slab - (s + Slab));
        madvise(reinterpret_cast<void *>(s), Slab, MADV_HUGEPAGE);
        return reinterpret_cast<char *>(s);
    }
#endif
    return static_cast<char *>(std::aligned_alloc(Granule, Slab));
}

#ifdef Q_OS_LINUX
NextSlab &nextSlab()
{
    static NextSlab *n = new NextSlab;
    return *n;
}

void makeNextSlabs(NextSlab &n)
{
    std::unique_lock<std::mutex> g(n.lock);
    for (;;) {
        n.wanted.wait(g, [&] { return !n.ready; });
        g.unlock();
        char *s = newSlab();
        // A write to every page, so that each is backed now (one fault where large pages are given).
        if (s)
            for (std::size_t i = 0; i < Slab; i += 4096)
                reinterpret_cast<volatile char *>(s)[i] = 0;
        g.lock();
        if (!s) {
            n.failed = true;
            return;
        }
        n.ready = s;
    }
}
#endif

// A slab for the pool: the one made ahead when there is one, and the next one asked for.
char *takeSlab()
{
#ifdef Q_OS_LINUX
    NextSlab &n = nextSlab();
    char *s = nullptr;
    {
        std::lock_guard<std::mutex> g(n.lock);
        if (n.failed)
            return newSlab();
        s = n.ready;
        n.ready = nullptr;
        if (!n.started) {
            n.started = true;
            try {
                std::thread([&n] { makeNextSlabs(n); }).detach();
            } catch (const std::system_error &) {
                n.failed = true;
            }
        }
    }
    n.wanted.notify_one();
    return s ? s : newSlab();
#else
    return newSlab();
#endif
}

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
        p.live += s;
        return b;
    }
    if (p.left < s) {
        // What is left of the old slab serves a smaller record later.
        if (p.left >= Granule) {
            auto *rest = reinterpret_cast<FreeBlock *>(p.slab);
            rest->next = p.free[p.left / Granule];
            p.free[p.left / Granule] = rest;
        }
        if (p.current + 1 < p.slabs.size()) {
            p.slab = p.slabs[++p.current];
        } else {
            p.slab = takeSlab();
            if (!p.slab)
                throw std::bad_alloc();
            p.slabs.push_back(p.slab);
            p.current = p.slabs.size() - 1;
        }
        p.left = Slab;
    }
    void *b = p.slab;
    p.slab += s;
    p.left -= s;
    p.live += s;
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
    p.live -= s;
    if (p.live == 0 && !p.slabs.empty()) {
        // Nothing of the pool is in use (the last drawing closed): the next records are carved
        // from the first slab again, in order, rather than from the free lists in reverse order
        // of freeing, which scattered a new read's records over every slab.
        std::fill(std::begin(p.free), std::end(p.free), nullptr);
        p.current = 0;
        p.slab = p.slabs.front();
        p.left = Slab;
        return;
    }
    auto *f = static_cast<FreeBlock *>(b);
    f->next = p.free[s / Granule];
    p.free[s / Granule] = f;
}
