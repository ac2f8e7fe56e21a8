// An engine object: a name, a transform (parent, children, local position,
// rotation and scale), an active flag and a list of components. The engine owns
// it; keep a Ref<GameObject> to hold one across frames.
//
//   platform::GameObject* agent = platform::GameObject::Create("GameAgent");
//   platform::Object::DontDestroyOnLoad(agent);
//   auto* node = platform::GameObject::Create("HeroData", agent)->AddComponent<HeroData>();
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"

namespace platform {

class Engine;

class GameObject final : public Object {
 public:
  // An active object in the active scene (in the scene being loaded, while a
  // scene's setup runs); with a parent, a child of it at its local origin.
  static GameObject* Create(std::string name = "New Game Object", GameObject* parent = nullptr);
  // The first active object with this name; a name holding "/" is a path of
  // names from a root object ("Canvas/Top/Button", a leading "/" allowed).
  static GameObject* Find(std::string_view name);
  // A copy of `original` and its subtree: names (the copy's own gets "(Clone)"),
  // active flags, local transforms, hide flags, and the components that can copy
  // themselves (Component::Clone). Under `parent` at the original's local values,
  // else a root of the active scene. The copy wakes as a new object does.
  static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);

  ~GameObject() override;

  const std::string& Name() const override { return name_; }
  void SetName(std::string name) override { name_ = std::move(name); }
  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  Scene GetScene() const;

  bool ActiveSelf() const { return activeSelf_; }
  // Active itself and every ancestor active.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Deactivating calls OnDisable on the enabled components of the object and its
  // children at once; activating calls Awake (first time) and OnEnable.
  void SetActive(bool active);

  // The object's layer (0 to 31, LayerMask.h); a value outside is refused with a logged error.
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  // Adds a component; on an active object its Awake and OnEnable run before this returns.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from platform::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  // On this object or its descendants, depth first; inactive objects only with includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitComponents(includeInactive, [&found](Component* c) {
      found = dynamic_cast<T*>(c);
      return found != nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitComponents(includeInactive, [&out](Component* c) {
      if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
      return false;
    });
    return out;
  }
  std::vector<Component*> GetAllComponents() const;

 private:
  friend class Component;
  friend class Engine;
  friend class Transform;

  GameObject(Engine& engine, std::string name);
  // Copies the subtree below `from` (inactive at first) into this object.
  void CopyFrom(const GameObject& from);
  void Attach(std::unique_ptr<Component> component);
  // Calls visit for each component of this subtree, depth first, until it returns true.
  template <class F>
  bool VisitComponents(bool includeInactive, F&& visit) const {
    if (!includeInactive && !activeInHierarchy_) return false;
    for (const auto& c : components_) {
      if (visit(c.get())) return true;
    }
    for (int i = 0; i < transform_.ChildCount(); ++i) {
      if (transform_.GetChild(i)->GetGameObject().VisitComponents(includeInactive, visit)) return true;
    }
    return false;
  }

  Engine* engine_;
  std::string name_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  int sceneHandle_ = 0;
  int layer_ = 0;
  std::size_t registryIndex_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

namespace detail {
// Components of game objects in loaded scenes, in creation order.
std::vector<Component*> AllComponents(bool includeInactive);
}  // namespace detail

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
  for (Component* c : detail::AllComponents(includeInactive)) {
    if (auto* t = dynamic_cast<T*>(c)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  for (Component* c : detail::AllComponents(includeInactive)) {
    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  }
  return out;
}

}  // namespace platform
