// The world tab: the hub of the PvE and contest modes. Eight feature buttons, each bound to its
// feature entry handler, five of them showing their mode's state (a description, a look and a
// countdown), the mining contest's red dot, the glacier's sweep mark and a currency bar.
//
//   // "WorldDialog" is one of the home tabs (HomeTabDialogs); the tab bar opens it by row name.
//   home::WorldTabServices::Get().glacierSeason = [] { return GlacierData.Season; };   // at start-up
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/UIDialog.h"
#include "widget/SysFuncButton.h"

namespace widget {
class MoneyResWidget;
class TimeFieldCountDown;
}  // namespace widget

namespace home {

// The contest facts the world tab shows that no other home screen reads (the arena, the glacier
// expedition and the mining contest); an empty slot answers 0 or false, or does nothing.
struct WorldTabServices {
  struct ArenaTimes {
    std::int64_t StartTime = 0;
    std::int64_t EndTime = 0;
    std::int64_t EndShowTime = 0;
  };
  // ArenaData's StartTime, EndTime and EndShowTime (Unix seconds).
  std::function<ArenaTimes()> arenaTimes;
  // GlacierData's season number and the season's EndTime; GlacierHelper.HasMopUpNum and
  // GlacierHelper.RequestGlacierData.
  std::function<std::int32_t()> glacierSeason;
  std::function<std::int64_t()> glacierEndTime;
  std::function<bool()> glacierHasMopUpNum;
  std::function<void()> requestGlacierData;
  // LodeData's ShowEndTime (Unix seconds) and LodeHelper.CallMiningInfoSer.
  std::function<std::int64_t()> lodeShowEndTime;
  std::function<void()> callMiningInfo;

  static WorldTabServices& Get();
  static void Reset() { Get() = WorldTabServices{}; }
};

class WorldDialog : public ui::UIDialog {
 public:
  // A feature button with its look, countdown, descriptions and floor number.
  class BtnItem : public widget::SysFuncButton, public ui::IBindable {
   public:
    static void Register(const std::string& url);
    void ConstructFromResource() override;
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "WorldDialog.BtnItem"; }
    const char* TypeName() const override { return "WorldDialog.BtnItem"; }
    void OnUpdate() override;

    void SetDesc(const std::string& text);
    void SetDesc2(const std::string& text);
    void SetState(std::int32_t state);
    void SetEndTime(std::int64_t endTime, std::function<void()> callback);
    void SetFloor(std::int32_t floor);
    // Steps the countdown (the dialog's per-frame pass, also while the feature is locked).
    void StepTime();

    platform::Controller* _state = nullptr;
    std::shared_ptr<widget::TimeFieldCountDown> _time;
    platform::GTextField* _desc = nullptr;
    platform::GTextField* _desc2 = nullptr;
    platform::GTextField* _floor = nullptr;
    // The end time the countdown was last given.
    std::int64_t endTime = 0;
  };

  std::string BindClassName() const override { return "WorldDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnOpen() override;
  void OnShow() override;
  void OnUpdate() override;

  void RefreshLodeText();
  void RefreshLodeRed();
  void RefreshArenaText();
  void RefreshGlacierText();
  void RefreshMopUp();
  void RefreshChampText();
  void RefreshBabelTower();
  void RefreshTemple();

  std::shared_ptr<widget::MoneyResWidget> _money;
  BtnItem* _funcBtn1 = nullptr;
  BtnItem* _funcBtn2 = nullptr;
  BtnItem* _funcBtn3 = nullptr;
  BtnItem* _funcBtn4 = nullptr;
  BtnItem* _funcBtn5 = nullptr;
  BtnItem* _funcBtn6 = nullptr;
  BtnItem* _funcBtn7 = nullptr;
  BtnItem* _funcBtn8 = nullptr;
  platform::GComponent* _lodered = nullptr;
  platform::Controller* _mopup = nullptr;
  bool isStarDay = false;
  bool callSer = false;
  // The championship phase last shown (1 to 6).
  std::int32_t champPhase = 0;
};

}  // namespace home
