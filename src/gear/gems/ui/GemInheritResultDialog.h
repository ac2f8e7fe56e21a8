// The outcome of a gem inheritance or of a stage step: the reference gem on the left, the
// outcome on the right, and seven comparison rows (stage, stage attribute, maximum level, two
// level attributes and the hero-star bonus twice), each with before, after and difference.
// An inheritance shows the kept gem with the grade quality and level it inherits. A mask tap
// also closes the inheritance screen, which ends that flow.
//
//   hero::OpenDialogAs<gear::GemInheritResultDialog>("GemInheritResultDialog",
//       [=](auto& d) { d.Assign(kept, consumed, false); });
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gear/gems/GemWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace core {
class GameAgentBase;
}
namespace pbproto {
class GemstoneInfo;
}

namespace gear {

class UnitGemStone;

// One comparison row; its `_state` page (the row index) shows the row's own label.
class UnitInheritCamp : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "UnitInheritCamp"; }
  std::string BindClassName() const override { return "UnitInheritCamp"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // Row `index` (0 to 6) of `outcome` against `reference`.
  void Assgin(const GemWrapInfo& outcome, const GemWrapInfo& reference, std::int32_t index);

  platform::GTextField* _propName = nullptr;
  platform::GTextField* _curProp = nullptr;
  platform::GTextField* _nextProp = nullptr;
  platform::GTextField* _num2 = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _color = nullptr;
};

class GemInheritResultDialog : public ui::UIDialog {
 public:
  static constexpr int kRowCount = 7;

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GemInheritResultDialog"; }
  void InitComponent() override;
  void OnClickMask() override;

  // `curGemWrapInfo` is the outcome, `nextGemWrapInfo` the reference; `stageUp` picks page 1.
  void Assign(const GemWrapInfo& curGemWrapInfo, const GemWrapInfo& nextGemWrapInfo, bool stageUp);

  platform::GComponent* _widget = nullptr;
  platform::Controller* _page = nullptr;
  UnitGemStone* _role1 = nullptr;
  UnitGemStone* _role2 = nullptr;
  platform::GList* _list = nullptr;

  GemWrapInfo curInfo;
  GemWrapInfo nextInfo;

 private:
  // Copies of the two records as given: a later gem push replaces the node's records, and the
  // dialog keeps showing what it was told.
  std::shared_ptr<const pbproto::GemstoneInfo> curRecord_;
  std::shared_ptr<const pbproto::GemstoneInfo> nextRecord_;
};

// The stage step's success display: the gem of `gemStoneUid` as it is now (its own row) against
// the same gem with the row of its NextID. Nothing opens for an unknown uid.
void OpenStageUpSuccessDialog(core::GameAgentBase& agent, const std::string& gemStoneUid);

}  // namespace gear
