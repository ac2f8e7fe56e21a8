/*
 * Runs the main battle screen: it binds the controls, receives a battle through SetWorld and
 * mirrors that battle every frame in OnUpdate. The frame update feeds the bars, clock, skill range
 * and notices, and watches for a result, which opens a result screen whose exit callback leads
 * through OnExit to SwitchScene. Clicks go the other way and change speed, auto battle or panels.
 * The world can vanish while a dialog loads, so it is kept in a WorldRef and asynchronous steps
 * look up both the dialog and the world again before using them.
 */
#include "battleui/BattleDialog.h"

#include <cmath>

#include "battle/core/BattleParts.h"
#include "battle/core/BattleRows.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/HeroEntity.h"
#include "battle/core/PlayerEntity.h"
#include "battle/core/SkillData.h"
#include "battle/core/TimeHelper.h"
#include "battle/modes/BattleSetting.h"
#include "battle/skill/SkillBuildData.h"
#include "battle/skill/process/ProcessServices.h"
#include "battle/skill/process/SkillProcessUtils.h"
#include "battle/units/CameraSystem.h"
#include "battleui/AutoBattleDialog.h"
#include "battleui/BattleGuidePanels.h"
#include "battleui/BattleHudDialog.h"
#include "battleui/BattleNotices.h"
#include "battleui/BattlePanels.h"
#include "battleui/BattleScreenServices.h"
#include "battleui/BattleUIHelper.h"
#include "battleui/BattleWidgets.h"
#include "battleui/GameOverDialog.h"
#include "battleui/SkillBuildPanel.h"
#include "battleui/SkillListPanel.h"
#include "battleui/TowerSkillBuildPanel.h"
#include "battleui/UltimateWallPanels.h"
#include "config/BuffTable.h"
#include "config/MapStyleTable.h"
#include "config/MapTable.h"
#include "config/NpcTable.h"
#include "config/RegionRedPacketTable.h"
#include "config/SkillShowTable.h"
#include "config/SystemUnlockTable.h"
#include "config/VipAdditionTable.h"
#include "core/BootConfig.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/ISceneHelper.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/BattleUi.h"
#include "data/params/FormatTimeMinuteSecond.h"
#include "hero/data/HeroData.h"
#include "modes/ModeServices.h"
#include "modes/battle/BattleEndAwardData.h"
#include "modes/battle/BattleHelper.h"
#include "modes/chapter/ChapterData.h"
#include "modes/chapter/ChapterHelper.h"
#include "modes/lineup/GroupDialogs.h"
#include "modes/lineup/GroupHelper.h"
#include "modes/lineup/GroupWidgets.h"
#include "modes/tower/TowerHelper.h"
#include "net/messages/battle.pb.h"
#include "net/messages/enums.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Transition.h"
#include "player/AdditionData.h"
#include "player/UITextHelper.h"
#include "ui/ListRows.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "view/scene/SceneHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace battle {

namespace detail_BattleDialog {

// Entry i names the control stored in _addComs[i]; DescribeFields loops over _addComs, so that
// array must not grow beyond these five names.
constexpr const char* kAddNames[5] = {"_add1", "_add2", "_add3", "_add4", "_add5"};

std::string Text(std::int64_t v) { return std::to_string(v); }

}  // namespace detail_BattleDialog

// The names are the link to the UI package and must match it. A control may be absent from a
// layout, so the methods below test these members for null before using them.
void BattleDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_speedBtn", _speedBtn);
  f.Controller("_speedTip", _speedTip);
  f.Control("_auto", _auto);
  f.Control("_autoBattleTip", _autoBattleTip);
  f.Control("_name", _name);
  f.Controller("_battleType", _battleType);
  f.Controller("_report", _report);
  f.Control("_btnGroupAttr", _btnGroupAttr);
  f.Control("_bufflist", _bufflist);
  f.Wrap("_skillBuildPanel", _skillBuildPanel);
  f.Wrap("_hud", _hud);
  f.Wrap("_bossBar", _bossBar);
  f.Wrap("_bossBarSnake", _bossBarSnake);
  f.Wrap("_levelBar", _levelBar);
  f.Wrap("_roundNotice", _roundNotice);
  f.Control("_damageStats", _damageStats);
  f.Wrap("_gamePausePanel", _gamePausePanel);
  f.Wrap("_revivePanel", _revivePanel);
  f.Wrap("_skillListPanel", _skillListPanel);
  f.Control("_skillInfoBtn", _skillInfoBtn);
  f.Control("_pauseBtn", _pauseBtn);
  f.Control("_dmgStatsBtn", _dmgStatsBtn);
  f.Transition("_bomb", _bomb);
  f.Control("_left", _left);
  f.Control("_right", _right);
  f.Wrap("_ultimateList", _ultimateList);
  f.Wrap("_wallskills", _wallskills);
  f.Wrap("_towerSkillBuildPanel", _towerSkillBuildPanel);
  f.Control("_heroAppearPanel", _heroAppearPanel);
  f.Control("_kunPanel", _kunPanel);
  f.Wrap("_kunItem", _kunItem);
  f.Wrap("_limitDropTipBtn", _limitDropTipBtn);
  f.Controller("_state", _state);
  f.Control("_range1", _range1);
  f.Control("_range2", _range2);
  f.Control("_btnChat", _btnChat);
  f.Control("_chatItem", _chatItem);
  f.Controller("_redPacket", _redPacket);
  f.Control("_redPacketShow", _redPacketShow);
  f.Control("_reportBtn", _reportBtn);
  for (std::size_t i = 0; i < _addComs.size(); ++i) f.Control(detail_BattleDialog::kAddNames[i], _addComs[i]);
  UIDialog::DescribeFields(f);
}

// SetWorld reads the map row for the battle's name and the unlock checks concern the unlock table,
// so these are awaited first. BuffTable is not among them; ShowBuffList therefore tests IsLoaded
// itself.
platform::Task<bool> BattleDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::SkillShowTable, config::VipAdditionTable, config::SystemUnlockTable,
                                        config::MapTable, config::NpcTable>();
  co_await data::TableHelper::LoadTable<config::MapStyleTable, config::RegionRedPacketTable>();
  co_return true;
}

void BattleDialog::InitComponent() {
  if (Content) {
    // A wrong path or a child of another kind leaves a null pointer, and UpdateStatusBar then
    // skips that text.
    auto text = [this](const char* path) { return dynamic_cast<platform::GTextField*>(Content->GetChildByPath(path)); };
    _timeNum = text("time.num");
    _goldNum = text("revenue.gold.num");
    _killNum = text("revenue.kill.num");
    _roundNum = text("round.round");
  }
  if (_pauseBtn) {
    _pauseChange = _pauseBtn->GetTransition("change");
    // The click handlers in this method capture a plain `this`, which relies on the buttons not
    // firing after the dialog is gone.
    _pauseBtn->OnClick().Add([this](platform::EventContext&) { OnGamePause(); });
  }
  if (_dmgStatsBtn) _dmgStatsBtn->OnClick().Add([this](platform::EventContext&) { OnClickDamageStats(); });
  if (_auto) _autoController = _auto->GetController("state");
  if (_speedBtn) {
    // OnChangeSpeed reads the current speed step from this controller, so without it a click on
    // the speed button does nothing.
    _speedState = _speedBtn->GetController("state");
    _speedBtn->OnClick().Add([this](platform::EventContext&) { OnChangeSpeed(); });
  }
  if (_auto) _auto->OnClick().Add([this](platform::EventContext&) { OnAutoClick(); });
  if (_btnGroupAttr) _btnGroupAttr->OnClick().Add([this](platform::EventContext&) { ClickOpenAttr(); });
  if (_skillInfoBtn) _skillInfoBtn->OnClick().Add([this](platform::EventContext&) { OnShowSkillList(); });
  if (_btnChat) {
    _btnChatDot = ui::UIObjectWrap<platform::GButton>::Create<widget::ButtonWithRedDot>(_btnChat);
    _btnChat->OnClick().Add([this](platform::EventContext&) { OnChatClick(); });
  }
  if (_reportBtn) _reportBtn->OnClick().Add([this](platform::EventContext&) { FakeReport(); });
  if (_redPacketShow) _redPacketShow->OnClick().Add([this](platform::EventContext&) { OnRedPacketShowClick(); });
  if (_bufflist) _bufflist->SetItemRenderer([this](int index, platform::GObject* cell) { RenderBuff(index, cell); });
  for (std::size_t i = 0; i < _addComs.size(); ++i) {
    // A missing control leaves its slot null instead of shifting the others, so slot i still
    // belongs to hero i in ShowAttrColor.
    if (!_addComs[i]) continue;
    _attrColors[i] = std::make_shared<modes::RaceAttrColor>();
    _attrColors[i]->SetPayload(_addComs[i]);
  }
  BattleUIHelper::Init();
}

void BattleDialog::OnOpen() {
  // A flag left true from an earlier opening would keep UpdateNotifications from ever showing a
  // notice again.
  _showingNotice = false;
  if (_roundNotice) _roundNotice->Reset();
  HideSkillRange();
  RefreshRegionRedPacketShow();
  widget::FitScreenUtil::FitWidget(_left, widget::FitScreenUtil::ScreenFitType::Left, 0);
  widget::FitScreenUtil::FitWidget(_right, widget::FitScreenUtil::ScreenFitType::Right, 0);
}

// Without a world this is false. The guide battle is recognised by its first parameter; there
// speed stays at the first step and the auto button is hidden.
bool BattleDialog::InGuideBattle() const { return _world && _world->battleParam1 == config::ClientParameterTable::GuideMapId; }

// Clearing _world turns OnUpdate and the world-dependent clicks into early returns, and makes the
// `stillOver` check of an auto-battle dialog still loading fail.
void BattleDialog::OnClose() {
  _world = nullptr;
  _result.reset();
  if (_skillBuildPanel) _skillBuildPanel->SetWorld(nullptr);
  if (_towerSkillBuildPanel) _towerSkillBuildPanel->SetWorld(nullptr);
  if (_kunItem) _kunItem->SetWorld(nullptr);
}

// Binds the screen to a battle, or detaches it when given null. The panels receive the pointer and
// the per-battle flags are reset before the null check, so detaching also clears the state of the
// last battle; everything after that check reads the world.
void BattleDialog::SetWorld(BattleWorld* world) {
  _world = WorldRef(world);
  _leaving = false;
  if (_skillBuildPanel) _skillBuildPanel->SetWorld(world);
  if (_towerSkillBuildPanel) _towerSkillBuildPanel->SetWorld(world);
  if (_kunItem) {
    _kunItem->SetWorld(world);
    _kunItem->SetCtrl(_state);
  }
  if (_limitDropTipBtn) _limitDropTipBtn->SetWorld(world);
  if (_damageStats) _damageStats->Init(world);
  if (_gamePausePanel) _gamePausePanel->SetWorld(world);
  if (_revivePanel) _revivePanel->SetWorld(world);
  if (_skillListPanel) _skillListPanel->SetWorld(world);
  if (_ultimateList) _ultimateList->SetWorld(world);
  if (_wallskills) _wallskills->SetWorld(world);
  if (_roundNotice) _roundNotice->Reset();
  _isOpenedResult = false;
  _result.reset();
  _exitAsked = false;
  // No running battle shows -1, so the first UpdateStatusBar differs even at time 0 and fills in
  // the texts.
  _intGameTime = -1;
  if (!_world) return;
  modes::SetPage(_battleType, _world->battleType == pbproto::BattleType::BattleSnake ? 1 : 0);
  // The snake bar names the clan boss (the season's row; empty without one).
  if (_world->battleType == pbproto::BattleType::BattleSnake && _bossBarSnake && _bossBarSnake->name && _world->clanBossBuildData)
    _bossBarSnake->name->SetText(_world->clanBossBuildData->GetBossName().value_or(std::string()));
  // Page 1, with the report button, needs a section battle whose map id is at most
  // ReportBtnShowLevel; with a limit of 10, map 10 has it and map 11 does not.
  modes::SetPage(_report, _world->battleType == pbproto::BattleType::BattleSection &&
                                  _world->map.mapId <= config::ClientParameterTable::ReportBtnShowLevel
                              ? 1
                              : 0);
  if (_name) {
    const config::MapTable& maps = config::MapTable::Instance();
    // With the table not loaded or no row for the map, the name is emptied, so the name of an
    // earlier battle does not stay on screen.
    const config::Map* row = maps.IsLoaded() ? maps.Get(_world->map.mapId) : nullptr;
    _name->SetText(row ? row->Name : std::string());
    _name->SetVisible(true);
  }
  const std::int32_t speedIndex = modes::BattleHelper::FindSpeedIndexByValue(_world->speed);
  modes::SetPage(_speedState, speedIndex);
  // The tip marks the battle whose parameter follows the guide's: with a guide id of 100 it shows
  // in battle 101. The first accepted click on the speed button puts it away.
  modes::SetPage(_speedTip, _world->battleParam1 == config::ClientParameterTable::GuideMapId + 1 ? 1 : 0);
  if (_autoBattleTip) {
    AutoBattleData* autoBattle = _world->autoBattleData.get();
    // The first showing is saved only when the tip really appears, so a player whose auto battle
    // is still locked does not use it up.
    const bool first = autoBattle && autoBattle->IsFirstShow() && autoBattle->IsUnlock(false);
    if (first) autoBattle->SaveFirstShow();
    _autoBattleTip->SetVisible(first);
  }
  // In a trial with award id 0 auto battle is switched off before SetAutoBtn runs below, so the
  // button is drawn in the off state.
  if (_world->battleType == pbproto::BattleType::BattleTrial && modes::TowerHelper::CurrentAwardId() == 0 &&
      _world->autoBattleData) {
    _world->autoBattleData->TurnOff(false);
  }
  // The step found from the world's speed goes through SetSpeedBtn as well, which brings it back
  // to 0 if the player's speed list does not reach that far or this is the guide battle.
  SetSpeedBtn(speedIndex);
  ShowAttrColor();
  ShowBuffList();
  SetAutoBtn();
  SetChatBtn();
}

// Per-frame order matters: UpdateStatusBar and UpdateSkillRange use _world without a check of
// their own, so they must follow this one.
void BattleDialog::OnUpdate() {
  if (!_world) return;
  // Auto battle can be changed outside this dialog; the dirty flag brings the button up to date,
  // and SetAutoBtn clears it after drawing.
  if (_world->autoBattleData && _world->autoBattleData->dirty) SetAutoBtn();
  UpdateStatusBar();
  UpdateSkillRange();
  CheckResult();
  // CheckResult may hand the exit callback to a result screen, and that callback can end in
  // SwitchScene, which may clear _world. The pointer is therefore fetched only now, and checked
  // again after the notices.
  BattleWorld* world = _world.Get();
  if (!world) return;
  if (_hud) _hud->Update(*world);
  if (_damageStats) _damageStats->Update();
  UpdateNotifications();
  if (!_world) return;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (agent && agent->Get<hero::HeroData>().IsDirty()) ShowAttrColor();
  // The services are optional function objects; each is tested before the call, so a screen
  // without chat or red packets still updates.
  const BattleScreenServices& services = BattleScreenServices::Get();
  if (services.chatBtnChanged && services.chatBtnChanged()) SetChatBtn();
  if (_btnChatDot && services.chatChanged && services.chatChanged()) {
    _btnChatDot->SetMode(services.hadAllNewMessage && services.hadAllNewMessage());
  }
  if (services.redPacketsChanged && services.redPacketsChanged()) {
    RefreshRegionRedPacketShow();
    if (services.checkOpenRegionRedPacketDialog) services.checkOpenRegionRedPacketDialog();
  }
}

// Picks between the chat button and the chat line. With chat unlocked exactly one of them shows,
// following chatButtonChosen; locked, neither shows; a simulated battle shows both whatever the
// unlock says.
void BattleDialog::SetChatBtn() {
  if (!_world) return;
  const BattleScreenServices& services = BattleScreenServices::Get();
  const bool unlocked =
      unlock::SystemUnlockHelper::CheckUnlock(core::GameAgentBase::Default(), config::SystemUnlockID::Chat, false);
  const bool button = services.chatButtonChosen && services.chatButtonChosen();
  const bool simulate = _world->simulate;
  if (_btnChat) {
    _btnChat->SetVisible(simulate || (unlocked && button));
  }
  if (_btnChatDot) _btnChatDot->SetMode(services.hadAllNewMessage && services.hadAllNewMessage());
  if (_chatItem) {
    _chatItem->SetVisible(simulate || (unlocked && !button));
    if (services.showLobbyChat) services.showLobbyChat(*_chatItem);
  }
}

void BattleDialog::OnChatClick() {
  if (const auto& open = BattleScreenServices::Get().openLobbyChat) open();
}

void BattleDialog::FakeReport() { ui::UIHelper::OpenDialog<ui::UIDialog>("FakeReportDialog").Forget(); }

void BattleDialog::OnRedPacketShowClick() { ui::UIHelper::OpenDialog<ui::UIDialog>("RegionRedPacketListDialog").Forget(); }

void BattleDialog::RefreshRegionRedPacketShow() {
  const BattleScreenServices& services = BattleScreenServices::Get();
  // An unset service counts as zero packets, which selects page 0. Page 1 needs both the unlock
  // and at least one packet to draw.
  const int count = services.drawableRedPackets ? services.drawableRedPackets() : 0;
  const bool unlocked =
      unlock::SystemUnlockHelper::CheckUnlock(core::GameAgentBase::Default(), config::SystemUnlockID::RegionRedPacket, false);
  modes::SetPage(_redPacket, unlocked && count > 0 ? 1 : 0);
  if (count > 0 && _redPacketShow && services.showRedPacket) services.showRedPacket(*_redPacketShow, count);
}

// Needs a live world; it is reached through OnUpdate, which has checked it. Unlike the texts of
// UpdateStatusBar, the bars are refreshed every frame.
void BattleDialog::UpdateBars() {
  if (_levelBar && _world->playerList.Count() > 0) {
    const PlayerEntity& wall = _world->player();
    // While the battle is paused with skill cards on offer the bar stands full. Otherwise it shows
    // the share of the next level: exp 30 with upgradeExp 120 gives 0.25. An upgradeExp below 1
    // gives 0, which avoids a division by zero.
    if (_world->IsPause() && _world->skillCardResult && _world->skillCardResult->HasCards())
      _levelBar->SetFull();
    else
      _levelBar->SetProgress(wall.upgradeExp >= 1 ? wall.exp / static_cast<float>(wall.upgradeExp) : 0.0f, true);
  }
  if (!_bossBar) return;
  if (_world->battleType == pbproto::BattleType::BattleSnake) {
    if (!_bossBarSnake || !_world->clanBossBuildData) return;
    ClanBossBuildData& boss = *_world->clanBossBuildData;
    // The target is updated before the box, the damage text and the progress are read, so all
    // three describe the same award step in this frame.
    boss.UpdateTargetAward();
    _bossBarSnake->RefreshBox(boss.GetTargetAward());
    if (_bossBarSnake->num)
      _bossBarSnake->num->SetText(player::UITextHelper::GetDamage(boss.GetDamage()) + "/" +
                                  player::UITextHelper::GetDamage(boss.GetTargetDamage()));
    _bossBarSnake->SetProgress(boss.GetDamageProgress());
    const std::int32_t awards = boss.GetAwardCount();
    // Three awards show as "×3"; with none the text is emptied rather than showing a zero.
    if (_bossBarSnake->count) _bossBarSnake->count->SetText(awards != 0 ? "\u00d7" + std::to_string(awards) : std::string());
    return;
  }
  // Here the boss bar depends on bossHpPct alone: at 0 or below it is hidden, and progress and
  // name are left as they were.
  _bossBar->SetVisible(_world->bossHpPct > 0);
  if (_world->bossHpPct <= 0) return;
  _bossBar->SetProgress(_world->bossHpPct, true);
  if (_bossBar->name) _bossBar->name->SetText(_world->bossName);
}

void BattleDialog::HideSkillRange() {
  if (_range1) _range1->SetVisible(false);
  if (_range2) _range2->SetVisible(false);
}

// Decides whether the range strip is shown for the unit in showRangeUID. A pause or a decided
// battle also clears the request itself, so the strip does not come back on resuming; a value of 0
// or less and a passive skill merely hide it.
void BattleDialog::UpdateSkillRange() {
  if (_world->IsPause() || _world->result != 0) {
    ShowRangeHelper::Clear(_world.Get());
    HideSkillRange();
    return;
  }
  if (_world->showRangeUID <= 0) {
    HideSkillRange();
    return;
  }
  const UID uid(_world->showRangeUID);
  const SkillData& skill = _world->GetSkill(uid);
  if (skill.IsPassive()) {
    HideSkillRange();
    return;
  }
  const Actor& unit = _world->GetActor(uid);
  const config::Skill* row = skill.id != 0 ? _world->Tables().GetSkill(skill.id) : nullptr;
  // The row adds a display-only extra to the skill's own range: ShowAddRange 1.5 and a range of 6
  // give 7.5. A skill with id 0 or without a row gets no extra.
  const float range = (row ? row->ShowAddRange : 0.0f) + SkillProcessUtils::Range(skill, unit);
  // These three aim modes use the _range1 strip, the others _range2.
  const bool flat = skill.aim == aim_mode::MinY || skill.aim == aim_mode::RandomPos || skill.aim == aim_mode::RandomX;
  ShowSkillRange(unit.body.pos, range, flat);
}

void BattleDialog::ShowSkillRange(platform::Vector3 worldPos, float range, bool flat) {
  const BattleCamera* camera = _world->camera ? _world->camera->mainCamera.get() : nullptr;
  if (!camera || !Content) return;
  // Both strips are set each time, since the aim may differ from the last shown skill and the
  // other strip would stay visible.
  if (_range1) _range1->SetVisible(flat);
  if (_range2) _range2->SetVisible(!flat);
  platform::GObject* strip = flat ? _range1 : _range2;
  if (!strip) return;
  // The unit's point in the dialog (y down from the top); the strip stands on the bottom edge.
  const platform::Vector2 local = BattlePointToLocal(*camera, {worldPos.x, worldPos.y}, Content.get());
  const float height = Content->Height();
  // orthographicSize is half the camera's visible height, so range / size * 0.5 is a share of the
  // screen height. With range 5, size 10 and height 1000 the reach is 250; for a unit at y 700 the
  // strip becomes 250 + 300 = 550 high, from the bottom edge to the end of the range. A size of 0
  // or less gives no reach instead of dividing by it.
  const float reach = camera->orthographicSize > 0 ? range / camera->orthographicSize * 0.5f * height : 0.0f;
  strip->SetSize(strip->Width(), reach + (height - local.y));
  strip->SetXY(local.x, strip->Y());
}

void BattleDialog::UpdateStatusBar() {
  UpdateBars();
  if (_world->itemCollect >= 1 && _pauseChange) _pauseChange->Play();
  // The battle's clock may be driven past any int (or to NaN) by the server's speed-ups: such a
  // time is refused (logged) and the shown time stays.
  const auto t = core::ServerNumber::Or<std::int32_t>(_world->time, _intGameTime, "battle time");
  // Texts below are rebuilt only when the whole-number time changes, so gold, kills and waves also
  // follow at that pace. A refused time falls back to _intGameTime and thus ends here too.
  if (t == _intGameTime) return;
  _intGameTime = t;
  const bool snake = _world->battleType == pbproto::BattleType::BattleSnake;
  // The snake battle counts down and the others count up: with a limit of 180 and 50 seconds
  // played it shows 130. Past the limit it stays at 0.
  const double shown = snake ? std::max(_world->timeMax - _world->time, 0.0f) : _world->time;
  // The snake's time left comes from the server's limit, which may be NaN or beyond any integer: a
  // shown figure, held (not below 0) without a refusal per redraw.
  const auto seconds = std::max<std::int64_t>(0, core::ServerNumber::HeldForDisplay<std::int64_t>(shown));
  if (_timeNum) {
    _timeNum->SetText(core::CompositeFormat::FormatSpan(core::TimeSpan::FromSeconds(seconds),
                                                        data::ClientParameterFields::FormatTimeMinuteSecond));
  }
  // player() needs an entry in playerList, so gold and kills wait until one exists.
  if (_world->playerList.Count() > 0) {
    if (_goldNum) {
      _goldNum->SetText(
          detail_BattleDialog::Text(core::ServerNumber::HeldForDisplay<std::int64_t>(std::floor(_world->player().gold))));
    }
    if (_killNum) _killNum->SetText(detail_BattleDialog::Text(_world->player().killCount));
  }
  if (_roundNum) {
    _roundNum->SetText(
        core::CompositeFormat::Format(config::ClientParameterTable::FormatValueMax, _world->currentMaxWave, _world->maxWave));
  }
}

// Shows one notice at a time, in the order battle start, boss, enemy. The flag is set before the
// opening begins, because the opening takes frames and the next update would otherwise start a
// second notice; the callback in OpenNotice lowers it.
void BattleDialog::UpdateNotifications() {
  if (_showingNotice) return;
  const SkillBuildDataBase* build = _world->skillBuildData.get();
  // The start notice waits for the opening card choices: with 2 of 3 chosen it holds back. A
  // battle without build data has nothing to wait for.
  const bool cardsTaken = !build || build->initChooseBuildCount >= build->initBuildCount;
  if (!_showedStart && _world->time >= config::ClientParameterTable::BattleStartNoticeTime && cardsTaken) {
    _showingNotice = true;
    _showedStart = true;
    OpenNotice(static_cast<std::int32_t>(BattleNoticeType::BattleStart)).Forget();
  } else if (_world->alertBoss > 0) {
    _showingNotice = true;
    OpenNotice(static_cast<std::int32_t>(BattleNoticeType::Warning)).Forget();
  } else if (_world->alertEnemy > 0) {
    _showingNotice = true;
    OpenNotice(static_cast<std::int32_t>(BattleNoticeType::ALERT)).Forget();
  }
  // A notice started just now also holds back the bomb effect and the wave countdown. bombFlash
  // stays set meanwhile, so the effect plays once the notice has finished.
  if (_showingNotice) return;
  if (_world->bombFlash) {
    // Lowered before playing, so one raised flag gives one play and not one per frame.
    _world->bombFlash = false;
    if (_bomb) _bomb->Play();
  }
  if (_roundNotice) {
    // Rounded up, so the countdown shows 3 with 2.3 seconds left and reaches 0 only when the time
    // is up. A value that does not fit an int counts as 0.
    const auto left =
        core::ServerNumber::Or<std::int32_t>(std::ceil(_world->nextWaveStartTime - _world->time), 0, "next wave countdown");
    _roundNotice->Show(left);
  }
}

// Maps serial numbers to living dialogs. The constructor adds an entry and the destructor removes
// it, so a pointer found here is valid at that moment. There is no lock: dialogs and notice
// callbacks must stay on one thread.
std::map<std::uint64_t, BattleDialog*>& BattleDialog::LiveDialogs() {
  static std::map<std::uint64_t, BattleDialog*> live;
  return live;
}

BattleDialog::BattleDialog() : _serial(NextSerial()) { LiveDialogs()[_serial] = this; }

BattleDialog::~BattleDialog() { LiveDialogs().erase(_serial); }

// Numbers start at 1 and are not reused, so a late callback cannot mistake a new dialog at the
// same address for the one that opened the notice.
std::uint64_t BattleDialog::NextSerial() {
  static std::uint64_t next = 0;
  return ++next;
}

platform::Task<> BattleDialog::OpenNotice(std::int32_t noticeType) {
  // The notice may outlive this dialog: its finish reaches the dialog only while the dialog lives.
  // The finish holds only the dialog's serial number (plain data, nothing to release).
  const std::uint64_t serial = _serial;
  co_await BattleNoticeHelper::OpenDialog(static_cast<BattleNoticeType>(noticeType), [serial] {
    auto& live = LiveDialogs();
    if (auto it = live.find(serial); it != live.end()) it->second->_showingNotice = false;
  });
}

// The result screen this battle opened was closed by a dialog of the root layer that opened over
// it, before its OK was taken and before the battle's way out was asked. It waits while such a
// screen other than the battle's own stands over the battle, since that screen's stack would
// hold it and its next opening close it again.
bool BattleDialog::ResultTakenByAnotherScreen() const {
  // _result is filled only for GameOverDialog. Result screens opened by name leave it null, so
  // they end here and are not reopened by this path.
  if (!_isOpenedResult || _exitAsked || _leaving || !_result) return false;
  // All three must hold: the screen is fully closed, it was closed on behalf of a root dialog, and
  // its OK was not taken. A normal close by the player therefore does not bring it back.
  if (_result->state != ui::State::Close || !_result->ClosedForRoot || _result->OkTaken()) return false;
  for (const auto& d : ui::UIDialogManager::Instance().GetUIStack().GetDialogList()) {
    // Dialogs of other layers, dialogs about to be removed and masks do not count as standing over
    // the battle.
    if (d->Params.Layer != ui::UILayer::Root || d->IsShouldRemove || d->IsMaskDialog()) continue;
    if (d->dialogName != "BattleDialog" && d->dialogName != "BattleHudDialog") return false;
  }
  return true;
}

// Runs each frame and opens the result screen once per decided battle. When the screen was taken
// away by another one, the flags are reset first, so the code below opens it again in the same
// call.
void BattleDialog::CheckResult() {
  if (_world && ResultTakenByAnotherScreen()) {
    core::Log::Info("[BattleDialog] the result screen was closed by a screen over the battle before its OK: it opens again");
    _isOpenedResult = false;
    _result.reset();
  }
  // A result of 0 means the battle is undecided; above 0 is a win, below 0 a loss. _isOpenedResult
  // stops the repeat in later frames.
  if (!_world || _world->reviveUIShow || _world->result == 0 || _isOpenedResult) return;
  // A revive on offer holds the result back until the player revives or gives up.
  if (_revivePanel && _revivePanel->visible()) return;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (agent) agent->Get<modes::BattleEndAwardData>();
  const bool isWin = _world->result > 0;
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  // The result screen keeps this callback and may outlive the dialog, hence the weak pointer.
  // _exitAsked is raised before OnExit so that the closing screen is not taken for one that must
  // open again.
  auto onExit = [weak](bool isOk) {
    if (auto self = std::dynamic_pointer_cast<BattleDialog>(weak.lock())) {
      self->_exitAsked = true;
      self->OnExit(isOk);
    }
  };
  // The snake battle comes first, so it gets its own screen even when GameOverHasDamage is 1. An
  // empty name means the plain GameOverDialog.
  std::string other;
  if (_world->battleType == pbproto::BattleType::BattleSnake) {
    other = "GameOverTribeDialog";
  } else if (config::ClientParameterTable::GameOverHasDamage == 1) {
    other = "GameOverDamageDialog";
  }
  if (!other.empty()) {
    if (ui::UIHelper::IsDialogVisible(other)) return;
    const auto& open = BattleScreenServices::Get().openResultByName;
    if (!open || !open(other, *_world.Get(), isWin, onExit)) {
      core::Log::Warn("[BattleDialog] " + other + " cannot open: the result screen is skipped");
    }
    // Set after a failed opening too; otherwise the attempt and its warning would repeat every
    // frame.
    _isOpenedResult = true;
    return;
  }
  // _isOpenedResult is set only once the dialog has loaded, so this check keeps the frames in
  // between from opening a second one.
  if (ui::UIHelper::IsOpeningOrOpend<GameOverDialog>()) return;
  // The result screen opens over frames: a login reset or a scene switch may destroy the battle
  // meanwhile, and the screen is then given no world.
  [](std::weak_ptr<ui::UIDialog> weak, WorldRef world, bool isWin, std::function<void(bool)> onExit) -> platform::Task<> {
    // The values come in as parameters, not captures: the lambda object is gone at the end of the
    // statement, while the coroutine keeps its parameters across the wait.
    auto dialog = co_await ui::UIHelper::OpenDialog<GameOverDialog>();
    auto self = std::dynamic_pointer_cast<BattleDialog>(weak.lock());
    if (!self || !dialog) co_return;
    BattleWorld* live = world.Get();
    if (!live) {
      core::Log::Warn("[BattleDialog] the battle ended before its result screen opened");
      co_return;
    }
    dialog->Assign(live, isWin, std::move(onExit));
    self->_isOpenedResult = true;
    // Kept so that ResultTakenByAnotherScreen can watch how this screen closes.
    self->_result = dialog;
  }(weak, _world, isWin, onExit)
                                                                                                            .Forget();
}

// Leaves the battle after the result screen. The server's end notice is looked at first: any end
// type but the default shows a message, whose callback leaves the battle, and isOk no longer
// matters. Otherwise a refusal goes home, and an OK goes on to the next chapter or to SwitchScene.
void BattleDialog::OnExit(bool isOk) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const modes::BattleEndAwardData* award = agent ? &agent->Get<modes::BattleEndAwardData>() : nullptr;
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  auto switchScene = [weak] {
    if (auto self = std::dynamic_pointer_cast<BattleDialog>(weak.lock())) self->SwitchScene();
  };
  if (award && award->BattleEndNotify() &&
      award->BattleEndNotify()->endType() != pbproto::BattleEndNotifyType::BattleEndTimeDefault) {
    ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("CheanWarningTitle"),
                                player::UITextHelper::GetStr("CheatWarningContent"), switchScene)
        .Forget();
    return;
  }
  if (!_world) return;
  if (!isOk) {
    // Set before the scene change is started, as SwitchScene also does.
    _world->DelayDestroyMap = true;
    if (const auto& home = modes::ModeServices::Get().enterHomeScene) {
      home();
    } else {
      view::SceneHelper::EnterHomeScene().Forget();
    }
    return;
  }
  bool nextChapter = false;
  if (_world->result > 0) {
    if (_world->battleType == pbproto::BattleType::BattleHardSection) {
      // The next chapter is offered after a win in the last section of a chapter, unless the
      // player is already in the highest section. Missing chapter data counts as no; it is tested
      // before being read.
      nextChapter = modes::HardChapterHelper::IsEndSectionInChapter(_world->battleParam1) && modes::ChapterHelper::HardData() &&
                    !modes::ChapterHelper::HardData()->isInMaxSection;
    } else if (_world->battleType == pbproto::BattleType::BattleSection) {
      nextChapter = modes::ChapterHelper::IsEndSectionInChapter(_world->battleParam1) && modes::ChapterHelper::Data() &&
                    !modes::ChapterHelper::Data()->isInMaxSection;
    }
  }
  // If the dialog takes over, it gets switchScene to call later, so this method must not switch as
  // well.
  if (nextChapter) {
    const auto& open = modes::ModeServices::Get().openNextChapter;
    // Without the next-chapter dialog the battle is left at once.
    if (open && open(switchScene)) return;
  }
  SwitchScene();
}

// Several ways lead here: the message box, the next-chapter dialog and OnExit itself. _leaving
// lets the first one through and drops the rest until SetWorld lowers it for a new battle.
void BattleDialog::SwitchScene() {
  if (!_world || _leaving) return;
  _leaving = true;
  // This case and the simulated one clear _world before loading, so OnUpdate does nothing while
  // the scene changes. The ordinary exit keeps it, because the battle setting's OnExit needs the
  // world.
  if (_world->battleParam2 == -999 && core::HasBootFlag(core::BootConfig::GetInstance().flag, core::BootFlag::BattleExperience)) {
    _world = nullptr;
    view::SceneHelper::LoadScene(core::SceneType::BattleExperience, platform::LoadSceneMode::Single).Forget();
    return;
  }
  if (_world->simulate) {
    _world = nullptr;
    view::SceneHelper::SwitchScene(core::SceneType::Battle, platform::LoadSceneMode::Single).Forget();
    return;
  }
  _world->DelayDestroyMap = true;
  BattleWorld& world = *_world.Get();
  BattleSetting::GetSetting(world.battleType).OnExit(world);
}

// Steps through the controller's pages and starts over after the last: with three pages, index 2
// goes to 0. SetSpeedBtn has the last word, since the player's speed list can be shorter than the
// pages.
void BattleDialog::OnChangeSpeed() {
  if (!_world || _world->result != 0 || !_speedState) return;
  if (InGuideBattle()) {
    modes::ModeServices::ShowTip("SpeedBtnTip");
    return;
  }
  modes::SetPage(_speedTip, 0);
  const int next = _speedState->SelectedIndex() + 1;
  SetSpeedBtn(next < _speedState->PageCount() ? next : 0);
}

// Applies a speed step to the button, the saved value and the game together. A step outside the
// list falls back to 0 with a tip: with two speeds, index 2 shows the tip and selects the first.
// An empty list with index 0 gives speed 1 and no tip.
void BattleDialog::SetSpeedBtn(std::int32_t index) {
  if (!_world) return;
  if (InGuideBattle()) index = 0;
  const std::vector<float> speeds = player::AdditionHelper::SpeedList();
  if (index < 0 || static_cast<std::size_t>(index) >= speeds.size()) {
    if (index != 0) modes::ModeServices::ShowTip("BuyWeekCardTip");
    index = 0;
  }
  modes::SetPage(_speedState, index);
  BattleUIHelper::SetSpeedBtnValue(index);
  const float speed = static_cast<std::size_t>(index) < speeds.size() ? speeds[static_cast<std::size_t>(index)] : 1.0f;
  TimeHelper::SetGameSpeed(_world.Get(), speed);
}

// Draws the auto button from the static IsOn. The guide battle forces auto battle off and hides
// the button instead.
void BattleDialog::SetAutoBtn() {
  if (!_world || !_auto) return;
  if (InGuideBattle()) {
    if (_world->autoBattleData) _world->autoBattleData->TurnOff(true);
    _auto->SetVisible(false);
    return;
  }
  _auto->SetVisible(true);
  modes::SetPage(_autoController, AutoBattleData::IsOn ? 1 : 0);
  // Cleared after drawing, or OnUpdate would redraw the button every frame.
  if (_world->autoBattleData) _world->autoBattleData->ClearDirty();
}

void BattleDialog::OnShowSkillList() {
  if (!_world || _world->result != 0 || !_skillListPanel) return;
  _skillListPanel->DoOpen();
}

void BattleDialog::OnGamePause() {
  if (!_world || _world->result != 0 || !_gamePausePanel) return;
  _gamePausePanel->DoOpen();
}

void BattleDialog::OnClickDamageStats() {
  if (!_damageStats) return;
  _damageStats->SetVisible(!_damageStats->Visible());
  if (_damageStats->IsShow) {
    _damageStats->Hide();
  } else {
    _damageStats->Show();
  }
}

void BattleDialog::OnAutoClick() {
  if (!_world || !_world->autoBattleData) return;
  // The first trial floor: auto battle waits until the opening cards are taken.
  if (_world->battleType == pbproto::BattleType::BattleTrial && modes::TowerHelper::CurrentAwardId() == 0 &&
      _world->playerList.Count() > 0 && _world->skillBuildData &&
      _world->player().skillBuildSum < _world->skillBuildData->initBuildCount) {
    modes::ModeServices::ShowTip("AutoBattleFirstTrial");
    return;
  }
  if (_autoBattleTip) _autoBattleTip->SetVisible(false);
  // The button is a switch in one direction only: turning off works at once, turning on goes
  // through the dialog.
  if (AutoBattleData::IsOn) {
    _world->autoBattleData->TurnOff(true);
    SetAutoBtn();
    return;
  }
  OpenAutoBattleDialog().Forget();
}

platform::Task<> BattleDialog::OpenAutoBattleDialog() {
  BattleWorld* world = _world.Get();
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  // The battle may have ended while the dialog loaded.
  std::function<bool()> stillOver = [weak, world] {
    auto self = std::dynamic_pointer_cast<BattleDialog>(weak.lock());
    // The captured pointer is compared and never dereferenced here, so it may be stale. A closed
    // dialog has a null _world and a rebound one another battle; both make the answer false.
    return self && self->_world.Get() == world;
  };
  co_await OpenAutoBattleDialogOver(world, std::move(stillOver));
}

// Ids keep the order of heroList, which is also the order of the colour slots in ShowAttrColor.
// Without a world the result is empty.
std::vector<std::int32_t> BattleDialog::HeroIds() const {
  std::vector<std::int32_t> ids;
  if (!_world) return ids;
  for (int i = 0; i < _world->heroList.Count(); ++i) ids.push_back(_world->heroList.Ref(i).heroId);
  return ids;
}

void BattleDialog::ShowAttrColor() {
  const std::vector<std::int32_t> ids = HeroIds();
  if (ids.empty()) return;
  // Counts cover the whole team, while each hero's own race comes from a call with that single id.
  // For races 1, 1, 2 the first slot gets race 1 judged with a count of 2, and the third gets race
  // 2 with a count of 1.
  const modes::GroupHelper::RaceNum counts = modes::GroupHelper::GetRaceNum(ids);
  for (std::size_t i = 0; i < ids.size() && i < _attrColors.size(); ++i) {
    const modes::GroupHelper::RaceNum one = modes::GroupHelper::GetRaceNum(std::vector<std::int32_t>{ids[i]});
    if (one.empty() || !_attrColors[i]) continue;
    const std::int32_t race = one.begin()->first;
    _attrColors[i]->Assign(race, modes::GroupHelper::IsRaceActive(race, counts.at(race)));
  }
  // Slots beyond the number of heroes are emptied, so a smaller team does not keep the colours of
  // a larger one.
  for (std::size_t i = ids.size(); i < _attrColors.size(); ++i) {
    if (_attrColors[i]) _attrColors[i]->AssignNull();
  }
}

// Collects the map's buffs tagged TempAdd, the enemy's before the heroes'. The positions in
// _buffList are the cell indexes RenderBuff uses, so the list must be complete before the item
// count is set. An unloaded table or an unknown id drops the buff.
void BattleDialog::ShowBuffList() {
  _buffList.clear();
  if (!_world) return;
  const config::BuffTable& buffs = config::BuffTable::Instance();
  auto shown = [&buffs](std::int32_t id) {
    const config::Buff* row = buffs.IsLoaded() ? buffs.Get(id) : nullptr;
    if (!row) return false;
    return std::find(row->TagList.begin(), row->TagList.end(), config::BuffTag::TempAdd) != row->TagList.end();
  };
  for (const auto* list : {&_world->map.enemyBuffList, &_world->map.heroBuffList}) {
    for (std::int32_t id : *list) {
      if (shown(id)) _buffList.push_back(id);
    }
  }
  // A shorter list destroys its last cells: their wrappers go with them.
  ui::ListRows::SetNumItems(_bufflist, _buffCells, static_cast<int>(_buffList.size()));
}

void BattleDialog::RenderBuff(int index, platform::GObject* cell) {
  if (index < 0 || static_cast<std::size_t>(index) >= _buffList.size() || !cell || !cell->AsCom()) return;
  // The wrapper is stored per cell and made anew only when it is not bound to this cell, so
  // redrawing the list keeps the existing wrappers and handlers.
  auto& unit = _buffCells[cell];
  if (!ui::ListRows::BoundTo(unit, cell)) {
    unit = ui::ListRows::Bound<modes::UnitBuff>(cell->AsCom());
    // The handler holds the wrapper weakly, so it does not keep one alive after the list has
    // dropped it; a late click then does nothing.
    std::weak_ptr<modes::UnitBuff> weak = unit;
    // Cleared first so that a cell bound again has a single handler; two would open and close the
    // buff in one click.
    cell->OnClick().Clear();
    cell->OnClick().Add([this, weak](platform::EventContext&) {
      const std::shared_ptr<modes::UnitBuff> raw = weak.lock();
      if (!raw || !raw->_button) return;
      if (raw->_button->SelectedIndex() == 0) {
        // At most one buff stays open: opening another closes the last one, if its wrapper still
        // exists. A second click on the open buff closes it.
        const std::shared_ptr<modes::UnitBuff> open = _curShowItem.lock();
        if (open && open != raw) modes::SetPage(open->_button, 0);
        _curShowItem = raw;
        modes::SetPage(raw->_button, 1);
      } else {
        modes::SetPage(raw->_button, 0);
      }
    });
  }
  // Done on each render, also for a known cell, because the same cell may now stand for another
  // buff.
  unit->SetInfo(_buffList[static_cast<std::size_t>(index)]);
}

void BattleDialog::ClickOpenAttr() {
  // The ids are taken at the click and passed by value, so the task does not touch this dialog
  // after the wait, even if the battle has ended by then.
  const std::vector<std::int32_t> ids = HeroIds();
  [](std::vector<std::int32_t> ids) -> platform::Task<> {
    auto dialog = co_await ui::UIHelper::OpenDialog<modes::GroupAttributeAddDialog>();
    if (dialog) dialog->Assign(ids);
  }(ids)
                                           .Forget();
}

}  // namespace battle
