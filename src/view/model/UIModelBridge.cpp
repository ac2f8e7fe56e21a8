/*
 * Wraps the scene's display objects so that UI code can create, place and destroy them without
 * knowing their types. A request goes from the installed function to the factory, which parses the
 * raw resource, lets the current manager create the object and returns it in a wrapper. The
 * wrapper forwards its calls to the inner object and shares ownership of it; destroying unwraps it
 * again and hands it back to the manager.
 */
#include "view/model/UIModelBridge.h"

#include <utility>

#include "core/Log.h"
#include "view/model/ModelObjectManager.h"
#include "view/model/ModelRes.h"
#include "view/model/SkinHelper.h"

namespace view {

namespace detail_UIModelBridge {

class UiModelObject final : public ui::IUIModelObject {
 public:
  explicit UiModelObject(std::shared_ptr<IModelObject> inner) : inner_(std::move(inner)) {}
  platform::Vector3 Position() const override { return inner_->Position(); }
  void SetPosition(platform::Vector3 position) override { inner_->SetPosition(position); }
  void SetCustomLayerID(std::int32_t id) override { inner_->SetCustomLayerID(id); }
  bool SetBodyPivot(platform::Vector3 pivot) override {
    // Only sprite bodies have a pivot. For other bodies, or when there is no body, the answer is
    // false and nothing changes.
    auto* body = dynamic_cast<ISpriteBody*>(inner_->Body());
    if (!body) return false;
    body->SetPivot(pivot);
    return true;
  }
  void SetLoadedCallBack(std::function<void(platform::GameObject*)> callback) override {
    inner_->SetLoadedCallBack(std::move(callback));
  }
  ui::UIModelLoadStatus LoadedStatus() const override {
    // Converted by number, so both status enums must keep the same values in the same order; the
    // flag in Create relies on this too.
    return static_cast<ui::UIModelLoadStatus>(static_cast<std::int32_t>(inner_->LoadedStatus()));
  }
  const std::shared_ptr<IModelObject>& Inner() const { return inner_; }

 private:
  std::shared_ptr<IModelObject> inner_;
};

class UiModelFactory final : public ui::IUIModelFactory {
 public:
  std::shared_ptr<ui::IUIModelObject> Create(const ui::ModelRes& res, ui::UIModelFlag flag) override {
    IModelObjectFactory* manager = ModelObjectManager::GetInstance();
    if (!manager) return nullptr;
    // The UI's record came from this parser already skinned: no channel again.
    ModelResPtr parsed = ModelResHelper::ParseRes(res.rawRes, SkinHelper::InvalidChanelID);
    if (parsed->IsDefault()) {
      core::Log::Error("[UIModelBridge] unreadable model resource " + res.rawRes);
      return nullptr;
    }
    // The UI may ask for another scale than the text holds, such as 3 where "*2" gives 2. The
    // change goes into a clone, so the parsed record stays as it was.
    if (parsed->scale != res.scale) {
      std::shared_ptr<ModelRes> scaled = parsed->Clone();
      scaled->scale = res.scale;
      parsed = std::move(scaled);
    }
    std::shared_ptr<IModelObject> obj = manager->Create(parsed, static_cast<InitFlag>(static_cast<std::int32_t>(flag)));
    if (!obj) return nullptr;
    return std::make_shared<UiModelObject>(std::move(obj));
  }
  void Destroy(const std::shared_ptr<ui::IUIModelObject>& obj, bool tryClear) override {
    IModelObjectFactory* manager = ModelObjectManager::GetInstance();
    auto* wrapped = dynamic_cast<UiModelObject*>(obj.get());
    // An object made by some other factory fails the cast and is left alone, as is everything once
    // the manager is gone.
    if (!manager || !wrapped) return;
    manager->Destroy(wrapped->Inner(), tryClear);
  }
};

UiModelFactory& Factory() {
  static UiModelFactory factory;
  return factory;
}

}  // namespace detail_UIModelBridge

void UIModelBridge::Install() {
  ui::UIModelSource::SetFactory(
      []() -> ui::IUIModelFactory* { return ModelObjectManager::GetInstance() ? &detail_UIModelBridge::Factory() : nullptr; });
}

std::shared_ptr<IModelObject> UIModelBridge::Inner(const ui::IUIModelObject* obj) {
  auto* wrapped = dynamic_cast<const detail_UIModelBridge::UiModelObject*>(obj);
  return wrapped ? wrapped->Inner() : nullptr;
}

}  // namespace view
