// The gem inheritance screen: a receiving gem in slot 1 (it survives, keeping its own row and
// taking the consumed gem's grade quality, stage-attribute choice and level) and a gem of
// lower config id in slot 2 (consumed), compared row by row; after a confirmation the screen
// sends the inheritance, blocks input for a second and opens the result once one of the two
// gems has left the gem node (in the frame of that push when the answer comes later).
//
//   hero::OpenDialogByName("GemInheritDialog").Forget();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gear/gems/GemWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace gear {

class UnitGemItem;
class UnitGemSlot;
class UnitGemStoneQuality;

enum class GemInheritSlot : std::int32_t { None = 0, One = 1, Two = 2 };

// A candidate cell: the gem (with its wearer) and its stage attribute.
class UnitGemCell : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "UnitGemCell"; }
  std::string BindClassName() const override { return "UnitGemCell"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void SetInfo(const GemWrapInfo& gem, bool showOwner);
  void SetSelect(bool isChoose);

  UnitGemItem* _item = nullptr;
  platform::GTextField* _propDesc = nullptr;
};

// One comparison row: page 0 the stages, page 1 the stage attributes with their grade badges.
class UnitAttrUpCamp3 : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "UnitAttrUpCamp3"; }
  std::string BindClassName() const override { return "UnitAttrUpCamp3"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void SetShowListType(std::int32_t isStage);
  void SetInfo(const GemWrapInfo& consumed, const GemWrapInfo& kept, std::int32_t index);

  platform::GTextField* _stageText1 = nullptr;
  platform::GTextField* _stageText2 = nullptr;
  platform::GTextField* _propText1 = nullptr;
  platform::GTextField* _propText2 = nullptr;
  UnitGemStoneQuality* _quality1 = nullptr;
  UnitGemStoneQuality* _quality2 = nullptr;
  platform::Controller* _state = nullptr;
};

class GemInheritDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GemInheritDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void ChooseSlot(GemInheritSlot slot);
  void OnCandidateClicked(std::size_t index, UnitGemCell* cell);
  void OnInheritClicked();

  platform::GComponent* _widget = nullptr;
  UnitGemSlot* _gemSlot_1 = nullptr;
  UnitGemSlot* _gemSlot_2 = nullptr;
  platform::GButton* _btnInherit = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _btnRule = nullptr;
  platform::GList* _gemList = nullptr;
  platform::GList* _inheritList = nullptr;
  platform::GLoader3D* _brokenVfx = nullptr;
  platform::GLoader3D* _extendVfx = nullptr;
  platform::Controller* _c1 = nullptr;

  GemInheritSlot chooseSlotIndex = GemInheritSlot::None;
  GemWrapInfo gemWrapInfo1;
  GemWrapInfo gemWrapInfo2;
  std::vector<GemWrapInfo> gemWrapInfos;
  UnitGemCell* unitGemCell1 = nullptr;
  UnitGemCell* unitGemCell2 = nullptr;
  int selectChooseIndex1 = -1;
  int selectChooseIndex2 = -1;
  // Set once input returns after the request: the result opens when a gem leaves the node.
  bool awaitingResult = false;

 private:
  void RefreshState();
  // Opens the result when one of the two gems has left the node; false while both remain.
  bool OpenInheritSuccessDialog();
  // The two gems as they were before the request (their records copied).
  std::shared_ptr<const pbproto::GemstoneInfo> sentRecord1_, sentRecord2_;
  GemWrapInfo sent1_, sent2_;
};

}  // namespace gear
