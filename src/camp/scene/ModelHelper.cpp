/*
 * Turns resource strings into display objects through the installed factory, either held by the
 * caller until Destroy or timed as one-shot effects. Both paths ask Factory() first, then parse
 * the resource, and give up quietly when either yields nothing. One-shots are found again by their
 * resource string, which is how a replay is held back and how StopOneShot reaches them.
 */
#include "camp/scene/ModelHelper.h"

#include "camp/scene/SLBHelper.h"
#include "core/Log.h"
#include "platform/engine/SortingLayer.h"
#include "platform/engine/Time.h"
#include "view/model/ModelObjectManager.h"
#include "view/model/ModelRes.h"

namespace camp {

view::IModelObjectFactory* ModelHelper::SetFactory() {
  s_factory = view::ModelObjectManager::GetInstance();
  return s_factory;
}

view::IModelObjectFactory* ModelHelper::Factory() {
  // The stored pointer is only compared here, so one left behind by a destroyed manager is not
  // dereferenced.
  return s_factory != nullptr && s_factory == view::ModelObjectManager::GetInstance() ? s_factory : nullptr;
}

std::shared_ptr<view::IModelObject> ModelHelper::Create(std::string_view rawRes, view::InitFlag flag) {
  view::IModelObjectFactory* factory = Factory();
  if (!factory || rawRes.empty()) return nullptr;
  view::ModelResPtr res = view::ModelResHelper::ParseRes(rawRes, 1);
  if (!res) return nullptr;
  // Tests the squared length, so a pivot shorter than 0.00001 counts as none.
  const bool pivoted = res->pivot && res->pivot->SqrMagnitude() >= 1e-10f;
  if (pivoted) {
    // The root has to be asked for before creation, while the pivot itself can only be set on the
    // finished body.
    flag = static_cast<view::InitFlag>(static_cast<std::int32_t>(flag) | static_cast<std::int32_t>(view::InitFlag::CreateRoot));
  }
  std::shared_ptr<view::IModelObject> obj = factory->Create(res, flag);
  if (!obj) return nullptr;
  if (pivoted) {
    if (auto* body = dynamic_cast<view::ISpriteBody*>(obj->Body())) body->SetPivot(*res->pivot);
  }
  obj->SetDynamicSortOrderEnable(false);
  return obj;
}

void ModelHelper::Destroy(const std::shared_ptr<view::IModelObject>& obj) {
  view::IModelObjectFactory* factory = Factory();
  if (!obj || !factory) return;
  factory->Destroy(obj, false);
}

void ModelHelper::SetLayer(view::IModelObject* obj, const std::string& layerName) {
  if (obj) obj->SetCustomLayerID(platform::SortingLayer::NameToID(layerName));
}

void ModelHelper::PlayOneShot(const std::string& res, platform::Vector3 pos, float duranTime, const std::string& action,
                              bool loop, float replayPct) {
  view::IModelObjectFactory* factory = Factory();
  if (!factory || res.empty()) return;
  view::ModelResPtr modelRes = view::ModelResHelper::ParseRes(res, 0);
  if (!modelRes) return;
  // One of the two durations must be positive, or the effect would have no end.
  if (duranTime <= 0.0f && modelRes->duraTime <= 0.0f) {
    core::Log::Error("[SLBHelper] PlayOneShot " + res + " 必须有#time字段");
    return;
  }
  if (replayPct > 0.0f && modelRes->duraTime > 0.0f) {
    if (std::shared_ptr<view::IModelObject> running = factory->GetOneShotObjectByRes(res)) {
      // The start is EndTime minus the duration. With a duration of 2, an end at 12 and now at
      // 10.5, played is 0.25, so a replayPct of 0.5 leaves the running effect alone.
      const float played = (platform::Time::CurrentTime() - running->EndTime() + modelRes->duraTime) / modelRes->duraTime;
      if (replayPct >= played) return;
    }
  }
  std::shared_ptr<view::IModelObject> obj = factory->Create(modelRes, view::InitFlag::None);
  if (!obj) return;
  obj->SetPosition(SLBHelper::GetViewPos(pos));
  // Without a duration from the caller, the resource's own time applies, which the check above has
  // ensured.
  if (duranTime > 0.0f) factory->SetAsOneShot(obj, duranTime);
  if (!action.empty()) {
    if (auto* body = dynamic_cast<view::ISpriteBody*>(obj->Body())) body->Play(action, view::AniMode::Force, loop);
  }
}

void ModelHelper::StopOneShot(const std::string& res) {
  view::IModelObjectFactory* factory = Factory();
  if (!factory) return;
  if (std::shared_ptr<view::IModelObject> obj = factory->GetOneShotObjectByRes(res)) factory->Destroy(obj, false);
}

}  // namespace camp
