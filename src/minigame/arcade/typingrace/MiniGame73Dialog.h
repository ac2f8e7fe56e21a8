// The typing race: the player's runner and a robot race along two tracks of blocks. Typing the
// shown word exactly moves the runner by the word's length; the robot moves every 6 to 8 s by
// the length of the word being shown. Whoever covers the track first decides the race.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "minigame/arcade/ArcadeGameDialog.h"

namespace platform {
class GLoader3D;
class GTextField;
class GTextInput;
class GTweener;
}  // namespace platform

namespace minigame::mg73 {

class MiniGame73Dialog : public ArcadeGameDialog {
 public:
  static constexpr const char* Placeholder = "输入对应文字";
  static constexpr double ResultDelaySeconds = 0.5;
  static constexpr double ScrollSeconds = 2.0;
  static constexpr double RevealInterval = 0.1;

  ~MiniGame73Dialog() override;
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame73Dialog"; }

  // A race of a drawn length (10 to 18 blocks).
  void StartGame();
  // A race over `totalBlocks` blocks.
  void StartRace(int totalBlocks);
  void RestoreContainerPositions();

  int TotalBlocks() const { return _totalBlocks; }
  int PlayerPos() const { return _playerPos; }
  int RobotPos() const { return _robotPos; }
  const std::string& CurrentWord() const { return _currentWord; }
  bool IsGameOver() const { return _isGameOver; }
  bool IsPlayerMoving() const { return _isPlayerMoving; }
  const std::vector<platform::GObject*>& PlayerBlocks() const { return _playerBlocks; }
  const std::vector<platform::GObject*>& RobotBlocks() const { return _robotBlocks; }
  float BlockStep() const { return _blockWidth + _blockSpacing; }

  platform::GComponent* _widget = nullptr;
  platform::GComponent* _gameArea = nullptr;
  platform::GComponent* _player = nullptr;
  platform::GComponent* _robot = nullptr;
  platform::GComponent* _start1 = nullptr;
  platform::GComponent* _start2 = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextInput* _input = nullptr;
  platform::GComponent* _playerRoot = nullptr;
  platform::GComponent* _robotRoot = nullptr;
  platform::GTextField* _levelLabel = nullptr;

 private:
  struct Track {
    platform::GComponent* root = nullptr;
    std::vector<platform::GObject*>* blocks = nullptr;
    std::shared_ptr<platform::GTweener>* tweener = nullptr;
    bool* moving = nullptr;
    platform::GLoader3D* spine = nullptr;
  };

  void InitializeBlocks();
  void BuildTrack(platform::GComponent* first, platform::GComponent* root, const char* item,
                  std::vector<platform::GObject*>& blocks, std::vector<std::shared_ptr<platform::GObject>>& finish);
  void ReleaseBlocks(bool withFirst);
  void ShowNextWord();
  void OnInputTextChanged();
  void OnInputFocusIn();
  void OnInputFocusOut();
  void CheckInput();
  void MovePlayer();
  void MoveRobot();
  void Move(Track track, int from, int steps);
  void PlayerWin();
  void PlayerLose();
  void UnbindInput();

  std::int32_t _curLevel = 0;
  bool _isGameOver = false;
  int _playerPos = 0;
  int _robotPos = 0;
  float _robotTimer = 0;
  bool _isPlayerMoving = false;
  bool _isRobotMoving = false;
  std::shared_ptr<platform::GTweener> _playerTweener;
  std::shared_ptr<platform::GTweener> _robotTweener;
  std::vector<platform::GObject*> _playerBlocks;
  std::vector<platform::GObject*> _robotBlocks;
  std::vector<std::shared_ptr<platform::GObject>> _finishBlocks;
  float _blockWidth = 0;
  float _blockSpacing = -4;
  int _totalBlocks = 0;
  platform::GLoader3D* _playerSpine = nullptr;
  platform::GLoader3D* _robotSpine = nullptr;
  std::vector<std::string> _fixedWords{"穷哈哈", "看日出", "等日落", "速速", "跑步", "我不能输", "加油"};
  int _currentWordIndex = 0;
  std::string _currentWord;
  int changedId_ = 0, focusInId_ = 0, focusOutId_ = 0;
};

// The number of characters (code points) of a UTF-8 text.
int CharacterCount(const std::string& text);
// The text without white space at either end.
std::string TrimmedText(const std::string& text);

}  // namespace minigame::mg73
