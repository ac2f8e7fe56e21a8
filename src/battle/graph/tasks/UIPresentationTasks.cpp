// Graph actions on the battle's user interface: an animation in the battle's
// animation dialog, which may stop the battle until it is over; the bond tip
// of a hero's skill; the battle HUD shown or hidden; an asset loaded ahead of
// its use. Apart from the stop, they change no battle state.
#include <exception>
#include <memory>
#include <string>

#include "battle/core/BattleTables.h"
#include "battle/core/HeroEntity.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/BattleUIAniServices.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "core/Log.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Task.h"

namespace battle {

BattleUIAniServices& BattleUIAniServices::Installed() {
  static BattleUIAniServices services;
  return services;
}

}  // namespace battle

namespace battle::tasks {

namespace {

struct UIAniArgs {
  std::string res;
  float duration = 1.0f;
  std::int32_t maskType = 0;
  bool clickMaskClose = true;
};

class PlayUIAni final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inCaster;
  graph::BBParameter<std::string> inRes;
  graph::BBParameter<float> inDuration = 1.0f;
  graph::BBParameter<std::int32_t> inMaskType = 0;
  graph::BBParameter<bool> inStopBattle = false;
  graph::BBParameter<bool> inClickMaskClose = true;
  void Fields(graph::TaskFields& f) override {
    f("inCaster", inCaster), f("inRes", inRes), f("inDuration", inDuration), f("inMaskType", inMaskType),
        f("inStopBattle", inStopBattle), f("inClickMaskClose", inClickMaskClose);
  }
  ~PlayUIAni() override { alive_.reset(); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    // The caster only gates the animation; no dialog to open shows nothing and stops nothing.
    if (TaskActor(world, inCaster.value()) && BattleUIAniServices::Installed().OpenDialog) {
      if (inStopBattle.value()) {
        BattleStop(&world, world.LifeToken(), alive_, Args()).Forget();
      } else {
        const UIAniArgs a = Args();
        BattleUIAniServices::Installed().OpenDialog(a.res, a.duration, a.maskType, a.clickMaskClose, nullptr);
      }
    }
    EndAction();
  }

 private:
  UIAniArgs Args() const { return {inRes.value(), inDuration.value(), inMaskType.value(), inClickMaskClose.value()}; }

  // Waits until the battle runs, pauses it for the animation and resumes it
  // once the dialog is gone or BattleLuckySkillMaxMSDura of scaled time has
  // passed. The parameters are read when the animation starts, from the task
  // while it exists (else as they were when it ran). Each run holds exactly one
  // unit of the pause count, given back also when opening the dialog fails; a
  // world destroyed meanwhile is not touched again.
  static platform::Task<> BattleStop(BattleWorld* world, std::weak_ptr<const void> life, std::weak_ptr<PlayUIAni*> task,
                                     UIAniArgs args) {
    while (!life.expired() && world->IsPause()) co_await platform::Yield();
    if (life.expired()) co_return;
    if (std::shared_ptr<PlayUIAni*> t = task.lock()) args = (*t)->Args();
    const auto& open = BattleUIAniServices::Installed().OpenDialog;
    if (!open) co_return;
    auto finished = std::make_shared<bool>(false);
    world->Pause();
    try {
      open(args.res, args.duration, args.maskType, args.clickMaskClose, [finished] { *finished = true; });
    } catch (const std::exception& e) {
      core::Log::Error(std::string("[PlayUIAni] the animation dialog did not open: ") + e.what());
      world->Resume();
      co_return;
    }
    const double limit = static_cast<double>(world->Params().BattleLuckySkillMaxMSDura) / 1000.0;
    const double start = platform::Time::CurrentTime();
    while (!*finished && platform::Time::CurrentTime() - start < limit) {
      co_await platform::Yield();
      if (life.expired()) co_return;
    }
    world->Resume();
  }

  std::shared_ptr<PlayUIAni*> alive_ = std::make_shared<PlayUIAni*>(this);
};

class PlayUIBondAni final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inSkillID;
  graph::BBParameter<std::string> inAction = std::string();
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inSkillID", inSkillID), f("inAction", inAction); }

 protected:
  void OnExecute() override {
    const UID uid(inUID.value());
    if (uid.GetIDType() != IDType::Hero) throw graph::GraphDataError("[PlayUISkillAni] UID 不是英雄！");
    BattleWorld& world = TaskWorld(*this);
    const int slot = uid.Index();
    const std::string heroUId = slot >= 0 && slot < world.heroList.Count() ? world.heroList.Ref(slot).heroUId : std::string();
    // A skill without row shows the tip without a name.
    const config::Skill* row = world.Tables().GetSkill(inSkillID.value());
    if (!row) core::Log::Error([&] { return "[PlayUIBondAni] skill " + std::to_string(inSkillID.value()) + " has no row"; });
    if (const auto& open = BattleUIAniServices::Installed().OpenBondAniDialog) {
      open(heroUId, world.simulate, row ? row->Name : std::string(), inAction.value());
    }
    EndAction();
  }
};

class SetBattleDialogVisiable final : public graph::ActionTask {
 public:
  graph::BBParameter<bool> inVisiable;
  void Fields(graph::TaskFields& f) override { f("inVisiable", inVisiable); }

 protected:
  void OnExecute() override {
    if (const auto& set = BattleUIAniServices::Installed().SetBattleDialogVisible) set(inVisiable.value());
    EndAction();
  }
};

// Loads the asset ahead of its use and lets go of the load at once; the node
// stays running until the graph leaves it, which does not cancel the load.
class PreloadRes final : public graph::ActionTask {
 public:
  graph::BBParameter<std::string> inRes;
  void Fields(graph::TaskFields& f) override { f("inRes", inRes); }

 protected:
  void OnExecute() override { Preload(inRes.value()).Forget(); }

 private:
  static platform::Task<> Preload(std::string res) {
    std::shared_ptr<platform::AssetHandle> handle = co_await platform::LoadAssetAsync(std::move(res));
    if (handle) handle->Release();
  }
};

}  // namespace

void RegisterUIPresentationTasks(graph::TaskRegistry& r) {
  r.RegisterAction<PlayUIAni>(kGraphTaskPrefix + "PlayUIAni");
  r.RegisterAction<PlayUIBondAni>(kGraphTaskPrefix + "PlayUIBondAni");
  r.RegisterAction<SetBattleDialogVisiable>(kGraphTaskPrefix + "SetBattleDialogVisiable");
  r.RegisterAction<PreloadRes>(kGraphTaskPrefix + "PreloadRes");
}

}  // namespace battle::tasks
