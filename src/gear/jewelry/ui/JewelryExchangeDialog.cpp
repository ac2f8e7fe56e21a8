/*
 * Shows the jewel in one place of a hero beside the other jewels that could go there, and sends
 * the wear and take-off requests. Assign sets the hero and place, and Show reads the data and
 * hands a jewel to the upper card and to the list's cards. A card copies its jewel and remembers
 * the place, so its buttons work without going back to the screen. While the screen is visible,
 * OnUpdate calls Show again when the jewelry data is dirty, which renews the cards.
 */
#include "gear/jewelry/ui/JewelryExchangeDialog.h"

#include <algorithm>

#include "config/CombatSkillTable.h"
#include "config/HeroTable.h"
#include "config/JewelryQualityTable.h"
#include "config/JewelrySkillQualityTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "data/params/GearJewelry.h"
#include "gear/jewelry/JewelryData.h"
#include "gear/jewelry/JewelryHelper.h"
#include "gear/jewelry/ui/JewelryTips.h"
#include "gear/jewelry/ui/UnitJewelry.h"
#include "hero/data/HomeHeroHelper.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"

namespace gear {

// ---- The card ----

void UnitJewelryCamp::ConstructFromResource() {
  // The card is both the holder of the fields and the root they are looked up in. It comes first
  // because the handlers below are attached only to controls that are already bound.
  ui::UIControlBinding::BindFields(this, this);
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* cell) { DrawJewelryAttrRow(_attrList, i, cell); });
  if (_skillList) {
    _skillList->SetItemRenderer([this](int i, platform::GObject* row) {
      // The rows are drawn from the card's current copy, which may be absent or hold fewer skills
      // than the index asks for.
      if (!_info || i < 0 || i >= static_cast<int>(_info->SkillIdList.size())) return;
      const config::CombatSkill* skill =
          config::CombatSkillTable::Instance().Get(_info->SkillIdList[static_cast<std::size_t>(i)]);
      if (!skill) return;
      if (platform::GTextField* text = JewelryTextChild(row, "text")) text->SetText(skill->Name);
      if (platform::GTextField* text2 = JewelryTextChild(row, "text2")) {
        // RingFontColor is a format string that takes the skill name as its argument, so the
        // second text is the same name in a different dress.
        text2->SetText(core::CompositeFormat::Format(config::ClientParameterTable::RingFontColor, skill->Name));
      }
      platform::GComponent* com = row ? row->AsCom() : nullptr;
      if (platform::Controller* quality = com ? com->GetController("quality") : nullptr) {
        platform::uitk::SelectPage(quality, 0);
        platform::uitk::SelectPage(quality, JewelryHelper::GetSkillRank(skill->ID));
      }
    });
    _skillList->OnClickItem().Add([this](platform::EventContext& ctx) {
      const int index = TappedJewelryIndex(ctx);
      OnSkillRowClicked(index, _skillList->GetItemAt(index));
    });
  }
  OnJewelryTap(_equipBtn, [this] { OnWearClicked(); });
  // Putting on and exchanging are the same request: Wear names the hero, the jewel and the place,
  // and nothing about the jewel already there.
  OnJewelryTap(_exchangeBtn, [this] { OnWearClicked(); });
  OnJewelryTap(_takeOffBtn, [this] { OnTakeOffClicked(); });
}

void UnitJewelryCamp::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_type", _type);
  f.Controller("_own", _own);
  f.Controller("_lock", _lock);
  f.Control("_heroIcon", _heroIcon, "GLoader");
  f.Control("_heroName", _heroName, "GTextField");
  f.Control("_equipBtn", _equipBtn, "GButton");
  f.Control("_exchangeBtn", _exchangeBtn, "GButton");
  f.Control("_takeOffBtn", _takeOffBtn, "GButton");
  f.Control("_name", _name, "GTextField");
  f.Control("_list", _list, "GList");
  f.Control("_skillList", _skillList, "GList");
  f.Control("_item", _item, "JewelrySlot");
}

void UnitJewelryCamp::Assign(const pbproto::JewelryInfo* info, const std::string& jewelryUid, const std::string& heroUid,
                             std::int32_t index) {
  // A copy, because Show clears and refills the vector that the list's cards are drawn from; a tap
  // after that must not read through an old pointer.
  _info = info ? std::make_shared<const pbproto::JewelryInfo>(*info) : nullptr;
  _jewelryUid = jewelryUid;
  _heroUid = heroUid;
  _index = index;
  if (_item) _item->Assign(info, 0);
  // An empty place shows page 0 of both controllers and leaves before the steps that need a jewel.
  if (!_info) {
    platform::uitk::SelectPage(_lock, 0);
    platform::uitk::SelectPage(_state, 0);
    return;
  }
  platform::uitk::SelectPage(_lock, _info->Locked ? 1 : 0);
  _quality = config::JewelryQualityTable::Instance().Get(_info->ItemID);
  platform::uitk::SelectPage(_state, 1);
  const bool own = !jewelryUid.empty() && jewelryUid == _info->JewelryUid;
  const bool worn = !_info->HeroUid.empty();
  // With j1 in the open place, the card of j1 gets page 2, a jewel worn elsewhere gets page 1 and
  // an unworn one page 0. The first test wins, so j1 does not get page 1 although it is worn as
  // well. An empty jewelryUid means that no card counts as the place's own.
  platform::uitk::SelectPage(_type, own ? 2 : worn ? 1 : 0);
  // Emptied before the lookup so that a kind without a table row lists no attributes instead of
  // those of the jewel drawn before.
  _attrList.clear();
  if (_quality) {
    if (_name) _name->SetText(_quality->Name);
    _attrList = JewelryHelper::GetAttrRows(_quality->AttrList);
  }
  // Follows the filling of _attrList, which the row renderer reads.
  if (_list) _list->SetNumItems(static_cast<int>(_attrList.size()));
  // Page 1 marks a jewel worn in some other place; the place's own jewel stays on page 0.
  platform::uitk::SelectPage(_own, worn && jewelryUid != _info->JewelryUid ? 1 : 0);
  core::GameAgent* agent = core::GameAgent::Default();
  // Stays null for an unworn jewel, a missing agent or a hero that is not found; name and icon are
  // then not written.
  const pbproto::HeroInfo* wearer = worn && agent ? hero::HomeHeroHelper::GetHeroInfo(*agent, _info->HeroUid) : nullptr;
  if (const config::Hero* row = wearer ? config::HeroTable::Instance().Get(wearer->HeroID) : nullptr) {
    if (_heroName) _heroName->SetText(row->Name);
    if (_heroIcon) _heroIcon->SetUrl(row->Icon);
  }
  if (_skillList) _skillList->SetNumItems(static_cast<int>(_info->SkillIdList.size()));
}

void UnitJewelryCamp::OnWearClicked() {
  core::GameAgent* agent = core::GameAgent::Default();
  // _heroUid and _index are the place the screen was opened for, not where the jewel is worn now.
  if (agent && _info) JewelryHelper::Wear(*agent, _heroUid, _info->JewelryUid, _index);
}

void UnitJewelryCamp::OnTakeOffClicked() {
  core::GameAgent* agent = core::GameAgent::Default();
  // The jewel's uid alone is passed; the card's hero and place play no part.
  if (agent && _info) JewelryHelper::Undress(*agent, _info->JewelryUid);
}

void UnitJewelryCamp::OnSkillRowClicked(int index, platform::GObject* row) {
  if (!_info || index < 0 || index >= static_cast<int>(_info->SkillIdList.size())) return;
  // Taken by value now, since the card may hold another jewel by the time the dialog callback
  // runs.
  const std::int32_t skillId = _info->SkillIdList[static_cast<std::size_t>(index)];
  // The row may be redrawn before the tip opens: it is looked up again by its place.
  std::weak_ptr<platform::GObject> weakRow = row ? row->weak_from_this() : std::weak_ptr<platform::GObject>();
  hero::OpenDialogByName("JewelryOneSkillTip", [skillId, weakRow](ui::UIDialog& dialog) {
    // The weak pointer does not keep the row alive; if it is gone by then, the tip receives null
    // for it.
    if (auto* tip = dynamic_cast<JewelryOneSkillTip*>(&dialog)) tip->Assign(skillId, weakRow.lock().get());
  }).Forget();
}

// ---- The screen ----

void JewelryExchangeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_camp", _camp, "UnitJewelryCamp");
  f.Control("_list", _list, "GList");
  UIDialog::DescribeFields(f);
}

void JewelryExchangeDialog::InitComponent() {
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* obj) {
      auto* card = dynamic_cast<UnitJewelryCamp*>(obj);
      if (!card || i < 0 || i >= static_cast<int>(_infoList.size())) return;
      // The uid passed is that of the jewel in the open place, or empty if there is none, and the
      // card compares its own jewel with it. The pointer into _infoList is needed only during the
      // call, because the card makes a copy.
      card->Assign(&_infoList[static_cast<std::size_t>(i)], _info ? _info->JewelryUid : std::string(), _heroUid, _index);
    });
  }
  OnJewelryTap(_backBtn, [this] { Close(); });
}

platform::Task<bool> JewelryExchangeDialog::WaitReady() {
  // The cards read names and attributes from the jewelry kinds and skill names from the combat
  // skills; a missing row there leaves those texts unset.
  co_await data::TableHelper::LoadTable<config::JewelryQualityTable, config::CombatSkillTable,
                                        config::JewelrySkillQualityTable>();
  co_return true;
}

// Stores the place before Show reads it. Later refreshes from OnUpdate use the same two values, so
// they stay with this hero and place until the next call.
void JewelryExchangeDialog::Assign(const std::string& heroUid, std::int32_t index) {
  _heroUid = heroUid;
  _index = index;
  Show();
}

void JewelryExchangeDialog::Show() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  const pbproto::JewelryInfo* slot = JewelryHelper::GetInfo(*agent, _heroUid, _index);
  _info = slot ? std::make_shared<const pbproto::JewelryInfo>(*slot) : nullptr;
  const std::string own = _info ? _info->JewelryUid : std::string();
  if (_camp) _camp->Assign(_info.get(), own, _heroUid, _index);
  _infoList.clear();
  for (const pbproto::JewelryInfo& jewel : JewelryHelper::GetAllInfos(*agent)) {
    // The place's jewel is left out since the upper card shows it. With an empty place nothing is
    // left out.
    if (jewel.JewelryUid != own || own.empty()) _infoList.push_back(jewel);
  }
  // Higher item ids come first, and equal ones keep the order GetAllInfos gave: 700 a, 702 c, 700
  // b becomes 702 c, 700 a, 700 b. A stable sort keeps jewels of one kind from trading places
  // between refreshes.
  std::stable_sort(_infoList.begin(), _infoList.end(),
                   [](const pbproto::JewelryInfo& a, const pbproto::JewelryInfo& b) { return a.ItemID > b.ItemID; });
  if (_list) _list->SetNumItems(static_cast<int>(_infoList.size()));
}

// Wear and take-off change nothing on the cards by themselves; the result shows up here once the
// jewelry data is dirty.
void JewelryExchangeDialog::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && agent->Get<JewelryData>().IsDirty()) Show();
}

}  // namespace gear
