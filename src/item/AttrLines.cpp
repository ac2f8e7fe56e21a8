/*
 * Binds the parts of a list item to typed pointers and fills them with attribute texts. Each
 * constructor looks its controllers and children up once, and the setters then write through those
 * pointers on every call. The pointers are borrowed, so a line must not be used after its
 * component is gone. Values reach the texts through Arg and ValueText, while SetChange decides
 * what an upgrade line shows between before and after. UnitRaceAttr works without a component: it
 * reads the hero and group addition tables and drives slots bound by its owner.
 */
#include "item/AttrLines.h"

#include <algorithm>
#include <map>

#include "config/GroupAdditionTable.h"
#include "config/HeroTable.h"
#include "config/SkillTable.h"
#include "core/CompositeFormat.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "player/UITextHelper.h"
#include "ui/VFXOneShot.h"

namespace item {

namespace detail_AttrLines {

// A null component, a missing child and a child that is no text field all give null, which Set
// then skips, so a class can be used with items that leave some parts out.
platform::GTextField* Text(platform::GComponent* c, std::string_view name) {
  return c ? dynamic_cast<platform::GTextField*>(c->GetChild(name)) : nullptr;
}
platform::Controller* Ctrl(platform::GComponent* c, std::string_view name) { return c ? c->GetController(name) : nullptr; }
void Set(platform::GTextField* t, const std::string& text) {
  if (t) t->SetText(text);
}
// An Int is cast so that the formatter receives an integer argument and not a floating one. No
// value becomes a null argument, which keeps it distinct from 0.
core::FormatArg Arg(const AttrValue& v) {
  switch (v.kind) {
    case AttrValue::Kind::Int:
      return core::FormatArg(static_cast<std::int64_t>(v.value));
    case AttrValue::Kind::Double:
      return core::FormatArg(v.value);
    default:
      return core::FormatArg(nullptr);
  }
}
std::string ValueText(const std::string& attrname, const AttrValue& v) {
  return player::UITextHelper::GetAttrValue(attrname, Arg(v));
}
// num2 of an upgrade line: the shown percentage, else the difference.
void SetChange(platform::GTextField* num2, const std::string& attrname, const AttrValue& value1, const AttrValue& value2,
               const AttrValue& showValue, bool always) {
  // A given showValue wins over the computed difference: 0.25 is written as 25 percent, whatever
  // value1 and value2 hold.
  if (!showValue.IsNull()) {
    Set(num2, core::CompositeFormat::Format("{0:p0}", showValue.value));
  } else if (!value2.IsNull() || always) {
    // For 100 and 150 this writes 50 in the attribute's own value style. When neither value2 nor
    // always is set, num2 is not written and keeps the text of an earlier call.
    Set(num2, ValueText(attrname, AttrValue::Double(value2.value - value1.value)));
  }
}

}  // namespace detail_AttrLines

UnitAttrLine::UnitAttrLine(platform::GComponent* c)
    : state(detail_AttrLines::Ctrl(c, "state")),
      style(detail_AttrLines::Ctrl(c, "style")),
      attr(detail_AttrLines::Text(c, "attr")),
      num(detail_AttrLines::Text(c, "num")) {}

void UnitAttrLine::SetAttr(int index, const std::string& attrname, const AttrValue& value) {
  platform::uitk::SelectPage(state, index);
  detail_AttrLines::Set(attr, player::UITextHelper::GetAttrName(attrname, false));
  detail_AttrLines::Set(num, detail_AttrLines::ValueText(attrname, value));
}

void UnitAttrLine::SetAttr(int index, std::int32_t attrType, const AttrValue& value) {
  platform::uitk::SelectPage(state, index);
  detail_AttrLines::Set(attr, player::UITextHelper::GetAttrName(attrType, false));
  detail_AttrLines::Set(num, player::UITextHelper::GetAttrValue(attrType, detail_AttrLines::Arg(value)));
}

UnitAttrLine2::UnitAttrLine2(platform::GComponent* c)
    : title(detail_AttrLines::Text(c, "title")),
      num(detail_AttrLines::Text(c, "num")),
      state(detail_AttrLines::Ctrl(c, "state")) {}

void UnitAttrLine2::SetAttr(int index, std::int32_t attrType, const AttrValue& value) {
  std::string name = player::UITextHelper::GetAttrName(attrType, false);
  if (attrType == static_cast<std::int32_t>(config::AttributeType::CombatDefenseFinal)) {
    // The last four characters (code points) of the name.
    std::size_t pos = name.size();
    // Works back from the end, one UTF-8 character per round: bytes of the form 10xxxxxx continue
    // a character, so the inner loop runs until it meets a lead byte. For six characters of three
    // bytes each, pos goes 18, 15, 12, 9, 6 and the last four remain. A name of four characters or
    // fewer stays whole because pos stops at 0.
    for (int chars = 0; chars < 4 && pos > 0; ++chars) {
      do {
        --pos;
      } while (pos > 0 && (static_cast<unsigned char>(name[pos]) & 0xC0) == 0x80);
    }
    name = name.substr(pos);
  }
  detail_AttrLines::Set(title, name);
  detail_AttrLines::Set(num, player::UITextHelper::GetAttrValue(attrType, detail_AttrLines::Arg(value)));
  platform::uitk::SelectPage(state, index);
}

UnitAttrLine3::UnitAttrLine3(platform::GComponent* c)
    : state(detail_AttrLines::Ctrl(c, "state")), attr(detail_AttrLines::Text(c, "attr")), num(detail_AttrLines::Text(c, "num")) {}

void UnitAttrLine3::SetAttr(const std::string& attrname, const AttrValue& value) {
  detail_AttrLines::Set(attr, player::UITextHelper::GetAttrName(attrname, false));
  detail_AttrLines::Set(num, detail_AttrLines::ValueText(attrname, value));
}

// SetAttr of this class leaves the page alone, so the two calls can come in either order.
void UnitAttrLine3::SetState(int value) { platform::uitk::SelectPage(state, value); }

UnitAttrUpLine::UnitAttrUpLine(platform::GComponent* c)
    : state(detail_AttrLines::Ctrl(c, "state")),
      lv(detail_AttrLines::Ctrl(c, "lv")),
      style(detail_AttrLines::Ctrl(c, "style")),
      color(detail_AttrLines::Ctrl(c, "color")),
      attr(detail_AttrLines::Text(c, "attr")),
      num1(detail_AttrLines::Text(c, "num1")),
      num2(detail_AttrLines::Text(c, "num2")),
      num3(detail_AttrLines::Text(c, "num3")),
      up(c ? dynamic_cast<platform::GLoader3D*>(c->GetChild("up")) : nullptr) {}

void UnitAttrUpLine::ShowEffect() { ui::PlayVFXOneShot(up, static_cast<float>(kEffectSeconds)); }

void UnitAttrUpLine::SetAttr(int index, const std::string& attrname, const AttrValue& value1, const AttrValue& value2,
                             const AttrValue& showValue) {
  // The shift by one keeps page 0 for SetStar: index 0 selects page 1. Index 5 would land on page
  // 6, which SetAwake uses.
  platform::uitk::SelectPage(state, index + 1);
  detail_AttrLines::Set(attr, player::UITextHelper::GetAttrName(attrname, false));
  detail_AttrLines::Set(num1, detail_AttrLines::ValueText(attrname, value1));
  detail_AttrLines::SetChange(num2, attrname, value1, value2, showValue, false);
  // Written even without value2, so num3 changes in the same call that leaves num2 as it was.
  detail_AttrLines::Set(num3, detail_AttrLines::ValueText(attrname, value2));
}

void UnitAttrUpLine::SetStar(std::int32_t s1, std::int32_t s2, std::int32_t PreLine, std::int32_t spcStar, std::int32_t substar,
                             std::int32_t awake) {
  platform::uitk::SelectPage(state, 0);
  // The constructor does not look the star widgets up. Until the owner binds them they are null,
  // and only the state page changes.
  if (star1) star1->SetStar(s1, PreLine, spcStar, substar, awake);
  if (star2) star2->SetStar(s2, PreLine, spcStar, substar, awake);
}

void UnitAttrUpLine::SetAwake(std::int32_t s1, std::int32_t awake1, std::int32_t awake2, std::int32_t PreLine,
                              std::int32_t spcStar, std::int32_t substar) {
  platform::uitk::SelectPage(state, 6);
  // The widget takes the awakening last, while it comes before PreLine in this signature.
  // SetAwake(5, 1, 2, 0, 0, 0) shows star 5 twice, with awakening 1 and then 2.
  if (star1) star1->SetStar(s1, PreLine, spcStar, substar, awake1);
  if (star2) star2->SetStar(s1, PreLine, spcStar, substar, awake2);
}

void UnitAttrUpLine::SetLvState(int lvState) { platform::uitk::SelectPage(lv, lvState); }
void UnitAttrUpLine::SetStyle(int value) { platform::uitk::SelectPage(style, value); }
void UnitAttrUpLine::SetColor(int value) { platform::uitk::SelectPage(color, value); }

UnitAttrUpLine2::UnitAttrUpLine2(platform::GComponent* c)
    : state(detail_AttrLines::Ctrl(c, "state")),
      attr(detail_AttrLines::Text(c, "attr")),
      num1(detail_AttrLines::Text(c, "num1")),
      num2(detail_AttrLines::Text(c, "num2")),
      num3(detail_AttrLines::Text(c, "num3")) {}

void UnitAttrUpLine2::SetAttr(int index, const std::string& attrname, const AttrValue& value1, const AttrValue& value2,
                              const AttrValue& showValue) {
  platform::uitk::SelectPage(state, index + 1);
  detail_AttrLines::Set(attr, player::UITextHelper::GetAttrName(attrname, false));
  detail_AttrLines::Set(num1, detail_AttrLines::ValueText(attrname, value1));
  // Passing true rewrites num2 on every call, so the change of an earlier upgrade cannot remain in
  // a reused line.
  detail_AttrLines::SetChange(num2, attrname, value1, value2, showValue, true);
  detail_AttrLines::Set(num3, detail_AttrLines::ValueText(attrname, value2));
}

// The caption is shown without a name lookup and the numbers without a value style; 10 and 12 give
// 10, 2 and 12. The state page is not touched.
void UnitAttrUpLine2::SetNoAttr(const std::string& attrname, std::int64_t value1, std::int64_t value2) {
  detail_AttrLines::Set(attr, attrname);
  detail_AttrLines::Set(num1, std::to_string(value1));
  detail_AttrLines::Set(num2, std::to_string(value2 - value1));
  detail_AttrLines::Set(num3, std::to_string(value2));
}

RelicUnitAttrUpLine::RelicUnitAttrUpLine(platform::GComponent* c)
    : txtTitle(detail_AttrLines::Text(c, "txtTitle")),
      txtBeforeValue(detail_AttrLines::Text(c, "txtBeforeValue")),
      txtAfterValue(detail_AttrLines::Text(c, "txtAfterValue")) {}

void RelicUnitAttrUpLine::SetAttr(const std::string& attrname, const AttrValue& value1, const AttrValue& value2) {
  detail_AttrLines::Set(txtTitle, player::UITextHelper::GetAttrName(attrname, false));
  detail_AttrLines::Set(txtBeforeValue, detail_AttrLines::ValueText(attrname, value1));
  // Without value2 the after text stays: a call with 1 and 2, then one with 3 and none, leaves 3
  // beside 2.
  if (!value2.IsNull()) detail_AttrLines::Set(txtAfterValue, detail_AttrLines::ValueText(attrname, value2));
}

UnitAttrUpStar2::UnitAttrUpStar2(platform::GComponent* c)
    : equipStar(detail_AttrLines::Text(c, "equipStar")), equipdesc(detail_AttrLines::Text(c, "equipdesc")) {}

void UnitAttrUpStar2::SetAttr(std::int32_t Star, std::int32_t skillId) {
  detail_AttrLines::Set(equipStar, player::UITextHelper::GetStr("XStar", Star));
  if (const config::Skill* skill = config::SkillTable::Instance().Get(skillId)) {
    detail_AttrLines::Set(equipdesc, skill->Name + ":" + skill->Desc);
  } else {
    // Reached when skillId has no Skill row, as with 0 in the tests; the star then fills this text
    // too.
    detail_AttrLines::Set(equipdesc, player::UITextHelper::GetStr("ArtifactDtailDesc", Star));
  }
}

// Runs in two passes, because a slot can be judged only after the heroes of its race have all been
// counted. Slot i belongs to heroes[i].
void UnitRaceAttr::Assign(std::span<const std::int32_t> heroes) {
  const auto& additions = config::GroupAdditionTable::Instance();
  // Without the table the slots keep what they showed.
  if (!additions.IsLoaded()) return;
  std::map<std::int32_t, std::int32_t> raceNum;
  for (std::int32_t id : heroes) {
    if (const config::Hero* hero = config::HeroTable::Instance().Get(id)) ++raceNum[static_cast<std::int32_t>(hero->Race)];
  }
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    const config::Hero* hero = config::HeroTable::Instance().Get(heroes[i]);
    // An id without a Hero row was not counted either, and its slot is neither assigned nor
    // cleared.
    if (!hero) continue;
    const auto race = static_cast<std::int32_t>(hero->Race);
    const std::int32_t n = raceNum[race];
    bool active = false;
    for (const config::GroupAddition& row : additions.RawData()) {
      // The count must match exactly, and the races of a row are not pooled. A row with races 1
      // and 3 and RaceNum 3 fits three heroes of race 1, but not two of race 1 with one of race 3,
      // nor four of race 1.
      if (row.RaceNum == n && std::find(row.Races.begin(), row.Races.end(), race) != row.Races.end()) {
        active = true;
        break;
      }
    }
    // Heroes past the fifth have no slot, yet they still count towards their race.
    if (i < attrColors.size() && attrColors[i]) attrColors[i]->Assign(race, active);
  }
  // Clears the slots behind the last hero, from the end: three heroes clear slots 4 and 3, and
  // five or more clear none.
  for (std::size_t slot = attrColors.size(); slot-- > heroes.size();) {
    if (attrColors[slot]) attrColors[slot]->AssignNull();
  }
}

}  // namespace item
