/*
 * Fills the widgets of a ranking from plain data: rows, podium places and reward tiers.
 * DescribeFields names the controls that binding connects to the members, and this has to happen
 * before anything is shown, since unbound texts are skipped. Assign then stores the data in _info,
 * and the show methods read it from there. Rows and podium places hold their own copy of the
 * record, which later taps use for the profile and the tips; a reward tier holds only a pointer to
 * its config row.
 */
#include "activity/TemplateRankItem.h"

#include "activity/ActivityTemplateHelper.h"
#include "clan/RankCrown.h"
#include "config/ActivityRankAward.h"
#include "config/DecorationTable.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "social/profile/DecorationHelper.h"
#include "social/profile/UnitHead.h"
#include "ui/UIHelper.h"
#include "widget/IdNumItemLists.h"

namespace activity {

namespace {
constexpr std::int32_t kPlaneDefineBattle = 6;
constexpr std::int32_t kSystemModuleSeason = 1;

// Text writes in these widgets go through here, so a control that is still null is skipped instead
// of dereferenced.
void RankItemText(platform::GTextField* field, const std::string& text) {
  if (field) field->SetText(text);
}
// Does nothing without a record or while no screen has set the callback; an empty std::function
// would throw if called.
void RankItemTips(const std::optional<pbproto::RankInfo>& info, platform::GObject* tapped) {
  if (info && ActivityTemplateHelper::OnClickRankTips) ActivityTemplateHelper::OnClickRankTips(*info, tapped);
}
// Decides page 1 of _details for rows and podium places alike: only a team ranking whose record
// has a Param3 above 0 gets it. A null record counts as no details.
bool TeamDetails(const pbproto::RankInfo* info, pbproto::RankType rankType) {
  return info && rankType == pbproto::RankType::RankTeamAdvTeam && info->Param3() > 0;
}
}  // namespace

// A PlayerUid of "1234_7" opens player "1234". Without a "_" find returns npos, and substr then
// keeps the whole id.
void OpenRankProfile(const pbproto::RankInfo* info) {
  if (!info || !social::UnitHead::openPlayerInfo) return;
  const std::string id = info->PlayerUid.substr(0, info->PlayerUid.find('_'));
  social::UnitHead::openPlayerInfo(id, info->RegionID(), kPlaneDefineBattle, kSystemModuleSeason);
}

// ---- TemplateRankItem ----

void TemplateRankItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<TemplateRankItem>(); });
}

// The quoted names are the keys that binding works with, so renaming a control in the layout means
// changing its string here as well.
void TemplateRankItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_rankNum", _rankNum, "GTextField");
  f.Control("_tribeName", _tribeName, "GTextField");
  f.Control("_serviceName", _serviceName, "GTextField");
  f.Control("_num", _num, "GTextField");
  f.Control("_num2", _num2, "GTextField");
  f.Control("_section", _section, "GTextField");
  f.Control("_conditionDesc", _conditionDesc, "GTextField");
  f.Controller("_noRank", _noRank);
  f.Controller("_state", _state);
  f.Controller("_hadRank", _hadRank);
  f.Controller("_details", _details);
  f.Controller("_hasTeam", _hasTeam);
  f.Control("_player", _player, "UnitHead");
  f.Control("_btnTips", _btnTips, "GButton");
}

// Binding comes first because it fills _player and _btnTips; while they are null no click handler
// would be attached. The handlers read _info at the time of the tap, so they need no renewal when
// Assign brings another record.
void TemplateRankItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_player) _player->OnClick().Add([this](platform::EventContext&) { ClickHead(); });
  if (_btnTips) _btnTips->OnClick().Add([this](platform::EventContext&) { ClickTips(); });
  platform::uitk::SelectPage(_details, 0);
}

void TemplateRankItem::ClickTips() { RankItemTips(_info, _btnTips); }

// Copies the record, so the caller's pointer is not needed after the call. _info has to be set
// before ShowTips, which reads it. A null record clears _info and skips Show, leaving the texts as
// they are; AssignNoRank writes those of an empty place. Page 1 of _hasTeam is chosen only for a
// team ranking without a record.
void TemplateRankItem::Assign(pbproto::RankType rankType, const pbproto::RankInfo* info, std::int32_t showRank) {
  _rankType = rankType;
  _info = info ? std::optional<pbproto::RankInfo>(*info) : std::nullopt;
  _showRank = showRank;
  ShowTips(rankType);
  platform::uitk::SelectPage(_hasTeam, !info && rankType == pbproto::RankType::RankTeamAdvTeam ? 1 : 0);
  if (_info) Show();
}

void TemplateRankItem::ShowTips(pbproto::RankType rankType) {
  platform::uitk::SelectPage(_details, TeamDetails(_info ? &*_info : nullptr, rankType) ? 1 : 0);
}

// "12_Red_A" becomes "[Red_A]", and "12_" becomes "[]" because only a wholly empty input gives an
// empty text.
std::string TemplateRankItem::SectionText(const std::string& extraData) {
  if (extraData.empty()) return "";
  // At most two parts: the label is everything after the first "_", further ones included.
  const std::size_t cut = extraData.find('_');
  if (cut == std::string::npos) return "[" + extraData + "]";
  return "[" + extraData.substr(cut + 1) + "]";
}

void TemplateRankItem::Show() {
  if (!_info) return;
  const pbproto::RankInfo& info = *_info;
  // Any negative showRank falls back to the record's rank, while 0 counts as a given rank and is
  // shown.
  const std::int32_t rank = _showRank < 0 ? info.Rank : _showRank;
  // Ranks 1 to 3 select the page of the same number and other ranks page 0, so 2 gives page 2 and
  // 7 gives page 0. A negative rank leaves the page alone.
  if (rank >= 0) platform::uitk::SelectPage(_state, rank >= 1 && rank <= 3 ? rank : 0);
  RankItemText(_rankNum, std::to_string(rank));
  // The holder's own name: plain text, never markup.
  RankItemText(_tribeName, info.PlayerName);
  if (_player) _player->Assign(info.Decoration, true, false);
  RankItemText(_num, player::UITextHelper::GetMoney(info.Value));
  RankItemText(_serviceName, player::UITextHelper::GetStr("ServerName", info.RegionID()));
  RankItemText(_num2, player::UITextHelper::GetMoney(info.Param2()));
  // Takes back the page that AssignNoRank may have set when the same row is used again for a
  // record.
  platform::uitk::SelectPage(_noRank, 0);
  RankItemText(_section, SectionText(info.ExtraData()));
  // This ranking packs three numbers into Value. Its text replaces the plain amount already
  // written to _num, so this step must stay after that one.
  if (_rankType == pbproto::RankType::RankActivitySpringPainter) {
    const std::int64_t v = info.Value;
    // A Value of 1204567 passes 12, 45 and 67 to the text.
    RankItemText(_num, player::UITextHelper::GetStr("SpringPainterRankDesc", v / 100000, (v / 100) % 100, v % 100));
  }
}

// Leaves _info untouched, so a row that held a record before also needs Assign with null;
// otherwise taps would still act on the old holder.
void TemplateRankItem::AssignNoRank(std::int32_t rank, const std::string& desc) {
  platform::uitk::SelectPage(_noRank, 1);
  RankItemText(_conditionDesc, desc);
  RankItemText(_rankNum, std::to_string(rank));
}

void TemplateRankItem::HadRank(bool hadRank) { platform::uitk::SelectPage(_hadRank, hadRank ? 1 : 0); }

// ---- TemplateRankCrown ----

void TemplateRankCrown::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_crown", _crown);
  f.Control("_server", _server, "GTextField");
  f.Control("_name", _name, "GTextField");
  f.Control("_num", _num, "GTextField");
  f.Control("_btnTips", _btnTips, "GButton");
  f.Controller("_state", _state);
  f.Controller("_style", _style);
  f.Controller("_details", _details);
  f.Control("_modelLoader", _modelLoader, "GLoader3D");
}

// The whole component opens the profile when tapped, using whichever record _info holds at that
// moment, or nothing for an empty place.
void TemplateRankCrown::InitComponent() {
  platform::uitk::SelectPage(_details, 0);
  if (Content()) Content()->OnClick().Add([this](platform::EventContext&) { OpenRankProfile(_info ? &*_info : nullptr); });
  if (_btnTips) {
    _btnTips->OnClick().Add([this](platform::EventContext& ctx) {
      // Without this the tap would bubble up to the component's own click handler and open the
      // profile together with the tips.
      ctx.StopPropagation();
      RankItemTips(_info, _btnTips);
    });
  }
}

// _info is replaced before ShowTips and ShowHero because both read it. The crown gets the null
// record too, so it can follow the empty place; the texts and the figure are only written for a
// real holder.
void TemplateRankCrown::Assign(const pbproto::RankInfo* info, std::int32_t index, pbproto::RankType rankType) {
  _info = info ? std::optional<pbproto::RankInfo>(*info) : std::nullopt;
  if (_crown) _crown->Assign(info, index, rankType);
  ShowTips(rankType);
  if (!info) {
    platform::uitk::SelectPage(_state, 1);
    return;
  }
  platform::uitk::SelectPage(_state, 0);
  RankItemText(_name, info->PlayerName);
  RankItemText(_server, player::UITextHelper::GetStr("ServerName", info->RegionID()));
  RankItemText(_num, player::UITextHelper::GetMoney(info->Value));
  ShowHero();
}

void TemplateRankCrown::ShowTips(pbproto::RankType rankType) {
  platform::uitk::SelectPage(_details, TeamDetails(_info ? &*_info : nullptr, rankType) ? 1 : 0);
}

// The figure comes from the holder's decoration: its head icon id finds the table row, and Param1
// of that row names the skeleton. If the table is not loaded or has no such row, the loader stays
// as it was.
void TemplateRankCrown::ShowHero() {
  if (!_info) {
    if (_modelLoader) _modelLoader->SetVisible(false);
    return;
  }
  const config::DecorationTable& table = config::DecorationTable::Instance();
  const config::Decoration* row =
      table.IsLoaded() ? table.Get(social::DecorationHelper::GetHeadIconID(_info->Decoration)) : nullptr;
  if (row) LoadSpine(row->Param1);
}

void TemplateRankCrown::LoadSpine(const std::string& showModel) {
  // The skeleton is looked up by name in the asset registry; the loader releases it when it goes.
  if (showModel.empty() || !_modelLoader) return;
  _modelLoader->SetVisible(true);
  ui::UIHelper::LoadSpineModel(_modelLoader, showModel, 1, {}, std::vector<std::string>{"idle"}).Forget();
}

// ---- TemplateRankAward ----

void TemplateRankAward::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<TemplateRankAward>(); });
}

void TemplateRankAward::DescribeFields(ui::BindFieldList& f) {
  f.Control("_rankNum", _rankNum, "GTextField");
  f.Control("_list1", _list1, "GList");
  f.Controller("_state", _state);
  f.Controller("_style", _style);
}

std::string TemplateRankAward::RangeText(std::int32_t rankMin, std::int32_t rankMax) {
  // Has to come before the test for equal ends, which would turn 999 to 999 into a plain "999".
  if (rankMin == 999 && rankMax == 999) return "999+";
  if (rankMin == rankMax) return std::to_string(rankMin);
  return std::to_string(rankMin) + "-" + std::to_string(rankMax);
}

// Keeps the pointer without copying, so the config row must live as long as this widget may show
// it. Null leaves the earlier texts and list in place.
void TemplateRankAward::Assign(const config::ActivityRankAward* info) {
  _info = info;
  if (_info) Show();
}

void TemplateRankAward::Show() {
  if (!_info) return;
  RankItemText(_rankNum, RangeText(_info->RankMin, _info->RankMax));
  // With fewer than two numbers in Award the list is neither filled nor resized.
  if (_list1 && _info->Award.size() >= 2) {
    widget::IdNumItemList::Show(*_list1, _info->Award, true);
    // Comes after the items are put in, because the fitted size depends on them.
    _list1->ResizeToFit();
  }
}

void TemplateRankAward::SetState(std::int32_t index) { platform::uitk::SelectPage(_state, index); }
void TemplateRankAward::SetStyle(std::int32_t index) { platform::uitk::SelectPage(_style, index); }

}  // namespace activity
