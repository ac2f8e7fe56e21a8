/*
 * Shows one hero's details from a received record, without reading the player's own hero list. The
 * dialog wraps a copy of the record, works out which tabs are open, fills the header and the skin
 * picture, and then passes the hero and the record to the panel, which fills the tab contents.
 * Controls are wired once in InitComponent, and their callbacks read the members at the time they
 * run, so a later Assign needs no new wiring. For the lists this sets an order: the member behind
 * a list must be filled before its item count is set, because the renderer looks its entry up by
 * index.
 */
#include "hero/ui/HeroInfoDialog.h"

#include <algorithm>

#include "config/ArtifactTable.h"
#include "config/CombatSkillTable.h"
#include "config/EquipTable.h"
#include "config/Hero.h"
#include "config/HeroTable.h"
#include "config/Skill.h"
#include "config/SkillShowTable.h"
#include "config/SkillTable.h"
#include "config/SkinTable.h"
#include "config/rules/Gear.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "data/params/HeroRaceIconFormat.h"
#include "data/params/HeroUi.h"
#include "data/params/StarUpSpcBgLevel.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/EquipOtherDetailDialog.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "hero/ui/HeroScreenCells.h"
#include "hero/ui/HeroScreenServices.h"
#include "hero/ui/HeroSkinLoader.h"
#include "hero/ui/HeroStats.h"
#include "hero/ui/SkillDetailDialog.h"
#include "hero/ui/UnitSkill.h"
#include "hero/ui/UnitStarQuality.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"
#include "ui/TextFields.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "widget/SharedCells.h"

namespace hero {

namespace detail_HeroInfoDialog {
// Leaves the controller on its current page when it is missing or the index is out of range. With
// three pages, index 2 is selected and index 3 is ignored.
void SelectIfPage(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
using ui::SetText;
// List cells are rendered more than once, so the old handlers are removed before the new one is
// added; otherwise one tap would run an action for each earlier rendering. An empty action leaves
// the item with no click handler, which is how empty cells are made inert. Note that this also
// removes handlers other code has put on the item.
void ReplaceClick(platform::GObject* item, std::function<void()> action) {
  if (!item) return;
  item->OnClick().Clear();
  if (action) item->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}
}  // namespace detail_HeroInfoDialog

// ---- UnitSuperSkillIcon ----

UnitSuperSkillIcon::UnitSuperSkillIcon(platform::GObject* item) : com_(item ? item->AsCom() : nullptr) {}

// A null skill means an empty slot: the cell goes to state page 0 and its icon loses its tap. The
// tap sits on the icon child, not on the whole cell.
void UnitSuperSkillIcon::Assign(const pbproto::ArtifactSkill* skill) {
  if (!com_) return;
  detail_HeroInfoDialog::SelectIfPage(com_->GetController("state"), skill ? 1 : 0);
  platform::GObject* icon = com_->GetChild("icon");
  if (!skill) {
    detail_HeroInfoDialog::ReplaceClick(icon, nullptr);
    return;
  }
  // Only the ID is kept for the tap. The pointer leads into a vector that the panel refills on its
  // next Assign, so it must not outlive this call.
  const std::int32_t skillId = skill->SkillID;
  // The artifact skill icon draws the skill (a bare loader gets the Skill row's icon).
  if (icon) {
    if (const auto& show = widget::SharedCellServices::Get().showSkillIcon) show(*icon, skillId);
  }
  detail_HeroInfoDialog::ReplaceClick(icon, [skillId] {
    // The ID is passed as a parameter, not captured, because a coroutine copies its parameters
    // into its own frame. Captures belong to the lambda object, which is gone by the time the
    // dialog has opened. The other taps that await a dialog in this way follow the same pattern.
    [](std::int32_t id) -> platform::Task<> {
      auto dialog = co_await OpenDialogByName("SkillDetailLessDialog");
      // The cast gives null both when no dialog came back and when it is of another class, so this
      // one test covers both cases.
      if (auto* detail = dynamic_cast<ISkillDetailDialog*>(dialog.get())) detail->Assign(id, 1, false, 0, 0, 0);
    }(skillId)
                               .Forget();
  });
}

// ---- HeroInfoPanel ----

void HeroInfoPanel::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_tab", _tab);
  f.Control("_skillTabList", _skillTabList, "GList");
  f.Controller("_page", _page);
  f.Control("_exchangeBtn", _exchangeBtn, "GButton");
  f.Control("_listSkills", _listSkills, "GList");
  f.Control("_listSkills2", _listSkills2, "GList");
  // The control names count from 1 and the array from 0, so "_attr1" lands in _attrs[0].
  for (std::size_t i = 0; i < _attrs.size(); ++i) f.Control("_attr" + std::to_string(i + 1), _attrs[i], "GComponent");
  f.Control("_btnInfo", _btnInfo, "GButton");
  f.Control("_listEquips", _listEquips, "GList");
  f.Controller("_superEquip", _superEquip);
  f.Controller("_altar", _altar);
  f.Control("_txtSuperEquipName", _txtSuperEquipName, "GRichTextField");
  f.Control("_txtSuperEquipStar", _txtSuperEquipStar, "GTextField");
  f.Control("_listSuperEquipSkills", _listSuperEquipSkills, "GList");
  f.Control("_listJewel", _listJewel, "GList");
  f.Control("_listGem", _listGem, "GList");
}

// Installs the renderers and tap handlers. Each control is tested first, so a layout that lacks
// one loses just that feature. The handlers hold `this`, so they rely on the panel outliving its
// controls' events.
void HeroInfoPanel::InitComponent() {
  if (_exchangeBtn) {
    _exchangeBtn->OnClick().Add([this](platform::EventContext&) {
      // Flips between pages 0 and 1. From any higher page the result would be negative, which
      // SelectIfPage ignores.
      if (_page) detail_HeroInfoDialog::SelectIfPage(_page, 1 - _page->SelectedIndex());
    });
  }
  if (_skillTabList) {
    _skillTabList->SetItemRenderer([this](int index, platform::GObject* item) {
      if (auto* button = dynamic_cast<platform::GButton*>(item)) {
        button->SetTitle(player::UITextHelper::GetStr(index == 0 ? "PveSkillTabName" : "PvpSkillTabName"));
      }
      detail_HeroInfoDialog::ReplaceClick(item, [this, index] {
        // Selection is set on all the buttons, not just the tapped one, so the previously chosen
        // tab is released.
        for (int i = 0; _skillTabList && i < _skillTabList->NumChildren(); ++i) {
          if (auto* b = dynamic_cast<platform::GButton*>(_skillTabList->GetChildAt(i))) b->SetSelected(i == index);
        }
        detail_HeroInfoDialog::SelectIfPage(_page, index);
      });
    });
  }
  if (_listSkills) _listSkills->SetItemRenderer([this](int i, platform::GObject* item) { RenderSkill(i, item, false); });
  if (_listSkills2) _listSkills2->SetItemRenderer([this](int i, platform::GObject* item) { RenderSkill(i, item, true); });
  if (_listEquips) {
    _listEquips->SetItemRenderer([this](int i, platform::GObject* item) {
      auto* cell = item ? item->AsCom() : nullptr;
      // Bounds the index for EquipTypes; Assign asks for the same number of cells.
      if (!cell || i < 0 || i >= 4) return;
      // The old tap is removed before the early return for an empty slot. Otherwise a cell that
      // held a piece for the previous hero would still open it.
      detail_HeroInfoDialog::ReplaceClick(cell, nullptr);
      // Cells are matched by equipment type, not by the order of the record, so a missing piece
      // leaves a gap at its own slot and the others do not move up.
      auto it = _equips.find(EquipTypes[i]);
      const bool has = it != _equips.end();
      if (auto* slot = CellOf<IUnitEquipSlot>(cell)) {
        slot->SetSlotType(EquipTypes[i]);
        slot->SetHasEquip(has);
      }
      if (!has) return;
      if (auto* piece = CellOf<IUnitOtherEquip>(cell)) piece->ShowOtherEquip(it->second, _heroInfo);
      // The piece is copied because the map is cleared on the next Assign, while the tap may come
      // at any time.
      const pbproto::EquipInfo equip = it->second;
      // Race stays 0 when the hero has no ID or no table row.
      const config::Hero* heroRow = _heroInfo.ID() != 0 ? _heroInfo.Config() : nullptr;
      const std::int32_t race = heroRow ? static_cast<std::int32_t>(heroRow->Race) : 0;
      detail_HeroInfoDialog::ReplaceClick(cell, [equip, race] {
        [](pbproto::EquipInfo e, std::int32_t r) -> platform::Task<> {
          auto dialog = co_await ui::UIHelper::OpenDialog<EquipOtherDetailDialog>();
          if (dialog) dialog->Assign(e, r);
        }(equip, race)
                                                        .Forget();
      });
    });
  }
  if (_listSuperEquipSkills) {
    _listSuperEquipSkills->SetItemRenderer([this](int i, platform::GObject* item) {
      // The list may have more cells than there are skills, and the surplus cells get null. With
      // two skills and four cells, cells 2 and 3 are drawn empty.
      UnitSuperSkillIcon(item).Assign(i >= 0 && static_cast<std::size_t>(i) < _superEquipSkills.size()
                                          ? &_superEquipSkills[static_cast<std::size_t>(i)]
                                          : nullptr);
    });
  }
  if (_listJewel) {
    _listJewel->SetItemRenderer([this](int i, platform::GObject* item) {
      auto* cell = item ? item->AsCom() : nullptr;
      if (!cell) return;
      const bool has = i >= 0 && static_cast<std::size_t>(i) < _jewels.size();
      // Stays empty for a cell without a jewel, so the calls below clear old taps as well as set
      // new ones.
      std::function<void()> open;
      if (has) {
        open = [jewel = _jewels[static_cast<std::size_t>(i)]] {
          OpenDialogAs<IJewelryDetailTip>("JewelryDetailTip", [jewel](IJewelryDetailTip& d) { d.AssignFromDetail(jewel); });
        };
      }
      // The cell's picture takes its own tap: it opens the same tip as the cell.
      if (auto* jewelry = CellOf<IUnitJewelry>(cell)) {
        jewelry->ShowJewelry(has ? _jewels[static_cast<std::size_t>(i)].ItemID : 0);  // 0: the empty cell
        // This call takes a copy, and the one below moves the function away. Swapping the two
        // would hand the picture a moved-from action.
        jewelry->SetTapAction(open);
      }
      detail_HeroInfoDialog::ReplaceClick(cell, std::move(open));
    });
  }
  if (_listGem) {
    _listGem->SetItemRenderer([this](int i, platform::GObject* item) {
      auto* cell = item ? item->AsCom() : nullptr;
      if (!cell) return;
      const bool has = i >= 0 && static_cast<std::size_t>(i) < gemStoneList.size();
      // The state page is set for empty cells too, so a reused cell does not keep its filled look.
      detail_HeroInfoDialog::SelectIfPage(cell->GetController("state"), has ? 1 : 0);
      if (has) {
        if (auto* gem = CellOf<IUnitOtherGem>(cell)) gem->ShowOtherGem(gemStoneList[static_cast<std::size_t>(i)]);
      }
      std::function<void()> open;
      if (has) {
        open = [gem = gemStoneList[static_cast<std::size_t>(i)]] {
          OpenDialogAs<IGemAltarDialog>("GemAltarDialog", [gem](IGemAltarDialog& d) { d.AssignRecord(gem, 0, true); });
        };
      }
      detail_HeroInfoDialog::ReplaceClick(cell, std::move(open));
    });
  }
  // The artifact's name is a link to its detail, once it has a star.
  if (_txtSuperEquipName) {
    // RefreshArtifact writes the link markup only for an artifact with at least one star. The test
    // is repeated on the current record, which also guards the dereference that follows.
    _txtSuperEquipName->OnClickLink().Add([this](platform::EventContext&) {
      if (!_record.Artifact || _record.Artifact->Star < 1) return;
      const pbproto::ArtifactInfo artifact = *_record.Artifact;
      // The whole record is copied into shared storage, so the opened view works on the hero that
      // was tapped even if the panel is given another one. The callback then copies just a
      // pointer.
      auto hero = std::make_shared<pbproto::HeroDetailInfo>(_record);
      OpenDialogAs<IArtifactDetailView>("ArtifactDetailDialog",
                                        [artifact, hero](IArtifactDetailView& d) { d.Assign(artifact, *hero); });
    });
  }
  if (_btnInfo) {
    _btnInfo->OnClick().Add([this](platform::EventContext&) {
      // The sheet gets the full attribute list of the record, while the rows on the panel show
      // only what FilterAttr lets through.
      [](std::vector<pbproto::AttributeInfo> attrs) -> platform::Task<> {
        auto dialog = co_await OpenDialogByName("StatsDialog");
        if (auto* sheet = dynamic_cast<StatsDialog*>(dialog.get())) sheet->Assign(std::move(attrs));
      }(_record.Attributes)
                                                           .Forget();
    });
  }
}

// Draws one skill cell for either list; `pvp` decides which ID vector and which table are used. An
// index beyond the vector, or a skill whose row is not found, leaves the cell untouched.
void HeroInfoPanel::RenderSkill(int index, platform::GObject* item, bool pvp) {
  auto* cell = item ? item->AsCom() : nullptr;
  if (!cell || index < 0) return;
  const std::int32_t star = _heroInfo.Star(), subStar = _heroInfo.SubStar(), grade = _heroInfo.Grade();
  if (!pvp) {
    if (static_cast<std::size_t>(index) >= _skillIds.size()) return;
    // A skill a reload took away since the list was counted leaves its cell as it is.
    const config::SkillTable& skills = config::SkillTable::Instance();
    const config::Skill* row = skills.IsLoaded() ? skills.Get(_skillIds[static_cast<std::size_t>(index)]) : nullptr;
    if (!row) return;
    const config::Skill& skill = *row;
    // The count is the number of level-ups gained from stars, on top of level 1. A count of 0
    // shows level 1 and a count of 2 shows level 3; the detail dialog is opened with that same
    // level.
    const std::int32_t n = HomeHeroHelper::GetStarSkillUpCount(skill.HeroID, skill.ID, star, subStar);
    // The skill cell: the skill at level 1 for this hero, then level n + 1 in the unlocked look.
    if (auto* icon = dynamic_cast<UnitSkill*>(cell)) {
      icon->Assign(skill.ID, 1, _heroInfo.UID());
      icon->SetLevel(n + 1);
      icon->ShowAsUnlock();
    }
    const std::int32_t id = skill.ID;
    detail_HeroInfoDialog::ReplaceClick(cell, [id, n, star, subStar, grade] {
      [](std::int32_t s, std::int32_t lv, std::int32_t st, std::int32_t sub, std::int32_t g) -> platform::Task<> {
        auto dialog = co_await OpenDialogByName("SkillDetailDialog");
        if (auto* detail = dynamic_cast<ISkillDetailDialog*>(dialog.get())) detail->Assign(s, lv, false, st, sub, g);
      }(id, n + 1, star, subStar, grade)
                                                                                                    .Forget();
    });
    return;
  }
  if (static_cast<std::size_t>(index) >= _combatSkillIds.size()) return;
  const config::CombatSkillTable& combat = config::CombatSkillTable::Instance();
  // The table is asked for a row only once it is loaded, so a cell drawn earlier is skipped.
  const config::CombatSkill* row = combat.IsLoaded() ? combat.Get(_combatSkillIds[static_cast<std::size_t>(index)]) : nullptr;
  if (!row) return;
  const config::CombatSkill& skill = *row;
  const std::int32_t n = HomeHeroHelper::GetStarSkillUpCountByPvp(skill.HeroID, skill.ID, star, subStar);
  if (auto* icon = dynamic_cast<UnitSkill*>(cell)) {
    icon->AssignPvp(&skill, 1, _heroInfo.UID());
    icon->SetLevelPvp(n + 1);
    icon->ShowAsUnlock();
  }
  const std::int32_t id = skill.ID;
  // The UID is copied as a string so that the tap keeps naming this hero after _heroInfo has been
  // replaced.
  const std::string uid = _heroInfo.UID();
  detail_HeroInfoDialog::ReplaceClick(cell, [id, uid] {
    [](std::int32_t s, std::string heroUid) -> platform::Task<> {
      auto dialog = co_await OpenDialogByName("PvpSkillDetailDialog");
      if (auto* detail = dynamic_cast<PvpSkillDetailDialog*>(dialog.get())) detail->Assign(s, 1, heroUid, true);
    }(id, uid)
                                                   .Forget();
  });
}

// Both arguments are stored first, because the renderers read _heroInfo and RefreshArtifact reads
// _record. The skill tabs go back to PvE, but the outer tab is left alone: the dialog picks it
// with SetTab afterwards.
void HeroInfoPanel::Assign(const HeroWrapInfo& heroInfo, const pbproto::HeroDetailInfo& record) {
  _heroInfo = heroInfo;
  _record = record;
  detail_HeroInfoDialog::SelectIfPage(_page, static_cast<int>(SkillTab::Pve));
  if (_skillTabList) _skillTabList->SetNumItems(2);

  _skillIds.clear();
  if (auto skills = config::SkillTable::Instance().GetHeroSkills(heroInfo.ID())) {
    for (const config::Skill* s : *skills) {
      // Keeps one entry per group, the skill whose ID is also the group's ID. If skills 101, 102
      // and 103 all have ShowGroup 101, only 101 is listed.
      if (s && s->ID == s->ShowGroup) _skillIds.push_back(s->ID);
    }
  }
  if (_listSkills) _listSkills->SetNumItems(static_cast<int>(_skillIds.size()));
  _combatSkillIds.clear();
  const auto& combat = config::CombatSkillTable::Instance();
  if (combat.IsLoaded()) {
    // Here the whole table is scanned and filtered by hero. The same one-per-group rule applies,
    // with BaseID as the group.
    for (const config::CombatSkill& s : combat.RawData()) {
      if (s.HeroID == heroInfo.ID() && s.ID == s.BaseID) _combatSkillIds.push_back(s.ID);
    }
  }
  if (_listSkills2) _listSkills2->SetNumItems(static_cast<int>(_combatSkillIds.size()));

  _shownAttrs = HomeHeroHelper::FilterAttr(record.Attributes);
  for (std::size_t i = 0; i < _attrs.size(); ++i) {
    if (!_attrs[i]) continue;
    // The layout has a fixed set of rows. With three attributes the first three rows are shown and
    // the others hidden; attributes beyond the last row are not shown.
    const bool has = i < _shownAttrs.size();
    _attrs[i]->SetVisible(has);
    if (!has) continue;
    detail_HeroInfoDialog::SetText(_attrs[i], "name", player::UITextHelper::GetAttrName(_shownAttrs[i].Type, false));
    detail_HeroInfoDialog::SetText(_attrs[i], "value",
                                   player::UITextHelper::GetAttrValue(_shownAttrs[i].Type, _shownAttrs[i].Value));
  }

  _equips.clear();
  for (const pbproto::EquipInfo& equip : record.Equips) {
    const config::Equip* row = config::EquipTable::Instance().GetRecord(equip.EquipID);
    // A piece whose ID is not in the table has no known type, so it is left out and its slot is
    // drawn empty.
    if (!row) continue;
    _equips[static_cast<std::int32_t>(row->Type)] = equip;  // a later piece of a type wins
  }
  // The count is fixed, so slots without equipment are still drawn.
  if (_listEquips) _listEquips->SetNumItems(4);

  RefreshArtifact();

  _jewels = record.Jewelries;
  // At least two cells are shown: no jewels gives two empty cells, three jewels give three filled
  // ones.
  if (_listJewel) _listJewel->SetNumItems(std::max<int>(2, static_cast<int>(_jewels.size())));
  // The optional hook learns the hero before the gem list is filled, so gem cells drawn below can
  // already rely on it.
  if (const auto& setGemHero = HeroScreenServices::Get().setGemHero) setGemHero(heroInfo);
  gemStoneList = record.GemStoneList;
  // Cells are filled by position in the sorted list, not by slot number. Gems in slots 3 and 1
  // appear as slot 1 in cell 0 and slot 3 in cell 1. Gems with equal slots keep the order in which
  // they were received.
  std::stable_sort(gemStoneList.begin(), gemStoneList.end(),
                   [](const pbproto::GemstoneInfo& a, const pbproto::GemstoneInfo& b) { return a.Slot < b.Slot; });
  if (_listGem) _listGem->SetNumItems(std::max<int>(4, static_cast<int>(gemStoneList.size())));
}

// Picks one of four pages: 0 when the artifact is not unlocked, 1 when it is missing or at level
// 0, 2 when it has a level but no star, and 3 from one star up. The skills are cleared first, so
// pages 0 and 1 show only empty skill cells.
void HeroInfoPanel::RefreshArtifact() {
  _superEquipSkills.clear();
  if (!_record.IsArtifactUnlock()) {
    detail_HeroInfoDialog::SelectIfPage(_superEquip, 0);
  } else if (_record.Artifact && _record.Artifact->Level > 0) {
    const pbproto::ArtifactInfo& artifact = *_record.Artifact;
    if (artifact.Star < 1) {
      detail_HeroInfoDialog::SelectIfPage(_superEquip, 2);
      if (_txtSuperEquipName) _txtSuperEquipName->SetText(player::UITextHelper::GetStr("ArtifactBaseName"));
    } else {
      detail_HeroInfoDialog::SelectIfPage(_superEquip, 3);
      const config::Artifact* row = config::ArtifactTable::Instance().GetRecord(_heroInfo.ID());
      // The anchor is what makes the text raise the link event handled in InitComponent. The name
      // on page 2 is set without one, so it cannot be tapped.
      if (_txtSuperEquipName) _txtSuperEquipName->SetText("<a href='name'>" + (row ? row->Name : std::string()) + "</a>");
      core::GameAgent* agent = core::GameAgent::Default();
      // The step is shown only if the awakening system is unlocked and the artifact has enough
      // stars; otherwise the text gives the stars alone.
      const bool awake = unlock::SystemUnlockHelper::CheckUnlock(agent, config::SystemUnlockID::HeroArtifactAwake, false) &&
                         artifact.Star >= config::ParameterTable::ArtifactAwakeStarNeed;
      if (_txtSuperEquipStar) {
        _txtSuperEquipStar->SetText(
            awake ? player::UITextHelper::GetStr("HeroInfoArtifactStarAndStep", artifact.Star, artifact.AwakeStep())
                  : player::UITextHelper::GetStr("HeroInfoArtifactStar", artifact.Star));
      }
    }
    _superEquipSkills = artifact.Skills;
    // The last skill opens with the star tier: below it the received list is shown without it.
    if (!_superEquipSkills.empty() && artifact.Star / 10 < static_cast<std::int32_t>(_superEquipSkills.size())) {
      // The tier is the star count divided by ten, rounded down. With four skills, 35 stars give
      // tier 3, which is below 4, so the last one is dropped; 40 stars keep all four. At most one
      // skill is removed, however low the tier.
      _superEquipSkills.pop_back();
    }
  } else {
    detail_HeroInfoDialog::SelectIfPage(_superEquip, 1);
  }
  // The contract mark does not depend on the page chosen above, so it is set in all cases.
  detail_HeroInfoDialog::SelectIfPage(_altar, _record.IsArtifactContract() ? 1 : 0);
  if (_listSuperEquipSkills) _listSuperEquipSkills->SetNumItems(std::max<int>(4, static_cast<int>(_superEquipSkills.size())));
}

// The enum value is used directly as the page number, so the order of HeroInfoTab must match the
// pages of the _tab controller.
void HeroInfoPanel::SetTab(HeroInfoTab tab) {
  const int page = static_cast<int>(tab);
  if (_tab && page >= 0 && page < _tab->PageCount()) _tab->SetSelectedIndex(page);
}

// ---- HeroInfoDialog ----

platform::Task<bool> HeroInfoDialog::WaitReady() {
  // Assign and the panel's renderers read these tables synchronously, so they have to be loaded
  // before a record is shown.
  co_await data::TableHelper::LoadTable<config::HeroTable, config::EquipTable, config::ArtifactTable, config::SkillTable,
                                        config::SkillShowTable>();
  co_await data::TableHelper::LoadTable<config::CombatSkillTable>();
  co_return true;
}

void HeroInfoDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_btnlist", _btnlist, "GList");
  f.Control("_heroSkin", _heroSkin, "GComponent");
  f.Wrap("_loader", _loader);
  f.Control("_bg", _bg, "GLoader");
  f.Control("_qBg", _qBg, "GLoader");
  f.Control("_name", _name, "GTextField");
  f.Control("_skinName", _skinName, "GTextField");
  f.Control("_txtForce", _txtForce, "GTextField");
  f.Control("_raceIcon", _raceIcon, "GLoader");
  f.Control("_globalView", _globalView, "GButton");
  f.Control("_switch", _switch, "GButton");
  f.Controller("_skinType", _skinType);
  f.Control("_rank", _rank, "UnitQualityLabel");
  f.Control("_skinRank", _skinRank, "UnitQualityLabel");
  f.Control("_stars", _stars, "UnitStarQuality");
  f.Wrap("_infoPanel", _infoPanel);
  // Adds the base dialog's own bindings to the same list; without this call they would be left
  // out.
  UIDialog::DescribeFields(f);
}

void HeroInfoDialog::InitComponent() {
  _tabName = {{HeroInfoTab::Skill, player::UITextHelper::GetStr("HeroInfoTabSkill")},
              {HeroInfoTab::Equip, player::UITextHelper::GetStr("HeroInfoTabEquip")},
              {HeroInfoTab::SuperEquip, player::UITextHelper::GetStr("HeroInfoTabSuperEquip")},
              {HeroInfoTab::Jewel, player::UITextHelper::GetStr("HeroInfoTabJewel")},
              {HeroInfoTab::GemStone, player::UITextHelper::GetStr("HeroInfoTabGemStone")}};
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_switch) {
    // The page is changed before RefreshLook, which reads it back to decide what to draw.
    _switch->OnClick().Add([this](platform::EventContext&) {
      if (_skinType) _skinType->SetSelectedIndex(_skinType->SelectedIndex() == 0 ? 1 : 0);
      RefreshLook();
    });
  }
  if (_globalView) {
    _globalView->OnClick().Add([this](platform::EventContext&) {
      const std::int32_t skin = _heroInfo.Skin();
      OpenDialogAs<IIdAssignDialog>("SkinPreviewDialog", [skin](IIdAssignDialog& d) { d.Assign(skin); });
    });
  }
  if (_btnlist) {
    _btnlist->SetItemRenderer([this](int index, platform::GObject* item) {
      if (index < 0 || static_cast<std::size_t>(index) >= unlockTabList.size()) return;
      // The button's index is its place among the open tabs, not the tab's own value. If jewels
      // are locked and gems are open, button 3 stands for GemStone, so the title and the page must
      // both come from `tab`.
      const HeroInfoTab tab = unlockTabList[static_cast<std::size_t>(index)];
      if (auto* button = dynamic_cast<platform::GButton*>(item)) button->SetTitle(_tabName[tab]);
      detail_HeroInfoDialog::ReplaceClick(item, [this, index, tab] {
        for (int i = 0; _btnlist && i < _btnlist->NumChildren(); ++i) {
          if (auto* b = dynamic_cast<platform::GButton*>(_btnlist->GetChildAt(i))) b->SetSelected(i == index);
        }
        if (_infoPanel) _infoPanel->SetTab(tab);
      });
    });
  }
}

void HeroInfoDialog::OnClose() {
  if (_loader) _loader->Clear();
}

// True only if the hero wears a skin, the skin has a table row and that row names a ShowModel3.
// Assign and RefreshLook use it to decide whether the look can be switched.
bool HeroInfoDialog::HasFullLook() const {
  const std::int32_t skin = _heroInfo.Skin();
  if (skin < 1) return false;
  const config::Skin* row = config::SkinTable::Instance().GetRecord(skin);
  return row && !row->ShowModel3.empty();
}

// The record is copied into shared storage, so the dialog does not depend on the caller's object.
// The order counts: the tab list comes before the buttons drawn from it, and the look page comes
// before RefreshLook.
void HeroInfoDialog::Assign(const pbproto::HeroDetailInfo& heroDetailInfo) {
  _heroInfo = HeroWrapInfo(std::make_shared<pbproto::HeroDetailInfo>(heroDetailInfo));
  core::GameAgent* agent = core::GameAgent::Default();
  // These three tabs are present without an unlock check, so the list is never empty and the
  // front() call at the end is valid.
  unlockTabList = {HeroInfoTab::Skill, HeroInfoTab::Equip, HeroInfoTab::SuperEquip};
  if (unlock::SystemUnlockHelper::CheckUnlock(agent, std::string_view("Jewelry_1"), false))
    unlockTabList.push_back(HeroInfoTab::Jewel);
  if (unlock::SystemUnlockHelper::CheckUnlock(agent, config::SystemUnlockID::Gemstone, false))
    unlockTabList.push_back(HeroInfoTab::GemStone);

  const std::string name = _heroInfo.Name();
  if (_name) _name->SetText(name);
  // The hero's name serves as a fallback: it is replaced below once the skin's row is found, and
  // stays if a worn skin has no row.
  if (_skinName) _skinName->SetText(name);
  if (_txtForce) _txtForce->SetText(player::UITextHelper::GetFight(_heroInfo.Force()));
  if (_stars) {
    _stars->SetStar(_heroInfo.Star(), 0, config::ClientParameterTable::StarUpSpcBgLevel, _heroInfo.SubStar(), _heroInfo.Awake());
  }
  const config::Hero* heroRow = config::HeroTable::Instance().GetRecord(_heroInfo.ID());
  // Without a table row the rank and the race icon keep what they showed before.
  if (heroRow) {
    if (_rank) _rank->SetStar(heroRow->InitStar, heroRow->IsRare != 0);
    if (_raceIcon) {
      _raceIcon->SetUrl(core::CompositeFormat::Format(config::ClientParameterTable::HeroRaceIconFormat,
                                                      static_cast<std::int32_t>(heroRow->Race)));
    }
  }
  const std::int32_t skin = _heroInfo.Skin();
  const bool hasSkin = skin > 0;
  if (_skinName) _skinName->SetVisible(hasSkin);
  if (_skinRank) _skinRank->SetVisible(hasSkin);
  if (hasSkin) {
    if (const config::Skin* row = config::SkinTable::Instance().GetRecord(skin)) {
      if (_skinRank) _skinRank->SetQuality(row->Quality);
      if (_skinName) _skinName->SetText(row->Name);
    }
  }
  if (_btnlist) {
    _btnlist->SetNumItems(static_cast<int>(unlockTabList.size()));
    if (auto* first = dynamic_cast<platform::GButton*>(_btnlist->GetChildAt(0))) first->SetSelected(true);
  }
  const bool full = HasFullLook();
  // Page 0 is the full look and page 1 the other one. A hero without a full look starts on page 1,
  // and the switch is hidden so that page 0 cannot be reached.
  if (_skinType) _skinType->SetSelectedIndex(full ? 0 : 1);
  if (_switch) _switch->SetVisible(full);
  RefreshLook();
  if (_infoPanel) {
    _infoPanel->Assign(_heroInfo, heroDetailInfo);
    // Opens the first tab in the list, which matches the button selected above.
    _infoPanel->SetTab(unlockTabList.front());
  }
}

// Redraws what depends on the skin and the chosen look page. It changes no hero data, so it can
// run again on each tap of the switch.
void HeroInfoDialog::RefreshLook() {
  const bool full = HasFullLook();
  // The page number doubles as the SkinStyle value passed to the loader, so the two numberings
  // must agree. Without the controller, page 1 is assumed.
  const int page = _skinType ? _skinType->SelectedIndex() : 1;
  if (_globalView) _globalView->SetVisible(full && page == 0);
  if (_heroSkin) detail_HeroInfoDialog::SelectIfPage(_heroSkin->GetController("skinType"), page);
  if (_loader) _loader->Assign(_heroInfo.Skin(), static_cast<SkinStyle>(page), _heroInfo.ID(), SkinUseScene::None);
  const config::Skin* row = _heroInfo.Skin() > 0 ? config::SkinTable::Instance().GetRecord(_heroInfo.Skin()) : nullptr;
  // This background falls back to a default picture, while the one below is changed only if the
  // skin brings its own and otherwise keeps its current picture.
  if (_qBg) _qBg->SetUrl(row && !row->QSkinBG.empty() ? row->QSkinBG : config::ClientParameterTable::DefaultSkinBg);
  if (_bg && row && !row->SkinBG.empty()) _bg->SetUrl(row->SkinBG);
}

}  // namespace hero
