// The node list that holds a view's elements and its line records.
//
// Positions are 1-based: 1 is the first real node, count() - 1 the last, -1
// also names the last node; 0 and positions past the end name no node. The
// count includes the sentinel of the original list design, so an empty list
// has count 1 -- callers and messages rely on that numbering.
//
// Misuse (a position out of range) is reported through the list's reporter
// with the exact texts the view has always shown, and changes nothing.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace entryview {

// Receives the text of a misuse message. The view shows it in a message box
// with an empty caption; tests capture it.
using Reporter = std::function<void(const std::string&)>;

// The reporter used by lists that were given none (set once by the library).
Reporter& defaultReporter();

template <typename Record>
class NodeList {
 public:
  NodeList() = default;
  explicit NodeList(Reporter reporter) : reporter_(std::move(reporter)) {}

  int count() const { return int(nodes_.size()) + 1; }
  bool empty() const { return nodes_.empty(); }

  // The record at `position`, or null for no node (no message).
  Record* at(int position) {
    int index = indexOf(position);
    return index < 0 ? nullptr : &nodes_[std::size_t(index)];
  }
  const Record* at(int position) const { return const_cast<NodeList*>(this)->at(position); }

  // Inserts so that the new node has `position` (1 ... count()).
  bool insertAt(int position, Record record) {
    if (position < 1 || position > count()) {
      report("InsertAt:The node %d is out of limit!", position);
      return false;
    }
    nodes_.insert(nodes_.begin() + (position - 1), std::move(record));
    return true;
  }
  void append(Record record) { nodes_.push_back(std::move(record)); }

  // Removes the node at `position`; false (and the message) when there is none.
  bool deleteAt(int position) {
    int index = indexOf(position);
    if (index < 0) {
      char text[128];
      std::snprintf(text, sizeof text, "DeleteAt:The node %d is out of limit %d,p->m_nextNode = %d!", position, count(),
                    0);
      emit(text);
      return false;
    }
    nodes_.erase(nodes_.begin() + index);
    return true;
  }
  // Removes the nodes in positions first ... last (inclusive, valid positions).
  void eraseRange(int first, int last) {
    if (first < 1 || last < first || last >= count()) return;
    nodes_.erase(nodes_.begin() + (first - 1), nodes_.begin() + last);
  }
  bool setAt(int position, Record record) {
    Record* node = at(position);
    if (!node) return false;
    *node = std::move(record);
    return true;
  }
  void removeAll() { nodes_.clear(); }

  auto begin() { return nodes_.begin(); }
  auto end() { return nodes_.end(); }
  auto begin() const { return nodes_.begin(); }
  auto end() const { return nodes_.end(); }

  // Shows a message through this list's reporter (also used by the layout's
  // "... NULL Node" messages).
  void emit(const std::string& text) const {
    const Reporter& reporter = reporter_ ? reporter_ : defaultReporter();
    if (reporter) reporter(text);
  }

 private:
  int indexOf(int position) const {
    if (position == -1) return nodes_.empty() ? -1 : int(nodes_.size()) - 1;
    if (position < 1 || position > int(nodes_.size())) return -1;
    return position - 1;
  }
  void report(const char* format, int position) const {
    char text[96];
    std::snprintf(text, sizeof text, format, position);
    emit(text);
  }

  std::vector<Record> nodes_;
  Reporter reporter_;
};

}  // namespace entryview
