/* PicStore: a small image store with the exports the entry view calls.
 *
 * The image sets come from "PicStore.sets", a text file in the library's own
 * folder: one set a line, "NAME COUNT WIDTH HEIGHT" separated by spaces
 * ("#" starts a comment). Images are not stored pixels but boxes of the
 * set's size, enough for the view to lay out and frame them.
 *
 * Handles returned by PickImage and ThumbImage are heap blocks; the caller
 * frees them with free(). The store keeps no other state.
 *
 * TEST HOOK: when WORDSEEK_PICSTORE_LOG names a file, ImageInit and
 * ImageDestroy append a line each to it ("init PREVIOUS USERS" and
 * "destroy USERS").
 */
#ifndef WORDSEEK_PICSTORE_H
#define WORDSEEK_PICSTORE_H

#include <stdint.h>

#define PICSTORE_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* The number of images in the set, 0 for an unknown set. */
PICSTORE_API int GetImageNum(const char* imageSet);
/* request: 372 bytes; index (i32) at 0, the set name NUL-terminated from
 * byte 4 (at most 351 bytes), maximum width and height (i32) at 356 and 360.
 * Fills the width and height at 364 and 368; null for an unknown image. */
PICSTORE_API void* PickImage(void* request);
/* packedDib: a bitmap information header, colour table and pixels;
 * request: maximum width and height, then the returned width and height
 * (i32 each). The thumbnail keeps the picture's proportions. */
PICSTORE_API void* ThumbImage(void* packedDib, void* request);
PICSTORE_API void ImageInit(int previousUsers, int users, int32_t* counter);
PICSTORE_API void ImageDestroy(int users);

#ifdef __cplusplus
}
#endif

#endif
