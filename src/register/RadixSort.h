#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace tv {

// Sorts stably by the low `bits` bits of a key, eleven bits at a time from the lowest; a digit that
// every item shares costs one counting pass and no move. A million items take a few passes of a few
// milliseconds where a comparison sort takes tens.
template <class T, class Key> void radixSort(std::vector<T>& items, int bits, Key key) {
    constexpr int kDigit = 11;
    constexpr std::size_t kBuckets = std::size_t(1) << kDigit;
    std::vector<T> other;
    std::vector<std::size_t> start(kBuckets);
    for (int shift = 0; shift < bits; shift += kDigit) {
        std::fill(start.begin(), start.end(), 0);
        for (const T& x : items) {
            ++start[std::size_t(key(x) >> shift) & (kBuckets - 1)];
        }
        if (std::find(start.begin(), start.end(), items.size()) != start.end()) {
            continue;
        }
        std::size_t sum = 0;
        for (std::size_t& s : start) {
            sum += std::exchange(s, sum);
        }
        other.resize(items.size());
        for (T& x : items) {
            other[start[std::size_t(key(x) >> shift) & (kBuckets - 1)]++] = std::move(x);
        }
        items.swap(other);
    }
}

} // namespace tv
