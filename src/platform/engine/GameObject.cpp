/*
 * Routes creation, lookup, activation and attachment to the Engine, and builds copies of whole
 * subtrees. Instantiate creates an inactive root, places it under its parent, fills it recursively
 * through CopyFrom and only then gives it the original's active flag. While CopyFrom runs, a
 * process-wide pointer names the original, so that a component's Clone can ask for it.
 */
#include "platform/engine/GameObject.h"

#include <utility>

#include "platform/engine/CopiedOriginal.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LayerMask.h"

namespace platform {

GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  return Engine::Current().CreateGameObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) { return Engine::Current().Find(name); }

namespace detail_GameObject {
// Returned by reference so that Instantiate can swap the pointer and its Scope can put the old one
// back; null while no copy is being made.
const GameObject*& CopiedOriginal() {
  static const GameObject* original = nullptr;
  return original;
}
}  // namespace detail_GameObject

const GameObject* CopiedOriginal() { return detail_GameObject::CopiedOriginal(); }

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent) {
  Engine& engine = Engine::Current();
  GameObject* copy = engine.CreateGameObject(original.Name() + "(Clone)", nullptr);
  // Built inactive so that no component wakes before the whole copy exists.
  copy->SetActive(false);
  // The false keeps local values as they are, so the copy sits relative to the new parent as the
  // original does to its own.
  if (parent) engine.SetParent(copy->GetTransform(), &parent->GetTransform(), false);
  {
    // Restored however the copy ends (a copy made inside a component's Clone keeps the outer one).
    struct Scope {
      const GameObject* outer;
      ~Scope() { detail_GameObject::CopiedOriginal() = outer; }
    } scope{std::exchange(detail_GameObject::CopiedOriginal(), &original)};
    copy->CopyFrom(original);
  }
  // Must come last: activating earlier would wake components before their siblings and children
  // exist.
  copy->SetActive(original.ActiveSelf());
  return copy;
}

void GameObject::CopyFrom(const GameObject& from) {
  transform_.SetLocalPosition(from.transform_.LocalPosition());
  transform_.SetLocalRotation(from.transform_.LocalRotation());
  transform_.SetLocalScale(from.transform_.LocalScale());
  SetHideFlags(from.GetHideFlags());
  for (const auto& c : from.components_) {
    // A component whose Clone returns null is left out of the copy.
    if (auto clone = c->Clone()) engine_->Attach(*this, std::move(clone));
  }
  for (int i = 0; i < from.transform_.ChildCount(); ++i) {
    const GameObject& child = from.transform_.GetChild(i)->GetGameObject();
    // Children keep their plain names; only the root of the copy gets "(Clone)".
    GameObject* made = engine_->CreateGameObject(child.Name(), this);
    made->SetActive(child.ActiveSelf());
    made->CopyFrom(child);
  }
}

Scene GameObject::GetScene() const { return Scene(sceneHandle_); }

void GameObject::SetActive(bool active) { engine_->SetActive(*this, active); }

void GameObject::SetLayer(int layer) {
  // A refused layer leaves the current one unchanged.
  if (layer < 0 || layer >= LayerMask::LayerCount) {
    Debug::LogError("A game object can only be in one layer. The layer needs to be in the range [0...31]");
    return;
  }
  layer_ = layer;
}

void GameObject::Attach(std::unique_ptr<Component> component) { engine_->Attach(*this, std::move(component)); }

// The vector is the caller's own, but the pointers in it are borrowed: the object still owns its
// components.
std::vector<Component*> GameObject::GetAllComponents() const {
  std::vector<Component*> out;
  out.reserve(components_.size());
  for (const auto& c : components_) out.push_back(c.get());
  return out;
}

}  // namespace platform
