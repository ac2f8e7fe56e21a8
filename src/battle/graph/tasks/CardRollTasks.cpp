// Graph actions on the skill cards a hero takes outside the wall's level-up
// offers: one random card applied at once, the pick of a hero that can still
// take one (at random, or among the fewest or most upgrades so far), and a
// hero's roll level (the upgrades it has taken this battle).
#include <cstdint>
#include <limits>
#include <vector>

#include "battle/core/HeroEntity.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "battle/result/BattleVerifier.h"
#include "battle/skill/SkillBuildData.h"
#include "battle/skill/SkillBuildHelper.h"

namespace battle::tasks {

namespace detail_CardRollTasks {

// The hero record a hero uid names, or null: a uid of another kind, or one
// that resolves to no live unit, has none.
inline HeroEntity* TaskHero(BattleWorld& world, std::int32_t uid) {
  if (UID(uid).GetIDType() != IDType::Hero || !TaskActor(world, uid)) return nullptr;
  HeroEntity& hero = world.GetEntity<HeroEntity>(UID(uid));
  return hero.heroId != 0 ? &hero : nullptr;
}

}  // namespace detail_CardRollTasks

// Applies one of the cards the hero may take now, drawn with equal chances
// from the battle's generator, and reports it to the verifier (inReportCard).
class AddRollCard final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<bool> inUltimateUpOnly;
  graph::BBParameter<bool> inReportCard = true;
  void Fields(graph::TaskFields& f) override {
    f("inUID", inUID), f("inUltimateUpOnly", inUltimateUpOnly), f("inReportCard", inReportCard);
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    SkillBuildDataBase* data = world.skillBuildData.get();
    HeroEntity* hero = detail_CardRollTasks::TaskHero(world, inUID.value());
    if (hero && data && world.random) {
      _cards.clear();
      SkillBuildHelper::BuildHeroUpCard(*data, hero->heroId, true, inUltimateUpOnly.value(), [this](const SkillCard& c) {
        _cards.push_back(c);
        return true;
      });
      if (!_cards.empty()) {
        const SkillCard card = _cards[world.random->Next(static_cast<std::int32_t>(_cards.size()))];
        data->ApplyCard(world, card);
        if (inReportCard.value() && world.verifier) world.verifier->ReportCardSelected({card.ID});
      }
    }
    EndAction();
  }

 private:
  std::vector<SkillCard> _cards;
};

// The uid of a hero that can still take a card and is not marked untargetable,
// leaving out the hero of inButUID (compared without the slot bits): drawn
// among all of them (Random), or among those with the fewest (Min) or most
// (Max) upgrades; 0 when there is none. Another method writes nothing.
class GetCanRollHero final : public graph::ActionTask {
 public:
  enum class Method : std::int32_t { Random = 0, Min = 1, Max = 2 };

  graph::BBParameter<std::int32_t> inMethod;
  graph::BBParameter<bool> inUltimateUpOnly;
  graph::BBParameter<std::int32_t> inButUID;
  graph::BBParameter<std::int32_t> outUID;
  void Fields(graph::TaskFields& f) override {
    f("inMethod", inMethod), f("inUltimateUpOnly", inUltimateUpOnly), f("inButUID", inButUID), f("outUID", outUID);
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    SkillBuildDataBase* data = world.skillBuildData.get();
    const std::int32_t method = inMethod.value();
    if (data && method >= 0 && method <= 2) Pick(world, *data, static_cast<Method>(method));
    EndAction();
  }

 private:
  void Pick(BattleWorld& world, SkillBuildDataBase& data, Method method) {
    const bool ultimateOnly = inUltimateUpOnly.value();
    const std::int32_t but = UID(inButUID.value()).RealUid();
    auto& heroes = world.heroList;
    auto eligible = [&](const HeroEntity& h) {
      if (but >= 1 && h.uid.RealUid() == but) return false;
      if (h.actor.status.Get(config::StatusTag::NoAimed) > 0 || h.actor.status.Get(config::StatusTag::NoAimed2) > 0) return false;
      return SkillBuildHelper::CanHeroUpCard(data, h.heroId, true, ultimateOnly);
    };
    std::vector<bool> ok(static_cast<std::size_t>(heroes.Count()));
    bool any = false;
    std::int32_t best =
        method == Method::Max ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
    for (int i = 0; i < heroes.Count(); ++i) {
      const HeroEntity& h = heroes.Ref(i);
      if (!(ok[static_cast<std::size_t>(i)] = eligible(h))) continue;
      any = true;
      const std::int32_t level = h.actor.skillLevelUp;
      if ((method == Method::Min && level < best) || (method == Method::Max && level > best)) best = level;
    }
    _indexs.clear();
    for (int i = 0; i < heroes.Count(); ++i) {
      if (ok[static_cast<std::size_t>(i)] && (method == Method::Random || heroes.Ref(i).actor.skillLevelUp == best)) {
        _indexs.push_back(i);
      }
    }
    if (!any || !world.random) {
      outUID.SetValue(0);
      return;
    }
    const std::int32_t pick = _indexs[static_cast<std::size_t>(world.random->Next(static_cast<std::int32_t>(_indexs.size())))];
    outUID.SetValue(heroes.Ref(pick).uid.value);
  }

  std::vector<std::int32_t> _indexs;
};

// The number of card upgrades the hero has taken this battle.
class GetHeroRollLevel final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> outLevel;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("outLevel", outLevel); }

 protected:
  void OnExecute() override {
    if (HeroEntity* hero = detail_CardRollTasks::TaskHero(TaskWorld(*this), inUID.value())) {
      outLevel.SetValue(hero->actor.skillLevelUp);
    }
    EndAction();
  }
};

void RegisterCardRollTasks(graph::TaskRegistry& r) {
  r.RegisterAction<AddRollCard>(kGraphTaskPrefix + "AddRollCard");
  r.RegisterAction<GetCanRollHero>(kGraphTaskPrefix + "GetCanRollHero");
  r.RegisterAction<GetHeroRollLevel>(kGraphTaskPrefix + "GetHeroRollLevel");
}

}  // namespace battle::tasks
