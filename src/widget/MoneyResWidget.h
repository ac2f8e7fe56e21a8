// The currency bar along a screen's top edge: one MoneyResItem cell (icon and
// owned amount) per id of the show list, redrawn in the frames in which the
// player's currencies or bag change; a tap opens the id's source screen. The fly
// tweens ask it where a currency's icon is.
//
//   auto bar = ui::UIObjectWrap<platform::GComponent>::Create<widget::MoneyResWidget>(component);
//   bar->SetShowList(config::ClientParameterTable::DefaultMoneyList);
//   bar->Refresh(true);
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Vector.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIObjectWrap.h"

namespace widget {

class MoneyResItem : public platform::GComponent {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "MoneyResItem"; }

  void SetData(std::int32_t itemId);
  void SetData(std::int32_t itemId, std::int64_t num);
  void SetPercentData(std::int32_t itemId, std::int64_t max);
  // The gain animation: "+gain" when an id of ItemShowAdd grew since the last look.
  void RefreshAddPlay();
  // A stand-alone cell: redraws the owned amount when currencies or items changed.
  void Update();
  void SetClick();
  void OnClickMoney();
  std::int32_t ItemId() const { return _itemId; }

  platform::GLoader* icon = nullptr;
  platform::GTextField* num = nullptr;
  platform::GTextField* _numAdd = nullptr;
  platform::Transition* _addPlay = nullptr;

 private:
  void SetIcon(std::int32_t itemId);
  std::int32_t _itemId = 0;
  std::int64_t _cacheNum = -1;
};

class MoneyResWidget : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override { f.Control("list", _list); }
  std::string BindClassName() const override { return "MoneyResWidget"; }
  void Update() override;
  void Refresh(bool force);
  void SetShowList(std::vector<std::int32_t> showList) { _showList = std::move(showList); }
  bool HasMoneyID(std::int32_t moneyID) const;
  void SetMax(std::int32_t itemId, std::int64_t max) { _maxList[itemId] = max; }
  void SetWidthCoef(float coef);
  // The screen position of the centre of the id's icon; (0, 0) when not shown.
  platform::Vector2 GetIconGlobalPos(std::int32_t moneyID) const;
  void OnRenderMoneyList(int index, platform::GObject* item);
  void OnClickMoneyList(std::int32_t itemId);

 private:
  platform::GList* _list = nullptr;
  std::vector<std::int32_t> _showList;
  std::map<std::int32_t, std::int64_t> _maxList;
  float _width = 0;
};

}  // namespace widget
