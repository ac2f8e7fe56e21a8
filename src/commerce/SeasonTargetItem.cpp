/*
 * Fills one tab and one target quest row of the season target screen. Assigning a quest looks up
 * its config row through the season's quest table, writes the texts and rewards, and keeps the
 * quest, sub type and group ids. The button handlers later use those ids to claim or jump through
 * the season services, so a row has to be assigned before its buttons mean anything.
 */
#include "commerce/SeasonTargetItem.h"

#include "commerce/SeasonData.h"
#include "config/ActivityQuest.h"
#include "config/ActivityQuestTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "item/ItemCells.h"
#include "item/ItemWrapInfo.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Transition.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"

namespace commerce {

namespace detail_SeasonTargetItem {

// Gives null when the season table is not loaded, or when the season, its quest table or the quest
// is not found, so callers need a single check.
const config::ActivityQuest* QuestRow(std::int32_t seasonId, std::int32_t questId) {
  const config::ActivitySeasonTable& seasons = config::ActivitySeasonTable::Instance();
  const config::ActivitySeason* season = seasons.IsLoaded() ? seasons.Get(seasonId) : nullptr;
  const config::ActivityQuestTable* quests = season ? season->ActivityQuestTable() : nullptr;
  return quests ? quests->Get(questId) : nullptr;
}

// The award list alternates id and count, and at is the position of an id: 0 reads entries 0 and
// 1, 2 reads entries 2 and 3. A list too short for the pair sets nothing.
void ShowReward(platform::GObject* cell, const std::vector<std::int32_t>& award, std::size_t at) {
  auto* itemCell = dynamic_cast<item::IItemCell*>(cell);
  if (!itemCell || at + 1 >= award.size()) return;
  itemCell->SetInfo(item::ItemWrapInfo(award[at], award[at + 1]));
  itemCell->SetClickDefault(true);  // a tap shows the item's tip
}

}  // namespace detail_SeasonTargetItem

namespace stih = detail_SeasonTargetItem;

void SeasonTabItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_redDot", _redDot);
  f.Control("_title", _title);
  f.Transition("_down", _down);
}

void SeasonTabItem::SetRedDot(int isShow) { platform::uitk::SelectPage(_redDot, isShow); }

void SeasonTabItem::Assign(const std::string& titleText, int isShow) {
  if (_title) _title->SetText(titleText);
  SetRedDot(isShow);
}

void SeasonTabItem::StopAni() {
  if (_down) _down->Stop();
}

void SeasonTargetItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_title", _title);
  f.Control("_text", _text);
  f.Control("_times", _times);
  f.Control("_btnGet", _btnGet);
  f.Control("_btnGo", _btnGo);
  f.Control("_item1", _item1);
  f.Control("_item2", _item2);
}

void SeasonTargetItem::InitComponent() {
  // The handlers capture this, so the wrapper must live as long as its buttons can be clicked.
  if (_btnGet) _btnGet->OnClick().Add([this](platform::EventContext&) { OnClickGet(); });
  if (_btnGo) _btnGo->OnClick().Add([this](platform::EventContext&) { OnClickGo(); });
}

void SeasonTargetItem::Assign(const pbproto::QuestInfo& questInfo, std::int32_t seasonId) {
  nId = questInfo.QuestID;
  const config::ActivityQuest* row = stih::QuestRow(seasonId, nId);
  subGroup = row ? static_cast<std::int32_t>(row->SubType) : 0;
  groupId = row ? row->Group : 0;
  SetTitleText(row ? row->Name : std::string());
  SetContentText(row ? row->Desc : std::string());
  // The progress text comes from an optional service; while it is not set, the text is cleared.
  const auto& bar = SeasonServices::Get().barNumRichText;
  if (_times) _times->SetText(bar ? bar(nId) : std::string());
  if (row) {
    stih::ShowReward(_item1, row->Award, 0);
    stih::ShowReward(_item2, row->Award, 2);
  }
  // Every state other than complete or claimed stays at 0, the go button.
  int state = 0;
  if (questInfo.State == pbproto::QuestStateType::QuestStateAward) state = 2;
  if (questInfo.State == pbproto::QuestStateType::QuestStateComplete) state = 1;
  SetBtnState(state);
}

void SeasonTargetItem::SetBtnState(int btnState) {
  if (!_state || btnState < 0 || btnState >= _state->PageCount()) return;
  _state->SetSelectedIndex(btnState);
}

void SeasonTargetItem::SetTitleText(const std::string& text) {
  if (_title) _title->SetText(text);
}

void SeasonTargetItem::SetContentText(const std::string& text) {
  if (_text) _text->SetText(text);
}

// Claims by sub type and group, not by quest id, using the values the last Assign stored.
void SeasonTargetItem::OnClickGet() {
  const auto& claim = SeasonServices::Get().claimGroupQuest;
  if (claim) claim(1, subGroup, groupId);
}

void SeasonTargetItem::OnClickGo() {
  // The target screen closes first so that it is not left under the screen jumped to.
  std::shared_ptr<ui::UIDialog> screen = ui::UIDialogManager::Instance().GetDialog(kTargetDialog);
  // Only a visible screen is closed; in other states the jump goes ahead without closing it.
  if (screen && screen->state == ui::State::Visible) screen->Close();
  const auto& jump = SeasonServices::Get().jumpTo;
  if (jump) jump(nId);
}

}  // namespace commerce
