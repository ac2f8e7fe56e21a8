// The player's camp summary on the world-map and base screens: the head, the city level (with the
// season's limit), the population and its progress toward the next city level, the total camp
// score and the icons of the camp buffs in force. The host loads its tables in WaitReady
// (LoadConfig), calls Refresh when shown and steps it every frame.
//
//   co_await camp::SlgPlayerWidget::LoadConfig();
//   _player->Refresh();
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/messages/slgbuff.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GObject.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class GList;
class GLoader;
class GProgressBar;
class GTextField;
}  // namespace platform

namespace camp {

class SlgBuffItem {
 public:
  // The icon of the buff's SlgBuff row into the cell's "icon" loader; nothing without a row.
  static void Assign(platform::GObject* cell, const pbproto::SlgBuffInfo& buffInfo);
};

class SlgPlayerWidget : public ui::UIObjectWrap<platform::GComponent> {
 public:
  platform::GObject* _head = nullptr;
  platform::GTextField* _cityLevel = nullptr;
  platform::GTextField* _strPeople = nullptr;
  platform::GTextField* _strScore = nullptr;
  platform::GProgressBar* _bar = nullptr;
  platform::GList* _itemList = nullptr;
  std::int32_t _mainCityCampID = 0;
  std::function<void()> OnClickBuff;

  static platform::Task<> LoadConfig();

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgPlayerWidget"; }
  void InitComponent() override;
  void Update() override;

  void Refresh();
  void RefreshInfo();
  void RefreshBuff();
  void OnClicked();
  void OnRenderBuffItem(int index, platform::GObject* item);
  const std::vector<pbproto::SlgBuffInfo>& BuffList() const { return _buffList; }

 private:
  std::vector<pbproto::SlgBuffInfo> _buffList;
};

}  // namespace camp
