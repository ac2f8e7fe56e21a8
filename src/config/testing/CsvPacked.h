// Test tables written as CSV text and read back from their packed binary form, as the table
// packer and the loader handle them: the text loads through the table's CSV path (its load
// step runs, as when a table is built), the result is saved, and a fresh table object loads
// the saved file.
//
//   auto t = config::CsvPacked<config::ActivityDaySignInTable>("ID,Day,PayId\n\n\n\n11,1,P\n");
//   ASSERT_TRUE(t->IsLoaded());
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/BinaryWriter.h"
#include "data/ReadStream.h"

namespace config {

template <class TableT>
std::unique_ptr<TableT> CsvPacked(std::string_view csv) {
  TableT source;
  source.LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
  core::BinaryWriter writer;
  source.SaveBinary(writer);
  auto packed = std::make_unique<TableT>();
  packed->LoadBinary(data::ReadStream::FromBytes(writer.Release()));
  return packed;
}

}  // namespace config
