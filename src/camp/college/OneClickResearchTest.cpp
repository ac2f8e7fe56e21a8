#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "camp/base/TimeViewHelper.h"
#include "camp/buildings/CampServices.h"
#include "camp/college/OneClickResearch.h"
#include "camp/college/WarCollegeServices.h"
#include "camp/college/testing/CollegeBed.h"
#include "config/CampAcademySkillTable.h"
#include "core/testing/LogCapture.h"
#include "data/TableManager.h"
#include "platform/uitk/Controller.h"
#include "widget/IntSlider.h"

namespace camp {
namespace {

using Levels = std::vector<std::pair<std::int32_t, std::int32_t>>;

Levels Sent(const std::vector<pbproto::CampAcademySkill>& list) {
  Levels out;
  for (const auto& e : list) out.emplace_back(e.Id, e.Level);
  return out;
}

class OneClickResearchTest : public ::testing::Test {
 protected:
  std::shared_ptr<OneClickResearchDialog> Open(std::int32_t id, OneKeyResearchType type = OneKeyResearchType::WarCollege) {
    auto d = bed_.Open<OneClickResearchDialog>("OneClickResearchDialog");
    if (d) d->Assign(id, type);
    return d;
  }
  // The home research rules of the home tests: skill 7 needs 8 at 1, each level costs 5 of item 2
  // and 300 s, the speed-up takes one item 601, and the learned level is `level(id)`.
  static void HomeRules(std::function<std::int32_t(std::int32_t)> level) {
    auto& college = WarCollegeServices::Get();
    auto& camp = CampServices::Get();
    camp.homeTalentLevel = std::move(level);
    camp.homeTalentMaxLevel = [](std::int32_t) { return 2; };
    college.homeFrontSkillConditions = [](std::int32_t id, std::int32_t level) {
      std::vector<std::int32_t> out{id, level};
      if (id == 7) out.insert(out.end(), {8, 1});
      return out;
    };
    college.homeFrontSkillCosts = [](std::int32_t, std::int32_t) { return std::vector<std::int64_t>{2, 5}; };
    college.homeOneClickSeconds = [](std::int32_t, std::int32_t) -> std::int64_t { return 300; };
    camp.homeAutoSpeedUp = [](std::int64_t) {
      pbproto::AccelerateItem e;
      e.ItemId = 601;
      e.Num = 1;
      return std::vector<pbproto::AccelerateItem>{e};
    };
  }
  CollegeBed bed_;
};

// Skill 104 needs 101 at 1 and 105 at 1, and 105 needs 101 at 2: 101 is listed once, at 2, and
// sent at each of its levels; the levels go sorted by skill, then level.
TEST_F(OneClickResearchTest, APrerequisiteNeededTwiceShowsOnceAtTheHigherLevelAndIsSentPerLevel) {
  bed_.Bag({{1, 100}, {2, 10}, {601, 4}});
  auto d = Open(104);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->state->SelectedIndex(), 0);
  EXPECT_EQ(d->fixedMaxLevel, 1);  // level 2 needs the city at 3
  EXPECT_FALSE(d->slider->_bar->CanDrag());
  EXPECT_EQ(d->toLevel, 1);
  EXPECT_EQ(d->showSkillList, (std::vector<std::int32_t>{101, 2, 105, 1}));
  EXPECT_EQ(d->haveCount->SelectedIndex(), 1);
  ASSERT_EQ(d->list->NumItems(), 2);
  EXPECT_EQ(d->upgradeCostListFinal, (std::vector<std::int64_t>{1, 21, 2, 4}));
  EXPECT_EQ(d->costList->Content()->NumItems(), 2);
  // (600 + 1200 + 600) s at rate 2; four 5-minute items cover exactly that.
  EXPECT_EQ(d->oneKeyNeedTime, 1200);
  EXPECT_EQ(d->itemCostTime, 1200);
  EXPECT_EQ(d->timeEnough->SelectedIndex(), 1);

  CampTestMsgBox::contents.clear();
  CollegeBed::Tap(d->oneKeyBtn);
  bed_.Camp().Loop().StepFrames(3);
  ASSERT_EQ(CampTestMsgBox::contents.size(), 1u);
  EXPECT_EQ(CampTestMsgBox::contents[0], "Spend <img src=ui://item/601 width='80' height='80'/>x4, now?");
  EXPECT_EQ(Sent(d->skillUpWarCollegeList), (Levels{{101, 1}, {101, 2}, {104, 1}, {105, 1}}));
  ASSERT_TRUE(CampTestMsgBox::onOk);
  CampTestMsgBox::onOk();
  auto sent = bed_.Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::CampAcademyRequestType::CampAcademyReqQuickLearn);
  EXPECT_EQ(sent[0].skillId, 104);
  ASSERT_EQ(sent[0].speedUpItemList.size(), 1u);
  EXPECT_EQ(sent[0].speedUpItemList[0].ItemId, 601);
  EXPECT_EQ(sent[0].speedUpItemList[0].Num, 4);
  EXPECT_EQ(Sent(sent[0].QuickLearnList), (Levels{{101, 1}, {101, 2}, {104, 1}, {105, 1}}));
  EXPECT_FALSE(bed_.IsOpen("OneClickResearchDialog"));

  // The list of raised skills opens from the push that raised them.
  EXPECT_FALSE(bed_.Shown<OneClickLearningSuccessDialog>("OneClickLearningSuccessDialog"));
  bed_.Talents(R"({"Id": 101, "Level": 2}, {"Id": 104, "Level": 1}, {"Id": 105, "Level": 1})");
  auto result = bed_.Shown<OneClickLearningSuccessDialog>("OneClickLearningSuccessDialog");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->skillList, (std::vector<std::int32_t>{104, 1, 101, 2, 105, 1}));
  EXPECT_EQ(result->state->SelectedIndex(), 1);
  EXPECT_EQ(result->quantity->SelectedIndex(), 2);
  EXPECT_EQ(result->list->NumItems(), 3);
}

TEST_F(OneClickResearchTest, RefusalsSendNothing) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::int32_t, std::int64_t>> bag;
    int timeEnough;
    const char* tip;  // null: an item source opens
  };
  const Case cases[] = {
      {"items short of the time", {{1, 100}, {2, 10}, {601, 3}}, 0, "ItemCostTimeNotEnough"},
      {"a cost item short", {{1, 20}, {2, 10}, {601, 4}}, 1, nullptr},
  };
  for (const Case& c : cases) {
    bed_.Bag(c.bag);
    auto d = Open(104);
    ASSERT_TRUE(d) << c.what;
    EXPECT_EQ(d->timeEnough->SelectedIndex(), c.timeEnough) << c.what;
    CampTestBed::Tips().clear();
    CollegeBed::Tap(d->oneKeyBtn);
    if (c.tip) {
      bed_.Camp().Loop().StepFrames(3);
      ASSERT_FALSE(CampTestBed::Tips().empty()) << c.what;
      EXPECT_EQ(CampTestBed::Tips().back(), c.tip) << c.what;
    } else {
      EXPECT_TRUE(bed_.Shown<ui::UIDialog>("ItemSourceDialog")) << c.what;
      ui::UIHelper::CloseDialog("ItemSourceDialog", true);
    }
    EXPECT_TRUE(CampTestMsgBox::contents.empty()) << c.what;
    EXPECT_TRUE(bed_.Sent().empty()) << c.what;
    ui::UIHelper::CloseDialog("OneClickResearchDialog", true);
    bed_.Camp().Loop().StepFrames(2);
  }
}

// The chosen items count their base minutes, without the acceleration bonus the automatic choice
// counts: three 5-minute items at +50% are chosen for the 20 minutes but cover 15, so the time is
// not enough and the research is refused.
TEST_F(OneClickResearchTest, TheChosenItemsCountTheirBaseMinutesWithoutTheAccelerationBonus) {
  bed_.Camp().Push("AdditionNotify",
                   R"({"isInit": true, "infoList": [{"additionType": 697, "additionID": 3002, "value": 0.5}]})");
  bed_.Bag({{1, 100}, {2, 10}, {601, 3}});
  auto d = Open(104);
  ASSERT_TRUE(d);
  ASSERT_EQ(d->accelerateItemList.size(), 1u);
  EXPECT_EQ(d->accelerateItemList[0].Num, 3);
  EXPECT_EQ(d->itemCostTime, 900);
  EXPECT_EQ(d->timeEnough->SelectedIndex(), 0);
}

// A study rate the server's final bonus drives near zero makes the needed time longer than the
// time text can count in ticks: the text shows the longest span, the time itself stays whole.
TEST_F(OneClickResearchTest, ANearZeroStudyRateShowsTheLongestTimeText) {
  bed_.Camp().Push("AdditionNotify",
                   R"({"isInit": true, "infoList": [{"additionType": 714, "additionID": 0, "value": -0.99999999999}]})");
  bed_.Bag({{1, 100}, {2, 10}, {601, 4}});
  auto d = Open(104);
  ASSERT_TRUE(d);
  EXPECT_GT(d->oneKeyNeedTime, std::numeric_limits<std::int64_t>::max() / TimeViewHelper::TicksPerSecond);
  EXPECT_EQ(d->needTime->Text(), TimeViewHelper::GetTimeTextSec(std::numeric_limits<std::int64_t>::max()));
  EXPECT_EQ(d->timeEnough->SelectedIndex(), 0);
}

TEST_F(OneClickResearchTest, TheSliderRaisesTheTargetUntilABuildingStopsIt) {
  bed_.Bag({{1, 100}, {601, 20}});
  auto d = Open(101);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->fixedMaxLevel, 3);
  EXPECT_EQ(d->slider->_barText->Text(), "1/3");
  EXPECT_EQ(d->haveCount->SelectedIndex(), 0);
  EXPECT_EQ(d->showToLevel->Text(), "1");
  CollegeBed::Tap(d->slider->_addBtn);
  EXPECT_EQ(d->toLevel, 2);
  EXPECT_EQ(d->showToLevel->Text(), "2");
  EXPECT_EQ(d->oneKeyNeedTime, 600);  // 1200 s at rate 2
  EXPECT_EQ(d->upgradeCostListFinal, (std::vector<std::int64_t>{1, 20}));

  // Skill 102 level 1 waits for the city at 3: the slider offers 0 levels and the target stays.
  auto locked = Open(102);
  ASSERT_TRUE(locked);
  EXPECT_EQ(locked->fixedMaxLevel, 0);
  EXPECT_EQ(locked->toLevel, 1);
  CampTestBed::Tips().clear();
  CollegeBed::Tap(locked->oneKeyBtn);
  bed_.Camp().Loop().StepFrames(3);
  ASSERT_FALSE(CampTestBed::Tips().empty());
  EXPECT_EQ(CampTestBed::Tips().back(), "City must reach 3");
  EXPECT_TRUE(CampTestMsgBox::contents.empty());
  EXPECT_TRUE(bed_.Sent().empty());
}

TEST_F(OneClickResearchTest, HomeResearchSendsItsOwnQuickLearn) {
  std::vector<pbproto::TalentInfo> sentLevels;
  std::int32_t sentId = 0;
  auto& college = WarCollegeServices::Get();
  HomeRules([](std::int32_t) { return 0; });
  college.reqHomeQuickLearn = [&](std::int32_t id, const std::vector<pbproto::AccelerateItem>&,
                                  const std::vector<pbproto::TalentInfo>& levels) {
    sentId = id;
    sentLevels = levels;
  };
  bed_.Bag({{2, 5}, {601, 1}});
  auto d = Open(7, OneKeyResearchType::StudyTech);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->state->SelectedIndex(), 1);
  EXPECT_EQ(d->timeEnough->SelectedIndex(), 1);
  CollegeBed::Tap(d->oneKeyBtn);
  bed_.Camp().Loop().StepFrames(3);
  ASSERT_TRUE(CampTestMsgBox::onOk);
  CampTestMsgBox::onOk();
  EXPECT_EQ(sentId, 7);
  ASSERT_EQ(sentLevels.size(), 2u);
  EXPECT_EQ(sentLevels[0].ID, 7);
  EXPECT_EQ(sentLevels[1].ID, 8);
  EXPECT_TRUE(bed_.Sent().empty());  // no war-college request
}

// The home research's item time of counts at the int's top: each count times its minutes is
// counted in full (the int32 product overflowed).
TEST_F(OneClickResearchTest, HomeItemCountsAtTheIntsTopCountInFull) {
  HomeRules([](std::int32_t) { return 0; });
  auto& college = WarCollegeServices::Get();
  auto& camp = CampServices::Get();
  college.homeFrontSkillConditions = [](std::int32_t id, std::int32_t level) { return std::vector<std::int32_t>{id, level}; };
  college.homeFrontSkillCosts = [](std::int32_t, std::int32_t) { return std::vector<std::int64_t>{}; };
  camp.homeAutoSpeedUp = [](std::int64_t) {
    std::vector<pbproto::AccelerateItem> items(2);
    items[0].ItemId = 601, items[1].ItemId = 602;  // 5 and 30 minutes
    items[0].Num = items[1].Num = std::numeric_limits<std::int32_t>::max();
    return items;
  };
  auto d = Open(7, OneKeyResearchType::StudyTech);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->itemCostTime, std::int64_t{35} * std::numeric_limits<std::int32_t>::max() * 60);
  EXPECT_EQ(d->timeEnough->SelectedIndex(), 1);
}

// Learned levels at the int's ends are refused and counted from 0: the talent's next level and
// its slider stay in range, and the prerequisite's levels are sent from 1 (its walk from the
// int's bottom ran billions of steps).
TEST_F(OneClickResearchTest, LearnedLevelsAtTheIntsEndsCountFromZero) {
  std::vector<pbproto::TalentInfo> sentLevels;
  auto& college = WarCollegeServices::Get();
  HomeRules([](std::int32_t id) {
    return id == 7 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
  });
  college.reqHomeQuickLearn = [&](std::int32_t, const std::vector<pbproto::AccelerateItem>&,
                                  const std::vector<pbproto::TalentInfo>& levels) { sentLevels = levels; };
  bed_.Bag({{2, 5}, {601, 1}});
  auto d = Open(7, OneKeyResearchType::StudyTech);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->curLevel, 0);
  EXPECT_EQ(d->toLevel, 1);
  CollegeBed::Tap(d->oneKeyBtn);
  bed_.Camp().Loop().StepFrames(3);
  ASSERT_TRUE(CampTestMsgBox::onOk);
  CampTestMsgBox::onOk();
  ASSERT_EQ(sentLevels.size(), 2u);
  EXPECT_EQ(sentLevels[0].ID, 7);
  EXPECT_EQ(sentLevels[0].Level, 1);
  EXPECT_EQ(sentLevels[1].ID, 8);
  EXPECT_EQ(sentLevels[1].Level, 1);
}

// Opened by a screen that has not loaded the skill tree, the dialog asks for it itself: without
// it the slider would offer no level at all. The bed has no data bundle, so the load shows as
// its file's not-found line.
TEST_F(OneClickResearchTest, OpeningLoadsTheSkillTree) {
  data::TableManager& manager = data::TableManager::Instance();
  const std::vector<data::Table<>*> saved = manager.Tables();
  std::vector<data::Table<>*> tables = saved;
  data::Table<>* tree = &config::CampAcademySkillTable::Instance();
  tree->Unload();
  if (std::find(tables.begin(), tables.end(), tree) == tables.end()) tables.push_back(tree);
  manager.Init(tables);
  core::LogCapture log;
  auto d = bed_.Open<OneClickResearchDialog>("OneClickResearchDialog");
  manager.Init(saved);
  ASSERT_TRUE(d);
  EXPECT_EQ(log.Count("LoadTable CampAcademySkill."), 1u);
}

}  // namespace
}  // namespace camp
