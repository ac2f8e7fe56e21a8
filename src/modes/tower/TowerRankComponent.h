// The top-three strip of one ranking beside a mode's floor or level view, with
// a button to the full ranking. It asks the server for the ranking when shown
// and redraws in the frame in which the rank node changes; a place without an
// entry shows its empty page. Other players' names are shown as plain text.
//
//   auto rank = ui::UIObjectWrap<platform::GComponent>::Create<modes::TowerRankComponent>(screen);
//   rank->Show(pbproto::RankType::RankTrial);
//   rank->Update();   // each frame, from the host screen
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/uitk/GObject.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GButton;
class GTextField;
}  // namespace platform

namespace pbproto {
enum class RankType : std::int32_t;
}

namespace modes {

class TowerRankItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TowerRankItem"; }
  void Assign(const std::string& name, const std::string& score, pbproto::RankType type);
  void IsEmpty(bool empty);

  platform::GTextField* _name = nullptr;
  platform::GTextField* _score = nullptr;
  platform::Controller* _isEmpty = nullptr;
};

class TowerRankComponent : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TowerRankComponent"; }
  void InitComponent() override;
  // The rank node's change redraws the rows.
  void Update() override;

  void Show(pbproto::RankType rankType);
  void ShowList();
  void ClickMore();

  platform::GButton* _moreBtn = nullptr;
  std::array<TowerRankItem*, 3> _rankItems{};
  pbproto::RankType _rankType{};
};

}  // namespace modes
