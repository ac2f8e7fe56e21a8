// Mini-game 1, a merge defence on one board: monsters circle four route points, gold trickles in
// and buys heroes into fifteen fixed slots, every hero shoots the nearest monster in range, and a
// hero dragged onto one of the same type and level merges into one of the next level. A game is
// a number of waves, each with its own time limit: clearing the last wins and reports the level,
// running out of time in any wave loses.
//
//   minigame::MiniGame1Dialog::RegisterItems();     // the package items' classes
//   platform::AssetManager::Current().RegisterAsset("DefaultGameSetting", setting);
//   dialog->Assign(1, 0);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "minigame/arcade/ArcadeGameDialog.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/GObject.h"

namespace platform {
class GButton;
class GGraph;
class GList;
class GProgressBar;
class GTextField;
class GTweener;
}  // namespace platform

namespace minigame {

class MiniGameHero;
class MiniGameResult;

struct MonsterInfo {
  float HP = 0;
};

// The game's settings, a data asset ("DefaultGameSetting").
class GameSetting final : public platform::AssetObject {
 public:
  static constexpr const char* kAddress = "DefaultGameSetting";
  GameSetting() : platform::AssetObject(kAddress) {}
  float monsSpawnCD = 1;
  std::int32_t numOfMonsterInEachWave = 1;
  std::int32_t totalNumWave = 1;
  std::int32_t limitTime = 60;
  std::int32_t goldProduceNum = 1;
  std::int32_t goldCDSecond = 1;
  MonsterInfo commonMonster;
  MonsterInfo bossMonster;
  std::vector<std::int32_t> heroCost;
  float heroAtkCDTime = 1;
  std::vector<std::int32_t> heroAtkList;
  float heroMaxAtkRange = 300;
};

class GameManager {
 public:
  static GameManager& instance();
  void SetSetting(std::shared_ptr<const GameSetting> setting) { setting_ = std::move(setting); }
  // The loaded settings, or null before the first load.
  static const GameSetting* GetSetting() { return instance().setting_.get(); }

 private:
  std::shared_ptr<const GameSetting> setting_;
};

class FloatItem final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame1/FloatItem";
  void ConstructFromResource() override;
  void SetText(const std::string& str);
  void ShowImage(bool doShow);
  platform::GTextField* number = nullptr;
  platform::GObject* loader = nullptr;
};

struct FloatItemWithTime {
  FloatItemWithTime(std::shared_ptr<FloatItem> item, double t) : fi(std::move(item)), time(t) {}
  std::shared_ptr<FloatItem> fi;
  double time = 0;
};

// The static state of a game (one at a time): gold, the wave and spawn clocks, float texts, and
// the geometry of the game area (the dialog's content, y pointing down).
struct GameHandler {
  static constexpr int SECOND_PER_MINUTE = 60;
  static constexpr double FLOAT_ITEM_DURATION_SECOND = 1.0;
  static constexpr float HERO_NUM_LIMIT = 15.0F;
  static constexpr float COLLIDE_SQRT_RANGE = 1000.0F;

  static inline float ModifyX = 0;
  static inline platform::GComponent* widgetContext = nullptr;
  static inline platform::GComponent* resRoot = nullptr;
  static inline platform::GComponent* bulletRoot = nullptr;
  static inline platform::GComponent* moneyBarRoot = nullptr;
  static inline platform::Vector2 floatItemMoveRoute{0, -50};
  static inline std::vector<FloatItemWithTime> fiList;
  static inline std::int32_t gold = 0;
  static inline double golddedTime = 0;
  static inline double goldCDTime = 0;
  static inline std::int32_t goldAddon = 0;
  static inline bool isGameOver = true;
  static inline double enterWaveTime = 0;
  static inline double lastSpawnTime = 0;
  static inline std::int32_t generatedMonsNum = 0;
  static inline std::int32_t curWave = 0;

  // The real-time clock every timer of the game reads.
  static double Now();
  static void GameStart();
  static void LoadGoldSetting();
  static void ProduceGold();
  static void CostGold(std::int32_t value);
  static bool IsGoldEnough(std::int32_t value) { return gold >= value; }
  static std::string GetTimerStr(double deltaTime, std::int32_t wave);
  static void GetFloatItem(const std::string& str, platform::Vector2 initPos, bool isShowImage);
  static void ClearFloatItemList();
  // Destroys every float text (the dialog's close).
  static void DestroyFloatItems();
  static platform::Vector2 GetDefaultFloatPos();
  static platform::Vector2 GetWidgetCenterUpper();
  // A point of `com`'s local space in game-area coordinates.
  static platform::Vector2 ToContext(const platform::GObject* com, platform::Vector2 local);
  // A game-area point in `com`'s local space.
  static platform::Vector2 FromContext(const platform::GObject* com, platform::Vector2 point);
  static platform::Vector2 GetCenter(const platform::GObject* com);
  static platform::Vector2 GetDir(const platform::GObject* target, const platform::GObject* from);
  static float GetSqrtDist(const platform::GObject* a, const platform::GObject* b);
  static bool TestCollide(const platform::GObject* com1, const platform::GObject* com2, float collideRange);
  static bool TestCollide(platform::Vector2 a, platform::Vector2 b, float collideRange);
  // The primary pointer in game-area coordinates while it is held, else (-inf, -inf).
  static platform::Vector2 GetMousePosition();
  static bool IsMouseDown();
  static bool IsMouseClicked();
  // A tip text (the SystemTip of the key) as a float text above the board's centre.
  static void ShowTip(const std::string& key);
  static void CloseMiniGame();
};

class UnitBar final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame1/Unit_Bar";
  ~UnitBar() override;
  void ConstructFromResource() override;
  void SetMaxValue(double value);
  void SetValue(double value, double duration);
  double GetValue() const;
  platform::GProgressBar* bar = nullptr;
  platform::GTextField* number = nullptr;

 private:
  std::shared_ptr<platform::GTweener> _tween;
};

class MoneyBar final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame1/MoneyBar";
  void ConstructFromResource() override;
  void SetGold(std::int32_t val);
  void SetHero(std::int32_t cur);
  platform::GTextField* numberGold = nullptr;
  platform::GTextField* numberHero = nullptr;
};

enum class MonsterType : std::int32_t { Common = 0, Boss = 1 };

// The board: the fifteen hero slots of `list`, the route, the layers, the HUD and the result.
class UnitWidget final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame1/Unit_widget";
  static inline std::vector<platform::GObject*> routes;

  ~UnitWidget() override;
  void ConstructFromResource() override;
  void InitComponent();
  void SpawnNewMons(platform::GObject* context, MonsterType type);
  void SetTimer(const std::string& timestr);
  void SetProcess(double cur, double tot);
  void SetMoneyBarText(std::int32_t goldCnt, std::int32_t heroCnt);
  void SetSummonCost(std::int32_t cost);
  void ShowResult(bool isWin);
  void HideResult();
  void OnBackBtnClicked();
  void OnSummonBtnClicked();

  platform::GList* list = nullptr;
  platform::GButton* btnBack = nullptr;
  platform::GTextField* timer = nullptr;
  UnitBar* barMonsterProcess = nullptr;
  platform::GObject* tMonsterPig = nullptr;
  platform::GObject* tMonsterBoss = nullptr;
  MiniGameHero* draggingHero = nullptr;
  MoneyBar* moneyBar = nullptr;
  platform::GButton* btnSummon = nullptr;
  platform::GTextField* txtSummonBtn = nullptr;
  platform::GObject* monsterStartFromHere = nullptr;
  platform::GComponent* resRoot = nullptr;
  platform::GComponent* bulletRoot = nullptr;
  std::shared_ptr<MiniGameResult> resultPanel;
};

class MiniGame1Dialog final : public ArcadeGameDialog {
 public:
  static constexpr const char* kPackage = "MiniGame1";
  static void RegisterItems();

  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void OnOpen() override;
  void OnClose() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  std::string BindClassName() const override { return "MiniGame1Dialog"; }

  void InitConfigAndCache();
  void RefreshWaveConfig();
  void GenerateMonster();
  void UpdateHUD();
  void ResetHUD();

  UnitWidget* widget = nullptr;
  platform::GTextField* _level = nullptr;
  std::int32_t monsterNum = 0;
  std::int32_t totWaves = 0;
  std::int32_t limitTime = 0;
  float monsSpawnCDTime = 0;

 protected:
  // On the playfield's own result panel (the dragged hero's follower hidden), then a win reported.
  void ShowResult(bool isWin) override;
};

}  // namespace minigame
