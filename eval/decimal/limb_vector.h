/*
 * A vector of uint32 limbs that keeps up to four elements in an inline array inside the object and
 * moves to a heap buffer from new[] once a reserve asks for more. data_ points at either inline_
 * or that heap buffer; OnHeap compares the two, and FreeHeap deletes only a heap buffer. Each
 * buffer is zero-filled when made, and every buffer holds at least kInlineLimbs elements. A move
 * steals a heap buffer and leaves the source empty on its own inline array.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace kolvane {

// The part of std::vector<std::uint32_t> that Decimal uses, with room for four limbs (36
// digits) inside the object: the numbers that rules mostly compute with need no heap.
class LimbVector {
 public:
  static constexpr std::size_t kInlineLimbs = 4;

  LimbVector() = default;
  explicit LimbVector(std::size_t count) { resize(count); }
  LimbVector(std::initializer_list<std::uint32_t> limbs) : LimbVector(limbs.begin(), limbs.end()) {}
  // The caller keeps the elements below 10^9.
  template <std::forward_iterator Iterator>
  LimbVector(Iterator first, Iterator last) {
    reserve(static_cast<std::size_t>(std::distance(first, last)));
    for (; first != last; ++first) data_[size_++] = static_cast<std::uint32_t>(*first);
  }
  LimbVector(const LimbVector& other) { *this = other; }
  LimbVector(LimbVector&& other) noexcept { TakeFrom(other); }
  LimbVector& operator=(const LimbVector& other) {
    if (this == &other) return *this;
    // Setting size_ to zero first means a Reallocate inside reserve copies none of the old
    // elements, which are about to be overwritten anyway.
    size_ = 0;
    reserve(other.size_);
    // A fixed-size copy of a short vector needs no call to memmove.
    if (other.size_ <= kInlineLimbs) {
      // Copies all four inline-sized elements, even past other.size_; both buffers hold at least
      // four initialized elements.
      std::copy_n(other.data_, kInlineLimbs, data_);
    } else {
      std::copy(other.begin(), other.end(), data_);
    }
    size_ = other.size_;
    return *this;
  }
  LimbVector& operator=(LimbVector&& other) noexcept {
    if (this != &other) {
      FreeHeap();
      TakeFrom(other);
    }
    return *this;
  }
  ~LimbVector() { FreeHeap(); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::uint32_t* data() { return data_; }
  const std::uint32_t* data() const { return data_; }
  std::uint32_t* begin() { return data_; }
  std::uint32_t* end() { return data_ + size_; }
  const std::uint32_t* begin() const { return data_; }
  const std::uint32_t* end() const { return data_ + size_; }
  std::uint32_t& operator[](std::size_t i) { return data_[i]; }
  std::uint32_t operator[](std::size_t i) const { return data_[i]; }
  std::uint32_t& front() { return data_[0]; }
  std::uint32_t front() const { return data_[0]; }
  std::uint32_t& back() { return data_[size_ - 1]; }
  std::uint32_t back() const { return data_[size_ - 1]; }

  void reserve(std::size_t count) {
    // Growth at least doubles: at capacity 4, a fifth push_back reallocates to max(5, 8) = 8
    // limbs.
    if (count > capacity_) Reallocate(std::max(count, 2 * capacity_));
  }
  // New limbs are zero.
  void resize(std::size_t count) {
    reserve(count);
    // Only the newly exposed tail is zeroed; shrinking keeps the capacity and the old values
    // beyond size_.
    if (count > size_) std::fill(data_ + size_, data_ + count, 0);
    size_ = count;
  }
  void push_back(std::uint32_t limb) {
    reserve(size_ + 1);
    data_[size_++] = limb;
  }
  void pop_back() { --size_; }
  void clear() { size_ = 0; }
  std::uint32_t* insert(const std::uint32_t* position, std::size_t count, std::uint32_t limb) {
    // The index is taken before reserve, because a reallocation would leave `position` pointing
    // into the freed buffer.
    const std::size_t index = static_cast<std::size_t>(position - data_);
    reserve(size_ + count);
    std::uint32_t* at = data_ + index;
    // The ranges overlap and shift right, so the copy runs from the back.
    std::copy_backward(at, end(), end() + count);
    std::fill(at, at + count, limb);
    size_ += count;
    return at;
  }
  std::uint32_t* erase(const std::uint32_t* first, const std::uint32_t* last) {
    std::uint32_t* at = data_ + (first - data_);
    // The new size is where the forward copy of the tail ended.
    size_ = static_cast<std::size_t>(std::copy(last, std::as_const(*this).end(), at) - data_);
    return at;
  }
  std::uint32_t* erase(const std::uint32_t* position) { return erase(position, position + 1); }

 private:
  bool OnHeap() const { return data_ != inline_; }
  void FreeHeap() {
    if (OnHeap()) delete[] data_;
  }
  void Reallocate(std::size_t capacity) {
    // The trailing () zero-initializes the new buffer.
    auto* heap = new std::uint32_t[capacity]();
    std::copy(begin(), end(), heap);
    FreeHeap();
    data_ = heap;
    capacity_ = capacity;
  }
  // Leaves `other` empty.
  void TakeFrom(LimbVector& other) {
    size_ = other.size_;
    if (other.OnHeap()) {
      data_ = other.data_;
      capacity_ = other.capacity_;
      // The source falls back to its inline array, so its destructor frees nothing.
      other.data_ = other.inline_;
      other.capacity_ = kInlineLimbs;
    } else {
      data_ = inline_;
      capacity_ = kInlineLimbs;
      std::copy_n(other.inline_, kInlineLimbs, inline_);
    }
    other.size_ = 0;
  }

  std::uint32_t* data_ = inline_;
  std::size_t size_ = 0;
  std::size_t capacity_ = kInlineLimbs;
  // Every buffer starts zeroed, so its first kInlineLimbs elements can always be copied.
  std::uint32_t inline_[kInlineLimbs] = {};
};

}  // namespace kolvane
