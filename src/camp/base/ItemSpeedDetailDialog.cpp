/*
 * Shows a home research with its remaining time and spends speed-up items on it, one per row tap
 * or a whole chosen set through the fast button. Assign stores the talent and calls Show, which
 * reloads end time, items and level from CampServices; OnUpdate calls Show again when the services
 * report a change. The methods share _researchUnixTime, where a value below 1 means that nothing
 * runs. Each service is a callback that may be unset, so it is tested before use and replaced by
 * an empty, zero or -1 answer.
 */
#include "camp/base/ItemSpeedDetailDialog.h"

#include <algorithm>
#include <cmath>

#include "camp/base/TimeViewHelper.h"
#include "camp/buildings/CampServices.h"
#include "config/TalentTable.h"
#include "core/GameAgentBase.h"
#include "item/SystemJumpHelper.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"

namespace camp {

namespace {

CampServices& Home() { return CampServices::Get(); }

std::vector<pbproto::AccelerateItem> HomeAutoSpeedUp(std::int64_t endTime) {
  return Home().homeAutoSpeedUp ? Home().homeAutoSpeedUp(endTime) : std::vector<pbproto::AccelerateItem>{};
}

// -1 stands for no running research, in line with the callers' tests for values below 1.
std::int64_t HomeResearchEndTime(std::int32_t talentId) {
  return Home().homeResearchEndTime ? Home().homeResearchEndTime(talentId) : -1;
}

void HomeSpeedUp(std::int32_t talentId, const std::vector<pbproto::AccelerateItem>& items) {
  if (Home().reqHomeTalentSpeedUp) Home().reqHomeTalentSpeedUp(talentId, items);
}

// Adds up units, not entries: 3 of one item and 2 of another give 5. Entries with Num 0 add
// nothing, so a list that isn't empty can still count as 0.
std::int64_t ItemCount(const std::vector<pbproto::AccelerateItem>& list) {
  std::int64_t count = 0;
  for (const pbproto::AccelerateItem& e : list) count += e.Num;
  return count;
}

// The table returns the talent's rows together, so the level is searched for. Null means that no
// such level exists, which ShowDesc takes as the sign that there is no next level.
const config::Talent* TalentRow(std::int32_t talentId, std::int32_t level) {
  for (const config::Talent* row : config::TalentTable::Instance().Get(talentId)) {
    if (row && row->Level == level) return row;
  }
  return nullptr;
}

}  // namespace

// ---- TimeItem ----

void TimeItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<TimeItem>(); });
}

// ---- ItemSpeedTip ----

void ItemSpeedTip::DescribeFields(ui::BindFieldList& f) {
  f.Control("_time", _time, "GTextField");
  f.Control("_list", _list, "GList");
}

void ItemSpeedTip::Assign(const std::vector<pbproto::AccelerateItem>& list) {
  // Kept as a member because the caller's vector may be a temporary, as it is in ClickInfo.
  _speedUpList = list;
  const std::int64_t minutes = SpeedItemMinutes(_speedUpList);
  // GetTimeText takes ticks, so minutes go to seconds and then to ticks.
  if (_time) _time->SetText(TimeViewHelper::GetTimeText(minutes * 60 * TimeViewHelper::TicksPerSecond));
  ShowSpeedChoiceRows(_list, _speedUpList);
}

// ---- ItemSpeedListItem ----

void ItemSpeedListItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<ItemSpeedListItem>(); });
}

void ItemSpeedListItem::Assign(std::int32_t itemID, std::int32_t selectTalentId) {
  SlgItemSpeedListItem::Assign(itemID, selectTalentId, SpeedUpType::Academy);
}

void ItemSpeedListItem::ClickSpeedUp() {
  // The end time is asked for at the tap, as the research may have finished since the row was
  // drawn.
  if (HomeResearchEndTime(_selectTalentId) <= 0) {
    ui::UIHelper::ShowTipWithKey("SlbTechFin");
    return;
  }
  pbproto::AccelerateItem item;
  item.ItemId = _itemId;
  item.Num = 1;
  HomeSpeedUp(_selectTalentId, {item});
}

// ---- ItemSpeedDetailDialog ----

void ItemSpeedDetailDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_buff", _buff);
  f.Control("_name", _name, "GTextField");
  f.Control("_level", _level, "GTextField");
  f.Control("_desc1", _desc1, "GTextField");
  f.Control("_desc2", _desc2, "GTextField");
  f.Control("_time", _timeField, "GTextField");
  f.Control("_fastBtn", _fastBtn, "GButton");
  f.Control("_fastTipBtn", _fastTipBtn, "GButton");
  f.Control("_list", _list, "GList");
  f.Controller("_tip", _tip);
  f.Wrap("_fastTip", _fastTip);
  UIDialog::DescribeFields(f);
}

void ItemSpeedDetailDialog::InitComponent() {
  UIDialog::InitComponent();
  // Runs the field list again with _widget as the root, for controls that lie inside it. The
  // handlers below need the bound pointers, so this has to come first.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* row = dynamic_cast<ItemSpeedListItem*>(cell);
      // The renderer reads _speedItemList when a cell is drawn, so an index from an older, longer
      // list is turned away here.
      if (!row || index < 0 || static_cast<std::size_t>(index) >= _speedItemList.size()) return;
      row->Assign(_speedItemList[static_cast<std::size_t>(index)], _selectTalentId);
    });
  }
  if (_fastBtn) _fastBtn->OnClick().Add([this](platform::EventContext&) { ClickFast(); });
  if (_fastTipBtn) _fastTipBtn->OnClick().Add([this](platform::EventContext&) { ClickInfo(); });
  if (_timeField) {
    _time = std::make_shared<widget::TimeFieldCountDown>(_timeField);
    _time->SetBaseFormat("");
  }
}

void ItemSpeedDetailDialog::Assign(std::int32_t talentId) {
  _selectTalentId = talentId;
  // Puts the tip back to page 0, so one opened for an earlier talent does not stay up.
  if (_tip && _tip->PageCount() > 0) _tip->SetSelectedIndex(0);
  Show();
}

void ItemSpeedDetailDialog::Show() {
  _speedItemList = Home().homeSpeedItemList ? Home().homeSpeedItemList() : std::vector<std::int32_t>{};
  _researchUnixTime = HomeResearchEndTime(_selectTalentId);
  if (_buff && Home().assignResearchIcon) Home().assignResearchIcon(_buff, _selectTalentId);
  // A talent not learnt yet has level 0 and no row of its own, so level 1 supplies its name and
  // text.
  const std::int32_t level = std::max(1, Home().homeTalentLevel ? Home().homeTalentLevel(_selectTalentId) : 0);
  if (const config::Talent* row = TalentRow(_selectTalentId, level); row && _name) _name->SetText(row->Name);
  ShowDesc(level);
  if (_researchUnixTime >= 1 && _time) {
    _time->SetEndTime(_researchUnixTime, {});
    _time->Refresh(true);
  }
  // Must follow the reload of _speedItemList, because the renderer takes the item ids from it.
  if (_list) _list->SetNumItems(static_cast<int>(_speedItemList.size()));
  // Gray tells the player that no item can be spent; ClickFast has its own branch for that case.
  if (_fastBtn) _fastBtn->SetGrayed(ItemCount(HomeAutoSpeedUp(_researchUnixTime)) == 0);
}

void ItemSpeedDetailDialog::ShowDesc(std::int32_t level) {
  const config::Talent* cur = TalentRow(_selectTalentId, level);
  if (!cur) {
    if (_desc1) _desc1->SetText({});
    if (_desc2) _desc2->SetText({});
    return;
  }
  if (_desc1) _desc1->SetText(cur->Desc);
  const config::Talent* next = TalentRow(_selectTalentId, level + 1);
  if (!next) {
    if (_desc2) _desc2->SetText({});
    return;
  }
  if (_desc2) _desc2->SetText(next->Desc);
  if (_level) _level->SetText(player::UITextHelper::GetStr("LevelText", level));
}

void ItemSpeedDetailDialog::ClickFast() {
  if (_researchUnixTime < 1) return;
  std::vector<pbproto::AccelerateItem> list = HomeAutoSpeedUp(_researchUnixTime);
  if (!list.empty() && ItemCount(list) >= 1) {
    const std::int64_t minutes = Home().homeSpeedUpMinutes ? Home().homeSpeedUpMinutes(list) : 0;
    const std::int64_t total = minutes * 60;
    const std::int64_t remaining = _researchUnixTime - net::ServerTimeHelper::unixTime();
    const std::int32_t id = _selectTalentId;
    // total - remaining is the time the items would waste. Below tenMin, or with no time left, the
    // request goes out without asking; a larger waste needs the player's consent.
    if (remaining < 1 || total - tenMin < remaining) {
      HomeSpeedUp(id, list);
      Close();
      return;
    }
    // Rounded to the nearest minute, a half to the even one.
    const double wasted = std::nearbyint(static_cast<double>(total - remaining) / 60.0);
    // The message gives the waste in minutes: 7200 s of items against 3570 s left waste 3630 s,
    // which is 60.5 minutes and shows as 60.
    ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("CommonTip"), player::UITextHelper::GetStr("ItemSpeedTip", wasted),
                                [list, id] {
                                  // The callback may run after this dialog is gone, so it holds
                                  // copies of the list and the id instead of this, and closes the
                                  // dialog by name.
                                  HomeSpeedUp(id, list);
                                  ui::UIHelper::CloseDialog("ItemSpeedDetailDialog");
                                })
        .Forget();
    return;
  }
  // Nothing can be spent, so the player is led to the source of the first speed-up item instead.
  if (_speedItemList.empty()) return;
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, _speedItemList.front(), 0).Forget();
  }
}

void ItemSpeedDetailDialog::ClickInfo() {
  if (!_tip) return;
  const int page = _tip->SelectedIndex() == 1 ? 0 : 1;
  // If the controller has no page 1 the selection stays, and the check below then ends the method.
  if (page < _tip->PageCount()) _tip->SetSelectedIndex(page);
  if (_tip->SelectedIndex() != 1 || !_fastTip) return;
  _fastTip->SetVisible(true);
  // Uses the same choice as ClickFast, so the tip lists what the fast button would spend at this
  // moment.
  _fastTip->Assign(HomeAutoSpeedUp(_researchUnixTime));
}

void ItemSpeedDetailDialog::OnUpdate() {
  UIDialog::OnUpdate();
  // Comes before the end check so that a newly loaded end time is tested and counted down in the
  // same frame.
  if (Home().homeResearchChanged && Home().homeResearchChanged()) Show();
  // The end second itself still counts as running; one second later the value drops to -1, which
  // stops the countdown and makes ClickFast return at once.
  if (_researchUnixTime > 0 && net::ServerTimeHelper::unixTime() > _researchUnixTime) _researchUnixTime = -1;
  if (_researchUnixTime > 0 && _time) _time->Update();
}

}  // namespace camp
