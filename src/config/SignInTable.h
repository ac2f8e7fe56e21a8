// The sign-in rewards (SignIn rows by ID; registered as Tables::SignIn), by award type; the rows
// are kept sorted by ID (the lists keep table order).
//
//   const std::vector<std::int32_t>* ids = config::SignInTable::Instance().GetIdsByKey(type);   // null when none
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "config/gen/SignInTableGen.h"

namespace config {

class SignInTable : public SignInTableGen {
 public:
  const std::vector<std::int32_t>* GetIdsByKey(std::int32_t type) const;

 protected:
  void OnLoaded() override;

 private:
  std::unordered_map<std::int32_t, std::vector<std::int32_t>> _typeByKey;
};

}  // namespace config
