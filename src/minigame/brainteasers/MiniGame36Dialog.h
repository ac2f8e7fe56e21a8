// Character puzzles on a countdown, chosen by the level row's LevelType: 0, the wrong-character
// hunt (tap the wrongly written cells of a grid; any other tap costs a chance), and 1, the poem
// completion (drag character tiles onto the blanks of a poem; each tile fits its own blank
// only, a drop anywhere else costs a chance). Won when every item is found; lost when the
// chances are used up or the countdown ends.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "minigame/framework/MiniGameTemplateDialog.h"
#include "platform/engine/Vector.h"

namespace platform {
class Controller;
class GComponent;
class GList;
class GLoader;
class GObject;
class GTextField;
}  // namespace platform

namespace minigame {

// The rules of one type: the counters the dialog shows and the decision.
class MiniGame36HelperBase {
 public:
  virtual ~MiniGame36HelperBase() = default;
  // Out of chances: lost; nothing left to find: won (a win decided in the same test counts).
  virtual void CheckResult();
  virtual void InitComponent() {}
  virtual void update() {}

  int chance = 0;
  bool gameResult = false;
  bool isGameOver = false;
  int remain = 0;
  platform::GComponent* widget = nullptr;
};

// Type 0: a grid of cells counted column by column (index = column x rowCnt + row), 80 high.
class MiniGame36HelperZero : public MiniGame36HelperBase {
 public:
  static constexpr int kCellHeight = 80;
  ~MiniGame36HelperZero() override;

  // The cell texts: each text before a ","; a text after the last "," is dropped (logged).
  static std::vector<std::string> ReadCells(const std::string& initText);
  // The corrections: entries "index,text" separated by "|".
  static std::map<int, std::string> ReadCorrections(const std::string& corText);

  void Init(platform::GList* charList, const std::string& initText, const std::string& corText);
  void InitComponent() override;
  void update() override { CheckResult(); }
  // The row of a tapped cell (its y over 80), then the column of the same tap.
  void OnRowClick(platform::GList* column, int row);
  void Onclick(int column);

  platform::GList* charList = nullptr;
  std::vector<platform::GTextField*> blockList;
  int rowCnt = 0;
  int colCnt = 0;
  int listWidth = 0;
  int touchindex = 0;
  std::vector<std::string> text;
  std::map<int, std::string> requestCorrect;

 private:
  std::vector<std::pair<platform::GList*, int>> listeners_;
};

// Type 1: character slots (the title's, then each line's) and tiles dragged onto the blanks.
class MiniGame36HelperOne : public MiniGame36HelperBase {
 public:
  ~MiniGame36HelperOne() override;

  void Init(platform::GTextField* poemtitle, platform::GTextField* poet, platform::GList* oracletitle, platform::GList* poemlist,
            platform::GList* blocklist, std::vector<std::string> initOracle, std::vector<std::string> resOracle,
            std::string initText, int poemId, std::vector<int> inputBlankIndex, platform::GObject* touch);
  void InitComponent() override;
  void update() override { CheckResult(); }
  void TouchBegin();
  void TouchMove();
  void TouchEnd();
  // The loader shows "ui://MiniGame36/img_{set}_{key}", the set falling back when the package lacks it.
  void SetIcon(platform::GLoader* loader, const std::string& key) const;

  // The drag area: its own touch events move the tiles.
  platform::GObject* touch = nullptr;
  platform::GTextField* poemtitle = nullptr;
  platform::GTextField* poet = nullptr;
  platform::GList* oracletitle = nullptr;
  platform::GList* poemlist = nullptr;
  platform::GList* blocklist = nullptr;
  std::vector<platform::GTextField*> cnPoem;
  std::vector<platform::GLoader*> oracleItem;
  std::vector<platform::GLoader*> blockItem;
  int touchblockIndex = -1;
  platform::Vector2 initPos;
  std::string initText;
  std::vector<int> inputBlankIndex;
  std::vector<int> blankIndex;
  std::vector<std::string> initOracle;
  std::vector<std::string> resOracle;
  std::vector<bool> blockCanTouch;
  std::vector<bool> isEmpty;
  int poemId = 0;
  std::map<int, std::string> indexToOracleDic;

 private:
  std::vector<int> listeners_;
  std::weak_ptr<platform::GObject> touchAlive_;
};

class MiniGame36Dialog : public MiniGameTemplateDialog {
 public:
  MiniGame36Dialog();
  ~MiniGame36Dialog() override;

  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  // The rules let go of the lists before the component tree goes.
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame36Dialog"; }

  void SetGameResult(bool isWin);
  void TimeUpdate();
  void UpdateBaseData();
  // "倒计时:" with the minutes and seconds of whole seconds left.
  static std::string CountdownText(int seconds);

  platform::GList* charList = nullptr;
  platform::GTextField* levelLabel = nullptr;
  platform::GTextField* remain = nullptr;
  platform::GTextField* chance = nullptr;
  platform::GTextField* countdown = nullptr;
  platform::GObject* touch = nullptr;
  platform::GComponent* widget = nullptr;
  platform::GTextField* poemtitle = nullptr;
  platform::GTextField* poet = nullptr;
  platform::GList* oracletitle = nullptr;
  platform::GList* poemlist = nullptr;
  platform::GList* blocklist = nullptr;
  platform::Controller* levelController = nullptr;

  int gameType = 0;
  std::unique_ptr<MiniGame36HelperBase> helper;
  bool isGameOver = false;
  int remaindata = 0;
  int chancedata = 0;
  float time = 0;
};

}  // namespace minigame
