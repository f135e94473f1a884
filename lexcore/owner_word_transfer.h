// Exporting a dictionary's user-defined words and memos into an owner-word
// file (".dbl", owner_word_file.h) and importing them back.
#pragma once

#include <cstdint>
#include <string>

#include "dictionary_id.h"
#include "status.h"

namespace lexcore {

// Writes one section for dictionary `id` (top byte 0): every user-defined
// word, then every memo. The file is replaced only once everything was
// read, so a failed export leaves an older file alone.
Status exportOwnerWords(DictionaryId id, const std::u16string& path);

// Takes in the section of dictionary `id`. The whole section is checked
// before anything is stored: a damaged file changes nothing. A word the
// main index lacks becomes a user-defined word; a dictionary word gets the
// entry as its memo; an existing user-defined word wins and is left alone.
// Fails when an entry cannot be stored (entries stored before it remain).
Status importOwnerWords(DictionaryId id, const std::u16string& path);

}  // namespace lexcore
