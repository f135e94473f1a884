/*
 * Turns symbol counts into a prefix code, packs coded symbols into bytes and lays out three
 * decoding tables as one file image. Building goes from counts to a tree of array indexes, then
 * one walk of that tree fills the node array, code bits and lengths together, so the codes agree
 * with the array the decoder walks. A caller puts each symbol's bits and length into the writer
 * and calls finish() last.
 */
#include "huffman_encoder.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <queue>

#include "huffman_decoder.h"

namespace lexcore {
namespace {

constexpr unsigned kMaxCodeLength = 56;

struct Node {
  uint64_t weight;
  int symbol;    // -1 for an inner node
  int one = -1;  // children: the 1 branch follows its parent in the array
  int zero = -1;
  int order;  // ties broken by creation order, so output is stable
};

struct Tree {
  std::vector<Node> nodes;
  int root = -1;
};

Tree buildTree(const SymbolCounts& counts) {
  Tree tree;
  // The queue keeps its greatest element on top, so ordering by "heavier" brings out the lightest
  // node, the earliest made among equals.
  auto heavier = [&tree](int a, int b) {
    const Node& x = tree.nodes[a];
    const Node& y = tree.nodes[b];
    return x.weight != y.weight ? x.weight > y.weight : x.order > y.order;
  };
  std::priority_queue<int, std::vector<int>, decltype(heavier)> queue(heavier);
  for (int s = 0; s < 256; ++s) {
    if (counts[s] == 0) continue;
    tree.nodes.push_back({counts[s], s, -1, -1, static_cast<int>(tree.nodes.size())});
    queue.push(static_cast<int>(tree.nodes.size()) - 1);
  }
  // Counts a=1, b=1, c=3: a and b join first with weight 2, then that node joins c, giving a=11,
  // b=10, c=0.
  while (queue.size() > 1) {
    int a = queue.top();
    queue.pop();
    int b = queue.top();
    queue.pop();
    tree.nodes.push_back({tree.nodes[a].weight + tree.nodes[b].weight, -1, a, b, static_cast<int>(tree.nodes.size())});
    queue.push(static_cast<int>(tree.nodes.size()) - 1);
  }
  tree.root = queue.empty() ? -1 : queue.top();
  return tree;
}

unsigned depth(const Tree& tree, int node) {
  const Node& n = tree.nodes[node];
  if (n.symbol >= 0) return 0;
  return 1 + std::max(depth(tree, n.one), depth(tree, n.zero));
}

}  // namespace

HuffmanCode HuffmanCode::build(const SymbolCounts& original) {
  SymbolCounts counts = original;
  Tree tree = buildTree(counts);
  // Extreme skew can make codes deeper than the writer's 64-bit buffer;
  // flattening the counts keeps every symbol and shortens the tree.
  while (tree.root >= 0 && depth(tree, tree.root) > kMaxCodeLength) {
    for (uint64_t& c : counts) {
      // 1 and 2 stay as they are and 3 becomes 2, so no symbol drops to zero and repeated rounds
      // even out the weights until the loop ends.
      if (c) c = c / 2 + 1;
    }
    tree = buildTree(counts);
  }
  HuffmanCode code;
  if (tree.root < 0 || tree.nodes[tree.root].symbol >= 0) {
    code.singleLeaf_ = tree.root < 0 ? kModeSwitch : tree.nodes[tree.root].symbol;
    code.nodes_.push_back(static_cast<uint16_t>(kLeafFlag | code.singleLeaf_));
    return code;
  }
  // Pre-order layout: an inner node's 1 branch is the next node, its value
  // names the 0 branch.
  std::function<void(int, uint64_t, unsigned)> place = [&](int node, uint64_t bits, unsigned length) {
    const Node& n = tree.nodes[node];
    size_t at = code.nodes_.size();
    code.nodes_.push_back(0);
    if (n.symbol >= 0) {
      code.nodes_[at] = static_cast<uint16_t>(kLeafFlag | n.symbol);
      code.bits_[n.symbol] = bits;
      code.lengths_[n.symbol] = static_cast<uint8_t>(length);
      return;
    }
    place(n.one, (bits << 1) | 1, length + 1);
    // The 1 branch is fully placed by now, so the next free index is where the 0 branch will
    // start. At most 511 nodes exist, so an index stays below kLeafFlag and cannot read as a leaf.
    code.nodes_[at] = static_cast<uint16_t>(code.nodes_.size());
    place(n.zero, bits << 1, length + 1);
  };
  place(tree.root, 0, 0);
  return code;
}

void BitWriter::put(uint64_t bits, unsigned length) {
  for (unsigned i = length; i-- > 0;) {
    pending_ = (pending_ << 1) | ((bits >> i) & 1);
    if (++pendingLength_ == 8) {
      bytes_.push_back(static_cast<unsigned char>(pending_));
      pending_ = 0;
      pendingLength_ = 0;
    }
  }
}

std::vector<unsigned char> BitWriter::finish() {
  if (pendingLength_ > 0) {
    // Three pending bits 110 become 0xC0. The padding may itself read as a code, so the text needs
    // its own end symbol.
    bytes_.push_back(static_cast<unsigned char>(pending_ << (8 - pendingLength_)));
    pending_ = 0;
    pendingLength_ = 0;
  }
  return std::move(bytes_);
}

std::vector<unsigned char> decodingTableFile(const HuffmanCode& single, const HuffmanCode& lead,
                                             const HuffmanCode& trail) {
  std::vector<unsigned char> out;
  auto putU16 = [&out](size_t value) {
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
  };
  // Sizes are in bytes, at most 1022 for 511 nodes, and all precede the first table: three
  // single-leaf tables make 6 + 6 = 12 bytes.
  for (const HuffmanCode* code : {&single, &lead, &trail}) putU16(code->nodes().size() * 2);
  for (const HuffmanCode* code : {&single, &lead, &trail}) {
    for (uint16_t node : code->nodes()) putU16(node);
  }
  return out;
}

}  // namespace lexcore
