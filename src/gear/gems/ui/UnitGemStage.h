// The stage-up panel of the gem screen: the player chooses gems to sacrifice and may add stage
// items; together they make the success chance (luck), shown as a coloured percentage and a
// bar, and the stage button sends the step (asking first when the chance is low). Seven rows
// compare the gem now and at its next stage. The server decides; its pushes make the gem
// screen assign the panel again.
//
//   panel->Assign(heroWrapInfo, wearGemWrapInfo, 1);
//   float luck = gear::UnitGemStage::StageLuck(itemValue1, 3, {30}, 100);   // 0.45
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gear/gems/GemWrapInfo.h"
#include "hero/data/HeroWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"

namespace widget {
class ButtonWithRedDot;
}

namespace gear {

class UnitGemAttrStats;
class UnitGemItem;

// One comparison row, page = row: 0 description, 1 stage attribute, 2 maximum level, 3 and 4
// level attributes, 5 and 6 the chosen hero's star bonus.
class UnitGemAttrStagCamp : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr int kRowCount = 7;

  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "UnitGemAttrStagCamp"; }
  std::string BindClassName() const override { return "UnitGemAttrStagCamp"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Assgin(const GemWrapInfo& gem, std::int32_t index);

  platform::GTextField* _propName = nullptr;
  platform::GTextField* _curProp = nullptr;
  platform::GTextField* _nextProp = nullptr;
  platform::Controller* _state = nullptr;
  UnitGemAttrStats* _attr1 = nullptr;
  UnitGemAttrStats* _attr2 = nullptr;
  GemWrapInfo nextGemWrapInfo;
};

class UnitGemStage : public platform::GComponent, public ui::IBindable {
 public:
  // What shows when the luck reaches no threshold of GemstoneLuckyRate.
  static constexpr const char* kLowLuckColor = "#e65656";

  void ConstructFromResource() override;
  const char* TypeName() const override { return "UnitGemStage"; }
  std::string BindClassName() const override { return "UnitGemStage"; }
  void DescribeFields(ui::BindFieldList& f) override;

  void Assign(const hero::HeroWrapInfo& heroInfo, const GemWrapInfo& wearWrapInfo, std::int32_t slotIndex);
  void OnAddMaterial();
  void OnMinusMaterial();
  void OnCandidateClicked(std::size_t index);
  void OnUpClicked();

  // The luck of `items` stage items worth `itemValue1` thousandths each and of sacrificed gems of
  // those LuckyPer against the raised gem's MaxLuckyPer, in single precision. A missing stage
  // item row (null) or a MaxLuckyPer of 0 adds no share of its own.
  static float StageLuck(const std::int32_t* itemValue1, std::int32_t items, const std::vector<std::int32_t>& luckyPers,
                         std::int32_t maxLuckyPer);
  // The colour of the highest threshold the luck reaches, over the shorter of the two lists.
  static std::string LuckColor(float luck, const std::vector<std::string>& colors, const std::vector<float>& rates);
  // The percentage shown: the luck capped at 1, times 100, halves to the even neighbour.
  static std::int32_t LuckPercent(float luck);

  platform::GList* _list2 = nullptr;
  platform::GList* _costList = nullptr;
  UnitGemItem* _chooseMaterial = nullptr;
  platform::GProgressBar* _stageBar = nullptr;
  platform::GTextField* _rateText = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _upBtn;
  platform::Controller* _stateTips = nullptr;

  std::int32_t chooseStageMaterialNum = 0;
  float luckyPer = 0;
  std::vector<int> recordItemSelectIndex;
  std::vector<GemWrapInfo> allStageInfos;
  std::vector<GemWrapInfo> eatGemStoneStageInfos;
  hero::HeroWrapInfo _heroWrapInfo;
  std::string heroUID;
  bool isAltar = false;
  bool isSeat = false;
  GemWrapInfo wearGemWrapInfo;
  std::int32_t chooseSlotIndex = 0;

 private:
  void RefreshStageInfo();
  void RefrshStageUpRate();
  void SelectCandidate(std::size_t index);
  void SendGradeUp();
  std::int64_t OwnedStageItems() const;
  bool Selected(int index) const;
};

void RegisterGemStageWidgets();

}  // namespace gear
