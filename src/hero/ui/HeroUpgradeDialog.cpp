/*
 * Runs the hero detail page: it loads the config tables, binds the controls and keeps the page in
 * step with the hero selected in HeroData. The arrows move the selection and send a request;
 * OnUpdate later finds changed data and calls Refresh, which copies the selected record into
 * _heroWrapInfo and redraws everything from that copy. Most tap handlers also work from the copy,
 * so they act on the hero on display. The page of _skinType is shared by Refresh, OnSwitch,
 * LoadSpine and LoadBg, and has to be selected before the two loaders run.
 */
#include "hero/ui/HeroUpgradeDialog.h"

#include "config/ArtifactLevelTable.h"
#include "config/ArtifactStarTable.h"
#include "config/ArtifactTable.h"
#include "config/CombatSkillTable.h"
#include "config/EquipTable.h"
#include "config/EquipWordCostTable.h"
#include "config/EquipWordPriorityTable.h"
#include "config/EquipWordTable.h"
#include "config/HeroAwakeTable.h"
#include "config/HeroGradeTable.h"
#include "config/HeroLevelTable.h"
#include "config/HeroQualityTable.h"
#include "config/HeroStarTable.h"
#include "config/HeroTable.h"
#include "config/SkillTable.h"
#include "config/SkinStarTable.h"
#include "config/SkinTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/Game.h"
#include "data/params/GearJewelry.h"
#include "data/params/HeroRaceIconFormat.h"
#include "data/params/HeroUi2.h"
#include "data/params/StarUpSpcBgLevel.h"
#include "hero/data/BattleHeroTestHelper.h"
#include "hero/data/HeroBondData.h"
#include "hero/data/HeroBondHelper.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/data/SkinHelper.h"
#include "hero/ui/HeroDetailTabWidget.h"
#include "hero/ui/HeroDialog.h"
#include "hero/ui/HeroScreenCells.h"
#include "hero/ui/HeroScreenServices.h"
#include "hero/ui/HeroSkinLoader.h"
#include "item/ItemData.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GComboBox.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"

namespace hero {

namespace detail_HeroUpgradeDialog {

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// Keyed by skin and not by hero, so the choice is remembered for each skin: skin 1203 gives
// "skinType1203".
std::string SkinTypeKey(std::int32_t skinId) { return core::CompositeFormat::Format("skinType{0}", skinId); }

// Slots count from 1, so the second slot's key is the lock id followed by "_2".
std::string JewelryUnlockKey(std::int32_t slot) {
  return core::CompositeFormat::Format("{0}_{1}", config::ClientParameterTable::JewelryCheckLockId, slot);
}

// The tab widget is started first and not awaited, so its loading does not hold back the page;
// only the page itself is awaited.
platform::Task<> OpenDetail() {
  ui::UIHelper::OpenDialog<HeroDetailTabWidget>().Forget();
  co_await ui::UIHelper::OpenDialog<HeroUpgradeDialog>();
}

}  // namespace detail_HeroUpgradeDialog

void OpenHeroDetail() { detail_HeroUpgradeDialog::OpenDetail().Forget(); }

// The batches load one after another, and the page is ready only when the last is in. Refresh
// reads rows such as hero.Config() without waiting, so a table that drawing needs belongs here.
platform::Task<bool> HeroUpgradeDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::HeroTable, config::HeroLevelTable, config::HeroGradeTable, config::HeroStarTable,
                                        config::HeroQualityTable>();
  co_await data::TableHelper::LoadTable<config::HeroAwakeTable>();
  co_await data::TableHelper::LoadTable<config::EquipTable, config::EquipWordTable, config::EquipWordPriorityTable,
                                        config::EquipWordCostTable>();
  co_await data::TableHelper::LoadTable<config::ArtifactTable, config::ArtifactLevelTable, config::ArtifactStarTable>();
  co_await data::TableHelper::LoadTable<config::SkillTable, config::CombatSkillTable>();
  co_await data::TableHelper::LoadTable<config::SkinTable, config::SkinStarTable>();
  co_return true;
}

// Any of these fields may be null as far as the rest of the class is concerned, which is why each
// use tests first. _equipPage is not listed; it binds itself from the page content in
// InitComponent.
void HeroUpgradeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_money", _money);
  f.Wrap("_loader", _loader);
  f.Control("_bg", _bg, "GLoader");
  f.Control("_qBg", _qBg, "GLoader");
  f.Control("_leftBtn", _leftBtn, "GButton");
  f.Control("_rightBtn", _rightBtn, "GButton");
  f.Control("_resetBtn", _resetBtn, "GButton");
  f.Wrap("_btnSkin", _btnSkin);
  f.Control("_name", _name, "GTextField");
  f.Control("level", level, "GTextField");
  f.Control("_fight", _fight, "GTextField");
  f.Control("_stars", _stars);
  f.Control("raceIcon", raceIcon, "GLoader");
  f.Control("_rank", _rank);
  f.Controller("_seat", _seat);
  f.Wrap("_upgrade", _upgrade);
  f.Control("_vfx", _vfx, "GLoader3D");
  f.Control("_jewelrySlot1", _jewelrySlot1);
  f.Control("_jewelrySlot2", _jewelrySlot2);
  f.Controller("_skinType", _skinType);
  f.Control("_globalView", _globalView, "GButton");
  f.Control("_switch", _switch, "GButton");
  f.Controller("_showBonds", _showBonds);
  f.Wrap("_bonds", _bonds);
  f.Wrap("_petItem", _petItem);
  f.Control("_combo", _combo, "GComboBox");
  f.Controller("_editor", _editor);
  UIDialog::DescribeFields(f);
}

void HeroUpgradeDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_money) _money->SetShowList(HeroDialogMoneyList());
  // Skips a control that is absent, so a package without it still opens. The handlers capture this
  // and read the hero at tap time, not at binding time.
  auto tap = [](platform::GObject* obj, std::function<void()> f) {
    if (obj) obj->OnClick().Add([f = std::move(f)](platform::EventContext&) { f(); });
  };
  tap(_leftBtn, [this] { OnLeft(); });
  tap(_rightBtn, [this] { OnRight(); });
  tap(_resetBtn, [this] { OnReset(); });
  if (_btnSkin && _btnSkin->onClick()) _btnSkin->onClick()->Add([this](platform::EventContext&) { OnSkin(); });
  // The numbers 1 and 2 are the same slot numbers that the unlock key and the jewel lookup use.
  tap(_jewelrySlot1, [this] { OnJewelrySlot(1); });
  tap(_jewelrySlot2, [this] { OnJewelrySlot(2); });
  tap(_switch, [this] { OnSwitch(); });
  tap(_globalView, [this] { OnGlobalView(); });
  tap(_bonds ? _bonds->Content() : nullptr, [this] { OnBonds(); });
  if (_combo) {
    // The test maps by selector index; a package that lists no entries gets one per map id.
    if (_combo->Items().empty()) {
      std::vector<std::string> entries;
      // Entries are added in the order of the map ids, because OnComboChanged uses the selector
      // index directly as an index into that list.
      for (std::int32_t id : config::ClientParameterTable::HeroBattleTestMapIds) entries.push_back(std::to_string(id));
      _combo->SetItems(std::move(entries));
    }
    _combo->OnChanged().Add([this](platform::EventContext&) { OnComboChanged(_combo->SelectedIndex()); });
  }
  _equipPage.BintComponet(Content.get());
}

// Asks for the full record of the selected hero and does not wait for the answer; the page redraws
// when OnUpdate finds HeroData dirty. With nothing selected it logs a warning and sends no
// request.
void HeroUpgradeDialog::RequestSelected() {
  core::GameAgentBase* agent = detail_HeroUpgradeDialog::Agent();
  if (!agent) return;
  HeroData& heroes = agent->Get<HeroData>();
  const std::optional<HeroWrapInfo> selected = heroes.GetSelectWrapInfo();
  if (!selected) {
    core::Log::Warn("[HeroUpgradeDialog] no hero selected in the detail list");
    return;
  }
  pbproto::HeroInfoRequest req;
  req.heroUid.push_back(selected->UID());
  heroes.SendReq(req);
}

// Sends the request but does not draw the hero here; that is left to OnUpdate. The effect starts
// hidden and is handed to the upgrade part on each Refresh.
void HeroUpgradeDialog::OnShow() {
  UIDialog::OnShow();
  if (_vfx) _vfx->SetVisible(false);
  if (_money) _money->Refresh(true);
  RequestSelected();
}

// The selection must move before the request, which reads the new selection. The page keeps the
// previous hero until OnUpdate refreshes it.
void HeroUpgradeDialog::OnLeft() {
  if (core::GameAgentBase* agent = detail_HeroUpgradeDialog::Agent()) agent->Get<HeroData>().SelectIndexReduce();
  RequestSelected();
}

void HeroUpgradeDialog::OnRight() {
  if (core::GameAgentBase* agent = detail_HeroUpgradeDialog::Agent()) agent->Get<HeroData>().SelectIndexAdd();
  RequestSelected();
}

// Unlike the arrows, this redraws at once from the record already held and sends no request.
void HeroUpgradeDialog::JumpTo(const std::string& heroUID) {
  if (core::GameAgentBase* agent = detail_HeroUpgradeDialog::Agent()) agent->Get<HeroData>().HeroDetailJumpTo(heroUID);
  Refresh();
}

// Judges the skin of the hero on display, so _heroWrapInfo has to be up to date before this is
// asked.
bool HeroUpgradeDialog::MatureCapable() const { return SkinHelper::SkinCanShowAdult(_heroWrapInfo.Skin()); }

// Works in two stages: first it takes over the selected hero's record, then it redraws from
// _heroWrapInfo. If the selected hero is not owned, the first stage is skipped and the hero shown
// before is drawn again.
void HeroUpgradeDialog::Refresh() {
  core::GameAgentBase* agent = detail_HeroUpgradeDialog::Agent();
  if (!agent) return;
  HeroDetailTabHelper::RefreshTab();
  HeroData& heroes = agent->Get<HeroData>();
  const std::optional<HeroWrapInfo> selected = heroes.GetSelectWrapInfo();
  const pbproto::HeroInfo* record = selected ? HomeHeroHelper::GetHeroInfo(*agent, selected->UID()) : nullptr;
  if (record) {
    // Makes a separate copy of the record, so the page does not depend on how long HeroData keeps
    // its own. The copy goes stale until the next Refresh.
    _heroWrapInfo = HeroWrapInfo(std::make_shared<pbproto::HeroInfo>(*record));
    const bool bonds = HeroBondHelper::IsHeroHaveBonds(_heroWrapInfo.ID());
    SelectHeroPage(_showBonds, bonds ? 1 : 0);
    if (_bonds) {
      _bonds->Assign(_heroWrapInfo);
      // The red dot check runs only for a hero that has bonds; for others the dot is cleared.
      _bonds->SetSlotRedDot(bonds && HeroBondHelper::CheckShowBondRedDot(*agent, _heroWrapInfo));
    }
    const bool pets = HeroScreenServices::PetUnlocked();
    if (_petItem && _petItem->Content()) _petItem->Content()->SetVisible(pets);
    if (_petItem && pets) _petItem->Assign(_heroWrapInfo.UID());
  } else {
    core::Log::Warn("[HeroUpgradeDialog] the selected hero is not owned; the page keeps the hero it showed");
  }
  // Until a first owned hero has been taken over there is nothing to draw.
  if (!_heroWrapInfo.HasUID()) return;
  const HeroWrapInfo& hero = _heroWrapInfo;
  const std::int32_t skin = hero.Skin();
  const bool mature = MatureCapable();
  // Page 0 is the mature look and page 1 the ordinary one. A missing setting reads as 0, so a
  // mature skin with no saved choice opens on page 0, one saved as 1 opens on page 1, and a skin
  // without a mature look is on page 1 whatever is saved.
  SelectHeroPage(_skinType,
                 mature && player::UserLocalStorageHelper::GetInt(detail_HeroUpgradeDialog::SkinTypeKey(skin), 0) == 0 ? 0 : 1);
  if (_switch) _switch->SetVisible(mature);
  // Both loaders read the selected page of _skinType, so they have to come after the selection
  // above.
  LoadSpine();
  LoadBg();
  // Greyed as a hint only; OnReset tests the same flag again and answers with a tip.
  if (_resetBtn) _resetBtn->SetGrayed(HomeHeroHelper::IsHeldBy(hero, pbproto::HeroHeldFlag::LodeUp));
  if (_name) _name->SetText(hero.NameWithGrade());
  if (_fight) _fight->SetText(player::UITextHelper::GetFight(hero.Force()));
  if (auto* stars = CellOf<IUnitStarQuality>(_stars)) {
    stars->SetStar(hero.Star(), 0, config::ClientParameterTable::StarUpSpcBgLevel, hero.SubStar(), hero.Awake());
  }
  // The config row can be null; the hero then counts as not rare and its race icon is built with
  // 0.
  const config::Hero* row = hero.Config();
  if (auto* rank = CellOf<IUnitQualityLabel>(_rank)) rank->SetStar(hero.Star(), row && row->IsRare != 0);
  SelectHeroPage(_seat, hero.Seat() != 0 ? 1 : 0);
  if (raceIcon) {
    raceIcon->SetUrl(core::CompositeFormat::Format(config::ClientParameterTable::HeroRaceIconFormat,
                                                   row ? static_cast<std::int32_t>(row->Race) : 0));
  }
  if (level) level->SetText(player::UITextHelper::GetLevel(hero.Level(), hero.HasAltar()));
  // The list is set before the Refresh(true) further down, so that refresh works on the current
  // set of currencies.
  if (_money) _money->SetShowList(HeroDialogMoneyList());
  if (_upgrade) _upgrade->Refresh(hero, _vfx);
  if (_money) _money->Refresh(true);
  _equipPage.Refresh(hero);
  if (_btnSkin) {
    const bool configured = SkinHelper::IsHeroConfiguredSkin(hero.ID());
    _btnSkin->SetVisible(configured);
    // The mark is updated only for a hero with configured skins, since the button is hidden
    // otherwise.
    if (configured) _btnSkin->SetMode(SkinHelper::CheckHeroRedpoint(*agent, hero.ID(), -1));
  }
  platform::GObject* slots[] = {_jewelrySlot1, _jewelrySlot2};
  // n is the slot number from 1 while the array counts from 0, so slot 2 reads slots[1].
  for (std::int32_t n = 1; n <= 2; ++n) {
    auto* slot = CellOf<IJewelrySlot>(slots[n - 1]);
    if (!slot) continue;
    const bool unlocked = unlock::SystemUnlockHelper::CheckUnlock(agent, detail_HeroUpgradeDialog::JewelryUnlockKey(n), false);
    const std::optional<HeroJewel> jewel = HeroScreenServices::Jewel(hero.UID(), n);
    // An empty slot is assigned an empty uid and item 0, which clears a jewel left from the hero
    // shown before.
    slot->Assign(jewel ? jewel->uid : std::string(), jewel ? jewel->itemId : 0, n);
    slot->IsLock(!unlocked);
    slot->CheckRedPoint(hero);
  }
}

void HeroUpgradeDialog::LoadSpine() {
  const std::int32_t skin = _heroWrapInfo.Skin();
  const bool matureShown = MatureCapable() && _skinType && _skinType->SelectedIndex() == 0;
  if (_globalView) _globalView->SetVisible(matureShown);
  if (_loader) {
    // Without the controller the style falls back to 1, the same value as the ordinary page.
    _loader->Assign(skin, static_cast<SkinStyle>(_skinType ? _skinType->SelectedIndex() : 1), _heroWrapInfo.ID(),
                    SkinUseScene::None);
  }
}

void HeroUpgradeDialog::LoadBg() {
  const std::int32_t skin = _heroWrapInfo.Skin();
  if (_qBg) {
    std::string q = SkinHelper::GetShowQBgRes(skin);
    // Set on every call, with a default picture when the skin names none, so the background of the
    // previous skin does not linger.
    _qBg->SetUrl(q.empty() ? config::ClientParameterTable::DefaultUpgradeSkinBg : q);
  }
  if (_bg && MatureCapable() && _skinType && _skinType->SelectedIndex() == 0) {
    std::string adult = SkinHelper::GetShowAdultBgRes(skin);
    // When the skin has no picture of this kind, _bg keeps what it had.
    if (!adult.empty()) _bg->SetUrl(adult);
  }
}

// Flips between the two looks and stores the page under the skin's key. Refresh reads that value
// back, so without the store the next data change would undo the switch. The loaders run last
// because they read the new page.
void HeroUpgradeDialog::OnSwitch() {
  if (!_skinType) return;
  const int page = _skinType->SelectedIndex() == 0 ? 1 : 0;
  SelectHeroPage(_skinType, page);
  player::UserLocalStorageHelper::SetInt(detail_HeroUpgradeDialog::SkinTypeKey(_heroWrapInfo.Skin()), page == 1 ? 1 : 0,
                                         core::DataValidityType::Temporary);
  LoadSpine();
  LoadBg();
}

// A filled slot opens the details of its jewel, an empty one opens the exchange dialog for this
// hero and slot. The lock is tested again on the tap, since the slot's appearance dates from the
// last Refresh.
void HeroUpgradeDialog::OnJewelrySlot(std::int32_t slot) {
  core::GameAgentBase* agent = detail_HeroUpgradeDialog::Agent();
  if (!agent || !_heroWrapInfo.HasUID()) return;
  if (!unlock::SystemUnlockHelper::CheckUnlock(agent, detail_HeroUpgradeDialog::JewelryUnlockKey(slot), true)) return;
  const std::string uid = _heroWrapInfo.UID();
  if (const std::optional<HeroJewel> jewel = HeroScreenServices::Jewel(uid, slot)) {
    // The callbacks capture plain values because they run once the dialog is open, when the page
    // may already show another hero.
    const HeroJewel j = *jewel;
    OpenDialogAs<IJewelryDetailTip>("JewelryDetailTip", [j](IJewelryDetailTip& d) { d.Assign(j.itemId, j.uid); });
  } else {
    OpenDialogAs<IHeroSlotDialog>("JewelryExchangeDialog", [uid, slot](IHeroSlotDialog& d) { d.Assign(uid, slot); });
  }
}

void HeroUpgradeDialog::OnReset() {
  if (!_heroWrapInfo.HasUID()) return;
  if (HomeHeroHelper::IsHeldBy(_heroWrapInfo, pbproto::HeroHeldFlag::LodeUp)) {
    HeroServices::ShowTip("HeroResetLodeUpDesc");
    return;
  }
  // Written before the dialog is requested, so the uid is already in place when the dialog starts
  // to use it.
  StarReturnReqHeroUID() = _heroWrapInfo.UID();
  // Refresh replaces the record in _heroWrapInfo and does not edit it, so this copy keeps the hero
  // that was tapped.
  const HeroWrapInfo hero = _heroWrapInfo;
  OpenDialogAs<IHeroAssginDialog>("StarReturnDialog", [hero](IHeroAssginDialog& d) { d.Assgin(hero, 1); });
}

void HeroUpgradeDialog::OnSkin() {
  if (!_heroWrapInfo.HasUID()) return;
  if (!unlock::SystemUnlockHelper::CheckUnlock(detail_HeroUpgradeDialog::Agent(), config::SystemUnlockID::Skin, true)) return;
  const std::string uid = _heroWrapInfo.UID();
  OpenDialogAs<IUidAssignDialog>("SkinDialog", [uid](IUidAssignDialog& d) { d.Assign(uid); });
}

// Needs only the skin id, not an owned hero. LoadSpine shows this button just while the mature
// look is on display.
void HeroUpgradeDialog::OnGlobalView() {
  const std::int32_t skin = _heroWrapInfo.Skin();
  OpenDialogAs<IIdAssignDialog>("SkinPreviewDialog", [skin](IIdAssignDialog& d) { d.Assign(skin); });
}

void HeroUpgradeDialog::OnBonds() {
  if (!_heroWrapInfo.HasUID()) return;
  const std::string uid = _heroWrapInfo.UID();
  // The uid is a parameter and not a capture: a coroutine keeps its parameters in its own frame,
  // while captures would die with the temporary lambda at the end of this statement, before the
  // dialog is open.
  [](std::string heroUid) -> platform::Task<> {
    auto bonds = co_await ui::UIHelper::OpenDialog<HeroBondsMainDialog>();
    if (bonds) bonds->Assign(heroUid);
  }(uid)
                                 .Forget();
}

// Accepts indexes from 0 to one less than the number of maps; with three maps that is 0 to 2, and
// -1 for no selection is refused. A hero without an owned record is refused too, as the battle
// data is built from it.
void HeroUpgradeDialog::OnComboChanged(int selectedIndex) {
  const auto& maps = config::ClientParameterTable::HeroBattleTestMapIds;
  const pbproto::HeroInfo* record = _heroWrapInfo.OwnedInfo();
  if (selectedIndex < 0 || static_cast<std::size_t>(selectedIndex) >= maps.size() || !record) {
    core::Log::Error("[HeroUpgradeDialog] no test battle map at " + std::to_string(selectedIndex));
    return;
  }
  const battle::BattleInitData data =
      BattleHeroTestHelper::SetBattleInitData(maps[static_cast<std::size_t>(selectedIndex)], *record);
  // The start hook is optional; when none is set, the choice has no effect.
  if (auto& start = HeroServices::Get().startTestBattle) start(data);
}

// Polls the data for changes while the page is visible and redraws as needed. This is what
// completes OnShow and the arrows, which only send a request.
void HeroUpgradeDialog::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgentBase* agent = detail_HeroUpgradeDialog::Agent();
  if (!agent) return;
  if (agent->Get<HeroData>().IsDirty()) {
    // The result opens before Refresh, while _heroWrapInfo still holds the hero as it was before
    // the change.
    if (_upgrade) _upgrade->OpenResult();
    // Checked only when the hero data did not change, because the Refresh above already redraws
    // the items, money and slots.
    Refresh();
  } else if (agent->Get<item::ItemData>().IsDirty() || agent->Get<player::MoneyData>().IsDirty() ||
             HeroScreenServices::NodeChanged(HeroScreenNode::Equip) || HeroScreenServices::NodeChanged(HeroScreenNode::Jewelry)) {
    Refresh();
  }
  // Tested on its own, so a change of bonds is picked up whichever branch ran above.
  if (agent->Get<HeroBondData>().IsDirty()) Refresh();
  // Set on each update, so a change of the parameter shows without a Refresh.
  SelectHeroPage(_editor, config::ClientParameterTable::ShowHeroBattleTestBtn ? 1 : 0);
  // The test-battle choice is offered only while the parameter shows the test controls.
  if (_combo) _combo->SetVisible(config::ClientParameterTable::ShowHeroBattleTestBtn);
  // A pet change assigns just the pet cell again and leaves the rest of the page alone.
  if (HeroScreenServices::NodeChanged(HeroScreenNode::PetFlagPet)) {
    if (_petItem) {
      if (auto selected = agent->Get<HeroData>().GetSelectWrapInfo()) _petItem->Assign(selected->UID());
    }
  }
}

void HeroUpgradeDialog::OnClose() {
  UIDialog::OnClose();
  // Drops the skin that LoadSpine assigned, so it is not kept while the page is closed.
  if (_loader) _loader->Clear();
}

}  // namespace hero
