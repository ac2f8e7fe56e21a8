/*
 * Runs the raising of a skin's star, from choosing a star tab to showing the result. OnOpen turns
 * the skin's star rows into keys and SelectTab fills the screen for one of them, setting the state
 * that decides whether BtnFun may send a request. The request changes nothing on screen by itself:
 * OnUpdate waits for the skin data to be marked dirty, compares the record's star with _curStar
 * and then redraws. When the star asked for has been reached, it also opens SlgSkinUpgradeDialog
 * and hands it the skin and the new star. Table rows are looked up again at each use, so the code
 * handles a missing row at each step.
 */
#include "camp/skins/SlgSkinStarUp.h"

#include <algorithm>
#include <any>
#include <string>

#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/flags/SlgFlagWidgets.h"
#include "camp/skins/SlgCustomization.h"
#include "config/ItemTable.h"
#include "config/SlgBuffTable.h"
#include "config/SlgDefaultSkinTable.h"
#include "config/SlgSkinStar.h"
#include "config/SlgSkinStarTable.h"
#include "config/SlgSkinTable.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/item.pb.h"
#include "net/messages/slgskin.pb.h"
#include "platform/engine/Debug.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"

namespace camp {

namespace detail_SlgSkinStarUp {

// May be null; callers test the result before using it.
core::GameAgentBase* StarAgent() { return core::GameAgentBase::Default(); }

}  // namespace detail_SlgSkinStarUp

// ---- SlgSkinUpgradeTop ----

void SlgSkinUpgradeTop::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_loader", _loader);
  f.Control("_nameLabel", _nameLabel);
  f.Wrap("_starComp", _starComp);
  f.Wrap("_nextStarComp", _nextStarComp);
}

// lv is the star just reached, so the two star displays get lv - 1 and lv: for lv 3 they get 2 and
// 3. If the row or its look is missing, the name and model stay as they were, but the stars are
// still set.
void SlgSkinUpgradeTop::Assign(std::int32_t skinID, std::int32_t lv) {
  if (_state && _state->PageCount() >= 2) _state->SetSelectedIndex(1);
  const config::SlgSkinStar* row = config::SlgSkinStarTable::Instance().GetSkinCfgBySkinIDAndLv(skinID, lv);
  if (const config::SlgSkin* look = row ? row->GetSkinResCfg() : nullptr) {
    if (_nameLabel) _nameLabel->SetText(look->Name);
    if (_loader) ui::UIHelper::LoadModelObject(_loader, look->UIShowModelRes);
  }
  if (_starComp) _starComp->Assign(lv - 1, 1, 2);
  if (_nextStarComp) _nextStarComp->Assign(lv, 1, 2);
}

// ---- SlgSkinUpgradeLstItem ----

void SlgSkinUpgradeLstItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item);
  f.Control("_description", _description);
}

void SlgSkinUpgradeLstItem::Assign(std::int32_t skillID) {
  const config::SlgBuff* skill = config::SlgBuffTable::Instance().Get(skillID);
  // Set in both cases, so a cell hidden for a missing skill shows again when it is next given a
  // real one.
  SetVisible(skill != nullptr);
  if (!skill) return;
  if (_item) _item->Assign(skillID, false);
  if (_description) _description->SetText(skill->Desc);
}

// ---- SlgSkinUpgradeDialog ----

void SlgSkinUpgradeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_topInfo", _topInfo);
  f.Control("_skillLst", _skillLst);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> SlgSkinUpgradeDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::SlgSkinStarTable, config::SlgSkinTable, config::SlgBuffTable>();
  co_return true;
}

void SlgSkinUpgradeDialog::InitComponent() {
  UIDialog::InitComponent();
  if (!_skillLst) return;
  _skillLst->SetItemRenderer([this](int i, platform::GObject* item) {
    auto* cell = dynamic_cast<platform::GComponent*>(item);
    if (!cell || i < 0) return;
    const auto k = static_cast<std::size_t>(i);
    // The old star may have fewer skills than the new one: that row shows an empty old cell.
    if (auto* old = dynamic_cast<SlgSkinUpgradeLstItem*>(cell->GetChild("skillItemOld"))) {
      // Past the end of the old list the id is 0, which stands for no skill.
      old->Assign(k < _oldSkills.size() ? _oldSkills[k] : 0);
    }
    if (auto* now = dynamic_cast<SlgSkinUpgradeLstItem*>(cell->GetChild("skillItemNew"))) {
      now->Assign(k < _newSkills.size() ? _newSkills[k] : 0);
    }
  });
}

// Called after the dialog has opened, since it needs the bound controls and loaded tables. Both
// the lv - 1 and lv rows must exist; otherwise the top part is filled and the skill list is left
// alone.
void SlgSkinUpgradeDialog::Assign(std::int32_t skinID, std::int32_t lv) {
  if (_topInfo) _topInfo->Assign(skinID, lv);
  const auto& table = config::SlgSkinStarTable::Instance();
  const config::SlgSkinStar* oldRow = table.GetSkinCfgBySkinIDAndLv(skinID, lv - 1);
  const config::SlgSkinStar* newRow = table.GetSkinCfgBySkinIDAndLv(skinID, lv);
  if (!oldRow || !newRow) return;
  // Active skills come first and passive ones after, the same order for both stars so that old and
  // new skills line up by index.
  auto actives = [](const config::SlgSkinStar& row) {
    std::vector<std::int32_t> ids = row.SlgActiveSkill;
    ids.insert(ids.end(), row.SlgSkill.begin(), row.SlgSkill.end());
    return ids;
  };
  _oldSkills = actives(*oldRow);
  _newSkills = actives(*newRow);
  // The row count follows the new star. Both id lists must be filled before this call, because the
  // renderer reads them.
  if (_skillLst) _skillLst->SetNumItems(static_cast<int>(_newSkills.size()));
}

// ---- SlgBuildingCustomizationStarUpDialog ----

void SlgBuildingCustomizationStarUpDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn);
  f.Control("_upgrade", _upgrade);
  f.Control("_mainBuilding", _mainBuilding);
  f.Control("_starLst", _starLst);
  f.Controller("_state", _state);
  f.Control("_consume", _consume);
  f.Control("_skillLst", _skillLst);
  f.Wrap("_money", _money);
  UIDialog::DescribeFields(f);
}

void SlgBuildingCustomizationStarUpDialog::OnCreate(const Args& args) {
  const auto* list = std::any_cast<std::vector<std::any>>(&args);
  if (!list || list->size() < 2) return;
  if (const auto* id = std::any_cast<std::int32_t>(&(*list)[0])) _slgSkinID = *id;
  // any_cast matches the exact type only, so the unit is tried as the enum and then as a plain
  // number. If neither fits, the default town unit stays.
  if (const auto* unit = std::any_cast<pbproto::SlgSkinUnitID>(&(*list)[1])) {
    _slgSkinUnitID = *unit;
  } else if (const auto* number = std::any_cast<std::int32_t>(&(*list)[1])) {
    _slgSkinUnitID = static_cast<pbproto::SlgSkinUnitID>(*number);
  }
}

platform::Task<bool> SlgBuildingCustomizationStarUpDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::SlgSkinTable, config::SlgDefaultSkinTable, config::SlgBuffTable,
                                        config::SlgSkinStarTable>();
  co_return true;
}

void SlgBuildingCustomizationStarUpDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_upgrade) _upgrade->OnClick().Add([this](platform::EventContext&) { BtnFun(); });
  if (_starLst) {
    _starLst->SetItemRenderer([this](int i, platform::GObject* item) { TabRender(i, item); });
    _starLst->OnClickItem().Add([this](platform::EventContext& ctx) {
      if (const auto* i = std::any_cast<int>(&ctx.data)) SelectTab(*i);
    });
  }
}

const pbproto::SlgSkinInfo* SlgBuildingCustomizationStarUpDialog::SkinInfo() const {
  core::GameAgentBase* agent = detail_SlgSkinStarUp::StarAgent();
  return agent ? SlgBuildingHelper::GetSlgUnitSkinInfoBySkinId(*agent, _slgSkinID) : nullptr;
}

// Gives the tab of the next star to reach. Tab i shows key i + 1, so with rows for stars 0 to 5
// there are five tabs: star 2 gives tab 2, which shows star 3, and star 5 is held at tab 4, the
// last one.
int SlgBuildingCustomizationStarUpDialog::TabIndexForStar() const {
  const int last = static_cast<int>(_starKeys.size()) - 2;
  const pbproto::SlgSkinInfo* info = SkinInfo();
  // With fewer than two rows last is negative, and std::clamp must not be given an upper bound
  // below the lower one.
  if (!info || last < 0) return 0;
  return std::clamp(info->Star, 0, last);
}

void SlgBuildingCustomizationStarUpDialog::OnOpen() {
  UIDialog::OnOpen();
  platform::Debug::Log("_slgSkinStar _slgSkinStar:" + SlgSkinUnitEnumName(_slgSkinUnitID) + " " + std::to_string(_slgSkinID));
  _starKeys.clear();
  for (const config::SlgSkinStar* row : config::SlgSkinStarTable::Instance().Get(_slgSkinID))
    _starKeys.push_back(SkinStarKey::Of(row));
  // The first row is the starting star and gets no tab, hence one tab fewer than there are keys.
  if (_starLst) _starLst->SetNumItems(std::max(0, static_cast<int>(_starKeys.size()) - 1));
  if (_starLst && _starLst->NumItems() > 0) {
    SelectTab(TabIndexForStar());
    // Sets the star that OnUpdate compares against. Without it, a skin already at star 3 would
    // look freshly raised at the first dirty update.
    if (const pbproto::SlgSkinInfo* info = SkinInfo()) _curStar = info->Star;
  }
}

void SlgBuildingCustomizationStarUpDialog::TabRender(int index, platform::GObject* item) {
  auto* tab = dynamic_cast<platform::GComponent*>(item);
  // Index -1 would wrap round to k = 0 and pass the size test, so negative indexes are refused
  // separately below.
  const auto k = static_cast<std::size_t>(index) + 1;
  if (!tab || index < 0 || k >= _starKeys.size()) return;
  const config::SlgSkinStar* row = _starKeys[k].Row();
  if (!row) return;
  if (auto* title = dynamic_cast<platform::GTextField*>(tab->GetChild("title"))) {
    title->SetVar("count", std::to_string(row->Star));
    title->FlushVars();
  }
}

// Used both for a tap and for the automatic choice in OnUpdate. A bad index or a vanished row
// returns before anything changes, keeping the former tab and state.
void SlgBuildingCustomizationStarUpDialog::SelectTab(int index) {
  const auto k = static_cast<std::size_t>(index) + 1;
  if (index < 0 || k >= _starKeys.size()) return;
  const SkinStarKey key = _starKeys[k];
  const config::SlgSkinStar* row = key.Row();
  if (!row) return;
  core::GameAgentBase* agent = detail_SlgSkinStarUp::StarAgent();
  const auto& need = row->NeedItemPairs();
  if (!need.empty() && agent) ShowSkinCost(*agent, _consume, need.front());
  _curSelectIdx = index;
  if (_mainBuilding) _mainBuilding->Assign(row, _slgSkinUnitID);
  if (_skillLst) {
    std::vector<std::int32_t> ids = row->SlgSkill;
    ids.insert(ids.end(), row->SlgActiveSkill.begin(), row->SlgActiveSkill.end());
    // Copied because _isUpgrade is cleared below while the list may draw cells later. The renderer
    // captures values, not the dialog's fields, and looks the row up through the key at each draw.
    const bool upgraded = _isUpgrade;
    _skillLst->SetItemRenderer([key, ids, upgraded](int i, platform::GObject* item) {
      auto* cell = dynamic_cast<SlgCustomSkillItem*>(item);
      if (!cell || i < 0 || i >= static_cast<int>(ids.size())) return;
      cell->Assign(key.Row(), ids[static_cast<std::size_t>(i)]);
      cell->UpgradeState(upgraded ? 1 : 0);
    });
    _skillLst->SetNumItems(static_cast<int>(ids.size()));
  }
  _isUpgrade = false;
  if (const pbproto::SlgSkinInfo* info = SkinInfo(); !info) {
    _stateIdx = 3;
  } else {
    const std::int32_t reached = info->Star;
    // 3 means no record of the skin, 1 reached, 0 the next star, 2 further off. With star 2
    // reached, the row of star 2 gives 1, star 3 gives 0 and star 4 gives 2.
    _stateIdx = reached >= row->Star ? 1 : row->Star == reached + 1 ? 0 : 2;
  }
  platform::Debug::Log("_slgSkinInfo _curSelectIdx:" + std::to_string(index));
  platform::uitk::SelectPage(_state, _stateIdx);
}

void SlgBuildingCustomizationStarUpDialog::BtnFun() {
  // Only state 0 lets a rise go out, so the selected tab is the next star and matches the row
  // taken from _curStar below.
  if (_stateIdx != 0) return;
  core::GameAgentBase* agent = detail_SlgSkinStarUp::StarAgent();
  const auto next = static_cast<std::size_t>(_curStar) + 1;
  if (!agent || next >= _starKeys.size()) return;
  const config::SlgSkinStar* row = _starKeys[next].Row();
  if (!row) return;
  const auto& need = row->NeedItemPairs();
  if (need.empty()) return;
  // Checks the same first cost pair that SelectTab shows. Owning 20 of a needed 30 opens the
  // item's source dialog, and no request is sent.
  if (item::ItemHelper::GetItemTotalNumByID(*agent, need.front().id) < need.front().count) {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, need.front().id, need.front().count).Forget();
    return;
  }
  if (!item::ItemHelper::GetInfo(*agent, need.front().id)) return;
  // Noted before the request goes out, so that OnUpdate can tell this rise from a star change the
  // player did not ask for here.
  _pendingStar = _curStar + 1;
  SlgBuildingHelper::RequestCellUpgradeSKin(_slgSkinUnitID, _slgSkinID);
}

void SlgBuildingCustomizationStarUpDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgentBase* agent = detail_SlgSkinStarUp::StarAgent();
  if (!agent || !SlgBuildingHelper::IsSkinInfoDirty(*agent) || !_starLst || _starLst->NumItems() == 0) return;
  const pbproto::SlgSkinInfo* info = SkinInfo();
  const int index = TabIndexForStar();
  if (info && info->Star != _curStar) {
    platform::Debug::Log("OnUpdate _curStar：" + std::to_string(_curStar) + " " + std::to_string(info->Star));
    // Must be set before the SelectTab call at the end, which passes it to the skill cells once
    // and clears it.
    _isUpgrade = true;
    _curStar = info->Star;
    // The push has raised the star the player asked for: now the result shows.
    if (_pendingStar > 0 && _curStar >= _pendingStar) {
      // Cleared before opening, so later updates don't open the result again. Example: from star 2
      // the request notes 3; when the record shows 3, the dialog opens once.
      _pendingStar = 0;
      // Skin and star are passed as parameters, not captured: a coroutine keeps its parameters in
      // its own frame, while captures would die with this temporary lambda. It also doesn't touch
      // the star-up dialog, which may close meanwhile.
      [](std::int32_t skin, std::int32_t star) -> platform::Task<> {
        auto result = co_await ui::UIHelper::OpenDialog<SlgSkinUpgradeDialog>("SlgSkinUpgradeDialog");
        if (result) result->Assign(skin, star);
      }(_slgSkinID, _curStar)
                                                      .Forget();
    }
  }
  // Runs on each dirty update, even with the star unchanged, so the view returns to the tab of the
  // next star.
  SelectTab(index);
}

void RegisterSlgSkinStarUp() {
  // SlgSkinUpgradeDialog's renderer casts its cells to this class, and without the registration
  // those casts would fail and the cells stay unfilled.
  platform::UIObjectFactory::SetPackageItemExtension(SlgSkinUpgradeLstItem::ComponentUrl,
                                                     [] { return std::make_shared<SlgSkinUpgradeLstItem>(); });
}

}  // namespace camp
