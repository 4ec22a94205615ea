/*
 * Forwards a component's lookups to its game object, which the default constructor takes from
 * GameObject::constructingOwner_.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"

namespace Platform {

Component::Component() : gameObject_(GameObject::constructingOwner_) {}

Transform* Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name; }

}  // namespace Platform
