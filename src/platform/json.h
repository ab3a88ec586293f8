#pragma once
// JSON for saved models and graphs. Each model maps its public fields explicitly, for example with
//   NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MyModel, hp, money)
// so that fields missing from older saves keep their defaults. Errors name what was being read.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::json {

using Json = nlohmann::json;

template <class T>
std::string toText(const T& value) {
  return Json(value).dump();
}

// Parses `text` into a T; throws std::runtime_error "<what>: <reason>" on bad text or shape.
template <class T>
T fromText(std::string_view text, std::string_view what) {
  try {
    return Json::parse(text).get<T>();
  } catch (const Json::exception& e) {
    throw std::runtime_error(std::string(what) + ": " + e.what());
  }
}

// How a stored number with a fraction is taken: refused (the default), or cut toward zero where the
// stored form itself writes a whole number as a real.
enum class Fraction { refused, truncated };

// The one way a stored number becomes an int. Converting a JSON number that does not fit is undefined
// (a stored 1e10) or silently wrong (a stored 4294967297 wraps to 1), so only JSON integers within the
// range of std::int32_t are taken; anything else throws std::runtime_error "holds <value>, not a whole
// number" or "holds <value>, outside -2147483648..2147483647". The caller puts in front where it was
// stored: the key and the field.
template <class BasicJson>
std::int32_t storedInt(const BasicJson& value, Fraction fraction = Fraction::refused) {
  using Limits = std::numeric_limits<std::int32_t>;
  const auto outside = [&] {
    return std::runtime_error("holds " + value.dump() + ", outside " + std::to_string(Limits::min()) + ".." +
                              std::to_string(Limits::max()));
  };
  if (value.is_number_unsigned()) {
    if (value.template get<std::uint64_t>() > static_cast<std::uint64_t>(Limits::max())) throw outside();
    return static_cast<std::int32_t>(value.template get<std::uint64_t>());
  }
  if (value.is_number_integer()) {
    const auto whole = value.template get<std::int64_t>();
    if (whole < Limits::min() || whole > Limits::max()) throw outside();
    return static_cast<std::int32_t>(whole);
  }
  if (value.is_number_float() && fraction == Fraction::truncated) {
    const double real = std::trunc(value.template get<double>());
    // Compared as reals before the cast: the cast of a real beyond the range is itself undefined.
    if (!(real >= Limits::min() && real <= Limits::max())) throw outside();
    return static_cast<std::int32_t>(real);
  }
  throw std::runtime_error("holds " + value.dump() + ", not a whole number");
}

// A stored real that must lie in [0, 1] (a volume, a seed): a JSON number in that range, else
// std::runtime_error "holds <value>, not a number from 0 to 1"; the caller puts in front where it was
// stored. Reading a real beyond the range of float as a float is undefined, so it is checked first.
template <class BasicJson>
float storedUnitReal(const BasicJson& value) {
  const double real = value.is_number() ? value.template get<double>() : std::nan("");
  if (!(real >= 0 && real <= 1)) throw std::runtime_error("holds " + value.dump() + ", not a number from 0 to 1");
  return static_cast<float>(real);
}

// A stored map of whole-number IDs to counts: a JSON object whose member names are the decimal IDs.
// Throws std::runtime_error saying what is wrong ("is not an object of counts", "names the card
// "x", not a decimal ID", or what storedInt says of a count); the caller adds where it was stored.
inline std::map<std::int32_t, std::int32_t> idCountsFromJson(const Json& object) {
  if (!object.is_object()) throw std::runtime_error("is not an object of counts");
  std::map<std::int32_t, std::int32_t> counts;
  for (const auto& [name, count] : object.items()) {
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (name.empty() || error != std::errc() || end != name.data() + name.size())
      throw std::runtime_error("names the card \"" + name + "\", not a decimal ID");
    counts[id] = storedInt(count);
  }
  return counts;
}

}  // namespace engine::json
