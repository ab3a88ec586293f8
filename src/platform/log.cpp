/*
 * Sends each log line to one place: the newest living capture if there is one, otherwise the
 * console. The active capture and the debug switch are shared by the whole program, and captures
 * form a chain in which each remembers the one it replaced.
 */
#include "platform/log.h"

#include <cstdio>

namespace engine {

namespace {
Log::Capture* activeCapture = nullptr;
bool debugShown = false;
}  // namespace

void Log::debug(std::string_view text) { write(Level::Debug, text); }
void Log::info(std::string_view text) { write(Level::Info, text); }
void Log::error(std::string_view text) { write(Level::Error, text); }

void Log::showDebug(bool show) { debugShown = show; }

void Log::write(Level level, std::string_view text) {
  // Tested before the debug switch, so a capture receives debug lines even while the console hides
  // them.
  if (activeCapture) {
    activeCapture->lines_.push_back({level, std::string(text)});
    return;
  }
  if (level == Level::Debug && !debugShown) return;
  std::FILE* out = level == Level::Error ? stderr : stdout;
  const char* prefix = level == Level::Error ? "error: " : level == Level::Debug ? "debug: " : "";
  // A string_view need not end in a null character, so its length is passed as the precision.
  std::fprintf(out, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
  std::fflush(out);
}

// Captures must end in the reverse order of their start, as nested scopes do, because each puts
// back the one it found.
Log::Capture::Capture() : previous_(activeCapture) { activeCapture = this; }
Log::Capture::~Capture() { activeCapture = previous_; }

std::vector<std::string> Log::textsAt(const std::vector<Line>& lines, Level level) {
  std::vector<std::string> out;
  for (const auto& l : lines)
    if (l.level == level) out.push_back(l.text);
  return out;
}

std::vector<std::string> Log::Capture::errors() const { return textsAt(lines_, Level::Error); }
std::vector<std::string> Log::Capture::infos() const { return textsAt(lines_, Level::Info); }
std::vector<std::string> Log::Capture::debugs() const { return textsAt(lines_, Level::Debug); }

bool Log::Capture::contains(std::string_view fragment) const {
  for (const auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace engine
