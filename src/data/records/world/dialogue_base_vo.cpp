#include "data/records/world/dialogue_base_vo.h"

#include "data/byte_array.h"

void DialogueBaseVo::fromData(ByteArray& bytes) {
  ID = bytes.readInt();
  type = bytes.readInt();
  name = bytes.readString();
  picture = bytes.readString();
  sceneEffect = bytes.readString();
  soundBgm = bytes.readString();
  leftPicture = bytes.readString();
  leftName = bytes.readString();
  leftPosition = bytes.readArray();
  rigntPicture = bytes.readString();
  rigntName = bytes.readString();
  rigntPosition = bytes.readArray();
  dialogueType = bytes.readInt();
  dialogue = bytes.readString();
  soundVoice = bytes.readString();
  option1 = bytes.readString();
  effect1 = bytes.readArray();
  option2 = bytes.readString();
  effect2 = bytes.readArray();
  option3 = bytes.readString();
  effect3 = bytes.readArray();
  option4 = bytes.readString();
  effect4 = bytes.readArray();
}
