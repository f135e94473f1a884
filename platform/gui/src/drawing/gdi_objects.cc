/*
 * Keeps the live GDI objects in one mutex-guarded table that owns them. An object's address is
 * both its key and its handle. adopt() enters it, from_handle() looks a handle up by value without
 * dereferencing it, and destroy() takes it out.
 */
#include "gdi_objects.h"

#include <mutex>
#include <unordered_map>

namespace platform::gui {
namespace {

struct Table {
  std::mutex mutex;
  std::unordered_map<GdiObject*, std::unique_ptr<GdiObject>> live;
};

Table& table() {
  static Table* t = new Table;  // never destroyed: handles may be used during exit
  return *t;
}

}  // namespace

HGDIOBJ to_handle(GdiObject* o) { return reinterpret_cast<HGDIOBJ>(o); }

GdiObject* from_handle(HGDIOBJ h) {
  if (!h) return nullptr;
  Table& t = table();
  std::lock_guard<std::mutex> lock(t.mutex);
  auto it = t.live.find(reinterpret_cast<GdiObject*>(h));
  return it == t.live.end() ? nullptr : it->second.get();
}

HGDIOBJ adopt(std::unique_ptr<GdiObject> o) {
  Table& t = table();
  GdiObject* raw = o.get();
  std::lock_guard<std::mutex> lock(t.mutex);
  t.live.emplace(raw, std::move(o));
  return to_handle(raw);
}

bool destroy(HGDIOBJ h) {
  Table& t = table();
  // Declared outside the locked block, so the object's destructor runs after the mutex is
  // released.
  std::unique_ptr<GdiObject> doomed;
  {
    std::lock_guard<std::mutex> lock(t.mutex);
    auto it = t.live.find(reinterpret_cast<GdiObject*>(h));
    if (it == t.live.end()) return false;
    // Stock objects report success but stay; selected ones are refused.
    if (it->second->stock) return true;
    if (it->second->selected > 0) return false;
    doomed = std::move(it->second);
    t.live.erase(it);
  }
  return true;
}

LOGFONT system_logfont() {
  LOGFONT lf;
  lf.lfHeight = -12;
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = CHINESEBIG5_CHARSET;
  const char16_t name[] = u"System";
  // The count includes the terminating zero.
  for (std::size_t i = 0; i < sizeof name / sizeof name[0]; ++i) lf.lfFaceName[i] = name[i];
  return lf;
}

}  // namespace platform::gui
