/*
 * Keeps one OpenCC converter open for the object's lifetime and passes each string through it,
 * turning the library's failure results into exceptions.
 */
#include "opencc_traditional.h"

#include <opencc.h>

#include <stdexcept>

namespace {
constexpr const char* kProfile = "s2twp.json";

// opencc_open reports failure as -1 cast to a handle, so a null test would miss it.
bool failed(opencc_t converter) { return converter == reinterpret_cast<opencc_t>(-1); }
}  // namespace

OpenccTraditional::OpenccTraditional() : converter_(opencc_open(kProfile)) {
  if (failed(converter_)) {
    throw std::runtime_error(std::string("cannot open the OpenCC profile ") + kProfile + ": " + opencc_error());
  }
}

OpenccTraditional::~OpenccTraditional() { opencc_close(converter_); }

std::string OpenccTraditional::operator()(const std::string& simplified) const {
  char* converted = opencc_convert_utf8(converter_, simplified.data(), simplified.size());
  if (!converted) throw std::runtime_error("cannot convert '" + simplified + "' to traditional: " + opencc_error());
  // Copied first because the library's buffer is freed next.
  std::string text(converted);
  opencc_convert_utf8_free(converted);
  return text;
}
