// The point bar of the seven-day goal screen (and its unused daily and weekly liveness modes):
// the points, a progress bar, a row of reward nodes (`TopBarItem`, one per SevenDayAward
// threshold but the last, or five liveness chests) and the final node. A node shows its
// threshold, its state (0 not yet earned, 1 claimable, 2 claimed), its rewards in a bubble (a
// gift list, reached through QuestServices.showGiftItems) and a hero portrait when a reward is a
// hero. In seven-day mode a tap opens or closes the node's bubble (one open at a time) unless
// the node is claimable, and always sends the seven-day point-chest claim.
//
//   quest::TopBarItem::Register("ui://Quest/TopBarItem");
//   auto bar = ui::UIObjectWrap<platform::GComponent>::Create<quest::QuestTopBar>(com);
//   bar->Assign(quest::UIQuestType::SevenDayQuest);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "item/ItemWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "quest/model/QuestHelper.h"
#include "ui/UIControlBinding.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
}

namespace quest {

class TopBarItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);

  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TopBarItem"; }

  void Assign(std::int32_t id, UIQuestType type);
  // The node's state by the quest model: 0 not yet earned, 1 claimable, 2 claimed.
  std::int32_t State() const;
  // Drops every tap handler, the node's own included, and taps with `tap` instead.
  void ReplaceTap(std::function<void()> tap);

  platform::Controller* _state = nullptr;
  platform::Controller* _button = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::GTextField* _numText = nullptr;
  platform::GComponent* _gift = nullptr;
  platform::GComponent* _role = nullptr;
  platform::Controller* _type = nullptr;
  UIQuestType _uiQuestType = UIQuestType::None;
  std::int32_t _id = 0;
  std::vector<item::ItemWrapInfo> wrapItem;
  std::optional<item::ItemWrapInfo> showItem;

 private:
  void OnNodeTap();
  bool ownTap_ = false;
};

class QuestTopBar : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "QuestTopBar"; }

  void Assign(UIQuestType type);
  // The number of nodes in the row for the mode.
  int NodeCount() const;

  platform::GTextField* _num = nullptr;
  platform::GProgressBar* _bar = nullptr;
  platform::GList* _list = nullptr;
  platform::Controller* _state = nullptr;
  TopBarItem* _finitem = nullptr;
  UIQuestType _uiQuestType = UIQuestType::None;
  std::weak_ptr<platform::GObject> _curShowItem;

 private:
  void Init();
  void Show();
  void Render(int index, platform::GObject* node);
  void SevenDayTap(TopBarItem& node);
};

}  // namespace quest
