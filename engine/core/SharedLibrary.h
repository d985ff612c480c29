#pragma once

#include <string>

namespace engine {

// A shared library opened when first needed instead of by the loader at start-up, so a run
// that never uses it (a headless run never plays sound nor goes online) does not pay for
// loading it and everything it pulls in. Once open it stays for the rest of the process: the
// sound and network libraries start threads and register exit handlers of their own.
class SharedLibrary {
 public:
  // Opens the library by its file name ("libopenal.so.1"), searched as the loader searches;
  // false, with the loader's message in error(), when it cannot be opened.
  bool Open(const char* fileName);

  // Points `function` at the library's `symbol`; false, with a message in error(), when the
  // library has no such symbol. Call after Open succeeded.
  template <class Function>
  bool Bind(Function& function, const char* symbol) {
    void* address = Find(symbol);
    function = reinterpret_cast<Function>(address);
    return address != nullptr;
  }

  const std::string& error() const { return error_; }

 private:
  void* Find(const char* symbol);

  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace engine
