// Graph actions on the battle's visual and audible feedback: one-shot effects,
// link lines and their width, the progress display of a monitoring buff, a
// pulse of a unit's displayed size, camera shakes and sounds. None changes a
// rule value.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/core/BuffData.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "battle/units/ModelHelper.h"
#include "platform/uitk/GTween.h"

namespace battle::tasks {

using platform::Vector3;

namespace {

// The first buff of the unit with that id, or none.
BuffData* FirstBuff(Actor& unit, std::int32_t id) {
  if (!unit.buffList) return nullptr;
  for (int i = 0; i < unit.buffList->Count(); ++i) {
    if (unit.buffList->Ref(i).id == id) return &unit.buffList->Ref(i);
  }
  return nullptr;
}

class PlayVFXOneShot final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::string> inRes;
  graph::BBParameter<Vector3> inOffset;
  graph::BBParameter<float> inDura = 0.0f;
  void Fields(graph::TaskFields& f) override {
    f("inUID", inUID), f("inRes", inRes), f("inOffset", inOffset), f("inDura", inDura);
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (const Actor* unit = TaskActor(world, inUID.value())) {
      ModelHelper::PlayVFXOneShot(world, inRes.value(), unit->body.pos + inOffset.value(), inDura.value());
    }
    EndAction();
  }
};

// Looks the buff up and changes nothing: graph files name it, and what its
// speed should do to the buff's effect is not settled.
class SetBuffParticleSpeed final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inBuffID;
  graph::BBParameter<std::string> inRes;
  graph::BBParameter<float> inSpeed;
  void Fields(graph::TaskFields& f) override {
    f("inUID", inUID), f("inBuffID", inBuffID), f("inRes", inRes), f("inSpeed", inSpeed);
  }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) {
      if (FirstBuff(*unit, inBuffID.value())) {
        (void)inRes.value();
        (void)inSpeed.value();
      }
    }
    EndAction();
  }
};

class SetLineFXWidth final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<float> inWidth = 1.0f;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inWidth", inWidth); }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) ModelHelper::SetLineFXWidth(unit->model, inWidth.value());
    EndAction();
  }
};

class SetLinkTo final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inFromUID;
  graph::BBParameter<std::int32_t> inToUID;
  graph::BBParameter<bool> inReverse = false;
  void Fields(graph::TaskFields& f) override { f("inFromUID", inFromUID), f("inToUID", inToUID), f("inReverse", inReverse); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (Actor* from = TaskActor(world, inFromUID.value())) {
      if (Actor* to = TaskActor(world, inToUID.value())) ModelHelper::SetLinkTo(from->model, to->model, inReverse.value());
    }
    EndAction();
  }
};

class SetLinkToPos final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inFromUID;
  graph::BBParameter<Vector3> inToPos;
  graph::BBParameter<bool> inReverse;
  void Fields(graph::TaskFields& f) override { f("inFromUID", inFromUID), f("inToPos", inToPos), f("inReverse", inReverse); }

 protected:
  void OnExecute() override {
    if (Actor* from = TaskActor(TaskWorld(*this), inFromUID.value())) {
      ModelHelper::SetLinkToPos(from->model, inToPos.value(), inReverse.value());
    }
    EndAction();
  }
};

// The monitor buff's indicators show the progress of the monitored buffs,
// least advanced first: time / (duration - tailVFXTime) each.
class SetMonitorBuffView final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inMonitorBuffID;
  graph::BBParameter<std::int32_t> inBuffID;
  float tailVFXTime = 1.0f;
  void Fields(graph::TaskFields& f) override {
    f("inUID", inUID), f("inMonitorBuffID", inMonitorBuffID), f("inBuffID", inBuffID), f("tailVFXTime", tailVFXTime);
  }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) Show(*unit);
    EndAction();
  }

 private:
  void Show(Actor& unit) {
    const BuffData* monitor = FirstBuff(unit, inMonitorBuffID.value());
    if (!monitor || !monitor->vfx) return;
    auto* view = dynamic_cast<IUnitModelView*>(monitor->vfx.get());
    if (!view || !view->HasColorTweener()) return;
    const std::int32_t watched = inBuffID.value();
    _times.clear();
    for (int i = 0; unit.buffList && i < unit.buffList->Count(); ++i) {
      const BuffData& b = unit.buffList->Ref(i);
      if (b.id != watched || b.delay > 0 || b.duration <= 0) continue;
      const float progress = b.time / (b.duration - tailVFXTime);
      // 0 / 0 is not a number, and sorting one is undefined: it counts as no progress.
      _times.push_back(std::isnan(progress) ? 0.0f : progress);
    }
    std::sort(_times.begin(), _times.end());
    view->AssignCount(static_cast<std::int32_t>(_times.size()));
    for (std::size_t i = 0; i < _times.size(); ++i) view->AssignDura(static_cast<std::int32_t>(i) + 1, _times[i]);
  }

  std::vector<float> _times;
};

// What a scale tween carries: the unit's real id and the amplitude.
struct TweenScaleParam {
  std::int32_t UID = 0;
  float AMP = 0;
};

constexpr const char* kTweenScaleKind = "SetTweenScale";

// A pulse of the unit's displayed size: from 1 to 1 + `inValue` times the
// body scale and back over `inDura`, a later pulse of the same unit
// completing the running one first. The tween looks the unit up on every
// update, so a unit gone meanwhile is left alone.
class SetTweenScale final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<float> inDura;
  graph::BBParameter<float> inValue;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inDura", inDura), f("inValue", inValue); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (Actor* unit = TaskActor(world, inUID.value())) {
      unit->body.aniScale = 0;
      const float amp = inValue.value();
      const std::int32_t r = unit->uid.RealUid();
      const platform::TweenTarget key{kTweenScaleKind, r};
      if (std::shared_ptr<platform::GTweener> running = platform::GTween::GetTween(key)) running->Kill(true);
      BattleWorld* target = &world;
      std::weak_ptr<const void> alive = world.LifeToken();
      platform::GTween::To1(0.0f, 1.0f, inDura.value())
          ->SetTarget(key)
          .SetUserData(TweenScaleParam{r, amp})
          .OnUpdate([target, alive](platform::GTweener& t) {
            if (alive.expired()) return;
            Step(*target, t.Value().x, std::any_cast<const TweenScaleParam&>(t.UserData()));
          });
    }
    EndAction();
  }

 private:
  static void Step(BattleWorld& world, float v, const TweenScaleParam& p) {
    Actor* unit = TaskActor(world, p.UID);
    if (!unit) return;
    const float w = 2 * v;
    unit->body.aniScale = (w > 1 ? 2 - w : w) * p.AMP;
    ModelHelper::Sync(world, *unit, false);
  }
};

class PlayCameraShake final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inShakeID;
  void Fields(graph::TaskFields& f) override { f("inShakeID", inShakeID); }

 protected:
  void OnExecute() override {
    ModelHelper::PlayShake(TaskWorld(*this), inShakeID.value());
    EndAction();
  }
};

class PlaySound final : public graph::ActionTask {
 public:
  graph::BBParameter<std::string> inSFX;
  graph::BBParameter<float> inDelay = 0.0f;
  void Fields(graph::TaskFields& f) override { f("inSFX", inSFX), f("inDelay", inDelay); }

 protected:
  void OnExecute() override {
    const std::string sfx = inSFX.value();
    const float delay = inDelay.value();
    if (!sfx.empty()) {
      if (IBattleAudio* audio = TaskWorld(*this).Audio()) audio->PlaySound(sfx, AudioType::Sound, delay);
    }
    EndAction();
  }
};

}  // namespace

void RegisterEffectTasks(graph::TaskRegistry& r) {
  r.RegisterAction<PlayVFXOneShot>(kGraphTaskPrefix + "PlayVFXOneShot");
  r.RegisterAction<SetBuffParticleSpeed>(kGraphTaskPrefix + "SetBuffParticleSpeed");
  r.RegisterAction<SetLineFXWidth>(kGraphTaskPrefix + "SetLineFXWidth");
  r.RegisterAction<SetLinkTo>(kGraphTaskPrefix + "SetLinkTo");
  r.RegisterAction<SetLinkToPos>(kGraphTaskPrefix + "SetLinkToPos");
  r.RegisterAction<SetMonitorBuffView>(kGraphTaskPrefix + "SetMonitorBuffView");
  r.RegisterAction<SetTweenScale>(kGraphTaskPrefix + "SetTweenScale");
  r.RegisterAction<PlayCameraShake>(kGraphTaskPrefix + "PlayCameraShake");
  r.RegisterAction<PlaySound>(kGraphTaskPrefix + "PlaySound");
}

}  // namespace battle::tasks
