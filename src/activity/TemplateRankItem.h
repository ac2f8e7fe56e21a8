// The display widgets of season rankings: TemplateRankItem (one ranking row, also the player's
// own), TemplateRankCrown (one of the three podium places with the holder's figure) and
// TemplateRankAward (one reward tier: a rank range and its rewards). They only show a RankInfo
// record or an ActivityRankAward row and open the holder's profile; the tips buttons call
// ActivityTemplateHelper::OnClickRankTips, set by the screen that owns the ranking.
//
//   row->Assign(pbproto::RankType::RankWealth, &info, -1);
//   crown->Assign(&info, 0, rankType);                 // null: the empty place
//   tier->Assign(&awardRow);  tier->SetState(1);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/messages/rank.pb.h"
#include "platform/tasks/Task.h"
#include "ui/UIControlBinding.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GButton;
class GLoader3D;
class GList;
class GTextField;
}  // namespace platform

namespace config {
class ActivityRankAward;
}

namespace clan {
class RankCrown;
}

namespace social {
class UnitHead;
}

namespace widget {
class IdNumItemBoxList;
}

namespace activity {

// Opens the profile of a record's holder (the player id is PlayerUid up to its first "_").
void OpenRankProfile(const pbproto::RankInfo* info);

class TemplateRankItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TemplateRankItem"; }
  const char* TypeName() const override { return "TemplateRankItem"; }

  // showRank -1 shows the record's own rank.
  void Assign(pbproto::RankType rankType, const pbproto::RankInfo* info, std::int32_t showRank);
  // An empty place: its rank and the text of what it takes.
  void AssignNoRank(std::int32_t rank, const std::string& desc);
  void HadRank(bool hadRank);
  void ShowTips(pbproto::RankType rankType);
  void Show();
  void ClickHead() { OpenRankProfile(_info ? &*_info : nullptr); }
  void ClickTips();

  // "[B]" of an ExtraData "A_B", "[A]" of "A", "" without data.
  static std::string SectionText(const std::string& extraData);

  platform::GTextField* _rankNum = nullptr;
  platform::GTextField* _tribeName = nullptr;
  platform::GTextField* _serviceName = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GTextField* _num2 = nullptr;
  platform::GTextField* _section = nullptr;
  platform::GTextField* _conditionDesc = nullptr;
  platform::Controller* _noRank = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _hadRank = nullptr;
  platform::Controller* _details = nullptr;
  platform::Controller* _hasTeam = nullptr;
  social::UnitHead* _player = nullptr;
  platform::GButton* _btnTips = nullptr;

 private:
  pbproto::RankType _rankType{};
  std::optional<pbproto::RankInfo> _info;
  std::int32_t _showRank = -1;
};

class TemplateRankCrown : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TemplateRankCrown"; }
  void InitComponent() override;

  void Assign(const pbproto::RankInfo* info, std::int32_t index, pbproto::RankType rankType);
  void ShowTips(pbproto::RankType rankType);
  void ShowHero();
  // Starts loading the holder's figure (not awaited), "idle" looping.
  void LoadSpine(const std::string& showModel);

  const std::optional<pbproto::RankInfo>& Info() const { return _info; }

  std::shared_ptr<clan::RankCrown> _crown;
  platform::GTextField* _server = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GButton* _btnTips = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _style = nullptr;
  platform::Controller* _details = nullptr;
  platform::GLoader3D* _modelLoader = nullptr;

 private:
  std::optional<pbproto::RankInfo> _info;
};

class TemplateRankAward : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TemplateRankAward"; }
  const char* TypeName() const override { return "TemplateRankAward"; }

  void Assign(const config::ActivityRankAward* info);
  void Show();
  void SetState(std::int32_t index);
  void SetStyle(std::int32_t index);

  // "4-10", "3" when both ends are equal, "999+" for 999 to 999.
  static std::string RangeText(std::int32_t rankMin, std::int32_t rankMax);

  platform::GTextField* _rankNum = nullptr;
  platform::GList* _list1 = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _style = nullptr;

 private:
  const config::ActivityRankAward* _info = nullptr;
};

}  // namespace activity
