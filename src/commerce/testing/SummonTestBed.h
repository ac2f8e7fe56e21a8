// A test bed for summoning, shops and the purchase dialogs: the commerce test bed with the
// summoning script (testdata/server/summon.json: draws answered with their count and a draw
// reward push), the draw pools, consumables and shop goods of testdata/commerce/, the
// summoning nodes made before the login, and the purchase dialogs' UI package.
//
//   commerce::SummonTestBed bed;
//   bed.LogIn();
//   bed.SetMoney(1, 500);                      // a MoneyNotify from the server
//   commerce::DrawCardHelper::DrawCard(bed.Agent(), 1, 1, pbproto::DrawUseType::DrawUseNormal);
//   ASSERT_TRUE(bed.Items().WaitSent("DrawRequest", 1));
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "commerce/testing/CommerceTestBed.h"

namespace commerce {

class SummonTestBed {
 public:
  SummonTestBed();
  ~SummonTestBed();
  SummonTestBed(const SummonTestBed&) = delete;
  SummonTestBed& operator=(const SummonTestBed&) = delete;

  CommerceTestBed& Commerce() { return commerce_; }
  item::ItemTestBed& Items() { return commerce_.Items(); }
  core::GameAgent& Agent() { return commerce_.Agent(); }
  net::NetTestLoop& Loop() { return commerce_.Loop(); }
  devserver::GameServer& Game() { return commerce_.Game(); }
  void LogIn();
  void Push(std::string_view message, std::string_view fieldsJson) { commerce_.Push(message, fieldsJson); }
  void Step() { commerce_.Step(); }

  // Server pushes of one currency amount / one bag stack / one addition value.
  void SetMoney(std::int32_t id, std::int64_t amount);
  void SetBag(std::int32_t itemId, std::int64_t num);
  void SetAddition(std::int32_t type, std::int32_t id, double value);
  // A DrawUpdateNotify of one pool.
  void SetDraw(std::int32_t pool, std::int32_t drawNum, std::int64_t nextFreeTime, std::int32_t totalNum = 0);
  // The tips shown so far.
  std::vector<std::string>& Tips();
  // The name of the dialog on top of the stack ("" when none).
  std::string TopDialog() const;
  bool IsOpen(std::string_view dialogName) const;
  // A dialog row on the component of the same name in testdata/ui/<package>.json.
  void AddRow(const std::string& name, const std::string& package = "Shop");
  // Opens T and steps until it is open; null when it did not open.
  template <class T>
  std::shared_ptr<T> Open() {
    return Items().Open<T>();
  }

 private:
  CommerceTestBed commerce_;
};

}  // namespace commerce
