/*
 * BookMemo: the memo library of page books (a stand-in for the maker's own
 * library, which is not part of this system).
 *
 * BookCore loads "BookMemo.dll" (libBookMemo.so) from its own folder when a
 * memo sub page is first asked for, and looks these entry points up by name.
 * The book handle passed in is BookCore's handle (HEBDBOOK); the stand-in
 * reads the book's path from it and keeps the memos of a book "X.ebd" in the
 * text file "X.memo" beside it (format in docs/book-file.md).
 */
#ifndef BOOKMEMO_H
#define BOOKMEMO_H

#include <stdint.h>

#if defined(__GNUC__)
#define BOOKMEMO_API __attribute__((visibility("default")))
#else
#define BOOKMEMO_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct BookMemoHandle* HBOOKMEMO;

/* Number of memos of book page `page` (0: none, or the book has no memo file). */
BOOKMEMO_API uint32_t CBIGetMemoNumber(const void* book, uint32_t page);

/* A handle on memo `index` of the page, or null. Free it with CBIFreeMemoHandle. */
BOOKMEMO_API HBOOKMEMO CBIGetMemoHandle(const void* book, uint32_t page, uint32_t index);

/* The memo's size in bytes, without a NUL; 0 for a null handle. */
BOOKMEMO_API uint32_t CBIGetMemoSize(HBOOKMEMO memo);

/* Copies the memo with a NUL and returns 1. 0 (and an empty string when
 * size > 0) when the handle is null or the memo's size is not below size. */
BOOKMEMO_API int CBIGetMemoContent(HBOOKMEMO memo, char* buffer, uint32_t size);

/* Frees the handle. 1, or 0 for a null handle. */
BOOKMEMO_API int CBIFreeMemoHandle(HBOOKMEMO memo);

#ifdef __cplusplus
}
#endif

#endif /* BOOKMEMO_H */
