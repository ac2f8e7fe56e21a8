/*
 * Draws two hero screens from the config tables: a preview that pages through a list of heroes,
 * and an announcement of a newly gained hero. In the preview, Assign sets the hero and the list,
 * and paging changes the hero ID; both end in Refresh, which redraws the page from that ID.
 * OnUpdate calls Refresh again while player data is dirty, so Refresh must stand being repeated.
 * The announcement starts from an item ID instead, finds its hero through the item row, and hands
 * control back through a callback when its button closes it.
 */
#include "hero/ui/PreviewDialog.h"

#include "config/CombatSkillTable.h"
#include "config/Hero.h"
#include "config/HeroAwakeTable.h"
#include "config/HeroGradeTable.h"
#include "config/HeroLevelTable.h"
#include "config/HeroStarTable.h"
#include "config/HeroTable.h"
#include "config/Item.h"
#include "config/ItemTable.h"
#include "config/SkillTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "data/params/HeroRaceIconFormat.h"
#include "data/params/StarUpSpcBgLevel.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroForceInfo.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/data/SkinHelper.h"
#include "hero/ui/HeroScreenCells.h"
#include "hero/ui/HeroSkinLoader.h"
#include "hero/ui/HeroStats.h"
#include "hero/ui/SkinDialog.h"
#include "hero/ui/UnitStarQuality.h"
#include "item/ForceHelper.h"
#include "item/ItemData.h"
#include "item/ItemWrapInfo.h"
#include "item/UnitItem.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GTween.h"
#include "player/MoneyData.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "ui/UIControlBinding.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "unlock/SystemUnlockHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace hero {

void PreviewDialog::RewardItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  f.Control("item", item, "UnitItem");
}

platform::Task<bool> PreviewDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::HeroTable, config::HeroStarTable, config::HeroLevelTable, config::HeroGradeTable,
                                        config::CombatSkillTable>();
  co_await data::TableHelper::LoadTable<config::HeroAwakeTable>();
  // The stats panel lists the hero's skills from the skill rows, which no table before home holds.
  co_await data::TableHelper::LoadTable<config::SkillTable>();
  co_return true;
}

void PreviewDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_loader", _loader);
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_infoBtn", _infoBtn, "GButton");
  f.Control("_leftBtn", _leftBtn, "GButton");
  f.Control("_rightBtn", _rightBtn, "GButton");
  f.Wrap("_skinBtn", _skinBtn);
  f.Control("_name", _name, "GTextField");
  f.Control("_fight", _fight, "GTextField");
  f.Control("_stars", _stars, "UnitStarQuality");
  f.Control("_raceIcon", _raceIcon, "GLoader");
  f.Control("_rank", _rank, "GComponent");
  f.Controller("_seat", _seat);
  f.Control("_stats", _stats, "HeroStats");
  f.Wrap("_reward", _reward);
  f.Control("_widget", _widget, "GComponent");
  UIDialog::DescribeFields(f);
}

void PreviewDialog::InitComponent() {
  // This pass fills fields from the nested widget, so it has to come before the handlers are
  // attached: a button that is still null below simply gets no handler.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  auto tap = [](platform::GObject* control, std::function<void()> action) {
    if (control) control->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
  };
  tap(_backBtn, [this] { Close(); });
  tap(_leftBtn, [this] { OnLeftClick(); });
  tap(_rightBtn, [this] { OnRightClick(); });
  if (_skinBtn) tap(_skinBtn->Content(), [this] { OnClickSkin(); });
}

void PreviewDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || _heroID == 0) return;
  // Any one of these four nodes being dirty redraws the whole page, because ownership, reward
  // state and the skin red dot can change while it is open.
  if (agent->Get<HeroData>().IsDirty() || agent->Get<item::ItemData>().IsDirty() || agent->Get<player::MoneyData>().IsDirty() ||
      agent->Get<player::PlayerValueData>().IsDirty()) {
    Refresh();
  }
}

void PreviewDialog::OnClose() {
  UIDialog::OnClose();
  if (_loader) _loader->Clear();
}

void PreviewDialog::Assign(std::int32_t heroID, const std::vector<HeroWrapInfo>& list) {
  _heroID = heroID;
  _heroList = list;
  // The index stays -1 when the hero isn't in the list. The hero is still drawn, since Refresh
  // works from the ID, and a step to the right then lands on entry 0. With duplicates the first
  // match wins.
  _selectIndex = -1;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].ID() == heroID) {
      _selectIndex = static_cast<std::int32_t>(i);
      break;
    }
  }
  // The arrows are hidden only for an empty list; with a single entry they stay and lead back to
  // the same hero.
  if (_leftBtn) _leftBtn->SetVisible(!list.empty());
  if (_rightBtn) _rightBtn->SetVisible(!list.empty());
  Refresh();
}

void PreviewDialog::Refresh() {
  const config::HeroTable& heroes = config::HeroTable::Instance();
  const config::Hero* row = heroes.IsLoaded() ? heroes.Get(_heroID) : nullptr;
  // An unknown ID or an unloaded table leaves the page as it was last drawn.
  if (!row) return;
  _heroWrapInfo = HeroWrapInfo(_heroID);
  if (_loader) _loader->Assign(0, SkinStyle::Cute, _heroID, SkinUseScene::None);
  if (_name) _name->SetText(_heroWrapInfo.NameWithGrade());
  if (_raceIcon) {
    _raceIcon->SetUrl(
        core::CompositeFormat::Format(config::ClientParameterTable::HeroRaceIconFormat, static_cast<std::int32_t>(row->Race)));
  }
  if (_fight) _fight->SetText(player::UITextHelper::GetFight(item::ForceHelper::GetMaxForce(HeroForceInfo(_heroWrapInfo))));
  if (_stars) {
    // The stars show the highest star the hero can reach, while the quality label below uses the
    // star it starts with.
    _stars->SetStar(row->MaxStar, 0, config::ClientParameterTable::StarUpSpcBgLevel, 0, HomeHeroHelper::GetMaxAwake());
  }
  if (auto* rank = dynamic_cast<UnitQualityLabel*>(_rank)) rank->SetStar(row->InitStar, row->IsRare == 1);
  // Page 1 marks a seated hero. The page counts are checked first, so a controller with a single
  // page stays on page 0.
  if (_seat && _seat->PageCount() > 0) _seat->SetSelectedIndex(_heroWrapInfo.Seat() > 0 && _seat->PageCount() > 1 ? 1 : 0);
  if (_stats) {
    _stats->SetInfo(_heroWrapInfo, true);
    _stats->SetState(1);
  }
  core::GameAgent* agent = core::GameAgent::Default();
  if (_reward && agent) {
    const HeroOwnRewardState state = HomeHeroHelper::GetHereOwnedState(*agent, _heroID);
    const auto& award = row->HandbookAward;
    // The award is a flat list of pairs and only the first pair is shown: {5, 10, 6, 20} draws 5
    // with 10. An empty or odd-length list is not drawn.
    if (state != HeroOwnRewardState::Rewarded && !award.empty() && award.size() % 2 == 0) {
      const bool claimable = state == HeroOwnRewardState::CanReward;
      if (_reward->item) {
        _reward->item->SetInfo(award[0], award[1]);
        // Refresh runs many times on the same item, so the old handler is removed first. Otherwise
        // taps would pile up and one tap would send several requests, and a reward no longer
        // claimable would still react.
        _reward->item->OnClick().Clear();
        if (claimable) _reward->item->OnClick().Add([this](platform::EventContext&) { OnClickRewardItem(); });
      }
      if (_reward->state && _reward->state->PageCount() > 1) _reward->state->SetSelectedIndex(claimable ? 1 : 0);
    }
    if (_reward->Content()) _reward->Content()->SetVisible(state != HeroOwnRewardState::Rewarded);
  }
  if (_skinBtn) {
    if (_skinBtn->Content()) _skinBtn->Content()->SetVisible(SkinHelper::IsHeroConfiguredSkin(_heroID));
    _skinBtn->SetMode(agent && SkinHelper::CheckHeroRedpoint(*agent, _heroID, -1));
  }
}

// Only sends the request and changes nothing locally. The reward keeps its look until a data node
// turns dirty and OnUpdate redraws the page.
void PreviewDialog::OnClickRewardItem() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  pbproto::HeroHandbookAwardRequest req;
  req.heroIDList = {_heroID};
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

void PreviewDialog::Step(int delta) {
  if (!_heroList || _heroList->empty()) return;
  const auto n = static_cast<std::int32_t>(_heroList->size());
  // In C++ the remainder of a negative number is negative, hence the added n. With five heroes,
  // left from 0 gives -1, then 4; right from 4 gives 5, then 0.
  _selectIndex = ((_selectIndex + delta) % n + n) % n;
  _heroID = (*_heroList)[static_cast<std::size_t>(_selectIndex)].ID();
  Refresh();
}

void PreviewDialog::OnLeftClick() { Step(-1); }
void PreviewDialog::OnRightClick() { Step(1); }

void PreviewDialog::OnClickSkin() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!unlock::SystemUnlockHelper::CheckUnlock(agent, config::SystemUnlockID::Skin, true)) return;
  // The ID is copied so that the callback opens the hero shown at the tap and doesn't depend on
  // this dialog or on later paging.
  const std::int32_t id = _heroID;
  OpenDialogAs<SkinDialog>("SkinDialog", [id](SkinDialog& d) { d.Assign(id); });
}

// ---- NewHeroDialog ----

platform::Task<bool> NewHeroDialog::WaitReady() {
  // Only the hero table is loaded here. Refresh also reads the item table and draws nothing if
  // that one isn't loaded yet.
  co_await data::TableHelper::LoadTable<config::HeroTable>();
  co_return true;
}

void NewHeroDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_name", _name, "GTextField");
  f.Control("_career", _career, "GTextField");
  f.Control("_raceName", _raceName, "GTextField");
  f.Control("_stars", _stars, "UnitStarQuality");
  f.Control("_raceIcon", _raceIcon, "GLoader");
  f.Control("_rank", _rank, "GComponent");
  f.Control("_raceComp", _raceComp, "GComponent");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_modelLoader", _modelLoader, "GLoader3D");
  f.Control("_rankvfx", _rankvfx, "GLoader3D");
  f.Control("_drawvfx", _drawvfx, "GLoader3D");
  f.Control("_widget", _widget, "GComponent");
  UIDialog::DescribeFields(f);
}

void NewHeroDialog::InitComponent() {
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  // The controller belongs to the race component, so it can be fetched only after the binding
  // above has had its chance to set that component.
  if (_raceComp) _racetype = _raceComp->GetController("racetype");
  if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { DoClose(); });
}

// Takes the ID of the hero's item, not of the hero. The callback replaces any earlier one and is
// kept until DoClose.
void NewHeroDialog::Assign(std::int32_t heroItemID, std::function<void()> onFinish) {
  _heroItemID = heroItemID;
  OnFinish = std::move(onFinish);
  Refresh();
}

void NewHeroDialog::Refresh() {
  const config::ItemTable& items = config::ItemTable::Instance();
  const config::Item* item = items.IsLoaded() ? items.Get(_heroItemID) : nullptr;
  // The item leads to the hero: Value1 is the hero ID and Value2 the star to show, so an item with
  // 205 and 3 announces hero 205 at star 3. Items of another type draw nothing.
  if (!item || static_cast<std::int32_t>(item->Type) != 101) return;
  const config::HeroTable& heroes = config::HeroTable::Instance();
  const config::Hero* row = heroes.IsLoaded() ? heroes.Get(item->Value1) : nullptr;
  if (!row) return;
  if (_modelLoader) ui::UIHelper::LoadSpineModel(_modelLoader, row->ShowModel, 0).Forget();
  if (_name) _name->SetText(HeroWrapInfo(row->ID).NameWithGrade());
  if (_stars) _stars->SetStar(item->Value2, 0, -1, 0, 0);
  const auto race = static_cast<std::int32_t>(row->Race);
  if (_raceIcon) _raceIcon->SetUrl(core::CompositeFormat::Format(config::ClientParameterTable::HeroRaceIconFormat, race));
  if (_career) _career->SetText(player::UITextHelper::GetCareerName(static_cast<std::int32_t>(row->Career)));
  // Races count from 1 and controller pages from 0, so race 4 selects page 3. A race without a
  // page leaves the selection alone, while the icon above uses the race number unshifted.
  if (_racetype && race - 1 >= 0 && race - 1 < _racetype->PageCount()) _racetype->SetSelectedIndex(race - 1);
  if (auto* rank = dynamic_cast<UnitQualityLabel*>(_rank)) rank->SetStar(item->Value2, row->IsRare == 1);
  if (_raceName) _raceName->SetText(player::UITextHelper::GetRaceName(race));
  if (row->IsRare == 1) {
    // Counts the draws of a rare hero, so a repeated Refresh on the same item raises it again.
    ++rankVfxPlays;
    ui::PlayVFXOneShot(_rankvfx, 2.0f);
    if (_drawvfx) _drawvfx->SetVisible(true);
  }
}

void NewHeroDialog::DoClose() {
  // The callback is moved out and the member cleared before the call, so a second DoClose, even
  // one from inside the callback, can't run it twice. It runs before Close, while this dialog is
  // still open.
  std::function<void()> finish = std::move(OnFinish);
  OnFinish = nullptr;
  if (finish) finish();
  Close();
}

}  // namespace hero
