/*
 * Maps a byte range of a file by widening it to start on a page boundary, as mmap demands, and
 * remembers how far into the mapping the wanted bytes begin.
 */
#include "platform/pack/mapped_range.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace engine {

std::shared_ptr<const MappedRange> MappedRange::map(const std::string& path, std::uint64_t offset,
                                                    std::uint64_t size) {
  const auto page = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
  // With pages of 4096, offset 10000 and size 500 give start 8192, length 2308 and a skip of 1808.
  const std::uint64_t start = offset / page * page;
  const auto length = static_cast<std::size_t>(offset - start + size);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  void* base = fd < 0 || size == 0 ? MAP_FAILED
                                   : mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fd, static_cast<off_t>(start));
  // Saved now because close may overwrite errno before the message is made.
  const int error = errno;
  if (fd >= 0) ::close(fd);  // the mapping keeps the file
  if (base == MAP_FAILED)
    throw std::runtime_error("cannot map " + std::to_string(size) + " bytes at " + std::to_string(offset) + " (" +
                             (size == 0 ? "nothing to map" : std::strerror(error)) + ")");
  return std::shared_ptr<const MappedRange>(
      new MappedRange(base, length, static_cast<std::size_t>(offset - start), static_cast<std::size_t>(size)));
}

// Takes the whole mapping, not just the range; spans from bytes() are dead after this.
MappedRange::~MappedRange() { munmap(base_, length_); }

}  // namespace engine
