/*
 * Runs the gem screen of the selected hero: its slots and three panels, for putting a gem on,
 * strengthening it and raising its stage. Refresh() rebuilds it from the game data, hero first,
 * then slots, then the current panel, after showing, after a hero change and when an update finds
 * changed data. _page holds the open panel and _page2 the highest one the worn gem allows.
 * Level-up and material-return dialogs wait in a queue, so that one closes before the next opens.
 */
#include "gear/gems/ui/GemDialog.h"

#include "config/GemstoneLevelTable.h"
#include "config/GemstoneTable.h"
#include "config/HeroTable.h"
#include "config/rules/Gear2.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "data/params/GearGems.h"
#include "data/params/HeroRaceIconFormat.h"
#include "data/params/StarUpSpcBgLevel.h"
#include "gear/gems/GemData.h"
#include "gear/gems/GemHelper.h"
#include "gear/gems/ui/GemBaseTipsDialog.h"
#include "gear/gems/ui/GemNoticeDialog.h"
#include "gear/gems/ui/GemReturnDialog.h"
#include "gear/gems/ui/GemTipDialogs.h"
#include "gear/gems/ui/UnitGemPutOn.h"
#include "gear/gems/ui/UnitGemStage.h"
#include "gear/gems/ui/UnitGemStone.h"
#include "gear/gems/ui/UnitGemStrong.h"
#include "gear/jewelry/JewelryData.h"
#include "hero/data/HeroData.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/HeroScreenCells.h"
#include "hero/ui/UnitRole.h"
#include "hero/ui/UnitStarQuality.h"
#include "item/ItemData.h"
#include "net/messages/gemstone.pb.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "player/MoneyData.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/MoneyResWidget.h"

namespace gear {

namespace detail_GemDialog {

void Select(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}

// Checking the record first means an empty wrap never reaches Config(), which would look up id 0
// and log an error.
bool Gradable(const GemWrapInfo& gem) {
  const config::Gemstone* row = gem.HasRecord() ? gem.Config() : nullptr;
  return row && row->IsGradeUp != 0;
}

}  // namespace detail_GemDialog

// alive_ dies with the screen; queue callbacks hold a weak pointer to it and so can tell whether
// the screen still exists.
GemDialog::GemDialog() : alive_(std::make_shared<bool>(true)) {}

GemDialog::~GemDialog() = default;

void GemDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_money", _money);
  f.Control("_leftBtn", _leftBtn, "GButton");
  f.Control("_rightBtn", _rightBtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_btnRule", _btnRule, "GButton");
  f.Control("_name", _name, "GTextField");
  f.Control("_fight", _fight, "GTextField");
  f.Control("level", level, "GTextField");
  f.Control("_stars", _stars, "UnitStarQuality");
  f.Control("_rank", _rank, "UnitQualityLabel");
  f.Control("raceIcon", raceIcon, "GLoader");
  f.Wrap("_role1", _role1);
  f.Wrap("_srtageBtn", _srtageBtn);
  f.Wrap("_strongBtn", _strongBtn);
  f.Controller("_page", _page);
  f.Controller("_page2", _page2);
  f.Control("_gemPutOn", _gemPutOn, "UnitGemPutOn");
  f.Control("_gemStrong", _gemStrong, "UnitGemStrong");
  f.Control("_gemStage", _gemStage, "UnitGemStage");
  UIDialog::DescribeFields(f);
}

// Gem quality, name and gradability are read from table rows, so the tables are awaited before the
// screen reports ready.
platform::Task<bool> GemDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::GemstoneTable, config::GemstoneLevelTable>();
  co_return true;
}

void GemDialog::InitComponent() {
  if (_leftBtn) _leftBtn->OnClick().Add([this](auto&) { OnLeftClick(); });
  if (_rightBtn) _rightBtn->OnClick().Add([this](auto&) { OnRightClick(); });
  if (_btnRule) _btnRule->OnClick().Add([this](auto&) { ui::UIHelper::ShowHelp(*this); });
  if (_backBtn) _backBtn->OnClick().Add([this](auto&) { DoClose(); });
  if (_page) _page->OnChanged().Add([this](auto&) { OnPageChanged(); });
  // The tab numbers are _page indices and must match the cases of AssignPanel(): 1 strengthens, 2
  // raises the stage.
  if (_strongBtn && _strongBtn->Content()) _strongBtn->Content()->OnClick().Add([this](auto&) { OnTabClicked(1); });
  if (_srtageBtn && _srtageBtn->Content()) _srtageBtn->Content()->OnClick().Add([this](auto&) { OnTabClicked(2); });
  if (_money) {
    const auto& cost = config::ParameterTable::GemStoneExpCostItem;
    if (!cost.empty()) _money->SetShowList({cost[0]});
    _money->Refresh(true);
  }
  core::GameAgent* agent = core::GameAgent::Default();
  // Without an agent the season counts as 1. The flag is read once here, so a season change while
  // the screen is open does not alter it.
  const std::int32_t season = agent ? agent->Get<player::PlayerData>().GetSeasonID() : 1;
  isMoreThanSeason2 = season >= config::ClientParameterTable::GemExtendOpenSeason;
}

void GemDialog::OnShow() {
  UIDialog::OnShow();
  Refresh();
}

void GemDialog::OnUpdate() {
  UIDialog::OnUpdate();
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  GemData& gems = agent->Get<GemData>();
  const bool changed = agent->Get<hero::HeroData>().IsDirty() || agent->Get<item::ItemData>().IsDirty() ||
                       agent->Get<player::MoneyData>().IsDirty() || gems.IsDirty() || agent->Get<JewelryData>().IsDirty();
  if (!changed) return;
  // Has to come before Refresh(), which replaces wearGemWrapInfo. Taken afterwards, both wraps
  // would hold the new level and CheckLevelUp() would find no rise.
  lastWearGemWrapInfo = wearGemWrapInfo;
  Refresh();
  CheckLevelUp();
  // Queued after the level-up check, so when one update brings both, the level-up notice comes
  // first.
  if (gems.IsDirty(GemData::DirFlag::Return)) {
    _aniQueue.push_back(Cell{AniType::ANI2, false});
    StartAniQueue(true);
  }
}

// Everything tied to the old hero is cleared before the selection moves. Slot 0 makes
// RefreshSlots() choose slot 1, and the emptied recordGemUid lets the new hero's gems be noted
// without playing the change effect.
void GemDialog::OnLeftClick() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  chooseSlotIndex = 0;
  recordGemUid = {};
  detail_GemDialog::Select(_page, 0);
  detail_GemDialog::Select(_page2, 0);
  SetWear(nullptr);
  agent->Get<hero::HeroData>().SelectIndexReduce();
  Refresh();
}

// The mirror of OnLeftClick(): the same state has to be cleared before the step, or the old hero's
// slot and gem would carry over.
void GemDialog::OnRightClick() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  chooseSlotIndex = 0;
  recordGemUid = {};
  detail_GemDialog::Select(_page, 0);
  detail_GemDialog::Select(_page2, 0);
  SetWear(nullptr);
  agent->Get<hero::HeroData>().SelectIndexAdd();
  Refresh();
}

void GemDialog::DoClose() {
  // A dialog still open may call back later; with the queue emptied, StartAniQueue() returns
  // before it erases anything.
  _aniQueue.clear();
  Close();
}

// chooseSlotIndex is kept, so the next Refresh() looks at the same slot and picks up whatever gem
// it holds then.
void GemDialog::ResetWearGemWrapInfo(bool resetWearInfo) {
  if (resetWearInfo) SetWear(nullptr);
  detail_GemDialog::Select(_page, 0);
  detail_GemDialog::Select(_page2, 0);
}

// Uses the shown hero's uid as owner, not the record's, so a gem lent from another hero can be
// told apart. heroUID must be current, which is why RefreshHero() runs first.
void GemDialog::SetWear(const pbproto::GemstoneInfo* record) {
  wearGemWrapInfo = record ? GemWrapInfo(record, heroUID) : GemWrapInfo();
}

// Page 2 opens both tabs, page 1 only strengthening. A gradable gem before the configured season
// therefore gets 1.
void GemDialog::SetPage2For(const GemWrapInfo& gem) {
  detail_GemDialog::Select(_page2, detail_GemDialog::Gradable(gem) && isMoreThanSeason2 ? 2 : 1);
}

platform::GComponent* GemDialog::SlotRoot() const { return Content.get(); }

void GemDialog::Refresh() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  hero::HeroDetailTabHelper::RefreshTab();
  // Must precede RefreshSlots(), which reads the heroUID, isSeat and isAltar set here.
  RefreshHero();
  RefreshSlots();
  // Takes a fresh copy of the chosen slot's gem, since its record may have changed, and puts back
  // the selection mark that RefreshSlots() has just cleared on each cell.
  if (chooseSlotIndex >= 1 && chooseSlotIndex <= kSlotCount) {
    if (const pbproto::GemstoneInfo* worn = GemHelper::GetWearGemBySlot(*agent, heroUID, chooseSlotIndex)) {
      SetWear(worn);
      SetPage2For(wearGemWrapInfo);
    }
    if (UnitGemSlot* cell = unitGemSlots[static_cast<std::size_t>(chooseSlotIndex - 1)]) cell->SetSelect(true);
  }
  ShowPanelOfPage();
  AssignPanel(_page ? _page->SelectedIndex() : 0);
  // The tips panel and the star preview ask GemHelper for the chosen hero, so it is kept in step
  // with the hero on screen.
  GemHelper::SetCurChooseHeroWrapInfo(_heroWrapInfo);
  RefreshButtonMarks();
}

void GemDialog::RefreshHero() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  // If no hero is selected or its record is not found, _heroWrapInfo keeps its earlier value and
  // the screen is drawn from that.
  if (const std::optional<hero::HeroWrapInfo> selected = agent->Get<hero::HeroData>().GetSelectWrapInfo()) {
    if (const pbproto::HeroInfo* owned = hero::HomeHeroHelper::GetHeroInfo(*agent, selected->UID())) {
      // Wraps a copy of the message, so the hero on screen does not depend on the stored record
      // staying in place.
      _heroWrapInfo = hero::HeroWrapInfo(std::make_shared<const pbproto::HeroInfo>(*owned));
    }
  }
  const hero::HeroWrapInfo& h = _heroWrapInfo;
  const std::int32_t spc = config::ClientParameterTable::StarUpSpcBgLevel;
  if (_role1) {
    if (_role1->role) _role1->role->SetInfo(h);
    if (_role1->stars) _role1->stars->SetStar(h.Star(), 0, spc, h.SubStar(), h.Awake());
  }
  if (_name) _name->SetText(h.NameWithGrade());
  if (_fight) _fight->SetText(player::UITextHelper::GetFight(h.Force()));
  const config::Hero* row = h.Config();
  if (_rank) _rank->SetStar(h.Star(), row && row->IsRare != 0);
  if (level) level->SetText(player::UITextHelper::GetLevel(h.Level(), h.HasAltar()));
  if (_stars) _stars->SetStar(h.Star(), 0, spc, h.SubStar(), h.Awake());
  if (raceIcon && row) {
    raceIcon->SetUrl(
        core::CompositeFormat::Format(config::ClientParameterTable::HeroRaceIconFormat, static_cast<std::int32_t>(row->Race)));
  }
  heroUID = h.UID();
  isAltar = h.HasAltar();
  isSeat = h.Seat() != 0;
}

void GemDialog::RefreshSlots() {
  core::GameAgent* agent = core::GameAgent::Default();
  platform::GComponent* root = SlotRoot();
  if (!agent || !root) return;
  // Red dots and upgrade marks are for seated heroes without an altar; for others both are
  // switched off below.
  const bool marks = isSeat && !isAltar;
  for (std::int32_t i = 1; i <= kSlotCount; ++i) {
    const auto at = static_cast<std::size_t>(i - 1);
    auto* cell = dynamic_cast<UnitGemSlot*>(root->GetChild(core::CompositeFormat::Format("gemSlot_{0}", i)));
    // Stored even when the cast fails, so users of unitGemSlots must check for null.
    unitGemSlots[at] = cell;
    const pbproto::GemstoneInfo* g = GemHelper::GetWearGemBySlot(*agent, heroUID, i);
    if (!cell) continue;
    std::string& recorded = recordGemUid[at];
    if (g) {
      cell->SetHasGem(true);
      cell->SetInfo(GemWrapInfo(g, heroUID), false);
      // An empty entry means the slot has not been seen for this hero: the uid is noted silently.
      // Only a later, different uid plays the effect, so opening the screen or changing hero does
      // not set it off.
      if (recorded.empty()) {
        recorded = g->StoneUid;
      } else if (recorded != g->StoneUid) {
        recorded = g->StoneUid;
        cell->PlayEffectVfx();
      }
    } else {
      cell->SetHasGem(false);
      // Notes the slot as seen empty. As long as this parameter is not an empty string, a gem put
      // in later differs from it and plays the effect.
      recorded = config::ClientParameterTable::GemSpecialUID;
    }
    // The two marks exclude each other: a slot with a red dot does not show the upgrade mark as
    // well.
    if (marks && GemHelper::CheckGemstoneSlotRedDot(*agent, g, heroUID, true)) {
      cell->SetSlotRedDot(true);
      cell->SetCanUpgrade(false);
    } else {
      cell->SetSlotRedDot(false);
      cell->SetCanUpgrade(marks && GemHelper::CheckGemCanUpgrade(*agent, g));
    }
    cell->chooseIndex = i;
    cell->SetSelect(false);
    // Refresh() runs many times on the same cells; without clearing, handlers would pile up and
    // one click would run OnSlotClicked() repeatedly.
    cell->OnClick().Clear();
    cell->OnClick().Add([this, i](auto&) { OnSlotClicked(i); });
    // Runs when no slot is chosen yet. The index changes from 0 to 1, so the click does not count
    // as a repeat and opens no dialog, and it comes after SetSelect(false), which would otherwise
    // undo the mark.
    if (i == 1 && chooseSlotIndex == 0) OnSlotClicked(1);
  }
}

void GemDialog::RefreshButtonMarks() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  const bool marks = isSeat && !isAltar && wearGemWrapInfo.HasRecord();
  // Null without a record, and marks is then false as well, so the checks below are not called
  // with a null record.
  const pbproto::GemstoneInfo* record = wearGemWrapInfo.HasRecord() ? &wearGemWrapInfo.Info() : nullptr;
  if (_srtageBtn) _srtageBtn->SetMode(marks && GemHelper::CheckGemCanStageUp(*agent, record));
  if (_strongBtn) detail_GemDialog::Select(_strongBtn->upgrade, marks && GemHelper::CheckGemCanUpgrade(*agent, record) ? 1 : 0);
}

void GemDialog::AssignPanel(int page) {
  switch (page) {
    case 0:
      if (_gemPutOn) _gemPutOn->Assign(_heroWrapInfo, wearGemWrapInfo, chooseSlotIndex);
      break;
    case 1:
      if (_gemStrong) _gemStrong->Assign(_heroWrapInfo, wearGemWrapInfo, chooseSlotIndex);
      break;
    case 2:
      if (_gemStage) _gemStage->Assign(_heroWrapInfo, wearGemWrapInfo, chooseSlotIndex);
      break;
    default:
      break;
  }
}

// AssignPanel() fills only the panel of the current page, so a panel coming into view may hold an
// earlier gem and is filled again here.
void GemDialog::OnPageChanged() {
  ShowPanelOfPage();
  AssignPanel(_page ? _page->SelectedIndex() : 0);
}

void GemDialog::OnTabClicked(int page) {
  // _page2 is the upper limit: at 1 the strengthen tab opens and the stage tab is ignored, at 0
  // neither opens.
  if (!_page || !_page2 || page < 0 || page > _page2->SelectedIndex()) return;
  detail_GemDialog::Select(_page, page);
}

void GemDialog::ShowPanelOfPage() {
  const int page = _page ? _page->SelectedIndex() : 0;
  if (_gemPutOn) _gemPutOn->SetVisible(page == 0);
  if (_gemStrong) _gemStrong->SetVisible(page == 1);
  if (_gemStage) _gemStage->SetVisible(page == 2);
}

void GemDialog::OnSlotClicked(std::int32_t slot) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  if (slot < 1 || slot > kSlotCount) slot = 1;
  // Must be read before chooseSlotIndex is overwritten. A click on the slot already chosen opens
  // the gem's tips; a first click only selects it.
  const bool same = slot == chooseSlotIndex;
  chooseSlotIndex = slot;
  const pbproto::GemstoneInfo* worn = GemHelper::GetWearGemBySlot(*agent, heroUID, slot);
  if (worn) {
    SetWear(worn);
    const GemWrapInfo gem = wearGemWrapInfo;
    const int page = _page ? _page->SelectedIndex() : 0;
    // The stage panel cannot serve a gem that does not grade up, so the screen falls back to the
    // put-on page. SetPage2For() below then raises _page2 from 0 to 1, leaving strengthening
    // available.
    if (page == 2 && !detail_GemDialog::Gradable(gem)) {
      detail_GemDialog::Select(_page, 0);
      detail_GemDialog::Select(_page2, 0);
    } else {
      AssignPanel(page);
      if (same) OpenGemAddDialog(GemWrapInfo(worn, heroUID), slot, false);
    }
    SetPage2For(gem);
  } else {
    SetWear(nullptr);
    // Filled directly rather than through a page change, because _page may already be at 0.
    if (_gemPutOn) _gemPutOn->Assign(_heroWrapInfo, wearGemWrapInfo, chooseSlotIndex);
    detail_GemDialog::Select(_page, 0);
    detail_GemDialog::Select(_page2, 0);
  }
  if (!same) {
    for (UnitGemSlot* cell : unitGemSlots) {
      if (cell) cell->SetSelect(false);
    }
    if (UnitGemSlot* cell = unitGemSlots[static_cast<std::size_t>(slot - 1)]) cell->SetSelect(true);
  }
  RefreshButtonMarks();
}

void GemDialog::OpenGemAddDialog(const GemWrapInfo& gemWrapInfo, std::int32_t slotIndex, bool isOn) {
  const std::string& owner = gemWrapInfo.Info().Owner;
  // A gem owned by another hero opens the altar dialog, without the buttons to change it here. An
  // empty Owner counts as this hero's.
  if (!owner.empty() && owner != heroUID) {
    hero::OpenDialogByName("GemAltarDialog", [gemWrapInfo](ui::UIDialog& dialog) {
      if (auto* tip = dynamic_cast<GemAltarDialog*>(&dialog)) tip->Assign(gemWrapInfo, 0, true);
    }).Forget();
    return;
  }
  // The captures are copies, since the dialog opens asynchronously and the caller's wrap may be
  // gone by then.
  hero::OpenDialogByName("GemAddDialog", [gemWrapInfo, slotIndex, isOn](ui::UIDialog& dialog) {
    auto* tip = dynamic_cast<GemAddDialog*>(&dialog);
    if (!tip) return;
    tip->Assign(gemWrapInfo, slotIndex, true);
    tip->SetOnOrOff(isOn);
  }).Forget();
}

void GemDialog::CheckLevelUp() {
  const GemWrapInfo& now = wearGemWrapInfo;
  const GemWrapInfo& before = lastWearGemWrapInfo;
  if (now.UID().empty() || before.UID().empty() || !now.HasRecord() || !before.HasRecord()) return;
  // The uids must match, so moving from a level 5 gem to a different level 9 gem is no level-up.
  // The same gem going from 5 to 8 queues one notice, not three.
  if (now.UID() != before.UID() || before.Info().Level >= now.Info().Level) return;
  _aniQueue.push_back(Cell{AniType::ANI1, false});
  StartAniQueue(true);
}

// True means an entry was just queued: it starts the head unless that is already playing. False
// means the head's dialog has closed: it is removed and the next one starts.
void GemDialog::StartAniQueue(bool start) {
  if (state != ui::State::Visible || _aniQueue.empty()) return;
  if (start) {
    if (_aniQueue.front().isPlaying) return;
  } else {
    _aniQueue.erase(_aniQueue.begin());
    if (_aniQueue.empty()) return;
  }
  Cell& head = _aniQueue.front();
  head.isPlaying = true;
  // The dialog can outlive this screen, so the callback checks the weak pointer before it touches
  // this.
  std::weak_ptr<bool> alive = alive_;
  auto next = [this, alive] {
    if (alive.lock()) StartAniQueue(false);
  };
  if (head.type == AniType::ANI2) {
    OpenGemMaterialReturnDialog(next);
  } else {
    OpenGemStoneNoticeDialog(true, next);
  }
}

void GemDialog::OpenGemMaterialReturnDialog(std::function<void()> callback) {
  hero::OpenDialogByName("GemReturnDialog", [callback = std::move(callback)](ui::UIDialog& dialog) {
    if (auto* ret = dynamic_cast<GemReturnDialog*>(&dialog)) ret->Assgin();
    if (!callback) return;
    // The existing dispose handler is kept and runs first; replacing it outright would drop
    // whatever was attached before. The callback then moves the queue on once this dialog is
    // disposed.
    auto previous = dialog.OnDispose;
    dialog.OnDispose = [previous, callback](ui::UIDialog& d) {
      if (previous) previous(d);
      callback();
    };
  }).Forget();
}

}  // namespace gear
