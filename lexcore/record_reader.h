// Reading one record of a dictionary.
//
// Plain records (main, update, staging sets): at the entry's offset a u32
// header (bits 0-23 body length, bits 24-31 level) and the Huffman-coded body.
// Chunked records (user-word and memo sets): a chain of 256-byte chunks
// (u32 link + 252 data bytes) whose data holds a u32 text length and the
// plain text; the file starts with a u32 free-list head.
//
// For any bytes on disk these readers stay inside the caller's buffer and
// inside the file, and finish: damage is reported, never followed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "dictionary_id.h"
#include "read_file.h"
#include "status.h"

namespace lexcore {

constexpr uint32_t kChunkSize = 256;
constexpr uint32_t kChunkDataSize = 252;
constexpr uint32_t kFirstChunkTextSize = 248;
constexpr uint32_t kChunkedFileHeaderSize = 4;
constexpr uint32_t kPlainRecordHeaderSize = 4;

// Reads the record of index entry `entry` of dictionary `dict` (the entry's
// file-set byte picks the file) into buffer[0..capacity).
// Plain: min(body length, capacity) body bytes, not NUL-terminated; a body
//   that ends before that many bytes is a failure.
// Chunked: the buffer is zero-filled and min(text length, capacity - 1)
//   text bytes are copied, so the text is NUL-terminated.
// Returns the number of bytes placed in the buffer. capacity 0 fails.
Result<size_t> readRecord(FileSession& session, DictionaryId dict, uint32_t entry, unsigned char* buffer,
                          size_t capacity);

// The level (bits 24-31 of the header) of a plain record; 0 for chunked
// record identifiers or when it cannot be read.
uint8_t recordLevel(FileSession& session, DictionaryId dict, uint32_t entry);

}  // namespace lexcore
