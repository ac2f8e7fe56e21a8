/*
 * Fills the jewelry tips from the config tables and the player's jewelry, and supplies the tap,
 * text and candidate-row helpers that go with them. InitComponent hangs list renderers and tap
 * handlers on the bound fields, WaitReady loads tables, and an Assign or OnOpen stores the state
 * and then sets the item counts that make the lists draw. The renderers read members such as
 * _attrList, _info and _skillList, so those have to be filled before SetNumItems. The jewel tips
 * draw from a copy of the jewel and renew it in OnUpdate.
 */
#include "gear/jewelry/ui/JewelryTips.h"

#include <algorithm>
#include <any>

#include "config/CombatSkillTable.h"
#include "config/ItemTable.h"
#include "config/JewelryQualityTable.h"
#include "config/JewelrySkillProbabilityTable.h"
#include "config/JewelrySkillQualityTable.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "data/params/GearJewelry.h"
#include "gear/jewelry/JewelryData.h"
#include "gear/jewelry/JewelryHelper.h"
#include "gear/jewelry/ui/UnitJewelry.h"
#include "login/HomeTabHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GRect.h"
#include "player/UITextHelper.h"
#include "ui/UIControlBinding.h"
#include "ui/UIHelper.h"

namespace gear {

namespace detail_JewelryTips {

// An index outside the controller's pages leaves the current page as it is, since callers pass
// table values such as an item's Quality that need not match the package's pages.
void Select(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}

core::GameAgent* Agent() { return core::GameAgent::Default(); }

// Null both without an agent and for a uid the player does not have. The record is copied at the
// call, so a later change shows only after another call, which OnUpdate makes.
std::shared_ptr<const pbproto::JewelryInfo> OwnJewel(const std::string& uid) {
  core::GameAgent* agent = Agent();
  const pbproto::JewelryInfo* info = agent ? JewelryHelper::GetInfo(*agent, uid) : nullptr;
  return info ? std::make_shared<const pbproto::JewelryInfo>(*info) : nullptr;
}

}  // namespace detail_JewelryTips

platform::GTextField* JewelryTextChild(platform::GObject* cell, std::string_view name) {
  platform::GComponent* com = cell ? cell->AsCom() : nullptr;
  return com ? dynamic_cast<platform::GTextField*>(com->GetChild(name)) : nullptr;
}

void OnJewelryTap(platform::GObject* control, std::function<void()> action) {
  if (control) control->OnClick().Add([action = std::move(action)](auto&) { action(); });
}

int TappedJewelryIndex(platform::EventContext& ctx) {
  // The pointer form of any_cast gives null instead of throwing when the event carries no int;
  // OnTabClicked and OnRowClicked turn the resulting -1 away.
  const int* index = std::any_cast<int>(&ctx.data);
  return index ? *index : -1;
}

std::vector<pbproto::JewelryInfo> FreeBagJewels(const std::function<bool(const config::Item&)>& keep) {
  std::vector<pbproto::JewelryInfo> out;
  core::GameAgent* agent = detail_JewelryTips::Agent();
  if (!agent) return out;
  for (const pbproto::JewelryInfo& jewel : agent->Get<JewelryData>().InfoList) {
    if (jewel.Locked || !jewel.HeroUid.empty()) continue;
    const config::Item* row = config::ItemTable::Instance().Get(jewel.ItemID);
    // The row is tested first because keep takes a reference; a jewel whose item id has no row is
    // dropped.
    if (row && keep(*row)) out.push_back(jewel);
  }
  // Stable, so jewels of the same item id keep the order they have in InfoList.
  std::stable_sort(out.begin(), out.end(),
                   [](const pbproto::JewelryInfo& a, const pbproto::JewelryInfo& b) { return a.ItemID < b.ItemID; });
  return out;
}

void DrawJewelryCandidate(const std::vector<pbproto::JewelryInfo>& jewels, const std::vector<std::string>& chosen, int index,
                          platform::GObject* obj, std::function<void(const std::string&)> tap) {
  auto* cell = dynamic_cast<UnitJewelry*>(obj);
  if (!cell || index < 0 || index >= static_cast<int>(jewels.size())) return;
  const pbproto::JewelryInfo& jewel = jewels[static_cast<std::size_t>(index)];
  cell->Assign(jewel.ItemID, jewel.JewelryUid);
  // The search goes by uid, as several jewels can share one item id.
  cell->IsSelect(std::find(chosen.begin(), chosen.end(), jewel.JewelryUid) != chosen.end());
  cell->SetSelectAction(std::move(tap));
}

void DrawJewelryAttrRow(const std::vector<player::AttriAdd>& rows, int index, platform::GObject* cell) {
  if (index < 0 || index >= static_cast<int>(rows.size())) return;
  const player::AttriAdd& row = rows[static_cast<std::size_t>(index)];
  if (platform::GTextField* attr = JewelryTextChild(cell, "attr")) {
    attr->SetText(player::UITextHelper::GetStr("MasterAttrName", player::UITextHelper::GetAttrName(row.AdditionId, false)));
  }
  if (platform::GTextField* num = JewelryTextChild(cell, "num")) {
    num->SetText("+" + player::UITextHelper::GetAttrValue(row.AdditionId, row.AddititonVlaue));
  }
}

// ---- The jewel tips ----

void JewelryDetailTipBase::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "UnitJewelry");
  f.Control("_itemName", _itemName, "GTextField");
  f.Control("_list", _list, "GList");
  f.Control("_skillList", _skillList, "GList");
  f.Control("_lockBtn", _lockBtn, "GButton");
  f.Control("_exchangeBtn", _exchangeBtn, "GButton");
  f.Control("_composeBtn", _composeBtn, "GButton");
  f.Control("_remakeBtn", _remakeBtn, "GButton");
  f.Controller("_rank", _rank);
  f.Controller("_compose", _compose);
  f.Control("_widget", _widget, "GComponent");
  UIDialog::DescribeFields(f);
}

void JewelryDetailTipBase::InitComponent() {
  // Has to come before the pointers are used below: this second pass can fill _list, _skillList
  // and the buttons from inside _widget, and handlers are attached only to pointers that are set.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* cell) { DrawJewelryAttrRow(_attrList, i, cell); });
  }
  if (_skillList) {
    _skillList->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* row = dynamic_cast<JewelrySkillItem*>(cell);
      if (row && _info && i >= 0 && i < static_cast<int>(_info->SkillIdList.size())) {
        row->Assign(_info->SkillIdList[static_cast<std::size_t>(i)]);
      }
    });
  }
  // _exchangeBtn is left out here, since the derived tips give its tap different targets.
  OnJewelryTap(_lockBtn, [this] { OnLockClicked(); });
  OnJewelryTap(_composeBtn, [this] { OnComposeClicked(); });
  OnJewelryTap(_remakeBtn, [this] { OnRemakeClicked(); });
}

platform::Task<bool> JewelryDetailTipBase::WaitReady() {
  co_await data::TableHelper::LoadTable<config::JewelryQualityTable, config::JewelrySkillQualityTable,
                                        config::CombatSkillTable>();
  co_return true;
}

const config::JewelryQuality* JewelryDetailTipBase::Jewelry() const { return JewelryHelper::QualityRow(_itemId); }

// Clearing first matters for an item id without a quality row: the tip then shows no attributes
// instead of those of the previous item.
void JewelryDetailTipBase::Load(std::int32_t itemId) {
  _itemId = itemId;
  _itemTable = config::ItemTable::Instance().Get(itemId);
  _attrList.clear();
  if (const config::JewelryQuality* kind = Jewelry()) _attrList = JewelryHelper::GetAttrRows(kind->AttrList);
}

// Show comes last because it draws what Load and OwnJewel have stored. With a uid the player does
// not have, _info is null: name, rank and attributes still come from itemId, and the skill list is
// empty.
void JewelryDetailTipBase::Assign(std::int32_t itemId, const std::string& jewelryUid) {
  _jewelryUid = jewelryUid;
  Load(itemId);
  _info = detail_JewelryTips::OwnJewel(jewelryUid);
  Show();
}

void JewelryDetailTipBase::Show() {
  if (_itemTable) {
    if (_itemName) _itemName->SetText(_itemTable->Name);
    detail_JewelryTips::Select(_rank, _itemTable->Quality);
  }
  if (_list) _list->SetNumItems(static_cast<int>(_attrList.size()));
  if (_skillList) _skillList->SetNumItems(_info ? static_cast<int>(_info->SkillIdList.size()) : 0);
  // Page 0 of the button's state means locked, page 1 unlocked. Without a jewel the page stays as
  // it was.
  if (_lockBtn && _info) detail_JewelryTips::Select(_lockBtn->GetController("state"), _info->Locked ? 0 : 1);
  if (_item && _info) _item->Assign(_info->ItemID, "");
  if (const config::JewelryQuality* kind = Jewelry()) {
    // Page 1 is for kinds that cannot be composed, the limit itself included: with the tests'
    // tables a QualityId of 2 gives page 1 and 3 gives page 0.
    detail_JewelryTips::Select(_compose, kind->QualityId <= config::ClientParameterTable::JewelryNoComposeQuality ? 1 : 0);
  }
}

// Works only while the tip is visible and the jewelry data is marked dirty. A jewel that has been
// removed turns _info to null, and Show then empties the skill list while the tip stays open.
// _attrList is not rebuilt, as it depends on the item id and not on the jewel.
void JewelryDetailTipBase::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = detail_JewelryTips::Agent();
  if (!agent || !agent->Get<JewelryData>().IsDirty()) return;
  _info = detail_JewelryTips::OwnJewel(_jewelryUid);
  Show();
}

// The choice follows the copy in _info, which this method does not change. The button flips when
// the push arrives and OnUpdate reads the jewel again.
void JewelryDetailTipBase::OnLockClicked() {
  core::GameAgent* agent = detail_JewelryTips::Agent();
  if (!agent || !_info) return;
  if (_info->Locked) {
    JewelryHelper::Unlock(*agent, _jewelryUid);
  } else {
    JewelryHelper::Lock(*agent, _jewelryUid);
  }
}

void JewelryDetailTipBase::OnComposeClicked() {
  const config::JewelryQuality* kind = Jewelry();
  // The same comparison as in Show, on a fresh lookup, so the two have to change together. A
  // refusal leaves the tip open; a kind without a row goes on to the compose tip.
  if (kind && kind->QualityId <= config::ClientParameterTable::JewelryNoComposeQuality) {
    ui::UIHelper::ShowTipWithKey("JewelNoCoTip");
    return;
  }
  hero::OpenDialogByName("JewelryComposeTip", {}).Forget();
  Close();
}

void JewelryDetailTipBase::OnRemakeClicked() {
  Close();
  // The lambda holds its own share of the record, so the pointer stays good during the call even
  // if this tip has taken another jewel. It is null when no jewel is shown.
  hero::OpenDialogAs<IJewelryInfoDialog>("JewelryRemakeDialog", [info = _info](IJewelryInfoDialog& d) { d.Assign(info.get()); });
}

void JewelryDetailTip::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  JewelryDetailTipBase::DescribeFields(f);
}

void JewelryDetailTip::InitComponent() {
  JewelryDetailTipBase::InitComponent();
  OnJewelryTap(_exchangeBtn, [this] { OnExchangeClicked(); });
}

void JewelryDetailTip::Assign(std::int32_t itemId, const std::string& jewelryUid) {
  detail_JewelryTips::Select(_state, 0);
  JewelryDetailTipBase::Assign(itemId, jewelryUid);
}

// Takes the steps of Assign without OwnJewel, because the player's data need not hold this uid.
// The record is copied, so the caller may drop its own afterwards, and the fields are set before
// Show draws them.
void JewelryDetailTip::AssignFromDetail(const pbproto::JewelryInfo& info) {
  _jewelryUid = info.JewelryUid;
  Load(info.ItemID);
  _info = std::make_shared<const pbproto::JewelryInfo>(info);
  detail_JewelryTips::Select(_state, 1);
  Show();
}

void JewelryDetailTip::OnExchangeClicked() {
  if (!_info) return;
  Close();
  hero::OpenDialogAs<hero::IHeroSlotDialog>("JewelryExchangeDialog", [hero = _info->HeroUid, index = _info->Index](
                                                                         hero::IHeroSlotDialog& d) { d.Assign(hero, index); });
}

void JewelryBagDetailTip::DescribeFields(ui::BindFieldList& f) {
  f.Control("_decomposeBtn", _decomposeBtn, "GButton");
  JewelryDetailTipBase::DescribeFields(f);
}

void JewelryBagDetailTip::InitComponent() {
  JewelryDetailTipBase::InitComponent();
  OnJewelryTap(_exchangeBtn, [this] { OnExchangeClicked(); });
  OnJewelryTap(_decomposeBtn, [this] { OnDecomposeClicked(); });
}

void JewelryBagDetailTip::OnExchangeClicked() {
  if (!_info) return;
  // The tab is chosen before the home dialog opens, so that it comes up on the hero page.
  login::HomeTabHelper::SetHomeTab(config::SystemUnlockID::Hero);
  login::HomeTabHelper::OpenDialog();
  Close();
}

void JewelryBagDetailTip::OnDecomposeClicked() {
  hero::OpenDialogByName("JewelryDecomposeTip", {}).Forget();
  Close();
}

// ---- The preview of a kind ----

void JewelryPreviewDetailTip::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "UnitJewelry");
  f.Control("_itemName", _itemName, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_list", _list, "GList");
  f.Control("_skillList", _skillList, "GList");
  f.Control("_skillBtn", _skillBtn, "GButton");
  f.Controller("_rank", _rank);
  f.Control("_widget", _widget, "GComponent");
  UIDialog::DescribeFields(f);
}

void JewelryPreviewDetailTip::InitComponent() {
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* cell) { DrawJewelryAttrRow(_attrList, i, cell); });
  }
  if (_skillList) _skillList->SetItemRenderer([this](int i, platform::GObject* row) { DrawPoolRow(i, row); });
  OnJewelryTap(_skillBtn, [] { hero::OpenDialogByName("JewelrySkillTip", {}).Forget(); });
}

platform::Task<bool> JewelryPreviewDetailTip::WaitReady() {
  co_await data::TableHelper::LoadTable<config::JewelryQualityTable, config::JewelrySkillQualityTable,
                                        config::JewelrySkillProbabilityTable>();
  co_return true;
}

void JewelryPreviewDetailTip::Assign(std::int32_t itemId) {
  _itemId = itemId;
  _itemTable = config::ItemTable::Instance().Get(itemId);
  const config::JewelryQuality* kind = Jewelry();
  _attrList.clear();
  if (kind) _attrList = JewelryHelper::GetAttrRows(kind->AttrList);
  if (_itemTable) {
    if (_itemName) _itemName->SetText(_itemTable->Name);
    if (_desc) _desc->SetText(_itemTable->Desc);
    detail_JewelryTips::Select(_rank, _itemTable->Quality);
  }
  if (_item) _item->Assign(itemId, "");
  if (_list) _list->SetNumItems(static_cast<int>(_attrList.size()));
  // Each pool row takes three numbers, and the integer division drops an incomplete tail: 7
  // entries give 7 / 3 = 2 rows.
  if (_skillList) _skillList->SetNumItems(kind ? static_cast<int>(kind->SkillPools.size() / 3) : 0);
}

const config::JewelryQuality* JewelryPreviewDetailTip::Jewelry() const { return JewelryHelper::QualityRow(_itemId); }

void JewelryPreviewDetailTip::DrawPoolRow(int index, platform::GObject* row) {
  std::string shown;
  std::int32_t percent = 0;
  const config::JewelryQuality* kind = Jewelry();
  if (!kind || !JewelryPoolText(kind->SkillPools, index, shown, percent)) return;
  if (platform::GTextField* text = JewelryTextChild(row, "text")) text->SetText(shown);
}

bool JewelryPoolText(const std::vector<std::int32_t>& pools, int row, std::string& text, std::int32_t& percent) {
  if (row < 0) return false;
  const std::size_t at = static_cast<std::size_t>(row) * 3;
  // Checks the last of the three numbers. With 7 entries row 1 starts at 3 and needs index 5,
  // which exists; row 2 starts at 6 and would need 8, so it is refused.
  if (at + 2 >= pools.size()) return false;
  const auto& table = config::JewelrySkillProbabilityTable::Instance();
  const config::JewelrySkillProbability* first = table.Get(pools[at]);
  if (!first) return false;
  text = first->Desc;
  // With the tests' tables the triple 1, 2, 50 reads "Fire + Ice", while 1, 9, 50 reads "Fire"
  // because pool 9 has no row.
  if (const config::JewelrySkillProbability* second = table.Get(pools[at + 1])) text += " + " + second->Desc;
  percent = pools[at + 2];
  return true;
}

// ---- One skill over a control ----

void JewelryOneSkillTip::DescribeFields(ui::BindFieldList& f) {
  f.Control("_back", _back);
  f.Control("_skillItem", _skillItem, "JewelrySkillItem");
  UIDialog::DescribeFields(f);
}

void JewelryOneSkillTip::InitComponent() {
  OnJewelryTap(_back, [this] { Close(); });
}

void JewelryOneSkillTip::Assign(std::int32_t skillId, platform::GObject* gObject) {
  if (gObject && _skillItem && Content) {
    // The control's own rectangle (TransformRect places it by its pivot when that is the anchor).
    const platform::Rect shown = platform::TransformRect(*gObject, {0, 0, gObject->Width(), gObject->Height()}, Content.get());
    // The middle of the rectangle in Content's coordinates. A 40 by 20 control at (100, 50) puts
    // the row at (120, 60); with a centred pivot as the anchor the rectangle starts at (80, 40)
    // and the row goes to (100, 50).
    _skillItem->SetXY(shown.x + shown.width / 2, shown.y + shown.height / 2);
  }
  if (_skillItem) _skillItem->Assign(skillId);
}

// ---- The skill catalogue ----

JewelrySkillTip::JewelrySkillTip() : _startIndex(config::ClientParameterTable::JewelrySkillQualityOffset) {}

void JewelrySkillTip::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Wrap("_name", _name);
  f.Control("_desc", _desc, "GTextField");
  f.Wrap("_item", _item);
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_list", _list, "GList");
  f.Control("_tabList", _tabList, "GList");
  f.Control("_widget", _widget, "GComponent");
  UIDialog::DescribeFields(f);
}

void JewelrySkillTip::InitComponent() {
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* row = dynamic_cast<JewelrySkillItem*>(cell);
      if (!row || i < 0 || i >= static_cast<int>(_skillList.size())) return;
      const std::int32_t id = _skillList[static_cast<std::size_t>(i)];
      row->Assign(id);
      // The mark is worked out at draw time, so a new selection shows once Refresh sets the item
      // count again.
      row->IsSelect(id == _selectId);
    });
    _list->OnClickItem().Add([this](platform::EventContext& ctx) { OnRowClicked(TappedJewelryIndex(ctx)); });
  }
  if (_tabList) {
    _tabList->OnClickItem().Add([this](platform::EventContext& ctx) { OnTabClicked(TappedJewelryIndex(ctx)); });
  }
  OnJewelryTap(_backBtn, [this] { Close(); });
}

platform::Task<bool> JewelrySkillTip::WaitReady() {
  co_await data::TableHelper::LoadTable<config::JewelrySkillQualityTable, config::CombatSkillTable>();
  co_return true;
}

void JewelrySkillTip::OnOpen() {
  _selectQuality = _startIndex;
  if (_tabList) _tabList->SetSelectedIndex(0);
  if (const config::JewelrySkillQuality* row = config::JewelrySkillQualityTable::Instance().Get(_selectQuality)) {
    _skillList = row->SkillList;
  }
  Refresh();
}

void JewelrySkillTip::OnTabClicked(int index) {
  if (index < 0) return;
  // The selected skill belongs to the rank being left; with 0, Refresh selects page 1 and skips
  // the description.
  _selectId = 0;
  // Tabs count from 0 and qualities from _startIndex: with a start of 3, tab 2 is quality 5.
  _selectQuality = index + _startIndex;
  if (const config::JewelrySkillQuality* row = config::JewelrySkillQualityTable::Instance().Get(_selectQuality)) {
    _skillList = row->SkillList;
  }
  Refresh();
}

void JewelrySkillTip::OnRowClicked(int index) {
  if (index < 0 || index >= static_cast<int>(_skillList.size())) return;
  _selectId = _skillList[static_cast<std::size_t>(index)];
  Refresh();
}

void JewelrySkillTip::Refresh() {
  if (_list) _list->SetNumItems(static_cast<int>(_skillList.size()));
  // Ids from 1 up count as a selection. The list is drawn before this test in both cases, since
  // its marks depend on _selectId too.
  if (_selectId <= 0) {
    detail_JewelryTips::Select(_state, 1);
    return;
  }
  detail_JewelryTips::Select(_state, 0);
  if (const config::CombatSkill* row = config::CombatSkillTable::Instance().Get(_selectId)) {
    if (_item) _item->Assign(*row);
    if (_name) _name->Assign(*row);
    if (_desc) _desc->SetText(row->LongDesc);
  }
}

}  // namespace gear
