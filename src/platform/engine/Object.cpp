/*
 * Gives each object the next instance id, from 1, and a liveness token.
 */
#include "platform/engine/Object.h"

namespace Platform {

namespace {
std::uint64_t nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++), alive_(std::make_shared<char>(0)) {}

Object::~Object() = default;

}  // namespace Platform
