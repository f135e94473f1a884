#include "wordbook_style.h"

namespace wordbook {

void paintPageBackground(app::Painter& painter, const RECT& client) {
  painter.fillRect(client, kPageBackground);
  // A band that darkens towards the top, standing in for the device's backdrop picture.
  const int band = client.bottom / 8;  // no band on a page too low for one
  for (int y = 0; y < band; ++y) {
    const int shade = 222 + (245 - 222) * y / band;
    painter.fillRect(RECT{client.left, y, client.right, y + 1}, RGB(shade - 12, shade - 4, shade + 2));
  }
}

}  // namespace wordbook
