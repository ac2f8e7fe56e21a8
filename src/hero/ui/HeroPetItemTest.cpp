#include <gtest/gtest.h>

#include "hero/testing/HeroCollectionScreenBed.h"
#include "hero/ui/HeroCollectionServices.h"
#include "hero/ui/HeroPetItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"

namespace hero {
namespace {

class HeroPetSlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    com_ = std::dynamic_pointer_cast<platform::GComponent>(platform::UIPackage::CreateObject("HeroCollection", "PetSlot"));
    ASSERT_TRUE(com_);
    slot_ = ui::UIObjectWrap<platform::GComponent>::Create<HeroPetItem>(com_.get());
    auto& s = HeroCollectionServices::Get();
    s.wornPet = [this](const std::string& uid) -> std::optional<HeroCollectionServices::WornPet> {
      // Pet 55 of quality 4 and level 12, the values the test expects back on the controls.
      if (uid == "withPet") return HeroCollectionServices::WornPet{55, 4, 12, "ui://Pets/p55"};
      return std::nullopt;
    };
    s.freePetWaiting = [this] { return freePet_; };
    s.openPetInfo = [this](const std::string& uid, std::int32_t pet) { opened_ = "info " + uid + " " + std::to_string(pet); };
    s.openPetChoice = [this](const std::string& uid) { opened_ = "choice " + uid; };
  }
  int Ctrl(const char* name) { return com_->GetController(name)->SelectedIndex(); }

  HeroCollectionScreenBed bed_;
  // Members are destroyed in reverse order, so the wrapper goes before the component it was given
  // as a raw pointer.
  std::shared_ptr<platform::GComponent> com_;
  std::shared_ptr<HeroPetItem> slot_;
  bool freePet_ = false;
  std::string opened_;
};

TEST_F(HeroPetSlotTest, EmptySlotsDotOnlyWhileAFreePetWaits) {
  slot_->Assign("bare");
  EXPECT_EQ(Ctrl("hasPet"), 0);
  EXPECT_EQ(Ctrl("slotRedDot"), 0);  // every owned pet is worn
  EXPECT_EQ(Ctrl("quality"), 0);
  bed_.Tap(com_.get());
  EXPECT_EQ(opened_, "choice bare");

  // The slot asks for a free pet only inside Assign, so the flag shows after the second call.
  freePet_ = true;
  slot_->Assign("bare");
  EXPECT_EQ(Ctrl("slotRedDot"), 1);

  // freePet_ is still true here, so page 0 of slotRedDot comes from the worn pet alone.
  slot_->Assign("withPet");  // a worn pet never shows the dot
  EXPECT_EQ(Ctrl("hasPet"), 1);
  EXPECT_EQ(Ctrl("slotRedDot"), 0);
  EXPECT_EQ(Ctrl("quality"), 4);
  EXPECT_EQ(slot_->level->Text(), "12");
  EXPECT_EQ(static_cast<platform::GLoader*>(slot_->head->GetChildAt(0))->Url(), "ui://Pets/p55");
  bed_.Tap(com_.get());
  EXPECT_EQ(opened_, "info withPet 55");
}

}  // namespace
}  // namespace hero
