#pragma once
// Converts simplified Chinese to traditional Chinese with Taiwan phrasing through OpenCC.
#include <string>

class OpenccTraditional {
 public:
  // Throws std::runtime_error when the conversion profile cannot be opened.
  OpenccTraditional();
  ~OpenccTraditional();
  OpenccTraditional(const OpenccTraditional&) = delete;
  OpenccTraditional& operator=(const OpenccTraditional&) = delete;

  // Throws std::runtime_error when the text cannot be converted.
  std::string operator()(const std::string& simplified) const;

 private:
  void* converter_;  // the library's opencc_t
};
