/*
 * Runs the red packet screens: grabbing a packet that drops, its result with the list of drawers,
 * the list of packets, and sending one from the player's items. Packet data comes from the default
 * agent through RegionRedPacketHelper, while names and limits come from config rows that the
 * result, list and send screens load in WaitReady. The result and list screens poll the data's
 * dirty mark in OnUpdate and refresh when it is set. Countdowns do not run by themselves: the
 * owner of a widget has to call its Step, or Update on the time field. RegisterRedPacketParts ties
 * the cell classes to their package URLs, which the renderers' casts rely on.
 */
#include "social/redpacket/RedPacketScreens.h"

#include <algorithm>

#include "config/ItemTable.h"
#include "config/RegionRedPacketTable.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "data/params/ActivityEvents.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "data/params/FormatTimeMinuteSecond.h"
#include "item/ItemData.h"
#include "platform/uitk/RichText.h"
#include "platform/uitk/Timers.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "social/profile/PlayerInfoDialog.h"
#include "social/profile/UnitHead.h"
#include "widget/GTweenerTool.h"
#include "widget/MoneyResWidget.h"
#include "widget/TimeFields.h"

namespace social {

namespace detail_RedPacketScreens {

// May be null, so callers test the result before using it.
core::GameAgentBase* PacketAgent() { return core::GameAgentBase::Default(); }

// Accepts a null field, so a resource that lacks one of the texts needs no check at the call site.
void PacketText(platform::GTextField* t, std::string text) {
  if (t) t->SetText(std::move(text));
}

void PacketHead(UnitHead* head, const std::string& decoration) {
  if (head) head->Assign(decoration, true, false);
}

// Replaces the handlers instead of adding one. List cells are hooked again whenever they are
// rendered, and without Clear one tap would run the actions of earlier renders too.
void PacketClick(platform::GObject* o, std::function<void()> action) {
  if (!o) return;
  o->OnClick().Clear();
  o->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

// The result can be null, so callers fall back to an empty name or a total of 0.
const config::RegionRedPacket* PacketRow(const pbproto::RegionRedPacketInfo& info) {
  return RegionRedPacketHelper::GetRegionRedPacketConfig(info.RedPacketID);
}

void OpenSenderProfile(const pbproto::RegionRedPacketInfo& info) {
  PlayerInfoDialog::Open(info.PlayerUid, info.RegionID, pbproto::PlanDefine::PlaneDefineBattle,
                         pbproto::SystemModuleType::SystemModuleSeason);
}

// A countdown of the field to the time, in the format.
void CountDownTo(widget::TimeFieldCountDown* time, std::int64_t end, const std::string& format, std::function<void()> done = {}) {
  // Time fields are optional in a resource; without one nothing counts down and done is never
  // called.
  if (!time) return;
  time->SetBaseFormat(format);
  time->SetEndTime(end, std::move(done));
}

// Loads the table once and skips the wait when it is already there. The result is true either way,
// as the screens cope with a missing row themselves.
platform::Task<bool> LoadPacketTable() {
  if (!config::RegionRedPacketTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::RegionRedPacketTable>();
  co_return true;
}

}  // namespace detail_RedPacketScreens

using namespace detail_RedPacketScreens;

// Both numbers go into one shared text, so every "count of total" on these screens reads alike.
std::string RedPacketCountText(std::int64_t count, std::int64_t total) {
  return player::UITextHelper::GetStr("MaxNum", count, total);
}

// ---- the drop screen ----

void RegionRedPacketDownDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_playName", _playName, "GRichTextField");
  f.Control("_player", _player, "UnitHead");
  f.Controller("_state", _state);
  f.Control("_bgGraph", _bgGraph);
}

void RegionRedPacketDownDialog::InitComponent() {
  // The whole background takes the tap. It is hooked from the start, and isCanGet decides whether
  // a tap counts.
  PacketClick(_bgGraph, [this] { OnGrab(); });
}

void RegionRedPacketDownDialog::OnOpen() {
  // The timer may fire after the screen has closed, so it holds a weak pointer, which neither
  // keeps the dialog alive nor dangles.
  std::weak_ptr<ui::UIDialog> self = weak_from_this();
  // CallLater takes seconds. Dividing by 1000.0 keeps the fraction: 500 ms would become 0.5, where
  // an integer division would give 0.
  platform::Timers::CallLater(GrabDelayMs / 1000.0, [self] {
    auto dialog = std::dynamic_pointer_cast<RegionRedPacketDownDialog>(self.lock());
    if (!dialog) return;
    // The page switch is skipped for a resource with a single page, but grabbing is still enabled
    // below.
    if (dialog->_state && dialog->_state->PageCount() > 1) dialog->_state->SetSelectedIndex(1);
    dialog->isCanGet = true;
  });
}

void RegionRedPacketDownDialog::SetInfo(const pbproto::RegionRedPacketInfo& info) {
  // Kept as a copy, since OnGrab needs the packet's Uid after this call has returned.
  redPacketInfo = info;
  const config::RegionRedPacket* row = PacketRow(info);
  if (_playName) {
    // The field parses rich text, so the player's name is escaped; otherwise markup characters in
    // it would be read as tags.
    _playName->SetText(player::UITextHelper::GetStr("RegionRedPacketNameFormat", platform::EscapeRichText(info.PlayerName),
                                                    row ? row->Name : std::string()));
  }
  PacketHead(_player, info.Decoration);
}

// Ignores taps until the delay set up in OnOpen has passed and a packet has been assigned.
void RegionRedPacketDownDialog::OnGrab() {
  if (!isCanGet || !redPacketInfo) return;
  // Cleared before the request goes out, so a second tap cannot send another draw for the same
  // packet.
  isCanGet = false;
  if (core::GameAgentBase* agent = PacketAgent())
    RegionRedPacketHelper::RequestRegionPacket(*agent, pbproto::RegionRedPacketReqType::RegionRedPacketReqDraw,
                                               redPacketInfo->Uid);
  // Closes without waiting for the answer, and also when there is no agent to send the request.
  Close();
}

// ---- the result screen ----

void RegionGetRedPacketItem::Register() {
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<RegionGetRedPacketItem>(); });
}

void RegionGetRedPacketItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_tribeName", _tribeName, "GTextField");
  f.Control("_num", _num, "GTextField");
  f.Control("_rolehead", _rolehead, "UnitHead");
}

void RegionGetRedPacketItem::SetInfo(const pbproto::RegionRedPacketDrawPlayer& info) {
  PacketHead(_rolehead, info.Decoration);
  PacketText(_tribeName, info.PlayerName);
  PacketText(_num, std::to_string(info.Num));
}

// The screen reads config rows as soon as it is filled, so the table has to be loaded before that.
platform::Task<bool> RegionGetRedPacketDialog::WaitReady() { return LoadPacketTable(); }

void RegionGetRedPacketDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  // Binds the plain text fields from one table of resource name and member address. Only the first
  // entry spells out std::pair; the others take its type. A new text field needs one more line
  // here.
  for (auto [name, field] : {std::pair{"_getTxt", &_getTxt},
                             {"_countTxt", &_countTxt},
                             {"_name", &_name},
                             {"_getNum", &_getNum},
                             {"_peoplenum", &_peoplenum},
                             {"_num", &_num},
                             {"_type", &_type}}) {
    f.Control(name, *field, "GTextField");
  }
  f.Control("_playerList", _playerList, "GList");
  f.Control("_rolehead", _rolehead, "UnitHead");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_topicon", _topicon, "GLoader");
  f.Wrap("_money", _money);
}

void RegionGetRedPacketDialog::InitComponent() {
  // The back button shares the mask's handler, so both ways out also check for a following packet
  // screen.
  PacketClick(_backBtn, [this] { OnClickMask(); });
  if (_money) {
    // The list of currencies is set before the refresh that draws it.
    _money->SetShowList(data::ClientParameterFields::OnlyDiamondList);
    _money->Refresh(true);
  }
  if (_playerList) {
    _playerList->SetDefaultItem(RegionGetRedPacketItem::ComponentUrl);
    _playerList->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* item = dynamic_cast<RegionGetRedPacketItem*>(cell);
      // The renderer reads redPacketDrawPlayers by index, so that vector must be replaced before
      // the item count is set. Refresh keeps this order.
      if (item && i >= 0 && i < static_cast<int>(redPacketDrawPlayers.size())) item->SetInfo(redPacketDrawPlayers[i]);
    });
  }
}

// Plays the flight of diamond icons from the top icon to the money bar. It is started by opening
// the screen, not by Refresh, so later data changes do not repeat it.
void RegionGetRedPacketDialog::OnOpen() {
  namespace P = data::ClientParameterFields;
  constexpr std::int32_t kDiamond = 1;
  if (!Content) return;
  // The icon's origin goes from its own space to global and then into Content's space, because the
  // two controls may have different parents.
  const platform::Vector2 start =
      _topicon ? widget::GTweenerTool::GlobalToLocal(Content.get(), widget::GTweenerTool::LocalToGlobal(_topicon, {0, 0}))
               : platform::Vector2();
  // A money bar that is missing or does not show diamonds leaves the target at a default Vector2.
  const platform::Vector2 to = _money && _money->HasMoneyID(kDiamond) ? _money->GetIconGlobalPos(kDiamond) : platform::Vector2();
  widget::GTweenerTool::FlyMoneys(Content, to, kDiamond, P::BuildingFlyCount, start, P::BuildingFlyInterval, P::BuildingFlyTime,
                                  P::BuildingMaxAngle, [](platform::GObject* icon) {
                                    if (icon) icon->RemoveFromParent();  // each icon goes when it lands
                                  });
}

// Refresh looks the packet up by this ID, so it is stored first.
void RegionGetRedPacketDialog::SetRedPacketUID(const std::string& uid) {
  redUid = uid;
  Refresh();
}

// Rebuilds the whole screen from the agent's current data; it serves both the first display and
// later changes.
void RegionGetRedPacketDialog::Refresh() {
  core::GameAgentBase* agent = PacketAgent();
  const pbproto::RegionRedPacketInfo* info = agent ? RegionRedPacketHelper::GetRegionRedPacketInfoByUid(*agent, redUid) : nullptr;
  // A packet that is no longer found leaves the last shown state on screen instead of blanking it.
  if (!info) return;
  // Copied out, because the pointer leads into the agent's data, which may change after this call.
  redPacketInfo = *info;
  redPacketDrawPlayers = info->drawList;
  const config::RegionRedPacket* row = PacketRow(*info);
  PacketHead(_rolehead, info->Decoration);
  PacketText(_type, row ? row->Name : std::string());
  PacketText(_name, info->PlayerName);
  PacketText(_countTxt, RedPacketCountText(info->Index, row ? row->Wave : 0));
  // How often the player has drawn from this packet, against the row's DrawMax. The agent is known
  // to be set here, since info would be null without it.
  PacketText(_getTxt,
             RedPacketCountText(RegionRedPacketHelper::GetSelfGettedRedPacketCount(*agent, redUid), row ? row->DrawMax : 0));
  PacketText(_getNum, std::to_string(RegionRedPacketHelper::GetSelfGettedRedPacketDiamondCount(*agent, redUid)));
  if (_playerList) _playerList->SetNumItems(static_cast<int>(redPacketDrawPlayers.size()));
  // The limit is the row's Max plus the packet's own extra places: Max 50 with ExtraCount 10 and
  // 12 draws gives 12 of 60. Widening to 64 bits comes before the addition, and without a row only
  // the extra part remains.
  PacketText(_peoplenum, RedPacketCountText(static_cast<std::int64_t>(info->drawList.size()),
                                            static_cast<std::int64_t>(row ? row->Max : 0) + info->ExtraCount));
  // The amount already drawn by everyone against the row's Num plus ExtraValue, added in the same
  // way.
  PacketText(_num, RedPacketCountText(RegionRedPacketHelper::GetAllGettedRedPacketDiamondCount(*agent, redUid),
                                      static_cast<std::int64_t>(row ? row->Num : 0) + info->ExtraValue));
}

void RegionGetRedPacketDialog::OnUpdate() {
  core::GameAgentBase* agent = PacketAgent();
  // Changes made while the screen is open arrive by this poll; there is no event to subscribe to
  // or release.
  if (agent && agent->Get<RegionRedPacketData>().IsDirty()) Refresh();
}

void RegionGetRedPacketDialog::OnClickMask() {
  if (core::GameAgentBase* agent = PacketAgent()) RegionRedPacketHelper::CheckOpenRegionRedPacketDialogAfter(*agent);
  Close();
}

// ---- the list screen ----

void RegionRedPacketPlayer::Register() {
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<RegionRedPacketPlayer>(); });
}

void RegionRedPacketPlayer::DescribeFields(ui::BindFieldList& f) {
  f.Control("_head", _head, "UnitHead");
  f.Control("_playerName", _playerName, "GTextField");
  f.Control("_times", _times, "GTextField");
  f.Control("_canTxt", _canTxt, "GTextField");
  f.Wrap("_time", _time);
}

void RegionRedPacketPlayer::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // The whole widget is its own button. The handler reads the stored packet at tap time, so it
  // need not be hooked again in SetInfo, and before the first SetInfo a tap does nothing.
  PacketClick(this, [this] {
    if (redPacketInfo) OpenSenderProfile(*redPacketInfo);
  });
}

void RegionRedPacketPlayer::SetInfo(const pbproto::RegionRedPacketInfo& info) {
  redPacketInfo = info;
  const config::RegionRedPacket* row = PacketRow(info);
  PacketText(_playerName, info.PlayerName);
  PacketHead(_head, info.Decoration);
  CountDownTo(_time.get(), info.NextStartTime, data::ClientParameterFields::FormatTimeMinuteSecond);
  PacketText(_times, RedPacketCountText(info.Index, row ? row->Wave : 0));
  core::GameAgentBase* agent = PacketAgent();
  // Without an agent the player's own count is shown as 0.
  PacketText(_canTxt, RedPacketCountText(agent ? RegionRedPacketHelper::GetSelfGettedRedPacketCount(*agent, info.Uid) : 0,
                                         row ? row->DrawMax : 0));
}

// Has to be called regularly by the owner; RegionRedPacketListDialog does so in OnUpdate. Without
// it the countdown text stands still.
void RegionRedPacketPlayer::Step() {
  if (_time) _time->Update();
}

void RegionRedPacketListItem::Register() {
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<RegionRedPacketListItem>(); });
}

void RegionRedPacketListItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_playerName", _playerName, "GTextField");
  f.Wrap("_time", _time);
}

void RegionRedPacketListItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

// Shows less than the head widget of the same dialog: just the sender and the time left until the
// next start.
void RegionRedPacketListItem::SetInfo(const pbproto::RegionRedPacketInfo& info) {
  PacketText(_playerName, info.PlayerName);
  CountDownTo(_time.get(), info.NextStartTime, data::ClientParameterFields::FormatTimeMinuteSecond);
}

void RegionRedPacketListItem::Step() {
  if (_time) _time->Update();
}

platform::Task<bool> RegionRedPacketListDialog::WaitReady() { return LoadPacketTable(); }

void RegionRedPacketListDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_bgClick", _bgClick);
  f.Control("_playerInfo", _playerInfo, "RegionRedPacketPlayer");
  f.Control("_listPlayer", _listPlayer, "GList");
}

void RegionRedPacketListDialog::InitComponent() {
  PacketClick(_bgClick, [this] { Close(); });
  if (_listPlayer) {
    _listPlayer->SetDefaultItem(RegionRedPacketListItem::ComponentUrl);
    _listPlayer->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* item = dynamic_cast<RegionRedPacketListItem*>(cell);
      // Cell i shows packet i + 1, because the first packet has its place in _playerInfo. With 4
      // packets there are 3 cells, and cell 2 shows infolist[3].
      if (!item || i + 1 >= static_cast<int>(infolist.size())) return;
      // A copy, which the tap handler then carries. Refresh replaces infolist, so a reference
      // could dangle by the time of the tap.
      const pbproto::RegionRedPacketInfo info = infolist[i + 1];
      item->SetInfo(info);
      PacketClick(item, [info] { OpenSenderProfile(info); });
    });
  }
}

void RegionRedPacketListDialog::Refresh() {
  core::GameAgentBase* agent = PacketAgent();
  // A missing agent is treated like an empty list, and both close the screen.
  infolist = agent ? RegionRedPacketHelper::GetHandleRegionRedPacketInfo(*agent) : std::vector<pbproto::RegionRedPacketInfo>{};
  if (infolist.empty()) {
    Close();
    return;
  }
  if (_playerInfo) _playerInfo->SetInfo(infolist.front());
  if (_listPlayer) {
    // Going through 0 first empties the list, so the cells are filled again from the new infolist
    // even if the number of packets is unchanged.
    _listPlayer->SetNumItems(0);
    // Cannot become negative, as the empty case has returned above. A single packet gives a list
    // without cells.
    _listPlayer->SetNumItems(static_cast<int>(infolist.size()) - 1);
  }
}

void RegionRedPacketListDialog::OnUpdate() {
  core::GameAgentBase* agent = PacketAgent();
  if (agent && agent->Get<RegionRedPacketData>().IsDirty()) Refresh();
  if (_playerInfo) _playerInfo->Step();
  // Walks the cells that exist now and not infolist, since only a cell has a countdown to move. A
  // null list ends the loop at once.
  for (int i = 0; _listPlayer && i < _listPlayer->NumChildren(); ++i) {
    if (auto* item = dynamic_cast<RegionRedPacketListItem*>(_listPlayer->GetChildAt(i))) item->Step();
  }
}

// ---- the send screen ----

platform::Task<bool> RegionSendRedPacketDialog::WaitReady() { return LoadPacketTable(); }

void RegionSendRedPacketDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Wrap("_time", _time);
  f.Control("_btnSend", _btnSend, "GButton");
  f.Control("_name", _name, "GTextField");
  f.Control("_desc", _desc, "GTextField");
}

void RegionSendRedPacketDialog::InitComponent() {
  PacketClick(_btnSend, [this] {
    // The uid is empty until Refresh has found the item, and in that case the button just closes
    // the screen.
    if (core::GameAgentBase* agent = PacketAgent(); agent && !redPacketUid.empty())
      RegionRedPacketHelper::RequestRegionPacket(*agent, pbproto::RegionRedPacketReqType::RegionRedPacketReqSend, redPacketUid);
    Close();
  });
}

void RegionSendRedPacketDialog::Assign(std::int32_t itemId) {
  // The argument is a config ID; Refresh turns it into the Uid of one owned item, which the send
  // request needs.
  redPacketId = itemId;
  Refresh();
}

void RegionSendRedPacketDialog::Refresh() {
  core::GameAgentBase* agent = PacketAgent();
  if (!agent) return;
  const auto& items = agent->Get<item::ItemData>().itemInfos;
  // Takes the first owned item with this ID. If the player has several, the countdown and the send
  // request both belong to that one.
  auto it = std::ranges::find(items, redPacketId, &pbproto::ItemInfo::ItemID);
  // With no such item, texts, countdown and redPacketUid stay as they were.
  if (it == items.end()) return;
  redPacketUid = it->ItemUid;
  // The countdown belongs to this dialog and stores the callback, so a shared pointer in it would
  // be a cycle that keeps the dialog alive.
  std::weak_ptr<ui::UIDialog> self = weak_from_this();
  // ExtarParam serves as the end time of the item, and reaching it closes the screen.
  CountDownTo(_time.get(), it->ExtarParam, data::ClientParameterFields::FormatTimeHourMinuteSecond, [self] {
    if (auto dialog = self.lock()) dialog->Close();
  });
  // One ID is used in two tables: the description comes from the red packet row and the name from
  // the item row. Either may be missing and then gives an empty text.
  const config::RegionRedPacket* row = RegionRedPacketHelper::GetRegionRedPacketConfig(redPacketId);
  PacketText(_desc, row ? row->Desc : std::string());
  const config::Item* item = config::ItemTable::Instance().Get(redPacketId);
  PacketText(_name, item ? item->Name : std::string());
  if (_time) _time->Update();  // an item already past its expiry closes the screen at once
}

void RegionSendRedPacketDialog::OnUpdate() {
  if (_time) _time->Update();
}

// ---- the widget ----

void Unit_RegionRedPacketShow::Register() {
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<Unit_RegionRedPacketShow>(); });
}

void Unit_RegionRedPacketShow::DescribeFields(ui::BindFieldList& f) {
  f.Control("_count", _count, "GTextField");
  f.Wrap("_time", _time);
}

void Unit_RegionRedPacketShow::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

// The count is the caller's and is shown as given; the packet only supplies the time.
void Unit_RegionRedPacketShow::SetInfo(const pbproto::RegionRedPacketInfo& info, int count) {
  PacketText(_count, std::to_string(count));
  CountDownTo(_time.get(), info.NextStartTime, data::ClientParameterFields::FormatTimeMinuteSecond);
}

// Like the other Step methods, this must be called by the owner to move the countdown.
void Unit_RegionRedPacketShow::Step() {
  if (_time) _time->Update();
}

// Has to run before a screen creates these components. The renderers and the list's OnUpdate find
// their cells by dynamic_cast and skip a cell of any other class, so a class left out here would
// show up as unfilled cells and not as an error.
void RegisterRedPacketParts() {
  RegionGetRedPacketItem::Register();
  RegionRedPacketPlayer::Register();
  RegionRedPacketListItem::Register();
  Unit_RegionRedPacketShow::Register();
}

}  // namespace social
