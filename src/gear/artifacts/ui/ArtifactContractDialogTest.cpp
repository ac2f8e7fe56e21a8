#include "gear/artifacts/ui/ArtifactContractDialog.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "config/ArtifactContractTable.h"
#include "config/ArtifactTable.h"
#include "config/ItemTable.h"
#include "config/ParameterTable.h"
#include "config/PayStoreTable.h"
#include "core/GameAgent.h"
#include "gear/artifacts/ArtifactContractData.h"
#include "gear/artifacts/ArtifactData.h"
#include "gear/artifacts/ui/AltarCellItem.h"
#include "gear/artifacts/ui/ArtifContResultDialog.h"
#include "gear/artifacts/ui/ArtifactScreens.h"
#include "gear/testing/EquipScreenBed.h"
#include "hero/ui/UnitRole.h"
#include "net/messages/artifact.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"

namespace gear {
namespace detail_ArtifactContractDialogTest {

using HT = hero::HeroTestBed;

// Stands in for the appointment screen: records how the contract screen opened it.
class RecordingAppoint : public ui::UIDialog, public IArtifContAppointDialog {
 public:
  std::string BindClassName() const override { return "ArtifContAppointDialog"; }
  void SetSelected(bool captain) override { side = captain ? 1 : 2; }
  void Assign(std::int32_t t, const std::optional<pbproto::ArtifactContractInfo>& i, ScreenFunc s,
              OnContract c) override {
    type = t;
    info = i;
    screen = std::move(s);
    onContract = std::move(c);
    ++assigned;
  }
  static inline int side = 0, type = 0, assigned = 0;
  static inline std::optional<pbproto::ArtifactContractInfo> info;
  static inline ScreenFunc screen;
  static inline OnContract onContract;
};

std::string Slot(std::int32_t no, std::string_view captain, std::string_view follower) {
  return "{\"No\": " + std::to_string(no) + ", \"CaptainHeroUid\": \"" + std::string(captain) +
         "\", \"FollowerHeroUid\": \"" + std::string(follower) + "\"}";
}
std::string Artifact(std::string_view hero, std::int32_t level, std::int32_t star) {
  return "{\"HeroUid\": \"" + std::string(hero) + "\", \"Level\": " + std::to_string(level) +
         ", \"Star\": " + std::to_string(star) + ", \"Skills\": []}";
}

// Nine slot rows in table order 1, 3, 2, 4 .. 9: 1 to 3 open by season, 4 after 3 by purchase
// 9004, 5 after 4 by purchase 9005, the rest by season.
class ArtifactContractDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* src = std::getenv("CLIENT_SOURCE_DIR");
    platform::UIPackage::AddPackageFromFile(std::string(src ? src : ".") + "/testdata/ui/Artifact.json");
    RegisterArtifactScreenWidgets();
    hero::UnitRole::RegisterAll();
    auto types = ArtifactDialogTypes();
    types.push_back(ui::MakeDialogType<RecordingAppoint>("ArtifContAppointDialog"));
    for (const ui::DialogType& type : types) {
      ui::UITemplateRow& row = bed_.Screens().Hero().Player().Rows()[type.name];
      row.Name = type.name;
      row.Package = {"Artifact", "Common"};
      row.Component = type.name == "ArtifContAppointDialog" ? "ArtifContResultDialog" : type.name;
      row.Layer = ui::DialogLayer::Popop;
    }
    ui::UIDialogManager::Instance().RegisterAllDialog(types);
    RecordingAppoint::side = RecordingAppoint::type = RecordingAppoint::assigned = 0;
    RecordingAppoint::onContract = nullptr;
    player::LoadCsvText(config::ArtifactContractTable::Instance(),
                        "ID,SeasonUnlock,Desc,BeforeUnlock,PayUnlock\nint32,int32,string,int32,int32\na,b,c,d,e\n,,,,\n"
                        "1,1,Season one,0,0\n3,3,Season three,2,0\n2,2,Season two,0,0\n4,0,,3,9004\n5,0,,4,9005\n"
                        "6,6,S6,0,0\n7,7,S7,0,0\n8,8,S8,0,0\n9,9,S9,0,0\n");
    player::LoadCsvText(config::PayStoreTable::Instance(),
                        "GoodsID,Price\nstring,int32\na,b\n,\n9004,3000\n9005,3000\n");
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Type,Icon\nint32,int32,string\na,b,c\n,,\n35,100,coin\n");
    config::ParameterTable::MoneyReplaceItem = 10;
    ArtifactContractHelper::MakePay = [this](core::GameAgentBase&, const std::string& goods, std::int32_t,
                                             const std::string&) { paid.push_back(goods); };
    HT::LoadHeroes("101,2,0,1,5,0,,Ann,ann_icon,,\n102,2,0,1,5,0,,Bob,bob_icon,,\n103,2,0,1,5,0,,Cid,cid_icon,,\n");
    bed_.Agent().Get<ArtifactData>();
    bed_.Agent().Get<ArtifactContractData>();
    bed_.LogIn();
    bed_.Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 5) + ", " + HT::Hero("b", 102, 5) +
                           ", " + HT::Hero("c", 103, 5) + "]}");
    bed_.Push("ArtifactNotify", "{\"isInit\": true, \"infoList\": [" + Artifact("a", 20, 30) + ", " +
                                    Artifact("b", 12, 27) + ", " + Artifact("c", 9, 12) + "], \"delList\": []}");
  }
  void TearDown() override {
    ui::UIDialogManager::Instance().CloseAll(ui::UILayer::None);
    bed_.StepFrames(2);
    ArtifactContractHelper::MakePay = nullptr;
    RecordingAppoint::screen = nullptr;
    RecordingAppoint::onContract = nullptr;
    for (auto* t : std::initializer_list<data::Table<>*>{&config::ArtifactContractTable::Instance(),
                                                        &config::PayStoreTable::Instance(),
                                                        &config::ItemTable::Instance()}) {
      t->Unload();
    }
    platform::UIPackage::RemovePackage("Artifact");
  }
  void Slots(const std::string& list) {
    bed_.Push("ArtifactContractNotify", "{\"infoList\": [" + list + "]}");
    bed_.StepFrames(2);
  }
  void Coins(int n) {
    bed_.Push("MoneyNotify", "{\"isInit\": true, \"infoList\": [{\"MoneyID\": 35, \"Amount\": " + std::to_string(n) + "}]}");
  }
  bool TipShown(const std::string& text) {
    return bed_.StepUntil([&] {
      for (const std::string& t : bed_.Tips()) {
        if (t == text) return true;
      }
      return false;
    });
  }
  static int StatePage(ArtifContItem* cell) { return cell && cell->_state ? cell->_state->SelectedIndex() : -1; }

  EquipScreenBed bed_;
  std::vector<std::string> paid;
};

TEST_F(ArtifactContractDialogTest, SevenCellsShowTheFirstSevenRowsInTableOrderAndTheFirstSlotIsSelected) {
  Slots(Slot(1, "a", "b") + ", " + Slot(2, "", "") + ", " + Slot(3, "c", ""));
  auto d = bed_.Open<ArtifactContractDialog>();
  ASSERT_TRUE(d);
  ASSERT_EQ(d->_artifContList.size(), 7u);
  ASSERT_EQ(d->_tableList.size(), 9u);
  const std::int32_t shown[7] = {1, 3, 2, 4, 5, 6, 7};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(d->_artifContList[static_cast<std::size_t>(i)]->_curSlotIndex, shown[i]) << i;
  EXPECT_EQ(StatePage(d->_artifContList[0]), 3);  // linked
  EXPECT_EQ(StatePage(d->_artifContList[1]), 2);  // captain only
  EXPECT_EQ(StatePage(d->_artifContList[2]), 1);  // open, empty
  EXPECT_EQ(d->_artifContList[2]->_redDot->SelectedIndex(), 1);
  EXPECT_EQ(StatePage(d->_artifContList[3]), 0);
  EXPECT_TRUE(d->_artifContList[0]->GetSelectedState());
  EXPECT_EQ(d->_curSlotNo, 1);
  // The link panel of slot 1: linked, the captain's level and star.
  EXPECT_EQ(d->_state->SelectedIndex(), 2);
  EXPECT_TRUE(d->_linkVfx->Visible());
  EXPECT_EQ(d->_capAltar->_heroUid, "a");
  EXPECT_EQ(d->_followerAltar->_heroUid, "b");
  EXPECT_EQ(d->_artifContList[0]->_level->Text(), "Lv.20");
}

TEST_F(ArtifactContractDialogTest, ATapSelectsASecondOpensTheAppointmentOnTheCaptainSideAndTheSidesChooseTheirOwn) {
  Slots(Slot(1, "a", "b") + ", " + Slot(3, "c", ""));
  auto d = bed_.Open<ArtifactContractDialog>();
  ASSERT_TRUE(d);
  ArtifContItem* slot3 = d->_artifContList[1];
  EquipScreenBed::Tap(slot3->_clickMask);
  EXPECT_TRUE(slot3->GetSelectedState());
  EXPECT_FALSE(d->_artifContList[0]->GetSelectedState());
  EXPECT_EQ(d->_curSlotNo, 3);
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
  bed_.StepFrames(5);
  EXPECT_EQ(RecordingAppoint::assigned, 0);

  EquipScreenBed::Tap(slot3->_clickMask);
  ASSERT_TRUE(bed_.StepUntil([&] { return RecordingAppoint::assigned == 1; }));
  EXPECT_EQ(RecordingAppoint::side, 0);  // the dialog's default: the captain side
  EXPECT_EQ(RecordingAppoint::type, 2);
  ASSERT_TRUE(RecordingAppoint::info);
  EXPECT_EQ(RecordingAppoint::info->No, 3);
  ui::UIHelper::CloseDialog("ArtifContAppointDialog", true);
  bed_.StepFrames(2);

  EquipScreenBed::Tap(d->_followerAltar->_clickMask);
  ASSERT_TRUE(bed_.StepUntil([&] { return RecordingAppoint::assigned == 2; }));
  EXPECT_EQ(RecordingAppoint::side, 2);  // the member side
}

TEST_F(ArtifactContractDialogTest, LockedSlotsExplainThemselvesAndABoughtSlotOpensOnlyFromThePush) {
  Slots(Slot(1, "", "") + ", " + Slot(2, "", ""));
  Coins(100);
  auto d = bed_.Open<ArtifactContractDialog>();
  ASSERT_TRUE(d);
  ArtifContItem* slot3 = d->_artifContList[1];
  ArtifContItem* slot4 = d->_artifContList[3];
  ArtifContItem* slot5 = d->_artifContList[4];
  EXPECT_EQ(slot3->_text->Text(), "SeasonUnlock");
  EXPECT_FALSE(slot4->_text->Visible());  // slot 3 is not open yet
  EquipScreenBed::Tap(slot3->_clickMask);
  EXPECT_TRUE(TipShown("Season three"));
  EquipScreenBed::Tap(slot4->_clickMask);  // purchase slot after an unopened one
  EXPECT_TRUE(TipShown("ContractFailDoc8"));
  EXPECT_TRUE(paid.empty());

  Slots(Slot(3, "", ""));
  EXPECT_EQ(slot4->_text->Text(), "BuyUnlockDoc");
  EXPECT_TRUE(slot4->_text->Visible());
  EquipScreenBed::Tap(slot5->_clickMask);  // slot 4 not open: refused the same way
  EXPECT_TRUE(paid.empty());
  EquipScreenBed::Tap(slot4->_clickMask);
  EXPECT_EQ(paid, (std::vector<std::string>{"9004"}));
  // The payment alone leaves the slot locked; the contract push opens it.
  bed_.StepFrames(5);
  EXPECT_EQ(StatePage(slot4), 0);
  Slots(Slot(4, "", ""));
  EXPECT_EQ(StatePage(slot4), 1);
}

TEST_F(ArtifactContractDialogTest, TheResultOpensOnlyAfterAConfirmationInThisScreen) {
  Slots(Slot(1, "a", ""));
  auto d = bed_.Open<ArtifactContractDialog>();
  ASSERT_TRUE(d);
  // A link formed elsewhere before any confirmation here: no result.
  Slots(Slot(1, "a", "c"));
  bed_.StepFrames(5);
  EXPECT_EQ(ui::UIHelper::GetDialog<ArtifContResultDialog>(), nullptr);
  EXPECT_EQ(d->_state->SelectedIndex(), 2);

  // The player confirms b as member in the appointment.
  EquipScreenBed::Tap(d->_followerAltar->_clickMask);
  ASSERT_TRUE(bed_.StepUntil([&] { return RecordingAppoint::onContract != nullptr; }));
  RecordingAppoint::onContract("a", "b");
  ASSERT_TRUE(d->_capSelectArtifactInfo);
  EXPECT_EQ(d->_capSelectArtifactInfo->Level, 20);
  // The member's artifact after the link (level 20 as its captain's).
  bed_.Push("ArtifactNotify", "{\"isInit\": false, \"infoList\": [" + Artifact("b", 20, 35) + "], \"delList\": []}");
  Slots(Slot(1, "a", "b"));
  std::shared_ptr<ArtifContResultDialog> result;
  ASSERT_TRUE(bed_.StepUntil([&] { return (result = ui::UIHelper::GetDialog<ArtifContResultDialog>()) != nullptr; }));
  EXPECT_EQ(result->_oldInfoList, (std::vector<std::int32_t>{12, 27, 2}));
  EXPECT_EQ(result->_newInfoList, (std::vector<std::int32_t>{20, 35, 3}));
  result->Close();
  bed_.StepFrames(3);

  // Removing the member opens nothing.
  Slots(Slot(1, "a", ""));
  bed_.StepFrames(5);
  EXPECT_EQ(ui::UIHelper::GetDialog<ArtifContResultDialog>(), nullptr);
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
}

}  // namespace detail_ArtifactContractDialogTest
}  // namespace gear
