/*
 * Shows the seated heroes as a sorted list and turns taps on a row into a level-up, grade-up,
 * star-up or detail screen. HeroDialog::Refresh builds a new _wrapInfos, and the list draws it
 * through RenderItem into HeorDialogItem::SetInfo, which stores the hero and its computed level
 * state for later taps. A tap sends a request without changing the row's level; OnUpdate redraws
 * once the data is marked dirty. Detail and star-up screens receive the shared list and an index
 * through HeroData::SetUID, which must be called before they open.
 */
#include "hero/ui/HeroDialog.h"

#include <algorithm>
#include <charconv>

#include "config/ArtifactLevelTable.h"
#include "config/ArtifactStarTable.h"
#include "config/ArtifactTable.h"
#include "config/EquipTable.h"
#include "config/EquipWordCostTable.h"
#include "config/EquipWordPriorityTable.h"
#include "config/EquipWordTable.h"
#include "config/HeroAwakeTable.h"
#include "config/HeroGradeTable.h"
#include "config/HeroLevelTable.h"
#include "config/HeroQualityTable.h"
#include "config/HeroRecommendTable.h"
#include "config/HeroStarTable.h"
#include "config/HeroTable.h"
#include "config/MasterTable.h"
#include "config/SkillShowTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/HeroUi.h"
#include "hero/data/HeroBondHelper.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroRecommendHelper.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/data/MasterData.h"
#include "hero/data/SkinHelper.h"
#include "hero/ui/HeroBagDialog1.h"
#include "hero/ui/HeroScreenCells.h"
#include "hero/ui/HeroScreenServices.h"
#include "hero/ui/HeroUpgradeDialog.h"
#include "item/ItemData.h"
#include "item/RedDotHelper.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/MoneyData.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "unlock/SystemUnlockHelper.h"
#include "widget/SysFuncButton.h"
#include "widget/VerticalAsset.h"

namespace hero {

namespace detail_HeroDialog {

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

bool StarUpRed(core::GameAgentBase& agent, const HeroWrapInfo& hero) { return HomeHeroHelper::CanStarUp(agent, hero); }

}  // namespace detail_HeroDialog

std::vector<std::int32_t> HeroDialogMoneyList() {
  const auto& list = config::ClientParameterTable::HeroDialogMoneyList;
  if (list.empty()) return {2, 4, 7};
  return list;
}

// ---- HeorDialogItem ----

void HeorDialogItem::Register(const std::string& url) {
  // Has to run before the list creates rows from this package item, because RenderItem skips
  // objects that are not a HeorDialogItem.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<HeorDialogItem>(); });
}

void HeorDialogItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("roleItem", roleItem);
  f.Control("fight", fight, "GTextField");
  f.Control("bar", bar, "GProgressBar");
  f.Control("barNum", barNum, "GTextField");
  f.Control("heroName", heroName, "GTextField");
  f.Control("level", level, "GTextField");
  f.Control("_limitDesc", _limitDesc, "GTextField");
  f.Control("_upBtn", _upBtn, "GButton");
  f.Control("_cost", _cost);
  f.Controller("_isMax", _isMax);
  f.Controller("_canUp", _canUp);
  f.Controller("_limit", _limit);
  f.Control("_vfxlvup", _vfxlvup, "GLoader3D");
  f.Control("_vfxslider", _vfxslider, "GLoader3D");
  f.Control("_gostarUp", _gostarUp, "GLoader");
}

void HeorDialogItem::ConstructFromResource() {
  // Binding comes first: the fields tested below are null until it has filled them.
  ui::UIControlBinding::BindFields(this, this);
  if (_vfxlvup) _vfxlvup->SetVisible(false);
  if (_vfxslider) _vfxslider->SetVisible(false);
  if (_upBtn) _upBtn->OnClick().Add([this](platform::EventContext&) { OnClicked(); });
  if (_gostarUp) _gostarUp->OnClick().Add([this](platform::EventContext&) { OnGoStarUp(); });
  if (roleItem) {
    // The handler reads onClickHero_ at tap time, so it is added once here while SetInfo may
    // replace the callback on each redraw. Adding it in SetInfo would stack up handlers.
    roleItem->OnClick().Add([this](platform::EventContext&) {
      if (onClickHero_) onClickHero_();
    });
  }
}

// Redraws the row for one hero and keeps a copy of it, which OpenResult and OnGoStarUp use later.
// After the common parts the row takes one of three forms: maximum level, at the cap of its grade,
// or ordinary levelling.
void HeorDialogItem::SetInfo(const HeroWrapInfo& wrapInfo, std::function<void()> onClickHeroItem) {
  core::GameAgentBase* agent = detail_HeroDialog::Agent();
  _heroUID = wrapInfo.UID();
  _heroWrapInfo = wrapInfo;
  onClickHero_ = std::move(onClickHeroItem);
  if (heroName) heroName->SetText(wrapInfo.NameWithGrade());
  if (fight) fight->SetText(player::UITextHelper::GetFight(wrapInfo.Force()));
  if (bar) {
    bar->SetMax(wrapInfo.GradeMaxLevel());
    bar->SetValue(wrapInfo.Level());
  }
  if (barNum) barNum->SetText(std::to_string(wrapInfo.Level()) + "/" + std::to_string(wrapInfo.GradeMaxLevel()));
  if (level) level->SetText(std::to_string(wrapInfo.Level()));

  // Everything below reads this state, and so does OnClicked, so it has to be computed before the
  // first controller is set.
  state.Compute(wrapInfo);
  if (_vfxslider) _vfxslider->SetVisible(state.isMaxGradeLevel);
  // Page 0 while the hero can still gain levels. At the maximum level it is page 2 if GetMaxAwake
  // is above 0, otherwise page 1.
  SelectHeroPage(_isMax, !state.isMaxLevel ? 0 : (HomeHeroHelper::GetMaxAwake() > 0 ? 2 : 1));

  if (auto* role = CellOf<IUnitRole>(roleItem)) {
    role->SetInfo(wrapInfo);
    bool red = false;
    if (agent) {
      const bool inAltar = wrapInfo.HasAltar();
      // Equipment does not count for a hero in an altar, but the remaining checks still do. The
      // equipment and pet services are optional hooks, so one that is not set gives no dot.
      red = (!inAltar && (HeroServices::Get().hasHighEquip && HeroServices::Get().hasHighEquip(*agent, _heroUID))) ||
            (!inAltar && (HeroServices::Get().canUpHeroEquips && HeroServices::Get().canUpHeroEquips(*agent, _heroUID))) ||
            detail_HeroDialog::StarUpRed(*agent, wrapInfo) || item::RedDotHelper::CheckHeroArtifact(*agent, _heroUID, true) ||
            SkinHelper::CheckHeroRedpoint(*agent, wrapInfo.ID(), -1) || HeroScreenServices::JewelryRed(_heroUID) ||
            HeroScreenServices::Gemstone(*agent, _heroUID, false) || HeroBondHelper::CheckShowBondRedDot(*agent, wrapInfo) ||
            (HeroServices::Get().petRedDot && HeroServices::Get().petRedDot(*agent, _heroUID));
    }
    role->SetRedPoint(red);
    // The gem mark gives way to the red dot, so the two are not shown together.
    role->SetGemCanUpgrade(!red && agent && HeroScreenServices::Gemstone(*agent, _heroUID, true));
  }
  // Reset before the early return below; otherwise a row redrawn for a hero at maximum level would
  // keep the page of its previous state.
  SelectHeroPage(_canUp, 0);
  if (state.isMaxLevel) return;
  // The level has reached the cap of the current grade, for example 10 of 10, so the button offers
  // the grade-up instead of levels.
  if (state.isMaxGradeLevel) {
    SelectHeroPage(_limit, state.inAltar ? 1 : 0);
    if (state.inAltar && _limitDesc) _limitDesc->SetText(player::UITextHelper::GetStr("LevelGradeLimitOfAltar"));
    if (_upBtn) {
      _upBtn->SetGrayed(state.inAltar || !state.canGradeUp);
      _upBtn->SetTitle(player::UITextHelper::GetStr("TextGradeUp"));
    }
    SelectHeroPage(_canUp, !state.inAltar && state.canGradeUp ? 1 : 0);
  } else {
    // Page 1 shows the limit text. The altar is tested first below, so its text wins when the
    // level sum is too low as well.
    SelectHeroPage(_limit, state.inAltar || !state.canLvOfMaxLevel ? 1 : 0);
    if (_limitDesc) {
      if (state.inAltar) {
        _limitDesc->SetText(player::UITextHelper::GetStr("LevelUpLimitOfAltar"));
      } else if (!state.canLvOfMaxLevel) {
        _limitDesc->SetText(player::UITextHelper::GetStr("LevelUpLimitOfSumLevel", state.NextNeedSumLevel()));
      }
    }
    if (_upBtn) {
      // Greyed, yet still tappable: the tap reaches OnClicked, which tells the player what stands
      // in the way.
      _upBtn->SetGrayed(state.inAltar || state.canLvUpCount < 1 || !state.canLvOfMaxLevel);
      // The number shown is at least 1: a count of 0 still reads as one level, a count of 5 as
      // five.
      _upBtn->SetTitle(player::UITextHelper::GetStr("TextLevelUpCount", state.canLvUpCount < 2 ? 1 : state.canLvUpCount));
    }
    SelectHeroPage(_canUp, state.canLvUpCount > 0 && state.canLvOfMaxLevel && !state.inAltar ? 1 : 0);
  }
  SetConsumeItems();
}

void HeorDialogItem::SetConsumeItems() {
  auto* cost = platform::AsType<widget::VerticalAsset>(_cost);
  if (!cost) return;
  int position = 0;
  // The position advances only for entries that are shown, so counts of 5, 0 and 3 fill slots 0
  // and 1 without a gap.
  for (const auto& [id, count] : state.needItems) {
    if (count < 1) continue;
    cost->SetItem(position++, id, count);
  }
}

bool HeorDialogItem::CheckItemOK(std::int32_t& itemID) const {
  // An id of 0 stands for nothing short, so itemID is 0 exactly when this returns true.
  itemID = state.FirstShortItem();
  return itemID == 0;
}

// The order of the tests matters. The altar comes before the grade cap, so a hero in an altar gets
// a tip and not the grade-up dialog, and the cap comes before the count, so a capped hero is not
// reported as short of level-up items.
void HeorDialogItem::OnClicked() {
  if (state.isMaxLevel) return;
  if (state.inAltar) {
    HeroServices::ShowTip(state.isMaxGradeLevel ? "LevelGradeLimitOfAltar" : "LevelUpLimitOfAltar");
    return;
  }
  if (state.isMaxGradeLevel) {
    OpenHeroGradeUpDialog(_heroUID);
    return;
  }
  if (state.canLvUpCount < 1) {
    ShowLevelUpShortfall(state);
    return;
  }
  SendHeroLevelUp(_heroUID, state.canLvUpCount);
  // The level-up effect plays once from its start (its own length; no end of the row's).
  ui::PlayVFXOneShot(_vfxlvup, 0);
}

void HeorDialogItem::OnGoStarUp() {
  auto list = ui::UIHelper::GetDialog<HeroDialog>();
  core::GameAgentBase* agent = detail_HeroDialog::Agent();
  if (!list || !agent) return;
  // The star-up pages the list's own rows, so the row's place in that list is the index; the seat
  // is not (seats can have gaps, and the list is sorted by the hero order, not by seat).
  const auto& rows = *list->_wrapInfos;
  // Compared by UID because the row holds its own copy of the hero, not an element of the list.
  const auto found =
      std::find_if(rows.begin(), rows.end(), [&](const HeroWrapInfo& hero) { return hero.UID() == _heroWrapInfo.UID(); });
  if (found == rows.end()) {
    core::Log::Warn("[HeroDialog] star-up: hero " + _heroWrapInfo.UID() + " is no longer in the list");
    return;
  }
  // Hands over the shared list itself. The pages opened from here keep it even after Refresh has
  // given the dialog a new one.
  agent->Get<HeroData>().SetUID(list->_wrapInfos, static_cast<std::int32_t>(found - rows.begin()));
  item::SystemJumpHelper::Jump(*agent, 102).Forget();
}

// Compares the hero as last drawn with its current record. A drawn grade of 0 against a record of
// 1 opens the result; a plain level-up leaves the grades equal and opens nothing. The older copy
// is passed on, so the result dialog receives the hero as it was before the grade-up.
void HeorDialogItem::OpenResult() {
  core::GameAgentBase* agent = detail_HeroDialog::Agent();
  if (!agent || _heroUID.empty()) return;
  const pbproto::HeroInfo* now = HomeHeroHelper::GetHeroInfo(*agent, _heroUID);
  if (now && now->HeroUid == _heroWrapInfo.UID() && now->Grade > _heroWrapInfo.Grade()) {
    OpenGradeUpResultNextFrame(_heroWrapInfo);
  }
}

// ---- HeroDialog ----

HeroDialog::~HeroDialog() {
  // The handler captures this as a raw pointer, so it must not outlive the dialog. OnClose
  // normally removes it and sets the id to 0, the mark for no handler; this covers a dialog
  // destroyed without closing.
  if (stageClickId_ != 0) platform::Stage::Inst().Root().OnClick().Remove(stageClickId_);
}

void HeroDialog::OnClose() {
  UIDialog::OnClose();
  // The stage tap handler belongs to the screen and goes with it.
  if (stageClickId_ != 0) platform::Stage::Inst().Root().OnClick().Remove(stageClickId_);
  stageClickId_ = 0;
}

platform::Task<bool> HeroDialog::WaitReady() {
  // The table groups are awaited one after another, and true is returned once the last has
  // finished.
  co_await data::TableHelper::LoadTable<config::HeroTable, config::HeroLevelTable, config::HeroGradeTable, config::HeroStarTable,
                                        config::HeroQualityTable>();
  co_await data::TableHelper::LoadTable<config::HeroAwakeTable>();
  co_await data::TableHelper::LoadTable<config::EquipTable, config::EquipWordTable, config::HeroRecommendTable,
                                        config::SkillShowTable>();
  co_await data::TableHelper::LoadTable<config::EquipWordPriorityTable, config::EquipWordCostTable>();
  co_await data::TableHelper::LoadTable<config::ArtifactTable, config::ArtifactStarTable, config::ArtifactLevelTable,
                                        config::MasterTable>();
  co_return true;
}

void HeroDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_totalLevel", _totalLevel, "GTextField");
  f.Control("_list", _list, "GList");
  f.Wrap("_bagBtn", _bagBtn);
  f.Wrap("_masterBtn", _masterBtn);
  f.Control("_groupBtn", _groupBtn, "GButton");
  f.Wrap("_handbookBtn", _handbookBtn);
  f.Control("_embattleBtn", _embattleBtn, "SysFuncButton");
  f.Control("_starHRiseBtn", _starHRiseBtn, "SysFuncButton");
  f.Wrap("_money", _money);
  f.Controller("_tips", _tips);
  f.Controller("_grade", _grade);
  f.Control("_showinfo", _showinfo, "GButton");
  f.Control("_info", _info);
  f.Control("_maxLevel", _maxLevel, "GTextField");
  f.Control("_bubble", _bubble);
  UIDialog::DescribeFields(f);
}

namespace detail_HeroDialog {
// The bag on its hero page (0) or its handbook (1).
platform::Task<> OpenBagPage(int page) {
  // The page can be chosen only on the opened instance, so this waits for it and does nothing if
  // none was returned.
  auto bag = co_await ui::UIHelper::OpenDialog<HeroBagDialog1>();
  if (bag) bag->Assgin(page);
}
}  // namespace detail_HeroDialog

void HeroDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_money) _money->SetShowList(HeroDialogMoneyList());
  // Must be in place before the first Refresh, whose SetNumItems has the rows drawn through it.
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* item) { RenderItem(i, item); });
  if (_bagBtn && _bagBtn->onClick()) {
    _bagBtn->onClick()->Add([](platform::EventContext&) { detail_HeroDialog::OpenBagPage(0).Forget(); });
  }
  if (_handbookBtn && _handbookBtn->onClick()) {
    _handbookBtn->onClick()->Add([](platform::EventContext&) { detail_HeroDialog::OpenBagPage(1).Forget(); });
  }
  if (_groupBtn) _groupBtn->OnClick().Add([](platform::EventContext&) { ui::UIHelper::ShowUnderConstructionTip(); });
  if (_masterBtn && _masterBtn->onClick()) {
    _masterBtn->onClick()->Add([](platform::EventContext&) {
      if (!unlock::SystemUnlockHelper::CheckUnlock(detail_HeroDialog::Agent(), config::SystemUnlockID::MasterHeroLevel, true)) {
        return;
      }
      // The dialog is opened by name and told its page through IIdAssignDialog, so this code does
      // not depend on its class.
      OpenDialogAs<IIdAssignDialog>(
          "MasterDialog", [](IIdAssignDialog& d) { d.Assign(static_cast<std::int32_t>(pbproto::MasterType::MasterHeroLevel)); });
    });
  }
  if (_showinfo) _showinfo->OnClick().Add([this](platform::EventContext&) { OnShowInfo(); });
  if (_embattleBtn) _embattleBtn->Assign(config::SystemUnlockID::QuickGroup);
  if (_starHRiseBtn) _starHRiseBtn->Assign(config::SystemUnlockID::StarHRise);
  // The root also hears taps that land on other controls, including the one on _showinfo;
  // OnStageClick sorts that case out. The id is kept for removing the handler later.
  stageClickId_ = platform::Stage::Inst().Root().OnClick().Add([this](platform::EventContext&) { OnStageClick(); });
}

void HeroDialog::OnShow() {
  UIDialog::OnShow();
  Refresh();
}

void HeroDialog::Refresh() {
  core::GameAgentBase* agent = detail_HeroDialog::Agent();
  if (!agent) return;
  if (_money) _money->Refresh(true);
  auto list = std::make_shared<std::vector<HeroWrapInfo>>();
  for (const auto& record : agent->Get<HeroData>().heroList) {
    // Seat 0 means the hero is not in the line-up; such heroes appear neither in the rows nor in
    // the level total.
    if (record && record->Seat != 0) list->emplace_back(record);
  }
  // Sort returns a negative number when a goes first, and testing for below 0 makes equal heroes
  // compare false, as the algorithm requires. The stable sort leaves equal heroes in heroList
  // order, so they do not swap rows between redraws.
  std::stable_sort(list->begin(), list->end(),
                   [](const HeroWrapInfo& a, const HeroWrapInfo& b) { return HomeHeroHelper::Sort(a, b) < 0; });
  _wrapInfos = list;  // a new list: a detail screen opened before keeps paging the one it was given
  // Two seated heroes of levels 3 and 4 give 7; an empty list gives 0.
  std::int64_t total = 0;
  for (const HeroWrapInfo& hero : *_wrapInfos) total += hero.Level();
  if (_totalLevel) _totalLevel->SetText(std::to_string(total));
  // Has to follow the assignment of _wrapInfos, because RenderItem reads the rows from it.
  if (_list) _list->SetNumItems(static_cast<int>(_wrapInfos->size()));
  if (_bagBtn) _bagBtn->SetMode(HomeHeroHelper::CheckBagHeroRedPoint(*agent, 0));
  if (_handbookBtn) {
    _handbookBtn->SetMode(HomeHeroHelper::CheckHandbookRedPoint(*agent, 0) || HeroRecommendHelper::CheckRedPoint());
  }
  SetMasterRedDot();
  if (_embattleBtn) _embattleBtn->Refresh();
  if (_starHRiseBtn) _starHRiseBtn->Refresh();
  if (_maxLevel) _maxLevel->SetText(player::UITextHelper::GetStr("LevelText", HomeHeroHelper::GetMaxLevel()));
  SelectHeroPage(_grade, HomeHeroHelper::GetMaxAwake() > 0 ? 1 : 0);
}

void HeroDialog::SetMasterRedDot() {
  if (_masterBtn) _masterBtn->SetMode(MasterHelper::AnyCanUpgrade());
}

void HeroDialog::RenderItem(int index, platform::GObject* item) {
  auto* row = dynamic_cast<HeorDialogItem*>(item);
  if (!row || index < 0 || static_cast<std::size_t>(index) >= _wrapInfos->size()) return;
  // The callback keeps the row index, not the hero. That stays correct because Refresh replaces
  // the list and redraws the rows together.
  row->SetInfo((*_wrapInfos)[static_cast<std::size_t>(index)], [this, index] { OpenDetailDialog(index); });
}

void HeroDialog::OnClickItem(int index) { OpenDetailDialog(index); }

void HeroDialog::OpenDetailDialog(int index) {
  core::GameAgentBase* agent = detail_HeroDialog::Agent();
  if (!agent) return;
  if (_wrapInfos->empty()) {
    core::Log::Warn("[HeroDialog] no seated hero to show in detail (row " + std::to_string(index) + ")");
    return;
  }
  // The index is passed on without a range check: with two heroes, a jump to 9 ends on the last
  // one. The selection comes first because OpenHeroDetail is not told which hero to show.
  agent->Get<HeroData>().SetUID(_wrapInfos, index);
  OpenHeroDetail();
}

void HeroDialog::JumpIndex(const std::string& index) {
  int value = 0;
  const char* end = index.data() + index.size();
  const auto [ptr, ec] = std::from_chars(index.data(), end, value);
  // The whole string must be a number, so "1x" and an empty string are logged and open nothing.
  // The range is not tested here.
  if (index.empty() || ec != std::errc() || ptr != end) {
    core::Log::Error("[HeroDialog] JumpIndex: not a row number: \"" + index + "\"");
    return;
  }
  OpenDetailDialog(value);
}

void HeroDialog::OnShowInfo() {
  // The tap that opens the explanation also reaches the stage handler in the same frame. Noting
  // the frame lets OnStageClick ignore that tap, which would otherwise close the explanation at
  // once.
  _visibleFrame = platform::Time::FrameCount();
  if (!_tips) return;
  if (_tips->SelectedIndex() == 0) {
    // The content is refreshed before its page is shown, so it does not appear with old values.
    if (auto* tips = CellOf<IUnitLevelTips>(_info)) tips->Refresh();
    if (_tips->PageCount() > 1) _tips->SetSelectedIndex(1);
  } else {
    _tips->SetSelectedIndex(0);
  }
}

void HeroDialog::OnStageClick() {
  // Opened in frame 100, a stage tap in frame 100 is ignored and one in frame 101 closes it. The
  // initial -1 matches no real frame.
  if (_tips && _tips->SelectedIndex() != 0 && platform::Time::FrameCount() != _visibleFrame) _tips->SetSelectedIndex(0);
}

void HeroDialog::OnHide() {
  UIDialog::OnHide();
  core::GameAgentBase* agent = detail_HeroDialog::Agent();
  // The offer is tied to hiding the screen, and only if a hero could go up a grade but for the
  // missing stones.
  if (agent && HomeHeroHelper::CheckCanGradeUpButBreakStone(*agent)) HeroScreenServices::TriggerPop(*agent, PopGiftHeroGrade, 0);
}

void HeroDialog::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgentBase* agent = detail_HeroDialog::Agent();
  if (!agent) return;
  if (ui::UIHelper::IsAcitveStackTopeast<HeroDialog>(false)) HeroScreenServices::CheckPopGift();
  if (_embattleBtn && unlock::SystemUnlockHelper::CheckUnlock(agent, config::SystemUnlockID::QuickGroup, false)) {
    _embattleBtn->SetRedDot(HeroScreenServices::NewItemRed());
  }
  // Read once because it serves twice: for the grade-up results and for the redraw further down.
  const bool heroes = agent->Get<HeroData>().IsDirty();
  // This loop must stay above Refresh. Refresh has SetInfo replace each row's copy with the new
  // record, after which OpenResult would find no rise in grade.
  if (heroes && _list) {
    for (int i = 0; i < _list->NumChildren(); ++i) {
      if (auto* row = dynamic_cast<HeorDialogItem*>(_list->GetChildAt(i))) row->OpenResult();
    }
  }
  if (_bubble) {
    // Polled on each visible frame; the bubble shows only at the value 1, and a missing value
    // counts as 0 and hides it.
    _bubble->SetVisible(
        agent->Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueSeatGuideHeroState, 0) == 1);
  }
  if (heroes || agent->Get<item::ItemData>().IsDirty() || agent->Get<player::MoneyData>().IsDirty() ||
      agent->Get<player::PlayerValueData>().IsDirty() || HeroScreenServices::NodeChanged(HeroScreenNode::Lode) ||
      HeroScreenServices::NodeChanged(HeroScreenNode::Gem) || HeroScreenServices::NodeChanged(HeroScreenNode::Artifact) ||
      HeroScreenServices::NodeChanged(HeroScreenNode::Pet)) {
    Refresh();
  }
  // A change in the master data alone needs just this dot, so the list is not rebuilt for it.
  if (agent->Get<MasterData>().IsDirty()) SetMasterRedDot();
}

}  // namespace hero
