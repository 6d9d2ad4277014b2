// SPDX-License-Identifier: MIT
#pragma once
// PackedValues: a sequence of Variants kept as bytes, a tag and the value's
// own bytes each (a Long in 5, a date without a time in 5, a short text in its
// length plus 2), in blocks mapped from the system. An object, an array or a
// text beyond 4 GB is kept aside whole. Values come out in the order they
// went in, each block going back to the system once it is read: for long
// lists read once, which as Variants take 40 bytes a value.

#include <cstddef>
#include <vector>

#include "platform/automation/pages.h"
#include "platform/automation/variant.h"
#include "platform/export.h"

namespace automation {

class QV_EXPORT PackedValues {
 public:
  void Add(const Variant& value);
  std::size_t size() const noexcept { return count_; }
  // Moves every value, in order, to the end of `out` and leaves this empty.
  void MoveTo(std::vector<Variant>& out);

 private:
  using Block = std::vector<std::byte, PageAllocator<std::byte>>;
  std::byte* Room(std::size_t bytes);

  std::vector<Block> blocks_;
  std::vector<Variant> aside_;  // objects, arrays and texts beyond 4 GB
  std::size_t count_ = 0;
};

}  // namespace automation
