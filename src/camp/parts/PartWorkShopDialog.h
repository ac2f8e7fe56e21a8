// The part workshop: every three unworn parts of one row make one part of the row's next level.
// PartWorkShopDialog lists the results the spare parts allow and composes a chosen number of one;
// PartOneStepSynthesisDialog plans every compose up to a quality limit as ticked rows
// (SynthesisListItem) and sends the ticked ones in one request. Both rebuild from the part node
// on show and on every frame it changed; the results show once the server's push made them.
//
//   ui::UIHelper::OpenDialog<camp::PartWorkShopDialog>().Forget();
//   ui::UIHelper::OpenDialog<camp::PartOneStepSynthesisDialog>(std::int32_t{2}, false).Forget();
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "camp/parts/PartCells.h"
#include "net/messages/accessory.pb.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace platform {
class GComboBox;
class GSlider;
}  // namespace platform

namespace camp {

// Result row id to the unworn parts that make it, in the order the results were first met.
using PartComposePlan = std::vector<std::pair<std::int32_t, std::vector<pbproto::AccessoryInfo>>>;
// The plan of SlgBuildingHelper::GetOnKeyCanComposeMap(quality), as copies.
PartComposePlan MakePartComposePlan(std::int32_t quality);

class PartWorkShopDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PartWorkShopDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnShow() override { Rebuild(); }
  void OnUpdate() override;
  void OnClose() override { _chooseMergeId = 0; }
  void OnClickMask() override { Close(); }

  void Rebuild();
  void ChooseResult(int index);
  void OnAdd();
  void OnMinus();
  void OnDrag();
  void RefreshCost();
  void OnCompose();
  void OnDropChanged();

  PartComposePlan _infos;
  std::vector<std::int32_t> _wantMerges;
  std::int32_t _chooseMergeId = 0;
  std::int32_t _curWantNum = 0;
  std::int32_t _curChooseQuailty = 2;

  PartItemComp* _item = nullptr;
  PartItemComp* _cost = nullptr;
  platform::GTextField* _costStr = nullptr;
  platform::GList* _list = nullptr;
  platform::GButton* _composeBtn = nullptr;
  platform::GButton* _onKeyCompose = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GComponent* _slider = nullptr;
  platform::GComboBox* _dropList = nullptr;
  platform::Controller* _ischoose = nullptr;
  platform::Controller* _state = nullptr;

 private:
  // The materials of the chosen result (the list held in _infos); null when none is chosen.
  std::vector<pbproto::AccessoryInfo>* CostInfos();
  std::int32_t Sets();
  platform::GSlider* Bar() const;
};

class SynthesisListItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Slb_Common/Unit_SynthesisListItem";
  static void Register(const std::string& url = Url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SynthesisListItem"; }
  const char* TypeName() const override { return "SynthesisListItem"; }

  // Shows row `cfg` (its material id) as row `idx`; the tick adds or removes the row's result in
  // `chooseLst` and its index in `chooseIdxLst` (both owned by the dialog).
  void Assign(std::int32_t cfg, std::vector<std::int32_t>* chooseLst, int idx, std::vector<std::int32_t>* chooseIdxLst);

  PartItemComp* _item1 = nullptr;
  PartItemComp* _item2 = nullptr;
  PartItemComp* _item3 = nullptr;
  PartItemComp* _item4 = nullptr;
  platform::GButton* _selectBtn = nullptr;
};

class PartOneStepSynthesisDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PartOneStepSynthesisDialog"; }
  // The quality limit, a boxed int32.
  void OnCreate(const Args& args) override;
  void ReOpen(const Args& args) override { OnCreate(args); }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnShow() override { Rebuild(); }
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void Close() override;

  void Rebuild();
  void OnOk();

  std::int32_t _quality = -1;
  PartComposePlan _maps;
  // The material row of every planned compose, by row index.
  std::vector<std::int32_t> _rows;
  std::vector<std::int32_t> _wantMergeLst;
  std::vector<std::int32_t> _hasChooseIdIdx;

  platform::GList* _list = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::Controller* _hasItem = nullptr;
};

}  // namespace camp
