// Graph actions that read one fact of the running battle: its place in a chain
// of battles, its clock and map, the wall, hero counts by career or race, the
// strongest and a neighbouring hero, skill statistics, config ids and uids.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "battle/core/BattleTables.h"
#include "battle/core/HeroEntity.h"
#include "battle/core/NpcEntity.h"
#include "battle/core/PlayerEntity.h"
#include "battle/core/SkillStats.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "battle/skill/SkillHelper.h"
#include "battle/units/HeroHelper.h"

namespace battle::tasks {

namespace {

// Writes one world fact to its output.
template <class T, auto Read>
class WorldQuery final : public graph::ActionTask {
 public:
  explicit WorldQuery(const char* out) : out_(out) {}
  graph::BBParameter<T> out;
  void Fields(graph::TaskFields& f) override { f(out_, out); }

 protected:
  void OnExecute() override {
    out.SetValue(Read(TaskWorld(*this)));
    EndAction();
  }

 private:
  const char* out_;
};

std::int32_t BattleIndexOf(BattleWorld& w) { return w.battleIndex; }
float GameTimeOf(BattleWorld& w) { return w.time; }
float MapIdOf(BattleWorld& w) { return static_cast<float>(w.map.mapId); }
std::int32_t WallUidOf(BattleWorld& w) { return w.player().uid.value; }
std::int32_t WallSkinQualityOf(BattleWorld& w) {
  const config::WallSkin* row = w.Tables().GetWallSkin(w.player().wallSkinID);
  return row ? row->Quality : 1;
}

// The config id of the skill a pet or bullet descends from (0 when none).
class GetBelongUID final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> outBelongSkillUID;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("outBelongSkillUID", outBelongSkillUID); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    const UID belong = world.GetBelongSkill(UID(inUID.value()), 0);
    outBelongSkillUID.SetValue(TaskSkill(world, belong.value).id);
    EndAction();
  }
};

// The element of an attack type, without the Magic, Physics and True bits.
class GetElementAttackType final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inAttackType;
  graph::BBParameter<std::int32_t> outAttackType;
  void Fields(graph::TaskFields& f) override { f("inAttackType", inAttackType), f("outAttackType", outAttackType); }

 protected:
  void OnExecute() override {
    outAttackType.SetValue(inAttackType.value() & 15);
    EndAction();
  }
};

// The number of hero list entries whose career (or race) bit is in the flag
// value; the bit is 1 << (value mod 32), so no value shifts out of range.
template <std::int32_t HeroEntity::*Field>
class HeroFlagCount final : public graph::ActionTask {
 public:
  explicit HeroFlagCount(const char* in) : in_(in) {}
  graph::BBParameter<std::int32_t> inFlag;
  graph::BBParameter<std::int32_t> outNum;
  void Fields(graph::TaskFields& f) override { f(in_, inFlag), f("outNum", outNum); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    const auto flag = static_cast<std::uint32_t>(inFlag.value());
    std::int32_t n = 0;
    for (int i = 0; i < world.heroList.Count(); ++i) {
      const auto bit = std::uint32_t{1} << (static_cast<std::uint32_t>(world.heroList.Ref(i).*Field) & 31u);
      if (flag & bit) ++n;
    }
    outNum.SetValue(n);
    EndAction();
  }

 private:
  const char* in_;
};

// The uid of the hero with the strictly highest attack, the hero `inUID` left
// out; ties keep the earlier entry, empty seats count as attack 0.
class GetMaxAttackHeroUID final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> outHeroUID;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("outHeroUID", outHeroUID); }

 protected:
  void OnExecute() override {
    const UID self(inUID.value());
    if (self.GetIDType() == IDType::Hero) {
      BattleWorld& world = TaskWorld(*this);
      double best = std::numeric_limits<double>::lowest();
      const HeroEntity* pick = nullptr;
      for (int i = 0; i < world.heroList.Count(); ++i) {
        const HeroEntity& h = world.heroList.Ref(i);
        if (h.uid == self) continue;
        const double attack = h.actor.attribute ? (*h.actor.attribute)[AttributeType::Attack] : 0.0;
        if (attack > best) best = attack, pick = &h;
      }
      if (pick) outHeroUID.SetValue(pick->uid.value);
    }
    EndAction();
  }
};

// A neighbouring hero: two seats up or down (seat 0: seat 2 or 1). One
// unbounded draw of the world's generator picks the higher seat only when it is
// below 1, so the higher seat is almost never taken (what graphs were made with).
class GetNearestHeroUID final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> outHeroUID;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("outHeroUID", outHeroUID); }

 protected:
  void OnExecute() override {
    const UID self(inUID.value());
    if (self.GetIDType() == IDType::Hero) {
      BattleWorld& world = TaskWorld(*this);
      const int slot = self.Index();
      const std::int32_t index = slot >= 0 && slot < world.heroList.Count() ? world.heroList.Ref(slot).index : 0;
      const bool higher = world.random && world.random->Next(std::numeric_limits<std::int32_t>::max()) < 1;
      std::int32_t seat = index != 0 ? (higher ? index + 2 : std::max(index - 2, 0)) : (higher ? 2 : 1);
      seat = std::clamp(seat, 0, 4);
      outHeroUID.SetValue(seat < world.heroList.Count() ? world.heroList.Ref(seat).uid.value : 0);
    }
    EndAction();
  }
};

// A skill statistic of a unit (a bullet's own, else summed over the unit's skills).
template <class T>
class GetStats final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inType;
  graph::BBParameter<std::int32_t> inSubID;
  graph::BBParameter<T> outNum;
  void Fields(graph::TaskFields& f) override {
    f("inUID", inUID), f("inType", inType), f("inSubID", inSubID), f("outNum", outNum);
  }

 protected:
  void OnExecute() override {
    const double total = SkillStatsHelper::GetTotalNum(TaskWorld(*this), UID(inUID.value()), inType.value(), inSubID.value());
    if constexpr (std::is_same_v<T, double>) {
      outNum.SetValue(total);
    } else {
      outNum.SetValue(TruncateToInt(total));
    }
    EndAction();
  }

 private:
  // Toward zero; NaN gives 0 and values past the range the nearest end, so
  // that no conversion is undefined.
  static std::int32_t TruncateToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
  }
};

// The config id of the NPC at the id's slot, when it is that NPC.
class GetNpcID final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inNpcUID;
  graph::BBParameter<std::int32_t> outID;
  void Fields(graph::TaskFields& f) override { f("inNpcUID", inNpcUID), f("outID", outID); }

 protected:
  void OnExecute() override {
    const UID uid(inNpcUID.value());
    const IDType kind = uid.GetIDType();
    if (inNpcUID.value() >= 0 && (kind == IDType::Enemy || kind == IDType::Collection || kind == IDType::Pet)) {
      const NpcEntity& npc = TaskWorld(*this).GetEntity<NpcEntity>(uid);
      if (ActorHelper::CheckValid(npc, uid)) outID.SetValue(npc.npcId);
    }
    EndAction();
  }
};

class GetHeroUIDFromID final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inID;
  graph::BBParameter<std::int32_t> outUID;
  void Fields(graph::TaskFields& f) override { f("inID", inID), f("outUID", outUID); }

 protected:
  void OnExecute() override {
    const HeroEntity& hero = HeroHelper::GetHeroEntityByID(TaskWorld(*this), inID.value());
    if (!ActorHelper::IsNull(hero.actor)) outUID.SetValue(hero.uid.value);
    EndAction();
  }
};

class GetSkillUIDFromID final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inHeroID;
  graph::BBParameter<std::int32_t> inSkillID;
  graph::BBParameter<std::int32_t> outUID;
  void Fields(graph::TaskFields& f) override { f("inHeroID", inHeroID), f("inSkillID", inSkillID), f("outUID", outUID); }

 protected:
  void OnExecute() override {
    const SkillData& skill = SkillHelper::GetSkill(TaskWorld(*this), inHeroID.value(), inSkillID.value());
    if (skill.uid != 0) outUID.SetValue(skill.uid.value);
    EndAction();
  }
};

template <class T, auto Read>
void RegisterQuery(graph::TaskRegistry& r, const std::string& name, const char* out) {
  r.RegisterAction(kGraphTaskPrefix + name, [out] { return std::make_unique<WorldQuery<T, Read>>(out); });
}

}  // namespace

void RegisterQueryTasks(graph::TaskRegistry& r) {
  RegisterQuery<std::int32_t, &BattleIndexOf>(r, "GetBattleIndex", "outIndex");
  RegisterQuery<float, &GameTimeOf>(r, "GetGameTime", "outGameTime");
  RegisterQuery<float, &MapIdOf>(r, "GetMapID", "outMapID");
  RegisterQuery<std::int32_t, &WallUidOf>(r, "GetWallUID", "outUID");
  RegisterQuery<std::int32_t, &WallSkinQualityOf>(r, "GetWallSkinQuality", "outQuality");
  r.RegisterAction<GetBelongUID>(kGraphTaskPrefix + "GetBelongUID");
  r.RegisterAction<GetElementAttackType>(kGraphTaskPrefix + "GetElementAttackType");
  r.RegisterAction(kGraphTaskPrefix + "GetHeroCareerNum",
                   [] { return std::make_unique<HeroFlagCount<&HeroEntity::career>>("inCareerFlag"); });
  r.RegisterAction(kGraphTaskPrefix + "GetHeroRaceNum",
                   [] { return std::make_unique<HeroFlagCount<&HeroEntity::race>>("inRaceFlag"); });
  r.RegisterAction<GetMaxAttackHeroUID>(kGraphTaskPrefix + "GetMaxAttackHeroUID");
  r.RegisterAction<GetNearestHeroUID>(kGraphTaskPrefix + "GetNearestHeroUID");
  r.RegisterAction<GetStats<std::int32_t>>(kGraphTaskPrefix + "GetStatsNum");
  r.RegisterAction<GetStats<double>>(kGraphTaskPrefix + "GetStatsNumDouble");
  r.RegisterAction<GetNpcID>(kGraphTaskPrefix + "GetNpcID");
  r.RegisterAction<GetHeroUIDFromID>(kGraphTaskPrefix + "GetHeroUIDFromID");
  r.RegisterAction<GetSkillUIDFromID>(kGraphTaskPrefix + "GetSkillUIDFromID");
}

}  // namespace battle::tasks
