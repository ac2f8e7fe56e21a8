// The wearing panel of the gem screen: for the hero and slot the screen chose it lists the unworn
// gems best first, opens the put-on tip (or the exchange tip when the slot holds a gem, or the
// altar tip for a gem another hero wears) for a tapped gem, fills every empty slot with the best
// unworn gems or takes every gem off in one tap, and opens the inheritance screen. It only sends
// requests; the gem screen assigns it again when the gem node changes.
//
//   panel->Assign(heroWrapInfo, wearGemWrapInfo, 2);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gear/gems/GemWrapInfo.h"
#include "hero/data/HeroWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"

namespace gear {

class UnitGemStone;
class UnitGemStoneQuality;

// A row of the unworn-gem list: the gem, its name, grade badge and stage attribute.
class UnitGemListItem : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "UnitGemListItem"; }
  std::string BindClassName() const override { return "UnitGemListItem"; }
  void DescribeFields(ui::BindFieldList& f) override;

  void Assgin(const GemWrapInfo& gem);
  void SetSelectState(bool select);
  void SetRedDot(bool show);

  UnitGemStone* _item = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _desc = nullptr;
  UnitGemStoneQuality* _stage = nullptr;
  platform::Controller* _redDot = nullptr;
  platform::Controller* _state = nullptr;
  bool isSelect = false;
};

class UnitGemPutOn : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr std::int32_t kSlotCount = 4;

  void ConstructFromResource() override;
  const char* TypeName() const override { return "UnitGemPutOn"; }
  std::string BindClassName() const override { return "UnitGemPutOn"; }
  void DescribeFields(ui::BindFieldList& f) override;

  void Assign(const hero::HeroWrapInfo& heroInfo, const GemWrapInfo& wearWrapInfo, std::int32_t slotIndex);
  void OnGemClicked(std::size_t index);
  void OnOneKeyPutOn();
  void OnOneKeyPutOff();

  platform::GButton* _oneKeyPutOn = nullptr;
  platform::GButton* _oneKeyPutOff = nullptr;
  platform::GButton* _onExtend = nullptr;
  platform::GList* _gemList = nullptr;
  platform::Controller* _stateButton = nullptr;
  platform::Controller* _stateTips = nullptr;

  hero::HeroWrapInfo _heroWrapInfo;
  std::string heroUID;
  bool isAltar = false;
  bool isSeat = false;
  bool isMoreThanSeason2 = false;
  std::vector<GemWrapInfo> gemStoneInfos;
  GemWrapInfo wearGemWrapInfo;
  GemWrapInfo chooseGemWrapInfo;
  std::int32_t chooseSlotIndex = 0;

 private:
  void RefreshPanel();
  void RefreshButtonState();
};

}  // namespace gear
