/*
 * Turns a node's param text into pieces and numbers. paramIntArrayDic builds on the other two
 * functions: it splits into groups, then into numbers, and keeps the groups in written order.
 */
#include "ai/fork_ai_node_vo.h"

#include <charconv>
#include <stdexcept>

namespace forkAI {

std::vector<std::string> splitParam(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  // Runs one step past the end to close the last piece. Empty pieces are kept, so indexes don't
  // shift and an empty text gives one empty piece.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || separators.find(text[i]) != std::string_view::npos) {
      pieces.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return pieces;
}

std::optional<std::int32_t> readParamInt(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  // from_chars takes no leading plus sign.
  if (text.front() == '+') text.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be used up: "12a" gives none, as does a number too large for 32 bits.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

ParamIntGroups ForkAiNodeVo::paramIntArrayDic() const {
  std::string text = param;
  for (char& c : text)
    if (c == '%') c = ' ';
  ParamIntGroups groups;
  for (const std::string& group : splitParam(text, "|")) {
    std::vector<std::int32_t> numbers;
    for (const std::string& piece : splitParam(group, ",")) {
      const auto number = readParamInt(piece);
      if (!number) throw std::invalid_argument("group '" + group + "' holds '" + piece + "', which is no integer");
      numbers.push_back(*number);
    }
    // There is at least one number here, because splitParam returns at least one piece and a piece
    // that is no integer has already thrown.
    const std::int32_t key = numbers.front();
    for (const auto& [known, list] : groups)
      if (known == key) throw std::invalid_argument("group key " + std::to_string(key) + " is written twice");
    groups.emplace_back(key, std::vector<std::int32_t>(numbers.begin() + 1, numbers.end()));
  }
  return groups;
}

}  // namespace forkAI
