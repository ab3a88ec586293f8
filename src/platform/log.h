#pragma once
// The game's log: plain text lines at two levels. Tests capture lines to assert on exact texts.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
 public:
  enum class Level { Info, Error };
  struct Line {
    Level level;
    std::string text;
  };

  static void info(std::string_view text);
  static void error(std::string_view text);

  // While a Capture lives, lines go to it (the newest capture wins) instead of the console.
  class Capture {
   public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    std::vector<std::string> errors() const;
    std::vector<std::string> infos() const;
    bool contains(std::string_view fragment) const;

   private:
    friend class Log;
    std::vector<Line> lines_;
    Capture* previous_;
  };

 private:
  static void write(Level level, std::string_view text);
};

}  // namespace engine
