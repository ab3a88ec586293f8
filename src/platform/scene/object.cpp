/*
 * Numbers scene objects from 1 upward; a copy takes a new number.
 */
#include "platform/scene/object.h"

namespace engine {

namespace {
std::uint64_t gLastId = 0;
}

Object::Object() : id_(++gLastId) {}
Object::Object(const Object&) : std::enable_shared_from_this<Object>(), id_(++gLastId) {}

}  // namespace engine
