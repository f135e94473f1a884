/*
 * BookCore: the book engine. One installed book file (".ebd", magic "DEBD")
 * and its catalogue, keyword search and pages, sub pages, contents tree,
 * table flags and memo access.
 *
 * Conventions of this interface:
 *   - Plain C functions over an opaque book handle (HEBDBOOK) made by
 *     EBDOpenBook and freed by EBDCloseBook. The book file stays open for the
 *     handle's life; every call re-reads the header, nothing is cached.
 *   - Results: EBDOpenBook and EBDBookSerial return 0 for success or a
 *     negative code; every other function returns its value, or 0 for
 *     failure (-1 where stated). Nothing is shown, printed or logged, and no
 *     C++ exception leaves the library.
 *   - Numbers of tables, pages, keywords and sub pages are 0-based; tree
 *     items are numbered from 1 (the root). A negative number is out of range.
 *   - Languages: 1 English, 2 Simplified Chinese, 3 Traditional Chinese,
 *     4 Japanese, 5 Korean. Language 0 asks for the default language (the
 *     registry value "DefaultLocale" when it is 2-5, else the one of the
 *     system ANSI code page). A name request returns the language of the
 *     name copied: the requested one, else English, else the first listed;
 *     0 when there is none.
 *   - Text is 8-bit in the code page of its language. Caller-sized buffers:
 *     ask for the size, allocate size + 1, fetch; string copies are cut to
 *     size - 1 bytes and NUL-terminated.
 *   - Kind-1 books (tables that name LexCore dictionaries) answer through
 *     LexCore, loaded by name when BookCore is loaded; each call creates and
 *     frees its own dictionary and word handles. Without LexCore every
 *     kind-1 call reports failure.
 */
#ifndef BOOKCORE_H
#define BOOKCORE_H

#include <stdint.h>

#if defined(__GNUC__)
#define BOOKCORE_API __attribute__((visibility("default")))
#else
#define BOOKCORE_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* One UTF-16 code unit of a path. */
typedef uint16_t EBDWChar;

/* The first bytes of every book handle, laid out as the device's handle was,
 * for the memo library (which reads the book's path from it). The rest of
 * the handle is private. */
typedef struct EBDBookRecord {
  uint32_t file;    /* file handle of the open book */
  uint32_t kind;    /* book kind: 1, 2 or 4 */
  uint32_t speller; /* 0: the speller handle is kept in the private part */
  char path[260];   /* the book's path in the ANSI code page, NUL-terminated */
} EBDBookRecord;

typedef EBDBookRecord* HEBDBOOK;

/* Results of EBDOpenBook and EBDBookSerial. */
#define EBD_OK 0
#define EBD_ERR_OPEN (-10)   /* file unopenable, header unreadable or wrong magic */
#define EBD_ERR_KIND (-11)   /* kind not 1, 2 or 4, or format flag 2 or more */
#define EBD_ERR_MEMORY (-13) /* the handle cannot be allocated */
#define EBD_ERR_HEADER (-8)  /* EBDBookSerial: the header cannot be read */

/* Applications' table flag of the lookup program and the notebook. */
#define EBD_APP_FLAG_WORDSEEK 4
/* Sub-page numbers. */
#define EBD_SUB_WORD_FORMS 1
#define EBD_SUB_Y_PART 2
#define EBD_SUB_SYNONYMS 4
#define EBD_SUB_MEMO 0x7F

/* ---- Book file and catalogue ------------------------------------------ */

/* Opens the book at `path` (NUL-terminated UTF-16) and stores the handle in
 * *book. A path rooted at "\" is a device path inside the device root
 * (WORDSEEK_DEVICE_ROOT); any other is a host path, in which "\" separates
 * folders like "/". Letter case need not match. 0, or
 * EBD_ERR_OPEN / EBD_ERR_KIND / EBD_ERR_MEMORY with *book untouched. */
BOOKCORE_API int EBDOpenBook(const EBDWChar* path, HEBDBOOK* book);
/* Closes the file and frees the handle. 1 (0 for a null handle). */
BOOKCORE_API int EBDCloseBook(HEBDBOOK book);

BOOKCORE_API int EBDGetBkName(HEBDBOOK book, int language, char* buffer, int size);
/* Copies the header words at 4, 8, 12, 16 (kind, format flag, view type,
 * fourth capability word) into caps[4]. 1 or 0. */
BOOKCORE_API int EBDGetCaps(HEBDBOOK book, uint32_t* caps);
/* Copies the 84-byte default character attributes. 1 or 0. */
BOOKCORE_API int EBDGetDefCharAttr(HEBDBOOK book, void* attributes);
/* Stores the serial number: 0, or EBD_ERR_HEADER. */
BOOKCORE_API int EBDBookSerial(HEBDBOOK book, uint32_t* serial);
/* Length of the extended book number; 0 when absent. */
BOOKCORE_API int EBDExBookNoLength(HEBDBOOK book);
/* Copies the extended book number's bytes (no NUL). 1; 0 when absent or
 * when size is below its length. */
BOOKCORE_API int EBDExBookNo(HEBDBOOK book, unsigned char* buffer, int size);
BOOKCORE_API int EBDGetLanguageCount(HEBDBOOK book);
/* Language code at index; 0 when index >= count. */
BOOKCORE_API int EBDGetLanguage(HEBDBOOK book, int index);
BOOKCORE_API int EBDGetTableCount(HEBDBOOK book);
/* Low byte of the table locale. */
BOOKCORE_API int EBDGetTableLocal(HEBDBOOK book, int table);
BOOKCORE_API int EBDGetTableName(HEBDBOOK book, int table, int language, char* buffer, int size);
/* As EBDGetTableName; a kind-1 book uses the short name when it has one. */
BOOKCORE_API int EBDGetTableSimpleName(HEBDBOOK book, int table, int language, char* buffer, int size);
/* The table's dictionary class (a LexCore DictionaryId). */
BOOKCORE_API uint32_t EBDGetDictClass(HEBDBOOK book, int table);
/* Book pages of the page directory (kinds 2 and 4). */
BOOKCORE_API int EBDGetPageCount(HEBDBOOK book);
BOOKCORE_API int EBDGetPageSize(HEBDBOOK book, int page);
/* Copies min(page size, size) bytes (no NUL); returns the count. */
BOOKCORE_API int EBDGetPage(HEBDBOOK book, int page, char* buffer, int size);
BOOKCORE_API int EBDGetShelfLevel(HEBDBOOK book);
/* Stores the item's value, copies its name, returns the name's language. */
BOOKCORE_API int EBDGetShelfLevelInfo(HEBDBOOK book, int index, int language, uint32_t* value, char* buffer, int size);
BOOKCORE_API uint32_t EBDGetBookPositionID(HEBDBOOK book);
/* Length of the stored (ANSI) path; copies it with its NUL only when the
 * length is below size. */
BOOKCORE_API int EBDGetFileName(HEBDBOOK book, char* buffer, int size);

/* ---- Keyword search and table pages ----------------------------------- */

/* Table pages and keywords. Kind 1: keyword k, table page k and headword k
 * of the table's dictionary are one; kinds 2 and 4: stored in the book. */
BOOKCORE_API int EBDGetTablePageCount(HEBDBOOK book, int table);
/* Bytes of the page; 0 when page is not below the page count. */
BOOKCORE_API int EBDGetTablePageSize(HEBDBOOK book, int table, int page);
/* Kind 1: 1 or 0 (the page as a NUL-terminated string, LexCore's rules);
 * kinds 2 and 4: bytes copied, min(page size, size), no NUL. */
BOOKCORE_API int EBDGetTablePage(HEBDBOOK book, int table, int page, char* buffer, int size);
BOOKCORE_API int EBDGetKeyCount(HEBDBOOK book, int table);
BOOKCORE_API int EBDGetKeyWordLength(HEBDBOOK book, int table, int keyword);
/* Kind 1: 1 or 0; kinds 2 and 4: copies min(length, size - 1) bytes and a
 * NUL and returns the keyword's type byte (so 0 also for type 0). */
BOOKCORE_API int EBDGetKeyWord(HEBDBOOK book, int table, int keyword, char* buffer, int size);
BOOKCORE_API int EBDGetKeyPageNo(HEBDBOOK book, int table, int keyword);
BOOKCORE_API int EBDGetKeyPageOffset(HEBDBOOK book, int table, int keyword);
/* The keyword of a table page; -1 on failure. */
BOOKCORE_API int EBDPageToKey(HEBDBOOK book, int table, int page);
/* The matching keyword's number, or where the key would be inserted
 * (clamped to the last keyword); 0 also on failure. */
BOOKCORE_API int EBDSearchKeyWord(HEBDBOOK book, int table, const char* key, int length);
BOOKCORE_API int EBDIsExistWord(HEBDBOOK book, int table, const char* word);

/* ---- Sub pages, contents tree and table extras ------------------------ */

/* Sub pages of a table page: for kind 1 the entry parts LexCore cuts out
 * (EBD_SUB_WORD_FORMS, EBD_SUB_Y_PART, EBD_SUB_SYNONYMS, EBD_SUB_MEMO); for
 * page books only EBD_SUB_MEMO, from the memo library (0 without it). */
BOOKCORE_API int EBDGetSubCount(HEBDBOOK book, int table);
/* Stores sub-page item `index`'s number in *number, copies its name and
 * returns the name's language; 0 when index >= EBDGetSubCount. */
BOOKCORE_API int EBDGetSubName(HEBDBOOK book, int table, int index, uint32_t* number, int language, char* buffer,
                               int size);
/* 1 when sub page `subPage` of table page `page` has content. */
BOOKCORE_API int EBDIsExistSubPage(HEBDBOOK book, int table, int subPage, int page);
/* Bytes of the sub page's text, without a NUL. */
BOOKCORE_API int EBDGetSubPageSize(HEBDBOOK book, int table, int subPage, int page);
/* Copies the sub page's text with a NUL (size must exceed its length).
 * Kind 1: LexCore's 1 or 0; page books: the memo library's answer. */
BOOKCORE_API int EBDGetSubPage(HEBDBOOK book, int table, int subPage, int page, char* buffer, int size);

/* The contents tree: items numbered from 1, item 1 the root. Items whose
 * English name is the hidden marker (bytes 1..9) are passed over by the
 * child and sibling walks; walks over damaged links (cycles) end with 0. */
BOOKCORE_API int EBDVPGetCount(HEBDBOOK book, int table);
/* Always 1. */
BOOKCORE_API int EBDVPGetRootItem(HEBDBOOK book, int table);
/* 1 when the item has a first child (hidden or not). */
BOOKCORE_API int EBDVPItemHasChildren(HEBDBOOK book, int table, int item);
/* The first child that is not hidden, or 0. */
BOOKCORE_API int EBDVPGetChildItem(HEBDBOOK book, int table, int item);
/* The next sibling that is not hidden, or 0. */
BOOKCORE_API int EBDVPGetNextSiblingItem(HEBDBOOK book, int table, int item);
/* The parent; 0 for the root level and on failure. */
BOOKCORE_API int EBDVPGetParentItem(HEBDBOOK book, int table, int item);
/* Copies the item's name, returns its language (0 when none). */
BOOKCORE_API int EBDVPGetItemText(HEBDBOOK book, int table, int item, int language, char* buffer, int size);
/* The item's book page; -1 when it has none or on failure. */
BOOKCORE_API int EBDVPItemToPage(HEBDBOOK book, int table, int item);
/* The item listed for the book page; 0 on failure. */
BOOKCORE_API int EBDVPPageToItem(HEBDBOOK book, int table, int page);

/* 1 when the book is of kind 1, (mask & table flags) != 0 and the table's
 * dictionary can be opened. */
BOOKCORE_API int EBDIsAddInApp(HEBDBOOK book, int table, uint32_t mask);
/* Copies the 256-byte level-information block at index (kind 1). */
BOOKCORE_API int EBDGetDictLevelInfo(HEBDBOOK book, int table, int index, void* block);

/* Spelling help: passed to speller entry points of the dictionary engine's
 * module, which LexCore does not export; so these answer 0. */
BOOKCORE_API int EBDSCCorrection(HEBDBOOK book, int table, intptr_t first, intptr_t second, int byteValue);
BOOKCORE_API int EBDSCVerify(HEBDBOOK book, int table, intptr_t first, intptr_t second);
BOOKCORE_API int EBDSCWildcard(HEBDBOOK book, int table, intptr_t first, intptr_t second, int byteValue,
                               intptr_t fourth);

#ifdef __cplusplus
}
#endif

#endif /* BOOKCORE_H */
