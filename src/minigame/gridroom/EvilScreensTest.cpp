// The grid room's screens against the local server: the line-up's tips (too few seated heroes,
// a second copy of a seated hero, all seats full), the match button opening matchmaking, and the
// matchmaking screen's time text and its opening of the match after five simulated players.
#include "minigame/gridroom/EvilScreens.h"

#include <gtest/gtest.h>

#include "config/ClientParameterTable.h"
#include "config/EvilHeroTable.h"
#include "config/EvilTable.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroPlanData.h"
#include "hero/testing/HeroTestBed.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/gridroom/EvilMainHelper.h"
#include "minigame/testing/GameDialogKit.h"
#include "modes/ModeServices.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace minigame {
namespace test_evilscreens {

using gamekit::Desc;
using gamekit::Typed;
using HT = hero::HeroTestBed;

class EvilScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedFake_ = config::ClientParameterTable::HeroFakeStar;
    savedSkins_ = config::ClientParameterTable::EvilUserSkinNamesArray;
    config::ClientParameterTable::HeroFakeStar = 3;
    config::ClientParameterTable::EvilUserSkinNamesArray = {"y", "b", "p"};
    HT::LoadHeroes("101,4,0,3,6,1,,A,ia,,\n102,5,0,3,6,1,,B,ib,,\n103,5,0,3,6,1,,C,ic,,\n104,5,0,3,6,1,,D,id,,\n"
                   "105,5,0,3,6,1,,E,ie,,\n106,5,0,3,6,1,,F,if,,\n");
    player::LoadCsvText(config::EvilHeroTable::Instance(),
                        "Group,Index,MainHero,HeroId,Name,Force,Level,Star,Skin,Grade,HPMax,Attack,ExtraSkill\n"
                        "int32,int32,int32,int32,string,int32,int32,int32,int32,int32,double,double,list<int32>\n"
                        "g,i,m,h,n,f,l,s,k,r,hp,a,e\n,,,,,,,,,,,,\n");
    player::LoadCsvText(config::EvilTable::Instance(),
                        "ID,MapId,Icon,Awards,MapName,BossName,EnemySpineList,HeroGroupLimit\n"
                        "int32,int32,string,list<int32>,string,string,list<string>,int32\n"
                        "i,m,c,a,n,b,e,h\n,,,,,,,\n"
                        "0,7001,icon,,Cellar,Ghoul,,3\n");
    modes::ModeServices::Get().showTip = [this](const std::string& key, const std::vector<std::string>& args) {
      tips_.push_back(args.empty() ? key : key + " " + args[0]);
    };
    EvilScreens::RegisterItems();
    auto items = platform::UIPackage::AddPackage(EvilScreens::kPackage);
    platform::ObjectDesc seat = Desc("seat");
    seat.children = {Desc("modelLoader", "loader3d"), Desc("name", "text"), Desc("level", "text")};
    seat.controllers = {{"state", {"occupied", "empty"}}};
    items->AddComponentDesc("EvilGroupHero", seat);
    platform::ObjectDesc card = Desc("card", "button");
    card.children = {Desc("icon", "loader"), Desc("name", "text"), Desc("level", "text")};
    card.controllers = {{"state", {"off", "on"}}};
    items->AddComponentDesc("EvilGroupCard", card);
    platform::ObjectDesc user = Desc("user");
    user.children = {Desc("name", "text"), Desc("icon", "loader3d")};
    user.controllers = {{"state", {"hidden", "shown"}}, {"ready", {"no", "yes"}}};
    items->AddComponentDesc("EvilMatchUser", user);

    platform::ObjectDesc group = Desc("group");
    platform::ObjectDesc list = Desc("list", "list");
    list.url = EvilGroupCardComponent::kUrl;
    group.children = {Desc("backBtn", "button"), Desc("matchBtn", "button"), Desc("levelNameTex", "text"),
                      Desc("bossNameTex", "text"), list};
    for (int i = 1; i <= 5; ++i) {
      group.children.push_back(Typed("hero" + std::to_string(i), EvilGroupHeroComponent::kUrl));
      group.children.push_back(Desc("enemy" + std::to_string(i), "loader3d"));
    }
    gamekit::RegisterDialog<EvilGroupDialog>(bed_, "EvilGroupDialog", "EvilGroup", group);
    platform::ObjectDesc match = Desc("match");
    match.children = {Desc("btnBack", "button"), Desc("levelNameTex", "text"), Desc("bossNameTex", "text"),
                      Desc("time", "text"), Desc("bossIcon", "loader3d")};
    for (int i = 1; i <= 6; ++i) match.children.push_back(Typed("user" + std::to_string(i), EvilMatchUserComponent::kUrl));
    gamekit::RegisterDialog<EvilMatchDialog>(bed_, "EvilMatchDialog", "EvilMatch", match);

    EvilMainHelper::GameId = 65;
    EvilMainHelper::CurLevel = 0;
    MiniGameRandom::Seed(65);
    bed_.Agent().Get<hero::HeroData>();
    bed_.Agent().Get<hero::HeroPlanData>();
    bed_.LogIn();
    std::string heroes;
    const char* uids[] = {"a", "b", "c", "d", "e", "f"};
    for (int i = 0; i < 6; ++i) heroes += (i ? "," : "") + HT::Hero(uids[i], 101 + i, 5, 0, 100 - i, "\"Level\": 10");
    heroes += "," + HT::Hero("a2", 101, 5, 0, 1, "\"Level\": 10");  // a second copy of hero 101
    bed_.Push("HeroNotify", "{\"isInit\": true, \"infoList\": [" + heroes + "]}");
    bed_.Loop().Settle();
  }
  void TearDown() override {
    modes::ModeServices::Get().showTip = nullptr;
    config::ClientParameterTable::HeroFakeStar = savedFake_;
    config::ClientParameterTable::EvilUserSkinNamesArray = savedSkins_;
    EvilMainHelper::GameId = 0;
    EvilMainHelper::SetHeroInfo({});
    config::EvilHeroTable::Instance().Unload();
    config::EvilTable::Instance().Unload();
  }
  template <class T>
  std::shared_ptr<T> Open(const std::string& name, ui::UIDialog::Args args = {}) {
    ui::UIHelper::OpenDialog<T>(name, std::move(args)).Forget();
    std::shared_ptr<T> d;
    bed_.Loop().StepUntil([&] {
      d = std::dynamic_pointer_cast<T>(ui::UIDialogManager::Instance().GetDialog(name));
      return d && d->state == ui::State::Visible;
    });
    return d;
  }
  // Taps the list card of the hero of that uid.
  void TapCard(EvilGroupDialog& d, const std::string& uid) {
    const auto& infos = d.WrapInfos();
    for (std::size_t i = 0; i < infos.size(); ++i) {
      if (infos[i].UID() != uid) continue;
      gamekit::Tap(d._list->GetItemAt(static_cast<int>(i)));
      bed_.Loop().Player().Step(0.02);
      return;
    }
    ADD_FAILURE() << "no card " << uid;
  }
  std::int32_t savedFake_ = 0;
  std::vector<std::string> savedSkins_;
  std::vector<std::string> tips_;
  MiniGameTestBed bed_;
};

TEST_F(EvilScreensTest, LineUpTipsAndTheMatchButton) {
  auto group = Open<EvilGroupDialog>("EvilGroupDialog");
  ASSERT_TRUE(group);
  EXPECT_EQ(group->_levelNameTex->Text(), "Cellar");
  EXPECT_EQ(group->_bossNameTex->Text(), "Ghoul");
  ASSERT_EQ(group->WrapInfos().size(), 7u);
  ASSERT_EQ(group->_heros.size(), 5u);

  TapCard(*group, "a");
  TapCard(*group, "b");
  EXPECT_EQ(group->Data()->GetSeateID(std::string("a")), 1);
  EXPECT_EQ(group->Data()->GetSeateID(std::string("b")), 2);
  EXPECT_EQ(group->_heros[0]->_state->SelectedIndex(), 0);
  EXPECT_EQ(group->_heros[2]->_state->SelectedIndex(), 1);

  gamekit::Tap(group->_matchBtn);
  EXPECT_EQ(tips_, (std::vector<std::string>{"EvilGroupLack 3"}));
  TapCard(*group, "a2");
  EXPECT_EQ(tips_.back(), "CannotSeatSameHero");
  EXPECT_EQ(group->Data()->GetSeateID(std::string("a2")), 0);

  for (const char* uid : {"c", "d", "e"}) TapCard(*group, uid);
  TapCard(*group, "f");
  EXPECT_EQ(tips_.back(), "SeatedFull");
  // A selected card leaves its seat; the seat's model tap does the same.
  TapCard(*group, "e");
  EXPECT_EQ(group->Data()->GetSeateID(std::string("e")), 0);
  gamekit::Tap(group->_heros[3]->_modelLoader);
  bed_.Loop().Player().Step(0.02);
  EXPECT_EQ(group->Data()->GetSeateID(std::string("d")), 0);

  gamekit::Tap(group->_matchBtn);
  std::shared_ptr<EvilMatchDialog> match;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    match = std::dynamic_pointer_cast<EvilMatchDialog>(ui::UIDialogManager::Instance().GetDialog("EvilMatchDialog"));
    return match != nullptr;
  }));
  EXPECT_EQ(tips_.size(), 3u);  // no second lack tip
  bed_.Loop().StepUntil([&] { return match->state == ui::State::Visible; });
  // The seated heroes become the battle's heroes.
  ASSERT_EQ(EvilMainHelper::GetHeroInfo().size(), 3u);
  EXPECT_EQ(EvilMainHelper::GetHeroInfo()[0].HeroUid, "a");
}

TEST_F(EvilScreensTest, MatchmakingFillsTheSlotsThenOpensTheMatch) {
  auto match = Open<EvilMatchDialog>("EvilMatchDialog", EvilMatchParam(false, nullptr));
  ASSERT_TRUE(match);
  ASSERT_EQ(match->_users.size(), 6u);
  EXPECT_TRUE(match->_users[0]->Shown());
  EXPECT_FALSE(match->_users[1]->Shown());
  EXPECT_EQ(match->_users[3]->_name->Text(), "3");
  EXPECT_EQ(match->UserSkinNames().size(), 6u);
  EXPECT_EQ(match->UserSkinNames()[0], "y");
  EXPECT_TRUE(match->_btnBack->Visible());

  double t = 0;
  bed_.Loop().Player().Step(0.05);
  t += 0.05;
  EXPECT_EQ(match->_time->Text(), "0s");
  std::size_t shown = 1;
  std::vector<double> shownAt;
  while (!match->IsGoto() && t < 8) {
    bed_.Loop().Player().Step(0.05);
    t += 0.05;
    std::size_t now = 0;
    for (auto* u : match->_users) now += u->Shown() ? 1 : 0;
    if (now > shown) {
      EXPECT_EQ(now, shown + 1);  // one by one
      shownAt.push_back(t);
      shown = now;
    }
  }
  EXPECT_EQ(shown, 6u);
  EXPECT_EQ(shownAt.size(), 5u);
  EXPECT_GE(t, 1.8 - 1e-6);
  EXPECT_LE(t, 6.0 + 0.05);
  EXPECT_EQ(match->_time->Text(), std::to_string(static_cast<long long>(std::lround(t))) + "s");
  bed_.Loop().StepFrames(3);
  const std::vector<int> states = bed_.EvilStates();
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.front(), static_cast<int>(EvilState::Match));
  EXPECT_EQ(states.back(), static_cast<int>(EvilState::FindRoomStart));
}

}  // namespace test_evilscreens
}  // namespace minigame
