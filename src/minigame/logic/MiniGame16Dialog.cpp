/*
 * Shows a level's mask and background by its table row and keeps score, count and pages in step
 * with the clicks. WaitReady loads the tables and InitComponent looks up the controls that Assign
 * fills in. Assign ends with InitButtons, which ties each mask button to Find; Find lowers
 * ALLScore, and Check later compares that same score to decide on the win. Dragging is separate
 * and moves just Lens.
 */
#include "minigame/logic/MiniGame16Dialog.h"

#include <algorithm>

#include "config/MiniGame16LevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "config/SystemTipTable.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/MinigameLogic.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIHelper.h"

namespace minigame {

namespace detail_mg16 {

// Fills in the first {0} only; a text without one comes back unchanged. Mask{0} with id 7 gives
// Mask7.
std::string Format(std::string format, std::int32_t id) {
  const std::string key = "{0}";
  const auto at = format.find(key);
  if (at != std::string::npos) format.replace(at, key.size(), std::to_string(id));
  return format;
}

}  // namespace detail_mg16

MiniGame16Dialog::MiniGame16Dialog() : ALLScore(config::ClientParameterTable::Mini16AllScore) {}

platform::Task<bool> MiniGame16Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  if (!config::MiniGame16LevelTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGame16LevelTable>();
  co_return true;
}

void MiniGame16Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("widget", widget, "GComponent");
  MiniGameTemplateDialog::DescribeFields(f);
}

void MiniGame16Dialog::InitComponent() {
  MiniGameTemplateDialog::InitComponent();
  if (!widget) return;
  // A child of another type turns into null in the cast, so later methods test a control before
  // they use it.
  level = dynamic_cast<platform::GTextField*>(widget->GetChild("level"));
  hide = dynamic_cast<platform::GLoader*>(widget->GetChild("hide"));
  background = dynamic_cast<platform::GLoader*>(widget->GetChild("background"));
  state = widget->GetController("state");
  icon = widget->GetChild("icon");
  curScore = dynamic_cast<platform::GTextField*>(widget->GetChild("curScore"));
  passScore = dynamic_cast<platform::GTextField*>(widget->GetChild("passScore"));
  checkBtn = dynamic_cast<platform::GButton*>(widget->GetChild("checkBtn"));
  if (checkBtn) checkBtn->OnClick().Add([this](platform::EventContext&) { Check(); });
}

void MiniGame16Dialog::Assign(std::int32_t gameId, std::int32_t levelIndex) {
  miniGameLevel = levelIndex;
  miniGameId = gameId;
  curLevel = levelIndex + 1;
  if (level) level->SetText(config::SystemTipTable::Instance().Get("BagLevelText", std::vector<int>{curLevel}));
  Count = 0;
  // The flag outlives a repeated Assign, which would otherwise add a second drag handler to icon.
  if (icon && !dragBound_) {
    dragBound_ = true;
    icon->SetDraggable(true);
    icon->OnDragMove().Add([this](platform::EventContext&) { OnDragMove(); });
  }
  if (state && state->PageCount() > 0) state->SetSelectedIndex(0);
  if (curScore) curScore->SetText(std::to_string(ALLScore));
  if (passScore) passScore->SetText(std::to_string(config::ClientParameterTable::Mini16PassScore));
  InitButtons();
}

void MiniGame16Dialog::InitButtons() {
  using detail_mg16::Format;
  const config::MiniGame16Level* row = config::MiniGame16LevelTable::Instance().Get(curLevel);
  if (!row) core::Log::Error("[MiniGame16] no MiniGame16Level row " + std::to_string(curLevel));
  const std::int32_t pathId = row ? row->PathId : 0;
  platform::GComponent* mask = nullptr;
  platform::GComponent* picture = nullptr;
  if (hide) {
    hide->SetUrl(Format(MaskPath, pathId));
    mask = hide->Component();
    ui::UIHelper::StartLoadAllVFXs(mask);
  }
  if (background) {
    background->SetUrl(Format(BGPath, pathId));
    picture = background->Component();
    ui::UIHelper::StartLoadAllVFXs(picture);
  }
  Lens = mask ? mask->GetChild("Lens") : nullptr;
  chooseed.clear();
  buttons.clear();
  if (mask) {
    // An index counts buttons only, in child order: with children Lens, obj0, note, obj1, the
    // button obj1 gets index 1. Find picks the bubble page by it, so reordering the mask's buttons
    // changes the page each one opens.
    for (int i = 0; i < mask->NumChildren(); ++i) {
      if (auto* b = dynamic_cast<platform::GButton*>(mask->GetChildAt(i))) buttons.push_back(b);
    }
  }
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    buttons[i]->OnClick().Clear();
    const int index = static_cast<int>(i);
    buttons[i]->OnClick().Add([this, index](platform::EventContext& ctx) {
      if (dynamic_cast<platform::GButton*>(ctx.sender)) Find(index);
    });
  }
  angry = picture ? picture->GetController("state") : nullptr;
  auto* chatCom = picture ? dynamic_cast<platform::GComponent*>(picture->GetChild("chat")) : nullptr;
  chat = chatCom ? chatCom->GetController("state") : nullptr;
  platform::uitk::SelectPage(angry, 0);
  platform::uitk::SelectPage(chat, 0);
}

void MiniGame16Dialog::Find(int index) {
  if (std::find(chooseed.begin(), chooseed.end(), index) != chooseed.end()) return;
  chooseed.push_back(index);
  ALLScore -= config::ClientParameterTable::Mini16OneScore;
  if (curScore) curScore->SetText(std::to_string(ALLScore));
  ++Count;
  // Page 0 is the resting page InitButtons selects, so button 0 opens bubble page 1, while the
  // mood follows the number of finds in whatever order.
  platform::uitk::SelectPage(chat, index + 1);
  platform::uitk::SelectPage(angry, Count);
}

void MiniGame16Dialog::Check() {
  // The page turns before the score is compared, so a check that fails shows it too. From 19, with
  // 2 off per find and a pass score of 12, three finds leave 13 and stop below; a fourth leaves 11
  // and wins.
  if (state && state->PageCount() > 1) state->SetSelectedIndex(1);
  if (ALLScore > config::ClientParameterTable::Mini16PassScore) return;
  WinSequence();
}

void MiniGame16Dialog::OnDragMove() {
  // The coordinates are copied without conversion between the two parents, so handle and lens line
  // up only while those parents share origin and scale.
  if (Lens && icon) Lens->SetXY(icon->X(), icon->Y());
}

}  // namespace minigame
