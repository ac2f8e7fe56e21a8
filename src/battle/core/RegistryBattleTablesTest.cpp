/*
 * Checks the registry-backed battle tables against the packed sample data, from single lookups up
 * to a started battle. The fixture loads the source tables and the maps' nested tables into the
 * process-wide registry, then takes the object of that load, and each test asks it for rows. Some
 * tests reload one table from a few lines of text and compare the earlier object with the one
 * Current() gives afterwards. Because the tables are shared singletons, a row pointer taken before
 * a reload of its table must not be read after it. The last test lets a BattleManager find the
 * tables by itself and checks the world it builds.
 */
#include "battle/core/RegistryBattleTables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "battle/core/Attribute.h"
#include "battle/core/BattleInitData.h"
#include "battle/core/BattleManager.h"
#include "battle/core/BattleSystems.h"
#include "battle/core/HeroEntity.h"
#include "battle/core/SkillData.h"
#include "battle/core/TSRandom.h"
#include "battle/core/TimeSystem.h"
#include "battle/loot/LootHelper.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/testing/RecordingSystems.h"
#include "config/AttribTable.h"
#include "config/BattleLevel.h"
#include "config/BattleLevelTable.h"
#include "config/BuffTable.h"
#include "config/BulletTable.h"
#include "config/Hero.h"
#include "config/HeroTable.h"
#include "config/Item.h"
#include "config/ItemTable.h"
#include "config/LootTable.h"
#include "config/MapStyleTable.h"
#include "config/MapTable.h"
#include "config/Meme.h"
#include "config/MemeTable.h"
#include "config/NpcTable.h"
#include "config/SkillBuild.h"
#include "config/SkillBuildTable.h"
#include "config/SkillTable.h"
#include "config/Skin.h"
#include "config/SkinTable.h"
#include "config/SystemTipTable.h"
#include "config/Tables.h"
#include "config/WallSkinTable.h"
#include "config/testing/PackedTables.h"
#include "core/BinaryWriter.h"
#include "core/testing/LogCapture.h"
#include "data/BinaryBundle.h"
#include "data/BundleFilesManager.h"
#include "data/ReadStream.h"
#include "data/Table.h"
#include "data/TableManager.h"
#include "packing/BundleBuilder.h"
#include "packing/Gzip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/testing/TestPlayer.h"

namespace battle {
namespace {

// Reduces rows to their ids, so that one comparison covers content and order together. The cast
// brings the ID columns of different row types to one type; the rows must not be null.
template <class Row>
std::vector<std::int32_t> RegistryTablesIds(const std::vector<const Row*>& rows) {
  std::vector<std::int32_t> ids;
  for (const Row* row : rows) ids.push_back(static_cast<std::int32_t>(row->ID));
  return ids;
}

// The battle's tables of the packed test data (testdata/tables) loaded into the registry, with
// the nested tables of every map, and reloads of single tables from other rows through a table
// manager, as the client loads them. Every registered table is unloaded again at the end.
class RegistryTablesPacked {
 public:
  // Loads the battle's tables and the maps' nested tables (steps `player` while they load).
  explicit RegistryTablesPacked(platform::TestPlayer& player);

  // Loads the registry's table of `TableT` again through a table manager, from `csv` (the text
  // form) packed as the table packer packs it; `edit` may change the rows before they are packed.
  template <class TableT, class Edit>
  void Reload(std::string_view csv, Edit edit) {
    // A scratch table takes the text and the edit, so the registry's own table keeps its records
    // until ReloadBytes replaces them.
    TableT source;
    source.LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
    edit(source);
    core::BinaryWriter writer;
    source.SaveBinary(writer);
    // The saved bytes go to the registry's single instance of the table, the one the battle's
    // lookups read.
    ReloadBytes(TableT::Instance(), writer.Release());
  }
  template <class TableT>
  void Reload(std::string_view csv) {
    Reload<TableT>(csv, [](TableT&) {});
  }

  // Gives tests the manager behind the packed data, which they need to run LoadNests on a map they
  // have reloaded.
  config::PackedTables& Packed() { return packed_; }

 private:
  void ReloadBytes(data::Table<>& table, std::vector<std::uint8_t> bytes);

  config::PackedTables packed_;
  // Held by reference and stepped during loads, so the player must be created before this object
  // and outlive it.
  platform::TestPlayer& player_;
};

// The source tables come first, because the loop over the maps reads its rows from the Map table
// they include.
RegistryTablesPacked::RegistryTablesPacked(platform::TestPlayer& player) : player_(player) {
  // Dereferencing inside typeid gives the concrete table's type, not the Table<> base, and that
  // type is the key a load is asked by.
  for (const data::Table<>* t : battle::RegistryBattleTables::SourceTables()) packed_.Load(typeid(*t));
  for (std::int32_t id : {101, 102, 103}) {
    // The table hands out const rows, while LoadNests attaches the nested tables to the row itself
    // and needs it writable.
    auto* map = const_cast<config::Map*>(config::MapTable::Instance().Get(id));
    if (!map) continue;
    platform::Task<> load = packed_.Manager().LoadNests(map, false);
    // The load advances as the player steps. Ten steps of 1/30 s allow it a third of a second of
    // player time, and the loop ends sooner when the load does.
    for (int i = 0; i < 10 && !load.IsCompleted(); ++i) player_.Step(1.0 / 30);
    // An EXPECT, since gtest's fatal assertions cannot be used in a constructor; a stuck load is
    // reported and the next map is still tried.
    EXPECT_TRUE(load.IsCompleted()) << "the nested tables of map " << id;
  }
}

// Wraps the bytes in a gzipped bundle holding a single file and loads the table from it through a
// manager of its own. The file is named after the table with .csv although its content is the
// binary form.
void RegistryTablesPacked::ReloadBytes(data::Table<>& table, std::vector<std::uint8_t> bytes) {
  packing::BundleBuilder builder;
  builder.Add(table.GetName() + ".csv", bytes);
  // Bundle, files and manager are each built on the one before, so they are declared in this order
  // and all stay alive until the load below is done.
  data::BinaryBundle bundle("Default", true);
  bundle.LoadBin("data_data", packing::Gzip(builder.Build()), true);
  data::BundleFilesManager files(bundle);
  files.Init("unused", true);
  data::TableManager manager(files);
  // The manager is told of all registered tables although the bundle has a file for just one; only
  // that one is requested below.
  manager.Init(config::Tables::Get().AllTables);
  // The table is the registry's own instance, so unloading it ends the load that earlier
  // RegistryBattleTables objects were made for, and their IsCurrent() turns false.
  table.Unload();
  manager.TryLoadTable(typeid(table));
  EXPECT_TRUE(table.IsLoaded()) << "the reloaded " << table.GetName();
}

// The members are built from top to bottom and the order matters: the player steps the loads of
// the packed tables, and Current() is asked once those are loaded. They are destroyed in reverse,
// so this reference to the tables object is dropped before the registry is unloaded.
struct RegistryTablesFixture : testing::Test {
  // Without the build's packed tables every lookup below would answer null: stop here instead.
  void SetUp() override {
    // gtest calls SetUp after the members are constructed, so a failure here does not prevent the
    // load attempt; it keeps the test body from running.
    ASSERT_FALSE(config::PackedBundleBytes().empty())
        << "the packed test tables (testdata/data_data in the build tree) are missing: run battle_tests "
           "through ctest, or set CLIENT_BINARY_DIR to the build directory";
  }

  platform::TestPlayer player;
  RegistryTablesPacked packed{player};
  // Holding this reference lets the reload tests compare the object of the first load with later
  // ones.
  std::shared_ptr<const RegistryBattleTables> tables = RegistryBattleTables::Current();
};

TEST_F(RegistryTablesFixture, EachLookupAnswersItsRowWithTheConvertedColumns) {
  // The lookups go through the interface, as the battle makes them, not through the registry
  // class.
  const IBattleTables& t = *tables;

  const config::Skill* arrow = t.GetSkill(1001);
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->HeroID, 7);
  // Flag columns are compared as plain numbers, so an extra bit fails as well as a missing one: 1
  // | 16384 must be exactly 16385.
  EXPECT_EQ(static_cast<std::int32_t>(arrow->Tags()), 1 | 16384);  // Active | Air
  EXPECT_EQ(static_cast<std::int32_t>(arrow->Aim), 2);             // Nearest
  EXPECT_FLOAT_EQ(arrow->CD, 1.5f);
  EXPECT_EQ(arrow->Bullets, std::vector<std::int32_t>{5001});
  EXPECT_EQ(arrow->BuffList, std::vector<std::int32_t>{3001});
  EXPECT_EQ(arrow->ShootPoint, (std::vector<float>{0.2f, 0.4f, 0.0f}));
  EXPECT_FLOAT_EQ(arrow->ShowAddRange, 0.5f);
  EXPECT_EQ(arrow->ConfigIns, nullptr) << "the battle parses CanvasParam on first use";
  const config::Skill* second = t.GetSkill(1002);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Bullets, std::vector<std::int32_t>{5002});
  EXPECT_EQ(t.GetSkill(1003)->Bullets, (std::vector<std::int32_t>{5002, -5001})) << "signed ids kept";
  EXPECT_EQ(second->CoSkillID, std::vector<std::int32_t>{1003});
  EXPECT_EQ(second->UnlockStar, 1);
  EXPECT_EQ(second->UnlockGrade, 2);
  EXPECT_FLOAT_EQ(second->ShowAddRange, 0.0f) << "an empty cell";
  EXPECT_EQ(second->GlobalCanvas, std::vector<std::string>{"Global3013"});

  const config::Buff* burn = t.GetBuff(3001);
  ASSERT_NE(burn, nullptr);
  EXPECT_EQ(FlagValue(burn->Tags()), 2 | 4);      // Negative | Control
  EXPECT_EQ(FlagValue(burn->AtkType()), 1 | 32);  // Water | Magic
  EXPECT_EQ(burn->VFXParams, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_EQ(burn->MaxCount, 5);
  // The cache starts empty: loading the row and looking it up must not fill it.
  EXPECT_EQ(burn->cachedAttribute, nullptr);

  const config::Bullet* shot = t.GetBullet(5001);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(static_cast<std::int32_t>(shot->Tags()), 1 | 2);  // Air | Block
  EXPECT_EQ(static_cast<std::int32_t>(shot->AtkType()), 1 | 32);
  EXPECT_EQ(shot->Canvas, (std::vector<std::string>{"BulletDamageOnHit", "FSMBullet"}));
  EXPECT_EQ(shot->ExtraBullets, std::vector<std::int32_t>{5002});
  EXPECT_EQ(shot->HitDebuffList, std::vector<std::int32_t>{3001});
  EXPECT_EQ(shot->Model, "arrow");
  EXPECT_EQ(shot->AttachModel, "arrow_fx");

  const config::Npc* slime = t.GetNpc(101);
  ASSERT_NE(slime, nullptr);
  EXPECT_EQ(static_cast<std::int32_t>(slime->Tags()), 4 | 8);  // Enemy | Elite
  EXPECT_FLOAT_EQ(slime->AntiNegative, 0.25f);
  EXPECT_FLOAT_EQ(slime->CDPct, 0.1f);
  EXPECT_EQ(slime->DeadSFX, (std::vector<std::string>{"die1", "die2"}));
  EXPECT_EQ(slime->LootList, std::vector<std::int32_t>{7});

  const config::Map* forest = t.GetMap(101);
  ASSERT_NE(forest, nullptr);
  EXPECT_EQ(forest->MapStyle, 1);
  EXPECT_DOUBLE_EQ(forest->EnemyAttack, 1.5);
  EXPECT_EQ(forest->PlayerBuffList, std::vector<std::int32_t>{3002});
  // The nested tables are there because the fixture ran LoadNests on this map; loading the Map
  // table alone leaves them null, as a later test shows.
  ASSERT_NE(forest->LoadedWaveTable(), nullptr);
  EXPECT_EQ(forest->LoadedWaveTable()->RawData().size(), 8u)
      << "two waves of slimes and spitters, the drill, ram and brood rows, the two guides and the chest bearer";
  EXPECT_EQ(static_cast<std::int32_t>(forest->LoadedWaveTable()->Get(1)->Pivot), 1);  // World
  EXPECT_FLOAT_EQ(forest->LoadedWaveTable()->GetTimeByWave(2), 30.0f);
  ASSERT_NE(forest->LoadedParameterTable(), nullptr);
  EXPECT_FLOAT_EQ(forest->LoadedParameterTable()->BattleStartActTime, 2.0f);
  EXPECT_FLOAT_EQ(forest->LoadedParameterTable()->WallEnergySpeed, 10.0f) << "the table's default";
  EXPECT_EQ(forest->LoadedParameterTable()->GetValue("BossHp"), "5000");
  // Compares addresses, not contents: maps 101 and 103 must hold the very same wave table.
  EXPECT_EQ(t.GetMap(103)->LoadedWaveTable(), forest->LoadedWaveTable()) << "maps of one folder share their waves";
  // Map 102 went through LoadNests in the fixture too, so null here means that there is nothing to
  // load, not that a load is still pending.
  EXPECT_EQ(t.GetMap(102)->LoadedParameterTable(), nullptr) << "the desert has no parameter rows";

  const config::MapStyle* style = t.GetMapStyle(1);
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->MapSize, (std::vector<float>{20, 40}));
  EXPECT_EQ(style->MapNpc, (std::vector<std::int32_t>{901, 902, 903}));  // the banner decoration and two guides
  EXPECT_EQ(style->BGM, "bgm_forest");
  ASSERT_NE(t.GetWallSkin(1), nullptr);
  EXPECT_EQ(t.GetWallSkin(1)->Model, "M:wall_stone");
  ASSERT_NE(t.GetBattleLevel(2), nullptr);
  EXPECT_EQ(t.GetBattleLevel(2)->Level, 2);
  EXPECT_EQ(t.GetBattleLevel(2)->UpgradeExp, 25);
  ASSERT_NE(t.GetHero(7), nullptr);
  EXPECT_EQ(static_cast<std::int32_t>(t.GetHero(7)->Race), 2);
  EXPECT_EQ(t.GetHero(7)->Icon2, "hero7_icon");
  ASSERT_NE(t.GetSkin(701), nullptr);
  EXPECT_EQ(t.GetSkin(701)->CardIcon, "card701");
  EXPECT_EQ(t.GetSkin(701)->BattlePattern, std::vector<std::string>{"SP:hero07"});
  const config::SkillBuild* build = t.GetSkillBuild(1002);
  ASSERT_NE(build, nullptr);
  EXPECT_EQ(static_cast<std::int32_t>(build->Cond), 2);  // NoMapID
  EXPECT_EQ(build->CondValue, 104);
  EXPECT_EQ(build->Src1, 1001);
  EXPECT_EQ(build->ReplaceID, 1001);

  // The reference type is passed as a plain number; the address check below holds 2 to be the same
  // block as BattleRefType::Npc for id 101.
  const Attribute* npcBase = t.GetAttrib(2, 101);
  ASSERT_NE(npcBase, nullptr);
  EXPECT_DOUBLE_EQ((*npcBase)[AttributeType::HPMax], 100);
  const config::Attribute& tableBlock = config::AttribTable::Instance().GetAttrib(config::BattleRefType::Npc, 101);
  EXPECT_EQ(npcBase, &tableBlock) << "the table's own block, whose cache goes with the table's load";
  // Since both sides are one block, this compares two ways of reading it: slot i of the values
  // array must be what GetValue(i) answers, for each field.
  for (std::int32_t i = 0; i < Attribute::FieldCount; ++i) {
    EXPECT_DOUBLE_EQ(npcBase->values[static_cast<std::size_t>(i)], tableBlock.GetValue(i)) << "slot " << i;
  }

  const std::vector<const config::Meme*> kills = t.GetMemes(1);  // OnKill
  ASSERT_EQ(kills.size(), 2u);
  EXPECT_EQ(kills[0]->ID, 1);
  EXPECT_EQ(kills[0]->Icon, "meme_cheer");
  EXPECT_EQ(kills[1]->Text, "Again!");
  EXPECT_EQ(kills[1]->Display, 2);
  ASSERT_NE(t.GetSystemTip("A"), nullptr);
  EXPECT_EQ(*t.GetSystemTip("A"), "Alpha");

  // This id needs 64 bits. Cut to 32 it would become 410065408 (9000000000 - 2 x 4294967296) and
  // the group would not be found.
  const std::vector<const config::Loot*> gold = t.GetLoot(9000000000LL);
  // A loot id names a group of rows, not one row: both rows here carry the same id and come back
  // together.
  ASSERT_EQ(gold.size(), 2u);
  EXPECT_EQ(gold[0]->Type, config::LootType::Gold);
  EXPECT_EQ(gold[0]->Max, 5);
  EXPECT_EQ(gold[0]->Weight, 10);
  EXPECT_EQ(gold[1]->Type, config::LootType::Item);
  EXPECT_EQ(gold[1]->ProduceID, 1001);
}

// The expected lists are deliberately not sorted by id: 3105 follows 12004, and build 1002 comes
// before 1001. A lookup that went through a sorted container would fail here.
TEST_F(RegistryTablesFixture, ListsComeInTableOrder) {
  EXPECT_EQ(RegistryTablesIds(tables->GetHeroSkills(7)),
            (std::vector<std::int32_t>{1001, 1002, 1004, 9101, 9103, 9105, 9107, 9109, 9111, 9113, 9115, 9119, 9121, 12004, 3105,
                                       91101}));
  EXPECT_EQ(RegistryTablesIds(tables->GetSkillLinkBuffs(1001)), (std::vector<std::int32_t>{3001, 3003}));
  EXPECT_EQ(RegistryTablesIds(tables->GetSkillLinkBuffs(1003)), std::vector<std::int32_t>{3003});
  EXPECT_EQ(RegistryTablesIds(tables->GetSkillLinkBullets(1001)), (std::vector<std::int32_t>{5001, 5002}));
  EXPECT_EQ(RegistryTablesIds(tables->GetSkillLinkBullets(1003)), std::vector<std::int32_t>{5002});
  EXPECT_EQ(RegistryTablesIds(tables->GetSkillBuildRows()), (std::vector<std::int32_t>{1002, 1001, 1101, 1102}));
  EXPECT_EQ(tables->GetHeroSkills(7)[0], tables->GetSkill(1001)) << "the list holds the converted rows";
  // The skin's point for skill 1001 differs from the {0.2, 0.4, 0} in the skill's own row, so an
  // answer taken from the wrong table would show.
  const std::vector<float>* point = tables->GetSkinShootPoint(701, 1001);
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(*point, (std::vector<float>{0.5f, 1.2f, 0.0f}));
}

// Single-row lookups must answer null and list lookups an empty list.
TEST_F(RegistryTablesFixture, AMissingIdAnswersNull) {
  const IBattleTables& t = *tables;
  // Each entry pairs a name for the failure message with a check that asks anew on every call. The
  // shoot point case uses skin 701, which exists, with a skill it has no point for, so a
  // half-matching key is covered too.
  const std::vector<std::pair<const char*, std::function<bool()>>> lookups = {
      {"map", [&] { return t.GetMap(999) == nullptr; }},
      {"map style", [&] { return t.GetMapStyle(999) == nullptr; }},
      {"skill", [&] { return t.GetSkill(999) == nullptr; }},
      {"hero skills", [&] { return t.GetHeroSkills(999).empty(); }},
      {"skill build", [&] { return t.GetSkillBuild(999) == nullptr; }},
      {"buff", [&] { return t.GetBuff(999) == nullptr; }},
      {"bullet", [&] { return t.GetBullet(999) == nullptr; }},
      {"npc", [&] { return t.GetNpc(999) == nullptr; }},
      {"wall skin", [&] { return t.GetWallSkin(999) == nullptr; }},
      {"attrib", [&] { return t.GetAttrib(5, 999) == nullptr; }},
      {"battle level", [&] { return t.GetBattleLevel(999) == nullptr; }},
      {"hero", [&] { return t.GetHero(999) == nullptr; }},
      {"skin", [&] { return t.GetSkin(999) == nullptr; }},
      {"shoot point", [&] { return t.GetSkinShootPoint(701, 1002) == nullptr; }},
      {"link buffs", [&] { return t.GetSkillLinkBuffs(999).empty(); }},
      {"link bullets", [&] { return t.GetSkillLinkBullets(999).empty(); }},
      {"loot", [&] { return t.GetLoot(999).empty(); }},
      {"item", [&] { return t.GetItem(999) == nullptr; }},
      {"memes", [&] { return t.GetMemes(3).empty(); }},
      {"system tip", [&] { return t.GetSystemTip("NoSuchTip") == nullptr; }},
  };
  for (const auto& [what, missing] : lookups) {
    EXPECT_TRUE(missing()) << what;
    // The second call guards against a first miss leaving something behind that a repeated lookup
    // would then answer.
    EXPECT_TRUE(missing()) << what << ", asked again";
  }
}

TEST_F(RegistryTablesFixture, AReloadGivesNewTablesWithoutTheDroppedRowsAndWithTheAddedOnes) {
  // Addresses are compared: without a reload, Current() must hand out the object the fixture
  // already holds, not an equal new one.
  EXPECT_EQ(RegistryBattleTables::Current(), tables) << "nothing loaded since";
  const config::Skill* before = tables->GetSkill(1001);
  ASSERT_NE(before, nullptr);
  EXPECT_FLOAT_EQ(before->CD, 1.5f);
  // Rows are the table's own records: those of the earlier load are gone with the reload, and a
  // world keeps only its own copies of them (SkillHelper::GetCachedConfig).
  before = nullptr;

  // In this text form the first line names the columns, the next three are left empty, and rows
  // start on the fifth. Row 1001 gets new values, 1002 is gone, and 1005 is new with an empty
  // Bullets cell.
  packed.Reload<config::SkillTable>("ID,HeroID,CD,Bullets\n\n\n\n1001,7,4,5002\n1005,7,1,\n");
  EXPECT_FALSE(tables->IsCurrent());
  const std::shared_ptr<const RegistryBattleTables> after = RegistryBattleTables::Current();
  // The fixture still holds the old object, so the new one cannot have reused its address and the
  // comparison is reliable.
  ASSERT_NE(after, tables);
  EXPECT_TRUE(after->IsCurrent());
  EXPECT_EQ(after->GetSkill(1002), nullptr) << "dropped";
  ASSERT_NE(after->GetSkill(1005), nullptr) << "added";
  ASSERT_NE(after->GetSkill(1001), nullptr);
  EXPECT_FLOAT_EQ(after->GetSkill(1001)->CD, 4.0f);
  EXPECT_EQ(after->GetSkill(1001)->Bullets, std::vector<std::int32_t>{5002});
  // The hero's list must follow the reload as well, with the added skill in and the dropped ones
  // out.
  EXPECT_EQ(RegistryTablesIds(after->GetHeroSkills(7)), (std::vector<std::int32_t>{1001, 1005}));

  // The item rows of the drops: the sample Item file has no models, other rows do.
  packed.Reload<config::ItemTable>("ID,Model,Model2\n\n\n\n1001,coin,coin_big\n");
  const auto withItems = RegistryBattleTables::Current();
  ASSERT_NE(withItems->GetItem(1001), nullptr);
  EXPECT_EQ(withItems->GetItem(1001)->Model, "coin");
  EXPECT_EQ(withItems->GetItem(1001)->Model2, "coin_big");
  EXPECT_EQ(withItems->GetItem(5), nullptr) << "dropped";
  // Skill 1005 exists only since the first reload, so finding it shows that reloading Item left
  // the Skill table's latest rows in place.
  EXPECT_NE(withItems->GetSkill(1005), nullptr) << "the other tables keep their rows";

  // Reloading the same rows again is still a new load.
  packed.Reload<config::SkillTable>("ID,HeroID,CD,Bullets\n\n\n\n1001,7,4,5002\n1005,7,1,\n");
  EXPECT_FALSE(after->IsCurrent());
}

// A world keeps the tables object it started with: its remembered lists of a hero's skills are
// dropped with the Skill table's reload instead of pointing into the freed records.
TEST_F(RegistryTablesFixture, AnEarlierLoadsObjectAnswersListsOfTheNewRecordsAfterAReload) {
  // This call makes the object remember a list for hero 7. Without it there would be nothing
  // outdated to answer, and the test would pass even if remembered lists survived the reload.
  ASSERT_FALSE(tables->GetHeroSkills(7).empty());
  packed.Reload<config::SkillTable>("ID,HeroID,CD,Bullets\n\n\n\n1001,7,4,5002\n1005,7,1,\n");
  // The object is now outdated, yet it is asked on purpose: a running world goes on using it.
  ASSERT_FALSE(tables->IsCurrent());
  const std::vector<const config::Skill*> skills = tables->GetHeroSkills(7);
  EXPECT_EQ(RegistryTablesIds(skills), (std::vector<std::int32_t>{1001, 1005}));
  ASSERT_FALSE(skills.empty());
  EXPECT_FLOAT_EQ(skills.front()->CD, 4.0f);
  // The same address as the registry's record proves that the list points into the new load and
  // not at a copy with equal values.
  EXPECT_EQ(skills.front(), config::SkillTable::Instance().Get(1001));
}

TEST_F(RegistryTablesFixture, AMapMetBeforeItsNestedTablesLoadedGetsThemOnceTheyHave) {
  // This reload brings in the map's row only; its nested tables need a LoadNests of their own,
  // which the test holds back until it has looked the map up once.
  packed.Reload<config::MapTable>("ID,Name,SubDir,Duration,MapStyle\n\n\n\n101,Forest,Map/101/,120,1\n");
  const auto current = RegistryBattleTables::Current();
  const config::Map* early = current->GetMap(101);
  ASSERT_NE(early, nullptr);
  EXPECT_EQ(early->LoadedWaveTable(), nullptr) << "the reloaded map's nests are not loaded yet";

  // The very row of the reloaded table is filled, so the lookup after the load can see the nested
  // tables without a new tables object.
  auto* map = const_cast<config::Map*>(config::MapTable::Instance().Get(101));
  platform::Task<> load = packed.Packed().Manager().LoadNests(map, false);
  player.Step(1.0 / 30);
  ASSERT_TRUE(load.IsCompleted());
  const config::Map* late = current->GetMap(101);
  ASSERT_NE(late, nullptr);
  ASSERT_NE(late->LoadedWaveTable(), nullptr);
  // The same eight rows as in the packed data, because the reloaded row names the wave folder
  // Map/101/ again.
  EXPECT_EQ(late->LoadedWaveTable()->RawData().size(), 8u);
  EXPECT_EQ(current->GetMap(101), late);
  // LoadNests is not a reload of the Map table, so the pointer taken before it may still be read.
  EXPECT_FLOAT_EQ(early->Duration, 120.0f) << "a row handed out earlier stays valid";
}

TEST_F(RegistryTablesFixture, AColumnThatDoesNotFitIsLoggedAndTheRowKeptNeutral) {
  // The capture has to stand before the reload and the lookups, so that the error is recorded
  // whichever of them writes it. The edit below puts 42 into the first row after the text is
  // parsed and before it is packed.
  core::LogCapture log;
  // The binary form keeps any number in an enumeration column.
  packed.Reload<config::LootTable>(
      "ID,Type,ProduceID,Min,Max,Weight\n\n\n\n7,Exp,0,3,3,1\n7,Gold,0,1,2,4\n",
      [](config::LootTable& t) { const_cast<config::Loot&>(t.RawData()[0]).Type = static_cast<config::LootType>(42); });
  const auto current = RegistryBattleTables::Current();
  const std::vector<const config::Loot*> rows = current->GetLoot(7);
  ASSERT_EQ(rows.size(), 2u) << "the row stays in its group";
  // The fixed seed makes the draw repeatable.
  TSRandom random(1);
  // The drop made from the row with type 42 has the neutral type None, while the row itself stays
  // in its group with its other columns, such as Min 3.
  EXPECT_EQ(LootHelper::GenProduce(*rows[0], random).lootType, config::LootType::None);
  EXPECT_EQ(rows[0]->Min, 3);
  EXPECT_EQ(rows[1]->Type, config::LootType::Gold);
  // The message must name the table, the row's id, the column and the number found, enough to
  // locate the bad cell.
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "[Battle] Loot 7 Type 42 is no loot type"));

  // A skin with two battle patterns: the battle reads the table's record, which keeps both.
  const config::Skin* skin = current->GetSkin(702);
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->BattlePattern, (std::vector<std::string>{"SP:hero07a", "SP:hero07b"}));
}

// Runs the whole path from start data to a built world: the map id and the hero go in through
// BattleInitData, two frames are stepped, and the world's map, hero and skill list are compared
// with the sample rows.
TEST_F(RegistryTablesFixture, ABattleTheClientStartsFindsItsMapHeroSkillsAndBullets) {
  BattleManager::Setup setup;
  auto init = std::make_shared<BattleInitData>();
  // Here param1 carries the map id; map 101 supplies the style 1 and the duration of 120 checked
  // below.
  init->param1 = 101;
  BattleHeroInfo hero;
  hero.heroId = 7;
  // Star 1 is what skill 1002 asks for in UnlockStar, so its upgrade of skill 1001 is in effect.
  hero.star = 1;
  hero.uid = "h7";
  init->heroList.push_back(hero);
  // A fixed seed of 5 keeps the run repeatable.
  init->sources = testkit::SeededSources(5, nullptr);
  // The lambda holds its own shared pointer, so the start data lives as long as the setup that may
  // ask for it.
  setup.initData = [init] { return init; };
  auto registry = std::make_shared<BattleSystemRegistry>();
  testkit::SystemJournal journal = std::make_shared<std::vector<std::string>>();
  // Recording systems are registered for the battle, and the real TimeSystem is added after them.
  testkit::RegisterRecordingSystems(*registry, journal);
  registry->Register<TimeSystem>("TimeSystem");
  setup.systems = registry;
  auto* manager = platform::GameObject::Create("BattleManager")->AddComponent<BattleManager>();
  // The manager is configured before the first step, so that it has its setup when the frames run.
  manager->Configure(setup);
  player.Step(0.05);
  player.Step(0.05);

  ASSERT_NE(manager->World(), nullptr);
  BattleWorld& world = *manager->World();
  // The test puts no tables into the setup, so the world must have picked the registry's present
  // object by itself; the address check proves that.
  EXPECT_EQ(&world.Tables(), RegistryBattleTables::Current().get());
  EXPECT_EQ(world.map.mapStyle, 1);
  EXPECT_FLOAT_EQ(world.map.duration, 120.0f);
  // The size comes from the map style's row, whose MapSize is {20, 40}, and not from the map's
  // row.
  EXPECT_FLOAT_EQ(world.map.mapSize.x, 20.0f);
  ASSERT_EQ(world.heroList.Count(), 1);
  const Actor& actor = world.heroList.Ref(0).actor;
  ASSERT_TRUE(actor.skilList);
  std::vector<std::int32_t> skills;
  // Will point into the actor's skill list, so it may be read only while the world exists and that
  // list is unchanged.
  const SkillData* arrow = nullptr;
  for (int i = 0; i < actor.skilList->Count(); ++i) {
    skills.push_back(actor.skilList->Ref(i).id);
    if (actor.skilList->Ref(i).id == 1001) arrow = &actor.skilList->Ref(i);
  }
  // The list keeps the table's order but is shorter than the hero's sixteen rows: 1002 and 1004
  // are not in it.
  EXPECT_EQ(skills,
            (std::vector<std::int32_t>{1001, 9101, 9103, 9105, 9107, 9109, 9111, 9113, 9115, 9119, 9121, 12004, 3105, 91101}))
      << "1002 upgrades 1001 (passive, unlocked at star 1)";
  ASSERT_NE(arrow, nullptr);
  // Upgrade 1002 lists bullet 5002, which is appended after the skill's own 5001; the order is
  // checked too.
  ASSERT_EQ(arrow->bulletList.size(), 2u) << "its own bullet and the one its upgrade 1002 adds";
  EXPECT_EQ(arrow->bulletList[0]->ID, 5001);
  EXPECT_EQ(arrow->bulletList[1]->ID, 5002);
  EXPECT_EQ(arrow->bulletList[0]->Model, "arrow");
  // The world reads rows of the registry, so the manager is destroyed here and given one more
  // frame before the fixture unloads the tables. The references into the world must not be used
  // from here on.
  platform::Object::Destroy(&manager->GetGameObject());
  player.Step(0.05);
}

}  // namespace
}  // namespace battle
