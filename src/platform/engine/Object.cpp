/*
 * Gives each engine object its instance id and the life record its Refs share, and forwards
 * destruction requests to the current engine. Without a current engine those requests do nothing
 * and the component list comes back empty.
 */
#include "platform/engine/Object.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace platform {

namespace detail_Object {
int g_nextInstanceId = 1;

}  // namespace detail_Object

Object::Object() : life_(std::make_shared<detail::ObjectLife>(detail::ObjectLife{this})) {
  instanceId_ = detail_Object::g_nextInstanceId++;
}

Object::~Object() {
  // Refs can keep the record longer than the object lives; clearing the pointer makes their Get()
  // return null instead of a dangling address.
  if (life_) life_->object = nullptr;
}

void Object::Destroy(Object* obj) {
  if (!obj) return;
  if (Engine* e = Engine::CurrentOrNull()) e->Destroy(obj);
}

void Object::DestroyImmediate(Object* obj) {
  if (!obj) return;
  if (Engine* e = Engine::CurrentOrNull()) e->DestroyImmediate(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
  if (!obj) return;
  if (Engine* e = Engine::CurrentOrNull()) e->DontDestroyOnLoad(obj);
}

namespace detail {

std::string TypeName(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : type.name();
  // The demangler allocates its result with malloc, so it is freed here, after the copy into
  // `out`; freeing null does nothing.
  std::free(name);
  return out;
}

void ThrowMissingReference(const std::type_info& type) {
  throw MissingReferenceError("The object of type '" + TypeName(type) +
                              "' has been destroyed but you are still trying to access it.");
}

std::vector<Component*> AllComponents(bool includeInactive) {
  Engine* e = Engine::CurrentOrNull();
  return e ? e->AllComponents(includeInactive) : std::vector<Component*>{};
}

}  // namespace detail

}  // namespace platform
