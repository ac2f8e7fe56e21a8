/*
 * Drives the node path page of a season activity: a list of path rows, an avatar that travels
 * between nodes, the lines joining them, and two boss panels. OnUpdate polls the dirty flags of
 * the shared SaveAQiuData; a Node change rebuilds the rows through Refresh, and the avatar and
 * lines are placed one update later. A tap on a node goes through OnTapNode and MoveABo to a
 * server call and leaves the node in OpenStep, where OpenEvent picks it up at the next Node change
 * and opens its screen. ShowNode and Dist are read by the same row index, so RefreshNode has to
 * fill them before rows are looked up, drawn or measured.
 */
#include "activity/adventure/nodepath/SaveAQiuDialog.h"

#include <algorithm>
#include <cmath>

#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/adventure/nodepath/PrepareForTheWar.h"
#include "activity/adventure/nodepath/SaveAQiuData.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "commerce/TimeGiftData.h"
#include "config/ActivityAQiuBossTable.h"
#include "config/ActivityAQiuMonsterTable.h"
#include "config/ActivityAQiuNodeTable.h"
#include "config/ActivityAQiuPrepareForTheWarTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySystemUnlock.h"
#include "config/SystemTipID.h"
#include "config/SystemUnlockID.h"
#include "config/activity_params/Adventure.h"
#include "config/rules/Activity.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "core/StringHelper.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "data/params/IOSCloseFuncEnable.h"
#include "item/ItemData.h"
#include "net/ServerTimeHelper.h"
#include "net/TimeHelper.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GLineShape.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/RichText.h"
#include "platform/uitk/Transition.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "sdk/SDKHelper.h"
#include "social/chat/ChatSettingDialog.h"
#include "social/chat/ChatShowWarp.h"
#include "social/profile/PlayerInfoDialog.h"
#include "social/profile/UnitHead.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/TimeFields.h"

namespace activity {

namespace detail_SaveAQiuDialog {

void AQiuPlay(platform::Transition* t) {
  if (t) t->Play();
}

// Opens a screen named by table text through the dialog registry only; an unknown name is
// logged there and opens nothing.
void AQiuOpenByName(const std::string& name, const ActParam& page) {
  ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig(name), std::any(page)).Forget();
}

// A null season gives a null table, so callers need one check for both cases.
const config::ActivityParameterTable* AQiuParams(const config::ActivitySeason* season) {
  return season ? season->ActivityParameterTable() : nullptr;
}

// The first descendant named exactly `name`: the binding matches names without case, and the
// page has both "BossInfo" (the popup) and "bossInfo" (the panel).
platform::GObject* AQiuChildExact(platform::GComponent* root, std::string_view name) {
  if (!root) return nullptr;
  std::vector<platform::GComponent*> queue{root};
  // Breadth-first search, so the shallowest match wins; root itself is not compared. The queue
  // grows inside the loop, hence the walk by index: push_back could invalidate an iterator.
  for (std::size_t q = 0; q < queue.size(); ++q) {
    for (int i = 0; i < queue[q]->NumChildren(); ++i) {
      platform::GObject* child = queue[q]->GetChildAt(i);
      if (child->Name() == name) return child;
      if (auto* com = child->AsCom()) queue.push_back(com);
    }
  }
  return nullptr;
}

bool AQiuContains(const std::vector<std::int32_t>& list, std::int32_t v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

}  // namespace detail_SaveAQiuDialog

namespace aqiu_page_detail = detail_SaveAQiuDialog;

const config::ActivitySeason* SaveAQiuDialog::SeasonRow() {
  // Read afresh each time: a season table loaded again leaves no stale row behind.
  return ActivityTemplateHelper::GetSeasonConfig(SeasonID());
}

// The second callback hides a line, which is why DrawLine has to make a line visible again after
// taking it from the pool.
SaveAQiuDialog::SaveAQiuDialog()
    : linePool(
          "SaveAQiuLine", [] { return std::make_shared<platform::GLineShape>(); },
          [](std::shared_ptr<platform::GLineShape>& line) {
            if (line) line->SetVisible(false);
          }) {}

// _BossInfo and _bossInfo are not bound here, because names that differ only in case would
// collide; InitComponent finds both by exact name.
void SaveAQiuDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_list", _list, "GList");
  f.Control("_line", _line, "GComponent");
  f.Control("_rule", _rule, "GButton");
  f.Wrap("_player", _player);
  f.Control("_LightningFast", _LightningFast, "GButton");
  f.Control("_btnList", _btnList, "GComponent");
  f.Controller("_distance", _distance);
  f.Controller("_GiftPack", _GiftPack);
  f.Wrap("_giftTime", _giftTime);
  f.Control("_gift", _gift, "GComponent");
  f.Transition("_cloud", _cloud);
  f.Wrap("_time", _time);
  f.Control("_timeTitle", _timeTitle, "GTextField");
  f.Controller("_state", _state);
  f.Control("_story", _story, "GLoader3D");
  f.Wrap("_chatItem", _chatItem);
  TemplateDialog::DescribeFields(f);
}

void SaveAQiuDialog::OnCreate(const Args& args) {
  TemplateDialog::OnCreate(args);
  _actParam = actParam;
  // The helper holds one static copy, so the page created or reopened last decides its value.
  // ReOpen repeats both assignments for the same reason.
  SaveAQiuHelper::actParam = actParam;
}

void SaveAQiuDialog::InitComponent() {
  TemplateDialog::InitComponent();
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* row) { RenderItem(index, row); });
  if (_rule) {
    _rule->OnClick().Add([this](platform::EventContext&) {
      // The table is fetched when the button is clicked, not when the handler is added, so a
      // season table loaded again in between is picked up.
      const config::ActivityParameterTable* p = aqiu_page_detail::AQiuParams(SeasonRow());
      if (p) ui::UIHelper::ShowHelp(p->Adventures().MainRule);
    });
  }
  if (_LightningFast) _LightningFast->OnClick().Add([this](platform::EventContext&) { LightningFast(); });
  if (_time) _time->SetBaseFormat("");
  if (_gift) _gift->OnClick().Add([this](platform::EventContext&) { OnClickGift(); });
  if (_giftTime) _giftTime->SetFormat(config::ClientParameterTable::FormatTimeHourMinuteSecond, "");
  core::GameAgent* agent = core::GameAgent::Default();
  // Null without an agent; the methods that read _data test it first.
  _data = agent ? &agent->Get<SaveAQiuData>() : nullptr;
  if (platform::GObject* popup = aqiu_page_detail::AQiuChildExact(_widget, "BossInfo")) {
    _BossInfo = ui::UIObjectWrap<platform::GComponent>::Create<SaveAquyBossInfo>(popup);
  }
  if (platform::GObject* panel = aqiu_page_detail::AQiuChildExact(_widget, "bossInfo")) {
    _bossInfo = ui::UIObjectWrap<platform::GComponent>::Create<SaveAQiuBossInfoItem>(panel);
  }
  if (_btnList) {
    for (int i = 0; i < _btnList->NumChildren(); ++i) {
      platform::GObject* child = _btnList->GetChildAt(i);
      if (!dynamic_cast<platform::GButton*>(child)) {
        // A child that is not a button still takes a null entry, so an index in _rightBtns equals
        // the child position. OnClickSide and RefreshSideRedDot both depend on those positions.
        _rightBtns.push_back(nullptr);
        continue;
      }
      auto button = ui::UIObjectWrap<platform::GButton>::Create<widget::ButtonWithRedDot>(child);
      child->OnClick().Add([this, i](platform::EventContext&) { OnClickSide(i); });
      _rightBtns.push_back(std::move(button));
    }
  }
}

// Runs on first show, again from ReOpen, and from OnUpdate when play time ends, so each step here
// has to tolerate being repeated. _shown opens the gate in OnUpdate.
void SaveAQiuDialog::OnShow() {
  TemplateDialog::OnShow();
  _shown = true;
  SeasonRow();
  inPlayTime = SaveAQiuHelper::inPlayTime();
  if (_state) _state->SetSelectedIndex(inPlayTime ? 0 : 1);
  bool story = false;
  if (inPlayTime) {
    SaveAQiuHelper::CallSerShowNode(SeasonID());
    story = PlayStory();
  }
  // PlayStory has already put the controller on the story page; SetState would switch it away at
  // once. When a story plays, OnUpdate calls SetState after it ends.
  if (!story) SetState();
  UpdateTimeGift();
  RefreshTimeTxt();
  RefreshSideRedDot();
  RefreshChat();
}

void SaveAQiuDialog::RefreshChat() {
  if (!_chatItem || !_chatItem->Content()) return;
  const bool shown = social::ChatSettingDialog::ChatBtnType == social::ChatSettingDialog::Hide &&
                     unlock::SystemUnlockHelper::CheckUnlock(core::GameAgentBase::Default(), config::SystemUnlockID::Chat, false);
  // The visibility set here also decides whether OnUpdate keeps updating the chat item.
  _chatItem->Content()->SetVisible(shown);
  if (shown) _chatItem->Show(pbproto::ChatChannelType::ChatChannelLobby);
}

// Shows the gift entry while some gift is still running and counts down to the earliest end. A
// time below 1 means no gift, which selects page 0 and starts no countdown.
void SaveAQiuDialog::UpdateTimeGift() {
  core::GameAgent* agent = core::GameAgent::Default();
  const std::int64_t t = agent ? commerce::TimeGiftHelper::GetGiftMinTime(*agent, pbproto::PopGiftType::PopGiftSaveAQiu) : 0;
  if (_GiftPack && _GiftPack->PageCount() > 1) _GiftPack->SetSelectedIndex(t > 0 ? 1 : 0);
  if (t < 1 || !_giftTime) return;
  // The countdown may fire after the page is gone, so it holds a weak reference. On expiry it runs
  // this method again, which either moves on to the next gift's end time or hides the entry.
  std::weak_ptr<UIDialog> self = weak_from_this();
  _giftTime->SetEndTime(t, [self] {
    if (auto page = std::dynamic_pointer_cast<SaveAQiuDialog>(self.lock())) page->UpdateTimeGift();
  });
}

void SaveAQiuDialog::OnClickGift() {
  // On iOS with this switch set, a tap on the gift does nothing.
  if (sdk::DeviceInfoHelper::Device() == sdk::DeviceInfo::IOS && config::ClientParameterTable::IOSCloseFuncEnable) return;
  commerce::TimeGiftHelper::OpenPopGiftDialog(pbproto::PopGiftType::PopGiftSaveAQiu).Forget();
}

// Chooses the countdown target from the unlock row's ShowTimeParam. Each countdown started here
// closes the page when it runs out, through a weak reference in case the page has already gone.
void SaveAQiuDialog::RefreshTimeTxt() {
  if (!_time) return;
  const config::ActivitySystemUnlock* row = GetSystemUnlockConfig();
  // A missing row counts as 1, which lands in the default branch. A value of 0 leaves the timer
  // alone, so no countdown closes the page.
  const std::int32_t param = row ? row->ShowTimeParam : 1;
  std::weak_ptr<UIDialog> self = weak_from_this();
  auto closeAtEnd = [self] {
    if (auto d = self.lock()) d->Close();
  };
  const std::int32_t season = SeasonID();
  switch (param) {
    case 0:
      return;
    case 2:
      _time->SetEndTime(ActivityTemplateHelper::GetOverTime(season), closeAtEnd);
      return;
    case 3:
      _time->SetStartEndTime(ActivityTemplateHelper::GetEndTime(season), ActivityTemplateHelper::GetOverTime(), closeAtEnd);
      return;
    default: {
      const bool running =
          net::ServerTimeHelper::unixTime() < ActivityTemplateHelper::GetEndTime(ActivityTemplateData::ActivitySeasonId);
      if (_timeTitle) {
        _timeTitle->SetText(player::UITextHelper::GetStr(running ? config::SystemTipID::ActivityOverTime
                                                                 : config::SystemTipID::ActivityShowTime));
      }
      _time->SetEndTime(ActivityTemplateHelper::GetCurrentTime(season), closeAtEnd);
      return;
    }
  }
}

// The page already exists, so only the parameters are replaced, and then the whole show sequence
// runs again with them.
void SaveAQiuDialog::ReOpen(const Args& args) {
  TemplateDialog::ReOpen(args);
  _actParam = actParam;
  SaveAQiuHelper::actParam = actParam;
  OnShow();
}

void SaveAQiuDialog::OnClickMask() { Close(); }

void SaveAQiuDialog::OnClose() {
  // The tween's callbacks hold raw pointers to this page and the avatar, so it is ended before the
  // base class closes the page. isMoving is cleared by hand because the arrival callback that
  // normally clears it will not run.
  if (gTweener) gTweener->Kill(false);
  gTweener.reset();
  isMoving = false;
  TemplateDialog::OnClose();
}

// Before the season's end time the page follows inPlayTime: 0 in play, 1 outside it. From the end
// time on it is 2, but a controller with fewer than three pages keeps the page it has.
void SaveAQiuDialog::SetState() {
  if (!_state) return;
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  if (now < ActivityTemplateHelper::GetEndTime(SeasonID())) {
    _state->SetSelectedIndex(inPlayTime ? 0 : 1);
  } else if (_state->PageCount() > 2) {
    _state->SetSelectedIndex(2);
  }
}

// Starts the intro story and returns true if the table asks for one and this user has not had it
// for this season. The caller must then leave the state controller alone.
bool SaveAQiuDialog::PlayStory() {
  const config::ActivityParameterTable* p = aqiu_page_detail::AQiuParams(SeasonRow());
  // The key is the bare season id: the value is per user already.
  const std::string key = std::to_string(SeasonID());
  if (!p || !p->Adventures().SaveAQiuNeedStory || player::UserLocalStorageHelper::GetInt(key, 0) == 1) return false;
  if (_state && _state->PageCount() > 3) _state->SetSelectedIndex(3);
  // A deadline on the unscaled clock, so a changed time scale does not stretch the story. With the
  // clock at 100.0 and a story time of 5, OnUpdate ends it at the first update at or after 105.0.
  _storyUntil = platform::Time::UnscaledTimeAsDouble() + p->Adventures().SaveAQiuStoryTime;
  // Input stays off until OnUpdate reaches the deadline and turns it back on; both belong
  // together.
  if (_widget) _widget->SetTouchable(false);
  if (_story) ui::UIHelper::PlayAction(_story, {});
  // Marked as seen when the story starts, not when it ends, so closing the page halfway does not
  // bring it back next time.
  player::UserLocalStorageHelper::SetInt(key, 1, core::DataValidityType::Permanent);
  return true;
}

// The index is the child position inside _btnList, so reordering the children there changes which
// screen opens. Positions without a case do nothing.
void SaveAQiuDialog::OnClickSide(std::int32_t index) {
  switch (index) {
    case 0:
      aqiu_page_detail::AQiuOpenByName("BeatBossRewardDialog", actParam);
      break;
    case 2:
      aqiu_page_detail::AQiuOpenByName("SaveAQiuHarvestAtStrongholdDialog", actParam);
      break;
    case 3:
      aqiu_page_detail::AQiuOpenByName("PrepareForTheWarDialog", actParam);
      break;
    default:
      break;
  }
}

void SaveAQiuDialog::RefreshSideRedDot() {
  // The red dot belongs to the button at child position 2, whose entry may be absent or null.
  if (_rightBtns.size() <= 2 || !_rightBtns[2]) return;
  _rightBtns[2]->SetMode(SaveAQiuHelper::CheckBoxRedDot(SeasonID()) || SaveAQiuHelper::CheckMonsterAwardRedDot());
}

// Order matters here: the story deadline, then drawing left over from the previous update, then
// new data changes, and the play time switch last.
void SaveAQiuDialog::OnUpdate() {
  TemplateDialog::OnUpdate();
  if (!_shown) return;
  if (_storyUntil > 0 && platform::Time::UnscaledTimeAsDouble() >= _storyUntil) {
    _storyUntil = 0;
    if (_widget) _widget->SetTouchable(true);
    SetState();
  }
  if (_BossInfo) _BossInfo->Tick();
  if (_chatItem && _chatItem->Content() && _chatItem->Content()->Visible()) _chatItem->Update();
  // Tested before the dirty flags below, so a Refresh made in this update is drawn in the next
  // one. The list thus gets an update between receiving its new rows and having their positions
  // read.
  if (_renderNextFrame) {
    _renderNextFrame = false;
    RendererPlayer();
    RendererLine();
  }
  if (_data) {
    if (_data->IsDirty(SaveAQiuDataFlag::Node)) {
      // This is the moment a node chosen earlier opens its screen: the Node change after
      // CallSerInNode releases what OpenStep holds.
      OpenEvent();
      Refresh();
    }
    if (_data->IsDirty(SaveAQiuDataFlag::Boss)) RefreshBoss();
    core::GameAgent* agent = core::GameAgent::Default();
    const bool itemsChanged = agent && agent->Get<item::ItemData>().IsDirty();
    if (_data->IsDirty(SaveAQiuDataFlag::Box) || _data->IsDirty(SaveAQiuDataFlag::MonsterStepList) || itemsChanged)
      RefreshSideRedDot();
    if (agent && agent->Get<commerce::TimeGiftData>().IsDirty()) {
      SaveAQiuHelper::CheckPopGift(actParam);
      UpdateTimeGift();
    }
    if (_data->IsDirty(SaveAQiuDataFlag::Hero)) UpdateGetBuff();
    if (_data->IsDirty(SaveAQiuDataFlag::Base)) RefreshPlayerModel();
  }
  // Compared with the value stored by the previous update, so each branch runs once per change and
  // not on every update.
  const bool w = SaveAQiuHelper::inPlayTime();
  if (w && !inPlayTime) {
    // The message box can outlive the page. Confirm needs only the copied parameters, while cancel
    // reaches the page through a weak reference.
    std::weak_ptr<UIDialog> self = weak_from_this();
    const ActParam page = actParam;
    ui::UIHelper::ShowMsgDialog(
        player::UITextHelper::GetStr("SaveAQiuEnterTitle"), player::UITextHelper::GetStr("SaveAQiuEnterContent"),
        [page] { aqiu_page_detail::AQiuOpenByName("SaveAQiuHeroSelectDialog", page); },
        [self] {
          if (auto d = self.lock()) d->Close();
        })
        .Forget();
  } else if (!w && inPlayTime) {
    // Play time has run out, so the activity's dialogs are closed and the show sequence runs again
    // to bring the page to its state outside play time.
    SaveAQiuHelper::CloseAllDialog();
    inPlayTime = w;
    OnShow();
  }
  inPlayTime = w;
}

// Consumes OpenStep: each way out below, or in CheckPrepareForTheWar, clears it. Otherwise the
// next Node change would open the same screen again.
void SaveAQiuDialog::OpenEvent() {
  if (!OpenStep) return;
  const config::ActivityAQiuNode& row = OpenStep->table;
  // A table row with ID 0 is treated as the boss node. The flag lives in the helper, so it is set
  // before the next screen opens.
  SaveAQiuHelper::isBoss = row.ID == 0;
  if (row.Dialog.empty()) {
    OpenStep.reset();
    return;
  }
  const config::ActivityAQiuPrepareForTheWarTable* prepare =
      SeasonRow() ? SeasonRow()->ActivityAQiuPrepareForTheWarTable() : nullptr;
  // 0 means that this node type has no preparation step, and the node's own dialog opens directly.
  const std::int32_t prepareId = prepare ? prepare->GetNodeClassName(row.Type) : 0;
  if (prepareId != 0) {
    CheckPrepareForTheWar(prepareId);
    return;
  }
  // row refers into OpenStep, so the name has to be copied before reset destroys it.
  const std::string dialog = row.Dialog;
  OpenStep.reset();
  aqiu_page_detail::AQiuOpenByName(dialog, actParam);
}

// Lets a handler built from the preparation row take over the node. When Execute returns true the
// node's dialog is not opened; with no row, no handler, or a false result, it opens as for an
// ordinary node.
void SaveAQiuDialog::CheckPrepareForTheWar(std::int32_t prepareId) {
  if (!OpenStep) return;
  const config::ActivityAQiuPrepareForTheWarTable* prepare =
      SeasonRow() ? SeasonRow()->ActivityAQiuPrepareForTheWarTable() : nullptr;
  const config::ActivityAQiuPrepareForTheWar* row = prepare ? prepare->Get(prepareId) : nullptr;
  std::unique_ptr<IPrepareForTheWarData> handler = row ? PrepareForTheWarRegistry::Create(*row) : nullptr;
  if (handler && handler->Execute(actParam)) {
    OpenStep.reset();
    return;
  }
  SaveAQiuHelper::isBoss = OpenStep->table.ID == 0;
  const std::string dialog = OpenStep->table.Dialog;
  OpenStep.reset();
  aqiu_page_detail::AQiuOpenByName(dialog, actParam);
}

// Reports how a hero's force changed. A nonzero OldForce marks a comparison that is waiting; while
// the hero is missing or unchanged the method returns and keeps it for a later change.
void SaveAQiuDialog::UpdateGetBuff() {
  if (!_data || SaveAQiuHelper::OldForce == 0) return;
  auto hero = _data->HeroDic.find(SaveAQiuHelper::HeroId);
  if (hero == _data->HeroDic.end() || !hero->second.IsDirty()) return;
  // Copied because the coroutine below goes on after the dialog has opened, when the map entry may
  // have changed or gone.
  const pbproto::SaveAQiuHeroInfo record = hero->second;
  const std::int64_t oldForce = SaveAQiuHelper::OldForce;
  const std::int64_t newForce = SaveAQiuHelper::GetHeroForce(&hero->second, SeasonRow());
  // Cleared before the dialog opens, so one stored force leads to one report.
  SaveAQiuHelper::OldForce = 0;
  SaveAQiuHelper::HeroId = 0;
  // The values go in as coroutine parameters, which are copied into the coroutine's frame.
  // Captures would live in the temporary lambda, which is destroyed at the end of this statement
  // while the coroutine may still be suspended.
  [](ActParam page, pbproto::SaveAQiuHeroInfo hero, std::int64_t before, std::int64_t after) -> platform::Task<> {
    std::shared_ptr<ui::UIDialog> d =
        co_await ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("SaveAQiuGetBuffDialog"), std::any(page));
    // The cast gives null both for an empty dialog and for a screen without this interface, and
    // the result is then dropped.
    if (auto* target = dynamic_cast<ISaveAQiuGetBuff*>(d.get())) target->Assign(hero, before, after);
  }(actParam, record, oldForce, newForce)
                                                                                                    .Forget();
}

void SaveAQiuDialog::RefreshPlayerModel() {
  const config::ActivityParameterTable* p = aqiu_page_detail::AQiuParams(SeasonRow());
  if (!_player || !p || !_data) return;
  // Until the server info has arrived, the ordinary model is used.
  const bool vip = _data->info && _data->info->IsVipUnlock();
  _player->SetModel(vip ? p->Adventures().SuperAQiu : p->Adventures().AQiuModel);
}

// Asks the server to skip ahead, after a confirmation unless that has been switched off. Both ways
// run the same advance function, which holds the page weakly because the box may be answered after
// the page closes.
void SaveAQiuDialog::LightningFast() {
  if (!_data) return;
  const auto type = SaveAQiuHelper::GetSwtichState(pbproto::AQiuSwitchType::AQiuSwitchSuperSkip)
                        ? pbproto::ActivityNodeReqType::ActivityNodeReqSuperSkip
                        : pbproto::ActivityNodeReqType::ActivityNodeReqSkip;
  std::weak_ptr<UIDialog> self = weak_from_this();
  auto advance = [self, type] {
    auto page = std::dynamic_pointer_cast<SaveAQiuDialog>(self.lock());
    if (!page) return;
    aqiu_page_detail::AQiuPlay(page->_cloud);
    // A walk in progress is dropped, so that its arrival does not send a request to enter a node
    // alongside the skip. Since arrival would have cleared isMoving, that is done here.
    if (page->gTweener) page->gTweener->Kill(false);
    page->gTweener.reset();
    page->isMoving = false;
    SaveAQiuHelper::CallSerLightningFast(page->SeasonID(), type);
  };
  if (!_data->ReorderConfirmShow) {
    advance();
    return;
  }
  const config::ActivityParameterTable* p = aqiu_page_detail::AQiuParams(SeasonRow());
  const bool vip = _data->info && _data->info->IsVipUnlock();
  const std::string title = p ? (vip ? p->Adventures().LightningFastTitle1 : p->Adventures().LightningFastTitle) : std::string();
  const std::string content =
      p ? (vip ? p->Adventures().LightningFastContent1 : p->Adventures().LightningFastContent) : std::string();
  ui::UIHelper::ShowMsgDialogWithHook(
      title, content, player::UITextHelper::GetStr(config::SystemTipID::Game2048NoShowAgainInThisLogin), advance, [] {},
      [](bool ticked) {
        // The data is fetched from the agent and not through the page, so the choice is kept even
        // if the page has closed. Ticking the box stores false, and the next tap on the button
        // goes straight to advance.
        core::GameAgent* agent = core::GameAgent::Default();
        if (agent) agent->Get<SaveAQiuData>().ReorderConfirmShow = !ticked;
      })
      .Forget();
}

// Updates the boss panel, the skip button and the distance on each row. It reads ShowNode and
// Dist, so they must match the current data.
void SaveAQiuDialog::RefreshBoss() {
  if (!_data) return;
  // An attacker without a name counts as none, which hides the skip button and leaves the panel as
  // it was.
  const bool near = _data->NearAttackInfo && !_data->NearAttackInfo->Name.empty();
  if (_distance && _distance->PageCount() > 1) _distance->SetSelectedIndex(near ? 1 : 0);
  if (!near) {
    if (_LightningFast) _LightningFast->SetVisible(false);
    return;
  }
  // Done before the row lookup below, so the panel is filled even when the player's step is not in
  // the list.
  if (_bossInfo) _bossInfo->Assgin(_BossInfo.get(), SeasonRow());
  // Before the first step the player stands on the extra row that RefreshNode adds under the key
  // -1.
  const int current = RowOfStep(_data->Step < 1 ? -1 : _data->Step);
  if (current < 0 || current >= static_cast<int>(Dist.size())) return;
  const std::int32_t a = Dist[static_cast<std::size_t>(current)];
  bool allowed = true;
  auto nodes = _data->mapDic.find(_data->Step);
  if (nodes != _data->mapDic.end() && !nodes->second.empty()) {
    std::vector<pbproto::NodeInfo>& list = nodes->second;
    // Sorts the shared list in place, so that column n sits at index n - 1: Col 3 reads list[2]. A
    // Col below 1 reads the first node.
    std::stable_sort(list.begin(), list.end(), [](const auto& x, const auto& y) { return x.Col < y.Col; });
    const std::size_t pos = _data->Col < 1 ? 0 : static_cast<std::size_t>(_data->Col - 1);
    const config::ActivityAQiuNodeTable* rows = SeasonRow() ? SeasonRow()->ActivityAQiuNodeTable() : nullptr;
    const config::ActivityAQiuNode* row = pos < list.size() && rows ? rows->Get(list[pos].TplID) : nullptr;
    if (row) {
      // Standing on an elite monster node rules out skipping, and a chest node does so until the
      // step is finished.
      allowed =
          row->Type != pbproto::NodeType::NodeEliteMonster && (row->Type != pbproto::NodeType::NodeChest || _data->isFinStep);
    }
  }
  core::GameAgent* agent = core::GameAgent::Default();
  // No skipping when the nearest attacker is this player. Otherwise the lead has to exceed the
  // limit: with a boss at 10000, the player's row at 2000 and the nearest attacker 1500 from the
  // boss, the player has 8000 left and trails by 6500. A lead equal to the limit is not enough.
  if (agent && agent->Get<player::PlayerData>().IsMe(_data->NearAttackInfo->Pid)) {
    allowed = false;
  } else {
    // Server distances: the difference is taken in 64 bits, where three 32-bit values cannot overflow.
    allowed = allowed &&
              std::int64_t{_data->BossTotalDistance} - a - _data->NearDistance > config::ParameterTable::SaveAQiuISkipDistance;
  }
  if (_LightningFast) _LightningFast->SetVisible(allowed);
  for (int i = 0; i < static_cast<int>(Dist.size()); ++i) {
    StepItem* row = Row(i);
    if (!row) continue;
    // A negative entry means no distance is known for that row, and it gets count page 3, as in
    // RenderItem.
    if (Dist[static_cast<std::size_t>(i)] < 0) {
      row->SetCountPage(3);
    } else {
      row->SetDist(core::ServerNumber::HeldDifference(_data->BossTotalDistance, Dist[static_cast<std::size_t>(i)]));
    }
  }
}

// ---- boss panels ----

void SaveAquyBossInfo::DescribeFields(ui::BindFieldList& f) {
  f.Control("_distList", _distList, "GList");
  f.Control("_timeList", _timeList, "GList");
}

void SaveAquyBossInfo::InitComponent() {
  if (_timeList) {
    _timeList->SetItemRenderer([this](int index, platform::GObject* row) {
      auto* cell = dynamic_cast<platform::GComponent*>(row);
      // A cell of another type or without an "attr" text is left alone.
      if (auto* attr = cell ? dynamic_cast<platform::GTextField*>(cell->GetChild("attr")) : nullptr)
        attr->SetText(StageText(index));
    });
  }
  if (_distList) {
    _distList->SetItemRenderer([this](int index, platform::GObject* row) {
      auto* cell = dynamic_cast<platform::GComponent*>(row);
      if (auto* attr = cell ? dynamic_cast<platform::GTextField*>(cell->GetChild("attr")) : nullptr)
        attr->SetText(DistText(index));
    });
  }
}

// Keeps the season's ID and not the table pointer, so the texts look the season up again each time
// and survive a reload. _data and _seasonId are set before the item counts because the row
// renderers read them.
void SaveAquyBossInfo::Assign(const config::ActivitySeason* table) {
  core::GameAgent* agent = core::GameAgent::Default();
  _data = agent ? &agent->Get<SaveAQiuData>() : nullptr;
  _seasonId = table ? table->ID : 0;
  const config::ActivityAQiuBossTable* bosses = table ? table->ActivityAQiuBossTable() : nullptr;
  if (_timeList) _timeList->SetNumItems(bosses ? bosses->Count() : 0);
  // Five rows per stage; DistText relies on the same number when it works out its key.
  if (_distList) _distList->SetNumItems(5);
}

// Text for one boss stage. With Stage at 3, rows 0 and 1 use the text for past stages, row 2 the
// one with the countdown, and later rows the one for stages to come. Missing data or an index out
// of range gives an empty string.
std::string SaveAquyBossInfo::StageText(int index) const {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(_seasonId);
  const config::ActivityAQiuBossTable* bosses = season ? season->ActivityAQiuBossTable() : nullptr;
  const config::ActivityParameterTable* p = aqiu_page_detail::AQiuParams(season);
  if (!_data || !bosses || !p || index < 0 || index >= bosses->Count()) return {};
  const std::int32_t s = index + 1;
  // Boss rows are looked up by ID, starting at 1 for row 0. An ID with no row, or a boss whose
  // monster is missing, leaves the name empty but still shows the stage.
  const config::ActivityAQiuBoss* boss = bosses->Get(s);
  const config::ActivityAQiuMonsterTable* monsters = season->ActivityAQiuMonsterTable();
  const config::ActivityAQiuMonster* monster = boss && monsters ? monsters->Get(boss->MonsterID) : nullptr;
  const std::string name = monster ? monster->Name : std::string();
  if (s == _data->Stage) {
    // Held at zero, so a stage whose end time has passed does not show negative time.
    const std::int64_t left = std::max<std::int64_t>(_data->BossEndTime - net::ServerTimeHelper::unixTime(), 0);
    const std::vector<std::string> args{net::TimeHelper::GetHourTimeStr(left), std::to_string(s), name};
    return core::StringHelper::Format(p->Adventures().SaveAQiuBossStageDesc2, args);
  }
  // The empty first argument takes the countdown's place, so stage number and name keep the same
  // positions in all three texts.
  const std::vector<std::string> args{std::string(), std::to_string(s), name};
  return core::StringHelper::Format(
      s < _data->Stage ? p->Adventures().SaveAQiuBossStageDesc1 : p->Adventures().SaveAQiuBossStageDesc3, args);
}

std::string SaveAquyBossInfo::DistText(int index) const {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(_seasonId);
  const config::ActivityParameterTable* p = aqiu_page_detail::AQiuParams(season);
  if (!p || !_data) return {};
  // Keys run in blocks of five per stage: stage 2, row 0 gives (2 - 1) * 5 + 0 + 1 = 6, so
  // "SaveAQiuText6". If that is empty, the row falls back to the stage 1 key, here
  // "SaveAQiuText1".
  const std::string text = p->GetValue("SaveAQiuText" + std::to_string((_data->Stage - 1) * 5 + index + 1));
  return text.empty() ? p->GetValue("SaveAQiuText" + std::to_string(index + 1)) : text;
}

// Rewrites only the current stage's row, since that is the one with a running countdown. Stages
// count from 1 and children from 0; a stage outside the list is ignored.
void SaveAquyBossInfo::Tick() {
  if (!_data || !_timeList || _data->Stage < 1 || _data->Stage > _timeList->NumChildren()) return;
  auto* cell = dynamic_cast<platform::GComponent*>(_timeList->GetChildAt(_data->Stage - 1));
  if (auto* attr = cell ? dynamic_cast<platform::GTextField*>(cell->GetChild("attr")) : nullptr)
    attr->SetText(StageText(_data->Stage - 1));
}

void SaveAQiuBossInfoItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_head", _head, "UnitHead");
  f.Control("_bossDist", _bossDist, "GTextField");
  f.Control("_playerName", _playerName, "GTextField");
  f.Control("_bossInfoBtn", _bossInfoBtn, "GButton");
}

void SaveAQiuBossInfoItem::InitComponent() {
  if (_head) {
    _head->OnClick().Add([this](platform::EventContext&) {
      // The attacker is read at the moment of the tap, so the profile opened belongs to whoever is
      // nearest then.
      if (!_data || !_data->NearAttackInfo) return;
      social::PlayerInfoDialog::Open(_data->NearAttackInfo->Pid, _data->NearAttackInfo->RegionID,
                                     pbproto::PlanDefine::PlaneDefineBattle, pbproto::SystemModuleType::SystemModuleSeason);
    });
  }
  if (_bossInfoBtn) {
    _bossInfoBtn->OnClick().Add([this](platform::EventContext&) {
      if (!_BossInfo || !_BossInfo->Content()) return;
      _BossInfo->Content()->SetVisible(!_BossInfo->Content()->Visible());
      // Texts are refilled on each toggle, so the popup does not open with the rows of an earlier
      // stage.
      _BossInfo->Assign(ActivityTemplateHelper::GetSeasonConfig(_seasonId));
    });
  }
}

// Stores what the two click handlers need later. popup is borrowed: the dialog owns it and passes
// a raw pointer, so it has to outlive this panel's use of it.
void SaveAQiuBossInfoItem::Assgin(SaveAquyBossInfo* popup, const config::ActivitySeason* table) {
  _BossInfo = popup;
  _seasonId = table ? table->ID : 0;
  core::GameAgent* agent = core::GameAgent::Default();
  _data = agent ? &agent->Get<SaveAQiuData>() : nullptr;
  // Without an attacker the previous name, head and distance stay as they are.
  if (!_data || !_data->NearAttackInfo) return;
  const pbproto::MonsterNodeAttackInfo& near = *_data->NearAttackInfo;
  // Another player's name: escaped wherever it lands in rich text.
  if (_playerName) {
    platform::SetPlainText(_playerName, near.Name);
  }
  if (_head) _head->Assign(near.Decoration, false);
  if (_bossDist) {
    const config::ActivityAQiuMonsterTable* monsters = table ? table->ActivityAQiuMonsterTable() : nullptr;
    const config::ActivityAQiuMonster* boss = monsters ? monsters->Get(_data->BossId) : nullptr;
    _bossDist->SetVar("dist", player::UITextHelper::GetMoney(static_cast<std::int64_t>(_data->NearDistance)));
    _bossDist->SetVar("bossname", boss ? boss->Name : std::string());
    _bossDist->FlushVars();
  }
}

// ---- path view ----

void SaveAQiuDialog::Refresh() {
  if (!_data) return;
  Distance = _data->TotalDistance;
  // RefreshNode comes first because RefreshBoss looks up rows in the lists it fills. Avatar and
  // lines wait for the next update, when the rows are in place.
  RefreshNode();
  RefreshBoss();
  _renderNextFrame = true;
}

void SaveAQiuDialog::RefreshNode() {
  // One call yields both lists: the steps as the result and their distances through Dist. Rows run
  // from far to near, so a later step has a smaller index.
  ShowNode = SaveAQiuHelper::GetShowNodeList(Dist, SeasonRow());
  if (_data && _data->Step < 1) {
    // Before the first step there is no node to stand on, so a start row with key -1 and distance
    // 0 is added at the near end. Both lists grow together to keep their indices aligned.
    ShowNode.push_back(-1);
    Dist.push_back(0);
  }
  if (_list) _list->SetNumItems(static_cast<int>(ShowNode.size()));
}

// Null for an index outside the existing children or a child of another type, so callers may pass
// the -1 from RowOfStep without checking it.
StepItem* SaveAQiuDialog::Row(int index) const {
  return _list && index >= 0 && index < _list->NumChildren() ? dynamic_cast<StepItem*>(_list->GetChildAt(index)) : nullptr;
}

// A result of -1 means the step is not listed. That differs from the argument -1, which looks for
// the start row.
int SaveAQiuDialog::RowOfStep(std::int32_t step) const {
  auto it = std::find(ShowNode.begin(), ShowNode.end(), step);
  return it == ShowNode.end() ? -1 : static_cast<int>(it - ShowNode.begin());
}

void SaveAQiuDialog::RenderItem(int index, platform::GObject* obj) {
  auto* row = dynamic_cast<StepItem*>(obj);
  if (!row || !_data || index < 0 || index >= static_cast<int>(ShowNode.size())) return;
  const std::int32_t step = ShowNode[static_cast<std::size_t>(index)];
  std::vector<pbproto::NodeInfo> placeholder;
  std::vector<pbproto::NodeInfo>* nodes = nullptr;
  auto known = _data->mapDic.find(step);
  if (known != _data->mapDic.end()) {
    nodes = &known->second;
    // The order matters beyond this row: slots are filled by position, and RendererLine later uses
    // positions in this same stored list as slot numbers.
    std::stable_sort(nodes->begin(), nodes->end(), [](const auto& x, const auto& y) { return x.Col < y.Col; });
  } else {
    pbproto::NodeInfo none;
    // A step the data has no nodes for is drawn as a single node whose TplID carries the step, -1
    // for the start row.
    none.TplID = step;
    placeholder.push_back(none);
    nodes = &placeholder;
  }
  row->Assign(*nodes, SeasonRow(), [this](StepInfoItem* slot) { OnTapNode(slot); });
  const std::int32_t dist = index < static_cast<int>(Dist.size()) ? Dist[static_cast<std::size_t>(index)] : -1;
  // Distance left to the boss, taken in 64 bits. With a total of 1000, a row at 300 shows 700; a
  // row at 1200 gives -200 and gets count page 3, as does one with no known distance.
  const std::int64_t d = static_cast<std::int64_t>(_data->BossTotalDistance) - dist;
  if (d < 0 || dist < 0) {
    row->SetCountPage(3);
  } else {
    row->SetDist(static_cast<std::int32_t>(d));  // 0 <= d <= BossTotalDistance
  }
}

// Decides from the slot's state what a tap does. State 1 can at most give a hint; state 2 can be
// entered, unless the avatar is already moving.
void SaveAQiuDialog::OnTapNode(StepInfoItem* slot) {
  if (!slot || !slot->_info || !slot->_table || !_data) return;
  const std::int32_t state = slot->State();
  if (state == 1) {
    // The hint appears for nodes that list the player's column among their predecessors, or for
    // all such nodes while Step is 0. Others stay silent.
    if (aqiu_page_detail::AQiuContains(slot->_table->PreCol, _data->Col) || _data->Step == 0)
      ui::UIHelper::ShowTipWithKey("SaveAQiuNeedFinPreNode");
    return;
  }
  if (state != 2 || isMoving) return;
  const bool current = slot->_info->Step == _data->Step && slot->_info->Col == _data->Col;
  // A node on another step starts a move, and the player's own node reopens its event. A different
  // column of the same step is ignored.
  if (slot->_info->Step != _data->Step || current) MoveABo(slot);
}

void SaveAQiuDialog::MoveABo(StepInfoItem* slot) {
  if (!slot || !slot->_info || !_data) return;
  // Blocks further taps until arrival, or until LightningFast or OnClose stops the move.
  isMoving = true;
  // Already standing there, so no walk is needed and the event is requested straight away.
  if (slot->_info->Step == _data->Step && slot->_info->Col == _data->Col) {
    isMoving = false;
    CallSerEvent(slot);
    return;
  }
  const int i1 = RowOfStep(core::ServerNumber::HeldSum(_data->Step, 1));
  const int i2 = RowOfStep(core::ServerNumber::HeldSum(_data->Step, 2));
  if (i1 >= 0 && i2 >= 0) {
    // Clears the cloud from the step after the target. With rows for steps {4, 3, 2, 1} and Step
    // 1, i1 is 2 and i2 is 1, so row 1 alone plays. If either step is unlisted, nothing plays.
    for (int i = i2; i < i1; ++i) {
      if (StepItem* row = Row(i)) aqiu_page_detail::AQiuPlay(row->_cloud);
    }
  }
  platform::GComponent* avatar = _player ? _player->Content() : nullptr;
  const config::ActivityParameterTable* p = aqiu_page_detail::AQiuParams(SeasonRow());
  // Zero when the skip switch is on or the table is missing, which turns the walk into a jump.
  const double duration = SaveAQiuHelper::GetSwtichState(pbproto::AQiuSwitchType::AQiuSwitchSkip) || !p
                              ? 0.0
                              : static_cast<double>(p->Adventures().ABOMoveTime);
  // Converted to the space of the avatar's parent, because SetXY places the avatar relative to it.
  const platform::Vector2 to = SaveAQiuCentreIn(slot->linePoint, avatar ? avatar->Parent() : nullptr);
  // Taken by value, since the list may render its slots anew before the walk ends.
  const OpenStepNode target{*slot->_info, *slot->_table};
  auto arrive = [this, target] {
    isMoving = false;
    gTweener.reset();
    // Stored before the request goes out, so the Node change that follows finds the node to open.
    OpenStep = target;
    SaveAQiuHelper::CallSerInNode(SeasonID(), target.info, 0);
  };
  if (_player && _player->player) ui::UIHelper::PlayAction(_player->player, {"run"});
  // Without an avatar the node is still entered; only the movement is left out.
  if (!avatar || duration <= 0) {
    if (avatar) avatar->SetXY(to.x, to.y);
    arrive();
    return;
  }
  gTweener = platform::GTween::To(platform::Vector2{avatar->X(), avatar->Y()}, to, duration);
  gTweener->SetEase(platform::EaseType::Linear)
      .OnUpdate([avatar](platform::Vector2 v) { avatar->SetXY(v.x, v.y); })
      .OnComplete(arrive);
}

// Requests the event of the node the player already stands on, in the same order as an arrival:
// OpenStep first, then the server call.
void SaveAQiuDialog::CallSerEvent(StepInfoItem* slot) {
  if (!slot || !slot->_info || !slot->_table) return;
  OpenStep = OpenStepNode{*slot->_info, *slot->_table};
  SaveAQiuHelper::CallSerInNode(SeasonID(), *slot->_info, 0);
}

// Puts the avatar on its current slot without a walk. Col counts from 1 and slots from 0, so Col 2
// uses slot 1; before the first step slot 0 of the start row is used.
void SaveAQiuDialog::RendererPlayer() {
  if (!_data) return;
  const int current = RowOfStep(_data->Step < 1 ? -1 : _data->Step);
  StepItem* row = Row(current);
  if (!row) return;
  StepInfoItem* slot = row->GetItem(_data->Col < 1 ? 0 : _data->Col - 1);
  if (!slot) return;
  if (platform::GComponent* avatar = _player ? _player->Content() : nullptr) {
    const platform::Vector2 at = SaveAQiuCentreIn(slot->linePoint, avatar->Parent());
    avatar->SetXY(at.x, at.y);
    if (_player->player) ui::UIHelper::PlayAction(_player->player, {});
    RefreshPlayerModel();
  }
  // An unfinished node is put in state 2, the state OnTapNode accepts, so that its event can be
  // opened again.
  if (!_data->isFinStep && _data->Step != 0) slot->SetState(2);
}

// Returns positions in list2, not the shared values: {1, 3} against {1, 2, 3} gives {0, 2}. A 0 in
// list2 matches whatever list1 holds, and a null list gives no matches.
std::vector<std::int32_t> SaveAQiuDialog::HasCommonValuesOptimized(const std::vector<std::int32_t>* list1,
                                                                   const std::vector<std::int32_t>* list2) {
  std::vector<std::int32_t> out;
  if (!list1 || !list2) return out;
  for (std::size_t i = 0; i < list2->size(); ++i) {
    const std::int32_t v = (*list2)[i];
    if (v == 0 || aqiu_page_detail::AQiuContains(*list1, v)) out.push_back(static_cast<std::int32_t>(i));
  }
  return out;
}

void SaveAQiuDialog::RendererLine() {
  // The old lines go back to the pool before new ones are drawn; otherwise each refresh would
  // stack another set on top.
  for (auto& line : Lines) {
    if (!line) continue;
    line->RemoveFromParent();
    linePool.Release(line);
  }
  Lines.clear();
  if (!_data) return;
  const int iCur = RowOfStep(_data->Step < 1 ? -1 : _data->Step);
  const int next = RowOfStep(core::ServerNumber::HeldSum(_data->Step, 1));
  // If the next step is not listed, the row just above the current one takes its place.
  const int iNext = next > 0 ? next : iCur - 1;
  int b = -1;
  for (int i = 0; i < static_cast<int>(Dist.size()); ++i) {
    // Finds the row at the boss's full distance. Lines start from it, so rows beyond the boss get
    // none; if no row matches, they start at row 0.
    if (Dist[static_cast<std::size_t>(i)] == _data->BossTotalDistance) {
      b = i;
      break;
    }
  }
  const config::ActivityAQiuNodeTable* rows = SeasonRow() ? SeasonRow()->ActivityAQiuNodeTable() : nullptr;
  // Links each row to the one below it, which is one place nearer to the start. Pairs missing a
  // row object or node data are skipped.
  for (int idx = std::max(b, 0); idx + 1 < static_cast<int>(ShowNode.size()); ++idx) {
    StepItem* farRow = Row(idx);
    StepItem* nearRow = Row(idx + 1);
    if (!farRow || !nearRow) continue;
    auto farIt = _data->mapDic.find(ShowNode[static_cast<std::size_t>(idx)]);
    auto nearIt = _data->mapDic.find(ShowNode[static_cast<std::size_t>(idx + 1)]);
    if (farIt == _data->mapDic.end() || nearIt == _data->mapDic.end()) continue;
    // Sorted as a copy, so the positions found below equal the slot numbers in nearRow.
    std::vector<pbproto::NodeInfo> nearNodes = nearIt->second;
    std::stable_sort(nearNodes.begin(), nearNodes.end(), [](const auto& x, const auto& y) { return x.Col < y.Col; });
    std::vector<std::int32_t> nearCols;
    for (const auto& n : nearNodes) nearCols.push_back(n.Col);
    // j serves both as index into the stored nodes and as slot number, which holds because
    // RenderItem sorted that list by Col in place.
    for (std::size_t j = 0; j < farIt->second.size(); ++j) {
      const config::ActivityAQiuNode* farRowCfg = rows ? rows->Get(farIt->second[j].TplID) : nullptr;
      // PreCol names the nearer columns from which the far node can be reached. A node without a
      // config row gets no lines.
      const std::vector<std::int32_t> positions = HasCommonValuesOptimized(farRowCfg ? &farRowCfg->PreCol : nullptr, &nearCols);
      for (std::int32_t p : positions) {
        StepInfoItem* from = farRow->GetItem(static_cast<std::int32_t>(j));
        StepInfoItem* to = nearRow->GetItem(p);
        if (from && to) DrawLine(*from, *to);
      }
    }
  }
  // The current row and the next one are shown without cloud, whichever index is smaller: with
  // iCur 3 and iNext 2, rows 2 and 3 play _without and the rest play _reset.
  const int lo = std::min(iNext, iCur);
  const int hi = std::max(iNext, iCur);
  for (int i = 0; i < static_cast<int>(ShowNode.size()); ++i) {
    StepItem* row = Row(i);
    if (!row) continue;
    // MoveABo may have started this cloud transition, so it is stopped before another one plays on
    // the row.
    if (row->_cloud) row->_cloud->Stop(false);
    aqiu_page_detail::AQiuPlay(i >= lo && i <= hi ? row->_without : row->_reset);
    row->SetChildsIndex();
  }
}

void SaveAQiuDialog::DrawLine(const StepInfoItem& a, const StepInfoItem& b) {
  if (!_line || !a.linePoint || !b.linePoint) return;
  // Both ends are converted into the space of _line, because the shape becomes its child and its
  // points are relative to it.
  const platform::Vector2 start = SaveAQiuCentreIn(a.linePoint, _line);
  const platform::Vector2 end = SaveAQiuCentreIn(b.linePoint, _line);
  std::shared_ptr<platform::GLineShape> line = linePool.Get();
  if (!line) return;
  line->SetVisible(true);
  _line->AddChild(line);
  // The toolkit turns no object: the rectangle of height 5 along the vector is kept as the
  // line's mesh from start to end, white at half alpha.
  line->DrawPolyline({start, end}, 5.0f, platform::UIColor{1, 1, 1, 0.5f}, false);
  line->SetPivot(0, 0.5f);
  // Recorded so that the next RendererLine can detach the line and return it to the pool.
  Lines.push_back(std::move(line));
}

}  // namespace activity
