/*
 * Wraps libzip handles in objects that open an archive on construction and release it on
 * destruction. The reader extracts one entry at a time into a fresh vector and throws if its
 * length or checksum does not match. The writer only queues entries: add() registers each buffer
 * with libzip, and the archive is written in close(), which has to be the last call.
 */
#include "platform/pack/zip_archive.h"

#include <zip.h>

#include <filesystem>
#include <stdexcept>

namespace engine {

namespace {

// 2000-01-01 00:00:00 in MS-DOS form, so that packs do not depend on when or where they were built.
constexpr std::uint16_t kDosTime = 0;
// The year since 1980 sits above bit 9, the month in bits 5 to 8 and the day in the low five:
// 10240 + 32 + 1 = 10273.
constexpr std::uint16_t kDosDate = ((2000 - 1980) << 9) | (1 << 5) | 1;
// zlib's usual balance: packs are rebuilt often during development.
constexpr zip_uint32_t kLevel = 6;

std::string errorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // Copied before the fini call, because the message belongs to the error object.
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

std::string archiveError(zip* archive) { return zip_error_strerror(zip_get_error(archive)); }

}  // namespace

ZipReader::ZipReader(const std::string& path) {
  // Checked first so that a missing path or a folder gets this plain message instead of a libzip
  // code.
  if (!std::filesystem::is_regular_file(path)) throw std::runtime_error("not found");
  int code = 0;
  archive_ = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!archive_) throw std::runtime_error("not a zip archive (" + errorText(code) + ")");
}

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
  // The size must be known as well, since it sizes the buffer below.
  if (zip_stat(archive_, entry.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
    throw std::runtime_error("entry '" + entry + "' is missing");
  zip_file_t* file = zip_fopen(archive_, entry.c_str(), 0);
  if (!file) throw std::runtime_error("entry '" + entry + "' is damaged (" + archiveError(archive_) + ")");
  std::vector<std::uint8_t> bytes(stat.size);
  // Reading past the end makes libzip compare the checksum.
  std::uint8_t probe = 0;
  const zip_int64_t got = zip_fread(file, bytes.data(), bytes.size());
  // Only a full read is probed. For a 10-byte entry, got is 10 and the probe must return 0; a 1
  // means the data runs past its declared size.
  const zip_int64_t extra = got == static_cast<zip_int64_t>(bytes.size()) ? zip_fread(file, &probe, 1) : -1;
  std::string problem;
  // The message is taken before zip_fclose, which frees the error along with the file.
  if (got < 0 || extra < 0) problem = zip_error_strerror(zip_file_get_error(file));
  if (problem.empty() && (got != static_cast<zip_int64_t>(bytes.size()) || extra != 0)) problem = "wrong length";
  zip_fclose(file);
  if (!problem.empty()) throw std::runtime_error("entry '" + entry + "' is damaged (" + problem + ")");
  return bytes;
}

ZipWriter::ZipWriter(const std::string& path) : path_(path) {
  int code = 0;
  archive_ = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive_) throw std::runtime_error(path + ": cannot create (" + errorText(code) + ")");
}

ZipWriter::~ZipWriter() {
  // Null after a successful close(). Otherwise the discard runs before buffers_ is destroyed, so
  // the sources never outlive their bytes.
  if (archive_) zip_discard(archive_);
}

void ZipWriter::add(const std::string& entry, std::vector<std::uint8_t> bytes, bool compress) {
  const auto& data = buffers_.emplace_back(std::move(bytes));
  // The final 0 leaves the bytes owned by buffers_, so libzip does not free them.
  zip_source_t* source = zip_source_buffer(archive_, data.data(), data.size(), 0);
  const zip_int64_t index = source ? zip_file_add(archive_, entry.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
  if (index < 0) {
    // libzip takes over the source only when the add succeeds.
    if (source) zip_source_free(source);
    throw std::runtime_error(path_ + ": cannot add '" + entry + "' (" + archiveError(archive_) + ")");
  }
  const auto at = static_cast<zip_uint64_t>(index);
  if (zip_file_set_dostime(archive_, at, kDosTime, kDosDate, 0) != 0 ||
      zip_set_file_compression(archive_, at, compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, compress ? kLevel : 0) != 0)
    throw std::runtime_error(path_ + ": cannot add '" + entry + "' (" + archiveError(archive_) + ")");
}

void ZipWriter::close() {
  if (zip_close(archive_) != 0) throw std::runtime_error(path_ + ": cannot write (" + archiveError(archive_) + ")");
  // Skipped when the close fails, so the destructor still discards the archive.
  archive_ = nullptr;
}

}  // namespace engine
