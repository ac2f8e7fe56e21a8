// The season page of the clan pay quests (show type 3). Beside the quest list it shows, for a
// player in a clan, a slowly scrolling line of the members whose payments in this activity reach
// the season's threshold (ClanShowChargeCount), asked of the clan service on open; for a player
// without a clan, a preview of the clan rewards (ClanShowAward) and a button to the clan list.
// The clan check runs on open only.
//
//   ui::UIHelper::OpenDialog<QuestTemplateClan>("QuestTemplateClan", std::any(ActParam(11, 3)));
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "activity/QuestTemplate.h"

namespace activity {

class QuestTemplateClan : public QuestPageBase<TemplateDialog> {
 public:
  QuestTemplateClan();
  std::string BindClassName() const override { return "QuestTemplateClan"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;

  void CheckHaveClan();
  void ChangeFontColor();
  void Show() override;
  // The names of the payers at or above the threshold, in list order, joined by ",".
  void SetContentName();
  // One scroll step every ClanNameScrollTime seconds while the names overflow their pane.
  void UpdateNameList(float deltaTime);
  void DoClanChargeMemberNameRequest();
  void GotoClanClicked();

  // The names line made from the records (names escaped for the rich text).
  static std::string NamesLine(const std::vector<pbproto::ClanPayInfo>& list, std::int64_t threshold);

  platform::GList* _listAward = nullptr;
  platform::Controller* _haveClan = nullptr;
  platform::Controller* _fontColor = nullptr;
  platform::GTextField* _contentName = nullptr;
  platform::GComponent* _nameScroll = nullptr;
  platform::GButton* _btnClan = nullptr;
  platform::GTextField* _desc = nullptr;

  std::vector<std::int32_t> awardArray;
  std::string clanDesc;
  std::int32_t clanChargeCount = 0;

 private:
  bool listSet_ = false;
  float _timeScroll;
  float scrollY_ = 0;
};

}  // namespace activity
