/* Uses the public header from C, as the programs and BookCore do: the
 * header must compile as C and the functions behave the same from C. */
#include <stddef.h>
#include <string.h>

#include "LexCore.h"

int lexcoreCheckNullArguments(void) {
  char buffer[8] = "x";
  uint32_t value = 7;
  if (dicFreeHDICT(NULL) != 0 || dicGetWordCount(NULL) != 0) return 1;
  if (dicSearchWord(NULL, "a") != NULL || dicSearchRecord(NULL, 0) != NULL) return 2;
  if (dicFreeHWORD(NULL) != 0 || dicPrev(NULL) != 0 || dicNext(NULL) != 0) return 3;
  if (dicGetWordSize(NULL) != 0 || dicGetWord(NULL, buffer, sizeof buffer) != 0 || buffer[0] != '\0') return 4;
  if (dicGetHandleInfo(NULL, DIC_INFO_INDEX, &value) != 0 || value != 0) return 5;
  if (dicIsExistWord(NULL, "a") != 0 || dicGetWordList(NULL, 0, 1, buffer, sizeof buffer, &value) != 0) return 6;
  return 0;
}

/* Searches `key` in dictionary `id` and copies the word landed on and the
 * one after it, separated by a space, into out. 0 on success. */
int lexcoreSearchFromC(uint32_t id, const char* key, char* out, uint32_t size) {
  HDICT dict = dicCreateHDICT(id);
  HWORD word;
  uint32_t length;
  if (dict == NULL) return 1;
  word = dicSearchWord(dict, key);
  if (word == NULL) {
    dicFreeHDICT(dict);
    return 2;
  }
  length = dicGetWordSize(word);
  if (length + 2 > size || !dicGetWord(word, out, size)) return 3;
  if (dicNext(word)) {
    out[length] = ' ';
    if (!dicGetWord(word, out + length + 1, size - length - 1)) return 4;
  }
  dicFreeHWORD(word);
  return dicFreeHDICT(dict) == 1 ? 0 : 5;
}
