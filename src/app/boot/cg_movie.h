#pragma once
// The chapter-title transition: shown when a run is entered before any node of its chapter, and
// when finishing a node moves the run to a chapter the tables have.
#include "frame/event_data.h"
#include "frame/ui/view_children.h"
#include "platform/scene/component.h"

class CgMovie : public engine::Cloneable<CgMovie> {
 public:
  static constexpr const char* kTemplate = "eff_guochang";
  static constexpr double kLifetime = 5;  // seconds the transition stays

  // Builds the transition for the current chapter; it removes itself after kLifetime. A template
  // that cannot be built is logged and shows nothing.
  static void playChapterTitle();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void onLogin(kestrel::basic::EventData& event);
  void onFinishLevelNode(kestrel::basic::EventData& event);
};

// The chapter titles the transition picks from, one child per chapter.
inline constexpr std::string_view kChapterTitlePaths[] = {"txtGroup"};
inline constexpr kestrel::ui::ViewChildren kChapterTitleChildren{"CgMovie", "uires.abd", CgMovie::kTemplate, "",
                                                                 kChapterTitlePaths};
