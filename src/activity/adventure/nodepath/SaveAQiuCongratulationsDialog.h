// The rewards the server has just granted in the node-path adventure, after a stronghold fight
// or another reward: the items by first parameter, highest first (each cell on the page of its
// controller "beat" that the parameter names), with the monster's name and the damage dealt.
// Opened by the adventure's data node, which assigns the rewards right after opening.
//
//   auto d = co_await ui::UIHelper::OpenDialog<activity::SaveAQiuCongratulationsDialog>(name, std::any(actParam));
//   d->Assign(beat.infoList, beat.ShowType, beat.MonsterID, beat.Damage);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/adventure/nodepath/SaveAQiuData.h"
#include "item/ItemWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
}
namespace widget {
class IdNumItemBoxList;
}

namespace activity {

class SaveAQiuCongratulationsDialog : public ui::UIDialog, public ISaveAQiuCongratulations {
 public:
  std::string BindClassName() const override { return "SaveAQiuCongratulationsDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void Assign(std::vector<pbproto::ItemShowInfo> rewards, pbproto::ItemShowType showType, std::int32_t monsterId,
              std::int64_t damage) override;

  ActParam _actParam;
  std::vector<item::ItemWrapInfo> _itemInfos;

  platform::GComponent* _widget = nullptr;
  platform::GButton* _close = nullptr;
  std::shared_ptr<widget::IdNumItemBoxList> _list;
  std::shared_ptr<widget::IdNumItemBoxList> _list1;
  platform::GTextField* _txtMsg = nullptr;
  platform::GTextField* _txtMsg1 = nullptr;
  platform::Controller* _state = nullptr;
};

}  // namespace activity
