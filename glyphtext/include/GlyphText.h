/* GlyphText: draws and measures one line of text in which ordinary
 * characters are mixed with glyphs that no system font has: phonetic symbols
 * (each the byte pair 0xFA x, x in 64..127, glyph x - 63; the codes are in
 * docs/phonetic-codes.md) and extension characters of the Japanese code page
 * (Shift-JIS lead bytes 0x85 0x86 0xEF 0x88 0xEB 0xEC 0xFD, sets 1..7).
 *
 * The entry view loads the library by name ("GlyphText.dll", here
 * libGlyphText.so, from its own folder) and looks both functions up by name;
 * the PFN types below are for that (CMake: link glyphtext_api for this header
 * alone, GlyphText to link the library itself).
 *
 * Run type (low 8 bits): 1 phonetic transcription only, drawn unscaled from
 * the 16-pixel phonetic strip ("[" "]" "(" ")" space "K" "D" "J" ":" and the
 * Big5 character A1 FE get strip glyphs of their own, other plain bytes are
 * dropped); 2 text with 0xFA phonetic pairs; 5 and 6 Shift-JIS text with
 * extension glyphs; any other: every byte a glyph code. Language picks the
 * font of text runs: 2 Simplified Chinese, 3 Traditional Chinese, 4 Japanese,
 * other Latin. Length -1 means NUL-terminated. Colours are 0x00BBGGRR.
 * Text colour 0 draws glyphs transparently (black ink ANDed onto the
 * destination); any other colour paints each glyph cell in the text colour on
 * the background colour. The context's colours, modes and selections are
 * left as they were. No messages; nothing a caller can see carries over
 * from one call to the next (fonts and glyph bitmaps are kept inside the
 * library for speed, never left selected in a caller's context).
 */
#ifndef GLYPHTEXT_H
#define GLYPHTEXT_H

#include "platform/win_types.h"

#define GLYPHTEXT_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* Draws the text with its top-left at (x, y). Returns the width drawn in
 * pixels; 0 at once for length 0 (or a null text or context); in run type 1,
 * 1 when no glyph remains. */
GLYPHTEXT_API int ShowExtentText(HDC hdc, int x, int y, const char* text, int length, int runType, int language,
                                 int pointSize, COLORREF textColour, COLORREF backColour);

/* Stores the width and height of the text as ShowExtentText would draw it in
 * size[0] and size[1] and returns 1; returns 0 with 0 and 0 stored for length
 * 0, a text that converts to nothing, or a null context outside run type 1.
 * Phonetic glyphs at point size 12 (and at 9 when "Arial" 9 is 12 pixels
 * high) measure narrower than they are drawn; layouts are built on that. */
GLYPHTEXT_API int GetExtentTextLength(HDC hdc, const char* text, int length, int runType, int language, int pointSize,
                                      int* size);

typedef int (*PFN_ShowExtentText)(HDC, int, int, const char*, int, int, int, int, COLORREF, COLORREF);
typedef int (*PFN_GetExtentTextLength)(HDC, const char*, int, int, int, int, int*);

#ifdef __cplusplus
}
#endif

#endif /* GLYPHTEXT_H */
