#pragma once
// One page of a random event or one line of a story scene, with up to three options.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/i_byte_vo.h"
#include "data/records/record_kinds.h"

// DialogueBaseVo::type: a page of a random event, or a line of a story scene.
#define CLOUDPEAK_DIALOGUE_TYPES(X) X(EVENT_PAGE, 0) X(STORY_LINE, 1)
CLOUDPEAK_RECORD_KINDS(DialogueType, CLOUDPEAK_DIALOGUE_TYPES)
#undef CLOUDPEAK_DIALOGUE_TYPES

struct DialogueBaseVo : IByteVo {
  std::int32_t ID = 0;
  std::int32_t type = 0;    // DialogueType
  std::string name;         // language key of the page title
  std::string picture;      // event picture or scene background
  std::string sceneEffect;  // effect template over a story scene; empty = none
  std::string soundBgm;
  std::string leftPicture;                                // left speaker's view; "currentRole" = the run's role
  std::string leftName;                                   // language key
  std::optional<std::vector<std::int32_t>> leftPosition;  // [scale, x, y]
  std::string rigntPicture;
  std::string rigntName;
  std::optional<std::vector<std::int32_t>> rigntPosition;
  std::int32_t dialogueType = 0;  // story speaker: 0 narration, 1 left, 2 right, 3 talk box with the left view
  std::string dialogue;           // language key of the text
  std::string soundVoice;
  // Option texts are language keys (empty = no option); their outcomes are triples
  // (next dialogue ID, event effect ID, weight). The fourth option is never offered.
  std::string option1;
  std::optional<std::vector<std::int32_t>> effect1;
  std::string option2;
  std::optional<std::vector<std::int32_t>> effect2;
  std::string option3;
  std::optional<std::vector<std::int32_t>> effect3;
  std::string option4;
  std::optional<std::vector<std::int32_t>> effect4;

  // The columns in the order the table file stores them: v(column name, field) for each.
  template <class Visitor>
  void columns(Visitor& v) {
    v("ID", ID);
    v("type", type);
    v("name", name);
    v("picture", picture);
    v("sceneEffect", sceneEffect);
    v("soundBgm", soundBgm);
    v("leftPicture", leftPicture);
    v("leftName", leftName);
    v("leftPosition", leftPosition);
    v("rigntPicture", rigntPicture);
    v("rigntName", rigntName);
    v("rigntPosition", rigntPosition);
    v("dialogueType", dialogueType);
    v("dialogue", dialogue);
    v("soundVoice", soundVoice);
    v("option1", option1);
    v("effect1", effect1);
    v("option2", option2);
    v("effect2", effect2);
    v("option3", option3);
    v("effect3", effect3);
    v("option4", option4);
    v("effect4", effect4);
  }

  void fromData(ByteArray& bytes) override;
};
