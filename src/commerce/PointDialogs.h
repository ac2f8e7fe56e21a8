// Summoning points: draws earn points (a currency) that buy one draw of a point pool.
// PointDialog is the point draw of a standard or relic pool; PointStoreDialog the point draw
// of the race pools, where the player picks a race point pool and can tick the box that stops
// race points from lighting the summoning red dot ("RacePointEnough").
//
//   auto points = co_await ui::UIHelper::OpenDialog<commerce::PointDialog>();
//   points->Assign(row->DefineId, wishEffect, lockSeconds, need, /*showStar=*/true);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace commerce {

class PointDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "PointDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  // MaxNum: the points the draw needs, already reduced by the caller.
  void Assign(std::int32_t poolId, platform::GLoader3D* vfx, float DisableInputTime, double MaxNum, bool showStar);
  void ClickDraw();

  std::int32_t _drawPoolId = 0;
  platform::GLoader3D* _vfx = nullptr;
  float _DisableInputTime = 0;
  double _MaxNum = 0;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _heroName = nullptr;
  platform::GTextField* _content = nullptr;
  platform::GList* _list = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  platform::GButton* _backBtn = nullptr;

 private:
  void Show();
};

class PointStoreDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "PointStoreDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override { Show(); }
  void OnUpdate() override;
  void OnClickMask() override { CloseStore(); }

  void Show();
  void ClickDraw();
  // Stores the check box as "RacePointEnough" (permanent), marks the bag changed, closes.
  void CloseStore();

  std::int32_t _drawPoolId = 0;
  std::int32_t defaultCost = 21;
  std::vector<platform::GButton*> _raceBtnList;
  platform::GLoader* _icon = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GButton* _drawBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _chooseBtn = nullptr;
};

}  // namespace commerce
