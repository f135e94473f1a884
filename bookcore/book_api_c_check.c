/* The public header compiles as C and its functions link from C. */
#include "BookCore.h"

int bookcoreCallsFromC(void) {
  EBDWChar missing[] = {'/', 'n', 'o', '-', 'b', 'o', 'o', 'k', 0};
  HEBDBOOK book = 0;
  uint32_t serial = 0;
  int opened = EBDOpenBook(missing, &book);
  return opened == EBD_ERR_OPEN && book == 0 && EBDBookSerial(book, &serial) == EBD_ERR_HEADER &&
         EBDGetTableCount(book) == 0 && EBDPageToKey(book, 0, 0) == -1;
}
