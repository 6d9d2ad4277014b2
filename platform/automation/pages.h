// SPDX-License-Identifier: MIT
#pragma once
// PageAllocator: each allocation mapped from the system and unmapped when it is
// freed. A block freed while later ones live goes back to the system at once,
// where the heap would keep it: for storage built in large blocks and then
// moved elsewhere (tens of kilobytes a block and more, not small objects).

#include <sys/mman.h>

#include <cstddef>
#include <new>

namespace automation {

template <class T>
class PageAllocator {
 public:
  using value_type = T;

  PageAllocator() noexcept = default;
  template <class U>
  PageAllocator(const PageAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    void* p = ::mmap(nullptr, Bytes(n), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t n) noexcept { ::munmap(p, Bytes(n)); }

  template <class U>
  friend bool operator==(const PageAllocator&, const PageAllocator<U>&) noexcept {
    return true;
  }

 private:
  static std::size_t Bytes(std::size_t n) noexcept { return n == 0 ? 1 : n * sizeof(T); }
};

}  // namespace automation
