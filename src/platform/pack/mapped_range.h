#pragma once
// A part of a file mapped read-only into memory: its pages are read when first touched and the
// system may drop them again, so a large asset (a font) costs only the memory of what is used.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

class MappedRange {
 public:
  // Throws std::runtime_error "cannot map <size> bytes at <offset> (<reason>)".
  static std::shared_ptr<const MappedRange> map(const std::string& path, std::uint64_t offset, std::uint64_t size);
  ~MappedRange();
  MappedRange(const MappedRange&) = delete;
  MappedRange& operator=(const MappedRange&) = delete;

  std::span<const std::uint8_t> bytes() const { return {static_cast<const std::uint8_t*>(base_) + skip_, size_}; }

 private:
  MappedRange(void* base, std::size_t length, std::size_t skip, std::size_t size)
      : base_(base), length_(length), skip_(skip), size_(size) {}

  void* base_;
  std::size_t length_;  // of the mapping, from the page boundary before the range
  std::size_t skip_;    // from that boundary to the range
  std::size_t size_;
};

}  // namespace engine
