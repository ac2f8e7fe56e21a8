/*
 * Fills the head of a building screen from the Camp row and the live figures in SlgBuildingHelper.
 * Binding comes first: DescribeFields ties the members to the layout's nodes and InitComponent
 * hooks the two buttons. Assign then stores the camp id and writes the texts, the kind page and
 * the model, with early exits for the kinds that differ. The two beast methods work on the same
 * icons and swap the ordinary model for a skeleton one; the building variant relies on the id that
 * Assign stored.
 */
#include "camp/buildings/SlgBuildingMainItem.h"

#include "camp/buildings/SlgBuildingHelper.h"
#include "config/CampBarrackLevelTable.h"
#include "config/CampFactoryChildTable.h"
#include "config/CampSoldierLevelTable.h"
#include "config/CampTable.h"
#include "config/ItemTable.h"
#include "config/SlgSkinTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "net/messages/Message.h"
#include "net/messages/campcoach.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace camp {

namespace {

using player::UITextHelper;

// A layout need not have every field, so a control that was not bound is passed over.
void HeadText(platform::GTextField* field, const std::string& text) {
  if (field) field->SetText(text);
}

// The produced amount the head shows: the city's daily output, else the camp's own per-minute
// output (a child factory's), plus for a factory the per-minute output of all its children.
std::int64_t HeadProduce(std::int32_t campId, pbproto::CampType type) {
  // The city's figure is per day, so it must not be mixed with the per-minute sums below.
  if (type == pbproto::CampType::CampCity) return SlgBuildingHelper::GetMainProducePerDay();
  std::int64_t v = SlgBuildingHelper::GetProducePerMinute(campId);
  if (type == pbproto::CampType::CampFactory) {
    // Children making 6 and 4 a minute add 10 to the factory's own output. A factory without
    // listed children keeps just its own.
    if (const std::vector<std::int32_t>* children = config::CampFactoryChildTable::Instance().GetMainIdList(campId)) {
      for (std::int32_t child : *children) v += SlgBuildingHelper::GetProducePerMinute(child);
    }
  }
  return v;
}

}  // namespace

// The names carry the members' underscore while the layout's nodes go without it: "_tag" binds the
// node "tag". The type given must fit the member's pointer type.
void SlgBuildingMainItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_tag", _tag, "GLoader");
  f.Control("_mainIcon", _mainIcon, "GLoader3D");
  f.Control("_spineIcon", _spineIcon, "GLoader3D");
  f.Control("_iconProduce", _iconProduce, "GLoader");
  f.Control("_iconProduce2", _iconProduce2, "GLoader");
  f.Control("_iconProduce3", _iconProduce3, "GLoader");
  f.Control("_detailBtn", _detailBtn, "GButton");
  f.Control("_forceLookBtn", _forceLookBtn, "GButton");
  f.Control("_produceNum", _produceNum, "GTextField");
  f.Control("_produceNum2", _produceNum2, "GTextField");
  f.Control("_produceNum3", _produceNum3, "GTextField");
  f.Control("_produceNum4", _produceNum4, "GTextField");
  f.Control("_produceName", _produceName, "GTextField");
  f.Control("_produceNum7", _produceNum7, "GTextField");
  f.Control("_produceNum8", _produceNum8, "GTextField");
  f.Control("_mainName", _mainName, "GTextField");
  f.Control("_levelCur", _levelCur, "GTextField");
  f.Control("_levelNext", _levelNext, "GTextField");
  f.Control("_levelNum", _levelNum, "GTextField");
  f.Control("_name", _name, "GTextField");
  f.Control("_num2", _num2, "GTextField");
  f.Controller("_type", _type);
  f.Controller("_state", _state);
}

void SlgBuildingMainItem::InitComponent() {
  if (_detailBtn) {
    // The action is looked up at the click, so it can be set or replaced after binding, and an
    // empty one does nothing. The handler holds this, so the item must still exist when the button
    // is clicked.
    _detailBtn->OnClick().Add([this](platform::EventContext&) {
      if (_actionInfo) _actionInfo();
    });
  }
  if (_forceLookBtn) {
    _forceLookBtn->OnClick().Add([this](platform::EventContext&) {
      if (_actionforceInfo) _actionforceInfo();
    });
  }
}

std::string SlgBuildingMainItem::ProduceText(std::int32_t campId, std::int64_t value) {
  const config::Camp* row = config::CampTable::Instance().Get(campId);
  if (!row) return {};
  std::int32_t keyId = campId;
  // All children of a factory share one text: 10311 under main factory 10301 gives
  // "CampFactoryChildProduce10301". The type part stays the child's, and a child without a factory
  // row keeps its own id.
  if (row->Type == pbproto::CampType::CampFactoryChild) {
    if (const config::CampFactoryChild* child = config::CampFactoryChildTable::Instance().Get(campId)) {
      keyId = child->MainCampId;
    }
  }
  std::string key(pbproto::EnumName(row->Type));
  key += "Produce";
  key += std::to_string(keyId);
  // The value goes in already written as a number, so the text only needs a {0}.
  return UITextHelper::GetStr(key, UITextHelper::GetMoney(value));
}

// The id is kept before the row is looked up, so it is set even for an unknown camp. Fields that
// the camp's kind does not write keep their earlier text when the item is assigned again.
void SlgBuildingMainItem::Assign(std::int32_t campId, std::int32_t curLevel) {
  _slgBuildingId = campId;
  const config::Camp* row = config::CampTable::Instance().Get(campId);
  if (!row) return;
  if (_tag) _tag->SetUrl(row->Tag);
  HeadText(_mainName, row->Name);
  // The page index is the number of the camp type, so the layout's pages must follow the order of
  // the enum.
  platform::uitk::SelectPage(_type, static_cast<int>(row->Type));
  HeadText(_levelNum, UITextHelper::GetStr("LevelText", curLevel));
  HeadText(_levelCur, UITextHelper::GetStr("LevelText", curLevel));
  // At the largest 32-bit level the sum stays there instead of wrapping to a negative level.
  HeadText(_levelNext, UITextHelper::GetStr("LevelText", core::ServerNumber::HeldSum(curLevel, 1)));

  using CT = pbproto::CampType;
  const CT type = row->Type;
  const std::int64_t v = HeadProduce(campId, type);
  if (type == CT::CampHospital) {
    // Beasts under cure still take room: 7 injured and 5 healing show as 12 against the capacity.
    // Both counts are 64-bit and their sum is held at the top of the range.
    HeadText(_produceNum8, UITextHelper::GetMoney(core::ServerNumber::HeldSum(
                               SlgBuildingHelper::HospitalInjuredNum(), std::int64_t{SlgBuildingHelper::HospitalInCureNum()})) +
                               "/" + UITextHelper::GetMoney(SlgBuildingHelper::HospitalMaxNum()));
  } else if (type == CT::CampBarrack) {
    // The eagle count follows the camp's actual level, not curLevel, which only feeds the level
    // texts.
    if (const config::CampBarrackLevel* barrack =
            config::CampBarrackLevelTable::Instance().Get(SlgBuildingHelper::GetCampLevel(campId))) {
      HeadText(_produceNum2, UITextHelper::GetMoney(static_cast<std::int64_t>(barrack->EagleCount)));
    }
  } else if (type == CT::CampRampart) {
    HeadText(_num2, UITextHelper::GetFight(SlgBuildingHelper::GetTotalScore()));
  } else if (type == CT::CampAcademy) {
    HeadText(_produceNum7, core::CompositeFormat::Format("{0:P}", SlgBuildingHelper::GetWarCollegeStudyRate()));
  }

  // Written before the rampart's exit, so _produceNum4 is set for every kind with a row, while
  // _produceNum is not.
  const std::string produce = ProduceText(campId, v);
  HeadText(_produceNum4, produce);
  if (const config::Item* item = config::ItemTable::Instance().Get(row->ProduceId)) {
    HeadText(_produceName, item->Name);
    if (_iconProduce) _iconProduce->SetUrl(item->Icon);
  }

  // The rampart loads Model instead of Icon at a fixed place, and leaves before the production
  // text and the general icon load.
  if (type == CT::CampRampart) {
    if (_mainIcon) {
      ui::UIHelper::LoadModelObject(_mainIcon, row->Model);
      _mainIcon->SetXY(385, 190);
    }
    return;
  }
  HeadText(_produceNum, produce);
  // A coach shows the model of its current skin. The return keeps the row's icon from replacing
  // it; without an agent neither power nor model is touched.
  if (type == CT::CampCoach) {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    if (!agent) return;
    if (const pbproto::CampCoachInfo* coach = SlgBuildingHelper::GetCoachInfo(*agent, campId)) {
      HeadText(_produceNum3, UITextHelper::GetFight(coach->Power));
    }
    const config::SlgSkin* skin = SlgBuildingHelper::GetSlgCurUnitSkinResCfgByCampID(*agent, campId);
    if (skin && _mainIcon) ui::UIHelper::LoadModelObject(_mainIcon, skin->UIShowModelRes);
    return;
  }
  if (_mainIcon) ui::UIHelper::LoadModelObject(_mainIcon, row->Icon);
}

// The count against the limit is written before the level is looked up, so it is right even when
// selectLv has no row; the name and the model then stay as they were.
void SlgBuildingMainItem::BeastTainerRefresh(std::int32_t selectLv) {
  if (_spineIcon) _spineIcon->SetXY(394, 285);
  HeadText(_produceNum, UITextHelper::GetMoney(SlgBuildingHelper::GetBeastAllCount()) + "/" +
                            UITextHelper::GetMoney(static_cast<std::int64_t>(SlgBuildingHelper::GetLevelTrainerMaxCount())));
  const config::CampSoldierLevel* soldier = config::CampSoldierLevelTable::Instance().Get(selectLv);
  if (!soldier) return;
  HeadText(_name, UITextHelper::GetStr("LevelDesc", soldier->Name, soldier->Level));
  if (_mainIcon) _mainIcon->SetVisible(false);
  if (!_spineIcon) return;
  // The load is not waited for; the icon is made visible at once and the model follows when it is
  // ready.
  ui::UIHelper::LoadSpineModel(_spineIcon, soldier->Model, 1).Forget();
  _spineIcon->SetVisible(true);
}

// Does nothing until Assign has stored an id that has a Camp row.
void SlgBuildingMainItem::BeastTainerBuildRefresh() {
  const config::Camp* row = config::CampTable::Instance().Get(_slgBuildingId);
  if (!row) return;
  if (_spineIcon) {
    ui::UIHelper::LoadSpineModel(_spineIcon, row->Icon, 0.6f).Forget();
    // BeastTainerRefresh moves the same icon to another place, so the position is set again here.
    _spineIcon->SetXY(385, 190);
    _spineIcon->SetVisible(true);
  }
  if (_mainIcon) _mainIcon->SetVisible(false);
}

}  // namespace camp
