// Sound pairs: five left buttons play short clips, five right buttons tunes, and each
// clip belongs to one tune. One button of each side (either order) makes a pair: a right pair is
// marked and taken out of play, a wrong one loses at once; five pairs win. A new tap stops the
// clip and the music started last; a left button's playing mark goes off 2.5 s after its tap.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "minigame/boards/BoardGameDialog.h"
#include "platform/uitk/GBasicControls.h"

namespace platform {
class Controller;
class GList;
}  // namespace platform

namespace minigame {

// A left button ("ui://MiniGame63/Unit_lyrics2"): "state" page 1 while chosen, "state2" page 1
// while its clip plays.
class MiniGame63AhButton : public platform::GButton {
 public:
  static constexpr const char* kUrl = "ui://MiniGame63/Unit_lyrics2";
  void ConstructFromResource() override;
  void SetChooseState(bool isChoose);
  void SetPlayingState(bool isPlaying);

  platform::Controller* _state = nullptr;
  platform::Controller* _state2 = nullptr;
};

// A right button ("ui://MiniGame63/Unit_lyrics").
class MiniGame63LineButton : public platform::GButton {
 public:
  static constexpr const char* kUrl = "ui://MiniGame63/Unit_lyrics";
};

class MiniGame63Dialog : public BoardGameDialog {
 public:
  static constexpr int allCount = 5;
  static constexpr double kPlayingSeconds = 2.5;
  static const std::array<const char*, 5> leftAudios;
  static const std::array<const char*, 5> rightAudios;
  static constexpr std::array<int, 5> chooseCompare = {3, 2, 4, 1, 0};  // left -> right
  static constexpr std::array<int, 5> musicCompare = {4, 3, 1, 0, 2};   // right -> left

  // The two button classes (start-up).
  static void RegisterItems();

  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame63Dialog"; }

  void OnLeftTap(int index, MiniGame63AhButton* item);
  void OnRightTap(int index);
  void CheckIsLeftWin();
  void CheckIsRightWin();
  void StopAllAudio();
  void SetGameResult(bool isWin);

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _levelLabel = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GList* _chooseList = nullptr;
  platform::GList* _musicList = nullptr;
  int getCount = 0;
  int choose1Index = -1;
  int choose2Index = -1;
  int lastChoose1Index = -1;
  int lastChoose2Index = -1;
  MiniGame63AhButton* lastChooseButton = nullptr;
  std::vector<platform::Controller*> allControllers;
  std::vector<int> alreadyGetList;

 private:
  void OnMiniGame63ButtonRender(int index, platform::GObject* item);
  void OnMiniGame63LineButtonRender(int index, platform::GObject* item);
  // The pair once both sides are chosen; `match` from either table.
  void TestPair(bool match);
  bool AlreadyGot(int left) const;
};

}  // namespace minigame
