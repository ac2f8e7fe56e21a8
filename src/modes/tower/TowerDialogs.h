// The trial tower's small dialogs: the floor awards in three bands (claimable,
// not yet reached, claimed), the daily award of the highest floor cleared, the
// enemies of a floor (the temple's levels use it too) and the tower card offer.
// Each binds its fields by name and closes on a tap on its mask.
//
//   auto daily = co_await ui::UIHelper::OpenDialog<modes::DailyAwardDialog>();
//   if (daily) daily->Assign(modes::TowerHelper::CurrentAwardId());
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/uitk/GObject.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GTextField;
}  // namespace platform

namespace modes {

struct TowerAwardInfo {
  std::int32_t chapterId = 0;
  // 0 not yet reached, 1 claimable, 2 claimed.
  std::int32_t state = 0;
  std::string name;
  // The last award of its group.
  bool isEnd = false;
  std::vector<std::int32_t> awardList;
};

class TowerAwardItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TowerAwardItem"; }
  void ShowAwards(const std::vector<std::int32_t>& pairs);

  std::int32_t trialAwardId = 0;
  platform::Controller* state = nullptr;
  platform::GTextField* title = nullptr;
  platform::GList* list = nullptr;
  platform::GButton* getBtn = nullptr;
  platform::Controller* chapter = nullptr;
};

class TowerAwardDialog : public ui::UIDialog {
 public:
  TowerAwardDialog() { _cacheAwardList.reserve(128); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TowerAwardDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override { Refresh(false); }
  void OnClickMask() override { Close(); }
  void Refresh(bool force);

  platform::GButton* _backBtn = nullptr;
  platform::GList* _list = nullptr;
  platform::GTextField* _title = nullptr;
  platform::Controller* _state = nullptr;
  std::vector<TowerAwardInfo> _cacheAwardList;

 private:
  void RenderRow(int index, platform::GObject* cell);
};

class DailyAwardDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "DailyAwardDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  // The floor (TowerHelper::CurrentAwardId()).
  void Assign(std::int32_t id);
  void OnClickOk();

  platform::GList* _list = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GTextField* _content = nullptr;
  platform::Controller* _reward = nullptr;
  std::int32_t _id = 0;
  std::optional<std::vector<std::int32_t>> _awardList;

 private:
  void RenderReward(int index, platform::GObject* cell);
  void Draw();
};

class TowerDetailDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TowerDetailDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  // None shows an empty list.
  void Assign(const std::optional<std::vector<std::int32_t>>& monsters);

  platform::GButton* _backBtn = nullptr;
  platform::GList* _monsterList = nullptr;
  std::vector<std::int32_t> _cacheMonsterList;
};

class TowerVIPBuyDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TowerVIPBuyDialog"; }
  platform::Task<bool> WaitReady() override;
  void OnOpen() override { Refresh(); }
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void Refresh();

  platform::GComponent* _widget = nullptr;
};

}  // namespace modes
