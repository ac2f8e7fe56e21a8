// The cooking contest's decided matches: StadiumPopupsDialog shows one match (the ranking of the
// entered dishes with the points and titles their placing earns, the champion's dish, the player's
// points and best title, and the bouts of each round with both dishes' score bars);
// StadiumRecordsDialog lists the player's past matches and asks for the bouts of a tapped one,
// opening the popup once they arrived. Points and titles by placing come from CookingMatchScore
// and MatchTitle, read pairwise (round rank, value); rank 1 is the champion, 2 the final.
//
//   home::DialogByName::Open("StadiumRecordsDialog", std::any(actParam)).Forget();
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "net/messages/cooking.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace config {
class ActivitySeason;
}  // namespace config
namespace platform {
class Controller;
class GList;
class GTweener;
}  // namespace platform
namespace social {
class UnitHead;
}  // namespace social

namespace activity {

class CuisineMatchData;
class CuisineResultItem;

// The (round rank → points) and (round rank → title) pairs of the two parameters. A pair without
// its value, a title list shorter than the points list or a rank that is no decimal number is
// left out with a logged error.
std::map<std::int32_t, std::int32_t> StadiumMatchScores();
std::map<std::int32_t, std::string> StadiumMatchTitles(std::size_t pairsOver);

// A ranking row: the dish eliminated in a bout (row 0: the champion) with its player, the points
// and the title of that placing.
class StadiumPlayerItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "StadiumPlayerItem"; }
  std::string BindClassName() const override { return "StadiumPlayerItem"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // A bout of fewer than two players leaves the row as it is (and both outputs empty).
  void Assign(const pbproto::CookingBattleRoundInfo& info, const config::ActivitySeason* table, bool isNo1, std::int32_t& meScore,
              std::string& meTitle);

  social::UnitHead* _player = nullptr;
  CuisineResultItem* _item = nullptr;
  platform::GTextField* _Name = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GTextField* _serviceName = nullptr;
  platform::GTextField* _tribeName = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _rank = nullptr;
  std::map<std::int32_t, std::int32_t> matchScore;
  std::map<std::int32_t, std::string> matchTitle;
};

// A bout: both dishes and players, their scores counting from CurHp to LeftHp over one second
// with the bars, and which side won.
class RecordItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr double kRunSeconds = 1.0;

  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "RecordItem"; }
  std::string BindClassName() const override { return "RecordItem"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // A bout of fewer than two players leaves the row as it is.
  void Assign(const pbproto::CookingBattleRoundInfo& info, const config::ActivitySeason* table);

  CuisineResultItem* item1 = nullptr;
  CuisineResultItem* item2 = nullptr;
  platform::GTextField* _playername1 = nullptr;
  platform::GTextField* _playername2 = nullptr;
  platform::GTextField* _score1 = nullptr;
  platform::GTextField* _score2 = nullptr;
  platform::GProgressBar* _left = nullptr;
  platform::GProgressBar* _right = nullptr;
  platform::Controller* _state = nullptr;

 private:
  void Run(platform::GTextField* score, platform::GProgressBar* bar, const pbproto::CookPlayerInfo& player);
  // The running counts of the bout shown; a new bout stops them.
  std::vector<std::shared_ptr<platform::GTweener>> _tweens;
};

class StadiumPopupsDialog : public ui::UIDialog {
 public:
  using RoundRecord = std::map<std::int32_t, std::vector<pbproto::CookingBattleRoundInfo>>;

  std::string BindClassName() const override { return "StadiumPopupsDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnShow() override;
  void OnClickMask() override { Close(); }

  void Refresh();
  void ShowRank();
  void ShowRecord();
  void RenderPlayerList(int index, platform::GObject* item);
  void RenderList(int index, platform::GObject* item);

  platform::GComponent* _widget = nullptr;
  platform::GButton* _close = nullptr;
  platform::Controller* _state = nullptr;
  platform::GList* _list = nullptr;
  platform::GList* _recordList = nullptr;
  platform::GList* _tabList2 = nullptr;
  platform::GTextField* _myrank = nullptr;
  platform::GTextField* _myscore = nullptr;
  platform::GLoader* _winicon = nullptr;

  CuisineMatchData* _data = nullptr;
  // The season's row as the season table holds it now, looked up on each use so a reload between
  // the drawing and a render reads the new load's dishes.
  const config::ActivitySeason* Table() const;
  ActParam _actParam;
  // The dialog's own copy of the bouts, taken at its first refresh and kept for its life.
  RoundRecord record;
  bool _hasRecord = false;
  std::vector<std::int32_t> keyList;
  std::vector<pbproto::CookingBattleRoundInfo> rankData;
  std::int32_t _myAllScore = 0;
  std::string myTopTitle;
  // The round rank of the ranking row rendered last; never reset, so a round's first-row look
  // follows the row rendered before it.
  std::int32_t showrank = -1;

 private:
  // The bouts of the round the selected tab stands for (descending ranks); none past the rounds.
  const std::vector<pbproto::CookingBattleRoundInfo>* SelectedRound() const;
};

class StadiumRecordsDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "StadiumRecordsDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void RenderList(int index, platform::GObject* item);
  // Opens the popup of the match whose bouts just arrived.
  void ShowRecord();

  platform::GComponent* _widget = nullptr;
  platform::GButton* _close = nullptr;
  platform::GList* _list = nullptr;

  // The season's row as the season table holds it now, looked up on each use so a reload between
  // the drawing and a render or a tap reads the new load's rows.
  const config::ActivitySeason* Table() const;
  ActParam _actParam;
  CuisineMatchData* _data = nullptr;
  // The data node's own list, sorted in place (the order stays for other readers).
  std::vector<pbproto::CookingBattleBriefInfo>* data = nullptr;
  std::map<std::int32_t, std::string> matchTitle;
  std::string showUID;
  // How often the popup was opened (tests read it).
  int _popups = 0;
};

}  // namespace activity
