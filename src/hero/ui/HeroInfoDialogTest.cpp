#include <gtest/gtest.h>

#include "config/CombatSkillTable.h"
#include "config/SkinTable.h"
#include "hero/testing/HeroCollectionScreenBed.h"
#include "hero/ui/HeroInfoDialog.h"
#include "hero/ui/HeroScreenCells.h"
#include "hero/ui/HeroScreenServices.h"
#include "hero/ui/HeroSkinLoader.h"
#include "hero/ui/HeroStats.h"
#include "hero/ui/SkillDetailDialog.h"
#include "hero/ui/SkinScreens.h"
#include "hero/ui/UnitSkill.h"
#include "hero/ui/UnitStarQuality.h"
#include "net/messages/hero.pb.h"
#include "net/messages/jewelry.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "widget/SharedCells.h"

namespace hero {
namespace {

using HT = HeroTestBed;

class HeroInfoScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HT::LoadHeroes("101,4,1,5,16,1,,Ann,,,\n");
    player::LoadCsvText(config::SkinTable::Instance(),
                        "ID,HeroID,Name,Quality,ShowModel3,SkinBG,QSkinBG\nint32,int32,string,int32,string,string,string\n"
                        "i,h,n,q,m,b,q\n,,,,,,\n7,101,Summer,3,ui://Skins/full7,ui://Skins/bg7,\n8,101,Plain,2,,,\n");
    bed_.LogIn();
    info_ = bed_.Open<HeroInfoDialog>();
    ASSERT_TRUE(info_);
  }
  static pbproto::HeroDetailInfo Record(int skin = 0) {
    pbproto::HeroDetailInfo r;
    r.HeroUid = "x1";
    r.HeroID = 101;
    r.Star = 9;
    r.Force = 1234;
    if (skin) r.SetSkin(skin);
    return r;
  }
  static pbproto::ArtifactInfo Artifact(int level, int star, int skills) {
    pbproto::ArtifactInfo a;
    a.HeroUid = "x1";
    a.Level = level;
    a.Star = star;
    for (int i = 0; i < skills; ++i) {
      pbproto::ArtifactSkill s;
      s.Index = i;
      s.SkillID = 900 + i;
      a.Skills.push_back(s);
    }
    return a;
  }
  HeroInfoPanel& Panel() { return *info_->_infoPanel; }

  HeroCollectionScreenBed bed_;
  std::shared_ptr<HeroInfoDialog> info_;
};

TEST_F(HeroInfoScreenTest, AHeroWithoutSkinOrGearShowsEmptySlots) {
  info_->Assign(Record());
  EXPECT_EQ(info_->_name->Text(), "Ann");
  EXPECT_FALSE(info_->_skinName->Visible());
  EXPECT_FALSE(info_->_skinRank->Visible());
  EXPECT_EQ(info_->_skinType->SelectedIndex(), 1);
  EXPECT_FALSE(info_->_switch->Visible());
  EXPECT_FALSE(info_->_globalView->Visible());
  EXPECT_EQ(info_->_qBg->Url(), "ui://Role/bg_skin");
  EXPECT_EQ(Panel()._tab->SelectedIndex(), 0);
  // Both unlocks open (features without a SystemUnlock row are open): five tabs in order.
  EXPECT_EQ(info_->unlockTabList, (std::vector<HeroInfoTab>{HeroInfoTab::Skill, HeroInfoTab::Equip, HeroInfoTab::SuperEquip,
                                                            HeroInfoTab::Jewel, HeroInfoTab::GemStone}));
  EXPECT_EQ(info_->_btnlist->NumItems(), 5);
  bed_.Tap(info_->_btnlist->GetChildAt(3));
  EXPECT_EQ(Panel()._tab->SelectedIndex(), 3);
  EXPECT_EQ(Panel()._listEquips->NumItems(), 4);
  EXPECT_EQ(Panel()._listJewel->NumItems(), 2);
  EXPECT_EQ(Panel()._listGem->NumItems(), 4);
  EXPECT_EQ(Panel()._listSuperEquipSkills->NumItems(), 4);
  EXPECT_EQ(Panel()._superEquip->SelectedIndex(), 0);  // the artifact is not unlocked
  for (int i = 0; i < Panel()._listGem->NumChildren(); ++i) {
    EXPECT_TRUE(Panel()._listGem->GetChildAt(i)->OnClick().IsEmpty());  // empty cells do nothing
  }
}

TEST_F(HeroInfoScreenTest, StarsAndQualityShowInTheStarWidgets) {
  // 9 stars: the second row (six a row) with three stars; the rare hero's initial 5 stars reach
  // the top quality page, which the rare flag lifts to the rare page.
  info_->Assign(Record());
  ASSERT_NE(info_->_stars, nullptr);
  ASSERT_NE(info_->_rank, nullptr);
  EXPECT_EQ(info_->_stars->state->SelectedIndex(), 1);
  EXPECT_EQ(info_->_stars->list->NumItems(), 3);
  EXPECT_EQ(info_->_stars->spc->SelectedIndex(), 0);
  EXPECT_EQ(info_->_rank->quality->SelectedIndex(), 4);
  // From StarUpSpcBgLevel (15) the stars take their special look with the sub-star.
  pbproto::HeroDetailInfo high = Record();
  high.Star = 16;
  high.SetSubStar(2);
  info_->Assign(high);
  EXPECT_EQ(info_->_stars->spc->SelectedIndex(), 1);
  EXPECT_EQ(info_->_stars->subStar->Text(), "2");
}

TEST_F(HeroInfoScreenTest, SkinsWithAndWithoutAFullSizeLook) {
  info_->Assign(Record(7));
  EXPECT_TRUE(info_->_skinName->Visible());
  EXPECT_EQ(info_->_skinName->Text(), "Summer");
  EXPECT_EQ(info_->_skinRank->GetController("quality")->SelectedIndex(), 3);
  EXPECT_EQ(info_->_skinType->SelectedIndex(), 0);
  EXPECT_TRUE(info_->_switch->Visible());
  EXPECT_TRUE(info_->_globalView->Visible());
  EXPECT_EQ(info_->_bg->Url(), "ui://Skins/bg7");
  bed_.Tap(info_->_switch);
  EXPECT_EQ(info_->_skinType->SelectedIndex(), 1);
  EXPECT_FALSE(info_->_globalView->Visible());
  EXPECT_EQ(info_->_heroSkin->GetController("skinType")->SelectedIndex(), 1);

  info_->Assign(Record(8));
  EXPECT_EQ(info_->_skinType->SelectedIndex(), 1);
  EXPECT_FALSE(info_->_switch->Visible());
}

TEST_F(HeroInfoScreenTest, ArtifactStatesAndSkillsByStar) {
  struct Case {
    int level, star, skills, state, shown;
  };
  for (const Case& c :
       std::vector<Case>{{1, 25, 4, 3, 3}, {1, 40, 4, 3, 4}, {0, 40, 4, 1, 0}, {2, 0, 1, 2, 0}, {2, 10, 1, 3, 1}}) {
    auto r = Record();
    r.SetIsArtifactUnlock(true);
    r.Artifact = Artifact(c.level, c.star, c.skills);
    info_->Assign(r);
    EXPECT_EQ(Panel()._superEquip->SelectedIndex(), c.state) << c.level << "/" << c.star;
    EXPECT_EQ(static_cast<int>(Panel()._superEquipSkills.size()), c.shown) << c.level << "/" << c.star;
    EXPECT_EQ(Panel()._listSuperEquipSkills->NumItems(), 4);
    EXPECT_EQ(r.Artifact->Skills.size(), static_cast<std::size_t>(c.skills));  // the record is not changed
  }
  auto cells = Panel()._listSuperEquipSkills;
  EXPECT_EQ(cells->GetChildAt(0)->AsCom()->GetController("state")->SelectedIndex(), 1);
  EXPECT_EQ(cells->GetChildAt(1)->AsCom()->GetController("state")->SelectedIndex(), 0);
}

// Each artifact skill cell draws its skill in its icon through the shared skill icon (the
// artifact skill icon the start-up installs); cells past the shown skills are left empty.
TEST_F(HeroInfoScreenTest, ArtifactSkillCellsDrawTheirSkillIcon) {
  std::vector<std::pair<platform::GObject*, std::int32_t>> drawn;
  widget::SharedCellServices::Get().showSkillIcon = [&](platform::GObject& icon, std::int32_t id) {
    drawn.emplace_back(&icon, id);
  };
  auto r = Record();
  r.SetIsArtifactUnlock(true);
  r.Artifact = Artifact(1, 40, 2);
  info_->Assign(r);
  widget::SharedCellServices::Get().showSkillIcon = nullptr;
  auto cells = Panel()._listSuperEquipSkills;
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0], std::make_pair(cells->GetChildAt(0)->AsCom()->GetChild("icon"), 900));
  EXPECT_EQ(drawn[1], std::make_pair(cells->GetChildAt(1)->AsCom()->GetChild("icon"), 901));
  EXPECT_EQ(cells->GetChildAt(2)->AsCom()->GetController("state")->SelectedIndex(), 0);
}

TEST_F(HeroInfoScreenTest, GemsAreShownBySlot) {
  auto r = Record();
  for (int slot : {3, 1, 2}) {
    pbproto::GemstoneInfo g;
    g.StoneUid = "g" + std::to_string(slot);
    g.Slot = slot;
    r.GemStoneList.push_back(g);
  }
  info_->Assign(r);
  ASSERT_EQ(Panel().gemStoneList.size(), 3u);
  EXPECT_EQ(Panel().gemStoneList[0].StoneUid, "g1");
  EXPECT_EQ(Panel().gemStoneList[1].StoneUid, "g2");
  EXPECT_EQ(Panel().gemStoneList[2].StoneUid, "g3");
  EXPECT_EQ(Panel()._listGem->GetChildAt(3)->AsCom()->GetController("state")->SelectedIndex(), 0);
  EXPECT_FALSE(Panel()._listGem->GetChildAt(0)->OnClick().IsEmpty());
}

// A gem of the shown hero (another player's, so no record of the player's own) opens the gem
// tip with that gem's record, on slot choice 0 and without the hero's text.
class InfoTestGemDialog : public ui::UIDialog, public IGemAltarDialog {
 public:
  std::string BindClassName() const override { return "GemAltarDialog"; }
  void Assign(const std::string& uid, std::int32_t, bool) override { assigned = "uid " + uid; }
  void AssignRecord(const pbproto::GemstoneInfo& gem, std::int32_t slot, bool withOutHeroDesc) override {
    assigned = gem.StoneUid + " level " + std::to_string(gem.Level) + " slot " + std::to_string(slot) +
               (withOutHeroDesc ? " no hero" : "");
  }
  std::string assigned;
};

TEST_F(HeroInfoScreenTest, TappingAGemOpensTheGemTipWithThatGemsRecord) {
  ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<InfoTestGemDialog>("GemAltarDialog")});
  bed_.AddRow("GemAltarDialog", "Empty");
  auto r = Record();
  for (int slot : {2, 1}) {
    pbproto::GemstoneInfo g;
    g.StoneUid = "g" + std::to_string(slot);
    g.Slot = slot;
    g.Level = 10 + slot;
    r.GemStoneList.push_back(g);
  }
  info_->Assign(r);
  bed_.Tap(Panel()._listGem->GetChildAt(1));
  std::shared_ptr<InfoTestGemDialog> gem;
  ASSERT_TRUE(bed_.StepUntil([&] {
    gem = std::dynamic_pointer_cast<InfoTestGemDialog>(ui::UIDialogManager::Instance().GetDialog("GemAltarDialog"));
    return gem && !gem->assigned.empty();
  }));
  EXPECT_EQ(gem->assigned, "g2 level 12 slot 0 no hero");
}

// The artifact's name links to the artifact detail of this record and hero once it has a star;
// below that the name is plain text.
class InfoTestArtifactDetail : public ui::UIDialog, public IArtifactDetailView {
 public:
  std::string BindClassName() const override { return "ArtifactDetailDialog"; }
  void Assign(const pbproto::ArtifactInfo& info, const pbproto::IHeroInfo& hero) override {
    assigned = hero.HeroUid() + " star " + std::to_string(info.Star) + " level " + std::to_string(info.Level);
  }
  std::string assigned;
};

TEST_F(HeroInfoScreenTest, TheArtifactNameLinksToTheArtifactDetailOfThisRecord) {
  ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<InfoTestArtifactDetail>("ArtifactDetailDialog")});
  bed_.AddRow("ArtifactDetailDialog", "Empty");
  auto r = Record();
  r.SetIsArtifactUnlock(true);
  r.Artifact = Artifact(3, 0, 1);
  info_->Assign(r);
  ASSERT_NE(Panel()._txtSuperEquipName, nullptr);
  EXPECT_FALSE(Panel()._txtSuperEquipName->ClickLink("name"));
  r.Artifact = Artifact(3, 12, 2);
  info_->Assign(r);
  ASSERT_TRUE(Panel()._txtSuperEquipName->ClickLink("name"));
  std::shared_ptr<InfoTestArtifactDetail> detail;
  ASSERT_TRUE(bed_.StepUntil([&] {
    detail = std::dynamic_pointer_cast<InfoTestArtifactDetail>(ui::UIDialogManager::Instance().GetDialog("ArtifactDetailDialog"));
    return detail && !detail->assigned.empty();
  }));
  EXPECT_EQ(detail->assigned, "x1 star 12 level 3");
}

// The jewelry tip of the gear screens as the shown hero's jewel cells open it.
class InfoTestJewelTip : public ui::UIDialog, public IJewelryDetailTip {
 public:
  std::string BindClassName() const override { return "JewelryDetailTip"; }
  void Assign(std::int32_t, const std::string& uid) override { assigned = "own " + uid; }
  void AssignFromDetail(const pbproto::JewelryInfo& info) override {
    assigned = "record " + info.JewelryUid + " item " + std::to_string(info.ItemID);
  }
  std::string assigned;
};

// The look is the skin loader's, given the hero's skin; the gem screens' current hero becomes the
// shown hero; and each tap opens its dialog filled with what this hero has: the skin preview with
// the skin, the stats with the record's attributes, a PvP skill with its skill and the hero, a
// jewel's tip with that jewel's record.
// The combat skill table loaded again while the panel shows: the skill list's next draw reads the
// new load's row (the base skill's icon changed), and once a reload took it away the cell stays.
TEST_F(HeroInfoScreenTest, TheCombatSkillsDrawnAfterAReloadReadTheNewRows) {
  bed_.AddGrowthScreens();  // the skill cells
  const std::string head = "ID,HeroID,BaseID,Icon\nint32,int32,int32,string\ni,h,b,c\n,,,\n";
  player::LoadCsvText(config::CombatSkillTable::Instance(), head + "5101,101,5101,icon_a\n5102,101,5101,icon_b\n");
  info_->Assign(Record());
  ASSERT_EQ(Panel()._listSkills2->NumItems(), 1);
  auto icon = [&] {
    auto* cell = dynamic_cast<UnitSkill*>(Panel()._listSkills2->GetChildAt(0));
    return cell && cell->icon ? cell->icon->Url() : "<none>";
  };
  ASSERT_EQ(icon(), "icon_a");
  player::LoadCsvText(config::CombatSkillTable::Instance(), head + "5101,101,5101,icon_c\n");
  Panel()._listSkills2->RefreshVirtualList();
  EXPECT_EQ(icon(), "icon_c");
  player::LoadCsvText(config::CombatSkillTable::Instance(), head + "5102,101,5102,icon_d\n");
  Panel()._listSkills2->RefreshVirtualList();
  EXPECT_EQ(icon(), "icon_c") << "no row any more: the cell stays as drawn";
  config::CombatSkillTable::Instance().Unload();
}

TEST_F(HeroInfoScreenTest, TheLookLoadsAndEveryTapOpensItsDialogFilledWithThisHero) {
  bed_.AddGrowthScreens();  // the skin preview, the stats and the skill details
  ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<InfoTestJewelTip>("JewelryDetailTip")});
  bed_.AddRow("JewelryDetailTip", "Empty");
  player::LoadCsvText(config::CombatSkillTable::Instance(),
                      "ID,HeroID,BaseID\nint32,int32,int32\ni,h,b\n,,\n5101,101,5101\n5102,101,5101\n");
  std::vector<std::string> gemHeroes;
  HeroScreenServices::Get().setGemHero = [&](const HeroWrapInfo& h) { gemHeroes.push_back(h.UID()); };
  auto r = Record(7);
  pbproto::AttributeInfo attr;
  attr.Type = 1;
  attr.Value = 50;
  r.Attributes.push_back(attr);
  pbproto::JewelryInfo jewel;
  jewel.JewelryUid = "j9";
  jewel.ItemID = 700;
  r.Jewelries.push_back(jewel);
  info_->Assign(r);
  HeroScreenServices::Get().setGemHero = nullptr;
  ASSERT_NE(info_->_loader, nullptr);
  EXPECT_EQ(info_->_loader->_skinID, 7);
  EXPECT_EQ(info_->_loader->_heroID, 101);
  EXPECT_EQ(gemHeroes, std::vector<std::string>{"x1"});

  auto& dialogs = ui::UIDialogManager::Instance();
  ASSERT_TRUE(info_->_globalView->Visible());
  bed_.Tap(info_->_globalView);
  std::shared_ptr<SkinPreviewDialog> preview;
  ASSERT_TRUE(bed_.StepUntil([&] {
    preview = std::dynamic_pointer_cast<SkinPreviewDialog>(dialogs.GetDialog("SkinPreviewDialog"));
    return preview && preview->_loader && preview->_loader->_skinID == 7;
  }));
  preview->Close();

  bed_.Tap(Panel()._btnInfo);
  std::shared_ptr<StatsDialog> stats;
  ASSERT_TRUE(bed_.StepUntil([&] {
    stats = std::dynamic_pointer_cast<StatsDialog>(dialogs.GetDialog("StatsDialog"));
    return stats && !stats->_attrs.empty();
  }));
  EXPECT_EQ(stats->_attrs.front().Value, 50);
  stats->Close();

  ASSERT_EQ(Panel()._listSkills2->NumItems(), 1) << "the PvP group's base skill";
  bed_.Tap(Panel()._listSkills2->GetChildAt(0));
  std::shared_ptr<PvpSkillDetailDialog> pvp;
  ASSERT_TRUE(bed_.StepUntil([&] {
    pvp = std::dynamic_pointer_cast<PvpSkillDetailDialog>(dialogs.GetDialog("PvpSkillDetailDialog"));
    return pvp && pvp->_skillId != 0;
  }));
  EXPECT_EQ(pvp->_skillId, 5101);
  EXPECT_EQ(pvp->_skillLevel, 1);
  EXPECT_EQ(pvp->_heroUid, "x1");
  EXPECT_TRUE(pvp->_showUnlock);
  pvp->Close();

  bed_.Tap(Panel()._listJewel->GetChildAt(0));
  std::shared_ptr<InfoTestJewelTip> tip;
  ASSERT_TRUE(bed_.StepUntil([&] {
    tip = std::dynamic_pointer_cast<InfoTestJewelTip>(dialogs.GetDialog("JewelryDetailTip"));
    return tip && !tip->assigned.empty();
  }));
  EXPECT_EQ(tip->assigned, "record j9 item 700");
  config::CombatSkillTable::Instance().Unload();
}

}  // namespace
}  // namespace hero
