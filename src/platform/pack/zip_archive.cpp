/*
 * Reads and writes zip archives through libzip. The reader keeps one archive open for its lifetime
 * and looks entries up by name, either copying them out, reading them through for their checksum,
 * or working out where stored bytes lie in the file. That last path opens the file a second time
 * and parses the zip headers by hand. The writer only queues entries in memory; close() produces
 * the file and must be the last call, since it gives the archive handle up. Failures surface as
 * exceptions carrying libzip's error text.
 */
#include "platform/pack/zip_archive.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace engine {

namespace {

// 2000-01-01 00:00:00 in MS-DOS form, so that packs do not depend on when or where they were built.
constexpr std::uint16_t kDosTime = 0;
// The year since 1980 sits from bit 9 up, the month from bit 5, the day in the low bits: 20 << 9 |
// 1 << 5 | 1 = 10273.
constexpr std::uint16_t kDosDate = ((2000 - 1980) << 9) | (1 << 5) | 1;
// zlib's usual balance: packs are rebuilt often during development.
constexpr zip_uint32_t kLevel = 6;

// For a failed zip_open, which leaves a bare code and no archive to ask. The text is copied before
// zip_error_fini, because it may belong to the error object.
std::string errorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

std::string archiveError(zip* archive) { return zip_error_strerror(zip_get_error(archive)); }

std::uint32_t le16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
// Assembles the bytes by hand, so the host's byte order does not matter. The top byte is widened
// to unsigned first: shifting a value of 128 or more by 24 would not fit a signed int.
std::uint32_t le32(const std::uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// The offset of an entry's local header, from the archive's central directory (which libzip reads
// but does not tell).
std::optional<std::uint64_t> localHeaderOffset(const std::string& path, const std::string& entry) {
  // Opened at the end, so that tellg gives the file's size.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  const auto size = static_cast<std::uint64_t>(file.tellg());
  // The end record: 22 bytes and a comment of at most 65535.
  const std::uint64_t tail = std::min<std::uint64_t>(size, 22 + 65535);
  std::vector<std::uint8_t> end(tail);
  file.seekg(static_cast<std::streamoff>(size - tail));
  if (!file.read(reinterpret_cast<char*>(end.data()), static_cast<std::streamsize>(tail))) return std::nullopt;
  std::optional<std::size_t> record;
  // Searches backwards from the last place where 22 bytes still fit: with a tail of 100 the first
  // i tested is 78. A tail shorter than 22 skips the loop.
  for (std::size_t i = tail >= 22 ? tail - 21 : 0; i-- > 0;)
    if (le32(&end[i]) == 0x06054b50) {
      record = i;
      break;
    }
  if (!record) return std::nullopt;
  const std::uint32_t directorySize = le32(&end[*record + 12]), directoryOffset = le32(&end[*record + 16]);
  std::vector<std::uint8_t> directory(directorySize);
  file.seekg(directoryOffset);
  if (!file.read(reinterpret_cast<char*>(directory.data()), directorySize)) return std::nullopt;
  // Each entry: 46 bytes, then its name, extra field and comment.
  for (std::size_t at = 0; at + 46 <= directory.size() && le32(&directory[at]) == 0x02014b50;) {
    const std::uint32_t nameLength = le16(&directory[at + 28]);
    const std::size_t next = at + 46 + nameLength + le16(&directory[at + 30]) + le16(&directory[at + 32]);
    // Must come before the name is viewed: the lengths come from the file, and this keeps the view
    // inside the buffer.
    if (next > directory.size()) return std::nullopt;
    const std::string_view name(reinterpret_cast<const char*>(&directory[at + 46]), nameLength);
    if (name == entry) return le32(&directory[at + 42]);
    at = next;
  }
  return std::nullopt;
}

}  // namespace

ZipReader::ZipReader(const std::string& path) : path_(path) {
  if (!std::filesystem::is_regular_file(path)) throw std::runtime_error("not found");
  int code = 0;
  archive_ = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!archive_) throw std::runtime_error("not a zip archive (" + errorText(code) + ")");
}

// Discarding closes the archive without writing anything back.
ZipReader::~ZipReader() { zip_discard(archive_); }

std::vector<std::string> ZipReader::entryNames() const {
  std::vector<std::string> names;
  const zip_int64_t count = zip_get_num_entries(archive_, 0);
  for (zip_int64_t i = 0; i < count; ++i)
    if (const char* name = zip_get_name(archive_, static_cast<zip_uint64_t>(i), 0)) names.emplace_back(name);
  return names;
}

std::vector<std::uint8_t> ZipReader::read(const std::string& entry) const {
  zip_stat_t stat;
  if (zip_stat(archive_, entry.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
    throw std::runtime_error("entry '" + entry + "' is missing");
  zip_file_t* file = zip_fopen(archive_, entry.c_str(), 0);
  if (!file) throw std::runtime_error("entry '" + entry + "' is damaged (" + archiveError(archive_) + ")");
  std::vector<std::uint8_t> bytes(stat.size);
  // Reading past the end makes libzip compare the checksum.
  std::uint8_t probe = 0;
  const zip_int64_t got = zip_fread(file, bytes.data(), bytes.size());
  // Expects 0, the end of the entry; 1 means the entry holds more than its stated size. An empty
  // entry takes the same path, its first read returning 0.
  const zip_int64_t extra = got == static_cast<zip_int64_t>(bytes.size()) ? zip_fread(file, &probe, 1) : -1;
  std::string problem;
  // Copied into a string because the error text belongs to the open entry, which is closed next.
  if (got < 0 || extra < 0) problem = zip_error_strerror(zip_file_get_error(file));
  if (problem.empty() && (got != static_cast<zip_int64_t>(bytes.size()) || extra != 0)) problem = "wrong length";
  zip_fclose(file);
  if (!problem.empty()) throw std::runtime_error("entry '" + entry + "' is damaged (" + problem + ")");
  return bytes;
}

void ZipReader::check(const std::string& entry) const {
  zip_file_t* file = zip_fopen(archive_, entry.c_str(), 0);
  if (!file) throw std::runtime_error("entry '" + entry + "' is missing or damaged (" + archiveError(archive_) + ")");
  std::array<std::uint8_t, 64 * 1024> piece{};
  zip_int64_t got = 0;
  // The loop body is empty on purpose: reading to the end is what triggers the checksum
  // comparison. Zero ends it normally, a negative count means failure.
  while ((got = zip_fread(file, piece.data(), piece.size())) > 0) {
  }
  const std::string problem = got < 0 ? zip_error_strerror(zip_file_get_error(file)) : "";
  zip_fclose(file);
  if (!problem.empty()) throw std::runtime_error("entry '" + entry + "' is damaged (" + problem + ")");
}

std::optional<ZipReader::FileRange> ZipReader::storedRange(const std::string& entry) const {
  zip_stat_t stat;
  if (zip_stat(archive_, entry.c_str(), 0, &stat) != 0) return std::nullopt;
  const bool known = (stat.valid & ZIP_STAT_COMP_METHOD) && (stat.valid & ZIP_STAT_SIZE);
  // Only for a stored entry do the file's bytes equal the contents, so that stat.size is also the
  // length in the file.
  if (!known || stat.comp_method != ZIP_CM_STORE) return std::nullopt;
  const std::optional<std::uint64_t> header = localHeaderOffset(path_, entry);
  // The local header: 30 bytes, then the name and the extra field, whose lengths it gives.
  std::ifstream file(path_, std::ios::binary);
  std::array<std::uint8_t, 30> local{};
  if (header) file.seekg(static_cast<std::streamoff>(*header));
  if (!header || !file.read(reinterpret_cast<char*>(local.data()), local.size()) || le32(&local[0]) != 0x04034b50)
    throw std::runtime_error("entry '" + entry + "' is damaged (no local header)");
  // The lengths are taken from the local header because its extra field may differ in length from
  // the central directory's. With a header at 1000, a 14-byte name and no extra field, the data
  // starts at 1000 + 30 + 14 = 1044.
  return FileRange{*header + local.size() + le16(&local[26]) + le16(&local[28]), stat.size};
}

ZipWriter::ZipWriter(const std::string& path) : path_(path) {
  int code = 0;
  archive_ = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive_) throw std::runtime_error(path + ": cannot create (" + errorText(code) + ")");
}

ZipWriter::~ZipWriter() {
  // Null after a successful close(), which has already freed the archive. Members are destroyed
  // after this body, so the buffers outlive the discard.
  if (archive_) zip_discard(archive_);
}

void ZipWriter::add(const std::string& entry, std::vector<std::uint8_t> bytes, bool compress) {
  const auto& data = buffers_.emplace_back(std::move(bytes));
  // The final 0 tells libzip not to free the data; buffers_ keeps owning it.
  zip_source_t* source = zip_source_buffer(archive_, data.data(), data.size(), 0);
  const zip_int64_t index = source ? zip_file_add(archive_, entry.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
  if (index < 0) {
    // Freed only on failure, as a successful zip_file_add takes the source over. A name already in
    // the archive fails here too, since overwriting is not requested.
    if (source) zip_source_free(source);
    throw std::runtime_error(path_ + ": cannot add '" + entry + "' (" + archiveError(archive_) + ")");
  }
  const auto at = static_cast<zip_uint64_t>(index);
  // Without the fixed stamp an entry would carry the time of the build, and equal input would give
  // different bytes.
  if (zip_file_set_dostime(archive_, at, kDosTime, kDosDate, 0) != 0 ||
      zip_set_file_compression(archive_, at, compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, compress ? kLevel : 0) != 0)
    throw std::runtime_error(path_ + ": cannot add '" + entry + "' (" + archiveError(archive_) + ")");
}

void ZipWriter::close() {
  if (zip_close(archive_) != 0) throw std::runtime_error(path_ + ": cannot write (" + archiveError(archive_) + ")");
  // Reached only on success; a failed zip_close leaves the archive open, for the error text and
  // then the destructor.
  archive_ = nullptr;
}

}  // namespace engine
