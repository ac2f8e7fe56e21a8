/*
 * Opens three kinds of short-lived dialog from coroutines and makes sure each one ends by itself.
 * The helpers wait for the dialog, hook the caller's callback onto its disposal where there is
 * one, and then call Assign, which fills the dialog and starts whatever will end it. Notices and
 * bond tips end with a transition, while animations end on a timer that starts after loading, or
 * on a mask tap if allowed. Callbacks that outlive a call hold the dialog weakly, so a dialog that
 * is already gone is skipped.
 */
#include "battleui/BattleNotices.h"

#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/SettingHelper.h"
#include "core/StringConvert.h"
#include "data/params/BattleUi.h"
#include "hero/data/HeroBondHelper.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/data/SkinHelper.h"
#include "hero/ui/HeroSkinLoader.h"
#include "net/messages/hero.pb.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIPackage.h"
#include "ui/ModelRes.h"
#include "ui/UIHelper.h"
#include "view/audio/AudioHelper.h"

namespace battle {

namespace detail_BattleNotices {

// Runs `onFinish` after whatever already ran when the dialog is disposed.
void RunOnDispose(ui::UIDialog& dialog, std::function<void()> onFinish) {
  // Calling an empty std::function throws, so without a callback the existing handler is left as
  // it is.
  if (!onFinish) return;
  auto previous = std::move(dialog.OnDispose);
  dialog.OnDispose = [previous, onFinish](ui::UIDialog& d) {
    if (previous) previous(d);
    onFinish();
  };
}

// Plays the transition once and closes the dialog when it ends; without one the dialog stays.
void PlayThenClose(ui::UIDialog& dialog, platform::Transition* transition) {
  if (!transition) return;
  // The transition's callback may run after the dialog is gone, so it holds a weak reference. The
  // state check covers a dialog that something else closed first.
  std::weak_ptr<ui::UIDialog> weak = dialog.weak_from_this();
  transition->Play([weak] {
    if (auto d = weak.lock(); d && d->state != ui::State::Close) d->Close();
  });
}

}  // namespace detail_BattleNotices

// ---- notice -----------------------------------------------------------------------------------

void BattleNoticeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  f.Transition("show", show);
  UIDialog::DescribeFields(f);
}

// Returns a reference into the parameter table, so a changed parameter takes effect at the next
// notice without any copy to refresh.
const std::string& BattleNoticeDialog::SoundOf(BattleNoticeType noticeType) {
  switch (noticeType) {
    case BattleNoticeType::BattleStart:
      return config::ClientParameterTable::SoundStart;
    case BattleNoticeType::Warning:
      return config::ClientParameterTable::SoundAlertBoss;
    default:
      // The enemy alert and both round banners.
      return config::ClientParameterTable::SoundAlertEnemy;
  }
}

void BattleNoticeDialog::Assign(BattleNoticeType noticeType) {
  const auto page = static_cast<std::int32_t>(noticeType);
  // The enum value is the page index, so Warning selects page 1. A controller with too few pages
  // keeps its current page, and the sound and transition still run.
  if (state && page >= 0 && page < state->PageCount()) state->SetSelectedIndex(page);
  const std::string& sound = SoundOf(noticeType);
  if (!sound.empty()) view::AudioHelper::PlaySound(sound, view::AudioType::Sound, 0);
  detail_BattleNotices::PlayThenClose(*this, show);
}

platform::Task<> BattleNoticeHelper::OpenDialog(BattleNoticeType noticeType, std::function<void()> onFinish) {
  auto dialog = co_await ui::UIHelper::OpenDialog<BattleNoticeDialog>();
  if (!dialog) {
    core::Log::Warn("[BattleNotice] the notice did not open");
    // The caller waits for the finish to show its next notice: a notice that never opens is over.
    if (onFinish) onFinish();
    co_return;
  }
  // Hooked before Assign, so a close that happens while Assign runs still reaches the caller.
  detail_BattleNotices::RunOnDispose(*dialog, std::move(onFinish));
  dialog->Assign(noticeType);
}

// ---- UI animation -------------------------------------------------------------------------------

void Battle3DAniDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_loader", _loader);
  UIDialog::DescribeFields(f);
}

void Battle3DAniDialog::OnClickMask() {
  if (_clickMaskClose) DoClose();
}

// Both the mask tap and the timer end up here. Whichever comes second finds the dialog in the
// Close state and does nothing.
void Battle3DAniDialog::DoClose() {
  if (state != ui::State::Close) Close();
}

platform::Task<> Battle3DAniDialog::CloseAfter(float dura) {
  // Taken before the wait because a tap can close and release the dialog meanwhile. After the
  // co_await only this weak reference is used, not `this`.
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  co_await platform::Delay(dura);
  if (auto self = std::dynamic_pointer_cast<Battle3DAniDialog>(weak.lock())) self->DoClose();
}

void Battle3DAniDialog::Assign(const std::string& res, float dura, bool clickMaskClose) {
  _clickMaskClose = clickMaskClose;
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  // The time counts from the end of the load, not from the opening: with a dura of 2 and a load of
  // half a second, the dialog closes about 2.5 seconds after Assign.
  auto loaded = [weak, dura] {
    if (auto self = std::dynamic_pointer_cast<Battle3DAniDialog>(weak.lock())) self->CloseAfter(dura).Forget();
  };
  const std::optional<ui::ModelRes> parsed = ui::ModelResSource::ParseRes(res);
  if (!parsed || !_loader) {
    // Nothing would ever load: the animation ends after its time instead of covering the battle.
    core::Log::Error("[Battle3DAni] no animation to load from \"" + res + "\"; closing after its time");
    CloseAfter(dura).Forget();
    return;
  }
  // Both loaders get the same `loaded` callback, so skeletons and effects end through the same
  // timer.
  if (parsed->IsSkeleton()) {
    ui::UIHelper::LoadSpineModel(_loader, res, 1, loaded).Forget();
  } else {
    ui::UIHelper::LoadVFX(_loader, res, false, 1, loaded);
  }
}

void BattleUIAniHelper::OpenDialog(const std::string& res, float dura, std::int32_t maskType, bool clickMaskClose,
                                   std::function<void()> onFinish) {
  // The lambda captures nothing and takes its values as parameters, which are copied into the
  // coroutine frame. Captures would die with the temporary lambda at the end of this statement,
  // and the outer `res` reference may not outlive the call, yet both strings are needed after the
  // co_await.
  [](std::string res, float dura, std::int32_t maskType, bool clickMaskClose,
     std::function<void()> onFinish) -> platform::Task<> {
    // A local copy of the configuration, so the mask type changes for this opening only.
    ui::UIConfig config = ui::UIHelper::GetConfig<Battle3DAniDialog>();
    config.MaskType = maskType;
    auto dialog = co_await ui::UIHelper::OpenDialog<Battle3DAniDialog>(std::move(config), ui::UIDialog::Args{});
    if (!dialog) {
      core::Log::Warn("[BattleUIAni] the animation dialog did not open: " + res);
      co_return;
    }
    detail_BattleNotices::RunOnDispose(*dialog, std::move(onFinish));
    dialog->Assign(res, dura, clickMaskClose);
  }(res, dura, maskType, clickMaskClose, std::move(onFinish))
                                            .Forget();
}

// ---- bond tip -----------------------------------------------------------------------------------

void BattleUltimateTipDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_container", _container);
  f.Wrap("_loader", _loader);
  f.Control("_name", _name);
  UIDialog::DescribeFields(f);
}

// The transition belongs to the container rather than to the dialog, so it is looked up here, once
// `_container` is bound, and not in DescribeFields.
void BattleUltimateTipDialog::InitComponent() {
  if (_container) _tipIn = _container->GetTransition("tipIn");
}

void BattleUltimateTipDialog::PlayAndClose() { detail_BattleNotices::PlayThenClose(*this, _tipIn); }

void BattleUltimateTipDialog::TestPlay() { PlayAndClose(); }

// Picks the hero to show, then the portrait, then starts the closing transition. A simulated
// battle uses kSimulateHeroId with skin 0 and ignores `heroUID`; otherwise the portrait is that of
// the caster's bond partner, not of the caster.
void BattleUltimateTipDialog::Assign(const std::string& heroUID, bool simulate, const std::string& skillName,
                                     const std::vector<std::string>& action) {
  std::int32_t heroId = BattleUIAniHelper::kSimulateHeroId;
  std::int32_t skinId = 0;
  if (!simulate) {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    // Each lookup depends on the one before: no agent means no caster, no caster an empty partner
    // uid, and an empty uid no partner. The single check on `partner` below therefore covers all
    // of them.
    const pbproto::HeroInfo* caster = agent ? hero::HomeHeroHelper::GetHeroInfo(*agent, heroUID) : nullptr;
    const std::string partnerUid = caster ? hero::HeroBondHelper::GetHeroBondUid(heroUID) : std::string();
    const pbproto::HeroInfo* partner =
        agent && !partnerUid.empty() ? hero::HomeHeroHelper::GetHeroInfo(*agent, partnerUid) : nullptr;
    if (!partner) {
      // Logged only when the caster was found but has no partner; an unknown caster closes the tip
      // without an error.
      if (caster) core::Log::Error(core::CompositeFormat::Format("[PlayUIBondAni] 当前英雄无羁绊 Error！{0}", caster->HeroID));
      Close();
      return;
    }
    heroId = partner->HeroID;
    skinId = partner->Skin();
  }
  std::string address = core::CompositeFormat::Format(config::ClientParameterTable::BattleBondHeroUrl, heroId, skinId);
  std::string model;
  if (_loader) _loader->SetBirthAction(action);
  // A hero and skin with their own package item use that address and an empty model name. Without
  // one, the common address is used and the Cute model of the same hero and skin is passed along,
  // or an empty name if there is none.
  if (!platform::UIPackage::GetItemByURL(address)) {
    address = config::ClientParameterTable::BattleBondHeroCommon;
    model = hero::SkinHelper::GetShowModelBySkinType(skinId, hero::SkinStyle::Cute, heroId).value_or(std::string());
  }
  if (_loader) _loader->Assign(address, model);
  if (_name) _name->SetText(skillName);
  PlayAndClose();
}

// The strings are taken by value because the coroutine suspends while the dialog opens, and the
// caller's arguments may be gone by then.
platform::Task<> BattleUIAniHelper::OpenBondAniDialog(std::string heroUID, bool simulate, std::string skillName,
                                                      std::string action) {
  if (!core::SettingHelper::GetSavedData().skillTip) co_return;
  auto dialog = co_await ui::UIHelper::OpenDialog<BattleUltimateTipDialog>();
  if (!dialog) co_return;
  std::vector<std::string> actions;
  // The pieces are views, so they are copied into owned strings for Assign. "attack,idle" becomes
  // two actions.
  for (std::string_view a : core::StringConvert::SplitValues(action)) actions.emplace_back(a);
  dialog->Assign(heroUID, simulate, skillName, actions);
}

}  // namespace battle
