// A table given rows made in memory and left as a load leaves it: the rows in
// place, the table's own OnLoaded run when asked (what a plain load finishes
// with; a block table filled for comparison needs none), and marked loaded.
//
//   data::testing_records::FilledTable<config::MapWaveTable, config::MapWave> waves;
//   waves.Fill(std::move(rows), /*finish=*/true);
#pragma once

#include <utility>
#include <vector>

namespace data::testing_records {

template <class TableT, class Row>
class FilledTable : public TableT {
 public:
  FilledTable() = default;
  FilledTable(std::vector<Row> rows, bool finish) { Fill(std::move(rows), finish); }

  void Fill(std::vector<Row> rows, bool finish) {
    this->_data = std::move(rows);
    if (finish) this->OnLoaded();
    this->_loaded = true;
  }
};

}  // namespace data::testing_records
