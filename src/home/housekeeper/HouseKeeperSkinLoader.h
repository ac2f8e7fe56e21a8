// A housekeeper skin in a loader: the skin's host component (its SkinPrefab or the common one)
// with a mature and a cute 3D loader and the "skinType" controller that shows one; the cute
// skeleton is loaded from HousekeeperSkin.QModel. The interactive loader (the full-screen
// preview) reacts to taps: the cute model attacks, the mature one plays a random voice of the
// skin, its click animation and a one-second effect where the tap was.
//
//   auto loader = ui::UIObjectWrap<platform::GLoader>::Create<home::HouseKeeperSkinLoader>(control);
//   loader->Assign(skinId, hero::SkinStyle::Auto);
//   loader->Clear();   // when the screen closes
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "hero/data/SkinHelper.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
struct EventContext;
}  // namespace platform

namespace home {

class HouseKeeperSkinLoader : public ui::UIObjectWrap<platform::GLoader> {
 public:
  std::string BindClassName() const override { return "HouseKeeperSkinLoader"; }
  void DescribeFields(ui::BindFieldList& f) override;

  void Assign(std::int32_t skinId, hero::SkinStyle style);
  void Assign(std::int32_t skinId, int style) { Assign(skinId, static_cast<hero::SkinStyle>(style)); }
  void Clear();
  // Run after the host's fields are bound again.
  virtual void OnBindFields() {}

  hero::SkinStyle SkinStyle() const { return _skinStyle; }
  std::int32_t SkinId() const { return _skinId; }

  platform::GLoader3D* _AdultModel = nullptr;
  platform::GLoader3D* _modelQ = nullptr;
  platform::Controller* _skinType = nullptr;

 protected:
  hero::SkinStyle _skinStyle = hero::SkinStyle::Mature;
  std::int32_t _skinId = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class HouseKeeperSkinInterLoader : public HouseKeeperSkinLoader {
 public:
  std::string BindClassName() const override { return "HouseKeeperSkinInterLoader"; }
  void OnBindFields() override;
  void Dispose() override;

  // A tap outside the models (the preview's background).
  void OnInteract();
  void OnClickModelQ();
  void OnClickModel(platform::EventContext* e);
  void ShowClickEff(platform::EventContext* e);
  // Picks the voice among `count` (index in [0, count)); empty: the process's generator.
  static void SetRandom(std::function<std::size_t(std::size_t count)> random);

  std::string _clickEffect;
  std::deque<std::shared_ptr<platform::GLoader3D>> _effLoaders;
};

}  // namespace home
