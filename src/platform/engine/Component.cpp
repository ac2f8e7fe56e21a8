/*
 * Passes calls on to the owning game object, so they need an attached component: gameObject_ is
 * null before that.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"

namespace platform {

Component::~Component() = default;

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }

const std::string& Component::Name() const { return gameObject_->Name(); }

void Component::SetName(std::string name) { gameObject_->SetName(std::move(name)); }

// Goes through the engine because a change can also bring OnEnable or OnDisable.
void Component::SetEnabled(bool enabled) { gameObject_->engine_->SetEnabled(*this, enabled); }

}  // namespace platform
