/*
 * LexCore: the dictionary engine.
 *
 * Conventions of this interface:
 *   - Plain C functions with opaque handles. An HDICT names one file set of
 *     one dictionary (created by dicCreateHDICT, freed by dicFreeHDICT); an
 *     HWORD is a cursor on one word of a dictionary (created by
 *     dicSearchWord / dicSearchRecord, freed by dicFreeHWORD, always before
 *     its HDICT).
 *   - Results are 1 for success and 0 for failure, a count or size (0 when
 *     there is none or on failure), or a handle (null on failure). Nothing
 *     is ever printed or logged, and no C++ exception leaves the library.
 *   - Null handles and null required pointers give the failure result
 *     without touching anything.
 *   - Text is 8-bit, in the code page of its language (headwords in the
 *     headword language, entries in the explanation language, or in the
 *     code page the dictionary was compiled with: the Big5-keyed,
 *     English-explained dictionary holds Big5 text); paths are UTF-16
 *     (LexWChar), NUL-terminated.
 *   - Caller-sized buffers: ask for the size (dicGetWordSize,
 *     dicGetContentSize), allocate size + 1, then fetch. Every copy is
 *     NUL-terminated; a buffer that is too small gives the failure result or
 *     an empty string, as each function states.
 *   - Files live in the folder "011300d2" beside the running program
 *     (WORDSEEK_PROGRAM_DIR may name another program folder). A handle may
 *     keep the files it reads open from one call to the next, but every
 *     call sees what the paths name at that moment: files may be written,
 *     replaced, renamed or deleted between calls, by this process or
 *     another. Writers open, change and close their files inside the call.
 *
 * A DictionaryId (dictionary class) is a 32-bit value: byte 0 headword
 * language (1 English, 2 GB2312, 3 Big5, 4 Shift-JIS), byte 1 explanation
 * language, byte 2 series, byte 3 file set (0x00 main, 0x02 update,
 * 0x7F user words, 0xFF memos, 0x80 staging). Its low 24 bits are the
 * dictionary number.
 */
#ifndef LEXCORE_H
#define LEXCORE_H

#include <stdint.h>

#if defined(__GNUC__)
#define LEXCORE_API __attribute__((visibility("default")))
#else
#define LEXCORE_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct LexCoreDictionary* HDICT;
typedef struct LexCoreWord* HWORD;
/* One UTF-16 code unit of a path. */
typedef uint16_t LexWChar;

/* Kinds of dicGetHandleInfo. */
#define DIC_INFO_INDEX 1     /* position of the current word in the index */
#define DIC_INFO_RECORD_ID 2 /* record identifier of the current word's entry */

/* ---- Dictionary files and handle ------------------------------------- */

/* Creates a handle for a dictionary or one of its file sets. Loads the
 * decoding tables of the main and update sets unless the identifier is a
 * user-word or memo set (top byte 0x7F or 0xFF); a missing table file only
 * leaves that set undecodable. Null when memory runs out. */
LEXCORE_API HDICT dicCreateHDICT(uint32_t dictionaryId);

/* Frees the handle and its tables. 1, or 0 for a null handle. */
LEXCORE_API int dicFreeHDICT(HDICT dict);

/* Entry count of the handle's index file; 0 for a null handle or when the
 * file cannot be read. */
LEXCORE_API uint32_t dicGetWordCount(HDICT dict);

/* Writes the headwords of entries first .. first+count-1 into out as a list:
 * per word one byte (the entry's file-set byte), the headword and a NUL; the
 * list ends with one more NUL. out and outSize > 2 are required; an empty
 * list is written first. Stops before a word that would not leave at least
 * 3 free bytes after it. *written (when given) is set to 0 first, then to
 * the number of words written. 1 when at least one word was written. */
LEXCORE_API int dicGetWordList(HDICT dict, uint32_t first, uint32_t count, char* out, uint32_t outSize,
                               uint32_t* written);

/* kind DIC_INFO_INDEX or DIC_INFO_RECORD_ID: stores the value and returns 1.
 * Any other kind or a null handle: stores 0 (when value is given), returns 0. */
LEXCORE_API int dicGetHandleInfo(HWORD word, int kind, uint32_t* value);

/* ---- Word index and search ------------------------------------------- */

/* New word handle positioned on the key's word: the exact headword when the
 * dictionary holds it, otherwise the nearest match. A rejected key or any
 * read failure positions at index 0. Null for a null handle, when memory
 * runs out, or when not even index 0 can be read. */
LEXCORE_API HWORD dicSearchWord(HDICT dict, const char* key);

/* New word handle positioned at index (index 0 when it is out of range or
 * unreadable); null as for dicSearchWord. */
LEXCORE_API HWORD dicSearchRecord(HDICT dict, uint32_t index);

/* Frees the word handle and its buffers. 1, or 0 for a null handle. */
LEXCORE_API int dicFreeHWORD(HWORD word);

/* Moves to the previous / next word. 0 at the start / end of the index, for
 * a null handle, or when repositioning fails (the handle may then be half
 * moved; callers stay on their current word). */
LEXCORE_API int dicPrev(HWORD word);
LEXCORE_API int dicNext(HWORD word);

/* Length of the current headword; 0 for a null handle. */
LEXCORE_API uint32_t dicGetWordSize(HWORD word);

/* Copies the current headword (as stored, with any homograph mark) with its
 * NUL. size 0: returns 0, buffer untouched. Otherwise the buffer is first
 * made an empty string; 0 for a null handle or when the headword's length is
 * not below size. */
LEXCORE_API int dicGetWord(HWORD word, char* buffer, uint32_t size);

/* 1 when the dictionary holds the key exactly (case matters), or the key
 * followed by a homograph mark; else 0. */
LEXCORE_API int dicIsExistWord(HDICT dict, const char* key);

/* ---- Entry content ---------------------------------------------------- */

/* contentId selects a part of the current word's entry: the dictionary
 * number N (or N | 0x01000000) the main part, N | 0x81000000 word forms,
 * N | 0x82000000 the Y part, N | 0x84000000 synonyms and antonyms,
 * D | 0xFF000000 the user's memo, D (the handle's dictionary id) the entry. */
LEXCORE_API int dicIsExistContent(HWORD word, uint32_t contentId);

/* Bytes dicGetContent will write, without the NUL; 0 when the part does not
 * exist or cannot be assembled. */
LEXCORE_API uint32_t dicGetContentSize(HWORD word, uint32_t contentId);

/* Writes the part as a NUL-terminated string and returns 1. size 0: 0,
 * nothing written; otherwise the buffer is first made empty; a part that
 * does not fit leaves it empty and still returns 1. */
LEXCORE_API int dicGetContent(HWORD word, uint32_t contentId, char* buffer, uint32_t size);

/* ---- User records ----------------------------------------------------- */

/* Adds or replaces a user-defined word through a main-set handle. A length
 * of 0 means the string length. 1 on success. */
LEXCORE_API int dicAddRecord(HDICT dict, const char* headword, uint32_t headwordLength, const char* content,
                             uint32_t contentLength);

/* Removes the user-defined word at that index of the main index. */
LEXCORE_API int dicDelRecord(HDICT dict, uint32_t index);

/* Stores the memo of the handle's current word. length 0 means the string
 * length; an empty memo fails. */
LEXCORE_API int dicAddMem(HWORD word, const char* memo, uint32_t length);

/* Removes the memo of the current word; 0 when it has none. */
LEXCORE_API int dicDelMem(HWORD word);

/* ---- New-word merge and owner-word files ------------------------------ */

/* Merges a new-word file (".dnw"). 1 when at least one word was merged. */
LEXCORE_API int dicAddNewWord(const LexWChar* path);

/* Writes the user-defined words and memos of a dictionary (top byte 0) into
 * an owner-word file (".dbl"), replacing an existing file. */
LEXCORE_API int dicExportOwnerWord(uint32_t dictionaryId, const LexWChar* path);

/* Takes in the dictionary's section of an owner-word file. 1 when every
 * entry of the section was taken in. */
LEXCORE_API int dicImportOwnerWord(uint32_t dictionaryId, const LexWChar* path);

#ifdef __cplusplus
}
#endif

#endif /* LEXCORE_H */
