/*
 * Draws one adventure event, one marked enemy and one buff explanation from the shared adventure
 * data, and sends the enemy row's taps to the server through BambooSwordHelper. The event cell
 * copies the current event into `_wrapInfo` when it is refreshed, when a hit starts and when a
 * cooldown ends, and its drawing steps read that copy. Both cells need Assign before their texts
 * and pictures can be looked up for the right season, and then repeated Update calls to move their
 * countdowns. Work of the event cell that ends later, such as a model load or the HP animation,
 * holds a shared flag that the destructor turns false.
 */
#include "activity/adventure/team/BambooSwordEventCells.h"

#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/adventure/team/BambooSwordHelper.h"
#include "activity/adventure/team/BambooSwordViewParts.h"
#include "config/ActivitySeason.h"
#include "config/ActivityTeamAdvBuffTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "data/params/ActivityAdventure.h"
#include "net/ServerTimeHelper.h"
#include "platform/engine/Time.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "view/model/ModelRes.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/TextVar.h"
#include "widget/TimeFields.h"

namespace activity {

namespace detail_BambooSwordEventCells {

using namespace bamboo_sword_parts;

// Does nothing until the loader has an animation, so a call before the skeleton is loaded is lost
// rather than queued. Track 0 is always used, so a new animation replaces the one playing.
void Play(platform::GLoader3D* loader, const std::string& name, bool loop) {
  if (loader && loader->Animation()) loader->Animation()->state().SetAnimation(0, name, loop);
}

// The picture, or the model when the picture is empty.
void ShowIcon(platform::GLoader* icon, platform::GLoader3D* model, platform::Controller* iconType, const std::string& picture,
              const std::string& spine, bool reshow, std::shared_ptr<bool> alive = nullptr) {
  if (picture.empty()) {
    // The page is chosen before the model is asked for, because the reshow steps act only while
    // `iconType` is on page 1.
    platform::uitk::SelectPage(iconType, 1);
    BambooSwordLoadModel(model, spine, iconType, reshow, std::move(alive));
  } else {
    platform::uitk::SelectPage(iconType, 0);
    if (icon) icon->SetUrl(picture);
  }
}

// The flag is taken by value so that it outlives the cell during the two waits. It is tested first
// because `iconType` and `loader` are raw pointers that may be gone with the cell. The page is
// tested again since the cell may have switched to a picture meanwhile.
platform::Task<> ReshowLater(platform::GLoader3D* loader, platform::Controller* iconType, std::shared_ptr<bool> alive) {
  co_await platform::Delay(0);
  co_await platform::Delay(0);
  if (!*alive || !iconType || iconType->SelectedIndex() != 1) co_return;
  loader->SetVisible(false);
  loader->SetVisible(true);
}

}  // namespace detail_BambooSwordEventCells

using namespace bamboo_sword_parts;
using detail_BambooSwordEventCells::Play;
using detail_BambooSwordEventCells::ReshowLater;
using detail_BambooSwordEventCells::ShowIcon;

void BambooSwordLoadModel(platform::GLoader3D* loader, const std::string& model, platform::Controller* iconType, bool reshow,
                          std::shared_ptr<bool> alive) {
  if (!loader) return;
  const view::ModelResPtr res = view::ModelResHelper::ParseRes(model);
  if (!res || res->res.empty()) {
    loader->SetVisible(false);
    return;
  }
  // The loader records the resource it loads (not an address): the same one is not loaded again.
  if (res->res != loader->Resource()) {
    if (reshow) loader->SetVisible(false);
    std::function<void()> loaded;
    if (reshow) {
      // A null `alive` counts as alive here, so a caller that asks for a reshow without a flag
      // must keep the loader and controller in existence until the load ends.
      loaded = [loader, iconType, alive] {
        if (alive && !*alive) return;
        if (iconType && iconType->SelectedIndex() == 1) {
          loader->SetVisible(false);
          loader->SetVisible(true);
        }
      };
    }
    ui::UIHelper::LoadSpineModel(loader, res->res, res->scale, std::move(loaded), {"idle"}).Forget();
    return;
  }
  // Already loaded: shown again two frames later, while the cell that asked is still there.
  if (reshow && alive && loader->State() == platform::GLoader3D::LoadState::Loaded) {
    ReshowLater(loader, iconType, std::move(alive)).Forget();
  }
}

// ---- BambooSwordEventItem ----

void BambooSwordEventItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<BambooSwordEventItem>(); });
}

// Waiting coroutines and callbacks hold their own copies of the flag and read false from now on,
// so they stop before touching this cell.
BambooSwordEventItem::~BambooSwordEventItem() {
  *_alive = false;
  _playCall = nullptr;
}

void BambooSwordEventItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("loaderIcon", loaderIcon, "GLoader");
  f.Control("gLoader3DPlayer", gLoader3DPlayer, "GLoader3D");
  f.Control("txtBoxName", txtBoxName, "GTextField");
  f.Control("txtBoxDesc", txtBoxDesc, "GTextField");
  f.Control("btnOpt", btnOpt, "GButton");
  f.Control("hpBar", hpBar, "GProgressBar");
  f.Control("txtHp", txtHp, "GTextField");
  f.Wrap("txtTime", txtTime);
  f.Control("force", force, "GTextField");
  f.Wrap("btnMark", btnMark);
  f.Control("btnSkip", btnSkip, "GButton");
  f.Control("myForce", myForce, "GTextField");
  f.Control("markLoader", markLoader, "GLoader3D");
  f.Controller("state", state);
  f.Controller("mark", mark);
  f.Controller("cd", cd);
  f.Controller("iconType", iconType);
}

void BambooSwordEventItem::ConstructFromResource() {
  // Binding comes first: the fields used below are null until it has run.
  ui::UIControlBinding::BindFields(this, this);
  if (txtTime) HourFormat(*txtTime, config::ClientParameterTable::BambooSwordTeamTimeFormat);
  Play(markLoader, "idie", true);
}

// Reads the live event, not the copy in `_wrapInfo`.
bool BambooSwordEventItem::IsMark() const {
  BambooSwordData* d = Data();
  return d && d->Event().Marked;
}

void BambooSwordEventItem::Refresh(bool) {
  BambooSwordData* d = Data();
  if (!d) return;
  _wrapInfo = d->Event();
  const std::int32_t season = _actParam.seasonID;
  SetText(txtBoxName, _wrapInfo.GetName(season).value_or(std::string()));
  SetText(txtBoxDesc, _wrapInfo.GetDesc(season).value_or(std::string()));
  ShowIcon(loaderIcon, gLoader3DPlayer, iconType, _wrapInfo.GetIcon(season).value_or(std::string()),
           _wrapInfo.GetSpineRes(season).value_or(std::string()), true, _alive);
  using T = pbproto::TeamAdvEventType;
  // Awards and gifts use page 0 and boxes page 2, while fights choose between 1 and 2 in
  // FightView. Any other type keeps the page shown before.
  switch (_wrapInfo.EventType) {
    case T::TeamAdvEventAward:
    case T::TeamAdvEventGift:
      platform::uitk::SelectPage(state, 0);
      break;
    case T::TeamAdvEventBox:
      platform::uitk::SelectPage(state, 2);
      break;
    case T::TeamAdvEventMonster:
    case T::TeamAdvEventPlayer:
      FightView();
      break;
    default:
      break;
  }
}

void BambooSwordEventItem::FightView() {
  const bool monster = _wrapInfo.EventType == pbproto::TeamAdvEventType::TeamAdvEventMonster;
  const int page = IsMark() ? 1 : 0;
  // Has to be worked out before the page is selected below. Going from page 0 to 1 gives true and
  // starts the effect once; a redraw of an event already marked finds page 1 and does not repeat
  // it.
  const bool turnedOn = mark && mark->SelectedIndex() != 1 && page == 1;
  platform::uitk::SelectPage(mark, page);
  if (monster && turnedOn) {
    ++markEffects;
    Play(markLoader, "attack", false);
  }
  platform::uitk::SelectPage(state, _wrapInfo.Complete ? 2 : 1);
  // AnimateHp owns the bar while it runs, and a redraw in that time would make it jump. The HP
  // text below is still updated at once.
  if (hpBar && !_animating) {
    hpBar->SetMax(static_cast<double>(_wrapInfo.MaxHp()));
    hpBar->SetValue(static_cast<double>(_wrapInfo.Hp()));
  }
  widget::SetTextVar(txtHp, "hp", player::UITextHelper::GetFight(_wrapInfo.Hp()));
  SetText(force, player::UITextHelper::GetFight(_wrapInfo.Power()));
  // ShowIcon leaves the picture loader untouched when the picture is empty; for a monster the
  // address is set here in either case.
  if (monster && loaderIcon) loaderIcon->SetUrl(_wrapInfo.GetIcon(_actParam.seasonID).value_or(std::string()));
  BambooSwordData* d = Data();
  SetText(myForce, player::UITextHelper::GetFight(d ? d->PlayerFight().Power : 0));
  UpdateAttckTime();
}

// The end second itself still counts as cooling: with an end of 1000, the cell cools at 1000 and
// is ready at 1001. An end of 0 means no cooldown.
void BambooSwordEventItem::UpdateAttckTime() {
  const std::int64_t end = _wrapInfo.NextAttackTime();
  const bool cooling = end >= net::ServerTimeHelper::unixTime();
  if (txtTime) {
    txtTime->SetVisible(cooling);
    if (cooling)
      txtTime->SetEndTime(end, [this, alive = _alive] {
        if (*alive) Refresh();
      });
  }
  platform::uitk::SelectPage(cd, cooling ? 1 : 0);
}

void BambooSwordEventItem::Update() {
  BambooSwordData* d = Data();
  // The strict comparison is the exact opposite of the test in UpdateAttckTime, so that call moves
  // `cd` to page 0 and this branch does not run again on the next step.
  if (cd && cd->SelectedIndex() == 1 && d && d->Event().NextAttackTime() < net::ServerTimeHelper::unixTime()) {
    _wrapInfo = d->Event();
    UpdateAttckTime();
  }
  if (txtTime) txtTime->Update();
}

void BambooSwordEventItem::PlayHit(std::function<void()> played) {
  // A hit that arrives during the animation is dropped together with its `played` callback.
  if (_animating) return;
  BambooSwordData* d = Data();
  if (!d) return;
  _playCall = std::move(played);
  _wrapInfo = d->Event();
  // Starts from the value on the bar, not from the event's earlier HP, so the movement begins
  // where the player sees it.
  const double from = hpBar ? hpBar->Value() : 0;
  AnimateHp(from, static_cast<double>(_wrapInfo.Hp())).Forget();
}

platform::Task<> BambooSwordEventItem::AnimateHp(double from, double to) {
  _animating = true;
  std::shared_ptr<bool> alive = _alive;
  const double start = platform::Time::RealtimeSinceStartupAsDouble();
  constexpr double kDuration = 0.3;
  for (;;) {
    co_await platform::Delay(0);
    if (!*alive) co_return;
    // Progress follows real time and is capped at 1. From 100 to 40, the bar stands at 70 after
    // 0.15 seconds and ends at 40 after 0.3 or later.
    const double t = std::min((platform::Time::RealtimeSinceStartupAsDouble() - start) / kDuration, 1.0);
    if (hpBar) hpBar->SetValue(from + (to - from) * t);
    if (t >= 1) break;
  }
  // Cleared before the callback runs, so that the callback may redraw the bar or start another
  // hit.
  _animating = false;
  // Moved to a local first, because the callback may store a new `_playCall` through PlayHit or
  // destroy this cell. For the latter reason the flag is tested once more before the redraw.
  std::function<void()> call = std::move(_playCall);
  _playCall = nullptr;
  if (call) call();
  if (*alive) Refresh();
}

// ---- BamBooSwordEnemyItem ----

void BamBooSwordEnemyItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<BamBooSwordEnemyItem>(); });
}

void BamBooSwordEnemyItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("txtName", txtName, "GTextField");
  f.Control("ownerName", ownerName, "GTextField");
  f.Control("btnHelp", btnHelp, "GButton");
  f.Control("btnGet", btnGet, "GButton");
  f.Control("scoreCount", scoreCount, "GTextField");
  f.Control("scoreItemIcon", scoreItemIcon, "GLoader");
  f.Control("hpBar", hpBar, "GComponent");
  f.Control("loaderIcon", loaderIcon, "GLoader");
  f.Control("gLoader3DPlayer", gLoader3DPlayer, "GLoader3D");
  f.Control("helpName", helpName, "GTextField");
  f.Wrap("txtCd", txtCd);
  f.Controller("state", state);
  f.Controller("cd", cd);
  f.Controller("iconType", iconType);
}

void BamBooSwordEnemyItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (btnHelp)
    btnHelp->OnClick().Add([this](platform::EventContext&) {
      if (!_wrap.MarkPid.empty()) BambooSwordHelper::SendHelp(_wrap, _seasonID);
    });
  if (btnGet)
    btnGet->OnClick().Add([this](platform::EventContext&) {
      // The same condition as page 1 in Refresh: the player's own mark, with a killer recorded.
      if (!_wrap.MarkPid.empty() && _wrap.Self() && !_wrap.KillerPid.empty())
        BambooSwordHelper::SendGetEevetReward(true, _seasonID);
    });
}

void BamBooSwordEnemyItem::Assign(const pbproto::TeamAdvMarkInfo& markInfo, std::int32_t seasonID) {
  _wrap = BambooSwordMarkWrapInfo(markInfo);
  _seasonID = seasonID;
  Refresh();
}

void BamBooSwordEnemyItem::Refresh() {
  // Set before the early return, so that a row without a mark also waits a second between redraws
  // instead of trying on every Update.
  _preTime = platform::Time::RealtimeSinceStartup();
  if (_wrap.MarkPid.empty()) return;
  const bool own = _wrap.Self();
  // Page 0 is another player's mark, page 1 the player's own with a killer recorded, and page 2
  // the player's own without one.
  platform::uitk::SelectPage(state, !own ? 0 : (!_wrap.KillerPid.empty() ? 1 : 2));
  SetText(txtName, _wrap.GetName(_seasonID).value_or(std::string()));
  SetText(ownerName, _wrap.MarkPlayerName);
  ShowIcon(loaderIcon, gLoader3DPlayer, iconType, _wrap.GetIcon(_seasonID).value_or(std::string()),
           _wrap.GetSpineRes(_seasonID).value_or(std::string()), false);
  // A finished own mark shows only who killed it; score, HP and cooldown keep their last values.
  if (own && !_wrap.KillerPid.empty()) {
    SetText(helpName, _wrap.KillerName);
    return;
  }
  SetText(scoreCount, std::to_string(_wrap.Score) + "/" + std::to_string(_wrap.ScoreMax));
  if (scoreItemIcon) scoreItemIcon->SetUrl(BambooSwordHelper::GetScoreIconUrl());
  if (hpBar) {
    if (auto* bar = dynamic_cast<platform::GProgressBar*>(hpBar->GetChild("bar"))) {
      bar->SetMax(static_cast<double>(_wrap.MaxHp()));
      bar->SetValue(static_cast<double>(_wrap.Hp()));
    }
    SetText(dynamic_cast<platform::GTextField*>(hpBar->GetChild("barNum")),
            player::UITextHelper::GetFight(_wrap.Hp()) + "/" + player::UITextHelper::GetFight(_wrap.MaxHp()));
  }
  // A mark holding neither a monster nor a player gives 0, which selects the page without a
  // cooldown.
  const std::int64_t end = _wrap.Monster ? _wrap.Monster->NextAttackTime : (_wrap.Player ? _wrap.Player->NextAttackTime : 0);
  platform::uitk::SelectPage(cd, net::ServerTimeHelper::unixTime() < end ? 1 : 0);
  if (txtCd) {
    HourFormat(*txtCd, "");
    txtCd->SetEndTime(end, nullptr);
  }
}

void BamBooSwordEnemyItem::Update() {
  if (txtCd) txtCd->Update();
  // The countdown has no end callback here, so this redraw is what takes `cd` off page 1 when the
  // time is over.
  if (platform::Time::RealtimeSinceStartup() - _preTime > 1) Refresh();
}

// ---- BambooSwordBuffTipsDialog ----

void BambooSwordBuffTipsDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_txtName", _txtName, "GTextField");
  f.Control("_txtDesc", _txtDesc, "GTextField");
  BambooSwordDialogBase::DescribeFields(f);
}

void BambooSwordBuffTipsDialog::InitComponent() { _dialogType = BambooSwordDialogType::ExploreOrRest; }

// An unknown buff leaves both texts as they were, but the popup is still placed beside the target.
// A known buff that the player does not carry is described with the value 0.
void BambooSwordBuffTipsDialog::Assign(std::int32_t buffId, platform::GObject* target, float distanceX, float distanceY) {
  const config::ActivityTeamAdvBuff* row = BuffRow(SeasonID(), buffId);
  if (row) {
    SetText(_txtName, row->Name);
    std::int64_t value = 0;
    if (BambooSwordData* d = Data()) {
      for (const pbproto::TeamAdvPlayerBuff& b : d->PlayerFight().Buffs) {
        if (b.ID == buffId) {
          value = b.Value;
          break;
        }
      }
    }
    // A text whose placeholders do not fit its argument shows them as written.
    SetText(_txtDesc, core::CompositeFormat::Format(row->Desc, player::UITextHelper::GetFight(value)));
  }
  BambooSwordHelper::FollowTarget(_widget, target, distanceX, distanceY, 50);
}

}  // namespace activity

namespace activity {
void BambooSwordAiXinItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<BambooSwordAiXinItem>(); });
}
}  // namespace activity
