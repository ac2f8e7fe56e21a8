// What the dice board hands to the dialogs it opens by name: the dice choice (silver: bans, gold:
// a chosen point), the roll animation, a triggered event, and a cell's info or upgrade. The board
// opens each through the dialog manager by its row name and fills it through the view it
// implements; a dialog class of another name or kind still opens, it is only not filled.
//
//   class MillionaireAniDialog : public ui::UIDialog, public activity::IMillionaireAniView { ... };
#pragma once

#include <cstdint>

#include "net/messages/enums.pb.h"
#include "net/messages/millionaire.pb.h"

namespace activity {

// "MillionaireDiceDialog": gold true chooses a point, false bans points.
class IMillionaireDiceView {
 public:
  virtual ~IMillionaireDiceView() = default;
  virtual void Assign(bool gold) = 0;
};

// "MillionaireAniDialog": the die of the last throw and the point it showed.
class IMillionaireAniView {
 public:
  virtual ~IMillionaireAniView() = default;
  virtual void Assign(std::int32_t diceID, std::int32_t num) = 0;
};

// "MillionaireEventDialog": the kind of the cell the hero stopped on and its trigger.
class IMillionaireEventView {
 public:
  virtual ~IMillionaireEventView() = default;
  virtual void Assign(pbproto::MillionaireGridType gridType, const pbproto::MillionaireTriggerNotify& notify) = 0;
};

// "MillionaireInfoDialog" and "MillionaireUpgradeDialog": one cell by id.
class IMillionaireGridView {
 public:
  virtual ~IMillionaireGridView() = default;
  virtual void Assign(std::int32_t gridID) = 0;
};

}  // namespace activity
