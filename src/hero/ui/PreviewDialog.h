// NewHeroDialog announces a hero obtained as a hero card item: its model, name, race, the card's
// stars and its career, with an extra effect for rare heroes; OK runs the caller's finish action.
//
// The hero preview: a hero as configured (its handbook page) with its cute model, name, race,
// maximum stars and power, its stats and skills at the maximum, and its handbook reward, which
// the player claims here once after obtaining the hero. Arrows browse a list the caller gives;
// the skin button opens the skin screen for the hero in browse mode.
//
//   OpenDialogAs<hero::IHeroPreviewDialog>("PreviewDialog", [&](auto& d) { d.Assign(heroId, heroes); });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace item {
class UnitItem;
}
namespace widget {
class ButtonWithRedDot;
}

namespace hero {

class HeroSkinLoader;
class HeroStats;
class UnitStarQuality;

class PreviewDialog : public ui::UIDialog, public IHeroPreviewDialog {
 public:
  // The handbook reward: state page 1 when it can be claimed; the reward item.
  class RewardItem : public ui::UIObjectWrap<platform::GComponent> {
   public:
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "PreviewDialog.RewardItem"; }
    platform::Controller* state = nullptr;
    item::UnitItem* item = nullptr;
  };

  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PreviewDialog"; }
  void InitComponent() override;
  void OnUpdate() override;
  void OnClose() override;
  void OnClickMask() override { Close(); }

  void Assign(std::int32_t heroID, const std::vector<HeroWrapInfo>& list) override;
  void Refresh();
  void OnClickRewardItem();
  void OnLeftClick();
  void OnRightClick();
  void OnClickSkin();

  std::int32_t _heroID = 0;
  std::optional<std::vector<HeroWrapInfo>> _heroList;
  std::int32_t _selectIndex = -1;
  HeroWrapInfo _heroWrapInfo;
  std::shared_ptr<HeroSkinLoader> _loader;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _infoBtn = nullptr;
  platform::GButton* _leftBtn = nullptr;
  platform::GButton* _rightBtn = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _skinBtn;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _fight = nullptr;
  UnitStarQuality* _stars = nullptr;
  platform::GLoader* _raceIcon = nullptr;
  platform::GComponent* _rank = nullptr;
  platform::Controller* _seat = nullptr;
  HeroStats* _stats = nullptr;
  std::shared_ptr<RewardItem> _reward;
  platform::GComponent* _widget = nullptr;

 private:
  void Step(int delta);
};

class NewHeroDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "NewHeroDialog"; }
  void InitComponent() override;

  void Assign(std::int32_t heroItemID, std::function<void()> onFinish);
  void Refresh();
  // Runs the finish action once, then closes.
  void DoClose();

  std::int32_t _heroItemID = 0;
  std::function<void()> OnFinish;
  int rankVfxPlays = 0;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _career = nullptr;
  platform::GTextField* _raceName = nullptr;
  UnitStarQuality* _stars = nullptr;
  platform::GLoader* _raceIcon = nullptr;
  platform::GComponent* _rank = nullptr;
  platform::GComponent* _raceComp = nullptr;
  platform::Controller* _racetype = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GLoader3D* _modelLoader = nullptr;
  platform::GLoader3D* _rankvfx = nullptr;
  platform::GLoader3D* _drawvfx = nullptr;
  platform::GComponent* _widget = nullptr;

 private:
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace hero
