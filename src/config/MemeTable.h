// The quips shown on kills, hits and deaths (Meme rows, several per MemeType; registered as
// Tables::Meme), also by ID.
//
//   const config::Meme* m = config::MemeTable::Instance().Get(12);   // null when none
#pragma once

#include <cstdint>
#include <unordered_map>

#include "config/gen/MemeTableGen.h"

namespace config {

class MemeTable : public MemeTableGen {
 public:
  using MemeTableGen::Get;
  const Meme* Get(std::int32_t id) const;

  void Unload() override;

 protected:
  // A repeated ID is damaged table data: the load fails.
  void OnLoaded() override;

 private:
  std::unordered_map<std::int32_t, const Meme*> _lookup2;
};

}  // namespace config
