// An output that holds what is written until it is flushed, as a file's or
// the page's does, for the tests of what a platform's hook finds written.
#pragma once

#include <streambuf>
#include <string>

namespace text {

class HeldOutput : public std::streambuf {
  public:
    // What has been flushed so far.
    const std::string& flushed() const { return flushed_; }

  protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) held_ += traits_type::to_char_type(c);
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* bytes, std::streamsize n) override {
        held_.append(bytes, static_cast<std::size_t>(n));
        return n;
    }
    int sync() override {
        flushed_ += held_;
        held_.clear();
        return 0;
    }

  private:
    std::string held_;
    std::string flushed_;
};

}  // namespace text
