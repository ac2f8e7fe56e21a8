// Home and camp buildings as the base scene sees them: the building view of their rows, the
// skin model from the base scene's service, and copies of rows.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "config/BuildingTable.h"
#include "config/CampTable.h"
#include "data/ReadStream.h"

namespace {

// Copies the bytes of the text into the stream's own buffer, so a temporary string may be passed.
data::ReadStream BtText(const std::string& s) {
  return data::ReadStream::FromBytes(std::vector<std::uint8_t>(s.begin(), s.end()));
}

// Each test gets freshly loaded tables as members instead of the shared instances. The skin source
// is the one piece of global state the tests change.
class BuildingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    buildings_.LoadCsv(
        BtText("ID,Name,NameOption,SystemID,ProduceItemID,Pos,LockPos,HUD,Model,campSkinIcon,Icon,Desc\n\n\n\n"
               "1,Farm,NameWithLevel,Hero,5,\"1,2,3\",\"4,5,6\",FarmHud,farm_model,farm_skin,farm_icon,Grows food\n"));
    camps_.LoadCsv(
        BtText("ID,Name,ProduceId,CampSkinGroup,Pos,UpGradePos,Model,UpGradeModel,BoundSize\n\n\n\n"
               "101,Barracks,7,3,\"1,0,1\",\"2,0,2\",barracks_model,,2.5\n"
               "102,Gate,0,4,,,gate_model,gate_upgrade,1\n"));
    // A fatal failure in SetUp skips the test body, so the tests can dereference the rows they get
    // without checking for null.
    ASSERT_TRUE(buildings_.IsLoaded());
    ASSERT_TRUE(camps_.IsLoaded());
  }
  // The source is static and outlives the test, and one test installs a lambda that refers to a
  // local vector. Without this reset a later test could call it after that vector is gone.
  void TearDown() override { config::CampSkinModels::SetSource(nullptr); }

  config::BuildingTable buildings_;
  config::CampTable camps_;
};

TEST_F(BuildingTest, BuildingAnswersTheViewFromItsColumns) {
  // Reading through the interface checks that the overrides answer, not just the columns.
  const config::ISLBConfig& farm = *buildings_.Get(1);
  EXPECT_EQ(farm.GetID(), 1);
  EXPECT_EQ(farm.GetName(), "Farm");
  EXPECT_EQ(farm.GetProduceItemID(), 5);
  EXPECT_EQ(farm.GetPos(), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(farm.GetLockPos(), (std::vector<float>{4, 5, 6}));
  EXPECT_EQ(farm.GetSystemID(), config::SystemUnlockID::Hero);
  EXPECT_EQ(farm.GetNameOption(), config::SlbNameOption::NameWithLevel);
  EXPECT_EQ(farm.GetHUD(), "FarmHud");
  EXPECT_EQ(farm.GetCampSkinIcon(), "farm_skin");
  EXPECT_EQ(farm.GetIBoundSize(), 1.0f);
  EXPECT_EQ(farm.GetSkinGroup(), 1);
  EXPECT_EQ(buildings_.Get(1)->BuildingPos(), farm.GetPos());
  EXPECT_THROW(farm.GetUpGradePos(), std::logic_error);  // home buildings have no upgrade position
}

// A camp has its own columns for skin group and bound size, here 3 and 2.5, where a home building
// answers with its ID and 1.
TEST_F(BuildingTest, CampAnswersTheViewFromItsColumns) {
  const config::ISLBConfig& barracks = *camps_.Get(101);
  EXPECT_EQ(barracks.GetProduceItemID(), 7);  // ProduceId
  EXPECT_EQ(barracks.GetUpGradePos(), (std::vector<float>{2, 0, 2}));
  EXPECT_EQ(barracks.GetUpGradeModel(), "");  // an empty UpGradeModel stays empty
  EXPECT_EQ(camps_.Get(102)->GetUpGradeModel(), "gate_upgrade");
  EXPECT_EQ(barracks.GetIBoundSize(), 2.5f);
  EXPECT_EQ(barracks.GetSkinGroup(), 3);
  EXPECT_TRUE(camps_.Get(102)->GetPos().empty());  // read by the base scene as the zero position
}

TEST_F(BuildingTest, ModelIsTheChosenSkinsElseTheColumn) {
  const config::Building& farm = *buildings_.Get(1);
  const config::Camp& gate = *camps_.Get(102);
  EXPECT_EQ(farm.GetModel(), "farm_model");  // no service: no skin
  // Records the ids passed to the service, to show that GetModel asks once per call with the
  // building's own ID: 1 for the farm, then 102 for the gate. The farm's first call came before
  // the source was set and is not recorded.
  std::vector<std::int32_t> asked;
  config::CampSkinModels::SetSource([&asked](std::int32_t id) {
    asked.push_back(id);
    return id == 102 ? std::string("gate_gold") : std::string();
  });
  EXPECT_EQ(farm.GetModel(), "farm_model");  // the service answers no skin for it
  EXPECT_EQ(gate.GetModel(), "gate_gold");
  EXPECT_EQ(asked, (std::vector<std::int32_t>{1, 102}));
  // This source has a skin for every id, so farm_model below can only come from the column.
  config::CampSkinModels::SetSource([](std::int32_t) { return std::string("any_skin"); });
  EXPECT_EQ(farm.GetUpGradeModel(), "farm_model");  // the column, never the skin
}

TEST_F(BuildingTest, CloneCopiesTheRowMemberByMember) {
  std::unique_ptr<config::Camp> copy = camps_.Get(101)->Clone();
  EXPECT_EQ(copy->Name, "Barracks");
  EXPECT_EQ(copy->Pos, camps_.Get(101)->Pos);
  EXPECT_EQ(copy->UpGradePos, camps_.Get(101)->UpGradePos);
  // Class descriptors are compared by address: the copy must report the very same Camp class
  // object.
  EXPECT_EQ(&copy->GetClass(), &config::Camp::StaticClass());
  std::unique_ptr<config::Building> farm = buildings_.Get(1)->Clone();
  EXPECT_EQ(farm->GetLockPos(), (std::vector<float>{4, 5, 6}));
}

}  // namespace
