// The skin award of a player who came in through an advertised mini-game: the player value
// PlayerValuePlayerModel (157) names a MiniGameModelAward row whose quests, all complete, earn
// the award. SkinItemDialog shows it with a get button until the award was taken (value 158 of
// the model id); SkinQuestDialog lists the quests and claims the award with
// MiniGameSpecAwardRequest, only once every quest is complete. Nothing changes until the
// server's pushes (rewards, player values) arrive.
//
//   ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("SkinQuestDialog"));
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/quest.pb.h"
#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GButton;
class GComponent;
class GLoader;
}  // namespace platform

namespace config {
struct MiniGameModelAward;
}

namespace quest {
class QuestListByIds;
}

namespace minigame {

class SkinItemDialog : public ui::UIDialog {
 public:
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void OnOpen() override;
  void OnUpdate() override;
  std::string BindClassName() const override { return "SkinItemDialog"; }

  // Visible exactly while the award of the player's model id was not taken.
  void Refresh();
  // Opens SkinQuestDialog without waiting.
  void OnGet();

  platform::GButton* _btnGet = nullptr;
};

class SkinQuestDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  std::string BindClassName() const override { return "SkinQuestDialog"; }

  // The quests of the model's row and the claim page; without a row nothing changes.
  void RefreshState();
  // Every quest of the row complete or claimed (and at least one).
  bool IsClaimable() const;
  // Sends MiniGameSpecAwardRequest for the model's row and closes, only when claimable.
  void OnGet();
  void OnGo() { Close(); }

  // The player's model id (player value 157) and its MiniGameModelAward row, or null.
  static std::int32_t PlayerModel();
  static const config::MiniGameModelAward* ModelRow();

  platform::GLoader* _model = nullptr;
  std::shared_ptr<quest::QuestListByIds> _list;
  platform::GButton* _btnGet = nullptr;
  platform::GButton* _btnGo = nullptr;
  platform::Controller* _state = nullptr;
  platform::GComponent* _widget = nullptr;
  std::vector<pbproto::QuestInfo> _infos;
};

}  // namespace minigame
