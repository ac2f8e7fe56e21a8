/*
 * Checks the tuning parameters from their built-in defaults, through rows loaded from a table, to
 * the pushed copies and the values picked from the settings. CpCsv turns name/value pairs into CSV
 * bytes, CpTable loads them, and the assertions then read the parameters directly. All of this
 * acts on process-wide variables, so the fixture saves a set of them before each test and writes
 * them back afterwards. A test that changes another parameter needs it added to the fixture, or
 * later tests see the changed value.
 */
#include "data/ClientParameterFields.h"
#include "data/ClientParameterTableBase.h"
#include "data/params/All.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "core/BinaryWriter.h"
#include "core/SettingHelper.h"
#include "core/testing/LogCapture.h"
#include "data/ClassDesc.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/testing/TestPlayer.h"

namespace data {
namespace {

// A row of the name/value form the client parameter table has.
class CpRow : public Record {
 public:
  std::string Name;
  std::string Value;
  static const ClassDesc& StaticClass() {
    static const ClassDesc desc = ClassDesc::Of<CpRow>("CpRow", {Field<&CpRow::Name>("Name"), Field<&CpRow::Value>("Value")});
    return desc;
  }
  const ClassDesc& GetClass() const override { return StaticClass(); }
};

class CpTable : public ClientParameterTableBase<Table<CpRow>> {};

// Builds the CSV text a table load reads. The pair UIDownSample and 4 becomes the line
// UIDownSample,"4". The value is quoted so that its commas stay in one cell, as in "600,700,800".
// Nothing is escaped, so a value must hold no double quote and a name no comma.
ReadStream CpCsv(const std::vector<std::pair<std::string, std::string>>& rows) {
  // Four lines precede the data, so an empty list of pairs still gives a well-formed sheet with no
  // rows.
  std::string text = "Name,Value\nstring,string\nname,value\n,\n";
  for (const auto& [name, value] : rows) text += name + ",\"" + value + "\"\n";
  return ReadStream::FromBytes(std::vector<std::uint8_t>(text.begin(), text.end()));
}

namespace CpFields = ClientParameterFields;

// Parameters are process-wide: each test puts back those it changes.
class ClientParameterFieldsTest : public ::testing::Test {
 protected:
  // Runs before each test and copies the values, not references to them, so the test may overwrite
  // or clear the originals. The names that IsGiven remembers from earlier rows are not part of
  // this and keep growing over the run.
  void SetUp() override {
    handle = CpFields::HandlePacketCountPerFrame;
    delay = CpFields::GameLoginMaxDelay;
    downSample = CpFields::UIDownSample;
    toHome = CpFields::ToHomeTables;
    atlas = CpFields::CommonAtlas;
    coach = CpFields::CoachPlansByCampId;
    ranks = CpFields::RankAwardState;
    iconPos = CpFields::CombatWallSKillIconStartPos;
    resolutions = CpFields::ResolutionsCfg;
    sampleRates = CpFields::SampleRateArr;
    sampleRate = CpFields::SampleRate;
    jank = CpFields::JankDeltaTime;
    // A separate copy, because each load assigns ResolutionsCfg to this platform variable;
    // restoring the parameter alone would leave the platform with a test's list.
    platformCfg = core::DefaultPlatform::resolutionsCfg;
  }
  void TearDown() override {
    CpFields::HandlePacketCountPerFrame = handle;
    CpFields::GameLoginMaxDelay = delay;
    CpFields::UIDownSample = downSample;
    CpFields::ToHomeTables = toHome;
    CpFields::CommonAtlas = atlas;
    CpFields::CoachPlansByCampId = coach;
    CpFields::RankAwardState = ranks;
    CpFields::CombatWallSKillIconStartPos = iconPos;
    CpFields::ResolutionsCfg = resolutions;
    CpFields::SampleRateArr = sampleRates;
    CpFields::SampleRate = sampleRate;
    CpFields::JankDeltaTime = jank;
    core::DefaultPlatform::resolutionsCfg = platformCfg;
    // The push test fills the slots with lambdas that capture its local vector by reference. Left
    // in place, they would be called by the next test's load after that vector is gone.
    CpFields::PushTargets() = ClientParameterPushTargets{};
  }

  std::int32_t handle, downSample;
  float delay, sampleRate, jank;
  CpStringArray toHome;
  CpStringBoolDict atlas;
  CpIntIntDict coach;
  CpRankTypeIntDict ranks;
  platform::Vector2 iconPos;
  CpIntArray resolutions, platformCfg;
  CpFloatArray sampleRates;
};

// Loads no rows, so it sees either the start-up values or what TearDown has put back after other
// tests. A default changed in the parameter list has to be changed here too.
TEST_F(ClientParameterFieldsTest, BuiltInDefaultsHoldBeforeAnyRow) {
  EXPECT_EQ(CpFields::HandlePacketCountPerFrame, 1);
  EXPECT_FLOAT_EQ(CpFields::GameLoginMaxDelay, 8.0f);
  EXPECT_FLOAT_EQ(CpFields::UIMaskBGAlpha, 0.8f);
  EXPECT_FLOAT_EQ(CpFields::JankDeltaTimeLow, 0.06666667f);
  EXPECT_EQ(CpFields::ResolutionsCfg, (CpIntArray{720, 768, 820, 886}));
  EXPECT_EQ(CpFields::SampleRateArr, (CpFloatArray{0.7f, 0.8f, 0.9f, 1.0f}));
  // For long lists the count and an end element are checked in place of the full content, so a
  // change in the middle that keeps the count is not noticed here.
  EXPECT_EQ(CpFields::ToHomeTables.size(), 10u);
  EXPECT_EQ(CpFields::ToHomeTables.back(), "Accessory");
  EXPECT_EQ(CpFields::BattleTables.size(), 17u);
  EXPECT_TRUE(CpFields::EnteredHomeTables.empty());
  EXPECT_TRUE(CpFields::FSMUseBson);
  EXPECT_FALSE(CpFields::NTextureInstanteRelease);
  EXPECT_EQ(CpFields::AgreeUserProtocolKeyVersion, "AgreeUserProtocolKey_V3");
  // The non-ASCII text is given as UTF-8 bytes. The literal is split before dd because d is a
  // hexadecimal digit: joined, the escape \x88 would take in both letters and no longer be one
  // byte.
  EXPECT_EQ(CpFields::FormatMonthDayAndHourMinute,
            "MM\xE6\x9C\x88"
            "dd\xE6\x97\xA5\nHH\\:mm");
  EXPECT_EQ(CpFields::TimePayWait, 500000000);
  EXPECT_DOUBLE_EQ(CpFields::CritEffectBase, 1.5);
  EXPECT_EQ(CpFields::CombatWallSKillIconStartPos.x, 70.0f);
  EXPECT_EQ(CpFields::AceAppKey, "");  // a setting of the deployment, no key built in
  EXPECT_EQ(CpFields::DefaultHeroId, 0);
  // Lists and maps the screens read with no fallback of their own.
  EXPECT_EQ(CpFields::WallSkillType, (CpIntArray{0, 1, 2}));
  EXPECT_EQ(CpFields::WallSkillQuality, (CpIntArray{0, 3, 4, 5, 6}));
  EXPECT_EQ(CpFields::WallMoneyList, (CpIntArray{2, 1}));
  EXPECT_EQ(CpFields::DefaultMoneyList, (CpIntArray{2, 1}));
  EXPECT_EQ(CpFields::ContractResultAttributes,
            (CpStringArray{"\xE7\xA5\x9E\xE5\x99\xA8\xE7\xAD\x89\xE7\xBA\xA7", "\xE7\xA5\x9E\xE5\x99\xA8\xE6\x98\x9F\xE7\xBA\xA7",
                           "\xE7\xA5\x9E\xE5\x99\xA8\xE6\x8A\x80\xE8\x83\xBD\xE6\xA7\xBD"}));
  EXPECT_EQ(CpFields::DefaultJewelryMoneyList, (CpIntArray{2, 1}));
  EXPECT_EQ(CpFields::HalidomMainMoneyList, (CpIntArray{163, 162, 161, 160}));
  // The temple's drop qualities: one quality, shown from season 1 and open from temple level 1.
  EXPECT_EQ(CpFields::TempleDropQualitySeason, (CpIntArray{1}));
  EXPECT_EQ(CpFields::TempleDropQualityUnlockLevel, (CpIntArray{1}));
  // Summoning tabs, race pools, point pools and their currency bars; pass tabs; first-purchase offers.
  EXPECT_EQ(CpFields::DefaultDrawPool, (CpIntArray{2, 1, 3}));
  EXPECT_EQ(CpFields::RaceDrawPool, (CpIntArray{1000, 1100, 1200, 1300}));
  EXPECT_EQ(CpFields::RaceDrawPointPool, (CpIntArray{20000, 20010, 20020, 20030, 20040}));
  EXPECT_EQ(CpFields::DefaultDrawMoneyList, (CpIntArray{24, 1}));
  EXPECT_EQ(CpFields::DefaultAdvDrawMoneyList, (CpIntArray{25, 1}));
  EXPECT_EQ(CpFields::RaceDrawMoneyList, (CpIntArray{26}));
  EXPECT_EQ(CpFields::BattlePassTab, (CpIntArray{1, 2, 3}));
  EXPECT_EQ(CpFields::FirstBonusGoodsId, (CpStringArray{"801", "802"}));
  EXPECT_EQ(CpFields::FirstBonusGoodsSystemUnlockNames,
            (CpStringArray{"FirstBonus", "FirstBonus30", "FirstBonus68", "FirstBonus198"}));
  EXPECT_EQ(CpFields::ArtifactStarMoneyList, (CpIntArray{2, 1}));
  EXPECT_EQ(CpFields::ArtifactAwakeRefactorMoney, (CpIntArray{2, 1}));
  // One line-up name per PlanDefine value, the main line-up first.
  ASSERT_EQ(CpFields::ContractSameTeamDoc.size(), 12u);
  // The ASSERT on the count ends the test when it fails, so front() and back() are not reached
  // with an empty list.
  EXPECT_EQ(CpFields::ContractSameTeamDoc.front(), "默认布阵");
  EXPECT_EQ(CpFields::ContractSameTeamDoc.back(), "矿脉3队布阵");
  // The main city's two efficiency rows and the three march teams' plans.
  EXPECT_EQ(CpFields::SlgMainCityAttrAddList, (CpStringArray{"基础效率", "其他加成"}));
  // The plans are written as numbers cast to the enum, which ties the expectation to the numeric
  // values and not to the enumerator names.
  EXPECT_EQ(CpFields::SlgGroupMenu, (CpPlanDefineList{static_cast<pbproto::PlanDefine>(15), static_cast<pbproto::PlanDefine>(16),
                                                      static_cast<pbproto::PlanDefine>(17)}));
  EXPECT_EQ(CpFields::WallMoneyList2, (CpIntArray{2, 1}));
  EXPECT_EQ(CpFields::WallMoneyLevel500List, (CpIntArray{2, 1, 214}));
  EXPECT_EQ(CpFields::WallRefactorMoney, (CpIntArray{2, 1}));
  EXPECT_EQ(CpFields::WallRefactorId, (CpIntArray{1, 2, 3}));
  EXPECT_EQ(CpFields::HouseKeeperMoneyList, (CpIntArray{1, 1, 1}));
  EXPECT_EQ(CpFields::TravelSpeeds, (CpFloatArray{1.0f, 2.0f}));
  EXPECT_EQ(CpFields::MillionaireSpeeds, (CpFloatArray{1.0f, 2.0f}));
  EXPECT_EQ(CpFields::TravelDontNeedDone, (CpIntList{1, 2, 4, 9, 0}));
  EXPECT_EQ(CpFields::ChampPlanDefine,
            (CpPlanDefineArray{static_cast<pbproto::PlanDefine>(8), static_cast<pbproto::PlanDefine>(9),
                               static_cast<pbproto::PlanDefine>(10)}));
  EXPECT_EQ(CpFields::FormatBigNumbers, (CpStringArray{"{0}", "{0}K", "{0}M", "{0}B", "{0}T"}));
  EXPECT_EQ(CpFields::SkillTypes, (CpStringArray{"\xE4\xB8\xBB\xE5\x8A\xA8", "\xE8\xA2\xAB\xE5\x8A\xA8"}));
  EXPECT_EQ(CpFields::StarUpNames.size(), 2u);
  EXPECT_EQ(CpFields::HomeTabDialogs.front(), "MainDialog");
  EXPECT_EQ(CpFields::HomeTabDialogs.back(), "SlgWorldDialog");
  EXPECT_EQ(CpFields::HomeTabDialogs.size(), 7u);
  EXPECT_EQ(CpFields::CoachPlansByCampId, (CpIntIntDict{{10901, 15}, {10902, 16}, {10903, 17}}));
  EXPECT_EQ(CpFields::CoachSlgSkinUnitIDByCampId, (CpIntIntDict{{10901, 21}, {10902, 22}, {10903, 23}}));
  EXPECT_EQ(CpFields::RankAwardState.size(), 17u);
  // at() reports a missing key by throwing, which fails the test, whereas reading with [] would
  // add the key with a zero value to the shared map.
  EXPECT_EQ(CpFields::RankAwardState.at(static_cast<pbproto::RankType>(34)), 9);  // the babel tower
  // Currency bars, building and shop lists, line-up plans and battle-type exemptions.
  const std::pair<const CpIntArray*, CpIntArray> intLists[] = {
      {&CpFields::OnlyDiamondList, {1}},
      {&CpFields::HeroDialogMoneyList, {2, 4, 7}},
      {&CpFields::SkinDialogMoneyList, {2, 4, 7}},
      {&CpFields::TalentMoneyList, {10}},
      {&CpFields::BuildingDetailMoneyList, {22, 23}},
      {&CpFields::WorldMoneyList, {22, 23}},
      {&CpFields::AssistNavMoneyList, {22, 23}},
      {&CpFields::SlgBuildingBeastTrainerMoneyList, {920}},
      {&CpFields::StudentsMoneyList, {51, 52, 53}},
      {&CpFields::HouseKeeperResultMoneyList, {1}},
      {&CpFields::HouseKeeperShopDiscount, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {&CpFields::GetBuildingList, {1, 3, 4, 5}},
      {&CpFields::ArtifactAwakeRefactorId, {1, 2, 3}},
      {&CpFields::TempleDropQualitySeason, {1}},
      {&CpFields::TempleDropQualityUnlockLevel, {1}},
      {&CpFields::ModelMiniHeroId, {92}},
      {&CpFields::Skill6000ParallelList, {10, 5, 1}},
      {&CpFields::SlgBuildingWarCollegeMoneyList, {921, 920, 2}},
      {&CpFields::DigXY, {1, 1}},
  };
  // EXPECT lets the loop go on after a mismatch, so one run shows every wrong list. The failure
  // message prints the values but not the parameter's name, so the entry has to be found by its
  // expected content.
  for (const auto& [list, expected] : intLists) EXPECT_EQ(*list, expected);
  EXPECT_EQ(CpFields::NoCheckBattleTypeIds, (CpIntList{8}));  // the temple battles
  EXPECT_EQ(CpFields::HeroDetailShowAttr, (CpIntList{0, 1, 124, 14, 17}));
  EXPECT_EQ(CpFields::SlgGroupAndGateMenu,
            (CpPlanDefineList{static_cast<pbproto::PlanDefine>(15), static_cast<pbproto::PlanDefine>(16),
                              static_cast<pbproto::PlanDefine>(17), static_cast<pbproto::PlanDefine>(14)}));
  // Camera centres, zoom ranges and bounds of the base scene, the grid room and the world map.
  const std::pair<const CpFloatArray*, CpFloatArray> floatLists[] = {
      {&CpFields::SLBWorldCenter, {-1000.0f, 0.0f}},
      {&CpFields::SLBDefaultPos, {0.0f, 0.0f}},
      {&CpFields::SlBCameraZoomRange, {10.0f, 15.0f}},
      {&CpFields::SlBMapBoundMin, {-2.5f, -10.0f}},
      {&CpFields::SLBMapBoundMax, {5.0f, 1.2f}},
      {&CpFields::SlBMapBoundSlgMin, {-2.5f, -10.0f}},
      {&CpFields::SLBMapBoundSlgMax, {5.0f, 1.2f}},
      {&CpFields::EvilDefaultPos, {-0.5f, 4.0f}},
      {&CpFields::EvilCameraZoomRange, {10.0f, 15.0f}},
      {&CpFields::EvilMapBoundMin, {-25.0f, -42.0f}},
      {&CpFields::EvilMapBoundMax, {28.0f, 18.0f}},
      {&CpFields::CombatWorldCenter, {1000.0f, 0.0f}},
      {&CpFields::SlgAoiBuffer, {1.0f, 1.0f}},
      {&CpFields::SlgAoiMoveThreshold, {1.0f, 1.0f}},
      {&CpFields::SlgDetailBackgroundSize, {5.0f, 5.0f}},
      {&CpFields::SlgOverviewBackgroundSize, {50.0f, 50.0f}},
      {&CpFields::Skill6000RangeList, {12.0f, 19.0f, 31.0f}},
      {&CpFields::StudentScoreLimit, {0.2f, 0.4f, 0.6f, 0.8f, 1.0f}},
      {&CpFields::FlipDigitLotteryBroadcastDuration, {0.2f, 0.2f, 1.0f}},
      {&CpFields::SkillBulletSplitAngles, {0, 10, -10, 20, -20, 30, -30, 40, -40, 50, -50, 60, -60}},
  };
  // The lists are compared element by element with exact float equality. That holds because both
  // sides come from float literals such as 0.2f, with no arithmetic in between.
  for (const auto& [list, expected] : floatLists) EXPECT_EQ(*list, expected);
  EXPECT_EQ(CpFields::SLBHud, (CpStringArray{"Slb_Entrance", "SLBHudPanel"}));
  EXPECT_EQ(CpFields::EvilHud, (CpStringArray{"Evil_Entrance", "EvilHudPanel"}));
}

// Rows match a parameter exactly or with "_" removed and case ignored, so two
// parameters must never become one name that way.
TEST_F(ClientParameterFieldsTest, EveryParameterIsAStaticFieldWithADistinctFuzzyName) {
  const ClassDesc& desc = CpFields::StaticClass();
  EXPECT_EQ(desc.Name(), "ClientParameterTable");
  // Holds the reduced form of each name seen so far. HandlePacketCountPerFrame and
  // handle_packet_count_per_frame both reduce to handlepacketcountperframe, so two such parameters
  // would collide here.
  std::set<std::string> fuzzy;
  for (const MemberInfoEx* m : desc.Members()) {
    EXPECT_TRUE(m->IsStatic() && m->IsPublic()) << m->Name();
    std::string key;
    for (char c : m->Name()) {
      // The cast to unsigned char is needed because std::tolower is undefined for negative values,
      // which a plain char can hold.
      if (c != '_') key.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    // insert() gives false in second when the key is already there, so the message names the later
    // of two clashing parameters.
    EXPECT_TRUE(fuzzy.insert(key).second) << m->Name();
  }
  EXPECT_EQ(fuzzy.size(), desc.Members().size());
}

TEST_F(ClientParameterFieldsTest, RowsSetParametersAndTheLoadedTableKeepsNone) {
  // Capturing starts before the load so that the error count below covers every row of it.
  core::LogCapture log;
  CpTable table;
  // The rows cover the matching rules in one load: a name with underscores in lower case, exact
  // names, a name no parameter has, and one name given twice.
  table.LoadCsv(CpCsv({{"handle_packet_count_per_frame", "3"},
                       {"GameLoginMaxDelay", "9.5"},
                       {"ToHomeTables", "Guide;Item"},
                       {"NoSuchParameter", "1"},
                       {"UIDownSample", "4"},
                       {"UIDownSample", "5"},
                       {"CommonAtlas", "ui_Common:true,ui_Battle:false"},
                       {"CoachPlansByCampId", "10101:3;10701:4"},
                       {"RankAwardState", "2:1"}}));
  ASSERT_TRUE(table.IsLoaded());
  EXPECT_EQ(table.Count(), 0);
  // Zero errors also covers the NoSuchParameter row: an unknown name is skipped silently, unlike a
  // value that cannot be converted.
  EXPECT_EQ(log.ErrorCount(), 0u);
  EXPECT_EQ(CpFields::HandlePacketCountPerFrame, 3);
  EXPECT_FLOAT_EQ(CpFields::GameLoginMaxDelay, 9.5f);
  EXPECT_EQ(CpFields::ToHomeTables, (CpStringArray{"Guide", "Item"}));
  EXPECT_EQ(CpFields::UIDownSample, 5);  // the later row wins
  // Entries are separated by commas here and by semicolons in the CoachPlansByCampId row, with a
  // colon between key and value; both separators are accepted.
  EXPECT_EQ(CpFields::CommonAtlas, (CpStringBoolDict{{"ui_Common", true}, {"ui_Battle", false}}));
  EXPECT_EQ(CpFields::CoachPlansByCampId, (CpIntIntDict{{10101, 3}, {10701, 4}}));
  // The row replaces the map and does not merge into it: the 17 built-in entries give way to the
  // single pair 2:1.
  EXPECT_EQ(CpFields::RankAwardState.size(), 1u);

  // The packer still writes the rows: a table read from its binary form sets them again.
  core::BinaryWriter writer;
  table.SaveBinary(writer);
  // Puts the parameter back to 1 first. Without this the 3 left by the CSV load would satisfy the
  // last check even if the binary load set nothing.
  CpFields::HandlePacketCountPerFrame = 1;
  CpTable fromBinary;
  fromBinary.LoadBinary(ReadStream::FromBytes(writer.Release()));
  // As with the CSV load, the count is zero although the rows took effect, so the parameters are
  // the place to look for the result.
  EXPECT_EQ(fromBinary.Count(), 0);
  EXPECT_EQ(CpFields::HandlePacketCountPerFrame, 3);
}

TEST_F(ClientParameterFieldsTest, AnUnreadableValueIsLoggedAndKeepsThePreviousValue) {
  // Uses a value that differs from the built-in one, so that keeping the previous value can be
  // told apart from falling back to the default.
  CpFields::CoachPlansByCampId = {{1, 1}};
  core::LogCapture log;
  CpTable table;
  // The first value has two numbers, which do not convert to the position, and the second names
  // key 5 twice. The third is valid and comes last, which shows that a failed row does not end the
  // load.
  table.LoadCsv(
      CpCsv({{"CombatWallSKillIconStartPos", "1,2"}, {"CoachPlansByCampId", "5:1,5:2"}, {"HandlePacketCountPerFrame", "2"}}));
  // The expected text stops after the parameter's name and a space, so the wording of the reason
  // may change without breaking the test. The count of 1 also rules out a second report of the
  // same row.
  EXPECT_EQ(log.Count(core::LogLevel::Error, "[Tables] ClientParameterTable.CombatWallSKillIconStartPos "), 1u);
  EXPECT_EQ(log.Count(core::LogLevel::Error, "[Tables] ClientParameterTable.CoachPlansByCampId "), 1u);
  EXPECT_EQ(CpFields::CombatWallSKillIconStartPos.x, 70.0f);
  // Nothing of the failed row is kept, not even the pair 5:1 that could be read before the
  // repeated key.
  EXPECT_EQ(CpFields::CoachPlansByCampId, (CpIntIntDict{{1, 1}}));
  EXPECT_EQ(CpFields::HandlePacketCountPerFrame, 2);  // the other rows still apply
}

TEST_F(ClientParameterFieldsTest, LoadedValuesArePushedToTheirCopiesInOrder) {
  // Each slot adds its label and value to this one list, so a single comparison checks the values,
  // the order and that no slot ran twice.
  std::vector<std::string> pushed;
  ClientParameterPushTargets& t = CpFields::PushTargets();
  // std::to_string writes six decimals, so 0.8 gives 0.800000, cut to the four characters 0.80.
  t.InternalMaskDialog_MaskBGAlpha = [&](float v) { pushed.push_back("alpha " + std::to_string(v).substr(0, 4)); };
  t.BlurMaskDialog_DownSample = [&](int v) { pushed.push_back("down " + std::to_string(v)); };
  t.SystemPopupSysFunc_MaxOpenAdCount = [&](int v) { pushed.push_back("popup " + std::to_string(v)); };
  // The label is made a std::string first because two character pointers cannot be added with +.
  t.UIDialogManager_OptionSplitCreateAndVisable = [&](bool v) { pushed.push_back(std::string("split ") + (v ? "1" : "0")); };
  t.UIToolkit_TextureInstantRelease = [&](bool v) { pushed.push_back(std::string("texture ") + (v ? "1" : "0")); };
  t.LoginHelper_AgreeUserProtocolKey = [&](const std::string& v) { pushed.push_back("agree " + v); };
  t.RTGraphJsonSystem_FSMUseBson = [&](bool v) { pushed.push_back(std::string("bson ") + (v ? "1" : "0")); };
  CpTable table;
  // BattleClientParameters_Current has been left empty, so this load also passes over an unset
  // slot. Only UIDownSample has a row among the pushed values; the other slots must still be
  // called with their current ones.
  table.LoadCsv(CpCsv({{"UIDownSample", "6"}, {"ResolutionsCfg", "600,700,800"}}));
  // The order is that of the calls in Push(), not that of the rows, so moving a push there means
  // changing this list.
  EXPECT_EQ(pushed, (std::vector<std::string>{"alpha 0.80", "down 6", "popup 2", "split 1", "texture 0",
                                              "agree AgreeUserProtocolKey_V3", "bson 1"}));
  // This copy has no slot: Push() assigns it directly, so it leaves no entry in the list above.
  EXPECT_EQ(core::DefaultPlatform::resolutionsCfg, (CpIntArray{600, 700, 800}));
}

TEST_F(ClientParameterFieldsTest, AppliedSettingsRePickTheQualityDependentValues) {
  platform::TestPlayer player;
  CpTable table;
  // Only the first load in the process adds the subscription. The line matters when this test runs
  // alone; after other loading tests the subscription is already there.
  table.LoadCsv(CpCsv({}));  // subscribes to the settings

  core::SettingData data;
  data.rate = core::FrameRate::High;
  data.sceneQuality = core::SceneQuality::Super;
  // The handler takes no arguments and reads the settings back through GetSavedData, so the picks
  // below depend on the saved data and not on this local object.
  core::SettingHelper::Apply(data, true);
  EXPECT_FLOAT_EQ(CpFields::JankDeltaTime, CpFields::JankDeltaTimeHigh);
  // Super has the value 3, the last index of the built-in array of four, so it needs no clamping.
  EXPECT_FLOAT_EQ(CpFields::SampleRate, CpFields::SampleRateArr[3]);

  // High is the only rate that selects JankDeltaTimeHigh; SD, like any other rate, takes the
  // low-rate value. Normal is index 1, which gives 0.8 from the built-in array.
  data.rate = core::FrameRate::SD;
  data.sceneQuality = core::SceneQuality::Normal;
  core::SettingHelper::Apply(data, true);
  EXPECT_FLOAT_EQ(CpFields::JankDeltaTime, CpFields::JankDeltaTimeLow);
  EXPECT_FLOAT_EQ(CpFields::SampleRate, 0.8f);

  // The array comes from a row and may be shorter than the scene qualities.
  table.LoadCsv(CpCsv({{"SampleRateArr", "0.5,0.6"}}));
  // Created after the load, so that only messages from the settings changes that follow are
  // counted.
  core::LogCapture log;
  data.sceneQuality = core::SceneQuality::Super;
  core::SettingHelper::Apply(data, true);
  // Quality 3 is clamped to the last index of the two values, 1, which picks 0.6. The error is
  // logged as well, so a short row is noticed even though a usable value was found.
  EXPECT_FLOAT_EQ(CpFields::SampleRate, 0.6f);
  EXPECT_EQ(log.Count(core::LogLevel::Error, "SampleRateArr has 2 values, none for scene quality 3"), 1u);
  // Drops the error just checked, so that the zero count below speaks for the next change alone.
  log.Clear();
  data.sceneQuality = core::SceneQuality::Low;
  core::SettingHelper::Apply(data, true);
  // Low is index 0, which lies within the shortened array, so 0.5 is picked without clamping or an
  // error.
  EXPECT_FLOAT_EQ(CpFields::SampleRate, 0.5f);
  EXPECT_EQ(log.ErrorCount(), 0u);

  // Emptied directly, after a pick of 0.5 that the next check can recognise. The handler must
  // return before clamping here: with size 0 the upper bound would be -1, below the lower bound of
  // 0, which std::clamp does not allow.
  CpFields::SampleRateArr.clear();
  core::SettingHelper::Apply(data, true);
  EXPECT_FLOAT_EQ(CpFields::SampleRate, 0.5f);  // nothing to pick: kept, logged
  EXPECT_EQ(log.Count(core::LogLevel::Error, "SampleRateArr is empty"), 1u);
}

}  // namespace
}  // namespace data
