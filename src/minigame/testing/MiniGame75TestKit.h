// What the tests of mini-game 75 share (tests only): the items of the package "MiniGame75" built
// in code (chain panel, head, segments, markers, labels, poison marker, hero, damage number, hit
// effect), the dialog row, a level table written from a few values, skeletons for the loaders,
// and frames of the manual clock.
#pragma once

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "config/MiniGame75CardProp.h"
#include "config/MiniGame75CardPropTable.h"
#include "config/MiniGame75CardTable.h"
#include "config/MiniGame75LevelTable.h"
#include "minigame/mg75/MiniGame75Dialog.h"
#include "minigame/mg75/MiniGame75Helper.h"
#include "minigame/mg75/MiniGame75Hero.h"
#include "minigame/mg75/Snake75Chain.h"
#include "minigame/testing/ChainTestKit.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/uitk/GBasicControls.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame::mg75test {

using gamekit::Desc;

// One level row; lists are written as the table's quoted lists.
struct LevelRow {
  // The defaults make a complete row, so a test sets just the fields it is about.
  // StartStoppedChain loads exactly one default row and starts at level index 0.
  std::int32_t id = 1;
  float interval = 0.01f;
  std::string hp = "100,100,100";
  std::int32_t length = 3;
  float initialSpeed = 0.2f;
  float speed = 0.06f;
  float speedMin = 0.03f;
  std::string path = "1,18,36,19,54";
  std::int32_t map = 1;
  std::int32_t type = 1;
  std::int32_t dir = 0;
  // Left empty, it is written as a pair of quotes, so the columns after it keep their places;
  // speedChanges works the same way.
  std::string treasures;
  std::string weaponWeight = "1,10,2,30";
  std::string cardWeight = "1,10,2,0,3,30";
  std::int32_t groupMax = 6;
  std::string speedChanges;
};

// Writes the table as text and has the real loader parse it, so the games read it as they would a
// shipped table. Four lines come before the data: column names, types, and two filler lines.
// Names, types and values must keep the same eighteen columns in the same order.
inline void LoadLevels(const std::vector<LevelRow>& rows) {
  std::ostringstream csv;
  csv << "ID,MonsterInterval,MonsterBodyInitHp,MonsterBodyHpUp,MonsterLength,InitialSpeed,InitialSpeedTime,"
         "MonsterMoveSpeed,MonsterMoveSpeedMin,MonsterPath,MonsterMap,MonsterType,Direction,BuffRefreshGrouop,"
         "WeaponWeight,CardWeight,GroupCountMax,SpeedChangeTimes\n"
         "int32,float,list<int32>,list<int32>,int32,float,int32,float,float,list<int32>,int32,int32,int32,list<int32>,"
         "list<int32>,list<int32>,int32,list<int32>\n"
         "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r\n,,,,,,,,,,,,,,,,,\n";
  // The quotes keep the commas inside a list from splitting it into columns. Two columns have no
  // field in LevelRow: MonsterBodyHpUp stays empty and InitialSpeedTime is 0. The default row
  // begins 1,0.01,"100,100,100",,3,0.2,0,0.06,0.03 and goes on with the path.
  for (const LevelRow& r : rows)
    csv << r.id << ',' << r.interval << ",\"" << r.hp << "\",," << r.length << ',' << r.initialSpeed << ",0," << r.speed << ','
        << r.speedMin << ",\"" << r.path << "\"," << r.map << ',' << r.type << ',' << r.dir << ",\"" << r.treasures << "\",\""
        << r.weaponWeight << "\",\"" << r.cardWeight << "\"," << r.groupMax << ",\"" << r.speedChanges << "\"\n";
  player::LoadCsvText(config::MiniGame75LevelTable::Instance(), csv.str());
}

// Card rows "ID,Quality,RougeTimes,IsDefault" and their property rows
// "ID,AddType,SkillId,SkillCount,SkillOnceCount,SkillCd,Speed,Damage,ThroughCount,SkillRange,SpecialSkill,
// NegativeBuffType,NegativeBuffDamage,NegativeBuffTime,NegativeBuffStackCount,BulletAliveTime,BulletScale".
inline void LoadCards(const std::string& cards, const std::string& props) {
  // The rows are appended as given, so a card row must fill all nine columns of this header, not
  // just the four named above, and end with a newline. For example, 7,n,d,2,i,0,1,1,0 is card 7 of
  // quality 2 with RougeTimes 1 and IsDefault 1.
  player::LoadCsvText(config::MiniGame75CardTable::Instance(),
                      "ID,Name,Desc,Quality,Icon,UnlockCondition,RougeTimes,IsDefault,SpecialSkill\n"
                      "int32,string,string,int32,string,int32,int32,int32,int32\na,b,c,d,e,f,g,h,i\n,,,,,,,,\n" +
                          cards);
  // Property rows take seventeen columns in the header's order. An empty string leaves just the
  // four heading lines, which is how a test asks for no cards.
  player::LoadCsvText(
      config::MiniGame75CardPropTable::Instance(),
      "ID,AddType,SkillId,SkillCount,SkillOnceCount,SkillCd,Speed,Damage,ThroughCount,SkillRange,"
      "SpecialSkill,NegativeBuffType,NegativeBuffDamage,NegativeBuffTime,NegativeBuffStackCount,BulletAliveTime,BulletScale\n"
      "int32,int32,int32,int32,int32,float,float,float,int32,int32,int32,int32,float,float,int32,float,float\n"
      "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q\n,,,,,,,,,,,,,,,,\n" +
          props);
}

// A skeleton with the animations the game plays.
inline std::shared_ptr<platform::SkeletonAnimation> Skeleton() {
  // Parsed on the first call and kept for the rest of the run, so the skeletons made here share
  // one set of data.
  static const auto data = platform::SkeletonData::FromJson(
      R"({"bones": [{"name": "root"}], "skins": ["default"],
          "animations": {"idle": {"duration": 1}, "attack": {"duration": 0.6}, "attack5-move": {"duration": 0.6},
                         "dead": {"duration": 1}, "hit": {"duration": 0.3}}})",
      "mg75_SkeletonData");
  // A new animation object per call, so that two loaders never play through the same one.
  return std::make_shared<platform::SkeletonAnimation>(data);
}

// A null loader is skipped, so the result of a child lookup can be passed straight in.
inline void GiveSkeleton(platform::GLoader3D* loader) {
  if (loader) loader->SetSkeleton(Skeleton(), nullptr, 1, false);
}

// The package items and the dialog row of the game.
inline void AddPackage(MiniGameTestBed& bed) {
  // Must run before Start, and on a bed whose package "MiniGameTest" exists: the items go into
  // "MiniGame75", but RegisterDialog puts the dialog's own component into "MiniGameTest" and uses
  // that package without a check.
  RegisterMiniGame75Items();
  auto pkg = platform::UIPackage::AddPackage("MiniGame75");
  pkg->AddComponentDesc("SnakeMovePanel", Desc("SnakeMovePanel", "component", 0, 0, 886, 1920));
  platform::ObjectDesc part = Desc("SnakePart", "component", 0, 0, 60, 60);
  part.children = {Desc("part", "loader3d"), Desc("vfxHurt", "loader3d"), Desc("vfxBoom", "loader3d")};
  part.controllers = {{"showBox", {"a", "b"}}, {"color", {"normal", "hurt", "poison", "burn"}}};
  pkg->AddComponentDesc("SnakePart", part);
  // The head is a full copy of the segment under another name, so it has to be taken after the
  // segment's children and controllers are filled in. A child added to the segment above reaches
  // the head too.
  platform::ObjectDesc head = part;
  head.name = "SnakeHead";
  pkg->AddComponentDesc("SnakeHead", head);
  platform::ObjectDesc boom = Desc("SnakeBoom");
  boom.children = {Desc("vfxBoom", "loader3d")};
  pkg->AddComponentDesc("SnakeBoom", boom);
  platform::ObjectDesc label = chaintest::LabelDesc();
  // Added to the shared label's controllers rather than assigned, since an assignment would drop
  // the "chest" controller that LabelDesc sets.
  label.controllers.push_back({"showBox", {"plain", "weapon", "upgrade", "rare"}});
  pkg->AddComponentDesc("SnakeHp", label);
  platform::ObjectDesc debuff = Desc("SnakeDebuff");
  debuff.children = {Desc("vfxDebuff", "loader3d")};
  pkg->AddComponentDesc("SnakeDebuff", debuff);
  platform::ObjectDesc text = Desc("DamageText");
  text.children = {Desc("damage", "text")};
  text.controllers = {{"state", {"normal", "critical"}}};
  pkg->AddComponentDesc("DamageText", text);
  platform::ObjectDesc vfx = Desc("Unit_VFX");
  // With "none" in front, the page at position n is the one named p followed by n: p3 stands at
  // index 3.
  vfx.controllers = {{"state", {"none", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10"}}};
  pkg->AddComponentDesc("Unit_VFX", vfx);
  platform::ObjectDesc mine = Desc("Unit_bullet6", "component", 0, 0, 40, 40);
  // The ports sit 20 from the origin along both axes, half of the item's side of 40.
  mine.children = {Desc("port1", "loader3d", -20, 0), Desc("port2", "loader3d", 20, 0), Desc("port3", "loader3d", 0, -20),
                   Desc("port4", "loader3d", 0, 20)};
  mine.controllers = {{"color", {"plain", "red"}}};
  pkg->AddComponentDesc("Unit_bullet6", mine);
  platform::ObjectDesc beam = Desc("Unit_zidan6");
  beam.children = {Desc("loader", "loader3d")};
  pkg->AddComponentDesc("Unit_zidan6", beam);
  // These items need a size but no children. Numbers 5, 6 and 9 are described separately because
  // they carry loaders.
  for (const char* item :
       {"Unit_bullet", "Unit_bullet2", "Unit_bullet3", "Unit_bullet4", "Unit_bullet7", "Unit_bullet8", "Unit_bullet10"})
    pkg->AddComponentDesc(item, Desc(item, "component", 0, 0, 20, 20));
  platform::ObjectDesc orb = Desc("Unit_bullet5", "component", 0, 0, 20, 20);
  orb.children = {Desc("icon", "loader")};
  pkg->AddComponentDesc("Unit_bullet5", orb);
  platform::ObjectDesc wave = Desc("Unit_bullet9", "component", 0, 0, 20, 20);
  wave.children = {Desc("loader", "loader3d")};
  pkg->AddComponentDesc("Unit_bullet9", wave);
  platform::ObjectDesc hero = Desc("Hero", "component", 0, 0, 80, 160);
  hero.children = {Desc("role", "loader3d")};
  hero.controllers = {{"state", {"stand", "move"}}};
  pkg->AddComponentDesc("Hero", hero);
  platform::ObjectDesc card = Desc("SkillBuildItem", "component", 0, 0, 200, 300);
  card.children = {Desc("name", "text"), Desc("desc", "text"), Desc("icon", "loader")};
  card.controllers = {{"state", {"normal", "chosen"}}, {"quality", {"q1", "q2", "q3"}}};
  pkg->AddComponentDesc("SkillBuildItem", card);
  platform::ObjectDesc list = Desc("list", "list");
  // The list refers to its item by address, so the name here must match the component added just
  // above.
  list.url = "ui://MiniGame75/SkillBuildItem";
  platform::ObjectDesc panel = Desc("towerSkillBuildPanel", "component", 0, 0, 886, 1920);
  panel.children = {Desc("btnAuto", "button"), Desc("okBtn", "button"), list};
  panel.transitions = {{"in", 0.3}, {"out", 0.3}};
  // These children go inside "widget". The hero's x of 443 is the middle of the 886 wide field,
  // the width that the chain panel and resRoot also use.
  platform::ObjectDesc root =
      chaintest::GameRoot({Desc("level", "text"), gamekit::Typed("hero", MiniGame75Hero::kUrl, 443, 1830, 80, 160),
                           Desc("resRoot", "component", 0, 0, 886, 1920), Desc("chooseCard", "button")});
  // Added to the root itself, so the card panel is a sibling of "widget" and the result panel, not
  // a child of "widget".
  root.children.push_back(panel);
  root.controllers = {{"page", {"grass", "lava", "snow", "sand"}}};
  gamekit::RegisterDialog<MiniGame75Dialog>(bed, "MiniGame75Dialog", "MiniGame75Dialog", root);
  // Game 75 with award 575 opens the dialog registered above, game 21 opens "GameA", and game 30
  // is a mixed game made of 75 and 21. The inner quotes keep that pair in one column.
  bed.Games("75,575,MiniGame75Dialog,0,\n21,800,GameA,0,\n30,900,Mixed,1,\"75,21\"\n");
  bed.AddGame("GameA");
}

// Returns once the dialog has been assigned game 75, or null if that never happens. The chain may
// still be growing then, so a test that needs all of it has to step further frames.
inline std::shared_ptr<MiniGame75Dialog> Start(MiniGameTestBed& bed, std::int32_t level) {
  return gamekit::WaitForGame<MiniGame75Dialog>(bed, "MiniGame75Dialog", 75, level);
}

inline void Frame(MiniGameTestBed& bed, double dt = 0.02) { bed.Loop().Player().Step(dt); }

// Frames until `done` holds or `seconds` pass; true when it held.
template <class Done>
bool FramesUntil(MiniGameTestBed& bed, double seconds, Done done, double dt = 0.02) {
  // The condition is tested before a frame is stepped, so one that already holds costs no time.
  // The span is rounded up to whole frames: 0.05 seconds at 0.02 steps three frames.
  for (double t = 0; t < seconds; t += dt) {
    if (done()) return true;
    Frame(bed, dt);
  }
  // The last frame is stepped after the loop's last test, so its effect is looked at here.
  return done();
}

// The segments of the group, in list order.
inline std::vector<Snake75Part*> GroupParts(std::int32_t group) {
  // The pointers own nothing and the list can change as frames run, so fetch them again after
  // stepping. A group without segments gives an empty vector.
  std::vector<Snake75Part*> out;
  const MiniGame75Helper& h = MiniGame75Helper::Get();
  for (std::size_t i = 0; i < h.monsterList.size(); ++i)
    if (h.PartAt(i)->nGroup == group) out.push_back(h.PartAt(i));
  return out;
}

// Unit tests' start: one plain level row, no cards, the login, level 1 with its chain grown and
// stopped (nothing moves but what a test steps) and, with `park`, every segment off the field.
inline std::shared_ptr<MiniGame75Dialog> StartStoppedChain(MiniGameTestBed& bed, bool park = true) {
  AddPackage(bed);
  // The tables and the dialog row are in place before Start opens the game that reads them.
  LoadLevels({LevelRow{}});
  LoadCards("", "");
  bed.LogIn();
  auto game = Start(bed, 0);
  MiniGame75Helper& h = MiniGame75Helper::Get();
  // The wait ends when _group has passed MonsterLength: with a length of 3, when it reaches 4. A
  // failed start or ten seconds without that gives null, which callers must check.
  if (!game || !FramesUntil(bed, 10, [&] { return h.Panel() && h.Panel()->_group > h.MonsterLength; })) return nullptr;
  // Set after the wait, because the chain needs running frames to grow.
  h.GameState = MiniGame75State::Stop;
  // The point (5000, 5000) is far outside the 886 by 1920 field, so a parked segment is out of
  // reach until a test places it.
  if (park)
    for (std::size_t i = 0; i < h.monsterList.size(); ++i) h.PartAt(i)->SetXY(5000, 5000);
  return game;
}

// A skill of `id` made from a card with only its id, carried by the hero.
template <class T>
std::shared_ptr<T> CarriedSkill(std::int32_t id) {
  // Needs a started game, as the hero is used without a check. Fields of the card other than
  // SkillId keep their defaults, and Init runs before the skill is handed to the hero.
  auto skill = std::make_shared<T>();
  config::MiniGame75CardProp card;
  card.SkillId = id;
  skill->Init(card);
  MiniGame75Helper::Get().Hero()->SkillMgr->AddSkill(skill);
  return skill;
}

// Destroys the group at once (all its hit points as damage).
inline void Kill(std::int32_t group) {
  // This just writes the damage, replacing what was there, so step frames for the game to act on
  // it. A segment with 100 hit points gets 1000100, well past what it has left.
  for (Snake75Part* p : GroupParts(group)) p->hurtDamage = p->_curHp + 1000000;
}

}  // namespace minigame::mg75test
