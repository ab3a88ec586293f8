#pragma once
// Where the parts of a card face lie, in pixels of the 300x420 face: the frames are drawn round these
// places and the template "SkillCard" puts the picture, the texts and the marks on them.
#include "paint_kit.h"

namespace artgen::cardface {

constexpr int kWidth = 300, kHeight = 420;
constexpr double kCorner = 16;  // the face's rounded corners

struct Box {
  double x, y, w, h;
};
constexpr Box kNameBanner{20, 16, 260, 50};
constexpr Box kPicture{38, 72, 224, 168};  // the card picture (240x180 drawn smaller)
constexpr Box kTextPanel{18, 260, 264, 142};
constexpr Pt kKindMark{150, 250};  // centre of the kind's plaque, between picture and text
constexpr Pt kGem{150, 410};       // centre of the quality gem on the bottom edge

// The palette of the look guide.
constexpr Rgb kInk{0.114, 0.165, 0.149};
constexpr Rgb kPaper{0.937, 0.910, 0.847};
constexpr Rgb kJade{0.184, 0.478, 0.373};
constexpr Rgb kCinnabar{0.722, 0.196, 0.165};
constexpr Rgb kGold{0.788, 0.635, 0.290};
constexpr Rgb kViolet{0.420, 0.290, 0.541};
constexpr Rgb kSlate{0.357, 0.404, 0.439};

// The face's outline, inset by `inset` pixels.
void faceOutline(cairo_t* cr, double inset);

}  // namespace artgen::cardface
