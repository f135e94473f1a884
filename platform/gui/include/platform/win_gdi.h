// Device contexts and drawing.
//
// A device context (HDC) draws on a window (GetDC / BeginPaint; origin at the
// window's client top-left, clipped to it) or on a memory bitmap selected into
// a memory context (CreateCompatibleDC + SelectObject). GDI objects (fonts,
// brushes, pens, bitmaps) belong to the caller from creation to DeleteObject;
// an object selected into a context must not be deleted until it is selected
// out. Stock objects need no deleting. Drawing outside the target is clipped,
// never an error. Text is UTF-16; fonts come from a logical-font record and
// are mapped through fontconfig to installed fonts (see font_mapper in the
// sources for the face-name table).
#pragma once

#include "platform/win_types.h"

HDC GetDC(HWND hwnd);  // the client area; ReleaseDC when done
int ReleaseDC(HWND hwnd, HDC hdc);
HDC CreateCompatibleDC(HDC hdc);  // a memory context holding a 1x1 bitmap
BOOL DeleteDC(HDC hdc);
HWND WindowFromDC(HDC hdc);

// Selecting returns the previously selected object of the same kind.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int SYSTEM_FONT = 13;
HGDIOBJ GetStockObject(int which);

// System colours (the suite's look).
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
COLORREF GetSysColor(int index);
HBRUSH GetSysColorBrush(int index);

// Brushes and pens.
HBRUSH CreateSolidBrush(COLORREF color);
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_NULL = 5;
HPEN CreatePen(int style, int width, COLORREF color);
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush);
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);  // pen outline, brush inside
BOOL MoveToEx(HDC hdc, int x, int y, POINT* old);
BOOL LineTo(HDC hdc, int x, int y);  // the end point is not drawn
BOOL Polyline(HDC hdc, const POINT* points, int count);
BOOL DrawFocusRect(HDC hdc, const RECT* rect);  // dotted, drawn by inversion: twice erases
BOOL InvertRect(HDC hdc, const RECT* rect);
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC hdc, int x, int y);  // CLR_INVALID outside the target
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// Colours and modes.
COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF GetTextColor(HDC hdc);
COLORREF SetBkColor(HDC hdc, COLORREF color);
COLORREF GetBkColor(HDC hdc);
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
int SetBkMode(HDC hdc, int mode);
int GetBkMode(HDC hdc);

// Clipping, in the context's logical coordinates.
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;
constexpr int RGN_ERROR = 0;
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
int GetClipBox(HDC hdc, RECT* rect);
int SaveDC(HDC hdc);                 // clip, origin, colours, modes, selections
BOOL RestoreDC(HDC hdc, int saved);  // -1 = the last saved state
BOOL SetViewportOrgEx(HDC hdc, int x, int y, POINT* old);

// Fonts. Height is in pixels (the device has 96 dots per inch vertically and
// horizontally here; see GetDeviceCaps(LOGPIXELSY)).
HFONT CreateFontIndirect(const LOGFONT* font);
int GetObject(HGDIOBJ object, int size, void* out);  // LOGFONT of a font, BITMAP of a bitmap
BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics);
// Width and height of the text in the selected font (height = the font's
// cell height, also for an empty text).
BOOL GetTextExtentPoint32(HDC hdc, const WCHAR* text, int count, SIZE* size);
// Fits as many characters as possible into maxExtent: fit receives the count,
// dx (when not null) each character's end position.
BOOL GetTextExtentExPoint(HDC hdc, const WCHAR* text, int count, int maxExtent, int* fit, int* dx, SIZE* size);
constexpr UINT ETO_OPAQUE = 0x0002;
constexpr UINT ETO_CLIPPED = 0x0004;
// Draws at (x, y) = the top-left of the text cell; in OPAQUE mode (or with
// ETO_OPAQUE, over rect) the background colour is filled first.
BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rect, const WCHAR* text, UINT count, const int* dx);
BOOL TextOut(HDC hdc, int x, int y, const WCHAR* text, int count);
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_END_ELLIPSIS = 0x8000;
// Draws text formatted in a rectangle; count -1 = NUL-terminated. Result:
// the height of the drawn text.
int DrawText(HDC hdc, const WCHAR* text, int count, RECT* rect, UINT format);

constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
int GetDeviceCaps(HDC hdc, int index);

// Bitmaps. A bitmap's pixels are 32-bit internally; device-independent
// images of 1, 4, 8, 24 and 32 bits per pixel are converted on loading.
struct BITMAP {
  LONG bmType = 0;
  LONG bmWidth = 0;
  LONG bmHeight = 0;
  LONG bmWidthBytes = 0;
  WORD bmPlanes = 1;
  WORD bmBitsPixel = 32;
  void* bmBits = nullptr;
};
struct BITMAPINFOHEADER {
  DWORD biSize = 40;
  LONG biWidth = 0;
  LONG biHeight = 0;  // > 0 bottom-up rows, < 0 top-down
  WORD biPlanes = 1;
  WORD biBitCount = 0;
  DWORD biCompression = 0;  // 0 = uncompressed; 3 = bit fields (16/32 bits)
  DWORD biSizeImage = 0;
  LONG biXPelsPerMeter = 0;
  LONG biYPelsPerMeter = 0;
  DWORD biClrUsed = 0;
  DWORD biClrImportant = 0;
};
struct RGBQUAD {
  BYTE rgbBlue = 0;
  BYTE rgbGreen = 0;
  BYTE rgbRed = 0;
  BYTE rgbReserved = 0;
};
struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
};
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);  // colour, black
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
// A 32-bit bitmap whose pixels the caller may write through *bits (rows top-down,
// 0x00RRGGBB each). Other bit counts are accepted and give the same storage.
HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* info, UINT usage, void** bits, void* section, DWORD offset);
// A bitmap from a ".bmp" file image in memory ("BM" header first); null when
// the image is damaged or of a kind not supported (compressed).
HBITMAP CreateBitmapFromFileImage(const void* data, std::size_t size);
HBITMAP LoadBitmapFile(const char* hostPath);

// Raster operations of BitBlt / StretchBlt / PatBlt.
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;   // dst | src
constexpr DWORD SRCAND = 0x008800C6;     // dst & src
constexpr DWORD SRCINVERT = 0x00660046;  // dst ^ src
constexpr DWORD NOTSRCCOPY = 0x00330008;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;
// A monochrome source maps its 0 bits to the destination's text colour and
// its 1 bits to the background colour, as on the device.
BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop);
BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth, int srcHeight,
                DWORD rop);
BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop);
// Copies a transparent-keyed bitmap: pixels equal to transparent are skipped.
BOOL TransparentImage(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                      int srcHeight, COLORREF transparent);

// Icons: a colour image and a mask (1 = transparent).
HICON CreateIconFromBitmaps(HBITMAP color, HBITMAP mask);
BOOL DrawIcon(HDC hdc, int x, int y, HICON icon);
constexpr UINT DI_NORMAL = 3;
BOOL DrawIconEx(HDC hdc, int x, int y, HICON icon, int width, int height, UINT step, HBRUSH flicker, UINT flags);
BOOL DestroyIcon(HICON icon);
