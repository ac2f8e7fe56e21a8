/*
 * Checks the equipment block through the real hero detail page, reached from the hero list by a
 * tap. A fake armory answers the equipment questions, and two fake dialogs write down what they
 * are assigned. Each test fills the armory before opening the page, because the page asks it
 * during its refresh, and then compares the slots, the button and the requests that reach the game
 * server of the bed.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/GameAgent.h"
#include "hero/testing/HeroListScreenBed.h"
#include "hero/ui/EquipPage.h"
#include "hero/ui/HeroDialog.h"
#include "hero/ui/HeroScreenServices.h"
#include "hero/ui/HeroUpgradeDialog.h"
#include "net/messages/equip.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"

namespace hero {
namespace {

// The equipment dialogs of the equipment feature, recording what they are given.
class EquipPageDetailDialog : public ui::UIDialog, public IEquipDetailDialog {
 public:
  void Assign(const std::string& uid, bool altar) override { Calls().push_back("detail " + uid + (altar ? " altar" : "")); }
  // One list serves both fake dialogs, so a test sees their calls in the order they came. It is
  // static and lives across tests, which is why SetUp empties it.
  static std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
  }
};
class EquipPageExchangeDialog : public ui::UIDialog, public IHeroSlotDialog {
 public:
  void Assign(const std::string& heroUid, std::int32_t type) override {
    EquipPageDetailDialog::Calls().push_back("exchange " + heroUid + " " + std::to_string(type));
  }
};

// The equipment feature's pieces as its rules would answer: worn by owner and type, the altar's,
// and for each type the better spare piece when there is one.
struct EquipPageArmory {
  std::map<std::string, HeroEquipPiece> pieces;  // by uid
  std::map<std::int32_t, std::string> better;    // type -> spare uid that beats the worn one
  std::map<std::int32_t, HeroEquipPiece> altar;  // type -> altar piece

  // The equipment id is 9000 plus the type, such as 9001 for a weapon. It must not be 0, since the
  // page takes a piece with id 0 as none and opens the exchange list.
  void Wear(const std::string& uid, const std::string& hero, std::int32_t type) {
    pieces[uid] = {uid, hero, 9000 + type};
    types[uid] = type;
  }
  // The type of each piece by uid, kept apart because the pieces are built from uid, owner and
  // equipment id alone.
  std::map<std::string, std::int32_t> types;

  // The hooks capture the armory and read its maps when called, so a test can change a piece after
  // the page is open. The armory has to stay alive as long as the hooks can be called.
  void Install() {
    HeroScreenServices& s = HeroScreenServices::Get();
    // The hero is ignored: a spare piece entered for a type counts as better for any hero.
    s.highEquip = [this](core::GameAgentBase&, const std::string&, std::int32_t t) -> std::optional<std::string> {
      auto it = better.find(t);
      return it == better.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    s.ownedEquip = [this](core::GameAgentBase&, const std::string& hero, std::int32_t t) -> std::optional<HeroEquipPiece> {
      // The map is walked in uid order, so of two pieces with the same owner and type the one with
      // the smaller uid is taken.
      for (const auto& [uid, piece] : pieces) {
        if (piece.owner == hero && types[uid] == t) return piece;
      }
      return std::nullopt;
    };
    s.altarEquip = [this](core::GameAgentBase&, std::int32_t t) -> std::optional<HeroEquipPiece> {
      auto it = altar.find(t);
      return it == altar.end() ? std::nullopt : std::optional<HeroEquipPiece>(it->second);
    };
    s.equipInfo = [this](core::GameAgentBase&, const std::string& uid) -> std::optional<HeroEquipPiece> {
      auto it = pieces.find(uid);
      return it == pieces.end() ? std::nullopt : std::optional<HeroEquipPiece>(it->second);
    };
  }
};

class EquipPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::PlayerTestBed::LoadTexts("OneKeyEquip,Equip all\nOneKeyUnEquip,Take off all\n");
    EquipPageDetailDialog::Calls().clear();
    // The page opens its dialogs by these names, so each name needs both a template row and the
    // registered fake class below.
    for (const char* name : {"EquipDetailDialog", "EquipExchangeDialog"}) {
      ui::UITemplateRow& r = bed_.Player().Rows()[name];
      r.Name = name;
      r.Package = {"HeroListTest"};
      r.Component = "Box";
      r.Layer = ui::DialogLayer::Popop;
    }
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<EquipPageDetailDialog>("EquipDetailDialog"),
                                                       ui::MakeDialogType<EquipPageExchangeDialog>("EquipExchangeDialog")});
    armory_.Install();
    bed_.LogIn();
  }

  // The equipment block of the detail page for the seated hero h1.
  EquipPage* Open(std::string_view extra = {}) {
    // The extra text is put into the hero's JSON record; the altar test uses it to give the hero a
    // cell id.
    bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HeroListScreenBed::Hero("h1", 101, 3, 1, 0, 1, extra) + "]}");
    auto list = bed_.Open<HeroDialog>();
    bed_.Loop().StepFrames(2);
    HeroListScreenBed::Tap(dynamic_cast<HeorDialogItem*>(list->_list->GetItemAt(0))->roleItem);
    // The page opens over several frames. Waiting for the uid makes sure the hero was assigned and
    // not only that the dialog exists.
    EXPECT_TRUE(bed_.Loop().StepUntil([&] {
      page_ = ui::UIHelper::GetDialog<HeroUpgradeDialog>();
      return page_ && page_->_heroWrapInfo.HasUID();
    }));
    // Drops the requests sent while opening, so that the tests see only those their own taps
    // cause.
    bed_.Game().ClearReceived();
    // Points into the dialog held by the fixture, so it stays valid for the whole test.
    return page_ ? &page_->_equipPage : nullptr;
  }
  // Null for a position out of range or a slot object of another class.
  RecordingEquipSlot* SlotOf(EquipPage& page, std::size_t i) {
    return i < page._slots.size() ? dynamic_cast<RecordingEquipSlot*>(page._slots[i].object) : nullptr;
  }

  HeroListScreenBed bed_;
  EquipPageArmory armory_;
  std::shared_ptr<HeroUpgradeDialog> page_;
};

TEST_F(EquipPageTest, NothingWornAndNoSparePieceOffersEquipAllAndTipsOnTap) {
  EquipPage* page = Open();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->_slots.size(), 4u);  // the package has equipment1 to equipment4
  EXPECT_EQ(SlotOf(*page, 2)->type, 3);
  EXPECT_EQ(page->equipBtn->Content()->Title(), "Equip all");
  EXPECT_EQ(page->equipBtn->redDot->SelectedIndex(), 0);
  // No better piece and nothing shown leaves the one-key tap nothing to send, so it ends in a tip.
  HeroListScreenBed::Tap(page->equipBtn->Content());
  EXPECT_EQ(bed_.tips, std::vector<std::string>{"NoCanEquip"});
}

TEST_F(EquipPageTest, WornPiecesWithoutBetterOnesAreTakenOffInOneRequest) {
  armory_.Wear("w1", "h1", 1);
  armory_.Wear("s1", "h1", 4);
  EquipPage* page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->equipBtn->Content()->Title(), "Take off all");
  EXPECT_TRUE(SlotOf(*page, 0)->hasEquip);
  EXPECT_FALSE(SlotOf(*page, 1)->hasEquip);
  EXPECT_EQ(SlotOf(*page, 3)->shown, "s1");
  HeroListScreenBed::Tap(page->equipBtn->Content());
  ASSERT_TRUE(bed_.WaitSent("EquipTakeOffRequest", 1));
  const auto sent = bed_.Sent<pbproto::EquipTakeOffRequest>("EquipTakeOffRequest");
  EXPECT_EQ(sent[0].HeroUid, "h1");
  // Both pieces go in a single request, in slot order: type 1 before type 4.
  EXPECT_EQ(sent[0].EquipUidList, (std::vector<std::string>{"w1", "s1"}));
}

TEST_F(EquipPageTest, ABetterSpareWeaponMarksItsSlotAndIsTheOnlyPiecePutOn) {
  armory_.Wear("w1", "h1", 1);
  armory_.Wear("c1", "h1", 2);
  // Only type 1 gets a better piece. The clothes c1 stay as they are: no red dot, and no place in
  // the put-on request.
  armory_.better[1] = "w2";
  EquipPage* page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(SlotOf(*page, 0)->red);
  EXPECT_FALSE(SlotOf(*page, 1)->red);
  EXPECT_EQ(page->equipBtn->Content()->Title(), "Equip all");
  EXPECT_EQ(page->equipBtn->redDot->SelectedIndex(), 1);
  HeroListScreenBed::Tap(page->equipBtn->Content());
  ASSERT_TRUE(bed_.WaitSent("EquipPutOnRequest", 1));
  EXPECT_EQ(bed_.Sent<pbproto::EquipPutOnRequest>("EquipPutOnRequest")[0].EquipUidList, std::vector<std::string>{"w2"});
  std::vector<std::string> best;
  // The query asks the armory again and must agree with the request just sent.
  EXPECT_TRUE(page->HasHighEquip(best));
  EXPECT_EQ(best, std::vector<std::string>{"w2"});
}

// A slot opens the detail of the piece the hero wears; once the piece went elsewhere the same
// slot opens the exchange list of its type.
TEST_F(EquipPageTest, SlotTapsOpenTheDetailOrTheExchangeList) {
  armory_.Wear("w1", "h1", 1);
  EquipPage* page = Open();
  ASSERT_NE(page, nullptr);
  HeroListScreenBed::Tap(page->_slots[0].object);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return EquipPageDetailDialog::Calls().size() == 1; }));
  // The page is not refreshed here, so the slot still holds w1. The owner check finds h9 instead
  // of h1 and turns the tap into an exchange for type 1.
  armory_.pieces["w1"].owner = "h9";
  HeroListScreenBed::Tap(page->_slots[0].object);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return EquipPageDetailDialog::Calls().size() == 2; }));
  EXPECT_EQ(EquipPageDetailDialog::Calls(), (std::vector<std::string>{"detail w1", "exchange h1 1"}));
}

TEST_F(EquipPageTest, AHeroInAnAltarCellShowsTheAltarsPiecesAndChangesNothing) {
  armory_.Wear("w1", "h1", 1);
  // A better piece of type 2 exists, so the missing red dots below come from the altar and not
  // from a lack of spares.
  armory_.better[2] = "c2";
  armory_.altar[1] = {"aw", "", 9101};
  armory_.altar[2] = {"ac", "", 9102};
  EquipPage* page = Open("\"AltarCellID\": 2");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(SlotOf(*page, 0)->shown, "aw");
  EXPECT_EQ(SlotOf(*page, 1)->shown, "ac");
  for (std::size_t i = 0; i < page->_slots.size(); ++i) EXPECT_FALSE(SlotOf(*page, i)->red) << i;
  EXPECT_EQ(page->equipBtn->redDot->SelectedIndex(), 0);
  EXPECT_TRUE(page->equipBtn->Content()->Grayed());
  EXPECT_EQ(page->equipBtn->Content()->Title(), "Equip all");
  // The button is grayed but still takes the tap, which answers with a tip.
  HeroListScreenBed::Tap(page->equipBtn->Content());
  EXPECT_EQ(bed_.tips, std::vector<std::string>{"EquipAltaringNoEquipAction"});
  HeroListScreenBed::Tap(page->_slots[1].object);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !EquipPageDetailDialog::Calls().empty(); }));
  EXPECT_EQ(EquipPageDetailDialog::Calls(), std::vector<std::string>{"detail ac altar"});
  // Lets pending work finish before the check, since a request still under way would otherwise go
  // unnoticed.
  bed_.Loop().Settle();
  EXPECT_TRUE(bed_.Game().ReceivedOf("EquipPutOnRequest").empty());
}

}  // namespace
}  // namespace hero
