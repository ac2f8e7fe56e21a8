// SkillHelper's cooldown step and the assembly of skill records from the
// battle's working copies of the Skill rows, with modifier skills merged into
// records and rows.
#include <algorithm>
#include <string>

#include "battle/buff/BuffHelper.h"
#include "battle/buff/BuffServices.h"
#include "battle/bullet/BulletHelper.h"
#include "battle/core/Actor.h"
#include "battle/core/BattleRows.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/HeroEntity.h"
#include "battle/core/ProcessManager.h"
#include "battle/core/Processes.h"
#include "battle/core/SkillData.h"
#include "battle/graph/FSMManager.h"
#include "battle/skill/SkillHelper.h"
#include "battle/skill/SkillServices.h"
#include "battle/skill/SkillShootBase.h"
#include "core/Log.h"

namespace battle {

namespace detail_SkillAssembly {
// Longest BaseID chain followed before the data counts as looping.
constexpr int kMaxBaseChain = 64;

bool Has(std::int32_t tags, config::SkillTag tag) { return HasFlag(tags, tag); }
bool Has(config::SkillTag tags, config::SkillTag tag) { return HasFlag(FlagValue(tags), tag); }

// Runs the named processes in list order; a name listed twice runs twice. Does nothing when no
// service is installed. Callers must expect the owner's skill list to have changed afterwards.
void ApplyGlobals(BattleWorld& world, const std::vector<std::string>& names) {
  const auto& apply = SkillServices::Installed().ApplyGlobalProcess;
  if (!apply) return;
  // Copied: a process joining the world may add skills that grow the row's list.
  const std::vector<std::string> copy = names;
  for (const std::string& name : copy) apply(world, name);
}

// The hero record of an owner that is a hero; none for other units.
const HeroEntity* HeroOf(BattleWorld& world, const Actor& owner) {
  if (owner.uid.GetIDType() != IDType::Hero) return nullptr;
  HeroEntity& hero = world.GetEntity<HeroEntity>(owner.uid);
  // A record whose uid is 0 counts as no hero, and the caller then falls back to the row's own
  // data.
  return hero.uid == 0 ? nullptr : &hero;
}

void AddSigned(std::vector<std::int32_t>& list, const std::vector<std::int32_t>& entries) {
  BulletHelper::MergeIdList(list, entries);
}

// A bullet working copy: merged into its base bullet when it has one, else kept on the record.
void TakeBullet(SkillData& skill, BattleWorld& world, std::int32_t bulletId) {
  // A bullet with a base changes that base's working copy and adds no entry to the record. A
  // bullet without one is stored as the cache's shared pointer, not as a copy, so later merges
  // into that working copy also reach skills that already hold it.
  config::Bullet* config = BulletHelper::GetCachedConfig(world, bulletId);
  if (!config) return;
  if (config->BaseID != 0) {
    BulletHelper::ApplyMod(world, config);
    return;
  }
  auto it = world.bulletConfigCache.find(bulletId);
  if (it != world.bulletConfigCache.end()) SkillHelper::AddBullet(skill, it->second);
}

// A buff without a base stands for itself and needs no merging.
void MergeBuffIntoRoot(BattleWorld& world, std::int32_t buffId) {
  config::Buff* buff = BuffHelper::GetCachedConfig(world, buffId);
  if (!buff || buff->BaseID <= 0) return;
  // BuffHelper walks the chain to its root, refusing a missing link or a loop.
  BuffHelper::ApplyMod(world, buff);
}
}  // namespace detail_SkillAssembly

// ---- cooldown -------------------------------------------------------------------

bool SkillHelper::ProcessCD(SkillData& skill, Actor& owner, float deltaTime) {
  return SkillShootRules::ProcessCD(skill, owner, deltaTime);
}

void SkillHelper::ProcessPostFire(SkillData& skill, Actor& owner, std::int32_t count) {
  SkillShootRules::ProcessPostFire(skill, owner, count);
}

// ---- merging rows -----------------------------------------------------------------

void SkillHelper::ApplyMod(BattleWorld& world, const config::Skill* modConfig, bool mergeBulletList) {
  // Changes the base row's working copy. Records already built keep their own copies of the
  // numbers, so a running skill needs AddToExistSkill instead.
  if (!modConfig || modConfig->BaseID <= 0) return;
  config::Skill* base = GetCachedConfig(world, modConfig->BaseID);
  // A row that names itself as base is refused here; merging it would double its own values.
  if (!base || base == modConfig) return;
  ApplyMod(base, modConfig, mergeBulletList);
}

// Numbers are added, so a base CD of 5 with a modifier CD of -1 becomes 4. Tags and lists are
// merged, and the aim modes are replaced.
void SkillHelper::ApplyMod(config::Skill* baseConfig, const config::Skill* modConfig, bool mergeBulletList) {
  if (!baseConfig || !modConfig) return;
  config::Skill& b = *baseConfig;
  const config::Skill& m = *modConfig;
  b.AtkRange += m.AtkRange;
  b.Rock += m.Rock;
  b.Casting += m.Casting;
  b.CD += m.CD;
  b.CDPct += m.CDPct;
  b.CDFinal += m.CDFinal;
  b.Interval += m.Interval;
  b.ChargeMax += m.ChargeMax;
  b.ChargePct += m.ChargePct;
  b.Parallel += m.Parallel;
  b.ParallelMax += m.ParallelMax;
  b.ChargeRate += m.ChargeRate;
  b.ParallelRate += m.ParallelRate;
  // Copied first: the modifier may be the base row itself.
  // The modifier's tags above the kind tags, those merged into it before included.
  const config::SkillTag tags = static_cast<config::SkillTag>(config::Skill::MergeTagList(0, m));
  const std::vector<std::int32_t> bullets = m.Bullets;
  const std::vector<std::int32_t> buffs = m.BuffList;
  const std::vector<std::string> globals = m.GlobalCanvas;
  const config::AimMode aim = m.Aim, aimCharge = m.AimCharge, aimParallel = m.AimParallel;
  b.MergeTagList({tags});
  // An aim value below 1 means the modifier doesn't choose one, so the base keeps its own. The
  // same holds for the two modes below.
  if (FlagValue(aim) >= 1) b.Aim = aim;
  if (FlagValue(aimCharge) >= 1) b.AimCharge = aimCharge;
  if (FlagValue(aimParallel) >= 1) b.AimParallel = aimParallel;
  // ApplyCoSkills passes false because it merges the co-skill's bullets into their own bases
  // itself.
  if (mergeBulletList) detail_SkillAssembly::AddSigned(b.Bullets, bullets);
  detail_SkillAssembly::AddSigned(b.BuffList, buffs);
  // Inserting from the copy matters when both rows are the same object: a vector must not be given
  // a range of its own elements to insert. Duplicate names are kept and will run again.
  b.GlobalCanvas.insert(b.GlobalCanvas.end(), globals.begin(), globals.end());
}

// ---- modifiers --------------------------------------------------------------------

void SkillHelper::ApplyPassive(SkillList* list, BattleWorld& world, const config::Skill* skillConfig, std::int32_t level) {
  // Takes a modifier to one of three places. Without a base of its own it just starts its global
  // processes, once whatever the level. With a base already in the list it changes that record,
  // and otherwise it changes the base row, so that a skill built from the row later starts with
  // the modifier included.
  if (!list || !skillConfig || !detail_SkillAssembly::Has(skillConfig->Tags(), config::SkillTag::Passive)) return;
  if (skillConfig->BaseID < 1 || skillConfig->BaseID == skillConfig->ID) {
    detail_SkillAssembly::ApplyGlobals(world, skillConfig->GlobalCanvas);
    return;
  }
  if (AddToExistSkill(list, world, skillConfig, level)) return;
  // One merge for each level: level 3 with a CD of -1 takes 3 off the base.
  for (std::int32_t i = 0; i < level; ++i) ApplyMod(world, skillConfig, true);
}

// The result says whether the list holds the base skill, not whether anything changed. A level of
// 0 or less on an existing base still returns true, which keeps ApplyPassive from merging into the
// row instead.
bool SkillHelper::AddToExistSkill(SkillList* list, BattleWorld& world, const config::Skill* skillConfig, std::int32_t level) {
  if (!list || !skillConfig) return false;
  int index = -1;
  for (int i = 0; i < list->Count(); ++i) {
    if (list->GetRawBuffer()[i].id == skillConfig->BaseID) {
      index = i;
      break;
    }
  }
  if (index < 0) return false;
  if (level <= 0) return true;
  const config::Skill m = *skillConfig;  // the row may be a working copy that a global process changes
  for (std::int32_t n = 0; n < level; ++n) {
    // The bounds check and the record reference are renewed in every round, because the global
    // processes at the end of a round may add or remove skills.
    if (index >= list->Count()) break;
    SkillData& s = list->GetRawBuffer()[index];
    s.costEnergy += m.CostEnergy;
    s.castTime += m.Casting;
    s.rock += m.Rock;
    s.cd += m.CD;
    s.cdPct += m.CDPct;
    s.cdFinal += m.CDFinal;
    s.interval += m.Interval;
    s.chargeMax += m.ChargeMax;
    s.chargePct += m.ChargePct;
    s.parallel += m.Parallel;
    s.parallelMax += m.ParallelMax;
    s.chargeRate += m.ChargeRate;
    s.parallelRate += m.ParallelRate;
    s.atkRange += m.AtkRange;
    s.tags = config::Skill::MergeTagList(s.tags, m);
    if (FlagValue(m.Aim) >= 1) s.aim = FlagValue(m.Aim);
    if (FlagValue(m.AimCharge) >= 1) s.aimCharge = FlagValue(m.AimCharge);
    if (FlagValue(m.AimParallel) >= 1) s.aimParallel = FlagValue(m.AimParallel);
    // Entries are signed: 12 takes bullet 12, and -12 removes the first bullet with id 12 from
    // this record. Zero is ignored.
    for (std::int32_t entry : m.Bullets) {
      if (entry < 0) {
        RemoveBullet(s, -entry);
      } else if (entry > 0) {
        detail_SkillAssembly::TakeBullet(s, world, entry);
      }
    }
    // Positive ids merge the buff row into its root. The record's own buffList is left as it is,
    // and negative entries are skipped.
    for (std::int32_t entry : m.BuffList) {
      if (entry > 0) detail_SkillAssembly::MergeBuffIntoRoot(world, entry);
    }
    // Comes last in the round, since the record reference must not be used once these processes
    // have run.
    detail_SkillAssembly::ApplyGlobals(world, m.GlobalCanvas);
  }
  return true;
}

// ---- lists of a new record ----------------------------------------------------------

void SkillHelper::InitBulletList(SkillData& skill, BattleWorld& world, const config::Skill* skillConfig) {
  // Passive skills and rows without bullets leave the record's list untouched.
  if (!skillConfig || skillConfig->Bullets.empty() || detail_SkillAssembly::Has(skillConfig->Tags(), config::SkillTag::Passive)) {
    return;
  }
  skill.bulletList.clear();
  const std::vector<std::int32_t> entries = skillConfig->Bullets;
  // Order matters, because a removal sees just the bullets taken earlier in this loop: for a
  // bullet without a base, 12 then -12 leaves nothing, while -12 then 12 leaves one.
  for (std::int32_t entry : entries) {
    if (entry < 0) {
      RemoveBullet(skill, -entry);
    } else if (entry > 0) {
      detail_SkillAssembly::TakeBullet(skill, world, entry);
    }
  }
}

// Reads the ids that Assign put on the record, so Assign must run first. The ids stay in the list;
// what changes is the root buff rows they lead to.
void SkillHelper::InitBuffList(SkillData& skill, BattleWorld& world) {
  const std::vector<std::int32_t> ids = skill.buffList;
  for (std::int32_t id : ids) {
    if (id > 0) detail_SkillAssembly::MergeBuffIntoRoot(world, id);
  }
}

void SkillHelper::AddBullet(SkillData& skill, const std::shared_ptr<config::Bullet>& cachedBulletConfig) {
  if (!cachedBulletConfig) return;
  skill.bulletList.push_back(cachedBulletConfig);
}

// Removes the first match and no more, so a bullet that was added twice stays once. An unknown id
// changes nothing.
void SkillHelper::RemoveBullet(SkillData& skill, std::int32_t bulletId) {
  if (bulletId < 1) return;
  auto it = std::find_if(skill.bulletList.begin(), skill.bulletList.end(),
                         [&](const std::shared_ptr<config::Bullet>& b) { return b && b->ID == bulletId; });
  if (it != skill.bulletList.end()) skill.bulletList.erase(it);
}

// ---- assigning a row ---------------------------------------------------------------

platform::Vector2 SkillHelper::GetSkinShootPoint(BattleWorld& world, const config::Skill& skillConfig,
                                                 const HeroEntity* heroEntity) {
  // A point from the skin's table wins; without a hero, a skin or an entry in that table the row's
  // ShootPoint is used. Components missing from a short list read as 0.
  const std::vector<float>* point = nullptr;
  if (heroEntity && heroEntity->heroId >= 1 && heroEntity->skin >= 1) {
    point = world.Tables().GetSkinShootPoint(heroEntity->skin, skillConfig.ID);
  }
  if (!point) point = &skillConfig.ShootPoint;
  // z is carried by the rows but a muzzle offset lies in the battle plane.
  const float x = point->size() > 0 ? (*point)[0] : 0.0f;
  const float y = point->size() > 1 ? (*point)[1] : 0.0f;
  return {x, y};
}

// Copies the row's values into the record, so later changes to the row don't reach it. The
// cooldown state, uid, graph and process are left to AddOrUpgradeSkill.
void SkillHelper::Assign(BattleWorld& world, SkillData& s, const config::Skill& r, const HeroEntity* heroEntity) {
  s.id = r.ID;
  s.level = 1;
  s.tags = FlagValue(r.Tags());
  s.costEnergy = r.CostEnergy;
  s.castTime = r.Casting;
  s.rock = r.Rock;
  s.cd = r.CD;
  s.cdPct = r.CDPct;
  s.cdFinal = r.CDFinal;
  s.interval = r.Interval;
  s.chargeMax = r.ChargeMax;
  s.chargePct = r.ChargePct;
  s.parallel = r.Parallel;
  s.parallelMax = r.ParallelMax;
  s.chargeRate = r.ChargeRate;
  s.parallelRate = r.ParallelRate;
  s.atkRange = r.AtkRange;
  s.aim = FlagValue(r.Aim);
  s.aimCharge = FlagValue(r.AimCharge);
  s.aimParallel = FlagValue(r.AimParallel);
  s.extraParam = r.ExtraParam;
  s.precast = r.Precast;
  s.weaponModel = r.WeaponModel;
  s.vfx = r.VFX;
  s.sfx = r.SFX;
  s.action = r.Action;
  s.action2 = r.Action2;
  s.shakeID = r.ShakeID;
  s.shootPoint = GetSkinShootPoint(world, r, heroEntity);
  s.buffList.clear();
  detail_SkillAssembly::AddSigned(s.buffList, r.BuffList);
  // Left empty on purpose: InitBulletList fills it afterwards, because taking a bullet may change
  // bullet rows in the world.
  s.bulletList.clear();
}

// ---- adding and upgrading -------------------------------------------------------------

void SkillHelper::AddOrUpgradeSkillOf(BattleWorld& world, Actor& owner, std::int32_t skillId, std::int32_t level, bool init) {
  // The list is made on first use, so an owner without skills needs no preparation.
  if (!owner.skilList) {
    owner.skilList = std::make_shared<SkillList>(32, &SkillData::Reset, &SkillData::Reindex);
  }
  // Held: a process started here may replace the owner's list.
  std::shared_ptr<SkillList> list = owner.skilList;
  AddOrUpgradeSkill(list.get(), world, owner, skillId, level, init);
}

void SkillHelper::ApplyCoSkills(BattleWorld& world, const std::vector<std::int32_t>& coSkillIds) {
  using detail_SkillAssembly::Has;
  // Copied: merging may change the row that holds the list.
  const std::vector<std::int32_t> ids = coSkillIds;
  for (std::int32_t coId : ids) {
    if (coId < 1) continue;
    config::Skill* co = GetCachedConfig(world, coId);
    // Co-skills that aren't passive are ignored here; they are neither merged nor added to the
    // owner.
    if (!co || !Has(co->Tags(), config::SkillTag::Passive)) continue;
    // The base must have a row of its own. Bullets are kept out of this merge, and the loop below
    // merges each positive one into its own base instead.
    if (co->BaseID > 0 && GetCachedConfig(world, co->BaseID)) ApplyMod(world, co, false);
    const std::vector<std::int32_t> coBullets = co->Bullets;
    for (std::int32_t b : coBullets) {
      if (b > 0) BulletHelper::ApplyMod(world, BulletHelper::GetCachedConfig(world, b));
    }
  }
}

void SkillHelper::AddOrUpgradeSkill(SkillList* list, BattleWorld& world, Actor& owner, std::int32_t skillId, std::int32_t level,
                                    bool init) {
  using detail_SkillAssembly::Has;
  // Adds the skill, or raises it when the list already holds its id. During setup callers pass
  // init, which holds back OnStart and the card-change notices; StartHeroSkills can send both
  // later. Skill ids below 1 and ids without a row are ignored.
  if (!list || skillId < 1) return;
  config::Skill* row = GetCachedConfig(world, skillId);
  if (!row) return;

  // Co-skills: passive ones change their base rows and their bullets' bases.
  ApplyCoSkills(world, row->CoSkillID);

  // A copy of the row as it stands now: global processes and merges below may change the working copy.
  const config::Skill R = *row;
  const std::int32_t T = FlagValue(R.Tags());
  const bool isMod = Has(T, config::SkillTag::Passive);

  // A row with UnlockStar set gets no record of its own. As a passive it changes its base or
  // starts its global processes; any other kind is ignored.
  if (R.UnlockStar >= 1) {
    if (!isMod) return;
    ApplyPassive(list, world, &R, level);
    if (!init) NotifySkillCardChange(owner);
    return;
  }

  // Aura and Extra skills don't count as level-ups. The effect plays from the second counted skill
  // on, for heroes and outside setup, although skills added during setup are counted too.
  if (!Has(T, config::SkillTag::Aura) && !Has(T, config::SkillTag::Extra)) {
    owner.skillLevelUp += 1;
    const std::string& vfx = world.Params().HeroLevelUpVFX;
    if (owner.skillLevelUp >= 2 && owner.uid.GetIDType() == IDType::Hero && !init && !vfx.empty()) {
      if (const auto& attach = BuffServices::Installed().SetAttachModel) attach(world, owner, vfx, false);
    }
  }

  int found = -1;
  for (int i = 0; i < list->Count(); ++i) {
    if (list->GetRawBuffer()[i].id == skillId) {
      found = i;
      break;
    }
  }

  if (found >= 0) {
    // An active skill that is already present stays as it is; only passives can be raised.
    if (!isMod) return;
    // Just the missing levels are applied: a record at level 1 asked for level 3 gets 2 more, and
    // a request for the same or a lower level does nothing.
    const std::int32_t d = level - list->GetRawBuffer()[found].level;
    if (d < 1) return;
    ApplyPassive(list, world, &R, d);
    // The passive's global processes may have changed the list, so the slot must still exist and
    // hold this skill before it is written to.
    if (found >= list->Count() || list->GetRawBuffer()[found].id != skillId) return;
    SkillData& s = list->GetRawBuffer()[found];
    s.charge = 0;
    s.cdRemain = 0;
    s.level = level;
    s.cdRunTime = world.time;
    // Given the working copy and not the earlier copy R, so the process sees the row with the
    // merges made above.
    if (s.process) s.process->GenConfigBlackboard(s, *row);
    if (!init) {
      // The slot is checked and fetched again instead of reusing the reference, since generating
      // the blackboard runs process code.
      if (found < list->Count() && list->GetRawBuffer()[found].process) {
        SkillData& again = list->GetRawBuffer()[found];
        again.process->OnStart(again, owner);
      }
      NotifySkillCardChange(owner);
    }
    return;
  }

  // Such a passive has no base to change and neither graph nor process to run, so it gets no
  // record.
  if (Has(T, config::SkillTag::Extra) && isMod && R.BaseID == 0 && R.Blueprint.empty() && R.Canvas.empty()) return;

  SkillData& fresh = list->AddRef();
  // From here on the record is reached through its index. The steps below may add skills, and a
  // reference held across them could end up pointing into an old buffer.
  const int index = list->Count() - 1;
  // A reused slot starts empty even when its list was made without a reset function.
  SkillData::Reset(fresh);
  Assign(world, fresh, R, detail_SkillAssembly::HeroOf(world, owner));
  // The owner's uid with the slot as sub-index identifies the record, so the third skill carries
  // 2.
  fresh.uid = owner.uid.WithSub(index);

  // Buffs and bullets are settled before the global processes start, so those processes find a
  // complete record.
  if (!isMod) {
    InitBuffList(list->GetRawBuffer()[index], world);
    InitBulletList(list->GetRawBuffer()[index], world, &R);
    detail_SkillAssembly::ApplyGlobals(world, R.GlobalCanvas);
  } else if (R.BaseID < 1 || R.BaseID == R.ID) {
    detail_SkillAssembly::ApplyGlobals(world, R.GlobalCanvas);
  } else {
    ApplyPassive(list, world, &R, level);
  }
  // If the processes above moved or removed the new record, the rest is skipped instead of
  // initialising another skill's slot.
  if (index >= list->Count() || list->GetRawBuffer()[index].id != skillId) return;

  SkillData& s = list->GetRawBuffer()[index];
  s.charge = 0;
  // A new skill waits for the row's initial cooldown, unlike a raised one, which is reset to
  // ready.
  s.cdRemain = R.InitCD;
  s.cdRunTime = 0;
  s.aimDir = platform::Vector3();
  if (!R.Blueprint.empty() && world.fsmManager)
    s.graphOwner = world.fsmManager->GetFSM(R.Blueprint, "Skill " + std::to_string(R.ID));
  PreloadBulletAndBuffBySkillGraphToPool(world, &R);

  // A passive without a Canvas falls back to the common passive process. An active skill without
  // one gets no process and is skipped by the start and notice loops.
  const std::string processName = isMod && R.Canvas.empty() ? std::string("SkillPassiveProcess") : R.Canvas;
  s.process = nullptr;
  if (!processName.empty() && world.processManager) {
    s.process = world.processManager->Get<SkillProcess>(processName);
  }
  if (s.process) s.process->GenConfigBlackboard(s, *row);
  if (!init) {
    if (index < list->Count() && list->GetRawBuffer()[index].process) {
      SkillData& again = list->GetRawBuffer()[index];
      again.process->OnStart(again, owner);
    }
    NotifySkillCardChange(owner);
  }
}

// ---- queries and notices ----------------------------------------------------------------

bool SkillHelper::BelongBaseID(BattleWorld& world, std::int32_t skillId, std::int32_t baseId) {
  std::int32_t id = skillId;
  // Follows at most 64 links, looking at 65 rows, so a loop ends in the error below instead of
  // running forever.
  for (int steps = 0; steps <= detail_SkillAssembly::kMaxBaseChain; ++steps) {
    const config::Skill* row = world.Tables().GetSkill(id);
    if (!row) return false;
    if (row->ID == baseId) return true;
    if (row->BaseID == 0 || row->BaseID == row->ID) return false;
    id = row->BaseID;
  }
  core::Log::Error("[SkillHelper] BelongBaseID: the BaseID chain of skill " + std::to_string(skillId) +
                   " loops; it belongs to no base");
  return false;
}

void SkillHelper::NotifySkillCardChange(Actor& owner) {
  // Held: a notice may change the owner's skills.
  std::shared_ptr<SkillList> list = owner.skilList;
  if (!list) return;
  // The count is read again on each pass, so skills that a notice adds at the end are notified as
  // well. Passive skills are left out.
  for (int i = 0; i < list->Count(); ++i) {
    SkillData& s = list->GetRawBuffer()[i];
    if (!s.IsPassive() && s.process) s.process->OnCardChange(s, owner);
  }
}

void SkillHelper::StartHeroSkills(BattleWorld& world) {
  // Hero by hero: a hero's skills start, then that hero's card-change notice, before the next hero.
  for (int h = 0; h < world.heroList.Count(); ++h) {
    // Holding the list keeps it alive if a starting skill replaces the hero's own. The hero is
    // looked up by index at each use instead of being kept as a reference across the calls.
    std::shared_ptr<SkillList> list = world.heroList.Ref(h).actor.skilList;
    if (list) {
      for (int i = 0; i < list->Count(); ++i) {
        SkillData& s = list->GetRawBuffer()[i];
        if (s.process) s.process->OnStart(s, world.heroList.Ref(h).actor);
      }
    }
    NotifySkillCardChange(world.heroList.Ref(h).actor);
  }
}

}  // namespace battle
