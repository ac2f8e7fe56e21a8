// The level choice of one mini-game (or of one mixed row): a line per MiniGameAward row of the
// award id with its rewards, lock text, entry and draw buttons. It refreshes on Assign, on every
// show after it and in every frame in which MiniGameData changed, and stays open under a started
// game. The opener sets OnGoPack, then calls Assign(id, awardId).
//
//   choose->SetOnGoPack([](std::int32_t, std::int32_t level) { Start(level); });
//   choose->Assign(13, 500);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "minigame/framework/MiniGameChooseTemplateItem.h"
#include "platform/tasks/Task.h"
#include "quest/model/MiniGameViews.h"
#include "ui/UIDialog.h"

namespace platform {
class GList;
}

namespace minigame {

class MiniGameChooseTemplateDialog : public ui::UIDialog, public quest::IMiniGameChooseTemplate {
 public:
  MiniGameChooseTemplateDialog() : _btnImpls(20) {}

  // Loads the MiniGameAward table before the dialog shows.
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClickMask() override;

  void Assign(std::int32_t id, std::int32_t awardID) override;
  void SetOnGoPack(std::function<void(std::int32_t gameId, std::int32_t level)> onGoPack) override;
  virtual void Refresh();
  void OnRenderItem(int index, platform::GObject* item);
  // In the tutorial-game mode the tutorial battle starts and the dialog stays; otherwise it closes.
  void CloseMiniGame();

  // The line view of a shown index; null before it was rendered.
  MiniGameChooseTemplateItem* Line(int index) const;

  platform::GComponent* _widget = nullptr;
  platform::GList* _list = nullptr;
  platform::GButton* _btnBack = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _titleState = nullptr;
  platform::GObject* _n53 = nullptr;
  std::vector<std::unique_ptr<MiniGameChooseTemplateItem>> _btnImpls;
  // The levels of the award rows, in table order; each line looks its row up when it draws.
  std::vector<std::int32_t> levels;
  std::int32_t curLevel = 0;
  std::int32_t curDrawLevel = 0;
  std::int32_t gameAwardId = 0;
  std::int32_t gameID = 0;
  bool isinit = false;
  std::function<void(std::int32_t level)> OnGoPack;

 private:
  void ApplyAuditClose();
};

}  // namespace minigame
