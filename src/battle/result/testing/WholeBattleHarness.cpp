/*
 * Builds a small stage in memory, plays it on the installed battle rules and returns what happened
 * as counts, digests and encoded messages. The row makers and the graph builder fill the tables
 * and the "Common" bundle, whose entries point at one another by id or by blueprint name. A run
 * has a fixed order: take the installed hooks, scope the services, load the graphs, fill the
 * builder, build the world, step it, then read the totals before the world is destroyed. Between
 * steps the card and counting helpers look at the live world, and the message callbacks write into
 * the same run object that is returned.
 */
#include "battle/result/testing/WholeBattleHarness.h"

#include <algorithm>
#include <map>

#include "battle/core/Attribute.h"
#include "battle/core/BattleHooks.h"
#include "battle/core/BattleInitData.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BuffData.h"
#include "battle/core/ProcessRegistry.h"
#include "battle/core/SkillData.h"
#include "battle/graph/FSMBundleHelper.h"
#include "battle/graph/testing/GraphDocs.h"
#include "battle/loot/LootHelper.h"
#include "battle/result/BattleResultServices.h"
#include "battle/result/BattleVerifier.h"
#include "battle/result/CheckGameResultSystem.h"
#include "battle/skill/AimHelper.h"
#include "battle/skill/DamageHelper.h"
#include "battle/skill/SkillBuildData.h"
#include "battle/skill/SkillBuildHelper.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/units/NpcSpawnHelper.h"
#include "battle/units/UnitServices.h"
#include "battle/units/testing/UnitTestKit.h"
#include "net/messages/Codec.h"
#include "net/messages/battle.pb.h"

namespace battle::testkit {

namespace detail_WholeBattleHarness {

// Heroes, their skills and the units and rows those skills make.
constexpr std::int32_t kArcher = 11;
constexpr std::int32_t kMage = 12;
constexpr std::int32_t kArrow = 1101;       // shooter: nearest enemy, a bullet that burns
constexpr std::int32_t kVolley = 1102;      // card: three arrows side by side
constexpr std::int32_t kPierce = 1103;      // card: replaces the volley with a piercing shot
constexpr std::int32_t kFrostBolt = 1201;   // shooter: the enemy with the most HP
constexpr std::int32_t kWarCry = 1202;      // aura (graph): an attack bonus on its owner
constexpr std::int32_t kSummon = 1203;      // card: a bullet that summons a pet
constexpr std::int32_t kPetBite = 8101;     // the pet's shooter
constexpr std::int32_t kWallCannon = 1901;  // the wall's skill
constexpr std::int32_t kEnemySpit = 9101;   // graph shooter of the big enemy: burns the wall

// Bullet ids tie two rows together: a skill row lists the id and a bullet row defines it, so a
// change here moves both ends at once.
constexpr std::int32_t kArrowBullet = 3101;
constexpr std::int32_t kVolleyBullet = 3102;
constexpr std::int32_t kPierceBullet = 3103;
constexpr std::int32_t kFrostBullet = 3201;
constexpr std::int32_t kSummonBullet = 3203;
constexpr std::int32_t kBiteBullet = 3801;
constexpr std::int32_t kCannonBullet = 3901;

constexpr std::int32_t kBurn = 5101;        // burning, on enemies hit by arrows (cast by the arrow's graph)
constexpr std::int32_t kChill = 5102;       // the frost bolt's hit debuff
constexpr std::int32_t kWarCryBuff = 5201;  // attack bonus of the aura
constexpr std::int32_t kAcid = 5901;        // burning on the wall, cast by the enemy's graph

// Serves as the pet's unit id, as the entry in the summoning bullet's list and as the filter for
// the pet totals.
constexpr std::int32_t kPet = 8001;

config::Loot Row(std::int64_t id, config::LootType type, std::int32_t produce, std::int32_t min, std::int32_t max,
                 std::int32_t weight) {
  return LootHelper::MakeRow(0, 0, id, type, produce, min, max, weight);
}

// Gives a skill one charge and nearest-enemy aim; callers that want another aim, a blueprint or
// parallel shots set them on the returned row before adding it.
config::Skill Skill(std::int32_t id, std::int32_t hero, std::int32_t tags, const char* canvas, float cd, float range,
                    std::vector<std::int32_t> bullets) {
  config::Skill r;
  r.ID = id;
  r.HeroID = hero;
  // The list gets a single element that may hold several flags: the wall's cannon passes Wall |
  // Active as one combined value.
  r.TagList = {static_cast<config::SkillTag>(tags)};
  r.Canvas = canvas;
  r.CD = cd;
  r.AtkRange = range;
  r.ChargeMax = 1;
  r.Aim = AimMode::Nearest;
  r.Bullets = std::move(bullets);
  return r;
}

// HitMax starts at 1, so a bullet meant to hit more than one enemy has to raise it afterwards, as
// the piercing one does with 4.
config::Bullet Bullet(std::int32_t id, std::vector<std::string> canvas, float ratio, float speed, float radius, float duration) {
  config::Bullet r;
  r.ID = id;
  r.Canvas = std::move(canvas);
  r.DamageRatio = ratio;
  r.Speed = speed;
  r.Radius = radius;
  r.Duration = duration;
  r.HitMax = 1;
  return r;
}

// An interval of 0 is passed for the buffs that just hold an attribute change; the two burning
// ones pass a real interval and a damage ratio.
config::Buff Buff(std::int32_t id, const char* canvas, std::int32_t tags, float duration, float interval, float ratio) {
  config::Buff r;
  r.ID = id;
  r.Canvas = canvas;
  r.TagList = {static_cast<config::BuffTag>(tags)};
  r.Duration = duration;
  r.Interval = interval;
  r.MaxCount = 1;
  r.DamageRatio = ratio;
  return r;
}

// The card's id is the id of the skill it stands for, and its slot is the hero's id. A replace
// value of 0 means that the card takes no other skill's place.
config::SkillBuild Card(std::int32_t id, std::int32_t hero, std::int32_t maxLevel, std::int32_t replace = 0) {
  config::SkillBuild r;
  r.ID = id;
  r.SlotID = hero;
  r.MaxLevel = maxLevel;
  r.HeroLevel = 1;
  r.ReplaceID = replace;
  return r;
}

// One graph per behaviour, in the "Common" bundle: each start event runs one
// state that casts a buff through the battle's own task. A unit's graph
// variables live in its own value store, so a fixed target is set first.
Json CastBuffGraph(std::int32_t event, const char* caster, const char* target, std::int32_t buffId,
                   std::int32_t fixedTarget = 0) {
  std::vector<Json> actions;
  // 0 stands for "no fixed target", in which case the cast reads whatever the target variable
  // already holds. With a fixed target the SetInt has to come before the cast in the list, since
  // the cast reads the variable it writes.
  if (fixedTarget != 0) {
    actions.push_back(
        Task("Taskweave.Tasks.Actions.SetInt", {{"valueA", Var(target)}, {"Operation", 0}, {"valueB", fixedTarget}}));
  }
  actions.push_back(Task("Game.Battle.FSM.Tasks.CastBuff",
                         {{"inCaster", Var(caster)}, {"inTarget", Var(target)}, {"inBuffID", buffId}, {"inCustomDura", 0.0f}}));
  // The names passed as caster and target must be among the variables declared here, because the
  // tasks refer to them by name.
  return GraphDoc({ActionState("cast", actions)}, {},
                  {{"self", VarDecl("int", 0)},
                   {"caster", VarDecl("int", 0)},
                   {"target", VarDecl("int", 0)},
                   {"midcaster", VarDecl("int", 0)}},
                  {{event, "cast"}});
}

// The names added here are the second half of the blueprint paths in the table rows:
// "Common/ArrowBurn" is the entry ArrowBurn of the bundle Common. Renaming one side alone breaks
// the link.
void AddGraphs(GraphBundles& bundles, std::int32_t wallUid) {
  // The arrow sets its target burning when it hits.
  bundles.Add("Common", "ArrowBurn", CastBuffGraph(static_cast<std::int32_t>(GameBulletEvent::Hit), "caster", "target", kBurn),
              false);
  // The aura's shot gives its owner (the skill's uid names it) the attack bonus.
  bundles.Add("Common", "WarCry", CastBuffGraph(static_cast<std::int32_t>(GameSkillEvent::Shoot), "self", "self", kWarCryBuff),
              false);
  // The enemy's shot sets the wall burning.
  bundles.Add("Common", "EnemySpit",
              CastBuffGraph(static_cast<std::int32_t>(GameSkillEvent::Shoot), "self", "target", kAcid, wallUid), false);
}

// Adds the rows of the stage to the builder's tables. Rows name each other by plain id (unit to
// skill, skill to bullet, bullet to buff, wave to unit and loot), so an id has to be changed
// wherever it is used.
void AddStageRows(BattleWorldBuilder& builder) {
  InMemoryBattleTables& t = builder.Tables();
  constexpr std::int32_t kActive = FlagValue(config::SkillTag::Active);

  // Enemies: a quick one, and a big one that spits acid at the wall from 12 units.
  config::Npc quick = EnemyRow(9001, 120, 1.5f);
  quick.Attack = 10;
  config::Npc big = EnemyRow(9002, 420, 0.8f);
  big.Attack = 12;
  big.SkillList = {kEnemySpit};
  t.Add(quick).Add(big);
  // No bullets are listed: the shot acts through its graph, which casts the acid on the wall. The
  // cooldown of 3 equals the acid's duration, so by these rows a single enemy in range can renew
  // the burn about as it ends.
  config::Skill spit = Skill(kEnemySpit, 0, kActive, "FSMEnemySkill", 3, 12, {});
  spit.Blueprint = "Common/EnemySpit";
  spit.Rock = 0.4f;
  t.Add(spit);
  t.Add(Buff(kAcid, "BuffDamageOnInterval", FlagValue(config::BuffTag::CasterAttr), 3, 1, 0.5f));

  // Experience orbs and the map drops' box.
  config::Npc exp;
  exp.ID = 7001;
  exp.TagList = {config::UnitTag::Collection, config::UnitTag::Exp};
  exp.LootList = {520};
  // The box starts as a copy of the orb row, so its tags and loot list have to be overwritten;
  // left alone, the box would carry the orb's loot 520.
  config::Npc box = exp;
  box.ID = 100;
  box.TagList = {config::UnitTag::Collection, config::UnitTag::Item};
  box.LootList = {};
  t.Add(exp).Add(box);
  // The four rows with id 500 form the loot that the waves name, with weights 40 + 35 + 20 + 5 =
  // 100. The third row yields the unit 7001, whose own loot 520 gives a fixed 4 experience (min
  // and max are both 4).
  t.Add(Row(500, config::LootType::Gold, 0, 2, 6, 40));
  t.Add(Row(500, config::LootType::Exp, 0, 1, 3, 35));
  t.Add(Row(500, config::LootType::Npc, 7001, 1, 2, 20));
  t.Add(Row(500, config::LootType::Item, 3001, 1, 1, 5));
  t.Add(Row(520, config::LootType::Exp, 0, 4, 4, 1));
  // Wall levels: each one brings a card offer.
  for (std::int32_t level = 1; level <= 12; ++level) t.Add(testkit::LevelRow(level, 10 + 6 * level));

  // Heroes and their skills.
  config::Hero archer;
  archer.ID = kArcher;
  archer.Name = "archer";
  archer.Race = static_cast<pbproto::HeroRaceType>(1);
  config::Hero mage = archer;
  mage.ID = kMage;
  mage.Name = "mage";
  mage.Race = static_cast<pbproto::HeroRaceType>(2);
  t.Add(archer).Add(mage);

  t.Add(Skill(kArrow, kArcher, kActive, "SkillShootProcess", 0.5f, 30, {kArrowBullet}));
  config::Skill volley = Skill(kVolley, kArcher, kActive, "SkillShootProcess", 1.5f, 30, {kVolleyBullet});
  volley.Parallel = 3;
  volley.AimParallel = AimMode::SideBySide;
  t.Add(volley);
  t.Add(Skill(kPierce, kArcher, kActive, "SkillShootProcess", 1.2f, 30, {kPierceBullet}));
  config::Skill frost = Skill(kFrostBolt, kMage, kActive, "SkillShootProcess", 0.8f, 30, {kFrostBullet});
  // Replaces the nearest-enemy default. In AimHelper this mode ranks enemies by their maximum HP,
  // not by what they have left.
  frost.Aim = AimMode::HPMax;
  t.Add(frost);
  // Has neither range nor bullets, as the effect is the buff cast by the graph on the owner. The
  // buff row lasts 4 against a cooldown of 6, so by these values the bonus comes and goes.
  config::Skill warCry = Skill(kWarCry, kMage, kActive, "FSMSkillAura", 6, 0, {});
  warCry.Blueprint = "Common/WarCry";
  warCry.Casting = 0.5f;
  t.Add(warCry);
  // The cooldown of 12 is longer than the pet's duration of 10, so by the row values one pet is
  // gone before the next is summoned.
  t.Add(Skill(kSummon, kMage, kActive, "SkillShootProcess", 12, 30, {kSummonBullet}));
  t.Add(Skill(kPetBite, 0, kActive, "SkillShootProcess", 0.7f, 30, {kBiteBullet}));
  config::Skill cannon =
      Skill(kWallCannon, 0, FlagValue(config::SkillTag::Wall) | kActive, "SkillShootProcess", 2, 30, {kCannonBullet});
  cannon.Aim = AimMode::Random;
  t.Add(cannon);
  // Cards: the volley (three levels), the piercing shot replacing it, the summon.
  t.Add(Card(kVolley, kArcher, 3)).Add(Card(kPierce, kArcher, 2, kVolley)).Add(Card(kSummon, kMage, 2));

  // Two canvases work on one bullet: the first deals the damage and the second runs the blueprint
  // graph that sets the burn. Without the blueprint the arrow would have no link to that graph.
  config::Bullet arrow = Bullet(kArrowBullet, {"BulletDamageOnHit", "FSMBullet"}, 1, 22, 0.3f, 2);
  arrow.Blueprint = "Common/ArrowBurn";
  arrow.CanvasParam = "{}";
  t.Add(arrow);
  t.Add(Bullet(kVolleyBullet, {"BulletDamageOnHit"}, 0.6f, 20, 0.3f, 2));
  config::Bullet pierce = Bullet(kPierceBullet, {"BulletDamageOnHit"}, 1.4f, 26, 0.4f, 2);
  pierce.HitMax = 4;
  t.Add(pierce);
  config::Bullet frostBullet = Bullet(kFrostBullet, {"BulletDamageOnHit"}, 1.2f, 16, 0.4f, 3);
  // The chill comes from the bullet row's own debuff list, whereas the arrow's burn comes from a
  // graph, so the stage covers both ways of putting a buff on a target.
  frostBullet.HitDebuffRate = 1;
  frostBullet.HitDebuffList = {kChill};
  t.Add(frostBullet);
  config::Bullet summon = Bullet(kSummonBullet, {"BulletSummonPet"}, 0, 0, 0.1f, 8);
  // The entry is a unit id, not a bullet id: this canvas summons the unit it finds here.
  summon.ExtraBullets = {kPet};
  t.Add(summon);
  t.Add(Bullet(kBiteBullet, {"BulletDamageOnHit"}, 0.5f, 18, 0.3f, 2));
  config::Bullet shell = Bullet(kCannonBullet, {"BulletDamageOnHit"}, 1.5f, 14, 0.6f, 3);
  shell.EffectRange = 1.5f;
  t.Add(shell);

  t.Add(Buff(kBurn, "BuffBurning", FlagValue(config::BuffTag::Negative) | FlagValue(config::BuffTag::CasterAttr), 2, 0.5f, 0.2f));
  config::Buff chill = Buff(kChill, "StaticBuffProcess", FlagValue(config::BuffTag::Negative), 1.5f, 0, 0);
  t.Add(chill);
  Attribute slow;
  // The buff row holds just the timing; the change itself sits in an attribute entry under the
  // same buff id. Here it is 30 percent less speed, and for the war cry below 25 percent more
  // attack.
  slow[AttributeType::SpeedPct] = -0.3;
  t.AddAttrib(5, kChill, slow);
  t.Add(Buff(kWarCryBuff, "StaticBuffProcess", 0, 4, 0, 0));
  Attribute bonus;
  bonus[AttributeType::AttackPct] = 0.25;
  t.AddAttrib(5, kWarCryBuff, bonus);

  config::Npc pet = PetRow(kPet, 500);
  pet.Duration = 10;
  pet.SkillList = {kPetBite};
  t.Add(pet);

  config::MapWave first;
  first.ID = 1;
  first.Wave = 1;
  first.StartTime = 1;
  first.EndTime = 90;
  first.Interval = 1.5f;
  first.SpawnMin = 1;
  first.SpawnMax = 3;
  // Units and weights are paired by position: 9001 has weight 3 and 9002 has weight 1, so the big
  // enemy makes up about a quarter of the spawns. Both lists must keep the same length.
  first.NpcList = {9001, 9002};
  first.WeightList = {3, 1};
  first.LootList = {500};
  first.DropExp = 1;
  first.Shape = SpawnShapeType::Square;
  first.SpawnParam = {16, 4};
  first.Offset = {0, 30};
  // Copied after the first wave is complete, so it shares the units, weights, loot and spawn
  // shape. It starts at 90, where the first one ends, and stops at 170. The times are fixed, so a
  // script of 60 seconds ends before this wave begins.
  config::MapWave second = first;
  second.ID = 2;
  second.Wave = 2;
  second.StartTime = 90;
  second.EndTime = 170;
  second.Interval = 1;
  second.HPMaxPct = 0.5f;
  t.SetWaves(1, {first, second});
}

// Allocates a fresh attribute set per call, so that the two heroes do not share one through the
// pointer.
std::shared_ptr<Attribute> HeroAttribute(double attack, double crit) {
  std::shared_ptr<Attribute> a = AttributeHelper::Alloc();
  (*a)[AttributeType::Attack] = attack;
  (*a)[AttributeType::Crit] = crit;
  (*a)[AttributeType::HPMax] = 1000;
  return a;
}

// Answers yes or no even if the buff is in the list twice; the frame counters add the result as 0
// or 1. A unit without a buff list counts as not having it.
bool HasBuff(const Actor& actor, std::int32_t id) {
  if (!actor.buffList) return false;
  for (int i = 0; i < actor.buffList->Count(); ++i) {
    if (actor.buffList->GetRawBuffer()[i].id == id) return true;
  }
  return false;
}

// Sums the cast counts of the skills now in the list, or of one skill id when only is not 0. Casts
// of a skill that has left the list are not part of the sum.
std::int64_t Casts(const Actor& actor, std::int32_t only = 0) {
  std::int64_t n = 0;
  if (!actor.skilList) return 0;
  for (int i = 0; i < actor.skilList->Count(); ++i) {
    const SkillData& s = actor.skilList->GetRawBuffer()[i];
    if (only == 0 || s.id == only) n += s.castCount;
  }
  return n;
}

// The card panel: takes the scripted card of an offer as soon as it is shown
// and tells the verifier, as the battle screen does.
void TakeOfferedCard(BattleWorld& w, const WholeBattleScript& script, WholeBattleRun& run) {
  if (!w.skillCardResult || !w.skillCardResult->HasCards()) return;
  // The offer is copied before Clear empties it. Clearing comes before the card is applied, so the
  // same offer is not taken again next frame and an offer raised by applying the card would not be
  // wiped.
  const std::vector<SkillCard> offer = w.skillCardResult->Cards;
  w.skillCardResult->Clear();
  ++run.cardsOffered;
  const std::int32_t n = static_cast<std::int32_t>(offer.size());
  // The double remainder keeps the index in range for negative picks too: with three cards, pick 4
  // gives 1, and pick -1 gives (-1 + 3) % 3 = 2, the last card.
  const SkillCard card = offer[static_cast<std::size_t>(((script.cardPick % n) + n) % n)];
  SkillBuildHelper::ApplyCard(w, card);
  if (w.verifier) w.verifier->ReportCardSelected({card.ID});
  ++run.cardsTaken;
}

}  // namespace detail_WholeBattleHarness

// Plays one battle from the script and returns its totals. It ends a set number of frames after
// the result is known, or when the frame budget runs out, in which case result may still be 0.
WholeBattleRun RunWholeBattle(const WholeBattleScript& script) {
  using namespace detail_WholeBattleHarness;
  WholeBattleRun run;
  // The rules fill their service slots when first installed; that must happen
  // before the scoped slots below save what they restore.
  const BattleHooks& installedHooks = BattleHooks::Installed();
  const ProcessRegistry& installedProcesses = ProcessRegistry::Installed();
  ScopedBattleResultServices services;
  // The callbacks hold run and script by reference. run is declared before services, so the slots
  // are restored before run goes away. The encoded copy is kept whether or not the script has a
  // sender.
  services->SendReport = [&run, &script](BattleWorld&, const pbproto::BattleReportRequest& r) {
    run.reports.push_back(pbproto::Encode(r));
    if (script.send) script.send(r);
  };
  services->ReqEndBattle = [&run, &script](BattleWorld& world, bool passed, std::uint32_t time,
                                           const std::map<std::int32_t, std::int32_t>& items) {
    const pbproto::BattleEndRequest end = MakeBattleEndRequest(world, passed, time, items);
    run.endRequests.push_back(pbproto::Encode(end));
    if (script.send) script.send(end);
  };
  // The battle screen is up: card offers are drawn when a level is reached.
  ScopedUnitServices units;
  units->IsBattleDialogVisible = [](BattleWorld&) { return true; };

  // The graphs are read from their bundle before the world is made, as the
  // battle scene loads them.
  GraphBundles bundles;
  // The wall's uid is worked out here because no world exists yet to ask; it has to equal the uid
  // the world later gives its player unit, or the acid would be cast on nobody.
  AddGraphs(bundles, UID(IDType::Player, 0, 0, 0).value);
  FSMBundleHelper::LoadBundle("Common", bundles.files(), bundles);

  BattleWorldBuilder builder;
  builder.Seed(script.seed);
  if (script.headless) builder.Headless();
  builder.Hooks([&installedHooks](BattleHooks& hooks) { hooks = installedHooks; });
  builder.Processes(installedProcesses);
  builder.Parameters([](BattleClientParameters& p) {
    p.CollectionInterval = 0.5f;
    p.DefaultPickupRange = 1;
    p.CollectionSpeedUp = 40;
    p.DropDelayOpen = 1;
    p.DropDelayWaitTime = 0.2f;
    p.CollectionPopVSpeed = 4;
    p.CollectionPopHSpeed = 1;
    p.CollectionPopGravity = 20;
    p.CollectionPopDamping = 0.5f;
    p.CollectionPopVSpeedMin = 0.5f;
    p.BattleDamageReportInterval = 5;
    p.BattleDamageReport = 0.25;
    p.SkillBuildShowDelayTime = 2;
  });
  AddStageRows(builder);
  builder.Init([](BattleInitData& d) {
    d.battleType = pbproto::BattleType::BattleSection;
    d.battleUid = "whole-battle";
    d.playerHPMax = 6000;
    d.skillList = {kWallCannon};
    BattleHeroInfo archer;
    archer.heroId = kArcher;
    archer.star = 1;
    archer.uid = "hero-archer";
    archer.attribute = HeroAttribute(40, 0.2);
    // The copy also copies the pointer to the archer's attributes, so the mage must be given a new
    // set; editing through the pointer would change both heroes.
    BattleHeroInfo mage = archer;
    mage.heroId = kMage;
    mage.uid = "hero-mage";
    mage.attribute = HeroAttribute(55, 0.1);
    d.heroList = {archer, mage};
    pbproto::BattleDropRule rule;
    rule.ID = 4001;
    rule.Weight = 3000;
    rule.Num = 1;
    rule.Style = 0;
    rule.Ratio = 2;
    d.enemyDrop = {rule};
  });
  // Done before Build, so the world starts with the script's duration. If there is no map 1 the
  // duration is left as it was.
  if (config::Map* map = builder.Tables().EditMap(1)) map->Duration = script.seconds;

  BattleHarness h = builder.Build();
  BattleWorld& w = *h.world;
  h.StartSystems();
  // A bound on the loop in case no result comes: with the defaults (180 + 5) * 30, about 5550
  // frames. The 5 extra seconds leave room for the frames after the end, which take 1 second by
  // default. frameDelta must be above 0.
  const std::int32_t maxFrames = static_cast<std::int32_t>((script.seconds + 5) / script.frameDelta);
  std::int32_t after = -1;
  std::map<std::int32_t, std::int64_t> pets;  // uid -> its shots so far
  for (std::int32_t frame = 0; frame < maxFrames; ++frame) {
    h.Step(script.frameDelta);
    // Runs after the step and before the digest, so the digest of a frame already includes the
    // card taken in it.
    TakeOfferedCard(w, script, run);
    if (script.digests) run.digests.push_back(w.ComputeDigest());
    ++run.frames;
    for (int i = 0; i < w.petList.Count(); ++i) {
      const NpcEntity& pet = w.petList.GetRawBuffer()[i];
      // Overwrites instead of adding, because the cast count is already a running total. The map
      // keeps the last value after a pet has left the list, and its size gives the number of pets
      // seen.
      if (pet.actor.configId == kPet) pets[pet.uid.value] = Casts(pet.actor);
    }
    // Counts unit-frames: five burning enemies in one frame add 5.
    for (int i = 0; i < w.enemyList.Count(); ++i) run.enemyBurnFrames += HasBuff(w.enemyList.GetRawBuffer()[i].actor, kBurn);
    run.wallBurnFrames += HasBuff(w.player().actor, kAcid);
    for (int i = 0; i < w.heroList.Count(); ++i) run.auraFrames += HasBuff(w.heroList.Ref(i).actor, kWarCryBuff);
    // Starts the countdown once, on the frame of the decision. With 30, that frame lowers it to 29
    // and the loop breaks on the 30th frame after it; with 0 it breaks at once. A negative value
    // never starts the countdown, so the run uses its whole frame budget.
    if (w.result != 0 && after < 0) after = script.framesAfterEnd;
    if (after >= 0 && after-- == 0) break;
  }
  run.result = w.result;
  run.time = w.time;
  run.droppedProduceIds = w.verifier ? static_cast<std::int32_t>(w.verifier->collectDict.size()) : 0;
  run.picked = static_cast<std::int32_t>(w.player().collectItems.size());
  run.wallGold = static_cast<std::int32_t>(w.player().gold);
  run.wallLevel = w.player().level;
  for (int i = 0; i < w.heroList.Count(); ++i) {
    const Actor& hero = w.heroList.Ref(i).actor;
    // Added before the list is checked, so a hero without skills still gets an empty entry and the
    // index matches the seat.
    std::vector<std::int32_t>& ids = run.heroSkills.emplace_back();
    if (hero.skilList) {
      for (int k = 0; k < hero.skilList->Count(); ++k) ids.push_back(hero.skilList->Ref(k).id);
    }
    run.heroCasts += Casts(hero);
    run.auraCasts += Casts(hero, kWarCry);
  }
  run.wallSkillCasts = Casts(w.player().actor, kWallCannon);
  run.totalDamage = w.damage ? w.damage->totalDamage : 0;
  run.petsSummoned = static_cast<std::int32_t>(pets.size());
  for (const auto& [uid, casts] : pets) run.petCasts += casts;
  run.wallHPMax = w.player().actor.hp.max;
  run.wallHP = w.player().actor.hp.val;
  // Copied by value, and the line below is made while the world still exists; w refers into the
  // harness, so reads from it belong before Destroy.
  run.stats = *w.stats;
  run.statsLine = w.stats->Line(w);
  h.Destroy();
  return run;
}

}  // namespace battle::testkit
