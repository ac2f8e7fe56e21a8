// Ball-pouring tubes: coloured balls stacked in tubes; a tap chooses a tube, a tap on another
// pours the chosen tube's top run of one colour into it, as far as it has room. Enough tubes
// holding exactly one full set of one colour win. Four games share the rules and differ in the
// tube count, the capacity, the starting stacks and the win count; game 57 shows the finished
// tubes and the result half a second later.
//
//   MiniGame59Bottom::RegisterItems();   // the tube and ball classes of the four packages (start-up)
//   TubeRules::Pour(from, to, 3);        // balls moved
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "minigame/boards/BoardGameDialog.h"

namespace platform {
class Controller;
class GList;
}  // namespace platform

namespace minigame {

enum class MiniGame59BallType : std::int32_t { Yellow = 0, Blue = 1, Red = 2 };
using BallStack = std::vector<MiniGame59BallType>;  // entry 0 is the top ball

// The pouring rules on plain stacks.
struct TubeRules {
  // Moves the top run of one colour of `from` onto `to`, no more than `maxCount` minus the balls
  // of `to`; nothing when `from` is empty or `to` full. Returns the balls moved.
  static int Pour(BallStack& from, BallStack& to, int maxCount);
  // Tubes that hold exactly `setSize` balls, all of one colour.
  static int CountFullSets(const std::vector<BallStack>& tubes, int setSize);
};

// A ball: "state" page = colour, "state2" page 1 on the top ball.
class MiniGame59Ball : public platform::GComponent {
 public:
  void ConstructFromResource() override;
  void SetBallState(MiniGame59BallType type);
  void SetTopState(bool isTop);

  platform::Controller* _state = nullptr;
  platform::Controller* _state2 = nullptr;
};

// A tube: its balls in "list", one ball item per entry.
class MiniGame59Bottom : public platform::GComponent {
 public:
  // The tube and ball item classes of the packages MiniGame59, MiniGame57, MiniGame60, MiniGame61.
  static void RegisterItems();
  static const std::array<const char*, 4> kTubeUrls;
  static const std::array<const char*, 4> kBallUrls;

  void ConstructFromResource() override;
  // The tube shows `types` (kept by pointer: the dialog owns the stacks).
  void Init(BallStack* types);
  void SetChooseState(bool isShow);
  void SetChangeState(int index);
  void SetTypeState(int index);
  BallStack& GetBallTypeList();

  platform::GList* _list = nullptr;
  platform::Controller* _type = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _state2 = nullptr;
  platform::Controller* _change = nullptr;
  BallStack* type = nullptr;

 private:
  void OnUnitMiniGame59BallRenderer(int index, platform::GObject* item);
  BallStack empty_;
};

// The shared dialog of the four tube games.
class TubeGameDialog : public BoardGameDialog {
 public:
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t gameId, std::int32_t level) override;

  void OnBottomClicked(int index);
  void DoTwoBottomExchange();
  void PourBalls(BallStack& chooseList, BallStack& giveList);
  void CheckIsWin();

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _levelLabel = nullptr;
  MiniGame59Bottom* chooseBottom = nullptr;
  MiniGame59Bottom* giveBottom = nullptr;
  std::vector<MiniGame59Bottom*> bottoms;
  std::vector<BallStack> types;

 protected:
  virtual int MaxCount() const = 0;
  virtual int WinCount() const = 0;
  // Balls of a finished tube.
  virtual int SetSize() const { return MaxCount(); }
  virtual std::vector<BallStack> StartStacks() const = 0;
  // The win once the count of full tubes is known.
  virtual void OnWinCount(int count);
};

class MiniGame59Dialog : public TubeGameDialog {
 public:
  static constexpr int MaxCount_ = 3;
  std::string BindClassName() const override { return "MiniGame59Dialog"; }

 protected:
  int MaxCount() const override { return MaxCount_; }
  int WinCount() const override { return 2; }
  std::vector<BallStack> StartStacks() const override;
};

class MiniGame60Dialog : public TubeGameDialog {
 public:
  static constexpr int MaxCount_ = 2;
  static constexpr int MaxBottomCount = 3;
  std::string BindClassName() const override { return "MiniGame60Dialog"; }

 protected:
  int MaxCount() const override { return MaxCount_; }
  int WinCount() const override { return 2; }
  std::vector<BallStack> StartStacks() const override;
};

// Game 60 under its own class name and package.
class MiniGame61Dialog : public MiniGame60Dialog {
 public:
  std::string BindClassName() const override { return "MiniGame61Dialog"; }
};

class MiniGame57Dialog : public TubeGameDialog {
 public:
  static constexpr int MaxCount_ = 9;
  static constexpr int MaxBottomCount = 4;
  static constexpr double kFinishSeconds = 0.5;
  std::string BindClassName() const override { return "MiniGame57Dialog"; }
  // The finished look on every tube holding balls, then the result 500 ms later.
  void DoChangeStateAndWin(int winCount);

 protected:
  int MaxCount() const override { return MaxCount_; }
  int WinCount() const override { return 3; }
  int SetSize() const override { return 3; }
  std::vector<BallStack> StartStacks() const override;
  void OnWinCount(int count) override { DoChangeStateAndWin(count); }
};

}  // namespace minigame
