/* What a host of book pages (content kind 255) exchanges with the view.
 *
 * While it parses a page the view sends its parent the requests below and
 * reads the answers when SendMessage returns; a host that does not answer
 * leaves the buffers empty and the view shows no picture and plays no sound.
 * When the user follows a link the view posts one of the two link messages;
 * it clears itself only once the post was accepted.
 */
#ifndef WORDSEEK_ENTRYVIEW_PAGE_H
#define WORDSEEK_ENTRYVIEW_PAGE_H

#include <stdint.h>

enum {
  VIEW_NOTIFY_PAGE_LINK = 0x0C38, /* post: wParam target page, lParam page offset */
  VIEW_REQUEST_PATH = 0x0C3E,     /* send: wParam 255 book path, 0 sound container */
  VIEW_REQUEST_MEDIA = 0x0C41,    /* send: wParam 0, lParam ViewMediaRequest* */
  VIEW_NOTIFY_BOOK_LINK = 0x0C42  /* post: lParam const ViewBookLink* */
};

/* The bytes a VIEW_REQUEST_PATH answer may fill: the full path, NUL-terminated,
 * in the first 260 of them. */
enum { VIEW_PATH_RECORD_SIZE = 288, VIEW_PATH_ROOM = 260, VIEW_MEDIA_NAME_ROOM = 320 };

/* kind: 0 sound, 1 picture (the host may change it); number and value come
 * from the link record; the host writes the file's host path into name. */
typedef struct ViewMediaRequest {
  uint8_t kind;
  uint8_t number;
  uint8_t reserved[2];
  uint32_t value;
  char* name; /* VIEW_MEDIA_NAME_ROOM bytes */
} ViewMediaRequest;

/* A link to a page of another book. The view keeps the record alive after the
 * post (it lives in the library, not in the view), until 64 later posts. */
typedef struct ViewBookLink {
  uint32_t target;
  uint32_t offset;
} ViewBookLink;

#endif
