/*
 * Looks for characters that the packs' font faces cannot draw, in the language table and in the
 * texts of the built templates. checkStreamingAssets wraps each face in a FaceCheck, passes the
 * wrappers first over the language table and then over the templates, and gathers the messages in
 * one list. A FaceCheck remembers what it has reported, so the order of the two passes decides
 * which text a message names.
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
#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"
#include "templatecheck/built_templates.h"

namespace glyphcheck {

namespace {

namespace fs = std::filesystem;

// Four digits is a minimum width, so 'A' gives U+0041 and a character past U+FFFF gets five or
// more. The longest result, eight digits with the prefix and the terminator, takes 11 of the 16
// bytes.
std::string hex(char32_t c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
  return buffer;
}

// Encodes one code point so that the message can show the character itself: U+4E2D falls in the
// three-byte branch and becomes E4 B8 AD.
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
      if (!reported_.insert(c).second) continue;
      problems.push_back(pack_ + " font '" + face_->name + "' lacks " + hex(c) + " '" + utf8(c) + "' used by " + what);
    }
  }

 private:
  std::string pack_;
  // Shared, so the face outlives the pack pointer it was taken from; battle.abd is held only by a
  // temporary while its faces are collected.
  std::shared_ptr<const engine::FontFace> face_;
  // Kept across calls to check, so a message names just the first text that needed the character.
  std::set<char32_t> reported_;
};

// The faces of a pack by name.
std::map<std::string, FaceCheck> facesOf(engine::Pack& pack) {
  std::map<std::string, FaceCheck> faces;
  for (const std::string& name : pack.names(engine::AssetKind::Font))
    faces.emplace(name, FaceCheck(pack.name() + ".abd", pack.font(name)));
  return faces;
}

// The path of `object` from the template's root, for the messages.
std::string pathOf(const engine::GameObject& object, const engine::GameObject& root) {
  // Compares addresses, since names may repeat. The object must be the root or lie below it, or
  // the climb never meets its end.
  if (&object == &root) return root.name;
  return pathOf(*object.parent(), root) + "/" + object.name;
}

void checkLanguageTable(const fs::path& dir, std::map<std::string, FaceCheck>& interfaceFaces,
                        std::map<std::string, FaceCheck>& englishFaces, std::vector<std::string>& problems) {
  const nlohmann::ordered_json dump = dumpTableFileAt((dir / "data.tbl").string());
  const char* columns[] = {"cnLanguage", "tcLanguage", "enLanguage"};
  for (const auto& record : dump.value("LanguageBaseVo", nlohmann::ordered_json::array())) {
    const std::string key = record.value("ID", std::string());
    for (const char* column : columns) {
      // A record without this column, or with something other than a list in it, is passed over.
      if (!record.contains(column) || !record[column].is_array()) continue;
      for (const auto& variant : record[column]) {
        const std::string text = variant.get<std::string>();
        const std::string what = "language key '" + key + "' (" + column + ")";
        // Any key may be shown in the body face or the title face.
        for (auto& [name, face] : interfaceFaces)
          if (name != "Arial") face.check(text, what, problems);
        // English text has to pass in the interface faces above and in these as well, so one
        // character can give a message for each face.
        if (std::string(column) == "enLanguage")
          for (auto& [name, face] : englishFaces) face.check(text, what, problems);
      }
    }
  }
}

// The texts of the trees the templates build, so that styles and includes count as the game sees them.
void checkTemplates(const fs::path& dir, std::map<std::string, std::map<std::string, FaceCheck>>& facesByPack,
                    std::vector<std::string>& problems) {
  templatecheck::forEachBuiltTemplate(
      dir.string(),
      [&](const templatecheck::BuiltTemplate& built) {
        auto pack = facesByPack.find(built.pack);
        if (pack == facesByPack.end()) return;
        for (const engine::Text* text : built.root.GetComponentsInChildren<engine::Text>(true)) {
          if (text->text.empty() || !text->font) continue;
          // Matched by name, so the glyphs are looked up in the face loaded here, not through the
          // text's own font pointer.
          auto face = pack->second.find(text->font->name);
          if (face == pack->second.end()) continue;  // a face of another pack, checked where it lives
          face->second.check(text->text,
                             "template '" + built.name + "', object '" + pathOf(text->gameObject(), built.root) + "'",
                             problems);
        }
      },
      problems);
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
    std::map<std::string, std::map<std::string, FaceCheck>> facesByPack;
    // Moved only after the language pass, which still needs the map. The reported characters
    // travel along, so the templates of uires.abd don't repeat them, while scenes.abd gets new
    // wrappers and may.
    facesByPack.emplace("uires.abd", std::move(interfaceFaces));
    facesByPack.emplace("battle.abd", facesOf(*engine::Pack::open((dir / "battle.abd").string())));
    // The scenes take their faces from the interface pack.
    facesByPack.emplace("scenes.abd", facesOf(*uires));
    checkTemplates(dir, facesByPack, problems);
  } catch (const std::exception& e) {
    // An exception skips the remaining checks, but the problems found before it are still
    // returned.
    problems.push_back(e.what());
  }
  return problems;
}

}  // namespace glyphcheck
