/*
 * Collects the characters that packed fonts cannot draw, checking language table strings and
 * template texts against the faces that would show them. checkStreamingAssets opens the packs,
 * turns each font into a FaceCheck, and passes those maps to checkLanguageTable and
 * checkTemplates, which append to one problems list. A FaceCheck remembers what it has reported,
 * so the maps go by reference and the order of the checks decides which text a message names. An
 * exception ends the run, but the problems found before it are kept.
 */
#include "glyph_check.h"

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "data/table_compiler_dump.h"
#include "platform/pack/pack.h"
#include "platform/render/font_cache.h"
#include "platform/ui/text_layout.h"

namespace glyphcheck {

namespace {

namespace fs = std::filesystem;

// Pads to at least four digits, so 'A' gives U+0041, and larger code points grow to five or six.
// The buffer has room for any 32-bit value: two characters, eight digits and the terminator.
std::string hex(char32_t c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
  return buffer;
}

// Picks the byte count from the size of the code point and puts six bits in each trailing byte.
// U+4E91 is below 0x10000 and takes three: 0xE0 | 4 = E4, 0x80 | 0x3A = BA, 0x80 | 0x11 = 91.
std::string utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// One face of one pack, reporting each missing character once.
class FaceCheck {
 public:
  FaceCheck(std::string pack, std::shared_ptr<const engine::FontFace> face)
      : pack_(std::move(pack)), face_(std::move(face)) {}

  void check(std::string_view text, const std::string& what, std::vector<std::string>& problems) {
    for (char32_t c : engine::missingGlyphs(*face_, text)) {
      // insert fails for a character already in the set, so a message names only the first text
      // that used it.
      if (!reported_.insert(c).second) continue;
      problems.push_back(pack_ + " font '" + face_->name + "' lacks " + hex(c) + " '" + utf8(c) + "' used by " + what);
    }
  }

 private:
  std::string pack_;
  std::shared_ptr<const engine::FontFace> face_;
  std::set<char32_t> reported_;
};

// The faces of a pack by name.
std::map<std::string, FaceCheck> facesOf(engine::Pack& pack) {
  std::map<std::string, FaceCheck> faces;
  for (const std::string& name : pack.names(engine::AssetKind::Font))
    faces.emplace(name, FaceCheck(pack.name() + ".abd", pack.font(name)));
  return faces;
}

// Every Text of a template with a literal text, as (font, text, object path).
void templateTexts(const nlohmann::json& object, const std::string& path,
                   std::vector<std::tuple<std::string, std::string, std::string>>& out) {
  // The root gets no leading slash, so a title under panel under root reads root/panel/title; an
  // object without a name appears as ?.
  const std::string here =
      path.empty() ? object.value("name", std::string("?")) : path + "/" + object.value("name", std::string("?"));
  for (const auto& component : object.value("components", nlohmann::json::array()))
    if (component.value("type", "") == "Text" && !component.value("text", std::string()).empty())
      out.emplace_back(component.value("font", std::string()), component.value("text", std::string()), here);
  for (const auto& child : object.value("children", nlohmann::json::array())) templateTexts(child, here, out);
}

void checkLanguageTable(const fs::path& dir, std::map<std::string, FaceCheck>& interfaceFaces,
                        std::map<std::string, FaceCheck>& englishFaces, std::vector<std::string>& problems) {
  const nlohmann::ordered_json dump = dumpTableFileAt((dir / "data.tbl").string());
  const char* columns[] = {"cnLanguage", "tcLanguage", "enLanguage"};
  for (const auto& record : dump.value("LanguageBaseVo", nlohmann::ordered_json::array())) {
    const std::string key = record.value("ID", std::string());
    for (const char* column : columns) {
      // The contains test must come first: operator[] on a const record requires the key to exist.
      if (!record.contains(column) || !record[column].is_array()) continue;
      for (const auto& variant : record[column]) {
        const std::string text = variant.get<std::string>();
        const std::string what = "language key '" + key + "' (" + column + ")";
        // Any key may be shown in the body face or the title face.
        for (auto& [name, face] : interfaceFaces)
          if (name != "Arial") face.check(text, what, problems);
        // Compared as std::string, since == on the char pointers would compare addresses. The
        // English pack's faces are asked only for the English column, while the interface faces
        // above get all three.
        if (std::string(column) == "enLanguage")
          for (auto& [name, face] : englishFaces) face.check(text, what, problems);
      }
    }
  }
}

void checkTemplates(engine::Pack& pack, std::map<std::string, FaceCheck>& faces, std::vector<std::string>& problems) {
  for (const std::string& name : pack.names(engine::AssetKind::Template)) {
    std::vector<std::tuple<std::string, std::string, std::string>> texts;
    templateTexts(*pack.templateJson(name), "", texts);
    for (const auto& [font, text, path] : texts) {
      auto face = faces.find(font);
      if (face == faces.end()) continue;  // the template loader reports unknown faces
      face->second.check(text, "template '" + name + "', object '" + path + "'", problems);
    }
  }
}

}  // namespace

std::vector<std::string> checkStreamingAssets(const std::string& dirName) {
  const fs::path dir(dirName);
  std::vector<std::string> problems;
  try {
    auto uires = engine::Pack::open((dir / "uires.abd").string());
    auto english = engine::Pack::open((dir / "res_en.abd").string());
    std::map<std::string, FaceCheck> interfaceFaces = facesOf(*uires);
    std::map<std::string, FaceCheck> englishFaces = facesOf(*english);
    checkLanguageTable(dir, interfaceFaces, englishFaces, problems);
    checkTemplates(*uires, interfaceFaces, problems);
    // Each of these packs is checked against its own fonts with fresh sets, so a character already
    // reported for uires.abd can be reported here again.
    for (const char* other : {"scenes.abd", "battle.abd"}) {
      auto pack = engine::Pack::open((dir / other).string());
      std::map<std::string, FaceCheck> faces = facesOf(*pack);
      checkTemplates(*pack, faces, problems);
    }
  } catch (const std::exception& e) {
    problems.push_back(e.what());
  }
  return problems;
}

}  // namespace glyphcheck
