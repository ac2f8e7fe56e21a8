/*
 * Fills and drives the scout report, the first-occupation report and the two mail list screens,
 * together with the cells they hold. A cell binds its controls in ConstructFromResource and is
 * filled later by Assign, which the list renderers call with a row index. The two reports show
 * what the mail itself holds on opening, then request their record; ShowDetail stores the answer
 * in _info before it sets the row counts, because the renderers read _info by index. The list
 * screens request nothing: they copy their kind of mail out of the mail store and rebuild when the
 * store is dirty.
 */
#include "social/mail/SlgMailReportScreens.h"

#include <algorithm>

#include "config/ItemTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "data/TableHelper.h"
#include "data/params/SocialMail.h"
#include "item/ItemHelper.h"
#include "net/messages/SoldierListExtension.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "social/mail/MailChannel.h"
#include "social/mail/MailControls.h"
#include "social/mail/MailData2.h"
#include "social/mail/MailScreens.h"
#include "social/mail/SlgMailBattleScreens.h"
#include "social/profile/UnitHead.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"
#include "worldmap/model/SlgCastleModel.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgSeasonStageHelper.h"
#include "worldmap/world/SlgWorldHelper.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace social {

namespace detail_SlgMailReportScreens {

// Colour of the position link in the collection and castle-combat cells, so both lists show links
// alike.
constexpr const char* kPosColor = "#2CB43C";

// Runs the action for a click on any link of the text, since the event that names the link is
// ignored. That suits cells whose text carries a single position link. A null text is skipped.
void ReportLink(platform::GRichTextField* t, std::function<void()> action) {
  if (t) t->OnClickLink().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

// Gives null both when there is no default agent and when the store holds no castle of that id, so
// callers have to test the result before using it.
std::shared_ptr<worldmap::SlgCastleModel> FindCastle(std::int32_t castleId) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? agent->Get<worldmap::SlgData>().CastleStore.FindElement(castleId) : nullptr;
}

// Splits one moment over two controls: the date goes to the first text and the time of day to the
// second, each through its own configured format.
void WriteDayAndTime(platform::GTextField* day, platform::GTextField* time, std::int64_t unixSeconds) {
  const auto at = core::GameTime::FromUnixTimeSeconds(unixSeconds);
  mail_controls::Text(day, core::CompositeFormat::FormatDate(at, config::ClientParameterTable::FormatYearMonthDay));
  mail_controls::Text(time, core::CompositeFormat::FormatDate(at, config::ClientParameterTable::FormatDateHourMinuteSecond));
}

// The list link of a collection or castle-combat cell: with a tile, both mail screens close
// and the world map moves there.
void MoveFromList(std::int32_t tileIndex, std::string_view listScreen) {
  // Cells start at tile 0 and get 0 for a position that is not a number, so anything below 1
  // counts as no tile and leaves the screens open.
  if (tileIndex < 1) return;
  CloseMailScreensForMove(listScreen);
  MoveWorldTo(tileIndex);
}

// An item id without a table row gives an empty icon path, which the caller hands to its loader
// like any other.
std::string ItemIcon(std::int32_t itemId) {
  const config::Item* row = config::ItemTable::Instance().Get(itemId);
  return row ? row->Icon : std::string();
}

}  // namespace detail_SlgMailReportScreens

using namespace detail_SlgMailReportScreens;

// Cell classes are found by component URL, so a new cell class needs its line here. The renderers
// reach cells through dynamic_cast; a cell that was not created as its registered class would be
// skipped and stay unfilled. The battle report's cells are registered by the same call.
void RegisterMailReportParts() {
  SlgMailBattleItem::Register();
  SlgMailBattleRoundItem::Register();
  SlgMailBattlePlayerItem::Register();
  SlgMailAttributeDialog::SwitchPanel::Register();
  SlgMailScoutDialog::RobLimitItem::Register();
  SlgMailScoutDialog::MemberItem::Register();
  SlgMailCollectItem::Register();
  SlgMailAttackListItem::Register();
  SlgMailFirstOccupyDialog::UnitRankList::Register();
}

// ---- SlgMailScoutDialog cells ----

void SlgMailScoutDialog::RobLimitItem::Register() {
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<RobLimitItem>(); });
}

void SlgMailScoutDialog::RobLimitItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_name", _name, "GTextField");
  f.Control("_value", _value, "GTextField");
  f.Control("_itemIcon", _itemIcon, "GLoader");
}

void SlgMailScoutDialog::RobLimitItem::ConstructFromResource() {
  // Binding comes first: it sets _name, which the template text on the next line is tied to.
  ui::UIControlBinding::BindFields(this, this);
  _nameText.Bind(_name);
}

void SlgMailScoutDialog::RobLimitItem::Assign(const pbproto::SlgRobLimitInfo& info) {
  // The row is null for an unknown item id. The cell then shows an empty name and icon but still
  // the amount, which does not depend on the table.
  const config::Item* row = config::ItemTable::Instance().Get(info.ItemID);
  _nameText.Set("name", row ? row->Name : std::string());
  _nameText.Rebuild();
  mail_controls::Text(_value, player::UITextHelper::GetMoney(info.Count));
  if (_itemIcon) _itemIcon->SetUrl(row ? row->Icon : std::string());
}

void SlgMailScoutDialog::MemberItem::Register() {
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<MemberItem>(); });
}

void SlgMailScoutDialog::MemberItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_playerName", _playerName, "GTextField");
  f.Control("_soliderNum", _soliderNum, "GTextField");
  f.Control("_power", _power, "GTextField");
  f.Control("_heroList", _heroList, "GList");
  f.Control("_btnInfo", _btnInfo, "GButton");
}

void SlgMailScoutDialog::MemberItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  _soliderNumText.Bind(_soliderNum);
  mail_controls::Tap(_btnInfo, [this] {
    // The soldier list is opened through a replaceable hook, so a tap does nothing while the hook
    // is unset or before Assign has run. The hook gets a pointer into this cell's own copy, which
    // the next Assign overwrites.
    if (_info && MailReportScreens::openOtherSoldierList) MailReportScreens::openOtherSoldierList({&*_info});
  });
}

// Keeps a copy of the member first, because the info button and the hero renderer run after this
// call and read _info rather than the argument.
void SlgMailScoutDialog::MemberItem::Assign(const pbproto::SLGScoutMember& info) {
  _info = info;
  mail_controls::Text(_playerName, info.PlayerName);
  _soliderNumText.Set("num", player::UITextHelper::GetFight(pbproto::SoldierListExtension::GetTotalSoldierNum(*_info)));
  _soliderNumText.Rebuild();
  mail_controls::Text(_power, player::UITextHelper::GetFight(info.Power));
  if (!_heroList) return;
  // The renderer is set before the count, so the cells are drawn from the member just stored. The
  // index check covers a call for a row that the current hero list does not have.
  _heroList->SetItemRenderer([this](int i, platform::GObject* cell) {
    if (_info && i >= 0 && i < static_cast<int>(_info->Heroes.size()))
      mail_controls::Hero(cell, hero::HeroWrapInfo(_info->Heroes[i]));
  });
  _heroList->SetNumItems(static_cast<int>(info.Heroes.size()));
}

// ---- SlgMailScoutDialog ----

platform::Task<bool> SlgMailScoutDialog::WaitReady() {
  // The loot cells take names and icons from the item table, so it is loaded here unless it
  // already is. The result is true on either path.
  if (!config::ItemTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::ItemTable>();
  co_return true;
}

void SlgMailScoutDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Wrap("_time", _time);
  f.Control("_playerHead", _playerHead, "UnitHead");
  f.Control("_playerName", _playerName, "GTextField");
  f.Control("_pos", _pos, "GRichTextField");
  f.Control("_robLimitList", _robLimitList, "GList");
  f.Control("_membersList", _membersList, "GList");
  f.Control("_castleLoader", _castleLoader, "GLoader3D");
  f.Control("_btnDelete", _btnDelete, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
}

void SlgMailScoutDialog::InitComponent() {
  if (_widget) {
    _state = _widget->GetController("state");
    _membersState = _widget->GetController("membersState");
    _robLimitState = _widget->GetController("robLimitState");
  }
  if (_time) _time->SetBaseFormatEx("");
  mail_controls::Tap(_backBtn, [this] { Close(); });
  mail_controls::Tap(_btnDelete, [this] { OnDelete(); });
  // The whole position text reacts to a tap here, unlike the list cells, where only the link
  // inside the text does.
  mail_controls::Tap(_pos, [this] { OnClickPos(); });
  if (_robLimitList) {
    _robLimitList->SetDefaultItem(RobLimitItem::ComponentUrl);
    // Rows are filled from _info, which is empty until the record arrives; the check makes an
    // early call harmless. The cast gives null for a cell of another class, which is then left
    // alone.
    _robLimitList->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* item = dynamic_cast<RobLimitItem*>(cell);
      if (item && _info && i >= 0 && i < static_cast<int>(_info->RobLimitList.size())) item->Assign(_info->RobLimitList[i]);
    });
  }
  if (_membersList) {
    _membersList->SetDefaultItem(MemberItem::ComponentUrl);
    _membersList->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* item = dynamic_cast<MemberItem*>(cell);
      if (item && _info && i >= 0 && i < static_cast<int>(_info->Members.size())) item->Assign(_info->Members[i]);
    });
  }
}

// Shows the countdown from the mail at once and then asks for the scout record. Everything about
// the target waits for ShowDetail.
void SlgMailScoutDialog::OnOpen() {
  Refresh();
  RequestRecord<SlgMailScoutDialog>(&SlgMailChannel::RequestScoutReport);
}

// Touches only the expiry countdown, the one part of this screen that comes from the mail and not
// from the fetched record.
void SlgMailScoutDialog::Refresh() {
  if (_mail && _time) _time->SetEndTime(_mail->ExpiredTime(), {});
}

// Takes the server's answer and fills the screen in one pass. The castle id decides the form:
// below 1 the target is a player with name and head on page 1, otherwise a castle with full name
// and model on page 0.
void SlgMailScoutDialog::ShowDetail(const pbproto::SlgMailScoutNotify& info) {
  // The answer can arrive after the player has closed the screen; it is then dropped before _info
  // or any control changes.
  if (state == ui::State::Close) return;
  _info = info;
  if (info.CastleId() < 1) {
    mail_controls::Text(_playerName, info.Name());
    if (_playerHead) _playerHead->Assign(info.Decoration(), true);
    // Page 1 is selected only if the controller has a second page, so a layout with a single page
    // keeps the one it has.
    if (_state && _state->PageCount() > 1) _state->SetSelectedIndex(1);
  } else {
    // The castle comes from the client's own world-map data and may be absent there. The name is
    // then empty and no model is loaded, while position and lists are still filled from the
    // record.
    const auto castle = FindCastle(info.CastleId());
    mail_controls::Text(_playerName, castle ? castle->GetFullName() : std::string());
    mail_controls::Page(_state, 0);
    const std::optional<std::string> res = castle ? castle->GetModelRes() : std::nullopt;
    if (_castleLoader && res) ui::UIHelper::LoadModelObject(_castleLoader, *res);
  }
  mail_controls::Text(_pos, worldmap::SlgViewHelper::FormatPos(info.TileIndex));
  const int robs = static_cast<int>(info.RobLimitList.size());
  if (_robLimitList) _robLimitList->SetNumItems(robs);
  // Page 1 is the empty page. With no loot limits the index is 1, with one or more it is 0; the
  // members below follow the same rule.
  mail_controls::Page(_robLimitState, robs == 0 ? 1 : 0);
  const int members = static_cast<int>(info.Members.size());
  if (_membersList) _membersList->SetNumItems(members);
  mail_controls::Page(_membersState, members == 0 ? 1 : 0);
}

// Does nothing until the record has arrived, since the tile is known only from it. Afterwards the
// map move is started, then this report and the mailbox behind it are closed.
void SlgMailScoutDialog::OnClickPos() {
  if (!_info) return;
  MoveWorldTo(_info->TileIndex);
  Close();
  ui::UIHelper::CloseDialog(MailListDialog::DialogName);
}

// ---- the list screens ----

void SlgMailCollectItem::Register() {
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<SlgMailCollectItem>(); });
}

void SlgMailCollectItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_name", _name, "GTextField");
  f.Control("_resNum", _resNum, "GTextField");
  f.Control("_pos", _pos, "GRichTextField");
  f.Control("_day", _day, "GTextField");
  f.Control("_time", _time, "GTextField");
  f.Control("_resIcon", _resIcon, "GLoader");
}

void SlgMailCollectItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  ReportLink(_pos, [this] { OnClickPos(); });
}

// Stores the tile in the cell for the later link click, because the cell keeps no reference to the
// mail. Reassigning the cell to another mail replaces the tile with the text.
void SlgMailCollectItem::Assign(const SlgMailCollectModel& mail) {
  tileIndex = mail.GetTileIndex();
  mail_controls::Text(_name, mail.GetResName());
  mail_controls::Text(_resNum, mail.GetResNum());
  mail_controls::Text(_pos, player::UITextHelper::GetRichTextClickString(mail.GetPos(), kPosColor));
  if (_resIcon) _resIcon->SetUrl(ItemIcon(mail.GetItemId()));
  WriteDayAndTime(_day, _time, mail.CreateTime());
}

void SlgMailCollectItem::OnClickPos() { MoveFromList(tileIndex, SlgMailCollectListDialog::DialogName); }

void SlgMailAttackListItem::Register() {
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<SlgMailAttackListItem>(); });
}

void SlgMailAttackListItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_name", _name, "GTextField");
  f.Control("_value", _value, "GTextField");
  f.Control("_title", _title, "GTextField");
  f.Control("_day", _day, "GTextField");
  f.Control("_time", _time, "GTextField");
  f.Control("_pos", _pos, "GRichTextField");
}

void SlgMailAttackListItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  ReportLink(_pos, [this] { OnClickPos(); });
}

void SlgMailAttackListItem::Assign(const SlgMailCastleCombatModel& mail) {
  tileIndex = mail.GetTileIndex();
  mail_controls::Text(_name, mail.GetCoachName());
  mail_controls::Text(_value, mail.GetDmg());
  mail_controls::Text(_title, mail.GetCampName());
  mail_controls::Text(_pos, player::UITextHelper::GetRichTextClickString(mail.GetPos(), kPosColor));
  // The time shown is the one GetTime returns, while the list is ordered by CreateTime.
  WriteDayAndTime(_day, _time, mail.GetTime());
}

void SlgMailAttackListItem::OnClickPos() { MoveFromList(tileIndex, SlgMailAttackListDialog::DialogName); }

// The mail node is looked up once, when the dialog is built. It may be null, which leaves the list
// empty and switches the updates off.
template <class Model, class Item>
SlgMailKindListDialog<Model, Item>::SlgMailKindListDialog() : _mailData(MailReportScreens::Node()) {}

template <class Model, class Item>
void SlgMailKindListDialog<Model, Item>::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_list", _list, "GList");
}

template <class Model, class Item>
void SlgMailKindListDialog<Model, Item>::InitComponent() {
  mail_controls::Tap(_backBtn, [this] { Close(); });
  if (!_list) return;
  _list->SetDefaultItem(Item::ComponentUrl);
  // The renderer reads _mails, so the row count given to the list must match that vector;
  // RefreshList changes both together.
  _list->SetItemRenderer([this](int i, platform::GObject* cell) {
    auto* item = dynamic_cast<Item*>(cell);
    if (item && i >= 0 && i < static_cast<int>(_mails.size())) item->Assign(*_mails[i]);
  });
}

// Tests the store's dirty flag and rebuilds the whole list when it is set. The flag is only read
// here, not cleared.
template <class Model, class Item>
void SlgMailKindListDialog<Model, Item>::OnUpdate() {
  if (_mailData && _mailData->MailStore.IsDirty()) RefreshList();
}

// Rebuilds _mails from the store's group for Model, sorts it and sets the row count. The group
// pointer is dereferenced without a test, so the store has to supply a group even when it holds no
// mail of that kind.
template <class Model, class Item>
void SlgMailKindListDialog<Model, Item>::RefreshList() {
  _mails.clear();
  if (_mailData) {
    for (const auto& mail : *_mailData->MailStore.GetGroup<Model>()) _mails.push_back(mail);
  }
  // Larger creation times go first: mails of 100 and 200 end up as 200, 100. The sort is stable,
  // so mails of the same second keep the order of the group.
  std::stable_sort(_mails.begin(), _mails.end(), [](const auto& a, const auto& b) { return a->CreateTime() > b->CreateTime(); });
  if (_list) _list->SetNumItems(static_cast<int>(_mails.size()));
}

// The member templates are defined in this source file, so each model and cell pair must be
// instantiated here. A further list dialog without its own line would fail to link.
template class SlgMailKindListDialog<SlgMailCollectModel, SlgMailCollectItem>;
template class SlgMailKindListDialog<SlgMailCastleCombatModel, SlgMailAttackListItem>;

// ---- SlgMailFirstOccupyDialog ----

void SlgMailFirstOccupyDialog::UnitRankList::Register() {
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<UnitRankList>(); });
}

void SlgMailFirstOccupyDialog::UnitRankList::DescribeFields(ui::BindFieldList& f) { f.Control("_list", _list, "GList"); }

void SlgMailFirstOccupyDialog::UnitRankList::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (!_list) return;
  // These rows have no class of their own; their texts are looked up by child name in the generic
  // component. The rank is the row index plus one, so row 0 reads "1.", which is right only
  // because Assign has sorted the entries.
  _list->SetItemRenderer([this](int i, platform::GObject* cell) {
    auto* comp = dynamic_cast<platform::GComponent*>(cell);
    if (!comp || i < 0 || i >= static_cast<int>(_infos.size())) return;
    auto text = [comp](const char* child, std::string value) {
      mail_controls::Text(dynamic_cast<platform::GTextField*>(comp->GetChild(child)), std::move(value));
    };
    text("rank", std::to_string(i + 1) + ".");
    text("playerName", _infos[i].Name);
    text("value", player::UITextHelper::GetFight(_infos[i].Value));
  });
}

// Orders by value, largest first, and by time, earliest first, where values are equal. Values 10,
// 50, 10 with times 9, 5, 3 become 50, then 10 at time 3, then 10 at time 9.
void SlgMailFirstOccupyDialog::UnitRankList::Assign(std::vector<pbproto::SlgMailFirstOccupyRankUnitInfo>& infos) {
  std::stable_sort(infos.begin(), infos.end(), [](const auto& a, const auto& b) {
    if (a.Value != b.Value) return a.Value > b.Value;
    return a.Time < b.Time;
  });
  // The list keeps its own sorted copy, so its rows do not depend on how long the caller's vector
  // lives.
  _infos = infos;
  if (_list) _list->SetNumItems(static_cast<int>(_infos.size()));
}

void SlgMailFirstOccupyDialog::DescribeFields(ui::BindFieldList& f) {
  DescribeRewardFields(f);
  f.Control("_pos", _pos, "GRichTextField");
  f.Control("_soldierRankList", _soldierRankList, "SlgMailFirstOccupyDialog.UnitRankList");
  f.Control("_defenseRankList", _defenseRankList, "SlgMailFirstOccupyDialog.UnitRankList");
  f.Control("_mySoldierRank", _mySoldierRank, "GTextField");
  f.Control("_myDefenseRank", _myDefenseRank, "GTextField");
  f.Control("_castleName", _castleName, "GTextField");
}

// Hands the shared reward controls their callbacks for close, claim and delete, plus a test for a
// read mail. That test looks at _mail when it is called, not now, and is false while there is no
// mail.
void SlgMailFirstOccupyDialog::InitComponent() {
  InitRewardControls([this] { Close(); }, [this] { OnClaim(); }, [this] { OnDelete(); },
                     [this] { return _mail && _mail->IsRead(); });
  if (_widget) {
    _mySoldierRankState = _widget->GetController("mySoldierRankState");
    _myDefenseRankState = _widget->GetController("myDefenseRankState");
    _c1 = _widget->GetController("c1");
  }
  _mySoldierRankText.Bind(_mySoldierRank);
  _myDefenseRankText.Bind(_myDefenseRank);
  mail_controls::Tap(_pos, [this] { OnClickPos(); });
}

void SlgMailFirstOccupyDialog::OnOpen() {
  // The season's alliance look is taken on the first opening only.
  if (!_opened) mail_controls::Page(_c1, worldmap::SlgSeasonStageHelper::UseUnion() ? 1 : 0);
  _opened = true;
  Refresh();
  RequestDetail();
}

void SlgMailFirstOccupyDialog::Refresh() {
  if (_mail) ShowRewards(*_mail, 1);
}

void SlgMailFirstOccupyDialog::RequestDetail() {
  RequestRecord<SlgMailFirstOccupyDialog>(&SlgMailChannel::RequestFirstOccupyRank);
}

// Stores the answer, fills both rankings, then the player's own ranks and the castle. As in the
// scout report, an answer for a closed screen changes nothing.
void SlgMailFirstOccupyDialog::ShowDetail(const pbproto::SlgMailFirstOccupyRankNotify& info) {
  if (state == ui::State::Close) return;
  _info = info;
  // Assign sorts the vector it is given, so it gets the stored copy and not the const message.
  // _info therefore holds the rankings in display order afterwards.
  if (_soldierRankList) _soldierRankList->Assign(_info->SoldierRankList);
  if (_defenseRankList) _defenseRankList->Assign(_info->CastleDefenseRankList);
  // A rank below 1 means the player is unranked: page 1 is shown and the rank is left out, but the
  // value still appears. Clearing first keeps the rank of an earlier answer out of the text. Rank
  // 2 gives page 0 with both rank and value.
  auto ownRank = [](platform::Controller* page, MailTemplateText& text, std::int32_t rank, std::int64_t value) {
    mail_controls::Page(page, rank < 1 ? 1 : 0);
    text.Clear();
    if (rank >= 1) text.Set("rank", std::to_string(rank));
    text.Set("value", player::UITextHelper::GetFight(value));
    text.Rebuild();
  };
  ownRank(_mySoldierRankState, _mySoldierRankText, info.MyAttackSoldierRank, info.MyAttackSoldierNum);
  ownRank(_myDefenseRankState, _myDefenseRankText, info.MyAttackCastleRank, info.MyAttackCastleValue);
  // The model is kept as a member because the position tap needs it again later.
  _castleModel = FindCastle(info.CastleId);
  mail_controls::Text(_castleName, _castleModel ? _castleModel->GetFullName() : std::string());
  if (_castleModel) {
    const std::vector<std::int32_t> tile = _castleModel->TilePos();
    mail_controls::Text(_pos, worldmap::SlgViewHelper::FormatPos(worldmap::SlgTilePos{tile[0], tile[1]}));
  }
}

// Works only once a castle has been found. The position is read from the model again at the tap,
// and its first two numbers form the tile, so TilePos must return at least two.
void SlgMailFirstOccupyDialog::OnClickPos() {
  if (!_castleModel) return;
  const std::vector<std::int32_t> tile = _castleModel->TilePos();
  // The move runs as a task of its own and is not awaited, so the two screens close without
  // waiting for the map to get there.
  worldmap::SlgWorldHelper::MoveTo(worldmap::SlgTilePos{tile[0], tile[1]}).Forget();
  Close();
  ui::UIHelper::CloseDialog(MailListDialog::DialogName);
}

}  // namespace social
