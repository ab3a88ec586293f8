/*
 * Both public log calls go through one write step, which stores the line in the innermost living
 * capture or, when there is none, prints it to the console. Each capture remembers the one it
 * displaced, so captures form a stack and must be destroyed in reverse order of creation.
 */
#include "platform/log.h"

#include <cstdio>

namespace engine {

namespace {
Log::Capture* activeCapture = nullptr;
}

void Log::info(std::string_view text) { write(Level::Info, text); }
void Log::error(std::string_view text) { write(Level::Error, text); }

void Log::write(Level level, std::string_view text) {
  if (activeCapture) {
    activeCapture->lines_.push_back({level, std::string(text)});
    return;
  }
  std::FILE* out = level == Level::Error ? stderr : stdout;
  // The length is passed explicitly because a string_view need not end in a null character.
  std::fprintf(out, "%s%.*s\n", level == Level::Error ? "error: " : "", static_cast<int>(text.size()), text.data());
  std::fflush(out);
}

Log::Capture::Capture() : previous_(activeCapture) { activeCapture = this; }
Log::Capture::~Capture() { activeCapture = previous_; }

std::vector<std::string> Log::Capture::errors() const {
  std::vector<std::string> out;
  for (const auto& l : lines_)
    if (l.level == Level::Error) out.push_back(l.text);
  return out;
}

std::vector<std::string> Log::Capture::infos() const {
  std::vector<std::string> out;
  for (const auto& l : lines_)
    if (l.level == Level::Info) out.push_back(l.text);
  return out;
}

bool Log::Capture::contains(std::string_view fragment) const {
  for (const auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace engine
