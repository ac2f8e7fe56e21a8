/*
 * Draws the mining contest's main screen from the shared LodeData and keeps it current. Opening
 * sends the request for the contest's state and draws nothing itself; OnUpdate polls the dirty
 * flags and calls Show, which groups the slots by mine id and hands them to the map. The map sorts
 * mines into places by quality, numbers the cells and lets each cell paint itself from its slot.
 * Countdowns close the loop: when one ends it calls back into Refresh, so the screen moves from
 * one phase to the next by the clock. The entries to other screens are coroutines or by-name opens
 * that are started and not waited for.
 */
#include "contest/mining/LodeDialog.h"

#include <algorithm>
#include <utility>

#include "clan/ClanData.h"
#include "clan/ClanFlag.h"
#include "clan/ClanHelper.h"
#include "clan/RankPageSetting.h"
#include "clan/RankRewardPageSetting.h"
#include "commerce/PayInfoData.h"
#include "config/ItemTable.h"
#include "config/MiningTable.h"
#include "config/PayStoreTable.h"
#include "config/SystemGiftTable.h"
#include "config/SystemTipTable.h"
#include "config/rules/Contest.h"
#include "contest/mining/LodeData.h"
#include "contest/mining/LodeHelper.h"
#include "contest/mining/LodeViewHelper.h"
#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "data/TableHelper.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroPlanHelper.h"
#include "hero/data/HomeHeroHelper.h"
#include "home/DialogByName.h"
#include "home/wall/WallHelper.h"
#include "item/SystemJumpHelper.h"
#include "modes/lineup/LodeGroupDialog.h"
#include "net/LoginHelper.h"
#include "net/ServerTimeHelper.h"
#include "net/TimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "quest/dialogs/CombatRecordDialog.h"
#include "social/chat/ChatData.h"
#include "social/chat/ChatShowWarp.h"
#include "social/rank/ClanBossRankDialog.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/MoneyResWidget.h"
#include "widget/TimeFields.h"

namespace contest {

namespace detail_LodeDialog {

core::GameAgentBase* LodeDialogAgent() { return core::GameAgentBase::Default(); }

// Sets the same two formats on the countdowns of the dialog and the buff button, so they switch
// alike between a day-scale and an hour-scale text. Null is accepted because a bound field may be
// absent.
void CountdownFormats(widget::TimeFieldCountDown* time) {
  if (!time) return;
  time->SetFormat(widget::TimeType::Day, config::ClientParameterTable::FormatTimeDayHourMinute, "");
  time->SetFormat(widget::TimeType::Hour, config::ClientParameterTable::FormatTimeHourMinuteSecond, "");
}

// Adds a listener and never replaces one, so calling it twice for a button makes one tap run both
// actions. The action is moved into the listener and must not refer to locals of the caller.
void OnLodeClick(platform::GButton* button, std::function<void()> action) {
  if (button) button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

// Separate from OnLodeClick because this wrapper hands out its click listener as a pointer, which
// is checked before use.
void OnLodeRedDotClick(widget::ButtonWithRedDot* button, std::function<void()> action) {
  if (!button) return;
  if (platform::EventListener* click = button->onClick())
    click->Add([action = std::move(action)](platform::EventContext&) { action(); });
}

// Forget drops the task's result, so the caller neither waits for the screen nor learns whether it
// opened.
void OpenLodeRow(const char* name) { home::DialogByName::Open(name).Forget(); }

}  // namespace detail_LodeDialog

using detail_LodeDialog::LodeDialogAgent;

// ---- LodeItem ----

void LodeItem::Register(const std::string& url) {
  // Has to run before the map's cells are created: LodeList finds its cells by dynamic_cast to
  // LodeItem and skips whatever fails the cast.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<LodeItem>(); });
}

void LodeItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void LodeItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_me", _me);
  f.Controller("_type", _type);
  f.Controller("_clan", _clan);
  f.Controller("_mark", _mark);
  f.Wrap("_flag", _flag);
  f.Control("_name", _name);
  f.Control("_num", _num);
  f.Control("_number", _number);
}

// Called again for the same cell on every redraw. Both lookups come before the first write, so an
// early return never leaves a cell half updated. With no dominant clan the flag and name keep
// their old contents, and page 0 of _clan is what marks them as not applying.
void LodeItem::Assign(const MiningSlot& data) {
  core::GameAgentBase* agent = LodeDialogAgent();
  const config::Mining* row = config::MiningTable::Instance().GetIdBySeason(data.Id);
  if (!agent || !row) return;
  Id = data.Id;
  Slot = data.Slot;
  platform::uitk::SelectPage(_type, row->ShowType);
  const player::PlayerData& me = agent->Get<player::PlayerData>();
  // An empty playerID means a vacant pit. It is ruled out before IsMe, so a vacant pit is never
  // compared with the player's id.
  const bool mine = std::any_of(data.infoList.begin(), data.infoList.end(),
                                [&](const auto& pit) { return !pit.second.playerID.empty() && me.IsMe(pit.second.playerID); });
  platform::uitk::SelectPage(_me, mine ? 1 : 0);
  const pbproto::MiningPlayerInfo* clan = agent->Get<LodeData>().SlotClanInfo(data.Id, data.Slot);
  if (clan) {
    if (_flag) _flag->Assign(clan->ClanDecoration);
    if (_name) _name->SetText(clan->clanName);
  }
  platform::uitk::SelectPage(_clan, clan ? 1 : 0);
  // Vacant pits are entries in infoList too, so its size is the total: five entries of which two
  // have a playerID give "2/5".
  const auto held =
      std::count_if(data.infoList.begin(), data.infoList.end(), [](const auto& pit) { return !pit.second.playerID.empty(); });
  if (_num) _num->SetText(std::to_string(held) + "/" + std::to_string(data.infoList.size()));
  platform::uitk::SelectPage(_mark, clan::ClanHelper::MiningMark(*agent, data.Key()));
  // Redraws reuse the cell, so the previous listener must go first; otherwise a tap after three
  // redraws would call ShowPit three times. This also removes listeners added to the cell from
  // elsewhere.
  OnClick().Clear();
  // Copied out because the listener lives longer than the reference to data.
  const std::int32_t id = data.Id, slot = data.Slot;
  OnClick().Add([id, slot](platform::EventContext&) { LodeHelper::ShowPit(id, slot); });
}

void LodeItem::SetIndex(std::int32_t index) {
  if (_number) _number->SetText(std::to_string(index));
}

// ---- LodeList ----

void LodeList::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<LodeList>(); });
}

void LodeList::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // These two cells are looked up by name instead of in DescribeFields: index 0 is "icon2_1" and
  // index 1 is "icon2_2". A missing child or one of another type leaves null, which Assign skips.
  for (std::size_t i = 0; i < _icon2.size(); ++i) {
    _icon2[i] = dynamic_cast<LodeItem*>(GetChild("icon2_" + std::to_string(i + 1)));
  }
  if (_type3list) {
    // The renderer reads Qua3 and Qua3IndexStart when the list asks for a cell, not when it is set
    // here, so both must be final before SetNumItems. With Qua3IndexStart at 3, the first cell is
    // numbered 4.
    _type3list->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* item = dynamic_cast<LodeItem*>(cell);
      if (!item || i < 0 || i >= static_cast<int>(Qua3.size())) return;
      item->Assign(Qua3[static_cast<std::size_t>(i)]);
      item->SetIndex(i + Qua3IndexStart + 1);
    });
  }
  if (_type4list) {
    // Numbers go on from the end of the other list: with Qua3IndexStart at 3 and six slots in
    // Qua3, Qua4IndexStart is 9 and the first cell here is numbered 10.
    _type4list->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* item = dynamic_cast<LodeItem*>(cell);
      if (!item || i < 0 || i >= static_cast<int>(Qua1_2.size())) return;
      item->Assign(Qua1_2[static_cast<std::size_t>(i)]);
      item->SetIndex(i + Qua4IndexStart + 1);
    });
  }
}

void LodeList::DescribeFields(ui::BindFieldList& f) {
  f.Control("_slotbg", _slotbg, "GComponent");
  f.Control("_icon1", _icon1, "LodeItem");
  f.Control("_type3list", _type3list, "GList");
  f.Control("_type4list", _type4list, "GList");
}

// Walks the mines from the highest id to the lowest. The numbering leans on that order: the
// quality-4 mine has to come before the lists are drawn, and quality-1 mines after those of
// quality 2 and 3, because their offset is taken from what Qua3 holds at that moment.
void LodeList::Assign(const std::map<std::int32_t, std::vector<MiningSlot>>& infos) {
  Qua3.clear();
  Qua1_2.clear();
  // Each fill numbers the map afresh, as the first fill does: a fill without a quality-4 mine
  // does not carry the numbering of an earlier fill.
  Qua3IndexStart = 0;
  Qua4IndexStart = 0;
  for (auto it = infos.rbegin(); it != infos.rend(); ++it) {
    const config::Mining* row = config::MiningTable::Instance().GetIdBySeason(it->first);
    if (!row) continue;
    // Sorted in a copy, since the caller's map is const. Slots then run in ascending Slot order
    // within a mine, which decides who gets the single cells and which number.
    std::vector<MiningSlot> slots = it->second;
    std::stable_sort(slots.begin(), slots.end(), [](const MiningSlot& a, const MiningSlot& b) { return a.Slot < b.Slot; });
    switch (row->Quality) {
      case 5:
        if (_icon1 && !slots.empty()) {
          _icon1->SetVisible(true);
          _icon1->Assign(slots[0]);
          _icon1->SetIndex(1);
        }
        break;
      case 4:
        // Stops at the shorter of the two cells and the slots received. Cells get numbers 2 and 3,
        // and Qua3IndexStart ends as the last number given: 2 after one slot, 3 after two.
        for (std::size_t i = 0; i < _icon2.size() && i < slots.size(); ++i) {
          if (!_icon2[i]) continue;
          _icon2[i]->SetVisible(true);
          _icon2[i]->Assign(slots[i]);
          _icon2[i]->SetIndex(static_cast<std::int32_t>(i) + 2);
          Qua3IndexStart = static_cast<std::int32_t>(i) + 2;
        }
        break;
      case 2:
      case 3:
        // Both qualities share one list, so mines are appended one after another, the higher id
        // first, and the numbers run on across them.
        Qua3.insert(Qua3.end(), slots.begin(), slots.end());
        break;
      case 1:
        Qua4IndexStart = Qua3IndexStart + static_cast<std::int32_t>(Qua3.size());
        Qua1_2.insert(Qua1_2.end(), slots.begin(), slots.end());
        break;
      default:
        break;
    }
  }
  // Sized after the loop because setting the count makes the renderer read the vectors and
  // offsets. ResizeToFit must precede PlaceBackground, which works from the resulting height.
  if (_type3list) {
    _type3list->SetNumItems(static_cast<int>(Qua3.size()));
    _type3list->ResizeToFit();
  }
  if (_type4list) {
    _type4list->SetNumItems(static_cast<int>(Qua1_2.size()));
    _type4list->ResizeToFit();
  }
  PlaceBackground();
}

void LodeList::PlaceBackground() {
  if (!_slotbg || !_type3list || !_type4list) return;
  // The cast drops the fraction: a position and height adding up to 5000 give (5000 - 1342) / 1179
  // = 3.1, so three rows with keys 0 to 2. A result of zero or less adds no rows.
  const int rows = static_cast<int>((_type4list->Y() + _type3list->Height() - basePosY) / oneSizeY);
  const auto place = [this](std::int32_t key, float y) {
    // Cells outlive a single fill, so a redraw adds just the rows that have no cell yet.
    if (_BgCell.contains(key)) return;
    std::shared_ptr<platform::GObject> cell = platform::UIPackage::CreateObjectFromURL(BgUrl);
    if (!cell) return;
    cell->SetXY(basePosX, y);
    cell->SetSize(oneSizeX, oneSizeY);
    // Keeps the background from taking taps meant for the mine cells.
    cell->SetTouchable(false);
    // Records that this key is placed; the raw pointer does not own the cell.
    _BgCell[key] = cell.get();
    _slotbg->AddChild(cell);
    // Index 0 puts the newest cell behind its siblings in _slotbg.
    _slotbg->SetChildIndex(cell.get(), 0);
  };
  // Key -1 is the piece above the origin, covering y from -1179 to 0. The numbered rows start at
  // 1342, so key 2 lies at 1342 + 2 * 1179 = 3700.
  place(-1, -oneSizeY);
  for (int key = 0; key < rows; ++key) place(key, basePosY + static_cast<float>(key) * oneSizeY);
}

// ---- BuffBtn ----

void BuffBtn::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_title", _title);
  f.Control("_text", _text);
  f.Controller("_state", _state);
}

void BuffBtn::InitComponent() {
  detail_LodeDialog::CountdownFormats(_title.get());
  // "buff" is the text without an end time; the countdown itself shows the time left unwrapped.
  if (_title) {
    _title->SetBaseStrFormat("buff");
    _title->Refresh(true);
  }
}

void BuffBtn::Assign(const LodeData& data) {
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  // The end time itself already counts as expired, and a buff id of 0 means no buff whatever the
  // end time says.
  const bool active = now < data._ExtraAddEndTime && data._BuffId != 0;
  platform::uitk::SelectPage(_state, active ? 1 : 0);
  if (!active) {
    // An end time of 0 with an empty callback replaces any countdown still set from an earlier
    // buff, which brings back the base text.
    if (_title) _title->SetEndTime(0, {});
    return;
  }
  const config::Item* item = config::ItemTable::Instance().Get(data._BuffId);
  // Integer division drops the remainder: a Value1 of 125 shows "12%". An id without an item row
  // shows "0%".
  if (_text) _text->SetText(std::to_string(item ? item->Value1 / 10 : 0) + "%");
  if (_title) {
    // Plain pointers are captured on purpose: the callback is handed to the countdown, and a copy
    // of its shared_ptr in there could keep the countdown alive through itself.
    platform::Controller* state = _state;
    widget::TimeFieldCountDown* title = _title.get();
    _title->SetEndTime(data._ExtraAddEndTime, [state, title] {
      // Puts the button into the same state as the inactive branch above, without waiting for new
      // data.
      title->SetEndTime(0, {});
      platform::uitk::SelectPage(state, 0);
    });
  }
}

// ---- LodeDialog ----

void LodeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_money", _money);
  f.Control("_backBtn", _backBtn);
  f.Control("_award", _award);
  f.Control("_rank", _rank);
  f.Control("_shop", _shop);
  f.Control("_serverbtn", _serverbtn);
  f.Control("_groupBtn", _groupBtn);
  f.Control("_rule", _rule);
  f.Control("_helpBtn", _helpBtn);
  f.Wrap("_gift", _gift);
  f.Wrap("_record", _record);
  f.Wrap("_group", _group);
  f.Controller("_state", _state);
  f.Controller("_page", _page);
  f.Control("_slot", _slot, "LodeList");
  f.Wrap("_buff", _buff);
  f.Wrap("_chatItem", _chatItem);
  f.Wrap("_time", _time);
  f.Wrap("_time2", _time2);
  f.Wrap("_dayTime", _dayTime);
  f.Control("_time1", _time1);
  f.Control("_showtime", _showtime);
  f.Control("_playtime", _playtime);
  UIDialog::DescribeFields(f);
}

// The tables are awaited in turn so that later code can read them synchronously; Show and the
// cells look up MiningTable rows without waiting.
platform::Task<bool> LodeDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::MiningTable>();
  co_await data::TableHelper::LoadTable<config::PayStoreTable>();
  co_await data::TableHelper::LoadTable<config::SystemGiftTable>();
  co_return true;
}

// One-time wiring. The listeners are added without clearing, so a second run would double every
// tap. Those that need contest data read _data at the tap, since it is still null here.
void LodeDialog::InitComponent() {
  using detail_LodeDialog::OnLodeClick;
  using detail_LodeDialog::OnLodeRedDotClick;
  if (_dayTime) _dayTime->SetFormat(config::ClientParameterTable::FormatTimeDayHourMinute, "");
  detail_LodeDialog::CountdownFormats(_time.get());
  detail_LodeDialog::CountdownFormats(_time2.get());
  if (_money) _money->SetShowList({});
  // Kept for the dialog's lifetime and reused by ShowRedDots, so the gift list is not gathered
  // again at each check.
  _giftTable = LodeHelper::AllGifts();
  OnLodeClick(_backBtn, [this] { Close(); });
  OnLodeRedDotClick(_group.get(), [] { detail_LodeDialog::OpenLodeRow("LodeTeamDialog"); });
  OnLodeClick(_groupBtn, [this] { OpenGroup().Forget(); });
  // BuffBtn wraps a button and is not one itself, so the listener goes on its content.
  if (_buff && _buff->Content()) {
    _buff->Content()->OnClick().Add([](platform::EventContext&) { detail_LodeDialog::OpenLodeRow("LodeBuffDialog"); });
  }
  OnLodeRedDotClick(_gift.get(), [] { detail_LodeDialog::OpenLodeRow("LodeCashDialog"); });
  OnLodeClick(_shop, [] {
    if (core::GameAgentBase* agent = LodeDialogAgent()) item::SystemJumpHelper::Jump(*agent, 38).Forget();
  });
  OnLodeClick(_award, [this] { OpenAwards().Forget(); });
  OnLodeClick(_rank, [this] { OpenRanks().Forget(); });
  OnLodeRedDotClick(_record.get(), [this] { OpenRecords().Forget(); });
  OnLodeClick(_serverbtn, [this] {
    if (_data) ui::UIHelper::ShowServerDialog(&_data->_ServerList, _data->regionInfos).Forget();
  });
  OnLodeClick(_rule, [this] { ui::UIHelper::ShowHelp(*this); });
  OnLodeClick(_helpBtn, [this] { ui::UIHelper::ShowHelp(*this); });
}

// _data is set first because OnUpdate does nothing while it is null. The request is not awaited;
// its answer reaches the screen once LodeData turns dirty.
void LodeDialog::OnOpen() {
  core::GameAgentBase* agent = LodeDialogAgent();
  if (!agent) return;
  _data = &agent->Get<LodeData>();
  LodeHelper::CallMiningInfoSer(*agent);
  SetFirstLineUp();
  SetChat();
}

// Gives a player without a mining lineup a starting one, copied from the heroes seated for
// BattleSection. A plan that already has heroes is left alone, so opening the screen again does
// not overwrite the player's choice.
void LodeDialog::SetFirstLineUp() {
  core::GameAgentBase* agent = LodeDialogAgent();
  if (!agent) return;
  const pbproto::PlanInfo* plan = hero::HeroPlanHelper::GetPlanInfo(*agent, pbproto::PlanDefine::PlanDefineMining);
  if (plan && !plan->HeroUidList.empty()) return;
  std::vector<std::string> heroes;
  for (const auto& hero :
       hero::HomeHeroHelper::GetSeatedHeroes(*agent, static_cast<std::int32_t>(pbproto::BattleType::BattleSection), 0)) {
    // Empty seats are skipped, not kept as gaps: seats A, empty, B give the list A, B.
    if (hero) heroes.push_back(hero->HeroUid);
  }
  std::vector<std::int32_t> wall;
  // A plan can lack heroes and still hold wall skills. Those are kept; the equipped skills are
  // used just when there are none.
  if (plan && !plan->WallSkillList.empty()) {
    wall = plan->WallSkillList;
  } else {
    const auto equipped = home::WallHelper::GetEquippedSkill(*agent);
    wall.assign(equipped.begin(), equipped.end());
  }
  hero::HeroPlanHelper::ForceSavePlan(heroes, wall, pbproto::PlanDefine::PlanDefineMining, std::nullopt);
}

// The channel is chosen after the unlock check, so a hidden chat line is never given one. The zone
// channel is preferred, with the clan channel in its place until the zone is unlocked.
void LodeDialog::SetChat() {
  if (!_chatItem || !_chatItem->Content()) return;
  const bool chat = unlock::SystemUnlockHelper::CheckUnlock(LodeDialogAgent(), config::SystemUnlockID::Chat, false);
  _chatItem->Content()->SetVisible(chat);
  if (chat) {
    _chatItem->Show(social::ChatViewHelper::ZoneUnlock() ? pbproto::ChatChannelType::ChatChannelZone
                                                         : pbproto::ChatChannelType::ChatChannelClan);
  }
}

// Pay and hero changes affect the red dots alone, so they skip the full redraw. A change in
// LodeData or in the clan's mine marks redraws everything, the dots included.
void LodeDialog::OnUpdate() {
  core::GameAgentBase* agent = LodeDialogAgent();
  if (!agent || !_data) return;
  if (agent->Get<commerce::PayInfoData>().IsDirty() || agent->Get<hero::HeroData>().IsDirty()) ShowRedDots();
  if (_data->IsDirty() || agent->Get<clan::ClanData>().IsDirty(clan::ClanEnumFlag::MiningMark)) Show();
}

// The path for a countdown that has run out: child screens opened in the ended phase are closed
// before the redraw. Redraws caused by new data call Show directly and leave those screens open.
void LodeDialog::Refresh() {
  CloseTip();
  Show();
}

void LodeDialog::CloseTip() {
  for (const char* name : {"LodeBuffDialog", "LodeFightDialog", "PitDialog", "XFSDialog", "LodeTeamDialog"}) {
    ui::UIHelper::CloseDialog(name);
  }
}

// Rebuilds the whole screen from LodeData and the current time, keeping nothing from the previous
// draw, so it may be called at any time and repeatedly.
void LodeDialog::Show() {
  core::GameAgentBase* agent = LodeDialogAgent();
  if (!agent) return;
  if (_money) _money->Refresh(true);
  _data = &agent->Get<LodeData>();
  // Cleared first because the loop appends; without it each redraw would add every slot once more.
  infos.clear();
  for (const MiningSlot& slot : _data->Infos) infos[slot.Id].push_back(slot);
  platform::uitk::SelectPage(_state, _data->_StartTime != 0 ? 1 : 0);
  if (_slot) _slot->Assign(infos);

  const std::int64_t now = net::ServerTimeHelper::unixTime();
  // Shared by the countdowns below, so reaching any of their end times evaluates the phase again.
  const auto refresh = [this] { Refresh(); };
  if (now < _data->_EndTime) {
    if (_showtime) _showtime->SetText("");
    if (_time) _time->SetEndTime(_data->_EndTime, refresh);
  } else if (_showtime) {
    _showtime->SetText(player::UITextHelper::GetStr("ActivityFinish"));
  }
  const auto& hours = config::ParameterTable::MiningPlayTime;
  const core::DateTimeOffset end = core::GameTime::FromUnixTimeSeconds(_data->_EndTime);
  // Compares the midnights of the two dates, which are equal exactly when both fall on the same
  // calendar day.
  const bool lastDay = end.Date().ToUnixTimeSeconds() == core::GameTime::Now().Date().ToUnixTimeSeconds();
  // On the last day play stops at the hour the contest ends. With hours of 10 and 22 and an end at
  // 20:00, endHour is 20 that day and 22 on earlier days. Without a second configured hour it is
  // 24.
  endHour = lastDay ? end.Hour() : (hours.size() > 1 ? hours[1] : 24);
  if (_time1) _time1->SetText(player::UITextHelper::GetStr("LodeTimeTitle", hours.empty() ? 0 : hours[0], endHour));
  // Runs out at the change of day, when the redraw works out lastDay and endHour again.
  if (_dayTime) _dayTime->SetEndTime(net::TimeHelper::BJZeroTimeNextDay(), refresh);

  // The start belongs to the contest and the end does not. With a start of 1000 and an end of
  // 2000, 999 is off and counts to the start, 1000 to 1999 is on, and 2000 is off and counts to
  // _ShowEndTime.
  const bool off = now < _data->_StartTime || now >= _data->_EndTime;
  platform::uitk::SelectPage(_page, off ? 1 : 0);
  if (off) {
    if (_time2) _time2->SetEndTime(now < _data->_StartTime ? _data->_StartTime : _data->_ShowEndTime, refresh);
    if (_playtime) {
      std::string text;
      if (net::TimeHelper::AreInSameWeek(_data->_StartTime, now)) {
        const config::SystemTipTable& tips = config::SystemTipTable::Instance();
        // Counted down from the player's season, but no higher than the last season the mines
        // run in: the server's season may be as large as an int holds.
        for (std::int32_t n = std::min(net::LoginHelper::GetSeasonID(), config::MiningTable::Instance().LastSeason()); n >= 1;
             --n) {
          // Finds the nearest season at or below the player's that has its own text: in season 7
          // with texts for 3 and 5, it tries 7 and 6 and takes 5. If none exists, the text stays
          // empty and the field is cleared.
          const std::string key = "LodePlayTimeSeason" + std::to_string(n);
          if (tips.Has(key)) {
            text = player::UITextHelper::GetStr(key);
            break;
          }
        }
      } else {
        text = player::UITextHelper::GetStr("LodePlayTime2");
      }
      _playtime->SetText(text);
    }
  }
  ShowRedDots();
  if (_buff) _buff->Assign(*_data);
}

// Split from Show so that OnUpdate can renew the dots without redrawing the map. The gift dot
// depends on _giftTable, filled in InitComponent.
void LodeDialog::ShowRedDots() {
  core::GameAgentBase* agent = LodeDialogAgent();
  if (!agent) return;
  if (_record) _record->SetMode(LodeHelper::RecordRedDot(*agent, pbproto::CombatType::Mining));
  if (_group) _group->SetMode(LodeHelper::NotConfigGroupRedDot());
  if (_gift) _gift->SetMode(LodeHelper::CheckRedDot(&_giftTable));
}

// The dialog is null-checked after the await, as opening can yield nothing. No member of this
// screen is used after the wait.
platform::Task<> LodeDialog::OpenGroup() {
  auto dialog = co_await ui::UIHelper::OpenDialog<modes::LodeGroupDialog>("LodeGroupDialog");
  if (dialog) dialog->Show(0, LodeHelper::GetSeasonLodeGroup());
}

platform::Task<> LodeDialog::OpenRecords() {
  auto dialog = co_await ui::UIHelper::OpenDialog<quest::CombatRecordDialog>("CombatRecordDialog");
  if (!dialog) co_return;
  // The three callbacks capture nothing, so the record screen can go on using them after this one
  // has closed.
  dialog->Assign(
      pbproto::CombatType::Mining,
      [](const pbproto::CombatFrameInfo& info, const pbproto::CombatRecordInfo& record) { LodeHelper::OpenCombat(info, record); },
      [](const pbproto::CombatRecordInfo& record, quest::CombatRecordItemView& item) {
        LodeViewHelper::OnRecordValueRender(record, item);
      },
      [](const pbproto::CombatRecordInfo& record, widget::TimeFieldCountDown* time, platform::Controller* protect) {
        LodeViewHelper::OnTimeRenderRender(record, time, protect);
      });
}

platform::Task<> LodeDialog::OpenAwards() {
  core::GameAgentBase* agent = LodeDialogAgent();
  if (!agent || !_data) co_return;
  // The pages are filled before the await and moved out after it, so nothing is read from _data or
  // this screen once the coroutine resumes.
  std::vector<clan::RankRewardPageSetting> pages(2);
  for (auto& page : pages) {
    page.TimeType = static_cast<pbproto::RankAwardTimeType>(0);
    page.EndTime = _data->_EndTime;
  }
  pages[0].RankType = pbproto::RankType::RankMiningPlayer;
  // The two pages take their season from different places: the player page from LodeData, the clan
  // page from the player's own data.
  pages[0].ShowSeason = _data->_RankAwardSeason;
  pages[1].RankType = pbproto::RankType::RankMiningClan;
  pages[1].ShowSeason = agent->Get<player::PlayerData>().info.seasonID;
  auto dialog = co_await ui::UIHelper::OpenDialog<social::ClanRankRewardListDialog>("ClanRankRewardListDialog");
  if (dialog) dialog->Assign(std::move(pages), 0);
}

platform::Task<> LodeDialog::OpenRanks() {
  std::vector<clan::RankPageSetting> pages(2);
  const std::string title = player::UITextHelper::GetStr("RankValueTitle_Mining");
  pages[0].Style = 0;
  pages[0].ValueTitle = title;
  pages[0].RankType = pbproto::RankType::RankMiningPlayer;
  pages[1].Style = 1;
  pages[1].ValueTitle = title;
  pages[1].RankType = pbproto::RankType::RankMiningClan;
  std::shared_ptr<ui::UIDialog> dialog = co_await home::DialogByName::Open("ClanBossRankDialog");
  // Opened by name, the dialog arrives as the base type, so the cast finds the interface that
  // takes the pages. It gives null both for a failed open and for a dialog without that interface.
  if (auto* ranks = dynamic_cast<clan::IRankPagesDialog*>(dialog.get())) ranks->Assign(pages, 0);
}

}  // namespace contest
