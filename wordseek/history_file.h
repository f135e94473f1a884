// "History.dat": the lookup history between runs. A plain sequence of
// records, oldest first, no header and no count, read to the end of the
// file. Each record, little-endian:
//
//   offset 0  4 bytes  table index (signed)
//   offset 4  4 bytes  page number (signed)
//   offset 8  2 bytes  L = keyword length including its terminating zero
//   offset 10 L bytes  keyword bytes in the table's code page, the last 0
//
// The reader takes any bytes: a record cut short ends the list (what came
// before is kept), a record with L = 0 carries no keyword and is skipped,
// and a keyword is taken up to its first zero.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wordseek {

struct HistoryRecord {
  int table = 0;
  int page = 0;
  std::string keyword;  // without its zero
  bool operator==(const HistoryRecord&) const = default;
};

std::vector<HistoryRecord> parseHistory(std::string_view bytes);
std::string serializeHistory(const std::vector<HistoryRecord>& records);

}  // namespace wordseek
