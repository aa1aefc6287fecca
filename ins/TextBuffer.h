#pragma once
// A growing text in one block of the C heap. Growing it is a realloc, and
// where the C library gives large blocks pages of their own (glibc does), a
// realloc moves those pages instead of copying them into a second block: a
// text of many megabytes is never held twice while it grows, as it would be
// in a std::string.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>
#include <utility>

class TextBuffer {
 public:
  TextBuffer() = default;
  TextBuffer(const TextBuffer& other) { Append(other.View()); }
  TextBuffer(TextBuffer&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)),
        size_(std::exchange(other.size_, 0)),
        capacity_(std::exchange(other.capacity_, 0)) {}
  TextBuffer& operator=(TextBuffer other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    return *this;
  }
  ~TextBuffer() { std::free(data_); }

  std::size_t Size() const { return size_; }
  std::string_view View() const { return {data_, size_}; }

  void Append(std::string_view text) {
    if (text.size() > capacity_ - size_) {
      // Text of this buffer's own is found again where the block moved to.
      const bool own = !text.empty() && text.data() >= data_ && text.data() < data_ + size_;
      const std::ptrdiff_t offset = own ? text.data() - data_ : 0;
      Grow(text.size());
      if (own) text = std::string_view(data_ + offset, text.size());
    }
    if (!text.empty()) std::memcpy(data_ + size_, text.data(), text.size());
    size_ += text.size();
  }

 private:
  // Makes room for count bytes more, at least doubling the block.
  void Grow(std::size_t count) {
    if (count > SIZE_MAX / 2 - size_) throw std::bad_alloc();
    const std::size_t capacity = std::max(size_ + count, capacity_ < 64 ? 64 : capacity_ * 2);
    void* grown = std::realloc(data_, capacity);
    if (!grown) throw std::bad_alloc();
    data_ = static_cast<char*>(grown);
    capacity_ = capacity;
  }

  char* data_ = nullptr;
  std::size_t size_ = 0, capacity_ = 0;
};
