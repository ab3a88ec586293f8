/*
 * Reads an anchor by name: readTextAnchor() hands the field, the output and a table of the nine
 * spellings to FieldReader, so a new enumerator also needs an entry here before templates can name
 * it.
 */
#include "platform/ui/text_anchor.h"

#include "platform/scene/component_registry.h"

namespace engine {

void readTextAnchor(FieldReader& fields, std::string_view field, TextAnchor& out) {
  using A = TextAnchor;
  fields.readEnum(field, out,
                  {{"UpperLeft", A::UpperLeft},
                   {"UpperCenter", A::UpperCenter},
                   {"UpperRight", A::UpperRight},
                   {"MiddleLeft", A::MiddleLeft},
                   {"MiddleCenter", A::MiddleCenter},
                   {"MiddleRight", A::MiddleRight},
                   {"LowerLeft", A::LowerLeft},
                   {"LowerCenter", A::LowerCenter},
                   {"LowerRight", A::LowerRight}});
}

}  // namespace engine
