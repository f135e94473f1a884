/*
 * Converts the history between records in memory and the bytes of its file, one record after
 * another in both directions. Numbers are put together byte by byte, so the result does not depend
 * on the machine's byte order.
 */
#include "history_file.h"

#include <cstdint>

namespace wordseek {

namespace {

constexpr std::size_t kRecordHead = 10;

uint32_t readLe(std::string_view bytes, std::size_t at, int width) {
  uint32_t value = 0;
  // Starts at the highest byte, so the bytes 34 12 give 0x1234.
  for (int i = width - 1; i >= 0; --i) value = value << 8 | uint8_t(bytes[at + std::size_t(i)]);
  return value;
}

void appendLe(std::string& out, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) out.push_back(char(value >> (8 * i) & 0xFF));
}

}  // namespace

std::vector<HistoryRecord> parseHistory(std::string_view bytes) {
  std::vector<HistoryRecord> records;
  std::size_t at = 0;
  // The position stays within the size, so this subtraction cannot wrap around.
  while (bytes.size() - at >= kRecordHead) {
    HistoryRecord record;
    record.table = int32_t(readLe(bytes, at, 4));
    record.page = int32_t(readLe(bytes, at + 4, 4));
    std::size_t length = readLe(bytes, at + 8, 2);
    at += kRecordHead;
    // The head has already been stepped over, so the loop still advances.
    if (length == 0) continue;
    if (bytes.size() - at < length) break;
    std::string_view keyword = bytes.substr(at, length);
    // Without a zero, find gives npos and the full length is taken.
    record.keyword = std::string(keyword.substr(0, keyword.find('\0')));
    at += length;
    records.push_back(std::move(record));
  }
  return records;
}

std::string serializeHistory(const std::vector<HistoryRecord>& records) {
  std::string out;
  for (const HistoryRecord& record : records) {
    // The length field holds at most 65535 bytes with the zero.
    std::string_view keyword = std::string_view(record.keyword).substr(0, 0xFFFE);
    appendLe(out, uint32_t(record.table), 4);
    appendLe(out, uint32_t(record.page), 4);
    appendLe(out, uint32_t(keyword.size() + 1), 2);
    out.append(keyword);
    out.push_back('\0');
  }
  return out;
}

}  // namespace wordseek
