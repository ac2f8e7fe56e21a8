/*
 * Shows the chest slots as a list of rows, each row a nested list of up to four boxes, and turns
 * taps into requests. Refresh sizes the outer list from SaveAQiuRareTreasureHelper's counts;
 * RenderItem then hands each row its index, and the row's renderer hands each box its slot number.
 * A tap changes nothing on the screen by itself: it sends a request, and the boxes are redrawn
 * when the rare-treasure data turns dirty and OnListDataChanged refreshes.
 */
#include "activity/adventure/nodepath/SaveAQiuRareTreasureDialog.h"

#include "activity/ActivityTemplateHelper.h"
#include "activity/adventure/nodepath/SaveAQiuData.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "config/ActivityAQiuChestTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/activity_params/Adventure.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/RichText.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"

namespace activity {

namespace detail_SaveAQiuRareTreasureDialog {

bool RareTreasureIsMe(const std::string& uid) {
  // The order of the tests matters: PlayerData is asked for only once the agent is known to exist,
  // and an empty uid is never compared with the player's.
  core::GameAgent* agent = core::GameAgent::Default();
  return agent && !uid.empty() && agent->Get<player::PlayerData>().IsMe(uid);
}

}  // namespace detail_SaveAQiuRareTreasureDialog

// ---- RareTreasureBox ----

void RareTreasureBox::Register(const std::string& url) {
  // Without this extension a cell made from the url is no RareTreasureBox, the row's dynamic_cast
  // gives null and the slot is never assigned.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<RareTreasureBox>(); });
}

void RareTreasureBox::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // Added once per cell, not per slot: the handler reads boxId at the tap, so a cell reused for
  // another slot asks for the one it shows now.
  OnClick().Add([this](platform::EventContext&) { OnClickBox(); });
}

void RareTreasureBox::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_player", _player);
  f.Control("_name", _name, "GTextField");
  f.Control("_boxItem", _boxItem, "UnitItem");
}

// Slots count from 1. Cells are reused, so both controllers are set on every call, whichever
// branch is taken.
void RareTreasureBox::Assign(std::int32_t slot, std::int32_t season) {
  boxId = slot;
  seasonId = season;
  const std::string name = SaveAQiuRareTreasureHelper::GetPlayerNameBySlotIndex(slot);
  // The taker's name decides the state: an empty one means the slot is free and can be tapped.
  if (!name.empty()) {
    platform::uitk::SelectPage(_state, 1);
    // The taker's name is another player's text: never read as markup.
    if (_name) platform::SetPlainText(_name, name);
    const config::ActivitySeason* row = ActivityTemplateHelper::GetSeasonConfig(season);
    const config::ActivityAQiuChestTable* chests = row ? row->ActivityAQiuChestTable() : nullptr;
    const std::int32_t chestId = SaveAQiuRareTreasureHelper::GetChestIdBySlotIndex(slot);
    // A missing season, an unloaded table and an unknown chest id all end in a null chest, which
    // is logged below while the box still shows as taken.
    const config::ActivityAQiuChest* chest = chests && chests->IsLoaded() ? chests->Get(chestId) : nullptr;
    if (chest && chest->Award.size() >= 2 && _boxItem) {
      // Award starts with an item id and its count: "2519,3" shows item 2519 three times over.
      // Later pairs are not shown.
      _boxItem->SetInfo(item::ItemWrapInfo(chest->Award[0], chest->Award[1]));
      _boxItem->SetClickDefault(true);
    } else if (!chest) {
      core::Log::Error("[SaveAQiuRareTreasureDialog] no chest row " + std::to_string(chestId) + " for slot " +
                       std::to_string(slot));
    }
  } else {
    platform::uitk::SelectPage(_state, 0);
  }
  const bool mine =
      detail_SaveAQiuRareTreasureDialog::RareTreasureIsMe(SaveAQiuRareTreasureHelper::GetPlayerUidBySlotIndex(slot));
  platform::uitk::SelectPage(_player, mine ? 1 : 0);
}

void RareTreasureBox::OnClickBox() {
  // Page 0 is the free state set by Assign; boxId is still 0 before the first Assign, so an
  // unassigned cell asks for nothing.
  if (!_state || _state->SelectedIndex() != 0 || boxId < 1) return;
  const pbproto::ActivityNodeReqType type = SaveAQiuHelper::GetIsBossNode()
                                                ? pbproto::ActivityNodeReqType::ActivityNodeReqOpenLastChest
                                                : pbproto::ActivityNodeReqType::ActivityNodeReqOpenChest;
  SaveAQiuRareTreasureHelper::DoActivityNodeReqOpenChest(type, seasonId, boxId);
}

// ---- RareTreasureBoxList ----

void RareTreasureBoxList::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<RareTreasureBoxList>(); });
}

void RareTreasureBoxList::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_boxList) {
    _boxList->SetItemRenderer([this](int index, platform::GObject* cell) {
      // groupId counts rows from 0 and slots count from 1: row 2, index 1 gives 2 * 4 + 1 + 1 =
      // slot 10.
      if (auto* box = dynamic_cast<RareTreasureBox*>(cell)) box->Assign(groupId * kSlotsPerRow + index + 1, seasonId);
    });
  }
}

void RareTreasureBoxList::DescribeFields(ui::BindFieldList& f) { f.Control("_boxList", _boxList, "GList"); }

void RareTreasureBoxList::Assign(std::int32_t row, std::int32_t season) {
  // Both fields must be set before the list is filled below, since its renderer reads them to work
  // out the slots.
  groupId = row;
  seasonId = season;
  // Worked out in 64 bits: the server's count may lie at the int's ends.
  const std::int64_t left = std::int64_t{SaveAQiuRareTreasureHelper::GetRareTreasureCount()} - std::int64_t{row} * kSlotsPerRow;
  if (_boxList) {
    // Held between 0 and 4. With 10 chests, row 0 has 10 left and shows 4, row 2 has 10 - 8 = 2
    // and shows 2.
    _boxList->SetNumItems(static_cast<std::int32_t>(left < 0 ? 0 : left > kSlotsPerRow ? kSlotsPerRow : left));
    _boxList->RefreshVirtualList();
  }
}

// ---- SaveAQiuRareTreasureDialog ----

void SaveAQiuRareTreasureDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_money", _money);
  f.Control("_buyBtn", _buyBtn, "GButton");
  f.Control("_showCount", _showCount, "GTextField");
  f.Control("_bigRewardItem", _bigRewardItem, "UnitItem");
  // The shell describes its own fields here; without this call they would stay unbound.
  ListDialogShell::DescribeFields(f);
}

void SaveAQiuRareTreasureDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  // Refresh needs the season from here, so the argument is parsed before the dialog is shown.
  _actParam = ActParam::Parse(args);
  isInit = true;
}

void SaveAQiuRareTreasureDialog::InitComponent() {
  ListDialogShell::InitComponent();
  if (_buyBtn) _buyBtn->OnClick().Add([this](platform::EventContext&) { OnClickLeave(); });
}

void SaveAQiuRareTreasureDialog::RenderItem(int index, platform::GObject* cell) {
  if (auto* row = dynamic_cast<RareTreasureBoxList*>(cell)) row->Assign(index, _actParam.seasonID);
}

void SaveAQiuRareTreasureDialog::OnShow() {
  UIDialog::OnShow();
  // Draws the present state at once, without waiting for the data to turn dirty.
  Refresh();
}

bool SaveAQiuRareTreasureDialog::ListDataChanged() const {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent && agent->Get<SaveAQiuRareTreasureData>().IsDirty(SaveAQiuRareTreasureDataFlag::Base);
}

void SaveAQiuRareTreasureDialog::OnListDataChanged() {
  Refresh();
  // Cleared after the refresh, so that if no free slot was found on opening, the first change of
  // data may still scroll; later ones leave the player's position alone.
  isInit = false;
}

std::int32_t SaveAQiuRareTreasureDialog::RowCount(std::int32_t totalCount) {
  if (totalCount <= 0) return 0;
  // Adding 3 before dividing rounds up: 10 chests give 13 / 4 = 3 rows, 8 give 11 / 4 = 2. The sum
  // is 64 bits wide because 2147483647 + 3 does not fit an int.
  return static_cast<std::int32_t>((std::int64_t{totalCount} + RareTreasureBoxList::kSlotsPerRow - 1) /
                                   RareTreasureBoxList::kSlotsPerRow);
}

void SaveAQiuRareTreasureDialog::Refresh() {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(_actParam.seasonID);
  // With no season row nothing is touched: the list, texts and isInit keep their values.
  if (!season) return;
  isEndNode = SaveAQiuHelper::GetIsBossNode();
  const std::int32_t total = SaveAQiuRareTreasureHelper::GetRareTreasureCount();
  // The rows must exist before the list can scroll to one of them.
  RefreshList(RowCount(total));
  const std::int32_t firstFree = SaveAQiuRareTreasureHelper::GetCanTakeFirstSlotId();
  if (isInit && firstFree > 0) {
    // Turns a slot from 1 into a row from 0: slot 6 gives (6 - 1) / 4 = row 1, slot 4 gives row 0.
    if (_list) _list->ScrollToView((firstFree - 1) / RareTreasureBoxList::kSlotsPerRow, false, true);
    isInit = false;
  }
  // The difference is held at the int's ends instead of overflowing: -2147483648 less 2 stays
  // -2147483648.
  const std::int32_t left = core::ServerNumber::HeldDifference(total, SaveAQiuRareTreasureHelper::GetAllGetCount());
  if (_showCount) {
    _showCount->SetText(player::UITextHelper::GetStr(left < 1 ? "QualityColor_5" : "QualityColor_1", left) + "/" +
                        std::to_string(total));
  }
  if (_buyBtn)
    _buyBtn->SetTitle(player::UITextHelper::GetStr(isEndNode ? "SaveAQiuRareTreasureEndOn" : "SaveAQiuRareTreasureMoveOn"));
  const config::ActivityParameterTable* params = season->ActivityParameterTable();
  const std::int32_t group = SaveAQiuRareTreasureHelper::GetGroupId();
  // Groups count from 1 and the prize list from 0, so group 2 takes entry 1. Group 0 shows no
  // prize and is not logged as an error; other groups outside the list are.
  if (params && group >= 1 && static_cast<std::size_t>(group) <= params->Adventures().SaveAQiuRareTreasureBigReward.size()) {
    if (_bigRewardItem) {
      _bigRewardItem->SetInfo(
          item::ItemWrapInfo(params->Adventures().SaveAQiuRareTreasureBigReward[static_cast<std::size_t>(group - 1)], 1));
      _bigRewardItem->SetClickDefault(true);
    }
  } else if (group != 0) {
    core::Log::Error("[SaveAQiuRareTreasureDialog] no grand prize for chest group " + std::to_string(group));
  }
  if (left <= 0 && !SaveAQiuRareTreasureHelper::CheckIsGetted()) {
    const bool atBoss = isEndNode;
    const std::int32_t seasonId = _actParam.seasonID;
    // The message box may outlive the dialog, so its callback holds only a weak pointer. The
    // season and the boss flag are copied, which lets the request go out even if the dialog is
    // already gone.
    std::weak_ptr<ui::UIDialog> self = std::static_pointer_cast<ui::UIDialog>(shared_from_this());
    ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("GlacierGroupConfirmTitle"),
                                player::UITextHelper::GetStr(atBoss ? "SaveAQiuRareTreasureEndTips" : "SaveAQiuRareTreasureTips"),
                                [self, atBoss, seasonId] {
                                  if (!atBoss) SaveAQiuRareTreasureHelper::DoActivityNodeReqContinue(seasonId);
                                  if (auto d = self.lock()) d->Close();
                                })
        .Forget();
  }
}

void SaveAQiuRareTreasureDialog::OnClickLeave() {
  // Counted afresh at the tap rather than taken from the last refresh.
  const std::int32_t left = core::ServerNumber::HeldDifference(SaveAQiuRareTreasureHelper::GetRareTreasureCount(),
                                                               SaveAQiuRareTreasureHelper::GetAllGetCount());
  // Leaving is held back only while the player has no chest and could still take one; once all are
  // gone he may go without.
  if (!SaveAQiuRareTreasureHelper::CheckIsGetted() && left > 0) {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("SaveAQiuRareTreasureOpenTips")).Forget();
    return;
  }
  if (!SaveAQiuHelper::GetIsBossNode()) SaveAQiuRareTreasureHelper::DoActivityNodeReqContinue(_actParam.seasonID);
  Close();
}

}  // namespace activity
