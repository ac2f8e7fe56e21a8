// The widgets of the relic lists: the relic cell (icon, name, quality look and effects, fragments
// over the activation need, stars), the row of up to three cells, the group title, the attribute
// block of the relic total, and the suit card with its tier lines.
//
//   gear::RegisterRelicInfoWidgets();
//   cell->Assgin(gear::RelicWrapInfo(agent, 301), -1);   // -1: the record's star
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gear/relics/RelicWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace config {
class RelicSuit;
}
namespace platform {
class GList;
class GLoader3D;
}  // namespace platform

namespace gear {

void RegisterRelicInfoWidgets();

// One row of the relic list: a group title (Qua set) or up to three relics of the group showQua.
struct ShowRelicListData {
  ShowRelicListData(std::int32_t qua, std::int32_t show, std::vector<RelicWrapInfo> relics)
      : Qua(qua), showQua(show), data(std::move(relics)) {}
  std::int32_t Qua = 0;
  std::int32_t showQua = 0;
  std::vector<RelicWrapInfo> data;
};

// The quality's entry of a quality-indexed resource list (index quality - 2); empty outside it.
std::string RelicQualityEntry(const std::vector<std::string>& list, std::int32_t quality);

class RelicInfoCell : public platform::GButton, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://Treasure/Unit_treasure";
  void ConstructFromResource() override;
  const char* TypeName() const override { return "RelicInfoCell"; }
  std::string BindClassName() const override { return "RelicInfoCell"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // `showStar` -1: the record's star.
  void Assgin(const RelicWrapInfo& info, std::int32_t showStar);
  void SetUpgrade(bool red);
  void SetRedDot(bool red);

  platform::Controller* _state = nullptr;
  platform::Controller* _quality = nullptr;
  platform::Controller* _redDot = nullptr;
  platform::Controller* _upgrade = nullptr;
  platform::GObject* _star = nullptr;
  platform::GProgressBar* _bar = nullptr;
  platform::GTextField* _barNum = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::GLoader3D* _vfxbg = nullptr;
  platform::GLoader3D* _vfxfront = nullptr;
  platform::GLoader* _longQua = nullptr;
};

class RelicInfo3List : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://Treasure/Unit_treasure3";
  void ConstructFromResource() override;
  const char* TypeName() const override { return "RelicInfo3List"; }
  std::string BindClassName() const override { return "RelicInfo3List"; }
  void DescribeFields(ui::BindFieldList& f) override;

  void Assgin(std::vector<RelicWrapInfo> data, std::int32_t index, std::function<void(std::int32_t)> click);
  void OnItemRenderer(int i, platform::GObject* obj);

  platform::GList* _list = nullptr;
  std::vector<RelicWrapInfo> _data;
  std::function<void(std::int32_t)> _clickAct;
  std::int32_t _index = 0;
};

class RelicInfoTitle : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://Treasure/Unit_treasureTitle";
  void ConstructFromResource() override;
  const char* TypeName() const override { return "RelicInfoTitle"; }
  std::string BindClassName() const override { return "RelicInfoTitle"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // "(active/total)": the group's active relics over the season's relics of the first relic's quality.
  void Assgin(const std::vector<RelicWrapInfo>& data, std::int32_t Index);

  platform::GTextField* _title = nullptr;
  platform::Controller* _style = nullptr;
  platform::GTextField* _num = nullptr;
};

class TipCell : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://Treasure/Unit_tipCell";
  void ConstructFromResource() override;
  const char* TypeName() const override { return "TipCell"; }
  std::string BindClassName() const override { return "TipCell"; }
  void DescribeFields(ui::BindFieldList& f) override;

  void Assgin(const std::map<std::int32_t, double>& attr, std::int32_t index);
  // Line i: "attr" the attribute name (with its race or career for keys of 1000 and more), "num" its value.
  void OnRenderItem(int i, platform::GObject* line);

  platform::GList* _list = nullptr;
  platform::GTextField* _title = nullptr;
  std::map<std::int32_t, double> _attr;
};

class RelicSuitText : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://Treasure/Unit_suitText";
  void ConstructFromResource() override;
  const char* TypeName() const override { return "RelicSuitText"; }
  std::string BindClassName() const override { return "RelicSuitText"; }
  void DescribeFields(ui::BindFieldList& f) override;

  void Assgin(const config::RelicSuit& cfg, std::int32_t index, bool unlock);
  void SetState(bool unlock);

  platform::Controller* _state = nullptr;
  platform::GTextField* _title = nullptr;
};

class RelicSuitItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://Treasure/Unit_suit";
  void ConstructFromResource() override;
  const char* TypeName() const override { return "RelicSuitItem"; }
  std::string BindClassName() const override { return "RelicSuitItem"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // Index: the suit id.
  void Assgin(std::vector<RelicWrapInfo> data, std::int32_t Index, std::function<void(std::int32_t)> click);

  platform::GTextField* _title = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GList* _suitlist = nullptr;
  platform::GList* _addlist = nullptr;
  platform::Controller* _style = nullptr;
  std::vector<RelicWrapInfo> _data;
  // The suit id; its tier rows are looked up on each draw of the tier list, so a reload of the suit
  // table is read afresh.
  std::int32_t _suitId = 0;
  std::function<void(std::int32_t)> _clickAct;
};

}  // namespace gear
