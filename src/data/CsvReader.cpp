/*
 * Splits CSV text in one forward scan. Each ReadRow call resumes at pos_ and leaves it just past
 * the row's line end, so rows come out in text order.
 */
#include "data/CsvReader.h"

namespace data {

bool CsvReader::ReadRow(std::vector<std::string>& cells) {
  cells.clear();
  // A final line end adds no row: after "a\n" is read, pos_ equals the size and the next call
  // stops here.
  if (pos_ >= text_.size()) return false;

  // An empty line: a row without cells.
  if (text_[pos_] == '\n' || text_[pos_] == '\r') {
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    return true;
  }

  std::string cell;
  // One pass reads one cell and the separator after it. A comma that ends the text still causes
  // another pass, so "a," gives "a" and "".
  while (true) {
    cell.clear();
    if (pos_ < text_.size() && text_[pos_] == '"') {
      ++pos_;
      while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c == '"') {
          if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
            cell.push_back('"');
            pos_ += 2;
            continue;
          }
          ++pos_;
          break;
        }
        cell.push_back(c);
        ++pos_;
      }
      // Text between the closing quote and the next separator is kept as is.
      while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\n' && text_[pos_] != '\r') {
        cell.push_back(text_[pos_++]);
      }
    } else {
      const std::size_t start = pos_;
      while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\n' && text_[pos_] != '\r') ++pos_;
      cell.assign(text_.substr(start, pos_ - start));
    }
    cells.push_back(std::move(cell));

    if (pos_ >= text_.size()) return true;
    const char sep = text_[pos_];
    ++pos_;
    if (sep == ',') continue;
    if (sep == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    return true;
  }
}

}  // namespace data
