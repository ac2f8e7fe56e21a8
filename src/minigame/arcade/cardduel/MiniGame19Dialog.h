// The card duel: the player's hero against an enemy, turn by turn. In the player's half of a
// turn one merge of two equal cards (drag one onto the other) and one card played against the
// enemy's shield and hit points; in the enemy's half the hero's attack plays, the enemy strikes
// back and a new turn draws one card. Wins report under the game's fixed id 19.
#pragma once

#include <cstdint>
#include <vector>

#include "config/MiniGame19Level.h"
#include "minigame/arcade/ArcadeGameDialog.h"
#include "minigame/arcade/cardduel/MiniGame19Helper.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace platform {
class Controller;
class GList;
class GLoader;
class GLoader3D;
class GTextField;
}  // namespace platform

namespace minigame::mg19 {

class MiniGame19Dialog : public ArcadeGameDialog {
 public:
  // The id progress of this game is stored and reported under, whatever its award.
  static constexpr std::int32_t ReportId = 19;

  // A card of the hand ("ui://MiniGame19/Btn_Card"), draggable onto another for a merge.
  class CardItem : public platform::GButton, public ui::IBindable {
   public:
    static constexpr const char* kUrl = "ui://MiniGame19/Btn_Card";

    void ConstructFromResource() override;
    void DescribeFields(ui::BindFieldList& f) override;
    std::string BindClassName() const override { return "CardItem"; }
    const char* TypeName() const override { return "CardItem"; }

    void Assign(int index, const MiniGame19Helper::CardConfig& cfg);
    void SetSelect(bool value);

    platform::Controller* select = nullptr;
    platform::GLoader* _icon = nullptr;
    platform::GTextField* _title = nullptr;
    platform::GTextField* _num = nullptr;
    MiniGame19Helper::CardConfig Config;
    int Index = 0;
    bool IsSelected = false;
    platform::Vector2 OriginPos;
  };

  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame19Dialog"; }

  // One half-turn done; the player's turn begins when it closes the enemy's half.
  void AddOpNum();
  // The shown cards, in child order.
  std::vector<CardItem*> Cards() const;
  const std::vector<MiniGame19Helper::CardConfig>& Hand() const { return _cardDatas; }
  const MiniGame19Helper::AttrData& Self() const { return _selfData; }
  const MiniGame19Helper::AttrData& Enemy() const { return _enemyData; }
  int OpNum() const { return _opNum; }
  bool Merged() const { return _merged; }
  bool InAI() const { return _inAI; }

  platform::Controller* _op = nullptr;
  platform::Controller* _state = nullptr;
  platform::GComponent* _widget = nullptr;
  platform::GTextField* _turn = nullptr;
  platform::GTextField* _hp1 = nullptr;
  platform::GTextField* _shield1 = nullptr;
  platform::GTextField* _hp2 = nullptr;
  platform::GTextField* _shield2 = nullptr;
  platform::GButton* _btn = nullptr;
  platform::GLoader3D* _hero = nullptr;
  platform::GTextField* level = nullptr;
  platform::GList* _cards = nullptr;

 protected:
  // The win reports under ReportId.
  void ShowResult(bool isWin) override;

 private:
  void Refresh(bool withCards);
  void RenderCard(int index, platform::GObject* obj);
  void OnCardClick(CardItem* card);
  void SetSelect(CardItem* card, bool value);
  void OnCardDragStart(CardItem* card, int touchId);
  void OnCardDragEnd(CardItem* card, int touchId);
  void OnBtnPlay();
  void EnemyTurn();
  CardItem* SelectedCard() const;

  std::int32_t _curLevel = 1;
  std::vector<MiniGame19Helper::CardConfig> _cardDatas;
  int _opNum = 0;
  bool _merged = false;
  const config::MiniGame19Level* _levelCfg = nullptr;
  MiniGame19Helper::AttrData _selfData;
  MiniGame19Helper::AttrData _enemyData;
  bool _inAI = false;
};

void RegisterMiniGame19Items();

}  // namespace minigame::mg19
