#pragma once
// Thin owners of libzip archives: reading entries of a pack, and writing a pack deterministically
// (entries in the order added, every entry with the same fixed time stamp).
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <vector>

struct zip;

namespace engine {

class ZipReader {
 public:
  // Throws std::runtime_error "not found" or "not a zip archive (...)".
  explicit ZipReader(const std::string& path);
  ~ZipReader();
  ZipReader(const ZipReader&) = delete;
  ZipReader& operator=(const ZipReader&) = delete;

  std::vector<std::string> entryNames() const;
  // Throws std::runtime_error "entry '<name>' is missing" or "entry '<name>' is damaged (...)".
  std::vector<std::uint8_t> read(const std::string& entry) const;

  // Reads the entry through in small pieces, keeping nothing, so that its checksum is compared;
  // throws like read.
  void check(const std::string& entry) const;
  // Where in the file an entry stored without compression lies; none for a compressed or missing
  // entry. Throws std::runtime_error "entry '<name>' is damaged (...)" when its headers are.
  struct FileRange {
    std::uint64_t offset = 0, size = 0;
  };
  std::optional<FileRange> storedRange(const std::string& entry) const;

 private:
  std::string path_;
  zip* archive_ = nullptr;
};

class ZipWriter {
 public:
  // Throws std::runtime_error naming the file when it cannot be created.
  explicit ZipWriter(const std::string& path);
  // Discards the archive unless close() succeeded.
  ~ZipWriter();
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  // `compress` off stores the bytes as they are: for data that is compressed already (PNG) or
  // large and read whole at start-up (fonts), where inflating would cost more than the disk saves.
  void add(const std::string& entry, std::vector<std::uint8_t> bytes, bool compress = true);
  // Writes the file; throws std::runtime_error naming it on failure.
  void close();

 private:
  std::string path_;
  zip* archive_ = nullptr;
  std::list<std::vector<std::uint8_t>> buffers_;  // libzip reads them only when closing
};

}  // namespace engine
