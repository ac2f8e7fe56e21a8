#include "platform/engine/GameObject.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LayerMask.h"

namespace platform {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  return Engine::Current().CreateGameObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) { return Engine::Current().Find(name); }

Scene GameObject::GetScene() const { return Scene(sceneHandle_); }

void GameObject::SetActive(bool active) { engine_->SetActive(*this, active); }

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer >= LayerMask::LayerCount) {
    Debug::LogError("A game object can only be in one layer. The layer needs to be in the range [0...31]");
    return;
  }
  layer_ = layer;
}

void GameObject::Attach(std::unique_ptr<Component> component) { engine_->Attach(*this, std::move(component)); }

std::vector<Component*> GameObject::GetAllComponents() const {
  std::vector<Component*> out;
  out.reserve(components_.size());
  for (const auto& c : components_) out.push_back(c.get());
  return out;
}

}  // namespace platform
