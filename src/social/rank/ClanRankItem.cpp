/*
 * Fills the row and crown cells of the ranking screens from any rank row. Each assign method goes
 * through KeepRow first, which keeps the row and shows name, head and server text, and then writes
 * the number texts. Those later steps take no row of their own: they read the kept `_info` and
 * `_rankType`, so they have to come after KeepRow. Rows and crowns share this path and differ in
 * what they add, a rank number or a place and an empty page.
 */
#include "social/rank/ClanRankItem.h"

#include <memory>

#include "core/CompositeFormat.h"
#include "net/messages/rank.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/RichText.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "social/profile/UnitHead.h"
#include "social/rank/RankData.h"
#include "ui/TextFields.h"

namespace social {

namespace detail_ClanRankItem {

// Copies the read-only view field by field into the concrete message that Keep takes. A field
// added to the view has to be added here too, or the kept row carries its default value.
pbproto::RankInfo Copy(const pbproto::IRankInfo& from) {
  pbproto::RankInfo to;
  to.Rank = from.Rank();
  to.PlayerUid = from.PlayerUid();
  to.PlayerName = from.PlayerName();
  to.Decoration = from.Decoration();
  to.Value = from.Value();
  to.SetParam1(from.Param1());
  to.SetParam2(from.Param2());
  to.SetParam3(from.Param3());
  to.SetRegionID(from.RegionID());
  return to;
}

using ui::SetText;

}  // namespace detail_ClanRankItem

using namespace detail_ClanRankItem;

// ---- ClanRankEntry ----

void ClanRankEntry::DescribeEntryFields(ui::BindFieldList& f) {
  f.Controller("_style", _style);
  f.Controller("_state", _state);
  f.Control("_degreeIcon", _degreeIcon, "GLoader");
  f.Control("_name", _name, "GTextField");
  f.Control("_serviceName", _serviceName, "GTextField");
  f.Control("_value", _value, "GTextField");
  f.Control("_value2", _value2, "GTextField");
  f.Control("_head", _head, "UnitHead");
}

void ClanRankEntry::ConstructFromResource() {
  RankEntryWidget::ConstructFromResource();
  // Added at construction and not in KeepRow, so assigning the cell again does not stack up
  // another handler.
  if (_head) _head->OnClick().Add([this](platform::EventContext&) { OnClickHead(); });
}

void ClanRankEntry::OnClickHead() {
  // A missing `_style` controller counts as page 0, so the tap still acts.
  if (_style && _style->SelectedIndex() != 0) return;
  OpenProfile(isChampData ? pbproto::SystemModuleType::SystemModuleChamp : pbproto::SystemModuleType::SystemModuleSeason);
}

void ClanRankEntry::SetDegreeIcon(const std::string& url) {
  if (_degreeIcon) _degreeIcon->SetUrl(url);
}

// With a null row the method ends after Keep, so the name, head and server text are not written
// here.
void ClanRankEntry::KeepRow(const pbproto::IRankInfo* info, pbproto::RankType type) {
  if (info) {
    const pbproto::RankInfo row = Copy(*info);
    Keep(&row, type);
  } else {
    Keep(nullptr, type);
  }
  if (!_info) return;
  // A name is the player's own text: escaped where the package makes the field rich text.
  platform::SetPlainText(_name, _info->PlayerName);
  if (_head) _head->Assign(_info->Decoration, true, false);
  ShowServer(_serviceName);
}

// What `Value` means depends on the kept type: under RankSection a 12 is a section id and shows
// that section's name, while under RankNone it is formatted as a power number. The second field is
// a power number in both branches.
void ClanRankEntry::ShowValues() {
  if (!_info) return;
  if (_rankType == pbproto::RankType::RankNone) {
    SetText(_value, player::UITextHelper::GetFight(_info->Value));
    SetText(_value2, player::UITextHelper::GetFight(_info->Param2()));
  } else {
    SetText(_value, RankHelper::GetContentByType(_rankType, _info->Value));
    SetText(_value2, player::UITextHelper::GetFight(_info->Param2()));
  }
}

// ---- ClanRankItem ----

void ClanRankItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<ClanRankItem>(); });
}

void ClanRankItem::DescribeFields(ui::BindFieldList& f) {
  DescribeEntryFields(f);
  f.Controller("_style2", _style2);
  f.Control("_rank", _rank, "GTextField");
}

void ClanRankItem::ShowRank() {
  if (_info) SetText(_rank, std::to_string(_info->Rank));
}

void ClanRankItem::Assign(const pbproto::IRankInfo* info, pbproto::RankType rankType) {
  KeepRow(info, rankType);
  ShowRank();
  ShowValues();
}

void ClanRankItem::AssignWithBetRate(const pbproto::IRankInfo* info) {
  KeepRow(info, _rankType);
  if (!_info) return;
  ShowRank();
  // `Value` counts hundredths of a percent: 5230 becomes 52.3. Dividing by 100.0 keeps the
  // fraction, which integer division would cut to 52.
  ShowBetRate(static_cast<double>(_info->Value) / 100.0, _info->Param2(), _info->Param1());
}

void ClanRankItem::SetBetRateNullInfo() { ShowBetRate(0, 0, 0); }

void ClanRankItem::ShowBetRate(double rate, std::int64_t wins, std::int32_t bets) {
  SetText(_value, core::CompositeFormat::Format("{0}%", rate));
  SetText(_value2, core::CompositeFormat::Format(player::UITextHelper::GetStr("MaxNum"), wins, bets));
}

void ClanRankItem::SetStyle(std::int32_t index) { platform::uitk::SelectPage(_style, index); }
void ClanRankItem::SetStyle2(std::int32_t index) { platform::uitk::SelectPage(_style2, index); }
void ClanRankItem::SetState(std::int32_t index) { platform::uitk::SelectPage(_state, index); }

// ---- ClanRankCrown ----

void ClanRankCrown::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<ClanRankCrown>(); });
}

void ClanRankCrown::DescribeFields(ui::BindFieldList& f) {
  DescribeEntryFields(f);
  f.Controller("_index", _index);
  f.Controller("_isEmpty", _isEmpty);
}

void ClanRankCrown::Assign(const pbproto::IRankInfo* info, std::int32_t index, pbproto::RankType rankType) {
  // Set before the row is looked at, so an empty crown still shows its place.
  platform::uitk::SelectPage(_index, index);
  KeepRow(info, rankType);
  platform::uitk::SelectPage(_isEmpty, _info ? 0 : 1);
  // Removes the icon a previous player may have left; with a row, the icon is left to
  // SetDegreeIcon.
  if (!_info) SetDegreeIcon({});
  ShowValues();
}

// Turns `_style`, not `_state`, so it also decides about head taps: on a page other than 0
// OnClickHead returns at once.
void ClanRankCrown::SetState(std::int32_t index) { platform::uitk::SelectPage(_style, index); }

}  // namespace social
