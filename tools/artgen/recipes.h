#pragma once
#include <cairo.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace artgen {

// What one list entry asks of its recipe: "RECIPE/key=value/key=value:ASSET". A family of pictures
// (every card's picture, every monster) is one recipe drawn with other parameters.
struct Params {
  std::string asset;  // the sprite's name
  std::map<std::string, std::string> values;

  std::string text(const std::string& key, const std::string& fallback = {}) const;
  double number(const std::string& key, double fallback) const;
  // A number from the asset's name, so that pictures of one family differ without a seed each.
  unsigned seed() const;
};

struct Recipe {
  using Paint = std::function<void(cairo_t*, int w, int h, const Params&)>;
  using PlainPaint = void (*)(cairo_t*, int w, int h);

  Recipe(std::string name, int width, int height, int border, Paint paint);
  Recipe(std::string name, int width, int height, int border, PlainPaint paint);

  std::string name;
  int width, height;
  int border;  // nine-slice border in pixels on every side; 0: a plain picture
  Paint paint;
  std::string sidecar;  // the picture's sidecar as written, for a sheet of sprites; empty: from border
};

// One function per family file; recipes() joins them.
std::vector<Recipe> mapRecipes();         // the chapter map: node icon sheet, marks, paths, boss seal, landscape
std::vector<Recipe> interfaceRecipes();  // panels, buttons, title art
std::vector<Recipe> creatureRecipes();   // monsters, the roles, people met on the road
std::vector<Recipe> sceneryRecipes();    // battle and story backgrounds, event pictures
std::vector<Recipe> effectRecipes();     // sprites of skill, buff and scene effects, intent marks
std::vector<Recipe> iconRecipes();       // card pictures, buff icons
std::vector<Recipe> roleStatusRecipes();  // the role status views of a fight: HP bars, badges, markers
std::vector<Recipe> battlePanelRecipes();  // the fight screen's piles, energy orb and end-turn button
std::vector<Recipe> bannerRecipes();     // the fight's banners, dialog close button, personality marks
std::vector<Recipe> handRecipes();       // the hand's targeting arrow
std::vector<Recipe> keyCapRecipes();      // the key cap on the hand's cards
std::vector<Recipe> topBarRecipes();      // the run's top bar: band, personality hexagon, slots, signs
std::vector<Recipe> lootRecipes();        // the loot screen's entry frames and icons, the record item's plate
std::vector<Recipe> cardChoiceRecipes();  // the card pick's upgrade arrow
std::vector<Recipe> eventRecipes();       // the event page's and story scene's frames, plates and bubble
std::vector<Recipe> rewardScreenRecipes();  // the treasure and shop screens
std::vector<Recipe> menuRecipes();        // settings and pause panels, help scroll, slider and drop-down skins
std::vector<Recipe> restRecipes();        // the rest site's scene, fire and service marks
std::vector<Recipe> collectionRecipes();  // the collection book's pages, tabs, arrows and toggle
std::vector<Recipe> createroleRecipes();  // role creation's trait frames, marks, name field and frame
namespace cardface {
std::vector<Recipe> cardFrameRecipes();  // the card face's body, kind frames and quality gilding
std::vector<Recipe> cardMarkRecipes();   // its cost orb, select glows, unknown veil and dissolve
}  // namespace cardface

const std::vector<Recipe>& recipes();

// "RECIPE/k=v/k=v:ASSET" split into the recipe's name and its parameters; throws on a bad pair.
std::pair<std::string, Params> parseEntry(const std::string& entry);

}  // namespace artgen
