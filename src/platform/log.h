#pragma once
// The game's log: plain text lines at three levels. Debug lines trace what a part does (an AI graph's
// walk) and reach the console only when asked for; errors are for what went wrong. Tests capture lines
// to assert on exact texts.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
 public:
  enum class Level { Debug, Info, Error };
  struct Line {
    Level level;
    std::string text;
  };

  static void debug(std::string_view text);
  static void info(std::string_view text);
  static void error(std::string_view text);
  // Whether debug lines reach the console (off unless a run asks for them); captures get them always.
  static void showDebug(bool show);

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
    std::vector<std::string> debugs() const;
    bool contains(std::string_view fragment) const;

   private:
    friend class Log;
    std::vector<Line> lines_;
    Capture* previous_;
  };

 private:
  static void write(Level level, std::string_view text);
  static std::vector<std::string> textsAt(const std::vector<Line>& lines, Level level);
};

}  // namespace engine
