// The invite screen: the quests of the friend-invite activity in two tabs, the new-player
// quests (type QuestInviteNew, three groups on `_page`) and the old-player quests
// (QuestInviteOld), one FriendQuest cell per quest, red dots on both tabs and the three groups.
// Quest records and the quest cell belong to the quest library above; the screen reaches them
// through FriendInviteQuests, filled at start-up. Opening with no activity id asks for one.
//
//   ui::UIHelper::OpenDialog<social::FriendInviteDialog>("FriendInviteDialog").Forget();
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/enums.pb.h"
#include "net/messages/quest.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace widget {
class ButtonWithRedDot;
}

namespace social {

// What the invite screen reads of the player's quests. An empty slot gives the answer beside it.
struct FriendInviteQuests {
  using Infos = std::vector<pbproto::QuestInfo>;
  // Whether the player has a record of a quest of the type. Empty: false.
  std::function<bool(pbproto::QuestType type)> hadQuestType;
  // The records of one group of a type, sorted by quest order. Empty: none.
  std::function<Infos(pbproto::QuestType type, std::int32_t group)> questsOfGroup;
  // The records of a type, sorted by quest order. Empty: none.
  std::function<Infos(pbproto::QuestType type)> questsOfType;
  // Whether a quest of the type and group waits to be claimed. Empty: false.
  std::function<bool(pbproto::QuestType type, std::int32_t group)> groupHasReward;
  // Whether a quest of the type waits to be claimed. Empty: false.
  std::function<bool(pbproto::QuestType type)> typeHasReward;
  // Whether the quest node changed this frame. Empty: false.
  std::function<bool()> questsChanged;
  // Shows quest `id` in a quest cell of the list (FriendQuest.Assign). Empty: the cell stays as built.
  std::function<void(platform::GObject* cell, std::int32_t id, std::int32_t param, pbproto::QuestSubType subType)>
      assignQuestCell;

  static FriendInviteQuests& Get();
  static void Reset() { Get() = {}; }
};

class FriendInviteDialog : public ui::UIDialog {
 public:
  // The quest cell's package item.
  static constexpr const char* QuestCellUrl = "ui://FriendInvite/FriendQuest";
  // The groups of the new-player quests: login, stage, purchase.
  static constexpr std::int32_t GroupCount = 3;

  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "FriendInviteDialog"; }

  void Show();
  // Re-applies the list count and the red dots.
  void Refresh();
  void OnTabClicked(int index);
  void OnPageChanged();

  platform::GComponent* _widget = nullptr;
  platform::GList* _questList = nullptr;
  platform::GList* _btnList = nullptr;
  platform::Controller* _page = nullptr;
  platform::Controller* _state = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _btnNew;
  std::shared_ptr<widget::ButtonWithRedDot> _btnOld;
  std::shared_ptr<widget::ButtonWithRedDot> _btnLogin;
  std::shared_ptr<widget::ButtonWithRedDot> _btnSection;
  std::shared_ptr<widget::ButtonWithRedDot> _btnPay;
  platform::GButton* _helpBtn = nullptr;
  platform::GButton* _backBtn = nullptr;

  std::vector<pbproto::QuestInfo> _datas;
  bool _onlyOld = false;
  pbproto::QuestType _type = pbproto::QuestType::QuestInviteNew;
  std::int32_t _group = 0;

 private:
  void RenderItem(int index, platform::GObject* cell);
};

}  // namespace social
