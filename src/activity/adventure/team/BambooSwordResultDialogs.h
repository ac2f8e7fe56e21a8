// The team adventure's result and mark dialogs: the result of a fight or an opened event (damage,
// score, rewards or the chest won, the buff gained; closing clears it), and the replacement of
// the player's one own mark by the current event.
//
//   ui::UIHelper::OpenDialog<activity::BambooSwordCongratulationsDialog>("BambooSwordCongratulationsDialog", std::any(actParam));
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/adventure/team/BambooSwordDialogBase.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace platform {
class Controller;
class GList;
}  // namespace platform
namespace widget {
class IdNumItemList;
}

namespace activity {

class BambooSwordCongratulationsDialog : public BambooSwordDialogBase {
 public:
  std::string BindClassName() const override { return "BambooSwordCongratulationsDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnClose() override;
  void OnClickMask() override { Close(); }
  // The buff's value text: a fraction as a percentage with up to three decimals, else the
  // fight format of the value.
  static std::string BuffValueText(float power, std::int64_t buffValue);

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _txtMsg = nullptr;
  platform::GTextField* _txtScore = nullptr;
  platform::GList* _list = nullptr;
  platform::GTextField* _buffName = nullptr;
  platform::GTextField* _buffAdd = nullptr;
  platform::GButton* _btnBuff = nullptr;
  platform::GLoader* _boxIcon = nullptr;
  platform::GTextField* _boxName = nullptr;
  platform::Controller* _buff = nullptr;
  platform::Controller* _state = nullptr;
  std::vector<std::int32_t> _reward;
};

// One side of the replacement: the current event (page 0) or the existing own mark (page 1).
class BambooSwordMarkReplaceItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://BambooSword/MarkReplaceItem";
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BambooSwordMarkReplaceItem"; }
  const char* TypeName() const override { return "BambooSwordMarkReplaceItem"; }

  void Assign(bool curEvent, std::int32_t seasonID);
  void SetHp(std::int64_t maxValue, std::int64_t value);
  void SetIcon(const std::string& icon, const std::string& model);

  platform::GLoader* loaderBg = nullptr;
  platform::GTextField* txtName = nullptr;
  platform::GLoader* loaderIcon = nullptr;
  platform::GLoader3D* gLoader3DPlayer = nullptr;
  std::shared_ptr<widget::IdNumItemList> list_icon;
  platform::GComponent* hpBar = nullptr;
  platform::Controller* state = nullptr;
  platform::Controller* iconType = nullptr;
  std::vector<std::int32_t> _reward;
};

class BambooSwordSubstitutionMarkDialog : public BambooSwordDialogBase {
 public:
  std::string BindClassName() const override { return "BambooSwordSubstitutionMarkDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnClickMask() override { Close(); }

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GList* _list = nullptr;
};

}  // namespace activity
